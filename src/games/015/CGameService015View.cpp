/*
 * Plays a spin on the board as a chain of timed steps, from single cells up to the view. A click
 * drops the old cells out, and the new board falls in once both the fall-out and the server's
 * result are there. Then winning cells flash and explode, the view shows the step's score, and the
 * gaps are filled, round after round until a board has no win or the record runs out. The manager
 * consumes the spin record's lists from the front and uses one shared counter to learn when the
 * last cell of a step is done.
 */
#include "games/015/CGameService015View.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/game/SlotGameEntry.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/IWinEffect.h"

namespace GameService015 {

namespace {

// The manager's waits shrink by this fixed amount at each Update, whatever time the frame took, so
// a pause of 0.3 is about nine updates. The cells use the clock's real frame time instead.
constexpr float kManagerStep = 1.0f / 30.0f;
/// The pause after a step's score before the fill.
constexpr float kScorePause = 0.3f;
// Seconds from the start of a spin to the rolling sound.
constexpr float kRollDelay = 0.7f;

/// A curve's value at a share of its length (0 to 1); an empty curve runs straight.
float along(const engine::Curve* curve, float share) {
    if (!curve || curve->empty()) return share;
    // The share is mapped onto the curve's own time span: with keys from 0.5 to 2.5, a share of
    // 0.25 is read at 1.0.
    return curve->evaluate(curve->startTime() + share * (curve->endTime() - curve->startTime()));
}

// Counts waits down and runs those that are due, in the order they were added.
template <class Wait>
void advance(std::vector<Wait>& waits, float dt) {
    for (auto& wait : waits) wait.left -= dt;
    // Due waits leave the list before their callbacks run, because a callback may add waits to the
    // same list or clear it, which would break a loop over it. A wait added this way starts
    // counting at the next call.
    std::vector<Wait> due;
    auto ready = std::stable_partition(waits.begin(), waits.end(), [](const Wait& w) { return w.left > 0; });
    std::move(ready, waits.end(), std::back_inserter(due));
    waits.erase(ready, waits.end());
    for (auto& wait : due)
        if (wait.then) wait.then();
}

}  // namespace

// ---- Sound ----

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::IndexedSound>();
}

void SoundMgr::playSound(int sound, float delay) {
    if (delay > 0) {
        // The callback checks its own reference, so it does nothing once the object is gone.
        // m_twTimeCounter holds a single handle, that of the latest delayed sound.
        engine::Ref<SoundMgr> self(this);
        m_twTimeCounter = invoke(
            [self, sound] {
                if (self) self->PlaySound(sound);
            },
            delay);
        return;
    }
    PlaySound(sound);
}

void SoundMgr::playBGMSound() {
    if (auto clip = GetSound(BGM)) playMusic(clip);
}

void SoundMgr::OnDestroy() {
    // Cancelled before the base cleans up, so that the pending sound does not fire into a
    // destroyed object.
    m_twTimeCounter.cancel();
    IndexedSound::OnDestroy();
}

// ---- Frame animation ----

// ---- One cell ----

void CGameService015Unit::describe(engine::Type<CGameService015Unit>& type) {
    type.required("m_imgSushiUnit", &CGameService015Unit::m_imgSushiUnit)
        .required("m_iconFXAni", &CGameService015Unit::m_iconFXAni)
        .required("m_explosionAni", &CGameService015Unit::m_explosionAni)
        .field("m_fIconFXTime", &CGameService015Unit::m_fIconFXTime)
        .field("m_fZoomTime", &CGameService015Unit::m_fZoomTime)
        .field("m_fZoomMagnification", &CGameService015Unit::m_fZoomMagnification)
        .field("m_fFallOutDestance", &CGameService015Unit::m_fFallOutDestance)
        .field("m_fFalloutTime", &CGameService015Unit::m_fFalloutTime)
        .field("m_fFallInBounceHight", &CGameService015Unit::m_fFallInBounceHight)
        .field("m_fFallInBounceTime", &CGameService015Unit::m_fFallInBounceTime)
        .field("m_fBonusRewardTime", &CGameService015Unit::m_fBonusRewardTime);
}

