#pragma once
#include <cstdint>
#include <optional>

#include "base/ByteArray.h"

namespace slot {

/// The head every game's spin result [121 or 131][status][final wallet (4)][win (4)][board...] starts with.
struct SpinResultHead {
    static constexpr int kBoardOffset = 10;
    /// The system message shown for a refused spin whose number is missing or short.
    static constexpr int32_t kUnreadableMessage = 100;

    uint8_t m_byteCommand = 0;  // 121, or 131 in gem-machine mode
    uint32_t m_iFinalMoney = 0;
    uint32_t m_iWin = 0;

    /// The head of a successful result (status 1, with its ten bytes and as long as the game's shortest result), or
    /// none.
    static std::optional<SpinResultHead> parse(const base::ByteArray& packet, int minLength = kBoardOffset);
    /// The number of the system message of a refused spin: every status but 1 is a refusal, and the number runs
    /// over all bytes from byte 2. None when it cannot be read (fewer than three bytes, or a successful status with a
    /// short head): such a reply shows `kUnreadableMessage`.
    static std::optional<int32_t> errorMessageNumber(const base::ByteArray& packet);
};

}  // namespace slot
