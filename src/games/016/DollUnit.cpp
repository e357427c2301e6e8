/*
 * Moves and shows one cell of the plate: its jump, its burst and its nest of level dolls, all
 * advanced by calls to `step`. Reports from the level dolls enter `TickOver`, which weighs them
 * against the cell's stage and its two splash flags and passes the outcome to the plate through
 * `tell`, in one case after a wait kept in `m_delays`. The jump is separate and reports through a
 * callback of its own. `setCurrentDoll` puts the cell at stage 0, from which `NextStage` works
 * inwards.
 */
#include "games/016/DollUnit.h"

#include <string>
#include <utility>

#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/016/SpriteGroup.h"
#include "games/016/rules/Plate.h"

namespace GameService016 {

namespace {

constexpr float DOLL_TURN_TIME = 0.2f;
constexpr float kBoomFrameTime = 0.04f;
constexpr float kPassOnDelay = 0.5f;
constexpr float MIN_PORPROTION = 0.8f, MAX_SIZE_PORPROTION_Y = 1.1f, MORE_POS_Y = 9;
constexpr int kLevels = MIN_STAGE + 1;

}  // namespace

// ---- The jump ----

void JumpEffect::describe(engine::Type<JumpEffect>&) {}

// Every threshold of the jump is measured from this pose, so taking it in mid-jump would make a
// squashed or raised pose the new rest.
void JumpEffect::setRest() {
    m_restPos = object().transform().localPosition();
    m_restScale = object().transform().localScale();
}

// Restarts the state but not the pose: a jump begun during another goes on from the present scale
// and height.
void JumpEffect::Jump(int report) {
    m_nCallBack = report;
    m_eEffectState = EFFECTSTATE::RETRACT;
}

// The amounts are fixed per call, whatever the frame time. From a rest scale of 1, y goes 1, 0.89,
// 0.78 and the squash ends, being no longer above 0.8. The rise adds 0.11 × 15 = 1.65 a call, so
// six calls reach 9.9 and the seventh finds the top; the fall takes 4.95 a call.
void JumpEffect::step() {
    if (m_eEffectState == EFFECTSTATE::IDLE) return;
    auto& t = object().transform();
    glm::vec3 s = t.localScale();
    glm::vec3 p = t.localPosition();
    const auto squash = [&] { s.x += m_fx, s.y -= m_fy; };
    const auto stretch = [&] { s.x -= m_fx, s.y += m_fy; };
    switch (m_eEffectState) {
        case EFFECTSTATE::RETRACT:
            if (s.y > MIN_PORPROTION * m_restScale.y)
                squash();
            else
                m_eEffectState = EFFECTSTATE::STRECTH;
            break;
        case EFFECTSTATE::STRECTH:
            if (s.y < MAX_SIZE_PORPROTION_Y * m_restScale.y) stretch();
            if (p.y < m_restPos.y + MORE_POS_Y) {
                p.y += m_fy * m_fStrecth;
            } else {
                // State and pose are stored before the report, and the return skips the writes at
                // the end. The callback may thus start a new jump or move the cell without old
                // values overwriting its work.
                m_eEffectState = EFFECTSTATE::RETRECTBACK;
                t.setLocalScale(s);
                t.setLocalPosition(p);
                if (m_EndCallBack) m_EndCallBack(m_nCallBack);
                return;
            }
            break;
        case EFFECTSTATE::RETRECTBACK:
            if (s.y > m_restScale.y) squash();
            if (p.y > m_restPos.y) {
                p.y -= m_fy * m_fRetractBack;
            } else {
                // The fall can overshoot, so the place is set back exactly; the scale gets the
                // same treatment at the end of the last stretch. Without this, small errors would
                // add up from jump to jump.
                p = m_restPos;
                m_eEffectState = EFFECTSTATE::RETRACT2;
            }
            break;
        case EFFECTSTATE::RETRACT2:
            if (s.y > MIN_PORPROTION * m_restScale.y)
                squash();
            else
                m_eEffectState = EFFECTSTATE::STRECTH2;
            break;
        case EFFECTSTATE::STRECTH2:
            if (s.y < m_restScale.y) {
                stretch();
            } else {
                s = m_restScale;
                m_eEffectState = EFFECTSTATE::IDLE;
            }
            break;
        case EFFECTSTATE::IDLE:
            break;
    }
    t.setLocalScale(s);
    t.setLocalPosition(p);
}

// ---- The burst ----

void BoomEffect::describe(engine::Type<BoomEffect>&) {}

void BoomEffect::Awake() {
    m_image = object().getComponent<engine::Image>();
}

// The group is looked up on first use and kept. With no group or no frames the burst stays idle
// and its object is not shown.
void BoomEffect::PlayBoom(float secondsPerFrame) {
    if (!m_group) m_group = SpriteGroup::Find(object());
    if (!m_image) m_image = object().getComponent<engine::Image>();
    if (!m_group || m_group->boom().empty()) return;
    m_fFrameTime = secondsPerFrame;
    m_iFrame = 0;
    m_fTimer = 0;
    if (m_image) m_image->setSprite(m_group->boom().front().shared());
    object().setActive(true);
    m_eState = EState::BOOM;
}

void BoomEffect::step(float dt) {
    if (m_eState != EState::BOOM) return;
    m_fTimer += dt;
    if (m_fTimer < m_fFrameTime) return;
    // Time beyond the frame's length is dropped, and one call advances one picture at most. At
    // 0.04 s a picture and 1/60 s a call, a picture lasts three calls.
    m_fTimer = 0;
    if (!m_group || ++m_iFrame >= int(m_group->boom().size())) {
        m_eState = EState::IDLE;
        object().setActive(false);
        return;
    }
    if (m_image) m_image->setSprite(m_group->boom()[size_t(m_iFrame)].shared());
}

// ---- The cell's doll ----

void DollUnit::describe(engine::Type<DollUnit>& type) {
    type.field("m_pDoll", &DollUnit::m_pDoll).field("m_Boom", &DollUnit::m_Boom);
}

void DollUnit::Awake() {
    if (!m_Boom)
        if (engine::Object* boom = object().findChild("Boom")) m_Boom = boom->getComponent<BoomEffect>();
    // Innermost first, so that each outer level draws over the ones it holds.
    m_StageDoll.assign(kLevels, {});
    // A level without a template, or whose copy has no `Doll`, stays empty in `m_StageDoll`;
    // `level` then gives null, which the other methods test for.
    for (int level = kLevels - 1; level >= 0; --level) {
        if (level >= int(m_pDoll.size()) || !m_pDoll[size_t(level)]) continue;
        engine::Object& copy = world().clone(*m_pDoll[size_t(level)], &object(), false);
        copy.setName("Stage" + std::to_string(level + 1) + "Doll");
        copy.setActive(true);
        engine::placeUnder(copy, &object());
        engine::Object* named = object().findChild(copy.name());
        auto* doll = named ? named->getComponent<Doll>() : nullptr;
        if (!doll) continue;
        engine::Ref<DollUnit> self(this);
        doll->setCallBack(
            [self](int report) {
                if (self) self->TickOver(report);
            },
            level);
        m_StageDoll[size_t(level)] = doll;
    }
    // The burst draws over every level.
    if (m_Boom) m_Boom->object().setAsLastSibling();
}

Doll* DollUnit::level(int i) const {
    if (i < 0 || i >= int(m_StageDoll.size())) return nullptr;
    return m_StageDoll[size_t(i)].get();
}

IDoll* DollUnit::shownDoll() const {
    return level(m_iCurrentStage);
}

void DollUnit::showDoll(int i, bool shown) {
    if (Doll* d = level(i)) d->object().setActive(shown);
}

void DollUnit::tell(int report) {
    if (m_EndCallBack) m_EndCallBack(report);
}

// Waits left by the former doll are dropped, or they would report for the new one. The two splash
// flags are not touched here.
void DollUnit::setCurrentDoll(int color) {
    m_iCurrentColor = color;
    m_iCurrentStage = 0;
    m_fShowDoll = 0;
    m_delays.clear();
    for (int i = 0; i < kLevels; ++i) {
        // The outermost level covers the others, which show as the levels above them open: the plate draws and
        // walks a quarter of the dolls it holds.
        showDoll(i, i == 0);
        if (Doll* d = level(i)) {
            d->Reset();
            d->setDollColor(color, i);
        }
    }
}

void DollUnit::ShowColor(float dt) {
    m_fShowDoll += dt;
    if (m_fShowDoll < DOLL_TURN_TIME) return;
    m_fShowDoll = 0;
    // Colours run from 1 to `MAX_PERUNIT_COLOR` and wrap: with five colours, 4 gives 5 and 5 gives
    // 1.
    m_iCurrentColor = m_iCurrentColor % MAX_PERUNIT_COLOR + 1;
    if (IDoll* d = shownDoll()) d->setDollColor(m_iCurrentColor, m_iCurrentStage);
}

void DollUnit::Tick() {
    IDoll* d = shownDoll();
    if (!d) return;
    d->PlayBling();
    d->setState(int(Doll::EState::BLING));
}

void DollUnit::TickNotSplash() {
    if (IDoll* d = shownDoll()) d->setState(int(Doll::EState::TICKNOTSPLASH));
}

// The innermost level has nothing to uncover, so its stage is refused. The stage moves on before
// `Open`, because `TickOver` answers reports 3 and 4 by the current stage and must find the level
// being uncovered.
void DollUnit::NextStage(int stage) {
    if (stage < 0 || stage >= MIN_STAGE) return;
    IDoll* opening = level(stage);
    m_iCurrentStage = stage + 1;
    if (opening) opening->Open();
}

// A winning cell ends with 3, or first opens its shown doll on report 1 if that is not the
// innermost. Report 3 hides what lies deeper than the current stage; report 4 uncovers the
// innermost level for a winner, the current stage for others. A closing cell that has not won
// stays silent on report 0 and answers 0 on report 2, so that it is not counted as passed on
// twice.
void DollUnit::TickOver(int report) {
    switch (report) {
        case 0:
            if (m_bSplash)
                tell(3);
            else if (!m_bCloseSplash)
                m_delays.push_back({kPassOnDelay, 0});
            break;
        case 1:
            if (m_bSplash && m_iCurrentStage < MIN_STAGE) {
                if (IDoll* d = shownDoll()) d->Open();
            } else {
                tell(m_bSplash ? 3 : 0);
            }
            break;
        case 2:
            tell(m_bCloseSplash ? 0 : 2);
            break;
        case 3:
            for (int i = m_iCurrentStage + 1; i < kLevels; ++i) showDoll(i, false);
            break;
        case 4:
            if (m_bSplash) {
                tell(6);
                if (m_Boom) m_Boom->PlayBoom(kBoomFrameTime);
                showDoll(MIN_STAGE, true);
            } else {
                tell(7);
                showDoll(m_iCurrentStage, true);
            }
            break;
        default:
            break;
    }
}

void DollUnit::step(float dt) {
    for (auto& d : m_StageDoll)
        if (d && d->object().activeSelf()) d->step(dt);
    if (m_Boom) m_Boom->step(dt);
    for (auto& delay : m_delays) delay.left -= dt;
    // Due waits are moved out before any is told, since a report may lead back to
    // `setCurrentDoll`, which clears `m_delays`. The small margin keeps rounding from costing an
    // extra frame.
    std::vector<Delay> due;
    std::erase_if(m_delays, [&](const Delay& d) {
        if (d.left > 1e-4f) return false;
        due.push_back(d);
        return true;
    });
    for (const Delay& d : due) tell(d.report);
}

}  // namespace GameService016
