#include "games/003/SlotBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "games/003/GameRoot.h"
#include "slot/reels/ReelRandom.h"

namespace GameService003 {

namespace {
// Fillers while a reel turns: never the top symbol 0, never the wild.
constexpr int kFillerMin = 1, kFillerMax = 10;
constexpr float kSpeedUp = 1.5f, kShockSlow = 0.7f, kShockPhase = 0.8f;
}  // namespace

// ---- SlotUnit ----

void SlotUnit::describe(engine::Type<SlotUnit>& type) {
    type.field("m_iImage", &SlotUnit::m_iImage).field("m_SpriteName", &SlotUnit::m_SpriteName);
}

void SlotUnit::Awake() {
    if (!m_iImage) m_iImage = object().getComponent<engine::Image>();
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

void SlotUnit::changeWildSprite(int part) {
    SpritePool* pool = SpritePool::Instance();
    if (pool && part >= 0 && part < static_cast<int>(pool->wild().size())) show(pool->wild()[part], kWildSymbol);
}

void SlotUnit::changeWildSprite2(int part) {
    SpritePool* pool = SpritePool::Instance();
    if (pool && part >= 0 && part < static_cast<int>(pool->wild2().size())) show(pool->wild2()[part], kWildSymbol);
}

// ---- SlotBar ----

void SlotBar::describe(engine::Type<SlotBar>& type) {
    type.field("m_slotUnit", &SlotBar::m_slotUnit)
        .field("m_iSlotRow", &SlotBar::m_iSlotRow)
        .field("m_fMaxSpeed", &SlotBar::m_fMaxSpeed);
}

void SlotBar::Start() {
    build();
}

void SlotBar::build() {
    if (!m_lUnitInfo.empty() || !m_slotUnit) return;
    m_column = object().siblingIndex();
    for (int i = 0; i < m_iSlotRow; ++i) {
        engine::Object& cell = world().clone(*m_slotUnit, &object(), false);
        cell.setName("SoltUnit " + std::to_string(i));
        cell.setActive(true);  // The prototype waits, inactive, among the machine's templates.
        if (i == 0) m_fUnitHeight = cell.transform().rect().size.y > 0 ? cell.transform().rect().size.y : m_fUnitHeight;
        cell.transform().setLocalPosition({0, -float(i) * m_fUnitHeight, 0});
        m_lUnitInfo.emplace_back(cell.getComponent<SlotUnit>());
        if (SlotUnit* unit = m_lUnitInfo.back().get())
            unit->setSprite(slot::reelRandomRange(kFillerMin, kFillerMax + 1));
    }
}

SlotUnit* SlotBar::cell(int i) const {
    return i >= 0 && i < static_cast<int>(m_lUnitInfo.size()) ? m_lUnitInfo[i].get() : nullptr;
}

void SlotBar::showColumn(const Board& board) {
    build();
    m_board = board;
    for (int r = 0; r < kRows; ++r)
        if (SlotUnit* unit = cell(r)) unit->setSprite(board[cellIndex(m_column, r)]);
}

void SlotBar::setRun() {
    m_fCurrentSpeed = 1;
    m_eSlotState = ESlotState::RUN;
}

void SlotBar::setSlowdown() {
    m_iEndCount = 0;
    m_eSlotState = ESlotState::SLOWDOWN;
}

void SlotBar::setStop() {
    if (m_eSlotState != ESlotState::STOP) m_eSlotState = ESlotState::STOP;
}

void SlotBar::forceChangeToWild() {
    for (int i = 0; i < kRows; ++i)
        if (SlotUnit* unit = cell(i)) unit->changeWildSprite(kRows - 1 - i);
}

void SlotBar::forceChangeToWild2() {
    for (int i = 0; i < kRows; ++i)
        if (SlotUnit* unit = cell(i)) unit->changeWildSprite2(kRows - 1 - i);
}

void SlotBar::wrap(bool landing) {
    m_fCurrentHead += m_fUnitHeight;
    if (m_lUnitInfo.empty()) return;
    std::rotate(m_lUnitInfo.rbegin(), m_lUnitInfo.rbegin() + 1, m_lUnitInfo.rend());
    SlotUnit* top = m_lUnitInfo.front().get();
    if (!landing) {
        if (top) top->setSprite(slot::reelRandomRange(kFillerMin, kFillerMax + 1));
        return;
    }
    if (top) {
        if (m_bIsWild)
            top->changeWildSprite(m_iEndCount);
        else
            top->setSprite(m_board[std::clamp(m_column - 5 * m_iEndCount + 10, 0, kCells - 1)]);
        top->object().setSiblingIndex(m_iSlotRow - m_iEndCount - 1);
    }
    ++m_iEndCount;
}

void SlotBar::layout() {
    for (size_t i = 0; i < m_lUnitInfo.size(); ++i)
        if (SlotUnit* unit = m_lUnitInfo[i].get())
            unit->transform().setLocalPosition({0, m_fCurrentHead - float(i) * m_fUnitHeight, 0});
}

void SlotBar::Update() {
    switch (m_eSlotState) {
        case ESlotState::IDLE:
            return;
        case ESlotState::RUN:
            m_fCurrentSpeed = std::min(m_fMaxSpeed, m_fCurrentSpeed * kSpeedUp);
            m_fCurrentHead -= m_fCurrentSpeed;
            if (m_fCurrentHead <= 0) wrap(false);
            break;
        case ESlotState::SLOWDOWN: {
            const float step = m_bIsWild ? m_fCurrentSpeed * world().clock().deltaTime() * 30 : m_fCurrentSpeed;
            m_fCurrentHead -= step;
            if (m_fCurrentHead <= 0) wrap(true);
            if (m_iEndCount >= m_iSlotRow - 1) m_eSlotState = ESlotState::STOP;
            break;
        }
        case ESlotState::STOP:
            m_fCurrentHead -= m_fCurrentSpeed;
            m_bIsWild = false;
            if (m_fCurrentHead <= 0) {
                if (GameRoot* root = GameRoot::Instance()) root->onSlotShock(m_column);
                m_eSlotState = ESlotState::SHOCK;
                m_fStopDegree = 0;
            }
            break;
        case ESlotState::SHOCK:
            m_fCurrentSpeed *= kShockSlow;
            if (m_fCurrentSpeed < 1) {
                m_fCurrentHead = 0;
                layout();
                m_eSlotState = ESlotState::IDLE;
                return;
            }
            m_fCurrentHead = -(m_fCurrentSpeed * std::cos(m_fStopDegree));
            m_fStopDegree += kShockPhase;
            break;
    }
    layout();
}

}  // namespace GameService003
