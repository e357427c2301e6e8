/*
 * Drives a row of reels as a group: it builds them on waking, ticks them each frame, hands out
 * results and counts the stops. Results reach the reels either as a board, cut up by
 * boardTargets(), or through play(), which fills m_listLineTarget. Each reel runs its own motion
 * and reports back through onBarStop(), and the last expected report raises m_funFinish. Entries
 * of m_listBarUnit may be empty, so loops test each one.
 */
#include "slot/reels/CBarManager.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace slot {

namespace {
SpriteList sprites(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& refs) {
    SpriteList list;
    // One entry for each reference, in order, so symbol numbers keep pointing at the same picture.
    for (const auto& ref : refs) list.push_back(ref.shared());
    return list;
}
}  // namespace

void CBarManager::describe(engine::Type<CBarManager>& type) {
    type.field("m_listBarUnit", &CBarManager::m_listBarUnit)
        .field("m_arySprite", &CBarManager::m_arySprite)
        .field("m_aryBlurSprite", &CBarManager::m_aryBlurSprite)
        .field("m_iDelayPlay", &CBarManager::m_iDelayPlay)
        .field("m_bAutoAdjust", &CBarManager::m_bAutoAdjust);
}

void CBarManager::OnWake() {
    const SpriteList pictures = sprites(m_arySprite), blurred = sprites(m_aryBlurSprite);
    m_listLineTarget.clear();
    for (size_t k = 0; k < m_listBarUnit.size(); ++k) {
        CBarUnit* reel = m_listBarUnit[k].get();
        if (!reel) {
            // A missing reel gets an empty line, which keeps line k matched to reel k.
            m_listLineTarget.emplace_back();
            continue;
        }
        reel->init(this, pictures, blurred);
        m_listLineTarget.emplace_back(reel->m_iUnitConut, 0);
        // With a width of 120 the third reel lands at x = 240.
        if (m_bAutoAdjust) reel->transform().setLocalPosition({float(k) * float(reel->m_iWidth), 0, 0});
    }
    m_ReadyCallBack.raise();
}

void CBarManager::OnFrame() {
    // Reels tick before the staggered start below, so a reel started in this frame makes its first
    // move in the next.
    for (auto& ref : m_listBarUnit)
        if (CBarUnit* reel = ref.get()) reel->tick();
    if (m_iAnimateType != 1) return;
    // With a delay of 3, reels start at ticks 0, 3 and 6. The first test also keeps the modulo
    // away from a zero divisor.
    if (m_iDelayPlay > 0 && m_iTickTime % m_iDelayPlay == 0) {
        if (m_iTargetIndex < static_cast<int>(m_listBarUnit.size()))
            if (CBarUnit* reel = m_listBarUnit[m_iTargetIndex].get())
                reel->setRun(m_bTargetFlag ? &m_listLineTarget[m_iTargetIndex] : nullptr);
        if (++m_iTargetIndex >= static_cast<int>(m_listBarUnit.size())) m_iAnimateType = 0;
    }
    ++m_iTickTime;
}

void CBarManager::BarStartRun() {
    for (auto& ref : m_listBarUnit)
        if (CBarUnit* reel = ref.get()) reel->setRun();
}

void CBarManager::startStaggered(int firstTick, int moreTick) {
    // With 60 and 20, reel 0 gets 60 and reel 2 gets 100. The count runs in the reel's RUN state,
    // after its delay and wind-up, and the values stay set for later spins.
    for (size_t k = 0; k < m_listBarUnit.size(); ++k)
        if (CBarUnit* reel = m_listBarUnit[k].get()) reel->m_iAutoStopTick = firstTick + int(k) * moreTick;
    m_iDoneCount = 0;
    BarStartRun();
}

// With 3 rows, reel 2 row 1 reads board[7]. Cells beyond a short board stay 0. `rows` must not be
// negative.
std::vector<std::vector<int>> CBarManager::boardTargets(std::span<const int> board, int rows) const {
    std::vector<std::vector<int>> targets(m_listBarUnit.size(), std::vector<int>(size_t(rows), 0));
    for (size_t reel = 0; reel < targets.size(); ++reel)
        for (int row = 0; row < rows; ++row)
            if (const size_t cell = reel * size_t(rows) + size_t(row); cell < board.size())
                targets[reel][size_t(row)] = board[cell];
    return targets;
}

void CBarManager::stopOnBoard(std::span<const int> board, int rows) {
    const auto targets = boardTargets(board, rows);
    // This hands over the result without forcing a stop; each reel still waits for its own time or
    // tick rule. The reels copy the list, so the local one may go.
    for (size_t reel = 0; reel < m_listBarUnit.size(); ++reel)
        if (CBarUnit* r = m_listBarUnit[reel].get()) r->setTarget(&targets[reel]);
}

void CBarManager::assignBoard(std::span<const int> board, int rows) {
    auto targets = boardTargets(board, rows);
    for (size_t reel = 0; reel < m_listBarUnit.size(); ++reel) {
        // A reel takes its symbols at once bottom row first.
        std::reverse(targets[reel].begin(), targets[reel].end());
        if (CBarUnit* r = m_listBarUnit[reel].get()) r->ResetAssign(targets[reel]);
    }
}

void CBarManager::play(int iType, const std::vector<int>* aryITarget) {
    m_bTargetFlag = aryITarget != nullptr;
    if (aryITarget) {
        size_t i = 0;
        // Short input is filled up with 0. With 3 rows a reel, entry 4 goes to reel 1, row 1.
        for (auto& line : m_listLineTarget)
            for (int& cell : line) cell = i < aryITarget->size() ? (*aryITarget)[i++] : 0;
    }
    m_iTargetIndex = 0;
    m_iTickTime = 0;
    m_iDoneCount = 0;
    if (iType == 0) {
        m_iAnimateType = 1;
        return;
    }
    // A null target still counts as a result: the reel stops on the symbols it already holds.
    for (size_t k = 0; k < m_listBarUnit.size(); ++k)
        if (CBarUnit* reel = m_listBarUnit[k].get()) reel->setRun(m_bTargetFlag ? &m_listLineTarget[k] : nullptr);
}

void CBarManager::stopLine(int index) {
    if (index < 0 || index >= static_cast<int>(m_listBarUnit.size())) return;
    if (CBarUnit* reel = m_listBarUnit[index].get()) reel->setStop();
}

void CBarManager::allStop() {
    for (auto& ref : m_listBarUnit)
        if (CBarUnit* reel = ref.get()) reel->setStop();
}

void CBarManager::setRandom() {
    for (auto& ref : m_listBarUnit)
        if (CBarUnit* reel = ref.get()) reel->setRandom();
}

void CBarManager::onBarStop() {
    if (++m_iDoneCount != static_cast<int>(m_listBarUnit.size())) return;
    // Cleared before the event, so a listener may start the next spin from inside it.
    m_iDoneCount = 0;
    m_funFinish.raise();
}

}  // namespace slot
