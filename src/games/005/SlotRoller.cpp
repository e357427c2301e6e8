/*
 * Picks random filler symbols for a reel and puts given symbols on its cells without a spin.
 */
#include "games/005/SlotRoller.h"

#include "engine/scene/Type.h"
#include "games/005/rules/Board.h"
#include "slot/reels/ReelRandom.h"

namespace GameService005 {

namespace {
// A reel that has just been made shows symbols from the paying ones to the scatter.
constexpr int kFirstShownMin = 1, kFirstShownMax = 9;
}  // namespace

void SlotRoller::describe(engine::Type<SlotRoller>& type) {
    type.base<slot::SlotBar>().field("rollerIndex", &SlotRoller::m_rollerIndex);
}

int SlotRoller::fillerSymbol() {
    if (state() == ESlotState::IDLE) return slot::reelRandomRange(kFirstShownMin, kFirstShownMax + 1);
    const bool outer = m_rollerIndex == 0 || m_rollerIndex == kReels - 1;
    int symbol = slot::reelRandomRange(MIN_ICON, MAX_ICON + 1);
    // The first draw counts towards kOuterDraws, so a wild is redrawn at most 49 times; the bound
    // keeps the loop finite.
    for (int draw = 1; outer && symbol == kWild && draw < kOuterDraws; ++draw)
        symbol = slot::reelRandomRange(MIN_ICON, MAX_ICON + 1);
    return symbol;
}

void SlotRoller::showSymbols(const std::vector<int>& symbols) {
    // The symbols go to setResult as well as to the cells; rows beyond a shorter list keep their
    // picture.
    setResult(symbols);
    for (int row = 0; row < rows() && row < static_cast<int>(symbols.size()); ++row)
        if (slot::SlotUnit* unit = unitAt(row)) unit->setSprite(symbols[size_t(row)]);
}

}  // namespace GameService005