// The home place is kept apart from the transform: falls are measured from it, so repeated moves
// add up no error.
void CGameService015Unit::setUnitPosition(glm::vec2 home) {
    m_v2UnitPotion = home;
    transform().setLocalPosition({home.x, home.y, 0});
}

void CGameService015Unit::setUnitScale(float scale) {
    transform().setLocalScale({scale, scale, 1});
}

void CGameService015Unit::setIcon(std::shared_ptr<engine::gfx::Sprite> sprite) {
    if (m_imgSushiUnit) m_imgSushiUnit->setSprite(std::move(sprite));
}

void CGameService015Unit::setExplosionParent(engine::Object* parent) {
    // The explosion leaves the cell but stays where it stands in the world, so later it neither
    // falls nor zooms with the cell.
    if (m_explosionAni && parent) engine::placeUnder(m_explosionAni->object(), parent, engine::KeepWorldPlace{});
}

void CGameService015Unit::setFxParent(engine::Object* parent) {
    if (m_iconFXAni && parent) engine::placeUnder(m_iconFXAni->object(), parent, engine::KeepWorldPlace{});
}

// The cell takes its own curves. Moves point at these fields, which live as long as the cell does.
void CGameService015Unit::setAnimation(const engine::Curve& zoom, const engine::Curve& fallOut,
                                       const engine::Curve& fallIn, const engine::Curve& bounce) {
    m_aniCvZoomCurve = zoom;
    m_aniCvFallOutCurve = fallOut;
    m_aniCvFallInCurve = fallIn;
    m_aniCvBounceCurve = bounce;
}

// A delay of zero or less runs the step inside this call, so the caller must have its state ready
// before calling.
void CGameService015Unit::after(float delay, std::function<void()> then) {
    if (delay <= 0) {
        then();
        return;
    }
    m_waits.push_back({delay, std::move(then)});
}

// Reports one zoom time before the flash ends, so the zoom can overlap its tail: with a flash of
// 1.0 s and a zoom of 0.2 s the report comes after 0.8 s. If the zoom is as long as the flash or
// longer, the report comes at once.
void CGameService015Unit::showIconFX(std::function<void(CGameService015Unit&)> reported) {
    if (m_iconFXAni) m_iconFXAni->playSequenceSpriteAni(m_fIconFXTime, {});
    engine::Ref<CGameService015Unit> self(this);
    after(m_fIconFXTime - m_fZoomTime, [self, reported = std::move(reported)] {
        if (self && reported) reported(*self);
    });
}

// Runs in three stages: the delay, the zoom, then the explosion pictures, after which done is
// called. UnitUpdate draws the zoom while m_zoomLeft counts down, and a wait of the same length
// ends it.
void CGameService015Unit::showExplosion(float delay, std::function<void()> done) {
    engine::Ref<CGameService015Unit> self(this);
    after(delay, [self, done = std::move(done)]() mutable {
        if (!self) return;
        self->m_zoomLeft = self->m_fZoomTime;
        self->m_waits.push_back({self->m_fZoomTime, [self, done = std::move(done)]() mutable {
                                     if (!self) return;
                                     // The countdown halts at 0, which still counts as zooming.
                                     // Without −1 the next update would overwrite the scale of 1
                                     // set below.
                                     self->m_zoomLeft = -1;
                                     if (self->m_imgSushiUnit) self->m_imgSushiUnit->object().setActive(false);
                                     self->setUnitScale(1);
                                     if (self->m_soundMgr) self->m_soundMgr->playSound(BOOM);
                                     // The explosion has its own object, so it can show although
                                     // the cell's picture is already hidden. Without one, done is
                                     // called directly, so the manager's count still reaches zero.
                                     if (self->m_explosionAni)
                                         self->m_explosionAni->playSequenceSpriteAni(
                                             self->m_explosionAni->durationTime(), std::move(done));
                                     else if (done)
                                         done();
                                 }});
    });
}

