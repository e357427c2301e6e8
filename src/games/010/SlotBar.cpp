#include "games/010/SlotBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "games/010/GameService010Main.h"
#include "games/010/rules/Board.h"
#include "slot/reels/ReelRandom.h"

namespace GameService010 {

namespace {

constexpr float kAcceleration = 1.5f;
constexpr float kBounceDamping = 0.7f;
constexpr float kBounceStep = 0.8f;  // radians a frame
constexpr float kRestSpeed = 1.0f;
constexpr char kShineTween[] = "fadeTween";
constexpr float kShinePeak = 3.0f;
constexpr float kShineSeconds = 0.5f;
constexpr float kShineBrightening = 0.35f;
const glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};
const glm::vec4 kWhite{1, 1, 1, 1};

}  // namespace

// ---- SlotUnit ----

void SlotUnit::describe(engine::Type<SlotUnit>& type) {
    type.field("m_sDirectionTag", &SlotUnit::m_sDirectionTag).field("m_materialShine", &SlotUnit::m_materialShine);
}

void SlotUnit::Awake() {
    m_imageMain = object().getComponent<engine::Image>();
}

void SlotUnit::Start() {
    takeList();
    // Until the login board comes, a cell shows any symbol but the scatters.
    if (!m_bShown) setSprite(slot::reelRandomRange(0, kFreeGameSymbol));
}

void SlotUnit::takeList() {
    if (!m_sSpriteList.empty()) return;
    if (SpritePool* pool = SpritePool::Instance()) m_sSpriteList = pool->list(m_sDirectionTag);
}

void SlotUnit::setSprite(int spriteIndex) {
    takeList();
    if (m_sSpriteList.empty() || spriteIndex < 0 || spriteIndex >= static_cast<int>(m_sSpriteList.size())) return;
    m_iSpriteIndex = spriteIndex;
    m_bShown = true;
    if (engine::Image* image = m_imageMain.get()) {
        image->setSprite(m_sSpriteList[size_t(spriteIndex)]);
        image->setNativeSize();
    }
}

void SlotUnit::Init() {
    if (!m_SpriteGroup) m_SpriteGroup = SpriteGroup::Instance();
    if (!m_SpriteAni)
        if (engine::World* w = &world()) m_SpriteAni = w->findObjectOfType<slot::SpriteAnim>();
}

void SlotUnit::PlayWinAni() {
    Init();
    if (!m_SpriteGroup || !m_SpriteAni || !m_imageMain) return;
    const SpriteList set = m_SpriteGroup->getSprIconAni(m_iSpriteIndex);
    if (!set.empty()) m_SpriteAni->Play(m_imageMain.get(), set, 1, false);
}

void SlotUnit::CloseWinAni() {
    if (m_SpriteAni && m_imageMain) m_SpriteAni->Stop(m_imageMain.get(), false);
    setSprite(m_iSpriteIndex);
}

void SlotUnit::setGrayImage() {
    if (m_imageMain) m_imageMain->setColor(kGrey);
}

void SlotUnit::returnNormal() {
    if (m_imageMain) m_imageMain->setColor(kWhite);
}

void SlotUnit::openShine() {
    if (!m_imageMain || !m_materialShine) return;
    closeShine();
    m_shine = m_materialShine->clone();
    m_shine->setColor("_Color", kWhite);
    m_imageMain->setMaterial(m_shine);
    // The glow swells from 1 to 3 and back every second, until the suspense ends; a third of it brightens the
    // picture, so that its peak still shows the symbol.
    engine::tween::value(*this, 1, kShinePeak, kShineSeconds,
                         [shine = m_shine](float v) {
                             const float k = 1 + (v - 1) * kShineBrightening;
                             shine->setColor("_Color", {k, k, k, 1});
                         })
        .setEase(engine::Ease::Linear)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setId(kShineTween);
}

void SlotUnit::closeShine() {
    engine::tween::kill(kShineTween);
    if (m_shine) m_shine->setColor("_Color", kWhite);
    m_shine.reset();
    if (m_imageMain) m_imageMain->setMaterial(nullptr);
}

// ---- SlotBar ----

