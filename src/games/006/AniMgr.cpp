/*
 * Drives the cell animations of a spin in passes: scatter, bonus or win. Each pass starts effects
 * on its cells, counts them, and hands every started cell a report function; when the last report
 * is in, the end callback runs and the owner decides what comes next. The record list is borrowed
 * from the caller by pointer, so it must outlive the passes played on it.
 */
#include "games/006/AniMgr.h"

#include <algorithm>
#include <memory>

namespace GameService006 {

void AniMgr::setPlayUnits(const std::vector<PlayUnit*>& cells) {
    m_AryPlayUnit.assign(cells.begin(), cells.end());
}

PlayUnit* AniMgr::cell(int index) const {
    return index >= 0 && index < static_cast<int>(m_AryPlayUnit.size()) ? m_AryPlayUnit[size_t(index)].get() : nullptr;
}

// Raising the pass number is what silences old reports: one made in pass 3 does nothing once the
// number is 4, so it can't be counted towards the new pass.
void AniMgr::reset() {
    m_iStarted = 0;
    m_iEnded = 0;
    ++m_iPass;
}

std::function<void()> AniMgr::report(void (AniMgr::*step)()) {
    // The cells keep the report; once the manager has gone, or its pass has, the report is dropped.
    return [self = std::weak_ptr<AniMgr>(m_self), step, pass = m_iPass] {
        const auto manager = self.lock();
        if (manager && pass == manager->m_iPass) (manager.get()->*step)();
    };
}

std::vector<LineData>::iterator AniMgr::bonusRecord(std::vector<LineData>& records) {
    return std::find_if(records.begin(), records.end(), [](const LineData& r) { return r.iIcon == kBonus; });
}

void AniMgr::PlayWinAni(std::vector<LineData>& records, bool bBonus) {
    m_listLineData = &records;
    m_bBonus = bBonus;
    reset();
    if (!bBonus) {
        std::vector<bool> begun(size_t(BAR_COUNT), false);
        for (const LineData& record : records)
            for (const int index : record.iAryUnitData) {
                PlayUnit* unit = cell(index);
                // A cell shared by several lines starts once. Lines over cells 0, 1, 2 and 0, 4, 8
                // start five effects, not six, and so wait for five reports. The null test comes
                // first because cell() also turns away indexes out of range.
                if (!unit || begun[size_t(index)]) continue;
                begun[size_t(index)] = true;
                unit->bWin = true;
                ++m_iStarted;
                unit->PlayAni(m_fPlayAniTime, report(&AniMgr::PlayAniRunOver));
            }
        // With no effect started no report will arrive, so the pass has to end here or the spin
        // would hang.
        if (m_iStarted == 0) passEnded();
        return;
    }
    // The bonus line plays its effect while every other cell darkens.
    const auto bonus = bonusRecord(records);
    std::vector<bool> inLine(size_t(BAR_COUNT), false);
    if (bonus != records.end())
        for (const int index : bonus->iAryUnitData)
            if (index >= 0 && index < BAR_COUNT) inLine[size_t(index)] = true;
    for (int index = 0; index < BAR_COUNT; ++index) {
        PlayUnit* unit = cell(index);
        if (!unit) continue;
        if (!inLine[size_t(index)]) {
            // Darkened cells get no report and aren't counted; the pass waits for the bonus line
            // alone.
            unit->PlayBlack(m_fPlayAniTime);
            continue;
        }
        unit->bWin = true;
        ++m_iStarted;
        unit->PlayBonus(m_fPlayAniTime, report(&AniMgr::BonusAniRunOver));
    }
    // Goes through the report function rather than passEnded() so that the bonus record is still
    // removed.
    if (m_iStarted == 0) BonusAniRunOver();
}

void AniMgr::PlayScatterAni(std::vector<LineData>& records) {
    m_listLineData = &records;
    PLayScatterAni();
}

void AniMgr::PLayScatterAni() {
    reset();
    // Relies on the caller having the scatter record at the front; the record's symbol isn't
    // checked.
    if (m_listLineData && !m_listLineData->empty())
        for (const int index : m_listLineData->front().iAryUnitData)
            if (PlayUnit* unit = cell(index)) {
                unit->bWin = true;
                ++m_iStarted;
                unit->PlayAni(m_fPlayAniTime, report(&AniMgr::ScatterAniRunOver));
            }
    if (m_iStarted == 0) passEnded();
}

void AniMgr::ScatterOverCheck(std::function<void()> callback) {
    setAniEndCallBack(std::move(callback));
    if (m_listLineData) PlayWinAni(*m_listLineData, false);
}

void AniMgr::BonusOverCheck(std::function<void()> callback) {
    setAniEndCallBack(std::move(callback));
    if (m_listLineData) PlayWinAni(*m_listLineData, false);
}

void AniMgr::ResetAll() {
    reset();
    m_listLineData = nullptr;
    m_bBonus = false;
}

void AniMgr::PlayAniRunOver() {
    if (++m_iEnded >= m_iStarted) passEnded();
}

void AniMgr::ScatterAniRunOver() {
    if (++m_iEnded >= m_iStarted) passEnded();
}

void AniMgr::BonusAniRunOver() {
    // With three cells started, the first two reports return here and the third goes on. A count
    // of zero passes straight through, for the call made when nothing started.
    if (m_iStarted > 0 && ++m_iEnded < m_iStarted) return;
    if (m_listLineData) {
        const auto bonus = bonusRecord(*m_listLineData);
        // Shortens the caller's own list, before the end callback runs, so the callback already
        // sees it without the bonus record.
        if (bonus != m_listLineData->end()) m_listLineData->erase(bonus);
    }
    passEnded();
}

void AniMgr::passEnded() {
    if (m_AniEndCallBack) m_AniEndCallBack();
}

}  // namespace GameService006