// A cell whose picture is already hidden makes the same move and reports too, so the manager can
// count on the whole board.
void CGameService015Unit::showFallOut(float delay, std::function<void()> done) {
    engine::Ref<CGameService015Unit> self(this);
    startMove(delay, m_v2UnitPotion.y, m_v2UnitPotion.y - m_fFallOutDestance, m_fFalloutTime, &m_aniCvFallOutCurve,
              false, [self, done = std::move(done)] {
                  if (self && self->m_imgSushiUnit) self->m_imgSushiUnit->object().setActive(false);
                  if (done) done();
              });
}

// The cell is put at its start height at once and waits out the delay there. Its picture is
// switched on again because a fall-out or an explosion has hidden it.
void CGameService015Unit::showFall(float delay, float height, float time, std::function<void()> done) {
    transform().setLocalPosition({m_v2UnitPotion.x, m_v2UnitPotion.y + height, 0});
    if (m_imgSushiUnit) {
        m_imgSushiUnit->object().setActive(true);
        if (m_imgSushiUnit->color().a <= 0) m_imgSushiUnit->setColor({1, 1, 1, 1});
    }
    // A cell that does not move reports inside this call, so the manager must set its counter
    // before it starts the cells.
    if (height <= 0) {
        if (done) done();
        return;
    }
    startMove(delay, m_v2UnitPotion.y + height, m_v2UnitPotion.y, time, &m_aniCvFallInCurve, true, std::move(done));
}

void CGameService015Unit::showBonusReward(std::function<void()> done) {
    if (m_iconFXAni)
        m_iconFXAni->playSequenceSpriteAni(m_fBonusRewardTime, std::move(done));
    else if (done)
        done();
}

// A cell has one move at a time: a new one replaces a running one together with its callback,
// which is then not called. The least time of 0.001 keeps the division in UnitUpdate away from
// zero.
void CGameService015Unit::startMove(float delay, float fromY, float toY, float time, const engine::Curve* curve,
                                    bool bounce, std::function<void()> done) {
    m_move = Move{true, delay, 0, std::max(time, 0.001f), fromY, toY, curve, bounce, std::move(done)};
}

void CGameService015Unit::Update() {
    UnitUpdate(world().clock().deltaTime());
}

// Moves zoom, fall and waits on by one frame. The waits come last, so the one that ends a zoom
// resets the scale after this frame's zoom has been drawn and not before.
void CGameService015Unit::UnitUpdate(float dt) {
    if (m_zoomLeft >= 0 && m_fZoomTime > 0) {
        const float share = std::clamp(1 - m_zoomLeft / m_fZoomTime, 0.0f, 1.0f);
        // With a zoom time of 0.4, 0.1 left, a magnification of 1.2 and a straight curve, the
        // share is 0.75 and the scale 1.15.
        setUnitScale(1 + (m_fZoomMagnification - 1) * along(&m_aniCvZoomCurve, share));
        m_zoomLeft = std::max(m_zoomLeft - dt, 0.0f);
    }
    if (m_move.active) {
        if (m_move.delay > 0) {
            m_move.delay -= dt;
        } else {
            m_move.elapsed += dt;
            const float share = std::min(m_move.elapsed / m_move.time, 1.0f);
            const float y = m_move.fromY + (m_move.toY - m_move.fromY) * along(m_move.curve, share);
            transform().setLocalPosition({m_v2UnitPotion.x, y, 0});
            if (share >= 1) {
                if (m_move.bounce) {
                    // The bounce rises and comes home along a curve that starts and ends at 0.
                    const float home = m_move.toY;
                    // The callback moves on into the bounce, so the caller is told once, when the
                    // cell is at rest. Bounce is off in this second move, which ends the chain.
                    m_move = Move{true,
                                  0,
                                  0,
                                  std::max(m_fFallInBounceTime, 0.001f),
                                  home,
                                  home + m_fFallInBounceHight,
                                  &m_aniCvBounceCurve,
                                  false,
                                  std::move(m_move.done)};
                    // An empty curve would run straight and leave the cell raised by the bounce
                    // height, so the target becomes home and the cell stays put.
                    if (m_aniCvBounceCurve.empty()) m_move.toY = home;
                } else {
                    m_move.active = false;
                    // The callback is taken out before it runs, because it can start a new move on
                    // this same cell: the last cell to fall out may set off showFallIn, which
                    // overwrites m_move.
                    if (auto done = std::exchange(m_move.done, {})) done();
                }
            }
        }
    }
    advance(m_waits, dt);
}

