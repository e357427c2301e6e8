/*
 * Runs the fifteen reels and the still cells laid over them. Init builds the cells and must come
 * before the rest can reach them. In a spin, StartRun hides the cells and starts the reels,
 * SetResult gives reels and hidden cells the same board, BarTouchGround counts the landings for
 * the sounds, and OnStop shows the cells again. Reel k, cell k and board index k always mean the
 * same place.
 */
#include "games/006/Reels.h"

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace GameService006 {

void CBarUnit::describe(engine::Type<CBarUnit>& type) {
    type.base<slot::CBarUnit>();
}

void CBarManager::describe(engine::Type<CBarManager>& type) {
    type.base<slot::CBarManager>()
        .field("m_AryBarUnit", &CBarManager::m_AryBarUnit)
        .field("m_pPlayUnit", &CBarManager::m_pPlayUnit)
        .field("m_FrontBg", &CBarManager::m_FrontBg)
        .field("m_fDelay", &CBarManager::m_fDelay)
        .field("m_BarPos", &CBarManager::m_BarPos);
}

void CBarManager::SetBarPos() {
    engine::placeAt(object(), m_BarPos);
    // Until this has run there is no sound set, and landings are counted without playing a sound
    // or stopping the roll.
    m_SoundMgr = world().findObjectOfType<SoundMgr>(true);
}

void CBarManager::Init() {
    // The landing callback holds a reference that it tests, not a bare this, so a landing reported
    // after the manager is gone does nothing.
    engine::Ref<CBarManager> self(this);
    for (auto& reel : m_listBarUnit)
        if (reel)
            reel->SetTouchGround([self] {
                if (self) self->BarTouchGround();
            });
    if (!m_pPlayUnit) return;
    m_cells.build(*this, *m_pPlayUnit, BAR_UNIT);
    for (int k = 0; k < m_cells.count(); ++k) {
        PlayUnit* cell = m_cells.cellAs<PlayUnit>(k);
        if (!cell) continue;
        if (m_FrontBg) cell->setEffect(m_FrontBg->transform());
        if (k < static_cast<int>(m_AryBarUnit.size()) && m_AryBarUnit[size_t(k)])
            m_AryBarUnit[size_t(k)]->setPlayUnit(0, cell);
    }
    m_cells.setActive(false);
}

std::vector<PlayUnit*> CBarManager::AryPlayUnit() const {
    std::vector<PlayUnit*> cells;
    for (int k = 0; k < m_cells.count(); ++k) cells.push_back(m_cells.cellAs<PlayUnit>(k));
    return cells;
}

void CBarManager::StartRun() {
    m_cells.setActive(false);
    for (PlayUnit* cell : AryPlayUnit())
        if (cell) {
            // The last spin may have left any of the three effects on a cell, so each kind is
            // ended before the new spin.
            for (const int kind : {PlayUnit::WIN, PlayUnit::BONUS, PlayUnit::BLACK}) cell->stopFX(kind);
            cell->setEnable(true);
        }
    m_iTouchCount = 0;
    // The delays are set before BarStartRun so that they are in place when the reels start. At 0.1
    // s, reel 0 starts at once and reel 14 after 1.4 s.
    for (size_t k = 0; k < m_listBarUnit.size(); ++k)
        if (auto* reel = m_listBarUnit[k].get()) reel->m_fDelayTime = m_fDelay * float(k);
    BarStartRun();
}

void CBarManager::SetResult(const Board& board) {
    m_iResult = board;
    const std::vector<PlayUnit*> cells = AryPlayUnit();
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(BAR_COUNT); ++k) {
        // setTarget is given an address, so the target lives in a member that outlasts this call.
        // Assigning replaces the contents and leaves the vector itself in place.
        m_targets[k] = {board[k]};
        if (k < cells.size() && cells[k]) cells[k]->setIcon(board[k]);
        if (auto* reel = m_listBarUnit[k].get()) reel->setTarget(&m_targets[k]);
    }
}

void CBarManager::ResetAssign(const Board& board) {
    m_iResult = board;
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(BAR_COUNT); ++k) {
        m_targets[k] = {board[k]};
        if (auto* reel = m_listBarUnit[k].get()) reel->ResetAssign(m_targets[k]);
    }
}

// Landings 1 to 9 are silent, 10 to 14 each play the sound, and the 14th also stops the roll. The
// 15th only raises the count.
void CBarManager::BarTouchGround() {
    ++m_iTouchCount;
    if (m_iTouchCount < kFirstLandSound || m_iTouchCount > kLastLandSound || !m_SoundMgr) return;
    m_SoundMgr->PlaySound(SoundMgr::LAND);
    if (m_iTouchCount == kLastLandSound) m_SoundMgr->PlayRollMusic(false, 0);
}

void CBarManager::OnStop() {
    m_iTouchCount = 0;
    m_iDoneCount = 0;
    // setActive shows the overlay as a whole and setEnable each cell's own picture; a symbol needs
    // both to be seen.
    m_cells.setActive(true);
    for (PlayUnit* cell : AryPlayUnit())
        if (cell) cell->setEnable(true);
}

}  // namespace GameService006
