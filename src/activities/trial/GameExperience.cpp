/*
 * Carries a timed trial offer from the server's message to the machine. An offer message stores
 * the game and starts the countdown, then opens the dialog, which adds the toolbar entrance once
 * per model as it wakes. Play-now sends the request, and the reply either enters the machine or
 * shows the server's message and closes the dialog. The entrance checks the countdown each frame
 * and removes model, entrance and dialog when the time is over. The model is made on first use, so
 * late callbacks ask exists() before they touch it.
 */
#include "activities/trial/GameExperience.h"

#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/dispatch/CClientToServer.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace Lobby::GameExperience {

namespace {
// The one slot for the model. It stays empty until _instaince() fills it and is empty again after
// doDestroy().
std::unique_ptr<GameExperienceMgr>& instance() {
    static std::unique_ptr<GameExperienceMgr> model;
    return model;
}
// Bytes 0 and 1 hold the message's main and sub number, as in [214, 12, ...], so the fields start
// at 2.
constexpr int kFieldsAt = 2;
}  // namespace

// ---- the model --------------------------------------------------------------------------------------------------

GameExperienceMgr& GameExperienceMgr::_instaince() {
    if (!instance()) instance() = std::make_unique<GameExperienceMgr>();
    return *instance();
}

bool GameExperienceMgr::exists() {
    return instance() != nullptr;
}

// The countdown and the button flag go with the model, so the next offer may add an entrance
// again. The game number and seconds are static and keep their values.
void GameExperienceMgr::doDestroy() {
    instance().reset();
    doRemoveUI();
}

void GameExperienceMgr::doRemoveUI() {
    GameExperienceButtonMgr::doDestory();
    GameExperienceView::doCloseDialog();
}

// The game is checked before anything is stored, so a rejected offer leaves the previous game,
// time and countdown as they were.
void GameExperienceMgr::revGameExperienceData214_11(base::ByteArray& reader) {
    reader.setPosition(kFieldsAt);
    const auto game = static_cast<uint16_t>(reader.readUInt(2));
    // A game that no machine of the table has cannot be offered (a value out of range): its yes would load a
    // machine scene for nothing.
    if (core::CGameDataMgr::getGameNoToServiceNo(game) < 0) {
        base::log::warn("trial offer: game {} is no machine", game);
        return;
    }
    m_ushortGameNo = game;
    m_ushortTime = reader.readUInt(3);
    m_countdownSec._iCountdownSec(m_ushortTime);
    OpenGameExperienceBanner();
}

// Takes down the overlay that onClickPlay() put up. A result of 1 raises it again for the
// machine's loading; other results are followed by a message number.
void GameExperienceMgr::revGameExperienceData214_12(base::ByteArray& reader) {
    reader.setPosition(kFieldsAt);
    ui::UILoading::Cancel();
    if (reader.readUnsignedByte() == 1) {
        ui::UILoading::Show();
        if (LobbyMap::MapMgr* map = LobbyMap::MapMgr::_Instance()) map->DirectlyEnterGame(m_ushortGameNo, false);
        LobbyMap::MapInfoMgr::set_iCurrentNumStar(kStars);
        return;
    }
    const int message = static_cast<int>(reader.readUInt(3));
    // The model may be dropped while the box is open. Without exists(), _instaince() would build a
    // fresh, empty one here.
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(message), {}, [] {
        if (exists()) _instaince().CloseGameExperienceBanner();
    });
}

void GameExperienceMgr::OpenGameExperienceBanner() {
    GameExperienceView::openGameExperienceView([] {
        if (exists()) _instaince().SentBt();
    });
}

void GameExperienceMgr::SentBt() {
    flow::CClientToServer::sendMessage(
        base::Bytes{kMainNumber, kTrialSub, static_cast<uint8_t>(m_ushortGameNo & 0xff)});
}

void GameExperienceMgr::CloseGameExperience() {
    doDestroy();
}

void GameExperienceMgr::CloseGameExperienceBanner() {
    GameExperienceView::doCloseDialog();
}

void GameExperienceMgr::setGameExperienceButtonInToolBar() {
    if (CLobbyGameToolbar* toolbar = CLobbyGameToolbar::m_toolbar()) toolbar->CreateIntanceGameExperienceEnter();
}

// ---- the dialog -------------------------------------------------------------------------------------------------

void GameExperienceView::describe(engine::Type<GameExperienceView>& type) {
    type.required("m_btnPlayNow", &GameExperienceView::m_btnPlayNow)
        .field("m_imgMachineLogo", &GameExperienceView::m_imgMachineLogo)
        .field("m_dialogView", &GameExperienceView::m_dialogView);
}