// ---- The board ----

void CGameService015UnitsMgr::describe(engine::Type<CGameService015UnitsMgr>& type) {
    type.required("m_pfSushiUnit", &CGameService015UnitsMgr::m_pfSushiUnit)
        .field("m_v2StartUnitPosition", &CGameService015UnitsMgr::m_v2StartUnitPosition)
        .field("m_v2UnitDeatance", &CGameService015UnitsMgr::m_v2UnitDeatance)
        .field("m_tfExplosionMgr", &CGameService015UnitsMgr::m_tfExplosionMgr)
        .field("m_tfFxMgr", &CGameService015UnitsMgr::m_tfFxMgr)
        .field("m_soundMgr", &CGameService015UnitsMgr::m_soundMgr)
        .field("m_sprAryIcon", &CGameService015UnitsMgr::m_sprAryIcon)
        .field("m_aniCvZoomCurve", &CGameService015UnitsMgr::m_aniCvZoomCurve)
        .field("m_aniCvFallOutCurve", &CGameService015UnitsMgr::m_aniCvFallOutCurve)
        .field("m_aniCvFallInCurve", &CGameService015UnitsMgr::m_aniCvFallInCurve)
        .field("m_aniCvBounceCurve", &CGameService015UnitsMgr::m_aniCvBounceCurve)
        .field("m_fShowIntervalDelayTime", &CGameService015UnitsMgr::m_fShowIntervalDelayTime)
        .field("m_fFallUnitTime", &CGameService015UnitsMgr::m_fFallUnitTime)
        .field("m_fFallOutIntervalTime", &CGameService015UnitsMgr::m_fFallOutIntervalTime)
        .field("m_fFallInIntervalTime", &CGameService015UnitsMgr::m_fFallInIntervalTime)
        .field("m_fExplosionIntervalTime", &CGameService015UnitsMgr::m_fExplosionIntervalTime);
}

// A symbol without a picture gives an empty sprite instead of reading past the list.
std::shared_ptr<engine::gfx::Sprite> CGameService015UnitsMgr::icon(int symbol) const {
    if (symbol < 0 || symbol >= int(m_sprAryIcon.size())) return nullptr;
    return m_sprAryIcon[size_t(symbol)].shared();
}

CGameService015Unit* CGameService015UnitsMgr::cell(int index) const {
    if (index < 0 || index >= int(m_arySushiUnit.size())) return nullptr;
    return m_arySushiUnit[size_t(index)].get();
}

