/*
 * Carries calls out to the installed SDK entry and brings its answers back to the `AbstractDravik`
 * component on the bridge's scene object, which is also created here. The entry and the object
 * reference are statics shared by the whole program.
 */
#include "login/sdk/DravikNative.h"

#include "base/Log.h"
#include "login/sdk/AbstractDravik.h"
#include "login/sdk/DravikComponentFactory.h"

namespace Login {
namespace {

DravikNative::Entry& entry() {
    static DravikNative::Entry e;
    return e;
}

engine::Ref<engine::Object>& bridge() {
    static engine::Ref<engine::Object> o;
    return o;
}

}  // namespace

void DravikNative::install(Entry e) {
    entry() = std::move(e);
}

// An empty function counts as not installed, so installing one switches the calls off.
bool DravikNative::installed() {
    return static_cast<bool>(entry());
}

bool DravikNative::callStatic(const std::string& method, const std::string& argument) {
    if (!entry()) return false;
    const Entry e = entry();  // The SDK may install another while it runs.
    e(method, argument);
    return true;
}

void DravikNative::answer(const std::string& method, const std::string& text) {
    // Asked before `object()`, which would otherwise create the object just to receive an answer.
    if (!DravikComponentFactory::exists()) {
        base::log::warn("Dravik: answer {} without the bridge's object", method);
        return;
    }
    if (auto* sdk = DravikComponentFactory::object().getComponent<AbstractDravik>()) sdk->OnSdkMessage(method, text);
}

bool DravikComponentFactory::exists() {
    return bridge() != nullptr;
}

engine::Object& DravikComponentFactory::object() {
    // Needs a current world when the object has to be made; later calls return the stored one.
    if (!bridge()) {
        engine::World& world = *engine::World::current();
        engine::Object& made = world.createObject(DravikNative::kBridgeObject);
        world.keepAcrossLoads(made);
        bridge() = &made;
    }
    return *bridge();
}

}  // namespace Login
