/*
 * Holds the rules of the plate without any scene objects: the lines, the runs and their pay, the
 * cascade step and the packing of boards into bytes. `judgeLine` gathers the runs of all lines
 * into one `Judgement`, and `cascadeStep` uses it to age, close and replace dolls. `playSpin`
 * repeats the two over a spin's boards and tells whether the boards fit together.
 */
#include "games/016/rules/Plate.h"

#include <algorithm>

namespace GameService016 {

namespace {

// The order of the loops fixes the line numbers: rows 0 to 5, columns 6 to 11, diagonals 12 to 18
// and 19 to 25. `LineShower::Show` chooses shape and place by these ranges, so both must change
// together.
std::array<LineRow, MAX_LINE> buildRule() {
    std::array<LineRow, MAX_LINE> rule{};
    for (auto& row : rule) row.fill(NOT_UNIT);
    int line = 0;
    const auto add = [&](std::vector<int32_t> cells) {
        rule[size_t(line)][0] = line;
        for (size_t i = 0; i < cells.size(); ++i) rule[size_t(line)][i + 1] = cells[i];
        ++line;
    };
    for (int r = 0; r < MAX_PLATE_HEIGHT; ++r) {
        std::vector<int32_t> cells;
        for (int c = 0; c < MAX_PLATE_WIDTH; ++c) cells.push_back(r * MAX_PLATE_WIDTH + c);
        add(cells);
    }
    for (int c = 0; c < MAX_PLATE_WIDTH; ++c) {
        std::vector<int32_t> cells;
        for (int r = 0; r < MAX_PLATE_HEIGHT; ++r) cells.push_back(r * MAX_PLATE_WIDTH + c);
        add(cells);
    }
    // Row + column = 2 to 8, each from the top row down.
    for (int sum = 2; sum <= 8; ++sum) {
        std::vector<int32_t> cells;
        for (int r = 0; r < MAX_PLATE_HEIGHT; ++r)
            if (const int c = sum - r; c >= 0 && c < MAX_PLATE_WIDTH) cells.push_back(r * MAX_PLATE_WIDTH + c);
        add(cells);
    }
    // Column − row = −3 to 3, each from the top row down.
    for (int diff = -3; diff <= 3; ++diff) {
        std::vector<int32_t> cells;
        for (int r = 0; r < MAX_PLATE_HEIGHT; ++r)
            if (const int c = r + diff; c >= 0 && c < MAX_PLATE_WIDTH) cells.push_back(r * MAX_PLATE_WIDTH + c);
        add(cells);
    }
    return rule;
}

}  // namespace

const std::array<LineRow, MAX_LINE>& lineRule() {
    static const std::array<LineRow, MAX_LINE> rule = buildRule();
    return rule;
}

// Counts cells, not runs: a cell shared by a row and a column counts once.
int Judgement::splashCount() const {
    return int(std::count(winning.begin(), winning.end(), true));
}

// The product is taken unsigned so that an overflow wraps instead of being undefined. The division
// comes last and drops the remainder: 4 × 3 × 200 = 2400, and a line bet of 25 makes it 96.
int32_t runScore(int32_t amount, int32_t color, int32_t bet, int32_t lineBet) {
    return lineBet == 0 ? 0 : int32_t(uint32_t(amount) * uint32_t(color) * uint32_t(bet)) / lineBet;
}

// Adds to `out` without clearing it, so one judgement can collect many lines. Taking three as the
// shortest paying run, colours 1 2 2 2 3 3 record a run of 2s at the first 3, starting from the
// second cell.
void checkLine(const LineRow& row, const Board& board, int32_t bet, Judgement& out, int32_t lineBet) {
    std::vector<int32_t> cells;
    for (size_t i = 1; i < row.size(); ++i)
        if (row[i] >= 0) cells.push_back(row[i]);
    if (cells.empty()) return;
    int32_t pass = 0, color = 0;
    size_t start = 0;
    const auto record = [&] {
        const int32_t score = runScore(pass, color, bet, lineBet);
        out.win += score;
        out.runs.push_back(Line{row[0], cells[start], pass, color, score});
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        const int32_t x = board[size_t(cells[i])];
        // Colour 0 never extends a run, so neighbouring zeros keep restarting at length 1.
        if (x == color && color > 0) {
            ++pass;
        } else {
            if (pass >= MIN_SPLASH) record();
            pass = 1;
            color = x;
            start = i;
        }
        if (pass >= MIN_SPLASH)
            for (size_t k = i + 1 - size_t(pass); k <= i; ++k) out.winning[size_t(cells[k])] = true;
    }
    // A run that reaches the end of the line meets no other colour to close it, so it is recorded
    // here.
    if (pass >= MIN_SPLASH) record();
}

Judgement judgeLine(const Board& board, int32_t bet) {
    Judgement out;
    for (const LineRow& row : lineRule()) checkLine(row, board, bet, out);
    return out;
}

// Changes `dolls` in place. With a `MIN_STAGE` of 3, a doll that does not win goes from 0 to 1 to
// 2 and closes on its third step. A winning doll does not age, and cannot yield a bonus.
Step cascadeStep(Dolls& dolls, const Judgement& judgement, const Board& board) {
    Step step;
    // Closing resets the stage to 0 at once, so the second pass needs this record to tell a closed
    // doll from a fresh one.
    std::array<bool, MAX_UNIT> closing{};
    for (int cell = 0; cell < MAX_UNIT; ++cell) {
        if (judgement.winning[size_t(cell)]) continue;
        int32_t& stage = dolls.stage[size_t(cell)];
        if (stage < MIN_STAGE) ++stage;
        if (stage >= MIN_STAGE) {
            stage = 0;
            closing[size_t(cell)] = true;
        }
    }
    for (int cell = 0; cell < MAX_UNIT; ++cell) {
        if (closing[size_t(cell)] && board[size_t(cell)] == BONUS_COLOR) step.bonusCells.push_back(cell);
        if (judgement.winning[size_t(cell)] || closing[size_t(cell)]) {
            step.replaced.push_back(cell);
            dolls.stage[size_t(cell)] = 0;
        }
    }
    return step;
}

std::optional<std::vector<Board>> decodeBoards(std::span<const uint8_t> area) {
    std::vector<uint8_t> kept;
    for (const uint8_t b : area)
        if (b != kSkippedByte) kept.push_back(b);
    // The length is checked after the skipped bytes are gone, since they may stand anywhere in the
    // area.
    if (kept.empty() || kept.size() % kBoardBytes != 0) return std::nullopt;
    std::vector<Board> boards(kept.size() / kBoardBytes);
    for (size_t n = 0; n < boards.size(); ++n)
        for (int i = 0; i < 12; ++i) {
            // The first byte of a board is passed over. Each of the next twelve holds three cells
            // in base 6: 100 is 2 × 36 + 4 × 6 + 4, giving 2, 4, 4.
            const int a = kept[n * kBoardBytes + 1 + size_t(i)];
            boards[n][size_t(3 * i)] = a / 36;
            boards[n][size_t(3 * i + 1)] = (a % 36) / 6;
            boards[n][size_t(3 * i + 2)] = a % 6;
        }
    return boards;
}

// Cells must be 0 to 5; the largest triple, 5 5 5, packs to 215 and fits in a byte.
std::vector<uint8_t> encodeBoards(std::span<const Board> boards) {
    std::vector<uint8_t> out;
    for (const Board& board : boards) {
        out.push_back(0);
        for (int i = 0; i < 12; ++i)
            out.push_back(uint8_t(board[size_t(3 * i)] * 36 + board[size_t(3 * i + 1)] * 6 + board[size_t(3 * i + 2)]));
    }
    return out;
}

SpinPlay playSpin(std::span<const Board> boards, int32_t bet) {
    SpinPlay play;
    if (boards.empty()) return play;
    Dolls dolls;
    bool kept = true;
    size_t at = 0;
    for (;;) {
        const Judgement judgement = judgeLine(boards[at], bet);
        if (judgement.splashCount() == 0) break;
        play.win += judgement.win;
        const Step step = cascadeStep(dolls, judgement, boards[at]);
        play.bonusGames += int(step.bonusCells.size());
        ++play.steps;
        if (at + 1 >= boards.size()) return play;  // a step with no board to follow: not whole
        const Board& next = boards[at + 1];
        std::array<bool, MAX_UNIT> replaced{};
        for (const int cell : step.replaced) replaced[size_t(cell)] = true;
        // A cell that was not replaced must carry the same value into the next board.
        for (int cell = 0; cell < MAX_UNIT; ++cell)
            if (!replaced[size_t(cell)] && next[size_t(cell)] != boards[at][size_t(cell)]) kept = false;
        ++at;
    }
    // The first board without a win must also be the last: if the second of three has none, the
    // spin is not whole.
    play.whole = kept && at + 1 == boards.size();
    return play;
}

}  // namespace GameService016