void CGameService015UnitsMgr::init(const CGameService015InitData& init) {
    m_iSushiRow = init.m_iSushiRow;
    m_iSushiColum = init.m_iSushiColum;
    if (!m_pfSushiUnit) return;
    // The cells are made on the first call; later calls change just their pictures.
    if (m_arySushiUnit.empty()) {
        for (int i = 0; i < m_iSushiRow; ++i)
            for (int j = 0; j < m_iSushiColum; ++j) {
                engine::Object& go = world().clone(*m_pfSushiUnit, &object(), false);
                go.setActive(true);
                engine::placeUnder(go, &object());
                auto* unit = go.getComponent<CGameService015Unit>();
                if (!unit) continue;
                // Cells are made row by row, with row 0 at the top, so in five columns row 1,
                // column 3 is index 8. Place and scale are set before the effects are moved out,
                // since those keep the world place they have at that moment.
                unit->setUnitPosition(m_v2StartUnitPosition +
                                      glm::vec2(float(j) * m_v2UnitDeatance.x, -float(i) * m_v2UnitDeatance.y));
                unit->setUnitScale(1);
                unit->setExplosionParent(m_tfExplosionMgr.get());
                unit->setFxParent(m_tfFxMgr.get());
                unit->setAnimation(m_aniCvZoomCurve, m_aniCvFallOutCurve, m_aniCvFallInCurve, m_aniCvBounceCurve);
                unit->setSoundMgr(m_soundMgr.get());
                m_arySushiUnit.emplace_back(unit);
            }
    }
    for (size_t i = 0; i < m_arySushiUnit.size() && i < init.m_iArySushiInitData.size(); ++i)
        if (auto* unit = m_arySushiUnit[i].get()) unit->setIcon(icon(init.m_iArySushiInitData[i]));
    if (m_soundMgr) m_soundMgr->playBGMSound();
}

void CGameService015UnitsMgr::Update() {
    advance(m_waits, kManagerStep);
}

void CGameService015UnitsMgr::OnDestroy() {
    if (m_soundMgr) m_soundMgr->pauseBGMSound();
}

void CGameService015UnitsMgr::after(float delay, std::function<void()> then) {
    if (delay <= 0) {
        then();
        return;
    }
    m_waits.push_back({delay, std::move(then)});
}

// Counts down the cells of the running step and calls last for the final one. The counter is
// shared by the steps, so a step must set it to its number of reports before it starts the first
// cell.
void CGameService015UnitsMgr::cellDone(std::function<void()> last) {
    if (--m_iCallbackCount == 0 && last) last();
}

// Starts the fall-out. It can end before or after the server's result arrives, so two flags record
// both events and whichever comes second starts showFallIn.
void CGameService015UnitsMgr::startSpin() {
    m_bReceiveServerData = false;
    m_bUnitsFallOut = false;
    // Pauses left over from the last spin are dropped, or they would carry its steps into this
    // one.
    m_waits.clear();
    if (m_soundMgr) m_soundMgr->playSound(ROLL, kRollDelay);
    m_iCallbackCount = int(m_arySushiUnit.size());
    engine::Ref<CGameService015UnitsMgr> self(this);
    const auto fallenOut = [self] {
        if (!self) return;
        self->m_bUnitsFallOut = true;
        if (self->m_bReceiveServerData) self->showFallIn();
    };
    for (size_t i = 0; i < m_arySushiUnit.size(); ++i) {
        // Index 7 in five columns is column 2 and starts after two intervals. The lower bound of 1
        // avoids a remainder by zero.
        const int column = int(i) % std::max(m_iSushiColum, 1);
        if (auto* unit = m_arySushiUnit[i].get())
            unit->showFallOut(float(column) * m_fFallOutIntervalTime, [self, fallenOut] {
                if (self) self->cellDone(fallenOut);
            });
    }
    // With no cells there is no report to wait for, so the step ends here.
    if (m_arySushiUnit.empty()) fallenOut();
}

// The record, the end callback and the step number are set first, because showFallIn may run
// inside this call. Playing takes entries out of the shared record, so it can be played once.
void CGameService015UnitsMgr::setSpinResult(SpinDataPtr spin, std::function<void()> end) {
    m_spinData = std::move(spin);
    m_callBack = std::move(end);
    m_iCombo = 0;
    if (m_soundMgr) m_soundMgr->playSound(START);
    m_bReceiveServerData = true;
    if (m_bUnitsFallOut) showFallIn();
}

