#pragma once
// What the game-result targets share: the head every machine reads first, the bets a result is evaluated at, and
// the check that ends a run when a promise of the rules does not hold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/ByteArray.h"
#include "base/protocol/GameMessages.h"

namespace fuzz {

/// A spin request carries its bet in three bytes: no result is ever evaluated at more. Each target evaluates at its
/// machine table's smallest and largest bet and at this one, so that a sum that overflows at a possible bet is found.
inline constexpr int64_t kLargestBet = 0xFF'FFFF;

/// The shared entry's reading of a result: its head at the game's length, or the refusal's message number. The
/// head, or an empty one, is what the game reads the rest of the packet after.
inline base::protocol::SpinResultHead readHead(const base::ByteArray& packet, int resultLength) {
    const auto head = base::protocol::SpinResultHead::parse(packet.bytes(), resultLength);
    (void)base::protocol::SpinResultHead::errorMessageNumber(packet.bytes());
    return head.value_or(base::protocol::SpinResultHead{});
}

/// A broken promise is a finding, as a crash is: it names what broke and aborts.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    std::abort();
}

}  // namespace fuzz
