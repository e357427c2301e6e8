#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/013/rules/Ticket.h"

namespace GameService013 {

// The ticket's messages on the game service (integers big-endian, codes and spots one byte each):
//   in  [11][9 winning codes] or, with a ticket in progress, [11][9 winning codes][bet ÷ 1000][line mask]
//       [special code][9 card codes in uncovering order][the spots scratched so far, 1..25, in scratch order]
//   out [21][bet ÷ 1000][9 winning codes]            the purchase
//   in  [121][1][amount (4)][line mask][special code][9 card codes]   the ticket starts, or [121][0][message (3)]
//   out [22][spot + 1]                               one scratch; the ninth is answered by
//   in  [22][1][final wallet (4)][win (4)][the 25 codes of the card, spot 0 first], or [22][0][message (3)]
using base::protocol::kMsgLogin;
using base::protocol::kMsgSpin;
inline constexpr uint8_t kMsgPurchase = 21;
inline constexpr uint8_t kMsgScratch = 22;

inline constexpr int kLoginLength = 1 + iNumOfWiningCodes;                // 10: no ticket in progress
inline constexpr int kResumeOffset = kLoginLength;                        // the bet byte of a ticket in progress
inline constexpr int kResumeCardAt = kResumeOffset + 3;                   // 13
inline constexpr int kResumeSpotsAt = kResumeCardAt + iNumOfWiningCodes;  // 22
inline constexpr int kPurchaseLength = 2 + iNumOfWiningCodes;             // 11
inline constexpr int kTicketStartLength = 8 + iNumOfWiningCodes;          // 17
inline constexpr int kTicketCardAt = 8;
inline constexpr int kFinalLength = 10 + iAllNumScratches;  // 35
inline constexpr int kFinalCardAt = 10;

/// A ticket in progress, as a login restores it.
struct Resume {
    int betUnits = 0;  // the bet in thousands
    uint8_t lineState = 0;
    uint8_t special = 0;
    Codes card{};
    std::vector<uint8_t> spots;  // the spots scratched so far, 0..24, in scratch order (at most eight)
};

struct Login {
    Codes winning{};
    std::optional<Resume> resume;
};

/// The ticket start [121, 1, ...] of full length.
struct TicketStart {
    uint32_t amount = 0;
    uint8_t lineState = 0;
    uint8_t special = 0;
    Codes card{};
};

/// The final result [22, 1, ...] of full length.
struct FinalResult {
    uint32_t money = 0;
    uint32_t win = 0;
    std::array<uint8_t, iAllNumScratches> card{};
};

/// The login as the machine reads it: none when shorter than ten bytes or refused (a first code of 0). A ticket in
/// progress is there only when its head is whole; its spots are those of its tail that lie in 1..25.
std::optional<Login> readLogin(std::span<const uint8_t> packet);
std::vector<uint8_t> writeLogin(const Codes& winning, const Resume* resume = nullptr);

std::vector<uint8_t> writePurchase(int64_t bet, const Codes& winning);
/// The bet and the winning codes of a whole purchase whose codes are distinct codes of 1..25; none otherwise.
struct Purchase {
    int64_t bet = 0;
    Codes winning{};
};
std::optional<Purchase> readPurchase(std::span<const uint8_t> packet);

std::optional<TicketStart> readTicketStart(std::span<const uint8_t> packet);
std::vector<uint8_t> writeTicketStart(const TicketStart& start);

std::vector<uint8_t> writeScratch(int spot);
/// The spot (0..24) of a scratch, none when it is not one.
std::optional<int> readScratch(std::span<const uint8_t> packet);

std::optional<FinalResult> readFinal(std::span<const uint8_t> packet);
std::vector<uint8_t> writeFinal(const FinalResult& result);

// What the dealer deals for a ticket, as the server's settlement carries it after the shared head:
// [9 winning codes][line mask][special code][9 card codes].
inline constexpr int kDealLength = 2 + 2 * iNumOfWiningCodes;
struct Dealt {
    Codes winning{};
    uint8_t lineState = 0;
    uint8_t special = 0;
    Codes card{};
};
std::vector<uint8_t> writeDealt(const Dealt& dealt);
std::optional<Dealt> readDealt(std::span<const uint8_t> bytes);

}  // namespace GameService013