void CGameService015UnitsMgr::showFallIn() {
    if (!m_spinData || m_spinData->m_iAryListSushiData.empty()) return;
    // Copied, since the next line removes the entry from the list.
    const Board board = m_spinData->m_iAryListSushiData.front();
    m_spinData->m_iAryListSushiData.pop_front();
    m_iCallbackCount = int(m_arySushiUnit.size());
    const float rows = float(m_iSushiRow);
    engine::Ref<CGameService015UnitsMgr> self(this);
    const auto landed = [self] {
        if (self)
            self->after(self->m_fShowIntervalDelayTime, [self] {
                if (self) self->showRewardUnitsAni();
            });
    };
    for (int i = 0; i < m_iSushiRow; ++i) {
        // On the square board the i-th stop sound meets the landing of column i: both come after
        // the whole fall plus i intervals.
        if (m_soundMgr) m_soundMgr->playSound(STOP, m_fFallUnitTime * rows + m_fFallInIntervalTime * float(i));
        for (int k = 0; k < m_iSushiColum; ++k) {
            const int index = i * m_iSushiColum + k;
            auto* unit = cell(index);
            if (!unit) continue;
            unit->setIcon(icon(board[size_t(index)]));
            unit->showFall(float(k) * m_fFallInIntervalTime, rows * m_v2UnitDeatance.y, m_fFallUnitTime * rows,
                           [self, landed] {
                               if (self) self->cellDone(landed);
                           });
        }
    }
}

void CGameService015UnitsMgr::showRewardUnitsAni() {
    if (!m_spinData || m_spinData->m_iAryListRewardUnits.empty()) return;
    const std::vector<int32_t> removed = m_spinData->m_iAryListRewardUnits.front();
    m_spinData->m_iAryListRewardUnits.pop_front();
    m_iExplosionCount = 0;
    // An empty list marks a board without a win, which ends the cascade.
    if (removed.empty()) {
        finishSteps();
        return;
    }
    m_iCallbackCount = int(removed.size());
    if (m_soundMgr) m_soundMgr->playSound(WIN);
    engine::Ref<CGameService015UnitsMgr> self(this);
    for (const int index : removed)
        if (auto* unit = cell(index)) {
            unit->showIconFX([self](CGameService015Unit& reported) {
                if (self) self->onIconFXReported(reported);
            });
        } else {
            // A removed index without a cell is counted as done at once, or the step would wait
            // for it forever.
            cellDone([self] {
                if (self) self->showRewardScore();
            });
        }
}

// Explosions follow one another in the order of the reports: at an interval of 0.1 s the third
// cell waits 0.3 s. The count starts again at each step.
void CGameService015UnitsMgr::onIconFXReported(CGameService015Unit& unit) {
    ++m_iExplosionCount;
    engine::Ref<CGameService015UnitsMgr> self(this);
    unit.showExplosion(float(m_iExplosionCount) * m_fExplosionIntervalTime, [self] {
        if (self)
            self->cellDone([self] {
                if (self) self->showRewardScore();
            });
    });
}

void CGameService015UnitsMgr::showRewardScore() {
    if (!m_spinData || m_spinData->m_fListWinOdds.empty()) return;
    const auto& combo = m_spinData->m_fAryComboAddition;
    // Steps beyond the table keep its last multiplier: with four entries, step 6 uses entry 3.
    const float multiplier = combo[size_t(std::min(m_iCombo, int(combo.size()) - 1))];
    const int64_t score = roundedWin(m_spinData->m_fListWinOdds.front() * multiplier, m_spinData->m_iBet);
    m_spinData->m_fListWinOdds.pop_front();
    // The chain goes on from the view, which shows the score and then calls onShowRewardScoreEnd.
    if (m_showScoreAni) m_showScoreAni(score, m_iCombo);
}

