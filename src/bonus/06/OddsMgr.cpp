/*
 * Rolls random multiplier texts over the four cups, settles them on the given values and then
 * calls back once. For a cup, the start delay leads to startRoll and the roll time to endRoll; the
 * last cup to end starts a shared closing delay that releases the callback. Update drives these
 * timers and draws the random faces, so clearing m_bTimerActive freezes the whole sequence.
 */
#include "bonus/06/OddsMgr.h"

#include "bonus/06/rules/CupGameData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "slot/reels/ReelRandom.h"

namespace Bonus06 {

void OddsMgr::describe(engine::Type<OddsMgr>& type) {
    type.field("m_imgCollect", &OddsMgr::m_imgCollect)
        .field("m_uimcgOdds", &OddsMgr::m_uimcgOdds)
        .field("m_fAryDelayTime", &OddsMgr::m_fAryDelayTime)
        .field("m_fRadomDuration", &OddsMgr::m_fRadomDuration)
        .field("m_fRadomEndDelayTime", &OddsMgr::m_fRadomEndDelayTime)
        .field("m_soundMgr", &OddsMgr::m_soundMgr);
}

const std::vector<std::string>& OddsMgr::faces(int level) {
    // Level 0 has no empty entry, so the collect picture can turn up during a roll only at levels
    // 1 and 2.
    static const std::array<std::vector<std::string>, 3> tables = {{
        {"x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9", "x10", "x15"},
        {"", "x3", "x5", "x6", "x7", "x8", "x9", "x10", "x15", "x20", "x30", "x40", "x50", "x60"},
        {"", "x3", "x5", "x10", "x15", "x30", "x50", "x60", "x70", "x80", "x90", "x100", "x150"},
    }};
    return tables[level >= 0 && level < 3 ? level : 0];
}

void OddsMgr::init() {
    // Both lists must hold exactly four entries; otherwise m_bReady stays false, setOdds ignores
    // its calls and a roll completes at once.
    if (m_imgCollect.size() != CUP_NUM || m_uimcgOdds.size() != CUP_NUM) return;
    m_bReady = true;
    for (int i = 0; i < CUP_NUM; ++i) {
        if (m_imgCollect[i]) m_imgCollect[i]->object().setActive(false);
        if (m_uimcgOdds[i]) m_uimcgOdds[i]->ShowWords(m_sInitNum);
    }
}

void OddsMgr::setOddsLevel(int level) {
    if (level >= 0 && level < 3) m_iLevel = level;
}

void OddsMgr::setOdds(int cup, const std::string& text) {
    if (!m_bReady || cup < 0 || cup >= CUP_NUM) return;
    if (m_imgCollect[cup]) m_imgCollect[cup]->object().setActive(text.empty());
    if (m_uimcgOdds[cup]) m_uimcgOdds[cup]->ShowWords(text);
}

void OddsMgr::setAllOdds(const std::vector<int>& values) {
    if (values.size() != CUP_NUM) return;
    for (int i = 0; i < CUP_NUM; ++i) setOdds(i, oddsText(values[i]));
}

void OddsMgr::showRadomOdds(std::vector<int> values, base::Callback<> callback) {
    if (m_soundMgr) m_soundMgr->playSound("ngRoll", true);
    m_endCallback = std::move(callback);
    if (!m_bReady || values.size() != CUP_NUM) {
        // Nothing to roll: the labels stay as they are, and the round goes on.
        if (m_soundMgr) m_soundMgr->stopSound("ngRoll");
        // The member is emptied before the call, so a callback that starts the next roll can store
        // its own there.
        base::Callback<> done = std::move(m_endCallback);
        m_endCallback = {};
        done();
        return;
    }
    m_iRadomCount = CUP_NUM;
    for (int i = 0; i < CUP_NUM; ++i) {
        m_sAryFinalOdds[i] = oddsText(values[i]);
        // Cups beyond the delay list get no delay: with {0, 0.2}, cups 2 and 3 get 0.
        const float delay = i < static_cast<int>(m_fAryDelayTime.size()) ? m_fAryDelayTime[i] : 0.0f;
        m_DelayTimer[i].delayToCallback(delay, [this](int cup) { startRoll(cup); }, i);
    }
}

void OddsMgr::startRoll(int cup) {
    m_bRolling[cup] = true;
    m_RadomTimer[cup].delayToCallback(m_fRadomDuration, [this](int c) { endRoll(c); }, cup);
}

void OddsMgr::endRoll(int cup) {
    m_bRolling[cup] = false;
    setOdds(cup, m_sAryFinalOdds[cup]);
    // Starting from 4, only the fourth ending passes this line. rolling() is false from then on,
    // although the callback still waits out the end delay.
    if (--m_iRadomCount > 0) return;
    if (m_soundMgr) m_soundMgr->stopSound("ngRoll");
    m_CallbackDelayTimer.delayToCallback(m_fRadomEndDelayTime, [this] {
        base::Callback<> done = std::move(m_endCallback);
        m_endCallback = {};
        done();
    });
}

void OddsMgr::Update() {
    if (!m_bTimerActive) return;
    for (int i = 0; i < CUP_NUM; ++i) {
        m_DelayTimer[i].UpdateTween(true);
        m_RadomTimer[i].UpdateTween(true);
        // Tested after the timers have run: endRoll may just have cleared the flag, and a random
        // face drawn now would cover the final value.
        if (m_bRolling[i]) {
            const auto& table = faces(m_iLevel);
            setOdds(i, table[slot::reelRandomRange(0, static_cast<int>(table.size()))]);
        }
    }
    m_CallbackDelayTimer.UpdateTween(true);
}

}  // namespace Bonus06
