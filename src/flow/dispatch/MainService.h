#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "base/ByteArray.h"
#include "net/ServiceUser.h"

namespace flow {

/// The user of the main-service family: every application message of the main service 25000, the lobby service
/// and the extra services 25252, 25253 and 25902 comes here. It hands each to the handler of its main number
/// (byte 0); a message that no handler deals with now is parked and offered once more on a later tick, then
/// dropped. It also holds the error replies' functions that every feature uses. One per login, made by the
/// protocol controller. Engine thread.
class MainService : public net::ServiceUser {
public:
    /// Gets the whole message ([main, sub, fields...]); answers whether it dealt with it.
    using processPacketDelegate = std::function<bool(const base::ByteArray&)>;
    static constexpr int kTableSize = 256;

    /// The three texts are not used.
    explicit MainService(std::string a_account = {}, std::string a_pwd = {}, std::string a_loginCode = {});

    void receive(const base::ByteArray& data) override;
    void distroiedACK(const std::string& reason) override;
    void startReconnect() override { isStartReconnect = true; }
    void endReconnect() override { isEndReconnect = true; }
    /// Once per tick, after the tick's messages: offers the oldest message parked on an earlier tick once more; it is
    /// dropped whatever the answer. One parked on this very tick waits for the next, so that its receiver has a tick
    /// to come into being.
    void graphicThreadTick() override;

    /// Empties the parked list and fills the table of the main numbers' handlers.
    virtual void initPacketProcessor();
    /// False when the index is out of the table; an empty handler clears the entry.
    bool addPacketProcessor(int index, processPacketDelegate func);
    /// False when the index is out of the table or the entry is empty.
    bool delPacketProcessor(int index);
    /// Empties every entry (when the controller is disposed): from then on every message is parked, then dropped.
    void clearPacketProcessor();
    /// Hands a message to its handler: true for an empty message, false without a handler.
    bool processPacket(const base::ByteArray& data);
    void logout(const std::string& a_reason);

    /// The physical address of the first Ethernet interface that is up, as hex pairs; none when there is none.
    static std::optional<std::string> GetMacAddress();
    /// An error reply's system-message number: every remaining byte as one big-endian number, or -1 when fewer than
    /// `iLength` remain.
    static int getErrorMsgIndex(base::ByteArray& bt, int iLength);
    /// Shows the system message that an error reply names (the reader stands on the number, as a rule byte 3, and
    /// `iLength` is 3) in an OK box for any scene, over the other layers; returns its text, or empty when the number
    /// is too short to read.
    static std::string ShowErrorMsg(base::ByteArray& bt, int iLength, std::function<void()> ok = nullptr);
    /// A slot game's error reply: shows it (message 100 with the number when its text is empty), and the OK leaves
    /// the game for the lobby; reports "revBetErrorMsg:" with the number.
    static void ShowErrorMsgAndGoLobby(base::ByteArray& bt, const std::string& sStackTrace, int iLength);
    /// An explicit error report of a difference the game found, with the player's nickname and the game number.
    static void sendScoreErrorToGoogle(const std::string& sContent, const std::string& sStackTreace);

    size_t parkedCount() const { return delayPackets.size(); }

    std::string m_sServerCountdown;     // the open count-down box's text
    std::string m_sConnectionErrorMsg;  // why the main service went last
    bool isStartReconnect = false;
    bool isEndReconnect = false;

private:
    struct waitingPacket {
        base::ByteArray data;
        std::chrono::system_clock::time_point recvTime;
        uint64_t parkedOnTick = 0;  // the value of `m_iTick` when it was parked
    };

    std::array<processPacketDelegate, kTableSize> packetProcessor;
    std::deque<waitingPacket> delayPackets;  // oldest first
    uint64_t m_iTick = 0;                    // ticks ended so far
};

}  // namespace flow
