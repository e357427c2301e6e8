/*
 * Keeps one count-down per connection and sends the time left when it starts, at each mark and at
 * zero. `joined` sends the first message and stores the entry, `tick` compares the entries with
 * the clock, and both send through `tell`, which also picks the next mark.
 */
#include "server/lobby/RestartCountdown.h"

#include <algorithm>

#include "base/Log.h"

namespace server::lobby {

RestartCountdown::RestartCountdown(LobbyService& lobby, int64_t seconds, std::function<int64_t()> clock)
    : m_lobby(lobby), m_seconds(std::max<int64_t>(seconds, 0)), m_clock(std::move(clock)) {}

base::ByteArray RestartCountdown::message(uint32_t secondsLeft) {
    base::ByteArray message(base::Bytes{kMain, kCountdown});
    message.writeI(static_cast<int64_t>(secondsLeft), 4);
    return base::ByteArray(message.bytes());
}

int64_t RestartCountdown::now() const {
    return m_clock ? m_clock() : m_lobby.now();
}

void RestartCountdown::joined(uint32_t session) {
    Pending pending{.end = now() + m_seconds};
    if (tell(session, pending, m_seconds)) m_pending[session] = pending;
    base::log::info("lobby: connection {} hears a restart in {} s", session, m_seconds);
}

void RestartCountdown::tick() {
    const int64_t at = now();
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // A tick that comes late still sends zero, not a negative time.
        const int64_t left = std::max<int64_t>(it->second.end - at, 0);
        const bool due = left <= it->second.nextMark;
        if (due && !tell(it->first, it->second, left)) {
            it = m_pending.erase(it);
            continue;
        }
        // An entry whose zero has been sent has no mark left and goes.
        it = it->second.nextMark < 0 ? m_pending.erase(it) : std::next(it);
    }
}

bool RestartCountdown::tell(uint32_t session, Pending& pending, int64_t left) {
    if (!m_lobby.push(session, message(static_cast<uint32_t>(left)))) return false;
    pending.nextMark = left == 0 ? -1 : 0;
    // The marks fall, so the first one below the time left is next: 400 gives 300, and 300 gives
    // 120. Marks passed between two ticks are skipped, and below the last mark 0 remains.
    for (int64_t mark : kMarks)
        if (mark < left) {
            pending.nextMark = mark;
            break;
        }
    return true;
}

std::shared_ptr<RestartCountdown> registerRestartCountdown(LobbyService& lobby, int64_t seconds) {
    auto countdown = std::make_shared<RestartCountdown>(lobby, seconds);
    // The weak pointer leaves ownership with the caller: once the returned pointer is released,
    // joins start no count-down.
    lobby.onLobbyJoined([weak = std::weak_ptr<RestartCountdown>(countdown)](const Client& client, int64_t) {
        if (auto held = weak.lock()) held->joined(client.session());
    });
    return countdown;
}

}  // namespace server::lobby
