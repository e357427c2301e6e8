/*
 * Answers every time request from a replaceable source, or from the current world's clock when
 * none is set.
 */
#include "core/timers/RealTime.h"

#include "engine/scene/World.h"

namespace core {

namespace {
RealTime::Source& source() {
    // Built on first use, so the order of static initialisation does not matter.
    static RealTime::Source instance;
    return instance;
}
}  // namespace

float RealTime::now() {
    if (const auto& custom = source()) return custom();
    const engine::World* world = engine::World::current();
    return world ? world->clock().realtimeSinceStartup() : 0.0f;
}

void RealTime::setSource(Source source_) {
    source() = std::move(source_);
}

}  // namespace core
