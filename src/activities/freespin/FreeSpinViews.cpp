/*
 * Shows the event's model in two widgets, the dialog and its entrance in the toolbar. Each enters
 * itself in a static reference in Awake and leaves it in OnDestroy, so the model's static calls
 * reach the living widget or do nothing. Both draw from the model in refresh() and pick their
 * layout by its mode; a play or renewal click only sends a request, and the reply changes the
 * model, which redraws them. The first dialog of a model also puts the entrance into the toolbar,
 * whose watch on the countdown triggers requests for new data.
 */
#include "activities/freespin/FreeSpinViews.h"

#include <string>

#include "activities/freespin/CLobbyFreeSpinMgr.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/dispatch/CClientToServer.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Lobby::FreeSpin {

namespace {
using Mode = CLobbyFreeSpinMgr::E_FREE_SPIN_MODE;
constexpr float kSecond = 1.0f;

void setActive(engine::Object* object, bool on) {
    if (object) object->setActive(on);
}
// Switches the whole object a component sits on, not just the component; an unset reference is
// skipped.
template <class T>
void setActive(const engine::Ref<T>& part, bool on) {
    if (part) part->object().setActive(on);
}
void show(UITools::UIModifiedCharGenerator* text, const std::string& words) {
    if (text) text->ShowWords(words);
}
}  // namespace

// ---- the dialog -------------------------------------------------------------------------------------------------

void CLobbyFreeSpinView::describe(engine::Type<CLobbyFreeSpinView>& type) {
    type.required("m_btnPlay", &CLobbyFreeSpinView::m_btnPlay)
        .required("m_btnReSpin", &CLobbyFreeSpinView::m_btnReSpin)
        .field("m_imgContdownFrame", &CLobbyFreeSpinView::m_imgContdownFrame)
        .field("m_imgMissionLogo", &CLobbyFreeSpinView::m_imgMissionLogo)
        .field("m_charSpinCount", &CLobbyFreeSpinView::m_charSpinCount)
        .field("m_charCountdownSec", &CLobbyFreeSpinView::m_charCountdownSec)
        .field("m_charReSpinDimand", &CLobbyFreeSpinView::m_charReSpinDimand)
        .field("m_dialogView", &CLobbyFreeSpinView::m_dialogView);
}

// Keeps to one dialog: an open one is redrawn, and only this branch cancels the loading overlay
// itself.
void CLobbyFreeSpinView::openFreeSpinView() {
    if (CLobbyFreeSpinView* view = m_freeSpinView.get()) {
        ui::UILoading::Cancel();
        view->refresh();
        return;
    }
    ui::DialogViewSetUp::openLobbyFreeSpin();
}

void CLobbyFreeSpinView::refreshUI() {
    if (CLobbyFreeSpinView* view = m_freeSpinView.get()) view->refresh();
}

void CLobbyFreeSpinView::doCloseDialog() {
    if (CLobbyFreeSpinView* view = m_freeSpinView.get())
        if (view->m_dialogView) view->m_dialogView->setCloseDialog();
}

void CLobbyFreeSpinView::Awake() {
    m_freeSpinView = this;
    if (!m_dialogView) m_dialogView = object().getComponent<ui::CGenerallyDialogView>();
    CLobbyFreeSpinMgr& model = CLobbyFreeSpinMgr::_instaince();
    // The mark lives in the model, so reopening the dialog adds no second button, while a new
    // model after doDestroy() starts unmarked and gets its own.
    if (!model.createdFreeSpinButton()) {
        model.markFreeSpinButtonCreated();
        model.setFreeSpinButtonInToolBar();
    }
    if (m_btnPlay) m_btnPlay->onClick().addListener(base::Callback<>::member(this, &CLobbyFreeSpinView::onClickPlay));
    if (m_btnReSpin)
        m_btnReSpin->onClick().addListener(base::Callback<>::member(this, &CLobbyFreeSpinView::onClickReSpin));
    refresh();
}

void CLobbyFreeSpinView::Start() {
    if (m_dialogView) m_dialogView->startShowDialog();
}

void CLobbyFreeSpinView::OnDestroy() {
    // A newer dialog may have taken the reference in its Awake; clearing it unchecked would cut
    // that one off from redraws.
    if (m_freeSpinView.get() == this) m_freeSpinView = {};
}

void CLobbyFreeSpinView::Update() {
    m_fDeltaTime += world().clock().deltaTime();
    // The text is rewritten once more than a second has gathered, and the excess is dropped:
    // frames of 0.3 s redraw at 1.2 and start again from 0. The shown time does not drift, as it
    // is read from the countdown.
    if (m_fDeltaTime <= kSecond) return;
    m_fDeltaTime = 0;
    // A closing dialog can outlive the model, and _instaince() would create a new one.
    if (CLobbyFreeSpinMgr::exists())
        show(m_charCountdownSec.get(), CLobbyFreeSpinMgr::_instaince().countdown().getSecToStrHMS());
}

void CLobbyFreeSpinView::refresh() {
    // The mode-dependent parts go off first, so each layout only switches on its own and nothing
    // of the previous mode remains.
    setActive(m_btnPlay, false);
    setActive(m_btnReSpin, false);
    setActive(m_imgContdownFrame.get(), false);
    CLobbyFreeSpinMgr& model = CLobbyFreeSpinMgr::_instaince();
    if (engine::Image* logo = m_imgMissionLogo.get())
        if (auto sprite = LobbyMap::MapInfoMgr::GetGameLogoSpriteByRoomIndex(model.gameNo())) logo->setSprite(sprite);
    // IDLE, the mode of a fresh model, also takes the waiting layout.
    if (model._eType() == Mode::GET_FREE_SPIN)
        setFreeSpin();
    else
        setWaitFreeSpin();
}

