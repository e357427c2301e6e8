// Application messages of the main family [main, sub, fields...] as the main service hands them to their routes.
// A route that reads past a short message throws; the registry's tick is the boundary that catches it (the message
// is dropped), so the target catches there too. Only a crash or a sanitizer finding counts.
#include <stdexcept>

#include "FuzzTarget.h"
#include "base/ByteArray.h"
#include "core/Hooks.h"
#include "core/registry/CGameMgr.h"
#include "engine/scene/World.h"
#include "flow/Hooks.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "flow/dispatch/MainService.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"

MARLOWEN_FUZZ_TARGET(main_messages) {
    static engine::World world;  // one for the run: the message boxes and managers the routes reach live in it
    flow::hooks() = {};
    core::hooks() = {};
    ui::hooks() = {};
    flow::GameServiceStatusList::DoDestory();
    core::CGameMgr::_instacne().clear();
    flow::MainService service;
    const auto tick = [&] {
        try {
            service.graphicThreadTick();
        } catch (const std::exception&) {
        }
    };
    for (const auto message : fuzz::pieces(data)) {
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
