/*
 * Shows one banner at a time in a dialog that is reused for the banners after it. `Awake`
 * registers with the model, which then reads pictures and hands each banner to `readData`; that
 * fills picture, button and countdown and starts the dialog. The action button does what the
 * banner's kind asks for. Closing shrinks the body, asks the model for the next banner and grows
 * the body again while more are ready, and otherwise closes the dialog. `m_bannerdata` is the
 * banner on show, which clicks and countdown updates check first.
 */
#include "activities/banners/BannerView.h"

#include "activities/banners/Banner.h"
#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "login/protocol/CBindingProtocol.h"
#include "login/social/FBLoginMgr.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/imagefx/OpenLink.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace activities {

namespace {

using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;

// The binding keeps a plain pointer to the screen it tells; this one outlives every binding and passes the answer
// on to the banner dialog only while that still exists.
struct BindingReceiver : Login::IRevFbUIProcess {
    engine::Ref<BannerView> view;
    void RevSuccessUIProcess(bool success) override {
        if (BannerView* v = view.get()) v->RevSuccessUIProcess(success);
    }
};

BindingReceiver& bindingReceiver() {
    // One receiver serves every dialog; each click on a binding banner points it at the view that
    // was clicked, so an answer goes to the latest of them.
    static BindingReceiver receiver;
    return receiver;
}

}  // namespace

void BannerButtonSprite::describe(engine::Type<BannerButtonSprite>& type) {
    type.field("eType", &BannerButtonSprite::eType)
        .field("spritehHighlighted", &BannerButtonSprite::spritehHighlighted)
        .field("spritePressed", &BannerButtonSprite::spritePressed)
        .field("spriteDisabled", &BannerButtonSprite::spriteDisabled)
        .field("v3LocalPosition", &BannerButtonSprite::v3LocalPosition);
}

// Uses the first look of the banner's kind and returns it, so that the caller can place the
// button; null means none was found and the button is unchanged.
const BannerButtonSprite* applyBannerButtonLook(engine::Button& button, const std::vector<BannerButtonSprite>& looks,
                                                EBannerDataType type) {
    for (const BannerButtonSprite& look : looks) {
        if (look.eType != type) continue;
        button.setStateSprites(look.spritehHighlighted.shared(), look.spritePressed.shared(),
                               look.spriteDisabled.shared());
        if (auto* image = button.object().getComponent<engine::Image>(); image && look.spritehHighlighted) {
            image->setSprite(look.spritehHighlighted.shared());
            image->setNativeSize();
        }
        return &look;
    }
    return nullptr;
}

void BannerView::describe(engine::Type<BannerView>& type) {
    type.required("m_recttransformMain", &BannerView::m_recttransformMain)
        .required("m_btnClose", &BannerView::m_btnClose)
        .required("m_btnBuy", &BannerView::m_btnBuy)
        .required("m_rawimgUrl", &BannerView::m_rawimgUrl)
        .field("m_uichargeneratorTimeLeft", &BannerView::m_uichargeneratorTimeLeft)
        .field("m_buttonSpriteArr", &BannerView::m_buttonSpriteArr)
        .field("m_goFB", &BannerView::m_goFB)
        .field("m_dialogView", &BannerView::m_dialogView)
        .method("onClickBtn", &BannerView::onClickBtn)
        .method("doClose", &BannerView::doClose);
}

void BannerView::Awake() {
    // Found before registering, because a banner or a close request from the model needs it.
    if (!m_dialogView) m_dialogView = object().getComponent<ui::CGenerallyDialogView>();
    Banner& model = Banner::_instance();
    model.addDelegateBannerUpdata(base::Callback<BannerPtr>::member(this, &BannerView::updataData));
    // Registered last: this call already takes the first banner off the model's list.
    model.addDelegateBannerView(base::Callback<BannerPtr>::member(this, &BannerView::readData),
                                base::Callback<>::member(this, &BannerView::nothingLeft));
}

void BannerView::Start() {
    m_bStarted = true;
    if (m_btnClose) m_btnClose->onClick().addListener(base::Callback<>::member(this, &BannerView::doClose));
    if (m_btnBuy) m_btnBuy->onClick().addListener(base::Callback<>::member(this, &BannerView::onClickBtn));
}

void BannerView::OnDestroy() {
    m_tweenanimation.kill();
    if (!Banner::exists()) return;
    Banner& model = Banner::_instance();
    // Taking out the last view listener also clears the model's close listeners, so `nothingLeft`
    // needs no removal.
    model.removeDelegateBannerView(base::Callback<BannerPtr>::member(this, &BannerView::readData));
    model.removeDelegateBannerUpdata(base::Callback<BannerPtr>::member(this, &BannerView::updataData));
}

bool BannerView::buttonShown() const {
    return m_btnBuy && m_btnBuy->object().activeSelf();
}

