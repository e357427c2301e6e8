#include "ui/WidgetTypes.h"

#include "engine/scene/Type.h"
#include "ui/lists/CMenuItem.h"
#include "ui/lists/CScrollingMenu.h"
#include "ui/lists/CScrollingMenu_OLD.h"
#include "ui/text/UICharGenerator.h"
#include "ui/text/UIModifiedCharGenerator.h"
#include "ui/tween/EasesMgr.h"

namespace ui {

void registerWidgetTypes() {
    using namespace UITools;
    engine::registerEnum<EAlinmentType>(
        "UITools::EAlinmentType",
        {{"Left", EAlinmentType::Left}, {"Center", EAlinmentType::Center}, {"Right", EAlinmentType::Right}});
    engine::registerEnum<E_DIRECTION>("UITools::E_DIRECTION",
                                      {{"VERTICAL", E_DIRECTION::VERTICAL}, {"HORIZONTAL", E_DIRECTION::HORIZONTAL}});
    engine::registerType<UIModifiedCharGenerator>("UITools::UIModifiedCharGenerator");
    engine::registerType<UICharGenerator>("UITools::UICharGenerator");
    engine::registerType<CScrollingMenu>("UITools::CScrollingMenu");
    engine::registerType<CScrollingMenu_OLD>("UITools::CScrollingMenu_OLD");
    engine::registerType<CMenuItem>("CMenuItem");
    engine::registerType<CMenuItem_H>("CMenuItem_H");
    engine::registerType<AcTween::EasesMgr>("AcTween::EasesMgr");
}

}  // namespace ui