void SlotBar::describe(engine::Type<SlotBar>& type) {
    type.field("m_goSlotUnit", &SlotBar::m_goSlotUnit)
        .field("m_iQuantity", &SlotBar::m_iQuantity)
        .field("m_fMargin", &SlotBar::m_fMargin)
        .field("m_fNormalMaxSpeed", &SlotBar::m_fNormalMaxSpeed)
        .field("m_fSpecialMaxSpeed", &SlotBar::m_fSpecialMaxSpeed);
}

int SlotBar::column() const {
    return object().siblingIndex();
}

void SlotBar::Awake() {
    m_fMaxSpeed = m_fNormalMaxSpeed;
    engine::Object* prototype = m_goSlotUnit.get();
    if (!prototype) return;
    m_fUnitHeight = prototype->transform().rect().size.y;
    // The strip moves at most one cell a frame: a faster setting is held just under the pitch.
    const float limit = pitch() - 1;
    m_fNormalMaxSpeed = std::min(m_fNormalMaxSpeed, limit);
    m_fSpecialMaxSpeed = std::min(m_fSpecialMaxSpeed, limit);
    m_fMaxSpeed = m_fNormalMaxSpeed;
    for (int i = 0; i < m_iQuantity; ++i) {
        engine::Object& cell = world().clone(*prototype, &object(), false);
        cell.setActive(true);
        cell.transform().setLocalScale({1, 1, 1});
        if (auto* unit = cell.getComponent<SlotUnit>()) m_listSlotUnit.emplace_back(unit);
    }
    place();
}

SlotUnit* SlotBar::cell(int i) const {
    return i >= 0 && i < cellCount() ? m_listSlotUnit[size_t(i)].get() : nullptr;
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

void SlotBar::place() {
    for (int i = 0; i < cellCount(); ++i)
        if (SlotUnit* unit = cell(i)) {
            auto& t = unit->object().transform();
            t.setAnchoredPosition({0, m_fCurrentHead - (m_fMargin + pitch() * float(i))});
        }
}

void SlotBar::wrap() {
    m_fCurrentHead += pitch();
    std::rotate(m_listSlotUnit.rbegin(), m_listSlotUnit.rbegin() + 1, m_listSlotUnit.rend());
}

void SlotBar::Update() {
    switch (m_eSlotState) {
        case ESlotState::IDLE:
            return;
        case ESlotState::RUN:
            m_fCurrentSpeed = std::min(m_fMaxSpeed, m_fCurrentSpeed * kAcceleration);
            m_fCurrentHead -= m_fCurrentSpeed;
            if (m_fCurrentHead <= 0) {
                wrap();
                if (SlotUnit* top = cell(0)) top->setSprite(slot::reelRandomRange(0, kFreeGameSymbol + 1));
            }
            break;
        case ESlotState::SLOWDOWN:
            m_fCurrentHead -= m_fCurrentSpeed;
            if (m_fCurrentHead <= 0) {
                wrap();
                const GameService010Main* main = GameService010Main::Instance();
                const int row = kRows - 1 - m_iEndCount;
                if (SlotUnit* top = cell(0); top && main)
                    top->setSprite(main->targetBoard()[size_t(cellIndex(column(), row))]);
                if (++m_iEndCount >= cellCount() - 1) m_eSlotState = ESlotState::STOP;
            }
            break;
        case ESlotState::STOP:
            m_fCurrentHead -= m_fCurrentSpeed;
            if (m_fCurrentHead <= 0) {
                if (GameService010Main* main = GameService010Main::Instance()) main->onSlotShock();
                m_fStopDegree = 0;
                m_eSlotState = ESlotState::SHOCK;
            }
            break;
        case ESlotState::SHOCK:
            m_fCurrentSpeed *= kBounceDamping;
            if (m_fCurrentSpeed >= kRestSpeed) {
                m_fCurrentHead = -(m_fCurrentSpeed * std::cos(m_fStopDegree));
                m_fStopDegree += kBounceStep;
            } else {
                m_fCurrentHead = 0;
                m_eSlotState = ESlotState::IDLE;
            }
            break;
    }
    place();
}

}  // namespace GameService010
