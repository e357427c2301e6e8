/*
 * Keeps the one model of the free-spin event: it decodes the 214 messages into it, sends the
 * requests of the same group and passes changes on to the toolbar button and the dialog. Replies
 * that carry event data go through analysisFreeSpinData, which overwrites the fields and then
 * redraws both widgets. The first call of _instaince() creates the model, while exists() looks
 * without creating it.
 */
#include "activities/freespin/CLobbyFreeSpinMgr.h"

#include "activities/freespin/FreeSpinViews.h"
#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CGameDataMgr.h"
#include "flow/dispatch/CClientToServer.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "lobbymap/map/MapMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace Lobby::FreeSpin {

namespace {
std::unique_ptr<CLobbyFreeSpinMgr>& instance() {
    static std::unique_ptr<CLobbyFreeSpinMgr> model;
    return model;
}
constexpr int kStatusAt = 2;
}  // namespace

CLobbyFreeSpinMgr& CLobbyFreeSpinMgr::_instaince() {
    if (!instance()) instance() = std::make_unique<CLobbyFreeSpinMgr>();
    return *instance();
}

bool CLobbyFreeSpinMgr::exists() {
    return instance() != nullptr;
}

void CLobbyFreeSpinMgr::doDestroy() {
    instance().reset();
    doRemoveUI();
}

void CLobbyFreeSpinMgr::doRemoveUI() {
    CLobbyFreeSpinButtonMgr::doDestory();
    CLobbyFreeSpinView::doCloseDialog();
}

// Only 0 changes the mode; GET_FREE_SPIN is set by analysisFreeSpinData alone, and nothing is
// redrawn here.
void CLobbyFreeSpinMgr::_byteFreeSpin(uint8_t count) {
    m_byteFreeSpin = count;
    if (count == 0) m_eType = E_FREE_SPIN_MODE::WIAT_FREE_SPIN_COUNDOWN;
}

// The reads must keep the order of the message: name, two-byte game number, three-byte countdown,
// then one byte each for the spins and the renewal price. The mode follows from the spins: 3 gives
// GET_FREE_SPIN, 0 gives the wait.
void CLobbyFreeSpinMgr::analysisFreeSpinData(base::ByteArray& reader) {
    m_sEventFree = reader.readStringByLength();
    m_ushortGameNo = static_cast<uint16_t>(reader.readUInt(2));
    m_countdownSec._iCountdownSec(reader.readUInt(3));
    m_byteFreeSpin = static_cast<uint8_t>(reader.readUnsignedByte());
    m_byteReSpinDiamond = static_cast<uint8_t>(reader.readUnsignedByte());
    m_eType = m_byteFreeSpin > 0 ? E_FREE_SPIN_MODE::GET_FREE_SPIN : E_FREE_SPIN_MODE::WIAT_FREE_SPIN_COUNDOWN;
    refreshUI();
}

void CLobbyFreeSpinMgr::revFreeSpinData214_30(base::ByteArray& reader) {
    if (reader.readUnsignedByte() != 1) return;
    analysisFreeSpinData(reader);
    openFreeSpinBanner();
}

void CLobbyFreeSpinMgr::revFreeSpinData214_31(base::ByteArray& reader) {
    // Lifts the overlay of sendReSpinAsk() before the status is looked at, so a status of 0 does
    // not leave it up.
    ui::UILoading::Cancel();
    if (reader.readUnsignedByte() == 0) return;
    analysisFreeSpinData(reader);
}

void CLobbyFreeSpinMgr::revFreeSpinData214_32(base::ByteArray& reader) {
    if (reader.readUnsignedByte() != 0) {
        analysisFreeSpinData(reader);
        return;
    }
    base::log::warn("revFreeSpinData214_32 FreeSpin活動結束");
    // Deletes the model, normally the very object this runs on, so no member may be used after it.
    doDestroy();
}

void CLobbyFreeSpinMgr::revEnterFreeSpin214_33(base::ByteArray& reader) {
    reader.setPosition(kStatusAt);
    ui::UILoading::Cancel();
    const int status = reader.readUnsignedByte();
    // Read on a refusal too, since the message number lies behind it: status at position 2, game
    // at 3 and 4, message at 5 to 7.
    const auto game = static_cast<uint16_t>(reader.readUInt(2));
    if (status == 1) {
        // A game that no machine of the table has cannot be entered (a value out of range): the player stays in the
        // lobby, as after a refusal, instead of waiting for a machine that does not exist.
        if (core::CGameDataMgr::getGameNoToServiceNo(game) < 0) {
            base::log::warn("free-spin event: game {} is no machine", game);
            return;
        }
        ui::UILoading::Show();
        m_ushortGameNo = game;
        if (LobbyMap::MapMgr* map = LobbyMap::MapMgr::_Instance()) map->DirectlyEnterGame(game, false);
        return;
    }
    const int message = static_cast<int>(reader.readUInt(3));
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(message), {}, [] {
        // The event may have ended by the time this runs; without exists(), _instaince() would
        // create an empty model again.
        if (exists()) _instaince().closeFreeSpinBanner();
    });
}

void CLobbyFreeSpinMgr::refreshUI() {
    CLobbyFreeSpinButtonMgr::refreshUI();
    CLobbyFreeSpinView::refreshUI();
}

void CLobbyFreeSpinMgr::sendAskNewFreeSpinData() {
    flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kState});
}

void CLobbyFreeSpinMgr::sendReSpinAsk() {
    ui::UILoading::ShowSimple();
    flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kRenewal});
}

void CLobbyFreeSpinMgr::sendEnterFreeSpinAsk() {
    ui::UILoading::ShowSimple();
    flow::CClientToServer::sendMessage(base::Bytes{kMainNumber, kEnter});
}

void CLobbyFreeSpinMgr::openFreeSpinBanner() {
    CLobbyFreeSpinView::openFreeSpinView();
}

void CLobbyFreeSpinMgr::closeFreeSpinBanner() {
    CLobbyFreeSpinView::doCloseDialog();
}

void CLobbyFreeSpinMgr::setFreeSpinButtonInToolBar() {
    if (CLobbyGameToolbar* toolbar = CLobbyGameToolbar::m_toolbar()) toolbar->CreateIntaceFreenSpinEnter();
}

}  // namespace Lobby::FreeSpin
