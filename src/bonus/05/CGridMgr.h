#pragma once
#include <deque>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/Callback.h"
#include "bonus/05/rules/CRichMapData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"

namespace Bonus {
class BonusSoundMgr;
}

namespace BonusGame05 {

class CGridNum;
class CTargetGrid;

/// The value labels over the cells ahead of the plane and the reward tile over the cell it lands on. Six labels are
/// made once and recycled: free ones wait in the pool, shown ones stand over the next cells in order, and the scaled
/// one is over the cell the plane is flying to. So one walk covers at most six cells.
class CGridMgr : public engine::Component {
public:
    static void describe(engine::Type<CGridMgr>& type);

    static constexpr int m_iMaxGridNumCount = 6;

    /// Takes the cell positions from the markers (which go), makes the labels and the tile.
    void initGrid();
    std::vector<glm::vec2> getGridPositions() const { return m_v2AryGrid; }
    void setGridData(std::vector<SGridData> cells) { m_sAryGridData = std::move(cells); }
    /// The labels of the next cells pop up, one after another; then the callback.
    void showNextRoundOdds(base::Callback<> callback);
    /// One hop: the label of the cell left closes, the label of the cell ahead grows (except on the last hop, where
    /// the landing cell's label waits for the reward).
    void showNextGrid(bool lastHop, base::Callback<> callback);
    /// The reward tile over the landing cell, with that cell's label closing.
    void showGridReward(base::Callback<> callback);
    glm::vec3 getNowGridWorldPosition() const;

    int nowGridIndex() const { return m_iNowGridIndex; }
    size_t freeLabels() const { return m_listFreeGridNum.size(); }
    size_t shownLabels() const { return m_listShowedGridNum.size(); }

private:
    /// A callback that runs once `count` calls of the returned countdown have come in (at once for 0).
    base::Callback<> countdown(int count, base::Callback<> done);
    void shiftLabels();

    std::vector<engine::Ref<engine::Transform>> m_rtfGrid;
    engine::Ref<engine::Object> m_templateTargetGrid, m_templateTargetGridNum;
    float m_fShowGridNumInterval = 0.05f;
    std::vector<glm::vec2> m_v2AryGrid;
    int m_iGridNum = 0;
    std::vector<SGridData> m_sAryGridData;
    std::deque<engine::Ref<CGridNum>> m_listFreeGridNum, m_listShowedGridNum;
    engine::Ref<CGridNum> m_scaledGridNum;
    int m_iNextGridNumIndex = 1;
    int m_iNowGridIndex = 0;
    engine::Ref<CTargetGrid> m_TargetGrid;
    base::Callback<> m_uaEndCallback;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
};

}  // namespace BonusGame05