// The action is stored before the branch, so an open dialog gets the new one as well, and a dialog
// still to be built finds it at its first click.
void GameExperienceView::openGameExperienceView(std::function<void()> action) {
    m_OnPlayNowClick = std::move(action);
    if (GameExperienceView* view = m_GameExperienceView.get()) {
        ui::UILoading::Cancel();
        view->showMachine();  // a new offer may name another machine
        return;
    }
    ui::DialogViewSetUp::openLobbyGameExperience();
}

void GameExperienceView::doCloseDialog() {
    if (GameExperienceView* view = m_GameExperienceView.get())
        if (view->m_dialogView) view->m_dialogView->setCloseDialog();
}

void GameExperienceView::Awake() {
    m_GameExperienceView = this;
    if (!m_dialogView) m_dialogView = object().getComponent<ui::CGenerallyDialogView>();
    GameExperienceMgr& model = GameExperienceMgr::_instaince();
    // The flag is set before the toolbar is asked, and reopening the dialog from the entrance
    // finds it set, so no second entrance is added.
    if (!model.createdButton()) {
        model.markButtonCreated();
        model.setGameExperienceButtonInToolBar();
    }
    if (m_btnPlayNow)
        m_btnPlayNow->onClick().addListener(base::Callback<>::member(this, &GameExperienceView::onClickPlay));
    showMachine();
}

// With no image or no sprite for the game, the dialog keeps the picture it has.
void GameExperienceView::showMachine() {
    if (engine::Image* logo = m_imgMachineLogo.get())
        if (auto sprite = LobbyMap::MapInfoMgr::GetGameLogoSpriteByRoomIndex(GameExperienceMgr::gameNo()))
            logo->setSprite(sprite);
}

void GameExperienceView::Start() {
    if (m_dialogView) m_dialogView->startShowDialog();
}

void GameExperienceView::OnDestroy() {
    // Another dialog may have registered since; only the registered one clears the reference.
    if (m_GameExperienceView.get() == this) m_GameExperienceView = {};
}

void GameExperienceView::onClickPlay() {
    ui::UILoading::Show();
    if (!m_OnPlayNowClick) return;
    // One request per tap: the button goes dead before the action runs, and the overlay stays
    // until the reply cancels it.
    if (m_btnPlayNow) m_btnPlayNow->setInteractable(false);
    m_OnPlayNowClick();
}

// ---- the entrance -----------------------------------------------------------------------------------------------

void GameExperienceButtonMgr::describe(engine::Type<GameExperienceButtonMgr>& type) {
    type.required("m_Btn", &GameExperienceButtonMgr::m_Btn);
}

void GameExperienceButtonMgr::doDestory() {
    GameExperienceButtonMgr* button = m_GameExperienceBtnMgr.get();
    if (!button) return;
    if (CLobbyGameToolbar* toolbar = CLobbyGameToolbar::m_toolbar())
        toolbar->removeEnhanceScrollItem(&button->object());
    m_GameExperienceBtnMgr = {};
}

void GameExperienceButtonMgr::Awake() {
    m_GameExperienceBtnMgr = this;
}

// A changed countdown, such as a new offer's, resets the watch, so the end of the new time is
// noticed afresh.
void GameExperienceButtonMgr::Start() {
    GameExperienceMgr::_instaince().countdown().AddEventMoidfyTime(
        base::Callback<>::member(this, &GameExperienceButtonMgr::resetTimer));
    if (m_Btn) m_Btn->onClick().addListener(base::Callback<>::member(this, &GameExperienceButtonMgr::OnBtnClick));
}

void GameExperienceButtonMgr::OnDestroy() {
    if (m_GameExperienceBtnMgr.get() == this) m_GameExperienceBtnMgr = {};
}

void GameExperienceButtonMgr::resetTimer() {
    m_watch.reset();
}

void GameExperienceButtonMgr::OnBtnClick() {
    GameExperienceMgr::_instaince().OpenGameExperienceBanner();
}

void GameExperienceButtonMgr::Update() {
    GameExperienceMgr& model = GameExperienceMgr::_instaince();
    // CloseGameExperience() destroys the model that this reference names and takes this entrance
    // off the toolbar, so nothing may use either after the call.
    if (m_watch.step(model.countdown(), world().clock().deltaTime())) model.CloseGameExperience();
}

}  // namespace Lobby::GameExperience
