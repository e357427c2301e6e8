/*
 * Replays a whole spin without any drawing: evaluate the board, blow the winning cells, refill,
 * and repeat until a board wins nothing. The helpers pass their results along, from blown cells to
 * counts per column to the next board. One block index, advanced by refills and free round starts
 * alike, ties each step to its data, so the order of the steps decides which block is read.
 */
#include "games/007/rules/Cascade.h"

namespace GameService007 {

std::array<bool, MAX_UNIT> blownCells(const std::vector<LineData>& lines, bool freeRounds) {
    // Flags rather than a list, so a cell shared by two lines counts once and needs one new
    // symbol.
    std::array<bool, MAX_UNIT> blown{};
    for (const LineData& line : lines)
        for (const int cell : line.iAryUnitData)
            if (cell >= 0 && cell < MAX_UNIT && !(freeRounds && isFreeCorner(cell))) blown[size_t(cell)] = true;
    return blown;
}

std::array<int, BAR_COUNT> blownPerColumn(const std::array<bool, MAX_UNIT>& blown) {
    std::array<int, BAR_COUNT> counts{};
    for (int cell = 0; cell < MAX_UNIT; ++cell)
        if (blown[size_t(cell)]) ++counts[size_t(cell / BAR_UNIT)];
    return counts;
}

Board cascade(const Board& board, const std::array<bool, MAX_UNIT>& blown, const GameData::ReData& fresh,
              bool freeRounds) {
    Board out = board;
    for (int column = 0; column < BAR_COUNT; ++column) {
        const bool held = freeRounds && (column == 0 || column == BAR_COUNT - 1);
        const int top = held ? 1 : 0;
        const int bottom = held ? BAR_UNIT - 2 : BAR_UNIT - 1;
        std::vector<int> survivors;
        for (int row = top; row <= bottom; ++row)
            if (!blown[size_t(cellOf(column, row))]) survivors.push_back(board[size_t(cellOf(column, row))]);
        // For example, a free-standing column 1, 2, 3, 4 with rows 1 and 3 blown keeps 1 and 3,
        // has 4 - 2 = 2 gaps, and with fresh 5, 2 becomes 5, 2, 1, 3.
        const int gaps = bottom - top + 1 - int(survivors.size());
        const auto& symbols = fresh[size_t(column)];
        int row = top;
        for (int k = 0; k < gaps; ++k, ++row)
            out[size_t(cellOf(column, row))] = size_t(k) < symbols.size() ? symbols[size_t(k)] : kEmpty;
        for (const int s : survivors) out[size_t(cellOf(column, row++))] = s;
        // The held corners show wilds, whatever the round's first board said.
        if (held) out[size_t(cellOf(column, 0))] = out[size_t(cellOf(column, BAR_UNIT - 1))] = WILD_TYPE;
    }
    return out;
}

SpinPlay playSpin(const Board& first, const std::vector<GameData::Block>& extras, int64_t bet) {
    SpinPlay play;
    GameData data;
    data.m_iExtraResult = extras;
    data.m_iDataCount = int(extras.size());
    LineCheck check;
    Board board = first;
    bool free = false;
    int freeRound = 0;
    int round = 0;
    const auto freeStart = [&]() -> bool {
        const auto next = data.getFreeStartData(round);
        if (!next) return false;
        // A corner that is not wild only clears the flag; the board is still evaluated as the
        // block gives it.
        for (const int corner : kFreeCorners)
            if ((*next)[size_t(corner)] != WILD_TYPE) play.freeCornersWild = false;
        board = *next;
        ++round;
        return true;
    };
    for (;;) {
        std::vector<LineData> lines;
        bool freeBonus = false;
        check.CheckData(board, bet, [&](const std::vector<LineData>& l, bool, bool f) {
            lines = l;
            freeBonus = f;
        });
        ++play.evaluations;
        if (lines.empty()) {
            // The counter runs 0, 1, 2, so the third winless board ends the spin.
            if (!free || freeRound >= MAX_BONUSROUND) break;
            ++freeRound;
            if (!freeStart()) {
                play.complete = false;
                break;
            }
            continue;
        }
        play.win += winOf(lines);
        if (lines.front().bBonus) ++play.bonusEvaluations;
        // The win is already added, but nothing cascades here: the next block replaces the whole
        // board. Four wilds during the free rounds skip this branch and cascade normally, without
        // restarting the count.
        if (freeBonus && !free) {
            free = true;
            play.freeRounds = true;
            freeRound = 0;
            if (!freeStart()) {
                play.complete = false;
                break;
            }
            continue;
        }
        const auto blown = blownCells(lines, free);
        const auto counts = blownPerColumn(blown);
        // Only the lengths matter here; the zeros are placeholders.
        GameData::ReData needs;
        for (int column = 0; column < BAR_COUNT; ++column)
            needs[size_t(column)].assign(size_t(counts[size_t(column)]), 0);
        data.setDataLength(needs);
        const auto symbols = free ? data.getFreeData(round) : data.getReData(round);
        if (!symbols) {
            play.complete = false;
            break;
        }
        ++round;
        ++play.cascades;
        board = cascade(board, blown, spreadReData(counts, *symbols), free);
    }
    play.blocksUsed = round;
    return play;
}

}  // namespace GameService007
