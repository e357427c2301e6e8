#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "base/ResultReading.h"

namespace GameService005 {

/// A whole spin result [121, ...] read by these rules at a bet, as the machine reads it; none when it is not whole.
std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet);
/// A login message [11, ...] is whole and its board starts no feature.
bool wholeLogin(std::span<const uint8_t> login);

/// How these rules read what the game service sends.
inline constexpr base::ResultReading kReading{&readSpin, &wholeLogin};

}  // namespace GameService005
