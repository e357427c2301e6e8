#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "base/ResultReading.h"

namespace GameService012 {

/// A whole spin result [121, ...] read by these rules at a bet, as the machine reads it (its own feature: a respin
/// chain); none when it is not whole: a base board cut short, a round without the respin symbols its chain takes, or
/// free-game records that are not those the scatters give.
std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet);
/// A login message [11, ...] is whole and its board starts no feature (fewer than five scatters).
bool wholeLogin(std::span<const uint8_t> login);

/// How these rules read what the game service sends.
inline constexpr base::ResultReading kReading{&readSpin, &wholeLogin, "a respin chain"};

}  // namespace GameService012
