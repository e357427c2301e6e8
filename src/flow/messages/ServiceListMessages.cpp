/*
 * Dispatches the service-list messages by their second byte and applies each to shared state.
 * Announced and withdrawn services change GameServiceStatusList first, then the lobby through the
 * hooks, and a refresh closes the change. The count-down keeps its last text in the MainService
 * between messages, and both it and the end of the login act through optional callbacks in
 * ProtocolLinks.
 */
#include "flow/messages/ServiceListMessages.h"

#include <string>

#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/util/CArrays.h"
#include "core/util/CTimeTransform.h"
#include "flow/Hooks.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "flow/dispatch/MainService.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "flow/messages/MessageBytes.h"
#include "ui/msgbox/UIMsgBox.h"

namespace flow {

namespace {
constexpr int kFieldsAt = 2;
constexpr int kCountdownMessage = 2010;

// Joins the numbers for the log: 3 and 7 give "3,7", and an empty list gives an empty text.
std::string listText(const std::vector<int>& services) {
    std::string text;
    for (int service : services) text += (text.empty() ? "" : ",") + std::to_string(service);
    return text;
}

}  // namespace

bool ServiceListMessages::onRevGameStateList(MainService& service, const base::ByteArray& message) {
    switch (MessageBytes::at(message, 1)) {
        case kCountdown:
            onCountdown(service, message);
            break;
        case kInformation:
            base::log::info("13 伺服器訊息:{}", core::CArrays::ToString(message.bytes()));
            break;
        case kAnnounce:
            onAnnounce(message);
            break;
        case kWithdraw:
            onWithdraw(message);
            break;
        case kEndOfLogin:
            onEndOfLogin(message);
            break;
        case kNewDay:
            // A new day carries no fields that are read here; its arrival alone sets the notice.
            core::CPlayerMgr::instance().SetDailyNotice();
            break;
        default:
            break;
    }
    return true;
}

// An open count-down box takes the new text instead of a second box opening.
void ServiceListMessages::onCountdown(MainService& service, const base::ByteArray& message) {
    // Each message carries the seconds left in 4 bytes, and the text is built anew from them.
    base::ByteArray reader = MessageBytes::readerAt(message, kFieldsAt);
    const uint32_t seconds = reader.readUInt(4);
    std::string text = core::CMessageLibrary::GetSystemMsg(
        kCountdownMessage, core::CTimeTransform::SecondsToLargestVauleString(seconds), false);
    // The last argument is the text of the box already open, so it must still be the previous one
    // here. With 60 and then 30 seconds, the second call passes the text made for 60.
    ui::UIMsgBox::Show(text, {}, nullptr, nullptr, ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::NONE,
                       ui::EExcutedScene::All, true, false, service.m_sServerCountdown);
    // Stored only after Show has used both texts; the next count-down finds the open box by it.
    service.m_sServerCountdown = std::move(text);
    if (seconds != 0) return;
    // At zero the box has had its final text, so the stored one is forgotten before the quit
    // callback runs, if one is set.
    service.m_sServerCountdown.clear();
    if (const auto& quit = ProtocolLinks::instance().quit) quit();
}

// Reads a 1-byte count and then 2 bytes per service, so a list holds at most 255 numbers.
// Announcing and withdrawing share this layout.
std::vector<int> ServiceListMessages::readServices(const base::ByteArray& message) {
    base::ByteArray reader = MessageBytes::readerAt(message, kFieldsAt);
    const int count = reader.readUnsignedByte();
    std::vector<int> services;
    services.reserve(count);
    for (int i = 0; i < count; ++i) services.push_back(static_cast<int>(reader.readUInt(2)));
    return services;
}

void ServiceListMessages::onAnnounce(const base::ByteArray& message) {
    const std::vector<int> services = readServices(message);
    // The whole list is entered before the first hook runs, so a hook that looks at it sees every
    // service of this message.
    for (int number : services) GameServiceStatusList::AddGameService(number);
    for (int number : services) {
        // The lobby's unit is touched only while a lobby root exists; the server flag below is set
        // either way.
        if (hooks().lobbyRootExists()) hooks().setShowGameUnit(true, number);
        hooks().setGameServer(number, true);
    }
    GameServiceStatusList::RefreshService();
    base::log::info("13 遊戲清單:{}", listText(services));
}

void ServiceListMessages::onWithdraw(const base::ByteArray& message) {
    const std::vector<int> services = readServices(message);
    // As in onAnnounce, the list is complete before the hooks hear of the change, and the refresh
    // comes last, even for an empty message.
    for (int number : services) GameServiceStatusList::RemoveGameService(number);
    for (int number : services) {
        if (hooks().lobbyRootExists()) hooks().setShowGameUnit(false, number);
        hooks().setGameServer(number, false);
        base::log::info("13 遊戲移除:{}", number);
    }
    GameServiceStatusList::RefreshService();
}

// The message is shown once the login scene is current.
void ServiceListMessages::onEndOfLogin(const base::ByteArray& message) {
    // Auto-login is turned off first, whether or not a callback is there to take the message.
    core::CGameMgr::_instacne()._sysSettingMgr().setLoginStatus(core::EAutoLogin::NOT);
    base::ByteArray reader = MessageBytes::readerAt(message, kFieldsAt);
    // The 3-byte number selects the system text; the callback stores that text and nothing is
    // shown from here.
    const int number = static_cast<int>(reader.readUInt(3));
    if (const auto& store = ProtocolLinks::instance().setPendingEndMessage)
        store(core::CMessageLibrary::GetSystemMsg(number));
}

}  // namespace flow
