/*
 * Turns a column of cells frame by frame and lands a result on it. Update lowers the head offset
 * according to the state; when the head reaches zero in a run or slowdown, wrap moves the bottom
 * cell to the top and gives it a filler or result symbol. layout then places the cells from that
 * one offset. The result must be set before the first landing wrap, since landCell reads it there.
 */
#include "slot/reels/SlotBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/Hooks.h"
#include "slot/reels/ReelRandom.h"

namespace slot {

// ---- SlotUnit ----

void SlotUnit::describe(engine::Type<SlotUnit>& type) {
    type.field("m_iImage", &SlotUnit::m_iImage).field("m_SpriteName", &SlotUnit::m_SpriteName);
}

void SlotUnit::Awake() {
    if (!m_iImage) m_iImage = object().getComponent<engine::Image>();
    // The list is fetched only here, so m_SpriteName must be set before Awake; without a pool the
    // list stays empty and setSprite merely records symbols.
    if (SpritePool* pool = SpritePool::Instance()) m_sSpriteList = pool->list(m_SpriteName);
}

void SlotUnit::show(const std::shared_ptr<engine::gfx::Sprite>& sprite, int symbol) {
    m_iSpriteIndex = symbol;
    engine::Image* image = m_iImage.get();
    if (!image || !sprite) return;
    image->setSprite(sprite);
    image->setNativeSize();
}

void SlotUnit::setSprite(int symbol) {
    if (symbol < 0 || symbol >= static_cast<int>(m_sSpriteList.size())) {
        m_iSpriteIndex = symbol;
        return;
    }
    show(m_sSpriteList[symbol], symbol);
}

// ---- SlotBar ----

void SlotBar::describe(engine::Type<SlotBar>& type) {
    type.field("m_slotUnit", &SlotBar::m_slotUnit)
        .field("m_iSlotRow", &SlotBar::m_iSlotRow)
        .field("m_sCellName", &SlotBar::m_sCellName)
        .field("m_fMaxSpeed", &SlotBar::m_fMaxSpeed)
        .field("m_fStartSpeed", &SlotBar::m_fStartSpeed)
        .field("m_fSpeedUp", &SlotBar::m_fSpeedUp)
        .field("m_fAddSpeed", &SlotBar::m_fAddSpeed)
        .field("m_fMargin", &SlotBar::m_fMargin)
        .field("m_fStartPos", &SlotBar::m_fStartPos)
        .field("m_iDelayStopCount", &SlotBar::m_iDelayStopCount)
        .field("m_iFillerMin", &SlotBar::m_iFillerMin)
        .field("m_iFillerMax", &SlotBar::m_iFillerMax);
}

void SlotBar::Start() {
    build();
}

void SlotBar::build() {
    // Lets build be called ahead of Start: once cells exist, a second call makes no more.
    if (!m_lUnitInfo.empty() || !m_slotUnit) return;
    m_column = object().siblingIndex();
    for (int i = 0; i < m_iSlotRow; ++i) {
        engine::Object& cell = world().clone(*m_slotUnit, &object(), false);
        cell.setName(m_sCellName + std::to_string(i));
        cell.setActive(true);
        if (i == 0 && cell.transform().rect().size.y > 0) m_fUnitHeight = cell.transform().rect().size.y;
        m_lUnitInfo.emplace_back(cell.getComponent<SlotUnit>());
        if (SlotUnit* unit = m_lUnitInfo.back().get()) unit->setSprite(fillerSymbol());
    }
    layout();
}

SlotUnit* SlotBar::cell(int i) const {
    return i >= 0 && i < static_cast<int>(m_lUnitInfo.size()) ? m_lUnitInfo[i].get() : nullptr;
}

int SlotBar::fillerSymbol() {
    // The upper bound is exclusive, hence the + 1: limits 1 and 10 draw from [1, 11), so 10 can
    // appear.
    return reelRandomRange(m_iFillerMin, m_iFillerMax + 1);
}

void SlotBar::landCell(SlotUnit& cell, int landed) {
    // Landing counts from the bottom, the result from the top: with 4 cells and 3 rows, landed 0
    // takes row 2 and landed 2 takes row 0. A row absent from the result leaves the cell's picture
    // alone.
    const int row = rows() - 1 - landed;
    if (row >= 0 && row < static_cast<int>(m_result.size())) cell.setSprite(m_result[row]);
}

void SlotBar::setRun() {
    m_fCurrentSpeed = m_fStartSpeed;
    m_eSlotState = ESlotState::RUN;
    // A paid spin's count-in collects its coins before the next spin; the free games that come with it run their
    // reels again before that, so an earlier board's coins must leave the floor over the bottom row.
    hooks().showLyingGameCoinOut();
}

void SlotBar::setSlowdown() {
    m_iEndCount = 0;
    m_iDelayCount = m_iDelayStopCount;
    m_eSlotState = ESlotState::SLOWDOWN;
}

void SlotBar::setStop() {
    if (m_eSlotState != ESlotState::STOP) m_eSlotState = ESlotState::STOP;
}

void SlotBar::wrap(bool landing) {
    // Raising the head by one pitch cancels the index shift below, so nothing jumps: with pitch
    // 150, head -20 becomes 130, and the cell going from index 0 to 1 still sits at 130 - 150 =
    // -20.
    m_fCurrentHead += m_fUnitHeight + m_fMargin;
    if (m_lUnitInfo.empty()) return;
    std::rotate(m_lUnitInfo.rbegin(), m_lUnitInfo.rbegin() + 1, m_lUnitInfo.rend());
    SlotUnit* top = m_lUnitInfo.front().get();
    if (!landing) {
        if (top) top->setSprite(fillerSymbol());
        return;
    }
    // The wrap that brings the count to zero also lands a symbol: from 3, two wraps keep their
    // pictures and the third lands. Counts 0 and 1 both land on the first wrap.
    if (m_iDelayCount > 0 && --m_iDelayCount > 0) return;  // Still running on: the cell keeps its picture.
    if (top) landCell(*top, m_iEndCount);
    ++m_iEndCount;
}

void SlotBar::layout() {
    for (size_t i = 0; i < m_lUnitInfo.size(); ++i)
        if (SlotUnit* unit = m_lUnitInfo[i].get())
            unit->transform().setLocalPosition(
                {0, m_fStartPos + m_fCurrentHead - m_fMargin - float(i) * (m_fUnitHeight + m_fMargin), 0});
}

void SlotBar::Update() {
    switch (m_eSlotState) {
        case ESlotState::IDLE:
            return;
        case ESlotState::RUN:
            m_fCurrentSpeed = m_fAddSpeed > 0 ? std::min(m_fMaxSpeed, m_fCurrentSpeed + m_fAddSpeed)
                                              : std::min(m_fMaxSpeed, m_fCurrentSpeed * m_fSpeedUp);
            m_fCurrentHead -= m_fCurrentSpeed;
            if (m_fCurrentHead <= 0) wrap(false);
            break;
        case ESlotState::SLOWDOWN:
            m_fCurrentHead -= slowdownStep();
            if (m_fCurrentHead <= 0) wrap(true);
            // The last symbol has only just entered at the top, so STOP covers the rest of that
            // pitch without wrapping, which would displace the result.
            if (m_iEndCount >= rows()) m_eSlotState = ESlotState::STOP;
            break;
        case ESlotState::STOP:
            m_fCurrentHead -= m_fCurrentSpeed;
            if (m_fCurrentHead <= 0) {
                m_eSlotState = ESlotState::SHOCK;
                m_fStopDegree = 0;
                onTouchDown();
            }
            break;
        case ESlotState::SHOCK:
            // The speed now serves as the bounce's amplitude: entering at 50, the first offset is
            // -35, and the eleventh frame falls below 1 and ends it.
            m_fCurrentSpeed *= kShockSlow;
            if (m_fCurrentSpeed < 1) {
                m_fCurrentHead = 0;
                layout();
                // Set before the hook, so a state that onIdle chooses, such as a new run, is not
                // overwritten.
                m_eSlotState = ESlotState::IDLE;
                onIdle();
                return;
            }
            m_fCurrentHead = -(m_fCurrentSpeed * std::cos(m_fStopDegree));
            m_fStopDegree += kShockPhase;
            break;
    }
    layout();
}

}  // namespace slot