void CGameService015UnitsMgr::onShowRewardScoreEnd() {
    engine::Ref<CGameService015UnitsMgr> self(this);
    after(kScorePause, [self] {
        if (self) self->showFillUnits();
    });
}

void CGameService015UnitsMgr::showFillUnits() {
    if (!m_spinData) return;
    if (m_spinData->m_iAryListSushiData.empty() || m_spinData->m_iAryListFallHeight.empty()) {
        // The evaluation was cut short (drop-ins used up, or the removal limit): the score just shown was the last.
        finishSteps();
        return;
    }
    const Board board = m_spinData->m_iAryListSushiData.front();
    const Board fall = m_spinData->m_iAryListFallHeight.front();
    m_spinData->m_iAryListSushiData.pop_front();
    m_spinData->m_iAryListFallHeight.pop_front();
    // Cells that stay where they are count too; they report at once with a distance of 0.
    m_iCallbackCount = int(m_arySushiUnit.size());
    engine::Ref<CGameService015UnitsMgr> self(this);
    const auto filled = [self] {
        if (!self) return;
        // Raised after the fill, so the first score of a spin uses step 0.
        ++self->m_iCombo;
        self->after(self->m_fShowIntervalDelayTime, [self] {
            if (self) self->showRewardUnitsAni();
        });
    };
    for (int k = 0; k < m_iSushiColum; ++k) {
        // Finds the shortest fall in the column, so the stop sound comes with the first landing:
        // falls of 3, 3, 3, 3 and 1 sound after one unit time. A column in which nothing moves
        // keeps the row count and stays silent.
        int least = m_iSushiRow;
        for (int i = 0; i < m_iSushiRow; ++i) {
            const int index = i * m_iSushiColum + k;
            const int distance = fall[size_t(index)];
            if (distance > 0) least = std::min(least, distance);
            auto* unit = cell(index);
            if (!unit) continue;
            unit->setIcon(icon(board[size_t(index)]));
            // Time grows with distance, so long and short falls have the same average speed.
            unit->showFall(0, float(distance) * m_v2UnitDeatance.y, m_fFallUnitTime * float(distance), [self, filled] {
                if (self) self->cellDone(filled);
            });
        }
        if (least < m_iSushiRow && m_soundMgr) m_soundMgr->playSound(STOP, m_fFallUnitTime * float(least));
    }
}

// Ends the cascade in one of two ways. With a bonus, the bonus cells play first and the last of
// them calls the bonus callback; the end callback is not called, as the entry reports the stop
// after the bonus reward is shown. Otherwise the end callback runs.
void CGameService015UnitsMgr::finishSteps() {
    if (!m_spinData) return;
    const auto& bonus = m_spinData->m_iListBonusUnits;
    if (m_spinData->entersBonus()) {
        if (m_soundMgr) m_soundMgr->playSound(BONUS);
        m_iCallbackCount = int(bonus.size());
        engine::Ref<CGameService015UnitsMgr> self(this);
        const auto over = [self] {
            if (self && self->m_bonusCallBack) self->m_bonusCallBack();
        };
        for (const int index : bonus) {
            auto* unit = cell(index);
            if (unit)
                unit->showBonusReward([self, over] {
                    if (self) self->cellDone(over);
                });
            else
                cellDone(over);
        }
        return;
    }
    // Cleared before it is called, so one spin reports its end once.
    if (auto end = std::exchange(m_callBack, {})) end();
}

void CGameService015UnitsMgr::onBonusBack() {
    if (m_soundMgr) m_soundMgr->playBGMSound();
}

// ---- The view ----

void CGameService015View::describe(engine::Type<CGameService015View>& type) {
    type.required("m_sushiUnitsMgr", &CGameService015View::m_sushiUnitsMgr);
}

