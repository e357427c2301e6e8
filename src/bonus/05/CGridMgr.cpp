/*
 * Moves a small pool of value labels along the board in step with the plane. Labels pass from the
 * free queue to the shown queue, then to the single scaled slot, and back to the free queue.
 * initGrid has to come first, then setGridData, then per walk showNextRoundOdds, one showNextGrid
 * per hop and showGridReward. Steps that animate several things at once share one countdown, so
 * their callback runs when the last of them reports.
 */
#include "bonus/05/CGridMgr.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "bonus/05/CGridNum.h"
#include "bonus/05/CTargetGrid.h"
#include "bonus/BonusSoundMgr.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace BonusGame05 {

void CGridMgr::describe(engine::Type<CGridMgr>& type) {
    type.field("m_rtfGrid", &CGridMgr::m_rtfGrid)
        .required("m_templateTargetGrid", &CGridMgr::m_templateTargetGrid)
        .required("m_templateTargetGridNum", &CGridMgr::m_templateTargetGridNum)
        .field("m_fShowGridNumInterval", &CGridMgr::m_fShowGridNumInterval)
        .field("m_SoundMgr", &CGridMgr::m_SoundMgr);
}

void CGridMgr::initGrid() {
    m_v2AryGrid.clear();
    // Positions are read before the marker objects are destroyed. An empty marker is skipped,
    // which moves the later cells down one index.
    for (const auto& marker : m_rtfGrid) {
        if (!marker) continue;
        m_v2AryGrid.push_back(marker->anchoredPosition());
        world().destroy(marker->object());
    }
    m_rtfGrid.clear();
    m_iGridNum = static_cast<int>(m_v2AryGrid.size());
    if (engine::Object* prototype = m_templateTargetGridNum.get()) {
        for (int i = 0; i < m_iMaxGridNumCount; ++i) {
            auto* label = world().clone(*prototype, &object()).getComponent<CGridNum>();
            if (!label) break;
            label->init(m_SoundMgr);
            m_listFreeGridNum.emplace_back(label);
        }
    }
    if (engine::Object* prototype = m_templateTargetGrid.get()) {
        m_TargetGrid = world().clone(*prototype, &object()).getComponent<CTargetGrid>();
        if (m_TargetGrid) m_TargetGrid->initGrid();
    }
    m_iNowGridIndex = 0;
    // The plane starts on cell 0, which gets no label; the first label belongs to cell 1.
    m_iNextGridNumIndex = 1;
}

base::Callback<> CGridMgr::countdown(int count, base::Callback<> done) {
    if (count <= 0) {
        done();
        return {};
    }
    // The callback is copied to several animations, so the count sits on the heap and all copies
    // lower the same number. Calls after it has reached 0 do nothing.
    auto left = std::make_shared<int>(count);
    return base::Callback<>(lifetime(), [left, done = std::move(done)] {
        if (--*left == 0) done();
    });
}

void CGridMgr::showNextRoundOdds(base::Callback<> callback) {
    const int cells = std::min(m_iGridNum, static_cast<int>(m_sAryGridData.size()));
    // Limited by the cells left and by the free labels. In the first round six labels go to cells
    // 1 to 6. After a walk of three hops, three still stand over 4 to 6 and the three freed ones
    // go to 7 to 9, if the board is that long.
    const int n = std::min(cells - m_iNextGridNumIndex, static_cast<int>(m_listFreeGridNum.size()));
    if (n <= 0) {
        callback();
        return;
    }
    const base::Callback<> one = countdown(n, std::move(callback));
    for (int i = 0; i < n; ++i) {
        engine::Ref<CGridNum> label = m_listFreeGridNum.front();
        m_listFreeGridNum.pop_front();
        const SGridData& cell = m_sAryGridData[m_iNextGridNumIndex];
        if (label) {
            label->setGridInfo(starTypeOf(cell), cell.iOdds);
            label->showGridNum(m_v2AryGrid[m_iNextGridNumIndex], i * m_fShowGridNumInterval, one);
        } else {
            // A label that is gone still counts as done, or the callback would never come. It also
            // keeps its place in the shown queue, so that queue stays in step with the cells.
            one();
        }
        ++m_iNextGridNumIndex;
        m_listShowedGridNum.push_back(label);
    }
}

// Moves the queues on by one cell. The label left behind joins the back of the free queue, so it
// is the last to be used again.
void CGridMgr::shiftLabels() {
    if (m_scaledGridNum) m_listFreeGridNum.push_back(m_scaledGridNum);
    m_scaledGridNum = {};
    if (!m_listShowedGridNum.empty()) {
        m_scaledGridNum = m_listShowedGridNum.front();
        m_listShowedGridNum.pop_front();
    }
}

void CGridMgr::showNextGrid(bool lastHop, base::Callback<> callback) {
    m_uaEndCallback = std::move(callback);
    ++m_iNowGridIndex;
    // Both labels are picked before shiftLabels moves them. On the first hop of the first walk
    // nothing is leaving, so the count is 1; on a middle hop it is 2.
    const engine::Ref<CGridNum> leaving = m_scaledGridNum;
    const engine::Ref<CGridNum> ahead =
        lastHop || m_listShowedGridNum.empty() ? engine::Ref<CGridNum>{} : m_listShowedGridNum.front();
    const int count = (leaving ? 1 : 0) + (ahead ? 1 : 0);
    const base::Callback<> one =
        countdown(count, base::Callback<>(lifetime(), [this] { std::exchange(m_uaEndCallback, {})(); }));
    shiftLabels();
    if (leaving) leaving->closeGridNum(one);
    if (ahead) ahead->scaleGridNum(one);
}

void CGridMgr::showGridReward(base::Callback<> callback) {
    m_uaEndCallback = std::move(callback);
    const engine::Ref<CGridNum> landing = m_scaledGridNum;
    const int count = (m_TargetGrid ? 1 : 0) + (landing ? 1 : 0);
    const base::Callback<> one = countdown(count, base::Callback<>(lifetime(), [this] {
                                               // The landing label returns to the pool only when
                                               // both the tile and the label are done. The next
                                               // walk then starts with an empty scaled slot.
                                               if (m_scaledGridNum) m_listFreeGridNum.push_back(m_scaledGridNum);
                                               m_scaledGridNum = {};
                                               std::exchange(m_uaEndCallback, {})();
                                           }));
    if (m_TargetGrid) {
        const int cell = m_iNowGridIndex;
        if (cell >= 0 && cell < static_cast<int>(m_sAryGridData.size())) {
            const SGridData& data = m_sAryGridData[cell];
            m_TargetGrid->setGridInfo(cell, starTypeOf(data), data.iOdds);
        }
        if (cell >= 0 && cell < m_iGridNum) m_TargetGrid->setGridPosition(m_v2AryGrid[cell]);
        m_TargetGrid->showReward(one);
    }
    if (landing) landing->closeGridNum(one);
}

// Follows the reward tile, so it gives the landing cell only after showGridReward has placed the
// tile there.
glm::vec3 CGridMgr::getNowGridWorldPosition() const {
    return m_TargetGrid ? m_TargetGrid->transform().position() : transform().position();
}

}  // namespace BonusGame05
