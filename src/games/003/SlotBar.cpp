/*
 * Gives the library's reel its landing for this game: each cell takes either a symbol from the
 * stored board or a part of the tall wild picture. The board and the wild mark must be set before
 * the reel lands, since landCell reads both.
 */
#include "games/003/SlotBar.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/003/GameRoot.h"
#include "games/003/SpritePool.h"

namespace GameService003 {

void SlotUnit::describe(engine::Type<SlotUnit>& type) {
    type.base<slot::SlotUnit>();
}

void SlotBar::describe(engine::Type<SlotBar>& type) {
    type.base<slot::SlotBar>();
}

// ---- SlotUnit ----

void SlotUnit::changeWildSprite(int part) {
    SpritePool* pool = SpritePool::Instance();
    if (pool && part >= 0 && part < static_cast<int>(pool->wild().size())) show(pool->wild()[part], kWildSymbol);
}

void SlotUnit::changeWildSprite2(int part) {
    SpritePool* pool = SpritePool::Instance();
    if (pool && part >= 0 && part < static_cast<int>(pool->wild2().size())) show(pool->wild2()[part], kWildSymbol);
}

// ---- SlotBar ----

void SlotBar::showColumn(const Board& board) {
    build();
    m_board = board;
    for (int r = 0; r < kRows; ++r)
        if (slot::SlotUnit* unit = slot::SlotBar::cell(r)) unit->setSprite(board[cellIndex(m_column, r)]);
}

// Parts count from the bottom: of three rows, row 0 gets part 2 and row 2 gets part 0.
void SlotBar::forceChangeToWild() {
    for (int i = 0; i < kRows; ++i)
        if (SlotUnit* unit = cell(i)) unit->changeWildSprite(kRows - 1 - i);
}

void SlotBar::forceChangeToWild2() {
    for (int i = 0; i < kRows; ++i)
        if (SlotUnit* unit = cell(i)) unit->changeWildSprite2(kRows - 1 - i);
}

// Cells land bottom row first: with five columns, column 1 takes board cells 11, 6 and 1 for
// landed 0, 1 and 2. The clamp keeps further landings inside the board.
void SlotBar::landCell(slot::SlotUnit& cell, int landed) {
    auto* unit = dynamic_cast<SlotUnit*>(&cell);
    if (m_bIsWild && unit)
        unit->changeWildSprite(landed);
    else
        cell.setSprite(m_board[std::clamp(m_column - kColumns * landed + 2 * kColumns, 0, kCells - 1)]);
    // The landed cell is drawn above those that land after it.
    cell.object().setSiblingIndex(m_iSlotRow - landed - 1);
}

float SlotBar::slowdownStep() {
    // A wild reel lands at frame-time speed, so its tall picture settles smoothly when frames run late.
    return m_bIsWild ? m_fCurrentSpeed * world().clock().deltaTime() * 30 : m_fCurrentSpeed;
}

// The wild mark lasts for one landing; changeToWild must set it again for another.
void SlotBar::onTouchDown() {
    m_bIsWild = false;
    if (GameRoot* root = GameRoot::Instance()) root->onSlotShock(m_column);
}

}  // namespace GameService003
