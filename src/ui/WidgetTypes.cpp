/*
 * Gives the engine the text names of the reusable widgets: menus, text, buttons, effects and
 * input. One function walks through them group by group, with each enumeration registered just
 * before the widgets it stands beside, and finally hands over to registerEntranceTypes() for the
 * entrance types. It keeps no state; the registrations are its whole result.
 */
#include "ui/WidgetTypes.h"

#include "engine/scene/Type.h"
#include "ui/anim/Animate.h"
#include "ui/anim/PieChartController.h"
#include "ui/anim/PieChartMesh.h"
#include "ui/buttons/CBtnSwitcher.h"
#include "ui/buttons/CFloatingBtn.h"
#include "ui/buttons/CTip.h"
#include "ui/buttons/PressHandler.h"
#include "ui/buttons/UIButtonLongPress.h"
#include "ui/buttons/UIClickExceeded.h"
#include "ui/effects/AutoSetMeshRander.h"
#include "ui/effects/CAutoBG.h"
#include "ui/effects/CAutoOrderParticle.h"
#include "ui/effects/CAutoSetNetiveSize.h"
#include "ui/effects/CAutoSetSize.h"
#include "ui/effects/CClickOnEffects.h"
#include "ui/effects/CEffectsSpecial.h"
#include "ui/effects/CEventTriggerListener.h"
#include "ui/effects/CGameContrtolParticleFade.h"
#include "ui/effects/CResetParticlesTime.h"
#include "ui/effects/CSpriteAni.h"
#include "ui/effects/CToolbarUIChange.h"
#include "ui/effects/LerpScaler.h"
#include "ui/effects/Movement.h"
#include "ui/effects/NumShow.h"
#include "ui/effects/ParticleSystemWithStopCallback.h"
#include "ui/effects/PositionAutoSetter.h"
#include "ui/effects/RateAni.h"
#include "ui/effects/SelctedCursor.h"
#include "ui/effects/SpriteAni.h"
#include "ui/effects/SweepShader.h"
#include "ui/effects/TM10.h"
#include "ui/effects/doBounce.h"
#include "ui/effects/gift_light_rotate.h"
#include "ui/effects/matTransparent.h"
#include "ui/effects/rotate.h"
#include "ui/entrance/EntranceTypes.h"
#include "ui/gallery/KitExtrasGallery.h"
#include "ui/gallery/WidgetGallery.h"
#include "ui/input/WebGLNativeInputField.h"
#include "ui/lists/CMenuItem.h"
#include "ui/lists/CScrollingMenu.h"
#include "ui/lists/CScrollingMenu_OLD.h"
#include "ui/lists/UIBookMark.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/lists/UISizeFitter.h"
#include "ui/text/UICharGenerator.h"
#include "ui/text/UIModifiedCharGenerator.h"
#include "ui/text/UIScrolledTextMgr.h"
#include "ui/text/UITextScrollbar.h"
#include "ui/tween/EasesMgr.h"

