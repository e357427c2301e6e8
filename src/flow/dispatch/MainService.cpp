#include "flow/dispatch/MainService.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/Log.h"
#include "core/Hooks.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/report/ErrorLogReport.h"
#include "flow/Hooks.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "flow/messages/AchievementMessages.h"
#include "flow/messages/BankMessages.h"
#include "flow/messages/BonusMessages.h"
#include "flow/messages/EventMessages.h"
#include "flow/messages/FeatureForwarders.h"
#include "flow/messages/LoginMessages.h"
#include "flow/messages/MailMessages.h"
#include "flow/messages/PlayerDataMessages.h"
#include "flow/messages/RankMessages.h"
#include "flow/messages/ServiceListMessages.h"
#include "net/CConnectManager.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace flow {

namespace {
constexpr int kLostConnectionMessage = 2003;
constexpr int kRefusedMessage = 3;
constexpr int kEmptyTextMessage = 100;
// The lobby's feature families, whose requests wait behind the loading overlay.
constexpr uint8_t kFeatureFamilies[] = {12, 14, 18, 19, 214, 242, 251, 252, 253};

void endWaitForUnreadReply() {
    if (!ui::DialogMgr::_bChangingScene()) ui::UILoading::Cancel();  // a scene on its way keeps its overlay
}

// A reply cut to its main number names no request, which the server may have served all the same (a claim, a
// draw): the counts are asked again, so that the wallet comes back to the server's.
void endWaitForReplyWithoutKind() {
    endWaitForUnreadReply();
    CClientToServer::sendToServer255();
}
constexpr int kFirstRouteWithSub = 2;  // the login's two routes read none
}  // namespace

MainService::MainService(std::string, std::string, std::string) {
    initPacketProcessor();
}

void MainService::initPacketProcessor() {
    delayPackets.clear();
    addPacketProcessor(0, LoginMessages::onGetInstancePlayerID);
    addPacketProcessor(1, LoginMessages::onLoginSuccess);
    addPacketProcessor(2, BankMessages::onRevBank);
    addPacketProcessor(10, PlayerDataMessages::onPlayerLoginData);
    addPacketProcessor(11, FeatureForwarders::onRevStageData);
    addPacketProcessor(12, FeatureForwarders::onRevFriendsInfo);
    addPacketProcessor(
        13, [this](const base::ByteArray& data) { return ServiceListMessages::onRevGameStateList(*this, data); });
    addPacketProcessor(14, AchievementMessages::onRevTrothy);
    addPacketProcessor(17, FeatureForwarders::onRevLobbyMachine);
    addPacketProcessor(18, FeatureForwarders::onRevSocialSystem);
    addPacketProcessor(19, FeatureForwarders::onRevPatchSystem);
    addPacketProcessor(214, EventMessages::onFestivalActivities);
    addPacketProcessor(242, FeatureForwarders::onRevChat);
    addPacketProcessor(251, BonusMessages::onRevBonus);
    addPacketProcessor(252, MailMessages::onRevMail);
    addPacketProcessor(253, RankMessages::onRevRank);
}

bool MainService::addPacketProcessor(int index, processPacketDelegate func) {
    if (index < 0 || index >= kTableSize) return false;
    packetProcessor[index] = std::move(func);
    return true;
}

bool MainService::delPacketProcessor(int index) {
    if (index < 0 || index >= kTableSize || !packetProcessor[index]) return false;
    packetProcessor[index] = nullptr;
    return true;
}

void MainService::clearPacketProcessor() {
    for (auto& entry : packetProcessor) entry = nullptr;
}

bool MainService::processPacket(const base::ByteArray& data) {
    if (data.empty()) return true;
    const processPacketDelegate handler = packetProcessor[data[0]];  // a copy: the handler may clear the table
    if (!handler) return false;
    if (std::ranges::count(kFeatureFamilies, data[0]) == 0) {
        if (data.length() < 2 && data[0] >= kFirstRouteWithSub) {
            // Cut before its sub number, a reply answers no request that can be named: it is dropped, and so is the
            // loading overlay that a request keeps up while it waits, or the player would wait behind it for good.
            base::log::warn("main service: message {} without its sub number dropped", int(data[0]));
            endWaitForUnreadReply();
            return true;
        }
        return handler(data);
    }
    // A reply of the lobby's feature families that its route cannot read (a text past its end, or cut to its main
    // number so that it names no kind) ends the wait behind the overlay as a refusal would; the reading's error goes
    // on to the transport, which logs it and drops the message.
    try {
        if (data.length() < 2) endWaitForReplyWithoutKind();
        return handler(data);
    } catch (...) {
        endWaitForUnreadReply();
        throw;
    }
}

