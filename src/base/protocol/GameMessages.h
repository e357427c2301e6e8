#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The messages of a game's own service (25000 plus the machine number), as the client's slot framework, each game's
// rules and the practice server speak them. Byte 0 is the message number; integers are big-endian. Every number and
// every offset of the shared result head is declared here and nowhere else.
namespace base::protocol {

/// [10]: the join is refused (the player is not signed in); the client shows the refusal and stays.
inline constexpr uint8_t kMsgLoginRefused = 10;
/// [11, the game's board...]: the join's answer, the board a player sees first. Delivered once per joined service.
inline constexpr uint8_t kMsgLogin = 11;
/// [12, ...]: a new level mission is ready.
inline constexpr uint8_t kMsgNewMission = 12;
/// [18, the record's UTF-16 code units, low byte first]: the record of a played bonus game; it has no reply.
inline constexpr uint8_t kMsgBonusRecord = 18;
/// [19]: fetches the bonus rolled with the last spin; answered [19, type, bet (4), win (4), the game's own bytes...].
inline constexpr uint8_t kMsgBonus = 19;
/// [110]: the game's presentation of a spin is over; it has no reply.
inline constexpr uint8_t kMsgSpinEnd = 110;
/// [121, bet (3)]: a spin for coins, answered with a result or a refusal of the same number.
inline constexpr uint8_t kMsgSpin = 121;
/// [122, count, bet (3)]: the free spins a player holds in this game, sent before the login board.
inline constexpr uint8_t kMsgFreeSpins = 122;
/// [131, bet (3)]: the same as [121] for diamonds, in gem-machine mode.
inline constexpr uint8_t kMsgGemSpin = 131;

/// A spin's answer: [number][status][final wallet (4)][win (4)][the game's board...] with status 1, or the refusal
/// [number][0][system message (3)].
inline constexpr int kStatusAt = 1;
inline constexpr uint8_t kStatusResult = 1;
inline constexpr uint8_t kStatusError = 0;
inline constexpr int kMoneyAt = 2;
inline constexpr int kWinAt = 6;
inline constexpr int kBoardOffset = 10;  // Where the game's own bytes start.
inline constexpr int kErrorNumberAt = 2;
inline constexpr int kErrorNumberBytes = 3;

/// The big-endian number of `count` bytes at `at`; the caller has checked that they are there.
uint32_t readBigEndian(std::span<const uint8_t> bytes, int at, int count);
void writeBigEndian(std::vector<uint8_t>& out, uint32_t value, int count);

/// The head every game's spin result starts with.
struct SpinResultHead {
    /// The system message shown for a refused spin whose number is missing or short.
    static constexpr int32_t kUnreadableMessage = 100;

    uint8_t m_byteCommand = 0;   // kMsgSpin, or kMsgGemSpin in gem-machine mode
    uint32_t m_iFinalMoney = 0;  // The wallet after the spin: the bet taken, the win and any bonus added.
    uint32_t m_iWin = 0;         // The spin's win, without the bonus.

    /// The head of a successful result (status 1, with its ten bytes and at least `minLength` bytes, the game's
    /// shortest result), or none.
    static std::optional<SpinResultHead> parse(std::span<const uint8_t> packet, int minLength = kBoardOffset);
    /// The number of the system message of a refused spin: every status but 1 is a refusal, and the number runs
    /// over all bytes from byte 2. None when it cannot be read (fewer than three bytes, more than four, or a
    /// successful status with a short head): such a reply shows `kUnreadableMessage`.
    static std::optional<int32_t> errorMessageNumber(std::span<const uint8_t> packet);
    /// The same for a game that reads the whole refusal from byte 0 as one big-endian number, of which the low 32
    /// bits remain (its last four bytes): none below three bytes or for a successful status.
    static std::optional<int32_t> errorMessageNumberFromStart(std::span<const uint8_t> packet);
};

/// The bonus packet [19, type, bet (4), the server's win of the whole bonus (4), the game's own bytes...].
inline constexpr int kBonusTypeAt = 1;
inline constexpr int kBonusBetAt = 2;
inline constexpr int kBonusWinAt = 6;
inline constexpr int kBonusDataAt = 10;

/// A result of status 1: the head, then the game's board bytes.
std::vector<uint8_t> writeResult(uint8_t number, uint32_t money, uint32_t win, std::span<const uint8_t> board);
/// A refusal naming a system message.
std::vector<uint8_t> writeError(uint8_t number, int message);

}  // namespace base::protocol
