/*
 * Keeps one shared runner for the current world and calls the registered callbacks from its frame
 * update. The reference in held is shared between getInstance, which fills it, and OnDestroy,
 * which empties it.
 */
#include "core/timers/CTaskRunner.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace core {

void CTaskRunner::describe(engine::Type<CTaskRunner>&) {}

namespace {
engine::Ref<CTaskRunner>& held() {
    static engine::Ref<CTaskRunner> runner;
    return runner;
}
}  // namespace

CTaskRunner& CTaskRunner::getInstance() {
    engine::Ref<CTaskRunner>& runner = held();
    // A runner that belongs to another world is not reused; a new one then takes its place in
    // held.
    if (runner != nullptr && &runner->world() == engine::World::current()) return *runner;
    engine::World* world = engine::World::current();
    if (!world) throw std::logic_error("CTaskRunner: no world runs");
    engine::Object& object = world->createObject("CTaskRunner");
    world->keepAcrossLoads(object);
    runner = &object.addComponent<CTaskRunner>();
    return *runner;
}

void CTaskRunner::addUpdateDelegate(doUpdate callback) {
    if (!callback) return;
    removeUpdateDelegate(callback);
    m_doupdateDelegate.push_back(std::move(callback));
}

void CTaskRunner::removeUpdateDelegate(const doUpdate& callback) {
    std::erase(m_doupdateDelegate, callback);
}

void CTaskRunner::Update() {
    std::erase_if(m_doupdateDelegate, [](const doUpdate& callback) { return !callback.alive(); });
    // Callbacks may add or remove entries while they run, which would invalidate a loop over the
    // member itself. Additions are first called on the next frame, and an entry removed during the
    // pass is still in this copy.
    const std::vector<doUpdate> snapshot = m_doupdateDelegate;
    for (const doUpdate& callback : snapshot) {
        // One throwing callback must not keep the later ones from running.
        try {
            callback();
        } catch (const std::exception& e) {
            base::log::exception(e, "CTaskRunner");
        }
    }
}

void CTaskRunner::OnDestroy() {
    m_doupdateDelegate.clear();
    // A newer runner may already be held, and it must stay.
    if (held().get() == this) held() = nullptr;
}

}  // namespace core