void CLobbyFreeSpinView::setFreeSpin() {
    setActive(m_btnPlay, true);
    show(m_charSpinCount.get(), std::to_string(CLobbyFreeSpinMgr::_instaince()._byteFreeSpin()));
}

void CLobbyFreeSpinView::setWaitFreeSpin() {
    CLobbyFreeSpinMgr& model = CLobbyFreeSpinMgr::_instaince();
    setActive(m_btnReSpin, true);
    setActive(m_imgContdownFrame.get(), true);
    show(m_charSpinCount.get(), std::to_string(model._byteFreeSpin()));
    show(m_charCountdownSec.get(), model.countdown().getSecToStrHMS());
    show(m_charReSpinDimand.get(), std::to_string(model.reSpinDiamond()));
}

void CLobbyFreeSpinView::onClickPlay() {
    CLobbyFreeSpinMgr::_instaince().sendEnterFreeSpinAsk();
}

void CLobbyFreeSpinView::onClickReSpin() {
    CLobbyFreeSpinMgr& model = CLobbyFreeSpinMgr::_instaince();
    // Having exactly the price is enough: at a price of 10, 10 points send the request and 9 bring
    // up the message.
    if (core::CPlayerMgr::instance()._iGamePoint() >= model.reSpinDiamond()) {
        model.sendReSpinAsk();
        return;
    }
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(CLobbyFreeSpinMgr::kTooFewDiamonds));
}

// ---- the entrance -----------------------------------------------------------------------------------------------

void CLobbyFreeSpinButtonMgr::describe(engine::Type<CLobbyFreeSpinButtonMgr>& type) {
    type.required("m_btn", &CLobbyFreeSpinButtonMgr::m_btn)
        .field("m_playNow", &CLobbyFreeSpinButtonMgr::m_playNow)
        .field("m_playNowDrak", &CLobbyFreeSpinButtonMgr::m_playNowDrak)
        .field("m_imgCountDownFrame", &CLobbyFreeSpinButtonMgr::m_imgCountDownFrame)
        .field("m_charCountdownSec", &CLobbyFreeSpinButtonMgr::m_charCountdownSec);
}

void CLobbyFreeSpinButtonMgr::refreshUI() {
    if (CLobbyFreeSpinButtonMgr* button = m_freeSpinBtnMgr.get()) button->refresh();
}

void CLobbyFreeSpinButtonMgr::doDestory() {
    CLobbyFreeSpinButtonMgr* button = m_freeSpinBtnMgr.get();
    if (!button) return;
    if (CLobbyGameToolbar* toolbar = CLobbyGameToolbar::m_toolbar())
        toolbar->removeEnhanceScrollItem(&button->object());
    // Cleared at once, so later static calls pass the removed button by; its OnDestroy then finds
    // nothing of its own to clear.
    m_freeSpinBtnMgr = {};
}

void CLobbyFreeSpinButtonMgr::Awake() {
    m_freeSpinBtnMgr = this;
}

void CLobbyFreeSpinButtonMgr::Start() {
    CLobbyFreeSpinMgr::_instaince().countdown().AddEventMoidfyTime(
        base::Callback<>::member(this, &CLobbyFreeSpinButtonMgr::resetTimer));
    if (m_btn) m_btn->onClick().addListener(base::Callback<>::member(this, &CLobbyFreeSpinButtonMgr::onClick));
    refresh();
}

void CLobbyFreeSpinButtonMgr::OnDestroy() {
    if (m_freeSpinBtnMgr.get() == this) m_freeSpinBtnMgr = {};
}

void CLobbyFreeSpinButtonMgr::refresh() {
    CLobbyFreeSpinMgr& model = CLobbyFreeSpinMgr::_instaince();
    const bool play = model._eType() == Mode::GET_FREE_SPIN;
    setActive(m_playNow.get(), play);
    setActive(m_playNowDrak.get(), !play);
    setActive(m_imgCountDownFrame.get(), !play);
    // Written in either mode, so the text is already current when the countdown frame comes on.
    show(m_charCountdownSec.get(), model.countdown().getSecToStrHMS());
}

void CLobbyFreeSpinButtonMgr::onClick() {
    CLobbyFreeSpinView::openFreeSpinView();
}

void CLobbyFreeSpinButtonMgr::resetTimer() {
    m_watch.reset();
}

void CLobbyFreeSpinButtonMgr::Update() {
    CLobbyFreeSpinMgr& model = CLobbyFreeSpinMgr::_instaince();
    // The watch decides when the text is redrawn, through the callback, and its result says
    // whether to ask the server for the event's state. The reply handled by revFreeSpinData214_32
    // then redraws the button or ends the event.
    const bool ask = m_watch.step(model.countdown(), world().clock().deltaTime(), [this, &model] {
        show(m_charCountdownSec.get(), model.countdown().getSecToStrHMS());
    });
    if (ask) model.sendAskNewFreeSpinData();
}

void CLobbyFreeSpinButtonMgr::testSendAskNewFreeSpinData() {
    // Sends the same bytes as sendAskNewFreeSpinData() without touching the model, so none is
    // created.
    flow::CClientToServer::sendMessage(base::Bytes{CLobbyFreeSpinMgr::kMainNumber, CLobbyFreeSpinMgr::kState});
}

void CLobbyFreeSpinButtonMgr::testTest32_0() {
    flow::CClientToServer::sendMessage(base::Bytes{CLobbyFreeSpinMgr::kMainNumber, CLobbyFreeSpinMgr::kTestSub});
}

}  // namespace Lobby::FreeSpin
