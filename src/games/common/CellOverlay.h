#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <tuple>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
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

    /// The cells over reels of `rows` rows each, made from `cell` and hidden: the `Cell` component of board cell i is
    /// kept in `cells[i]` (none where it has none) and handed to `place(i, cell)`, which hangs it on its reel.
    template <class Cell, std::size_t N, class Place>
    void lay(slot::CBarManager& bars, const engine::Object& cell, int rows, std::array<Cell*, N>& cells,
             Place&& place) {
        build(bars, cell, rows);
        for (std::size_t i = 0; i < N; ++i) {
            cells[i] = cellAs<Cell>(static_cast<int>(i));
            if (cells[i]) place(static_cast<int>(i), *cells[i]);
        }
        setActive(false);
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

/// A reel set whose board shows on still cells of `Cell` laid over its reels (`CellOverlay`) once they rest: board
/// cell reel × `Rows` + row lies over row `row` of the game's reel `Reel` (`m_AryBarUnit`), which carries the cell
/// over it (`setPlayUnit(row, cell)`); the cells are copies of `m_pPlayUnit`.
template <class Cell, class Reel, class Board, int Rows>
class CoveredReels : public slot::CBarManager {
public:
    static constexpr std::size_t kCells = std::tuple_size_v<Board>;
    static constexpr std::size_t kReels = kCells / Rows;
    static void describe(engine::Type<CoveredReels>& type) {
        type.template base<slot::CBarManager>()
            .field("m_AryBarUnit", &CoveredReels::m_AryBarUnit)
            .field("m_pPlayUnit", &CoveredReels::m_pPlayUnit);
    }

    /// Stops the reels on `board`, whose symbols the cells take too.
    void SetResult(const Board& board) {
        m_iAryResult = board;
        stopOnBoard(board, Rows);
        setIcons(board);
    }
    /// On: the cells show over the reels; off: the reels' own cells.
    void setPlayUnitActive(bool on) {
        m_cells.setActive(on);
        for (Cell* unit : m_AryPlayUnit)
            if (unit) unit->setEnable(true);
    }
    const std::array<Cell*, kCells>& AryPlayUnit() const { return m_AryPlayUnit; }
    /// The game's reels, none where the scene names fewer.
    std::array<Reel*, kReels> AryBarUnit() const {
        std::array<Reel*, kReels> reels{};
        for (std::size_t k = 0; k < reels.size() && k < m_AryBarUnit.size(); ++k) reels[k] = m_AryBarUnit[k].get();
        return reels;
    }

    std::vector<engine::Ref<Reel>> m_AryBarUnit;
    engine::Ref<engine::Object> m_pPlayUnit;

protected:
    /// Lays the cells over the reels, hidden, unless the scene names no cell: each is handed to `init(index, cell)`,
    /// then hung on its reel.
    template <class Init>
    void layCells(Init&& init) {
        if (!m_pPlayUnit) return;
        const auto reels = AryBarUnit();
        m_cells.lay(*this, *m_pPlayUnit, Rows, m_AryPlayUnit, [&](int i, Cell& cell) {
            init(i, cell);
            if (Reel* reel = reels[std::size_t(i / Rows)]) reel->setPlayUnit(i % Rows, &cell);
        });
    }
    /// The cells hidden, the reels start with their staggered stop ticks.
    void startReels(int autoStopTick, int moreTick) {
        setPlayUnitActive(false);
        startStaggered(autoStopTick, moreTick);
    }
    /// Every cell takes its symbol on `board`.
    void setIcons(const Board& board) {
        for (std::size_t i = 0; i < kCells; ++i)
            if (m_AryPlayUnit[i]) m_AryPlayUnit[i]->setIcon(board[i]);
    }

    CellOverlay m_cells;
    std::array<Cell*, kCells> m_AryPlayUnit{};
    Board m_iAryResult{};
};

}  // namespace GameCommon