void CGameService015View::initSlotView(const CGameService015InitData& init, ISlot::SpinClickCallback spin) {
    m_spinClickCallback = std::move(spin);
    if (auto* mgr = m_sushiUnitsMgr.get()) {
        mgr->init(init);
        engine::Ref<CGameService015View> self(this);
        // Closes the loop between the two objects: the manager hands out a step's score, and
        // showAddScoreAni tells it to go on.
        mgr->setShowScoreAniCallBack([self](int64_t score, int step) {
            if (self) self->showAddScoreAni(score, step);
        });
    }
}

void CGameService015View::spinSlot(const SpinDataPtr& spin, ISlot::SlotSpinStopCallback stop) {
    // A refused spin brings no record: the board stays fallen out, and the refusal's message leaves the machine.
    if (!spin) return;
    m_slotSpinStopCallback = std::move(stop);
    engine::Ref<CGameService015View> self(this);
    if (auto* mgr = m_sushiUnitsMgr.get())
        mgr->setSpinResult(spin, [self] {
            if (!self) return;
            if (auto stopped = std::exchange(self->m_slotSpinStopCallback, {})) stopped();
        });
}

// The panel gets this step's own score, not a running sum. Steps count from 0 and the effect from
// 1, hence the + 1. The manager is told to go on at once and makes the pause itself.
void CGameService015View::showAddScoreAni(int64_t score, int step) {
    m_iEarnMoney = score;
    if (m_gameControlMgr) m_gameControlMgr->setTotalWin(int32_t(score));
    if (auto* effect = dynamic_cast<slot::IComboWinEffect*>(m_comboWinEffect.get())) effect->setCombo(step + 1);
    if (auto* mgr = m_sushiUnitsMgr.get()) mgr->onShowRewardScoreEnd();
}

void CGameService015View::showBonusReward(int32_t win, ISlot::BonusRewardEndCallBack end) {
    if (m_gameControlMgr) m_gameControlMgr->setTotalWin(win);
    if (end) end();
}

void CGameService015View::showSlotReward(const RewardDataPtr& reward, ISlot::ShowRewardEndCallback end) {
    if (!reward) return;
    // A bonus win means the bonus game has been played, so the background music is started again.
    if (reward->m_iBonusMoney > 0)
        if (auto* mgr = m_sushiUnitsMgr.get()) mgr->onBonusBack();
    if (m_entry) m_entry->endReward(reward->getTotalWinMoney(true), m_comboWinEffect.get(), std::move(end));
}

void CGameService015View::setBonusCallBack(ISlot::PlayerGetBonusCallBack bonus) {
    m_playerGetBonusCallBack = std::move(bonus);
    engine::Ref<CGameService015View> self(this);
    if (auto* mgr = m_sushiUnitsMgr.get())
        mgr->setBonusCallBack([self] {
            if (self && self->m_playerGetBonusCallBack) self->m_playerGetBonusCallBack();
        });
}

void CGameService015View::setReadyToSpin() {
    if (m_gameControlMgr) m_gameControlMgr->startWashPoint();
}

void CGameService015View::setWinEffect(engine::Object* go) {
    if (!go) return;
    engine::placeUnder(*go, &object());
    // The effect is found by its interface but kept as a component, so showAddScoreAni casts it
    // back before use. An object without that interface leaves the reference empty.
    m_comboWinEffect = dynamic_cast<engine::Component*>(go->getComponent<slot::IComboWinEffect>());
}

void CGameService015View::setCGameControlMgr(engine::Object* panel) {
    if (!panel) return;
    m_gameControlMgr = panel->getComponent<slot::CGameControlMgr>();
}

void CGameService015View::onSpinClick() {
    if (!m_spinClickCallback) return;
    // The manager is reset before the click is passed on, so a result that comes back within the
    // callback does not have its flag cleared. Without a panel the bet is sent as 0.
    if (auto* mgr = m_sushiUnitsMgr.get()) mgr->startSpin();
    m_spinClickCallback({m_gameControlMgr ? m_gameControlMgr->_iBetMoney() : 0});
}

}  // namespace GameService015
