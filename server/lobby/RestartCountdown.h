#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "base/ByteArray.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// A practice restart: every player who joins the lobby hears the restart count-down [13, 0, seconds (4)] at once,
/// again as the time left passes a few marks, and [13, 0, 0] when it is up, on which the client shows its box and
/// quits. Nothing restarts; it lets a player meet the count-down box.
class RestartCountdown {
public:
    static constexpr uint8_t kMain = 13;
    static constexpr uint8_t kCountdown = 0;
    /// The times left, in seconds, at which the count-down is told again (besides the start and the end).
    static constexpr int64_t kMarks[] = {600, 300, 120, 60, 30, 10, 5};

    /// `clock` gives seconds; none: the lobby's wall clock.
    RestartCountdown(LobbyService& lobby, int64_t seconds, std::function<int64_t()> clock = {});

    static base::ByteArray message(uint32_t secondsLeft);

    /// A login joined the lobby: its count-down starts, and its first message goes out.
    void joined(uint32_t session);
    /// Sends what has come due. Gateway thread only: call it about once a second.
    void tick();

private:
    struct Pending {
        int64_t end = 0;
        int64_t nextMark = 0;  // the next time left at which it is told; -1 once [13, 0, 0] went out
    };
    int64_t now() const;
    /// Tells `session` the time left and sets its next mark; false when the connection no longer takes it.
    bool tell(uint32_t session, Pending& pending, int64_t left);

    LobbyService& m_lobby;
    int64_t m_seconds;
    std::function<int64_t()> m_clock;
    std::map<uint32_t, Pending> m_pending;
};

/// Starts a count-down of `seconds` for every login that joins the lobby.
std::shared_ptr<RestartCountdown> registerRestartCountdown(LobbyService& lobby, int64_t seconds);

}  // namespace server::lobby
