/*
 * Passes the guide's questions and its login reset to static functions of GuideMgr, keeping no
 * pointer to the guide, whose existence is tested afresh each time.
 */
#include "app/GuideWiring.h"

#include "core/registry/LoginResets.h"
#include "guide/run/GuideMgr.h"
#include "lobby/Hooks.h"
#include "ui/Hooks.h"

namespace app {

void connectGuide() {
    Lobby::hooks().checkGuideTeaching.connect([] { return Guide::GuideMgr::checkGuideTeaching(); });
    ui::hooks().guideExists.connect([] { return Guide::GuideMgr::_Instance() != nullptr; });
    core::LoginResets::instance().set(core::LoginReset::GuideMgr, [] { Guide::GuideMgr::doDestroy(); });
}

}  // namespace app
