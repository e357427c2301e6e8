#pragma once
#include <span>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "slot/reels/CBarManager.h"

namespace GameCommon {

/// The still cells laid over a set of reels: while the reels run their own cells show; once they rest, one cell
/// object per board cell takes each reel cell's place to show the result and play its effects. Board cell
/// reel × rows + row lies over row `row` (0 on top) of reel `reel` (on reels of one height).
class CellOverlay {
public:
    /// Makes a copy of the prototype `cell` over each of the first `rows` cells of every reel of `bars`, parented to
    /// the reel at that cell's scale and world position. They are made from the last board cell to the first, so that
    /// within a reel an upper cell draws over the lower ones (its effect may reach over them). Hides them.
    void build(slot::CBarManager& bars, const engine::Object& cell, int rows);
    /// The same over reels of their own heights: reel r carries `rowsOfReel[r]` cells, numbered on from those of
    /// the reels before it, top to bottom.
    void build(slot::CBarManager& bars, const engine::Object& cell, std::span<const int> rowsOfReel);
    /// On: the cells show and the reels' own cells hide; off: the other way round.
    void setActive(bool on);

    /// A machine's usual set-up of its reels and these cells: every reel of `bars` calls `landed` when it touches
    /// ground; then, with a prototype `cell`, the cells over `rows` (the rows of every reel, or of each) are built
    /// and each one's `Cell` component is handed to `initCell(index, cell)`.
    template <class Cell, class Rows, class Init>
    void setUp(slot::CBarManager& bars, const engine::Object* cell, const Rows& rows, const base::Callback<>& landed,
               Init&& initCell) {
        onLanding(bars, landed);
        if (!cell) return;
        build(bars, *cell, rows);
        for (int i = 0; i < count(); ++i)
            if (Cell* unit = cellAs<Cell>(i)) initCell(i, *unit);
    }

    int count() const { return static_cast<int>(m_cells.size()); }
    engine::Object* cell(int index) const;
    /// The component of the cell's object (or of its children), none out of range.
    template <class T>
    T* cellAs(int index) const {
        engine::Object* go = cell(index);
        return go ? go->getComponentInChildren<T>(true) : nullptr;
    }

private:
    static void onLanding(slot::CBarManager& bars, const base::Callback<>& landed);

    engine::Ref<slot::CBarManager> m_bars;
    std::vector<engine::Ref<engine::Object>> m_cells;
};

}  // namespace GameCommon
