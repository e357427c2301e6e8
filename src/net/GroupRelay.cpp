/*
 * Keeps each service's groups in step with the server's commands and fans data out to their
 * players. handle creates, changes and removes groups in two maps of the service, by code and by
 * name, which have to change together. step gives each player a socket through reach, and send
 * writes a separate frame to each player that has one. Groups are held by shared pointer, so a
 * thread can go on with one that has left the maps.
 */
#include "net/GroupRelay.h"

#include "base/Log.h"
#include "base/ServiceHardSocket.h"

namespace net {

using base::ByteArray;
using base::Bytes;
using base::ServiceHardSocket;

namespace {

constexpr uint8_t kServiceData = 30;
constexpr int kHistorySlackMs = 20;  // A player's history keeps a little longer than the line's life.

// Checks no bounds: the caller makes sure that four bytes are there from the offset on.
int32_t codeAt(const Bytes& bytes, size_t offset) {
    return ServiceHardSocket::bytetoInt(bytes[offset], bytes[offset + 1], bytes[offset + 2], bytes[offset + 3]);
}

// Returns a copy of the pointer, so the group outlives the lock even if it is removed meanwhile;
// null for an unknown code.
std::shared_ptr<CGroup> groupByCode(CService& service, int32_t code) {
    std::lock_guard lock(service.L_群組Sync);
    const auto* group = service.c群組_編號.get(std::to_string(code));
    return group ? *group : nullptr;
}

}  // namespace

GroupRelay::GroupRelay(const base::Clock& clock, SocketFactory makeSocket, const SyncEvent<std::string>& log)
    : m_clock(clock), m_makeSocket(std::move(makeSocket)), m_funLog(log) {}

void GroupRelay::handle(CService& service, const ByteArray& command, int32_t ownSerial) {
    if (command.empty()) return;
    const uint8_t what = command[0];
    m_funLog.raise("收到底層命令" + std::to_string(what));
    switch (what) {
        case kGroupList:
            return groupList(service, command, ownSerial);
        case kPlayerAdded:
            return playerAdded(service, command, ownSerial);
        case kPlayerRemoved:
            return playerRemoved(service, command);
        case kGroupRemoved:
            return groupRemoved(service, command);
        default:
            return;
    }
}

// [0x33, -, n (2), n - 1 player records from byte 4, ..., the group code (4) at 16 n, 4 bytes, the name (UTF-16LE)].
void GroupRelay::groupList(CService& service, const ByteArray& command, int32_t ownSerial) {
    const Bytes& bytes = command.bytes();
    if (bytes.size() < 4) return base::log::warn("Relay group list of {} bytes", bytes.size());
    const size_t n = ServiceHardSocket::bytetoShort(bytes, 2);
    // n is one more than the number of records. With n = 3 the records start at 4 and 20, the code
    // is at 48 and the name starts at 56, so a command of 56 bytes just passes the check.
    const size_t codeAtByte = 16 * n;
    if (n == 0 || bytes.size() < codeAtByte + 8)
        return base::log::warn("Relay group list of {} bytes cannot hold {} players", bytes.size(), n);
    const int32_t code = codeAt(bytes, codeAtByte);
    std::string name = ByteArray(command, static_cast<int>(codeAtByte + 8), command.length()).readString();
    auto group = std::make_shared<CGroup>(code, std::move(name));
    {
        std::lock_guard lock(group->L_Sync);
        for (size_t i = 0; i + 1 < n; ++i) {
            const auto record = FarPlayerRecord::read(bytes, 4 + FarPlayerRecord::kBytes * i);
            if (!record || record->code == ownSerial) continue;
            group->c玩家.set(std::to_string(record->code), std::make_shared<CFarPlayer>(*record, m_clock));
        }
    }
    // Declared outside the block, so that the old group, if this is its last owner, is destroyed
    // after the lock on the maps is released.
    std::shared_ptr<CGroup> replaced;
    {
        std::lock_guard lock(service.L_群組Sync);
        if (auto* old = service.c群組_編號.get(group->key())) {
            replaced = *old;
            // The new list may carry another name for the same code; the old name would go on
            // leading to the replaced group.
            service.c群組_名稱.erase(replaced->名稱);
        }
        service.c群組_編號.set(group->key(), group);
        service.c群組_名稱.set(group->名稱, group);
    }
    // The players of a replaced group close their own connections when the last step lets them go.
}

// [0x34, group code (4), player record (16)].
void GroupRelay::playerAdded(CService& service, const ByteArray& command, int32_t ownSerial) {
    const Bytes& bytes = command.bytes();
    const auto record = FarPlayerRecord::read(bytes, 5);
    if (!record) return base::log::warn("Relay player of {} bytes", bytes.size());
    if (record->code == ownSerial) return;
    const std::shared_ptr<CGroup> group = groupByCode(service, codeAt(bytes, 1));
    if (!group) return;
    std::lock_guard lock(group->L_Sync);
    const std::string key = std::to_string(record->code);
    if (auto* known = group->c玩家.get(key))
        (*known)->重連完成(*record);
    else
        group->c玩家.set(key, std::make_shared<CFarPlayer>(*record, m_clock));
}

// [0x35, group code (4), player code (4)].
void GroupRelay::playerRemoved(CService& service, const ByteArray& command) {
    const Bytes& bytes = command.bytes();
    if (bytes.size() < 9) return;
    const std::shared_ptr<CGroup> group = groupByCode(service, codeAt(bytes, 1));
    if (!group) return;
    std::shared_ptr<CFarPlayer> gone;  // Discarded once the lock is released.
    std::lock_guard lock(group->L_Sync);
    const std::string key = std::to_string(codeAt(bytes, 5));
    if (auto* player = group->c玩家.get(key)) {
        gone = *player;
        group->c玩家.erase(key);
    }
}

// [0x36, group code (4)].
void GroupRelay::groupRemoved(CService& service, const ByteArray& command) {
    const Bytes& bytes = command.bytes();
    if (bytes.size() < 5) return;
    const std::string key = std::to_string(codeAt(bytes, 1));
    std::lock_guard lock(service.L_群組Sync);
    const auto* group = service.c群組_編號.get(key);
    if (!group) return;
    // The name goes first: group points into the map by code, and erasing there would leave it
    // dangling.
    service.c群組_名稱.erase((*group)->名稱);
    service.c群組_編號.erase(key);
}

void GroupRelay::send(CService& service, const std::string& groupName, const ByteArray& data, bool reliable,
                      int lifeCycle) {
    std::shared_ptr<CGroup> group;
    {
        std::lock_guard lock(service.L_群組Sync);
        if (const auto* found = service.c群組_名稱.get(groupName)) group = *found;
    }
    if (!group) return;
    std::lock_guard lock(group->L_Sync);
    for (auto& [key, player] : group->c玩家) {
        // The frame is built anew for each player, because its header holds the player's own bytes
        // and, when reliable, that player's own number.
        int number = 0;
        ByteArray frame;
        frame.writeByte(kRelayData);
        frame.writeBytes(player->總編號bt);
        frame.writeBytes(service.serviceIDBytes);
        frame.writeBytes(group->編號bt);
        frame.writeByte(kServiceData);
        if (reliable) {
            std::lock_guard history(player->L_發送紀錄);
            number = player->發送旗標;
            // Goes from the maximum back to 1, not to 0, which marks unreliable data.
            player->發送旗標 = number >= CFarPlayer::kMaxSendNumber ? 1 : number + 1;
            frame.writeI(number, 2);
            frame.writeBytes(data);
            const base::TimePoint now = m_clock.now();
            auto& sent = player->c發送紀錄;
            // Entries are in sending order, so looking at the front is enough. With a lifeCycle of
            // 1000, those older than 1020 ms go.
            while (!sent.empty() && (now - sent.front().sendTime).count() > lifeCycle + kHistorySlackMs)
                sent.erase(sent.begin());
            sent.push_back({number, frame, now});
        } else {
            frame.writeI(0, 2);
            frame.writeBytes(data);
        }
        // Without a socket only the sending is skipped: a reliable frame has already taken a
        // number and is in the history.
        if (player->Tcp) player->Tcp->send(frame);
    }
}

void GroupRelay::step(const std::vector<std::shared_ptr<CService>>& services, const std::shared_ptr<ISocket>& own,
                      const std::optional<CDispatcherAddr>& testServer) {
    for (const auto& service : services) {
        // Copied so that the lock on the maps is not held while sockets are made and connected.
        std::vector<std::shared_ptr<CGroup>> groups;
        {
            std::lock_guard lock(service->L_群組Sync);
            for (auto& [key, group] : service->c群組_編號) groups.push_back(group);
        }
        for (const auto& group : groups) {
            std::lock_guard lock(group->L_Sync);
            for (auto& [key, player] : group->c玩家) reach(*player, own, testServer);
        }
    }
}

void GroupRelay::reach(CFarPlayer& player, const std::shared_ptr<ISocket>& own,
                       const std::optional<CDispatcherAddr>& testServer) {
    // One step gives the player a socket; later ones poll isConnected, which also moves the
    // connect forward, until the greeting has been sent.
    if (player.Tcp) {
        if (!player.Tcp已進多緒 && player.Tcp->isConnected()) {
            player.Tcp->send(ByteArray(Bytes{kGreeting}));
            player.Tcp已進多緒 = true;
        }
        return;
    }
    if (own) {
        const Endpoint mine = own->getIPEndPoint();
        // The player's listed port is its gateway's port plus one: a client connected to port 5000
        // matches a player listed with 5001. Port 0 means that the endpoint is not known, so that
        // connection is not shared.
        if (mine.port != 0 && mine.address == player.分流udpIP.address && mine.port + 1 == player.分流udpIP.port) {
            player.Tcp = own;
            player.Tcp不準釋放 = true;
            return;
        }
    }
    player.Tcp = m_makeSocket();
    // No socket from the factory leaves Tcp empty, and the next step tries again.
    if (!player.Tcp) return;
    player.Tcp->connect(testServer ? *testServer : CDispatcherAddr(player.分流udpIP.address, player.分流udpIP.port - 1),
                        " farP.Tcp");
}

}  // namespace net