void MainService::receive(const base::ByteArray& data) {
    if (!processPacket(data)) delayPackets.push_back({data, std::chrono::system_clock::now(), m_iTick});
}

void MainService::graphicThreadTick() {
    const uint64_t thisTick = m_iTick++;
    if (delayPackets.empty() || delayPackets.front().parkedOnTick == thisTick) return;
    const waitingPacket oldest = std::move(delayPackets.front());
    delayPackets.pop_front();
    processPacket(oldest.data);  // a second failure drops it
}

void MainService::distroiedACK(const std::string& reason) {
    const bool basicData = net::CConnectManager::m_bRcvBasicInfo.load();
    base::log::warn("MainService distroiedACK:{} revBasic:{}", reason, basicData);
    ProtocolLinks& links = ProtocolLinks::instance();
    const bool pending = links.pendingEndMessage && !links.pendingEndMessage().empty();
    if (!pending && links.setPendingEndMessage) {
        if (basicData)
            links.setPendingEndMessage(core::CMessageLibrary::GetSystemMsg(kLostConnectionMessage));
        else if (!reason.empty())
            links.setPendingEndMessage(core::CMessageLibrary::GetSystemMsg(kRefusedMessage));
    }
    m_sConnectionErrorMsg = reason;
    if (links.backToLogin) links.backToLogin(reason);
}

void MainService::logout(const std::string& a_reason) {
    base::log::info("Logout: {}", a_reason);
}

std::optional<std::string> MainService::GetMacAddress() {
    constexpr int kEthernet = 1;  // the kernel's hardware type of Ethernet interfaces
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> interfaces;
    for (const auto& entry : fs::directory_iterator("/sys/class/net", error)) interfaces.push_back(entry.path());
    std::sort(interfaces.begin(), interfaces.end());
    auto readLine = [](const fs::path& file) {
        std::ifstream in(file);
        std::string line;
        std::getline(in, line);
        return line;
    };
    for (const fs::path& interface : interfaces) {
        if (readLine(interface / "type") != std::to_string(kEthernet) || readLine(interface / "operstate") != "up")
            continue;
        std::string address = readLine(interface / "address");
        std::erase(address, ':');
        std::transform(address.begin(), address.end(), address.begin(), ::toupper);
        return address;
    }
    return std::nullopt;
}

int MainService::getErrorMsgIndex(base::ByteArray& bt, int iLength) {
    if (bt.available() < iLength) return -1;
    return static_cast<int>(bt.readUInt(bt.available()));
}

std::string MainService::ShowErrorMsg(base::ByteArray& bt, int iLength, std::function<void()> ok) {
    const int key = getErrorMsgIndex(bt, iLength);
    if (key == -1) return {};
    std::string text = core::CMessageLibrary::GetSystemMsg(key);
    ui::UIMsgBox::Show(text, {}, std::move(ok));
    return text;
}

void MainService::ShowErrorMsgAndGoLobby(base::ByteArray& bt, const std::string& sStackTrace, int iLength) {
    const int key = getErrorMsgIndex(bt, iLength);
    if (key == -1) return;
    std::string text = core::CMessageLibrary::GetSystemMsg(key);
    if (text.empty()) text = core::CMessageLibrary::GetSystemMsg(kEmptyTextMessage, std::to_string(key), false);
    ui::UIMsgBox::Show(text, {}, [] { hooks().exitToLobby(); });
    core::ErrorLogReport::sendMsgToScriptGoogle("revBetErrorMsg:" + std::to_string(key), sStackTrace);
}

void MainService::sendScoreErrorToGoogle(const std::string& sContent, const std::string& sStackTreace) {
    const std::string nickname = core::CPlayerMgr::instance()._sNickName();
    const std::string header = "暱稱:" + nickname + " GameNo:" + std::to_string(core::hooks().currentGameNo());
    core::ErrorLogReport::sendMsgToScriptGoogle(header + " " + sContent, sStackTreace);
}

}  // namespace flow