namespace ui {

// The using directive lets UITools classes appear without their namespace, so the template
// argument alone doesn't show where a class lives; the string does. If ui declared a class of the
// same name, the unqualified name would mean that one, because ui is searched before the names the
// directive brings in.
void registerWidgetTypes() {
    using namespace UITools;
    // Called ahead of all the registrations; it is the one step here that isn't a registration.
    defineSweepShader();
    // The misspelt name is the real identifier, and the string repeats it. Correcting only one of
    // them would make the two differ.
    engine::registerEnum<EAlinmentType>(
        "UITools::EAlinmentType",
        {{"Left", EAlinmentType::Left}, {"Center", EAlinmentType::Center}, {"Right", EAlinmentType::Right}});
    engine::registerEnum<E_DIRECTION>("UITools::E_DIRECTION",
                                      {{"VERTICAL", E_DIRECTION::VERTICAL}, {"HORIZONTAL", E_DIRECTION::HORIZONTAL}});
    engine::registerType<UIModifiedCharGenerator>("UITools::UIModifiedCharGenerator");
    engine::registerType<UICharGenerator>("UITools::UICharGenerator");
    // Both menu classes are registered side by side under separate names, so neither replaces the
    // other. The same goes for CMenuItem and CMenuItem_H below.
    engine::registerType<CScrollingMenu>("UITools::CScrollingMenu");
    engine::registerType<CScrollingMenu_OLD>("UITools::CScrollingMenu_OLD");
    engine::registerType<CMenuItem>("UITools::CMenuItem");
    engine::registerType<CMenuItem_H>("UITools::CMenuItem_H");
    // Qualified in the code as well, since the directive covers only UITools. UIAnimate, ShowNum
    // and Bounce are written out below for the same reason.
    engine::registerType<AcTween::EasesMgr>("AcTween::EasesMgr");
    engine::registerType<UIScrollOptimize>("UITools::UIScrollOptimize");
    engine::registerType<UITextScrollbar>("UITools::UITextScrollbar");
    engine::registerType<UISizeFitter>("UITools::UISizeFitter");
    engine::registerType<UIBookMark>("UITools::UIBookMark");

    // The enumeration belongs to the switcher, so its registered name runs through the class, and
    // a bare "BtnState" would not match it.
    engine::registerEnum<CBtnSwitcher::BtnState>("UITools::CBtnSwitcher::BtnState",
                                                 {{"A", CBtnSwitcher::BtnState::A},
                                                  {"B", CBtnSwitcher::BtnState::B},
                                                  {"SWITCHING", CBtnSwitcher::BtnState::SWITCHING}});
    engine::registerType<CBtnSwitcher>("UITools::CBtnSwitcher");
    engine::registerType<CFloatingBtn>("UITools::CFloatingBtn");
    engine::registerType<CTip>("UITools::CTip");
    // The prefix changes to "ui::" here although the group goes on. Copying a neighbouring line
    // for a new widget therefore needs a look at the prefix as well as the class name.
    engine::registerType<UIButtonLongPress>("ui::UIButtonLongPress");
    engine::registerType<UIClickExceeded>("ui::UIClickExceeded");
    engine::registerType<PressHandler>("ui::PressHandler");
    engine::registerType<UIScrolledTextMgr>("ui::UIScrolledTextMgr");
    engine::registerType<UIAnimate::Animate>("UIAnimate::Animate");
    engine::registerType<PieChartMesh>("ui::PieChartMesh");
    engine::registerType<PieChartController>("ui::PieChartController");

    engine::registerType<LerpScaler>("ui::LerpScaler");
    // SpriteAni and CSpriteAni are two distinct classes whose names differ by one letter; each
    // needs its own line.
    engine::registerType<SpriteAni>("ui::SpriteAni");
    engine::registerType<CSpriteAni>("ui::CSpriteAni");
    engine::registerType<ShowNum::NumShow>("ShowNum::NumShow");
    engine::registerType<SelctedCursor>("ui::SelctedCursor");
    engine::registerType<TM10>("ui::TM10");
    engine::registerType<RateAni>("ui::RateAni");
    engine::registerType<Movement>("ui::Movement");
    engine::registerType<PositionAutoSetter>("ui::PositionAutoSetter");
    engine::registerType<CResetParticlesTime>("ui::CResetParticlesTime");

    engine::registerType<Bounce::doBounce>("Bounce::doBounce");
    engine::registerType<CClickOnEffects>("ui::CClickOnEffects");
    engine::registerType<CEffectsSpecial>("ui::CEffectsSpecial");
    engine::registerType<CGameContrtolParticleFade>("ui::CGameContrtolParticleFade");
    // The one "UITools::" name among the effects of this group.
    engine::registerType<ParticleSystemWithStopCallback>("UITools::ParticleSystemWithStopCallback");
    // Lower-case class names are kept as declared, here and in the next two lines.
    engine::registerType<matTransparent>("ui::matTransparent");
    engine::registerType<gift_light_rotate>("ui::gift_light_rotate");
    engine::registerType<rotate>("ui::rotate");
    engine::registerType<CEventTriggerListener>("ui::CEventTriggerListener");
    engine::registerType<AutoSetMeshRander>("ui::AutoSetMeshRander");
    engine::registerType<CAutoBG>("ui::CAutoBG");
    engine::registerType<CAutoSetNetiveSize>("ui::CAutoSetNetiveSize");
    engine::registerType<CAutoSetSize>("ui::CAutoSetSize");
    engine::registerType<CAutoOrderParticle>("ui::CAutoOrderParticle");
    // Only the two modes listed get a name; a further mode would need its own pair.
    engine::registerEnum<CToolbarUIChange::E_Mode>(
        "ui::CToolbarUIChange::E_Mode",
        {{"Normal", CToolbarUIChange::E_Mode::Normal}, {"GemMode", CToolbarUIChange::E_Mode::GemMode}});
    engine::registerType<CToolbarUIChange>("ui::CToolbarUIChange");

    // Shares its short name with ui::EDialogType, which registerDialogTypes() registers. The class
    // in the middle of the string keeps the two names apart, so it must not be shortened.
    engine::registerEnum<WebGLNativeInputField::EDialogType>(
        "ui::WebGLNativeInputField::EDialogType",
        {{"PromptPopup", WebGLNativeInputField::EDialogType::PromptPopup},
         {"OverlayHtml", WebGLNativeInputField::EDialogType::OverlayHtml},
         {"OverlayHtmlRelativePosition", WebGLNativeInputField::EDialogType::OverlayHtmlRelativePosition}});
    engine::registerType<WebGLNativeInputField>("ui::WebGLNativeInputField");

    // The gallery classes are registered like any other widget, including the row, fade and
    // message helpers they come with.
    engine::registerType<WidgetGallery>("ui::WidgetGallery");
    engine::registerType<GalleryFriendRows>("ui::GalleryFriendRows");
    engine::registerType<KitExtrasGallery>("ui::KitExtrasGallery");
    engine::registerType<GalleryFadeAnimate>("ui::GalleryFadeAnimate");
    engine::registerType<GalleryMessageItem>("ui::GalleryMessageItem");
    // The entrance types have a registration function of their own; without this call,
    // registerWidgetTypes() would leave them out.
    registerEntranceTypes();
}

}  // namespace ui
