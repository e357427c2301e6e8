#include "games/007/rules/Reading.h"

#include <algorithm>

#include "games/007/rules/Cascade.h"
#include "games/007/rules/Messages.h"

namespace GameService007 {

namespace {

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    const auto head = base::protocol::SpinResultHead::parse(result, kResultLength);
    if (!head) return std::nullopt;
    // Every value a symbol, and the blocks whole: the appended 0 may only close the last one.
    const size_t values = result.size() - kBlocksOffset;
    if (values % ROUND_COUNT != 0 && (values + 1) % ROUND_COUNT != 0) return std::nullopt;
    for (size_t i = kBlocksOffset; i < result.size(); ++i)
        if (!isSymbol(result[i])) return std::nullopt;
    GameData data;
    const auto first = data.ParseGameData(valueList(result));
    if (!first) return std::nullopt;
    const SpinPlay play = playSpin(*first, data.m_iExtraResult, bet);
    // One block for each refill and each free round, none missing and none over; a bonus game for each evaluation
    // that shows a bonus line.
    if (!play.complete || play.blocksUsed != data.m_iDataCount || !play.freeCornersWild) return std::nullopt;
    return base::SpinReading{.win = play.win,
                             .startsBonus = play.bonusEvaluations > 0,
                             .freeGames = play.freeRounds ? kFreeRounds : 0,
                             .ownFeature = play.cascades > 0,
                             .laterBonusGames = std::max(play.bonusEvaluations - 1, 0)};
}

bool wholeLogin(std::span<const uint8_t> login) {
    if (login.size() != size_t(kLoginLength)) return false;
    const auto board = readLoginBoard(login);
    if (!board) return false;
    for (const int v : *board)
        if (!isSymbol(v)) return false;
    LineCheck check;
    bool wins = false;
    check.CheckData(*board, 100, [&](const std::vector<LineData>& lines, bool, bool) { wins = !lines.empty(); });
    return !wins;
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "cascades"};

}  // namespace GameService007
