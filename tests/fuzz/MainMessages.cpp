// Application messages of the main family [main, sub, fields...] as the main service hands them to their routes,
// with none of the features' wiring.
#include <stdexcept>

#include "FuzzTarget.h"
#include "MainServiceFeed.h"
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
    std::vector<base::Bytes> messages;
    for (const auto message : fuzz::pieces(data)) messages.emplace_back(message.begin(), message.end());
    fuzz::feedMainService(world, messages);
}
