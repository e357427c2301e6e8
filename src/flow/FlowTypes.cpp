/*
 * Registers four types with the engine under their qualified names; the initializer of the
 * function-local static runs on the first call alone, so calling again registers nothing twice.
 */
#include "flow/FlowTypes.h"

#include "engine/scene/Type.h"
#include "flow/scenes/CGameSelectUnitGroup.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "flow/startup/XMain.h"

namespace flow {

void registerFlowTypes() {
    static const bool once = [] {
        engine::registerType<BuiltInText>("flow::BuiltInText");
        engine::registerType<XMain>("flow::XMain");
        engine::registerType<CLoadSceneProcess>("flow::CLoadSceneProcess");
        engine::registerType<CGameSelectUnitGroup>("flow::CGameSelectUnitGroup");
        return true;
    }();
    (void)once;
}

}  // namespace flow
