#pragma once
#include "engine/scene/TypeFwd.h"
#include "games/003/rules/Board.h"
#include "slot/reels/SlotBar.h"

namespace GameService003 {

/// One cell of a reel: a symbol of the library's list, or a part of the tall wild.
class SlotUnit final : public slot::SlotUnit {
public:
    static void describe(engine::Type<SlotUnit>& type);
    void changeWildSprite(int part);
    void changeWildSprite2(int part);
};

/// One of the five reels. It starts only once the result is known, runs on random symbols 1 to 10, lands its
/// column of the board bottom row first (or the wild picture, when it lands as a wild reel) and bounces.
class SlotBar final : public slot::SlotBar {
public:
    static void describe(engine::Type<SlotBar>& type);

    void changeToWild() { m_bIsWild = true; }
    void forceChangeToWild();
    void forceChangeToWild2();
    /// Shows the board's column at rest.
    void showColumn(const Board& board);
    /// The board the reel lands on.
    void setBoard(const Board& board) { m_board = board; }
    SlotUnit* cell(int i) const { return dynamic_cast<SlotUnit*>(slot::SlotBar::cell(i)); }

protected:
    void landCell(slot::SlotUnit& cell, int landed) override;
    float slowdownStep() override;
    void onTouchDown() override;

private:
    bool m_bIsWild = false;
    Board m_board{};
};

}  // namespace GameService003