// Runs for a new banner and again on each countdown step of the one on show, so what it sets must
// not depend on the call before.
void BannerView::readData(BannerPtr banner) {
    if (!banner) return;
    m_bannerdata = banner;
    if (engine::Button* button = m_btnBuy.get()) {
        const BannerButtonSprite* look = applyBannerButtonLook(*button, m_buttonSpriteArr, banner->m_eType);
        if (look) button->object().transform().setLocalPosition(look->v3LocalPosition);
        // A kind without a look of its own (a store offer: there is no store here) has nothing to press.
        button->object().setActive(look != nullptr);
    }
    if (engine::RawImage* picture = m_rawimgUrl.get()) {
        picture->setTexture(banner->m_texture);
        if (banner->m_texture)
            picture->object().transform().setSizeDelta(
                {static_cast<float>(banner->m_texture->width()), static_cast<float>(banner->m_texture->height())});
    }
    // The same dialog shows banner after banner, so this is switched off first and only a like
    // invitation switches it on.
    if (engine::Object* fb = m_goFB.get()) fb->setActive(false);
    UITools::UIModifiedCharGenerator* timeLeft = m_uichargeneratorTimeLeft.get();
    switch (banner->m_eType) {
        case EBannerDataType::FB_PRESS_LIKE:
            if (engine::Object* fb = m_goFB.get()) fb->setActive(true);
            break;
        case EBannerDataType::LIMITED_TIME:
            if (timeLeft) timeLeft->ShowWords(banner->m_sTiming);
            break;
        default:
            if (timeLeft) timeLeft->ShowWords("");
            // A plain picture has no action, so its button goes even if a look for its kind was
            // found and shown above.
            if (banner->m_eType == EBannerDataType::ADVERTISING && m_btnBuy) m_btnBuy->object().setActive(false);
            break;
    }
    // The countdown's plate shows with a countdown only.
    if (timeLeft)
        if (engine::Object* plate = timeLeft->object().parent(); plate && plate != m_recttransformMain.get())
            plate->setActive(banner->m_eType == EBannerDataType::LIMITED_TIME);
    if (m_dialogView) m_dialogView->startShowDialog();
}

void BannerView::updataData(BannerPtr banner) {
    // Compares the object, not its contents: the permanent banner may be another than the one on
    // show. The null sent when time runs out is ignored, so the dialog stays open with the last
    // text.
    if (banner && banner == m_bannerdata) readData(banner);
}

void BannerView::onClickBtn() {
    if (!m_bannerdata) return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    switch (m_bannerdata->m_eType) {
        case EBannerDataType::AdvertisingAndOpenUrl:
            // The server's address is opened only as an http or https address, never through a shell.
            ui::OpenLink::openURL(m_bannerdata->m_sParameter);
            break;
        case EBannerDataType::FB_BINDING:
            bindingReceiver().view = this;
            Login::FBLoginMgr::_instance().facebookLogin(std::make_shared<Login::CFBBinding>(&bindingReceiver()));
            break;
        case EBannerDataType::FB_PRESS_LIKE:
            ui::OpenLink::openURL(core::CMessageLibrary::GetSystemMsg(kMessageCommunityAddress));
            break;
        // Uses `closeDialog`, not `doClose`: the dialog goes even if banners are ready, and those
        // stay in the model's list.
        case EBannerDataType::LIMITED_TIME:
            // The timed offer is the bonus wheel's: its button leads to the bonus entrance.
            closeDialog();
            ui::DialogViewSetUp::openBonusGroup(nullptr);
            break;
        default:
            break;
    }
}

void BannerView::RevSuccessUIProcess(bool success) {
    // Success moves on to the next banner or closes; a failed binding leaves the banner up for
    // another try.
    if (success) doClose();
}

void BannerView::doClose() {
    // A second click during the shrinking is ignored; without this it would restart the tween.
    if (m_bClosing) return;
    Banner& model = Banner::_instance();
    if (!model.isNextData()) return closeDialog();
    engine::Object* body = m_recttransformMain.get();
    if (!body) return closeDialog();
    ui::CPublicSoundPlayMgr::playSound(Sound::CLOSE_BUTTON);
    m_bClosing = true;
    m_tweenanimation.kill();
    // A tween cut off midway leaves the body at a scale in between, so the shrinking starts from
    // full size.
    body->transform().setLocalScale(glm::vec3(1));
    engine::Ref<BannerView> self(this);
    m_tweenanimation = engine::tween::scale(body->transform(), kShrunk, kTweenSeconds).onComplete([self] {
        if (!self) return;
        if (engine::Object* b = self->m_recttransformMain.get()) b->setActive(false);
        self->m_bClosing = false;
        // This view is still registered, so the model opens no second dialog and reads the next
        // picture for it, unless a read is already under way.
        Banner::_instance().openViewBanner();
        self->openTweenAnimation();
    });
}

void BannerView::openTweenAnimation() {
    engine::Object* body = m_recttransformMain.get();
    if (!body) return;
    m_tweenanimation.kill();
    // The shrinking switched the body off; it comes back at the small scale before growing to 1.
    body->setActive(true);
    body->transform().setLocalScale(glm::vec3(kShrunk));
    m_tweenanimation = engine::tween::scale(body->transform(), 1.0f, kTweenSeconds);
}

void BannerView::nothingLeft() {
    // Nothing could be shown: the overlay of the dialog's load goes with the dialog.
    ui::UILoading::Cancel();
    closeDialog();
}

void BannerView::closeDialog() {
    // With no banner on show, late clicks and countdown updates do nothing.
    m_bannerdata.reset();
    if (m_dialogView) m_dialogView->setCloseDialog();
}

}  // namespace activities
