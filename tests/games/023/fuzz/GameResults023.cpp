// Game 023's login board and spin results [121 or 131, status, wallet, win, body] as its machine reads them: boards
// of 20 and wheel-bonus bytes told apart by value, the evaluation of every board at each bet, the giant symbols each
// board is drawn with, and the wheel's win.
#include <array>

#include "FuzzTarget.h"
#include "GameResults.h"
#include "base/protocol/GameMessages.h"
#include "games/023/rules/Messages.h"
#include "games/023/rules/Rules.h"

namespace {

using namespace GameService023;

// Each bet is cast to int32_t for the line evaluation but reaches the wheel uncast, so a value
// beyond int32_t would make the two work with different bets.
constexpr std::array<int64_t, 3> kBets{40, 10'000, fuzz::kLargestBet};

// Starts from cleared units, so a cell that combine leaves out still has its set flag false and
// fails the first check.
void checkDrawing(const Board& board) {
    Units units{};
    combine(units, board);
    for (const Unit& unit : units) {
        fuzz::require(unit.set, "every cell is drawn");
        fuzz::require(unit.m_iSize >= 0 && unit.m_iSize <= 3, "giant symbols are 1 x 1 to 4 x 4");
        // The size is the side less one: size 3 gives n = 4 and pieces 0 to 15, size 0 only piece
        // 0.
        const int n = unit.m_iSize + 1;
        fuzz::require(unit.m_iIndex >= 0 && unit.m_iIndex < n * n, "a piece lies within its picture");
        const int sprite = spriteIndex(unit);
        // A symbol without a picture gives -1, as board byte 0 does, being read as symbol -1.
        fuzz::require(sprite >= -1 && sprite < kSpriteCount, "a sprite of the reels' list, or none");
    }
}

}  // namespace

// The same bytes are read as a login and then as a result. The login reading comes before the
// length check, so it has to cope with input of any length, even none.
MARLOWEN_FUZZ_TARGET(game_results_023) {
    const base::ByteArray packet(data);
    fuzz::readHead(packet, kResultLength);
    checkDrawing(decodeLogin(data));
    // subspan needs an offset within the data; a packet that ends right at the offset goes on with
    // an empty body.
    if (data.size() < size_t(base::protocol::kBoardOffset)) return;
    const ResultData read = decodeBody(data.subspan(base::protocol::kBoardOffset));
    fuzz::require(read.m_iListAryIconData.size() * kBoardBytes <= data.size(), "no board is read twice");
    if (read.m_btBonusData) {
        // Without wheel bytes the optional stays unset, so a list that is present but empty would
        // announce a bonus with no rounds.
        fuzz::require(!read.m_btBonusData->empty(), "a wheel bonus has a round");
        for (const uint8_t b : *read.m_btBonusData) fuzz::require(b >= 10, "a wheel byte is 10 or more");
    }
    for (const Board& board : read.m_iListAryIconData) checkDrawing(board);
    for (const int64_t bet : kBets) {
        if (read.m_btBonusData) fuzz::require(wheelWin(*read.m_btBonusData, bet) >= 0, "the wheel never takes");
        const auto all = LineCheck::evaluate(int32_t(bet), read);
        // Null means that there is nothing to record, as for a lone board without a paying line or
        // enough bonus symbols.
        if (!all) continue;
        const auto& records = all->m_WinData.m_listSingleWinData;
        // With free games even a losing board keeps its record, so that record i belongs to board
        // i: nine boards give nine records.
        fuzz::require(
            read.m_iListAryIconData.size() > 1 ? records.size() == read.m_iListAryIconData.size() : records.size() == 1,
            "one record a board when free games follow, else board 0's");
        for (const SingleWinData& record : records) {
            fuzz::require(record.WinScore >= 0, "a board's win is never negative");
            fuzz::require(record.m_list_iLine.size() <= size_t(kLines), "forty lines at most");
            for (const int cell : record.m_listAryiWinUnit)
                fuzz::require(cell >= 0 && cell < kCells, "winning cells are cells of the board");
        }
    }
}
