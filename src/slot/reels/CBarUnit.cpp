/*
 * Spins one reel as a state machine that tick() advances once a frame: IDLE, DELAY, TURNBACK, RUN,
 * READYTOSTOP, STOP, SHOCK and back to IDLE. The reel has one cell more than its visible rows;
 * m_aryIndex maps positions, top to bottom, to cells, and m_fCurrentHead is the vertical offset of
 * position 0. Whenever the offset runs out, shiftMap() brings the bottom cell to the top and
 * changeIcon() gives it the next symbol. A result is needed before the reel stops by time or tick,
 * and the end of the bounce is reported to the manager.
 */
#include "slot/reels/CBarUnit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/ReelRandom.h"

namespace slot {

void CBarUnit::describe(engine::Type<CBarUnit>& type) {
    type.field("m_templatesSlotUnit", &CBarUnit::m_templatesSlotUnit)
        .field("m_pSlotUnit", &CBarUnit::m_pSlotUnit)
        .field("m_iUnitConut", &CBarUnit::m_iUnitConut)
        .field("m_iWidth", &CBarUnit::m_iWidth)
        .field("m_iHeight", &CBarUnit::m_iHeight)
        .field("m_iAutoStopTick", &CBarUnit::m_iAutoStopTick)
        .field("m_bStopbyTime", &CBarUnit::m_bStopbyTime)
        .field("m_fStopTime", &CBarUnit::m_fStopTime)
        .field("m_fDelayTime", &CBarUnit::m_fDelayTime)
        .field("m_fPowerUp", &CBarUnit::m_fPowerUp)
        .field("m_fRunSpeed", &CBarUnit::m_fRunSpeed)
        .field("m_fSpeedUp", &CBarUnit::m_fSpeedUp)
        .field("m_fSlowDown", &CBarUnit::m_fSlowDown)
        .field("m_fPowerDown", &CBarUnit::m_fPowerDown)
        .field("m_bRunBlur", &CBarUnit::m_bRunBlur)
        .field("m_fTiling", &CBarUnit::m_fTiling)
        .field("m_fBlurSpeed", &CBarUnit::m_fBlurSpeed)
        .field("m_sprRunBlur", &CBarUnit::m_sprRunBlur)
        .field("m_objBlur", &CBarUnit::m_objBlur)
        .field("m_bChangeWhenShock", &CBarUnit::m_bChangeWhenShock);
}

void CBarUnit::init(CBarManager* _Mother, const SpriteList& arySName, const SpriteList& arySBlurName) {
    const int n = m_iUnitConut;
    if (m_sprRunBlur)
        m_texRunBlur = m_sprRunBlur->texture;
    else
        m_bRunBlur = false;
    // The blur picture is made before the cells, so it is drawn behind them.
    if (m_objBlur && !m_BlurImage) {
        // The window shows 1 / m_fTiling of the texture's height, a quarter for 4, so the tiling
        // must not be zero.
        m_fBlurUVRect_H = 1.0f / m_fTiling;
        m_fBlurUVRect_Y = static_cast<float>(reelRandomRange(0, 1000)) * 0.01f;
        engine::Object& blur = world().instantiate(*m_objBlur, &object());
        blur.transform().setRect(true);
        blur.transform().setSizeDelta({float(m_iWidth), float(n * m_iHeight)});
        // Parked one cell height up; blurStep() slides it down into place during the run.
        engine::placeUnder(blur, &object(), {0, float(m_iHeight), 0});
        m_BlurImage = blur.getComponent<engine::RawImage>();
        if (engine::RawImage* raw = m_BlurImage.get()) raw->setTexture(m_texRunBlur);
        applyBlurWindow();
    }
    m_Mother = _Mother;
    m_iSpriteCount = static_cast<int>(arySName.size());
    m_aryIndex.resize(n + 1);
    // Position p starts on cell p. The extra position n is the spare just below the last visible
    // row.
    for (int p = 0; p <= n; ++p) m_aryIndex[p] = p;
    // A repeated call renews the manager, picture count and map above but keeps the cells already
    // built.
    if ((!m_templatesSlotUnit && !m_pSlotUnit) || !m_listSlotUnit.empty()) return;
    for (int k = 0; k <= n; ++k) {
        engine::Object& cell = m_templatesSlotUnit ? world().instantiate(*m_templatesSlotUnit, &object())
                                                   : world().clone(*m_pSlotUnit, &object(), false);
        cell.setActive(true);
        CSlotUnit* unit = cell.getComponent<CSlotUnit>();
        if (unit) unit->init(m_iWidth, m_iHeight, arySName, arySBlurName);
        engine::placeUnder(cell, &object(), {0, -float(k * m_iHeight), 0});
        cell.setName(std::to_string(k));
        // Added even when the component is missing, so list index and cell number stay equal.
        m_listSlotUnit.emplace_back(unit);
    }
}

void CBarUnit::ChangeBlurSpr(std::shared_ptr<engine::gfx::Sprite> _sprBlur, bool _bBlur) {
    if (!_sprBlur) return;
    // Read before the sprite is moved away on the next line.
    m_texRunBlur = _sprBlur->texture;
    m_sprRunBlur.set({}, std::move(_sprBlur));
    if (engine::RawImage* raw = m_BlurImage.get()) raw->setTexture(m_texRunBlur);
    m_bRunBlur = _bBlur;
}

// Takes a position on the reel, not a cell number. Out-of-range positions are clamped: -1 gives
// the top one.
CSlotUnit* CBarUnit::getIndex(int position) const {
    if (m_aryIndex.empty()) return nullptr;
    const int p = std::clamp(position, 0, static_cast<int>(m_aryIndex.size()) - 1);
    return getSlotUnit(std::clamp(m_aryIndex[p], 0, static_cast<int>(m_aryIndex.size()) - 1));
}

CSlotUnit* CBarUnit::getSlotUnit(int index) const {
    if (index < 0 || index >= static_cast<int>(m_listSlotUnit.size())) return nullptr;
    return m_listSlotUnit[index].get();
}

// Sets just entry 0, the top row; on a reel with more rows the others read past the list and show
// symbol 0.
void CBarUnit::setOneRun(int symbol) {
    const std::vector<int> one{symbol};
    setRun(&one);
}

void CBarUnit::setRandom() {
    for (auto& cell : m_listSlotUnit)
        if (CSlotUnit* unit = cell.get()) unit->setIcon(getRandomPic(), false);
}

// Hides the cell that is at this position now. The hidden cell travels on with the map when the
// reel turns.
void CBarUnit::setDisable(int position) {
    if (CSlotUnit* unit = getIndex(position)) unit->object().setActive(false);
}

void CBarUnit::SetUnitEnable(bool flag) {
    for (auto& cell : m_listSlotUnit)
        if (CSlotUnit* unit = cell.get()) unit->object().setActive(flag);
}

void CBarUnit::SetTouchGround(base::Callback<> listener) {
    m_funOnTouchGround.clear();
    m_funOnTouchGround.add(std::move(listener));
}

void CBarUnit::setRanTarget(const std::vector<int>* ary) {
    if (!ary) return;
    m_aryiRanTarget = *ary;
    // An empty list must not switch this mode on: the first shift would find it used up and stop
    // the reel.
    m_bGetRanTarget = !ary->empty();
}

void CBarUnit::setNextTarget(const std::vector<int>* ary) {
    if (!ary) return;
    m_aryinextTarget = *ary;
    m_bGetNextTarget = true;
}

void CBarUnit::setPreTarget(const std::vector<int>* ary) {
    if (!ary) return;
    m_aryipreTarget = *ary;
    m_bGetPreTarget = true;
}

// Call it after setRun(), which clears the flag. Null keeps the stored symbols but still counts as
// a result.
void CBarUnit::setTarget(const std::vector<int>* ary) {
    if (ary) m_aryiTarget = *ary;
    m_bGetTarget = true;
}

void CBarUnit::setRun() {
    m_fDelayTimeTag = m_fDelayTime;
    m_bGetTarget = false;
    // A reel already in motion keeps its step, yet has lost its result flag and waits for a new
    // one.
    if (m_eStep == ESTATE::IDLE) setStep(ESTATE::DELAY);
}

void CBarUnit::setRun(const std::vector<int>* aryITarget) {
    setRun();
    if (aryITarget) m_aryiTarget = *aryITarget;
    m_bGetTarget = true;
}

// Ignored during the delay and wind-up, so an early stop request is lost, not queued.
void CBarUnit::setStop() {
    if (m_eStep == ESTATE::RUN) setStep(ESTATE::READYTOSTOP);
}

// Skips the result symbols: STOP changes no icons, so the reel settles on the pictures it is
// showing.
void CBarUnit::setStrongStop() {
    if (m_eStep == ESTATE::RUN || m_eStep == ESTATE::READYTOSTOP) setStep(ESTATE::STOP);
}

// Position 0 takes the last entry and so on down: {a, b, c} shows c on top. No cell moves.
void CBarUnit::ResetAssign(const std::vector<int>& aryITarget) {
    m_iEndCount = 0;
    m_aryiTarget = aryITarget;
    for (int p = 0; p < m_iUnitConut; ++p) changeIcon(p, true, false, false, false);
}

void CBarUnit::setStep(ESTATE state) {
    m_eStep = state;
    // Restarting the count at each change means the automatic stop counts frames of RUN alone.
    m_iTickTime = 0;
    switch (state) {
        case ESTATE::TURNBACK:
            // Starts at 1 because the speed grows by multiplication; from 0 it would never rise.
            m_fCurrentSpeed = 1;
            m_bTurnBack = false;
            break;
        case ESTATE::RUN:
            m_iNextCount = 0;
            m_iRanCount = 0;
            break;
        case ESTATE::READYTOSTOP:
            m_iEndCount = 0;
            m_iPreCount = 0;
            break;
        case ESTATE::STOP:
            playStopSound();
            break;
        case ESTATE::SHOCK:
            m_fStopDegree = 0;
            break;
        default:
            break;
    }
}

// Wraps one row without a visible jump. With 3 rows {0,1,2,3} becomes {3,0,1,2}, while the offset
// gains one cell height: cell 0 is now at position 1 but in the same place. Just the former spare
// moves, to the top.
void CBarUnit::shiftMap() {
    const int n = m_iUnitConut;
    m_fCurrentHead += static_cast<float>(m_iHeight);
    for (int& entry : m_aryIndex) entry = entry <= 0 ? n : entry - 1;
}

// Movement is counted per frame, not per second; the frame time serves the delay, the timed stop
// and the blur scrolling.
void CBarUnit::tick() {
    const float dt = world().clock().deltaTime();
    switch (m_eStep) {
        case ESTATE::IDLE:
            return;
        case ESTATE::DELAY:
            if (m_fDelayTimeTag > 0)
                m_fDelayTimeTag -= dt;
            else
                setStep(ESTATE::TURNBACK);
            return;
        case ESTATE::TURNBACK:
            // Wind-up: the reel climbs, then falls back at the speed it reached. With m_fPowerUp
            // 10 and m_fSpeedUp 2 the offset goes 2, 6, 14, rests one frame while the flag flips,
            // then 6, -2, and RUN begins at speed 8.
            if (!m_bTurnBack) {
                if (m_fCurrentHead < m_fPowerUp) {
                    m_fCurrentSpeed *= m_fSpeedUp;
                    m_fCurrentHead += m_fCurrentSpeed;
                    placeCells();
                } else {
                    m_bTurnBack = true;
                }
            } else if (m_fCurrentHead > 0) {
                m_fCurrentHead -= m_fCurrentSpeed;
                placeCells();
            } else {
                setStep(ESTATE::RUN);
            }
            return;
        case ESTATE::RUN: {
            // The timed stop takes precedence over the tick count. Both hold the reel in RUN until
            // its result is there; a negative m_iAutoStopTick means it waits for setStop().
            if (m_bStopbyTime) {
                if (m_fStopTimer < m_fStopTime) {
                    m_fStopTimer += dt;
                } else if (m_bGetTarget) {
                    setStop();
                    m_fStopTimer = 0;
                }
            } else if (m_iAutoStopTick >= 0) {
                ++m_iTickTime;
                if (m_iTickTime >= m_iAutoStopTick && m_bGetTarget) setStop();
            }
            // The rest of the frame still runs as RUN, whatever the stop check decided.
            m_fCurrentSpeed = std::min(m_fRunSpeed, m_fCurrentSpeed * m_fSpeedUp);
            m_fCurrentHead -= m_fCurrentSpeed;
            // One row at most is wrapped in a frame, so the run speed has to stay within
            // m_iHeight.
            if (m_fCurrentHead <= 0) {
                shiftMap();
                // Next symbols come before the ran list, and random pictures fill in when neither
                // is waiting. A used-up next list lets the reel spin on, while a used-up ran list
                // stops it without asking for a result.
                if (m_bGetNextTarget) {
                    changeIcon(0, false, false, true, false);
                    if (m_iNextCount >= static_cast<int>(m_aryinextTarget.size())) {
                        m_bGetNextTarget = false;
                        m_iNextCount = 0;
                    }
                } else if (m_bGetRanTarget) {
                    changeIcon(0, false, false, false, true);
                    if (m_iRanCount >= static_cast<int>(m_aryiRanTarget.size())) {
                        m_bGetRanTarget = false;
                        setStop();
                    }
                } else {
                    changeIcon(0, false, false, false, false);
                }
            }
            placeCells();
            return;
        }
        case ESTATE::READYTOSTOP:
            m_fCurrentHead -= m_fCurrentSpeed;
            if (m_fCurrentHead <= 0) {
                shiftMap();
                // The pre symbols roll through before the result does.
                if (m_bGetPreTarget) {
                    changeIcon(0, false, true, false, false);
                    const int length = static_cast<int>(m_aryipreTarget.size());
                    if (m_iPreCount >= length) {
                        m_bGetPreTarget = false;
                        m_iPreCount = length - 1;  // The bounce shows this entry below the last row.
                    }
                } else {
                    changeIcon(0, true, false, false, false);
                    // With 3 rows, entries 2, 1 and 0 enter at the top in that order. After the
                    // third, STOP just rolls the last cell height so that entry 0 rests in the top
                    // row.
                    if (m_iEndCount >= m_iUnitConut) setStep(ESTATE::STOP);
                }
            }
            placeCells();
            return;
        case ESTATE::STOP:
            m_fCurrentHead -= m_fCurrentSpeed;
            if (m_fCurrentHead <= 0) {
                m_funOnTouchGround.raise();
                if (m_bRunBlur) {
                    for (auto& cell : m_listSlotUnit)
                        if (CSlotUnit* unit = cell.get()) unit->setEnable(true);
                    bBlurRun = false;
                }
                setStep(ESTATE::SHOCK);
            }
            placeCells();
            return;
        case ESTATE::SHOCK:
            // A fading swing: cos(0) is 1, so it first dips below the rest line. m_fSlowDown must
            // be below 1 or the swing never ends. From speed 40 with 0.8 it swings for 16 frames
            // and settles in the 17th, when the speed falls under 1. m_fPowerDown is an angle in
            // radians.
            m_fCurrentSpeed *= m_fSlowDown;
            if (m_fCurrentSpeed >= 1) {
                m_fCurrentHead = -m_fCurrentSpeed * std::cos(m_fStopDegree);
                m_fStopDegree += m_fPowerDown;
                placeCellsInShock();
                return;
            }
            // Set to exactly 0, so no remainder of the swing carries over into the next spin.
            m_fCurrentHead = 0;
            placeCells();
            if (m_bRunBlur)
                if (engine::RawImage* raw = m_BlurImage.get())
                    raw->transform().setLocalPosition({0, float(m_iHeight), 0});
            onFinish();
            return;
    }
}

// With a height of 100 and an offset of 30, position 0 is at 30 and position 2 at -170.
void CBarUnit::placeCells() {
    for (int p = 0; p <= m_iUnitConut && p < static_cast<int>(m_aryIndex.size()); ++p)
        if (CSlotUnit* unit = getIndex(p))
            unit->transform().setLocalPosition({0, m_fCurrentHead - float(p * m_iHeight), 0});
    blurStep();
}

void CBarUnit::placeCellsInShock() {
    const int n = m_iUnitConut;
    if (static_cast<int>(m_aryIndex.size()) < n + 1) return;
    for (int p = 0; p < n; ++p)
        if (CSlotUnit* unit = getIndex(p))
            unit->transform().setLocalPosition({0, m_fCurrentHead - float(p * m_iHeight), 0});
    CSlotUnit* spare = getIndex(n);
    if (!spare) return;
    // Gives -1 where changeIcon() would use 0, so a missing entry leaves the spare's picture
    // alone.
    const auto entry = [n](const std::vector<int>& list, int count) {
        const int i = n - 1 - count;
        return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : -1;
    };
    if (m_fCurrentHead < 0) {
        // Overshooting downward opens a gap above the top row: the spare fills it.
        spare->transform().setLocalPosition({0, m_fCurrentHead + float(m_iHeight), 0});
        // The flag flips with each change of side, so the spare's picture is set once per swing
        // and not every frame.
        if (m_bChangeWhenShock && _bChangeWhenShock) {
            if (const int s = entry(m_aryinextTarget, m_iNextCount); s >= 0) spare->setIcon(s, false);
            _bChangeWhenShock = false;
        }
    } else {
        spare->transform().setLocalPosition({0, m_fCurrentHead - float(n * m_iHeight), 0});
        if (m_bChangeWhenShock && !_bChangeWhenShock) {
            if (const int s = entry(m_aryipreTarget, m_iPreCount); s >= 0) spare->setIcon(s, false);
            _bChangeWhenShock = true;
        }
    }
}

void CBarUnit::applyBlurWindow() {
    if (engine::RawImage* raw = m_BlurImage.get()) raw->setUvRect({0, m_fBlurUVRect_Y, 1, m_fBlurUVRect_H});
}

// Works in two phases. First the blur picture slides down from its parked place at reel speed,
// 100, 55, 10, 0 at speed 45, with the cells at the visible positions disabled. Then bBlurRun
// scrolls its texture window. On a normal stop bBlurRun outlasts m_bRunBluring, so the blur goes
// on behind the incoming result until touchdown.
void CBarUnit::blurStep() {
    engine::RawImage* raw = m_BlurImage.get();
    if (!m_bRunBlur || !raw) return;
    const float dt = world().clock().deltaTime();
    if (m_bRunBluring) {
        for (int p = 0; p < m_iUnitConut; ++p)
            if (CSlotUnit* unit = getIndex(p)) unit->setEnable(false);
        const float y = raw->transform().localPosition().y;
        if (y > 0) {
            float next = y - m_fCurrentSpeed;
            if (next <= 0) {
                next = 0;
                m_fBlurUVRect_Y += dt * m_fBlurSpeed;
            }
            raw->transform().setLocalPosition({0, next, 0});
            applyBlurWindow();
        } else {
            raw->transform().setLocalPosition({0, 0, 0});
            bBlurRun = true;
            for (auto& cell : m_listSlotUnit)
                if (CSlotUnit* unit = cell.get()) unit->setEnable(false);
        }
    }
    if (bBlurRun) {
        m_fBlurUVRect_Y += dt * m_fBlurSpeed;
        applyBlurWindow();
    }
}

int CBarUnit::getRandomPic() {
    return reelRandomRange(0, m_iSpriteCount);
}

// Picks one symbol by mode and moves that mode's counter on; an empty list falls through to a
// random picture. Lists are read from the back, because symbols enter at the top and the bottom
// one must come first. Next and pre lists are read from entry n - 1, so they need n entries to
// show in full; the ran list starts from its own end and may have any length.
void CBarUnit::changeIcon(int iUnitIndex, bool bEnd, bool _bPre, bool _bNext, bool _bRan) {
    const int n = m_iUnitConut;
    const auto at = [](const std::vector<int>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : 0;
    };
    int symbol = 0;
    if (bEnd) {
        // The first result symbol ends the blur phase and brings the cells back, so the result can
        // be seen rolling in.
        m_bRunBluring = false;
        if (m_bRunBlur)
            for (int p = 0; p < n; ++p)
                if (CSlotUnit* unit = getIndex(p)) unit->setEnable(true);
        symbol = at(m_aryiTarget, n - 1 - m_iEndCount);
        ++m_iEndCount;
    } else if (_bPre && !m_aryipreTarget.empty()) {
        symbol = at(m_aryipreTarget, n - 1 - m_iPreCount);
        ++m_iPreCount;
    } else if (_bNext && !m_aryinextTarget.empty()) {
        symbol = at(m_aryinextTarget, n - 1 - m_iNextCount);
        ++m_iNextCount;
    } else if (_bRan && !m_aryiRanTarget.empty()) {
        symbol = at(m_aryiRanTarget, static_cast<int>(m_aryiRanTarget.size()) - 1 - m_iRanCount);
        ++m_iRanCount;
    } else {
        symbol = getRandomPic();
        // Random symbols are what switch the blur on.
        m_bRunBluring = m_bRunBlur;
    }
    if (CSlotUnit* unit = getIndex(iUnitIndex)) unit->setIcon(symbol, false);
}

void CBarUnit::playStopSound() {
    // Raised as STOP begins, before the reel reaches its rest line; m_funOnTouchGround follows at
    // that point.
    m_funOnStop.raise();
}

void CBarUnit::onFinish() {
    // Idle has to be set before the manager is told: a listener that starts a new spin at once
    // would otherwise be ignored by setRun().
    m_eStep = ESTATE::IDLE;
    m_iTickTime = 0;
    if (m_Mother) m_Mother->onBarStop();
}

}  // namespace slot
