/*
 * Keeps the lobby's button in step with the permanent banner. `Awake` registers for the model's
 * update event, which answers at once and again on each step of a countdown, and `updataData`
 * redraws the button from the banner it gets. A click asks the model to show that banner again in
 * the dialog.
 */
#include "activities/banners/BannerPermanentButton.h"

#include "activities/banners/Banner.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "lobbymap/wheel/SectorController.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace activities {

void BannerPermanentButton::describe(engine::Type<BannerPermanentButton>& type) {
    type.required("m_btnOpen", &BannerPermanentButton::m_btnOpen)
        .field("m_uichargeneratorTimeLeft", &BannerPermanentButton::m_uichargeneratorTimeLeft)
        .field("m_goEffects", &BannerPermanentButton::m_goEffects)
        .field("m_buttonSpriteArr", &BannerPermanentButton::m_buttonSpriteArr)
        .method("openBanner", &BannerPermanentButton::openBanner);
}

void BannerPermanentButton::Awake() {
    if (m_btnOpen) m_btnOpen->onClick().addListener(base::Callback<>::member(this, &BannerPermanentButton::openBanner));
    // Hidden before registering: the registration itself raises the current banner, and a banner
    // already there must be able to show the button again.
    object().setActive(false);
    if (engine::Object* effects = m_goEffects.get()) effects->setActive(false);
    Banner::_instance().addDelegateBannerUpdata(
        base::Callback<BannerPtr>::member(this, &BannerPermanentButton::updataData));
}

void BannerPermanentButton::OnDestroy() {
    // `_instance()` would create a new model after the login's reset, so existence is asked first.
    if (Banner::exists())
        Banner::_instance().removeDelegateBannerUpdata(
            base::Callback<BannerPtr>::member(this, &BannerPermanentButton::updataData));
}

void BannerPermanentButton::updataData(BannerPtr banner) {
    if (!banner) {
        object().setActive(false);
        return;
    }
    object().setActive(true);
    const bool timed = banner->m_eType == EBannerDataType::LIMITED_TIME;
    // If the text sits directly under this button, only the text is switched; switching its parent
    // would hide the whole button.
    if (UITools::UIModifiedCharGenerator* text = m_uichargeneratorTimeLeft.get()) {
        text->ShowWords(timed ? banner->m_sTiming : "");
        // The countdown stands on a plate of its own under the button: both go for a banner without one.
        engine::Object* plate = text->object().parent();
        (plate && plate != &object() ? plate : &text->object())->setActive(timed);
    }
    if (engine::Object* effects = m_goEffects.get()) effects->setActive(!timed);
    if (engine::Button* button = m_btnOpen.get()) applyBannerButtonLook(*button, m_buttonSpriteArr, banner->m_eType);
}

void BannerPermanentButton::openBanner() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    // While the wheel rolls, a click makes its sound and does nothing else.
    if (const LobbyMap::SectorController* wheel = LobbyMap::SectorController::_Instance(); wheel && wheel->IsRolling())
        return;
    Banner::_instance().openPermanentData();
}

}  // namespace activities
