/*
 * Asks for the user agreement before a login goes on, and shows its full text on request.
 * OpenAcceptView stores the continuation and accept runs it, at once when the settings already
 * hold the agreement, otherwise from the accept button. The prompt, its mask and its two buttons
 * form one state: hidden and dead from Awake, live once the opening tween ends, hidden again by
 * accept. The full text is a separate panel that opens and closes without touching that state.
 */
#include "login/scene/ArgeementView.h"

#include "core/messages/CMessageLibrary.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Login {

void ArgeementView::describe(engine::Type<ArgeementView>& type) {
    type.required("m_textAcceptInfo", &ArgeementView::m_textAcceptInfo)
        .required("m_imgMask", &ArgeementView::m_imgMask)
        .required("m_rtfAcceptView", &ArgeementView::m_rtfAcceptView)
        .required("m_btnReadAgreement", &ArgeementView::m_btnReadAgreement)
        .required("m_btnAccept", &ArgeementView::m_btnAccept)
        .required("m_goAgreementView", &ArgeementView::m_goAgreementView)
        .required("m_ContentRect", &ArgeementView::m_ContentRect)
        .required("m_btnCloseAgreementView", &ArgeementView::m_btnCloseAgreementView)
        .method("OpenReadAgreementView", &ArgeementView::OpenReadAgreementView)
        .method("CloseReadAgreementView", &ArgeementView::CloseReadAgreementView);
}

void ArgeementView::Awake() {
    m_imgMask->setEnabled(false);
    m_imgMask->object().setActive(false);
    m_rtfAcceptView->setActive(false);
    m_rtfAcceptView->transform().setLocalScale(glm::vec3(0.0f));
    m_textAcceptInfo->setText(core::CMessageLibrary::GetSystemMsg(kMessageAcceptInfo));
    m_goAgreementView->setActive(false);
    setButtons(false);
    m_btnAccept->onClick().addListener(base::Callback<>(lifetime(), [this] { accept(); }));
    m_btnReadAgreement->onClick().addListener(base::Callback<>(lifetime(), [this] { OpenReadAgreementView(); }));
    m_btnCloseAgreementView->onClick().addListener(base::Callback<>(lifetime(), [this] { CloseReadAgreementView(); }));
}

void ArgeementView::Start() {
    // With the agreement already stored, OpenAcceptView skips the prompt, so there is nothing to
    // lay out ahead.
    if (!core::CSysSettingsMgr::LoadSettings().bAgreementReaded()) startTask(layOutAhead());
}

engine::Task ArgeementView::layOutAhead() {
    // The prompt's texts are laid out (their letters drawn into the glyph pages) one a frame while the login intro
    // plays, rather than all in the frame that opens the prompt.
    co_await engine::seconds(kLayOutAfterSeconds);
    const auto texts = m_rtfAcceptView->getComponentsInChildren<engine::Text>(true);
    for (size_t i = 0; i < texts.size(); ++i) {
        // The wait comes before every text but the first: three texts are spread over three frames
        // with two waits, and none follows the last.
        if (i > 0) co_await engine::nextFrame();
        texts[i]->layout();
    }
}

void ArgeementView::setButtons(bool on) {
    m_btnAccept->setInteractable(on);
    m_btnReadAgreement->setInteractable(on);
}

void ArgeementView::OpenAcceptView(std::function<void()> onAccept) {
    // Stored ahead of the early return, because accept reads the action from the member.
    m_OnPlayerAccept = std::move(onAccept);
    if (core::CSysSettingsMgr::LoadSettings().bAgreementReaded()) return accept();
    m_imgMask->object().setActive(true);
    m_imgMask->setEnabled(true);
    m_rtfAcceptView->setActive(true);
    m_rtfAcceptView->transform().setLocalScale(glm::vec3(0.0f));
    // A tween left from an earlier opening would go on scaling the same transform beside the new
    // one.
    m_OpenTween.kill();
    // The buttons come on only when the scale has gone from 0 to 1 in 0.2 seconds; the watch keeps
    // the callback off a view destroyed meanwhile.
    m_OpenTween = engine::tween::scale(m_rtfAcceptView->transform(), 1.0f, 0.2f)
                      .setEase(engine::Ease::OutBack)
                      .onComplete([this, alive = lifetime().watch()] {
                          if (!alive.expired()) setButtons(true);
                      });
}

void ArgeementView::accept() {
    core::CSysSettingsMgr::LoadSettings().bAgreementReaded(true);
    m_OpenTween.kill();
    m_rtfAcceptView->setActive(false);
    setButtons(false);
    // The mask goes with the prompt: a login that then fails returns to buttons that can be pressed.
    m_imgMask->setEnabled(false);
    m_imgMask->object().setActive(false);
    // A copy is called because the action may lead back to OpenAcceptView, which replaces the
    // member while the action is still running.
    const std::function<void()> action = m_OnPlayerAccept;
    if (action) action();
}

void ArgeementView::OpenReadAgreementView() {
    m_goAgreementView->setActive(true);
    m_ContentRect->setNormalizedPosition({0.0f, 1.0f});
}

void ArgeementView::CloseReadAgreementView() {
    m_goAgreementView->setActive(false);
}

}  // namespace Login
