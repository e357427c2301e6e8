/*
 * Decides whether a spin result or a login is whole and consistent, and reduces an accepted spin
 * to its line score, free-game count and wheel flag. A spin is decoded first, then its boards are
 * checked for symbols that can be drawn, and the first board's symbols must account for the free
 * boards and wheel bytes that came along. Only then are the lines evaluated. Both readers are
 * reached through kReading.
 */
#include "games/023/rules/Reading.h"

#include <algorithm>
#include <optional>
#include <span>

#include "base/protocol/GameMessages.h"
#include "games/023/rules/Messages.h"
#include "games/023/rules/Rules.h"

namespace GameService023 {

namespace {

// The range test also refuses the −1 that a wire byte of 0 decodes to.
bool drawable(const Board& board) {
    return std::all_of(board.begin(), board.end(), [](int s) { return s >= 0 && s <= kMaxSymbol; }) &&
           bonusSymbolsDrawable(board);
}

/// The wheel's rounds: in-rates of the table, out-rates 1 to 6 and 0 for the last, which scores nothing.
bool wheelWhole(const std::vector<uint8_t>& bytes) {
    // The bytes 63, 100 pass: in-rate 6 with out-rate 3, then in-rate 10 with the closing 0. A 0
    // before the last byte fails, and so does a lone closing byte.
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int in = bytes[i] / 10, out = bytes[i] % 10;
        if (std::find(kInRates.begin(), kInRates.end(), in) == kInRates.end()) return false;
        if (i + 1 == bytes.size() ? out != 0 : out < 1 || out > 6) return false;
    }
    return bytes.size() >= 2;
}

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    // Must come before subspan, which requires an offset within the result.
    if (result.size() < size_t(kResultLength)) return std::nullopt;
    const auto body = result.subspan(base::protocol::kBoardOffset);
    const ResultData data = decodeBody(body);
    if (data.m_iListAryIconData.empty()) return std::nullopt;
    if (!std::all_of(data.m_iListAryIconData.begin(), data.m_iListAryIconData.end(), drawable)) return std::nullopt;
    const Board& first = data.m_iListAryIconData.front();
    const int freeGames = int(data.m_iListAryIconData.size()) - 1;
    // Four free-game symbols on the first board call for 6 games, so exactly 7 boards must have
    // arrived.
    if (freeGames != freeGamesFor(countOf(first, kFreeSymbol))) return std::nullopt;
    const bool wheel = countOf(first, kBonusSymbol) >= kWheelBonusSymbols;
    if (wheel != data.m_btBonusData.has_value()) return std::nullopt;
    if (wheel && !wheelWhole(*data.m_btBonusData)) return std::nullopt;
    // The wheel's bytes follow the boards.
    if (wheel && body.size() != data.m_iListAryIconData.size() * kBoardBytes + data.m_btBonusData->size())
        return std::nullopt;
    const auto wins = LineCheck::evaluate(int32_t(bet), data);
    // evaluate answers null when no record was made, which counts as a score of 0. The score holds
    // line wins only; the wheel is reported just as a flag.
    return base::SpinReading{wins ? wins->AllWinScore : 0, false, freeGames, wheel};
}

bool wholeLogin(std::span<const uint8_t> login) {
    if (login.size() != size_t(1 + kBoardBytes)) return false;
    const Board board = decodeLogin(login);
    return drawable(board) && countOf(board, kBonusSymbol) < kWheelBonusSymbols &&
           freeGamesFor(countOf(board, kFreeSymbol)) == 0;
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "the wheel bonus"};

}  // namespace GameService023
