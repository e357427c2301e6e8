#pragma once
// What the targets of the main family's messages share: each message handed to the main service as off the line,
// with the service's tick and a frame after each, as the game's loop does. A route that reads past a short message
// throws; the registry's tick is the boundary that catches it (the message is dropped), so it is caught here too.
// Only a crash or a sanitizer finding counts.
#include <stdexcept>
#include <vector>

#include "base/ByteArray.h"
#include "engine/scene/World.h"
#include "flow/dispatch/MainService.h"
#include "ui/dialog/DialogMgr.h"

namespace fuzz {

inline void feedMainService(engine::World& world, const std::vector<base::Bytes>& messages) {
    flow::MainService service;
    const auto tick = [&] {
        try {
            service.graphicThreadTick();
        } catch (const std::exception&) {
        }
    };
    for (const base::Bytes& message : messages) {
        try {
            service.receive(base::ByteArray(message));
        } catch (const std::exception&) {
        }
        tick();
        world.step(false);
    }
    tick();
    tick();
    world.step(false);
    ui::DialogMgr::DoDestroy();
}

}  // namespace fuzz
