/*
 * Plays the animation phases of a round and keeps the spin's supply values. Each phase starts its
 * cells or reels with a report callback, counts the reports and goes on when the expected number
 * is reached: the win, then the explosions, then the end callback, from which the controller goes
 * on to the supply. A bonus round stops after the win until PlayExpAni is called from outside. The
 * cells and reels must be handed over first, as null ones are skipped. m_iExtraCount runs on
 * through the supply from round to round, so a new spin has to set it back to zero.
 */
#include "games/018/AniMgr.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "games/018/SoundMgr.h"

namespace GameService018 {

// ---- The spin's values ----

GameData& GameData::Instance() {
    static GameData data;
    return data;
}

Board GameData::ParseGameData(const std::vector<int>& values) {
    Board board{};
    // A list of 60 values gives 49 to the board and 11 to the supply. A list shorter than the
    // board leaves the remaining cells 0 and the supply empty.
    const size_t n = std::min(values.size(), size_t(MAX_UNIT));
    std::copy_n(values.begin(), n, board.begin());
    m_iExtraResult.assign(values.begin() + std::ptrdiff_t(n), values.end());
    return board;
}

int GameData::getExtraData(int index) const {
    return index >= 0 && index < count() ? m_iExtraResult[size_t(index)] : -1;
}

// ---- The round's sequences ----

void AniMgr::describe(engine::Type<AniMgr>& type) {
    type.field("m_fPlayAniTime", &AniMgr::m_fPlayAniTime)
        .field("m_fPlayExpAniTime", &AniMgr::m_fPlayExpAniTime)
        .field("m_fPlaySmaillExpAniTime", &AniMgr::m_fPlaySmaillExpAniTime);
}

void AniMgr::UpdateTick(float deltaTime) {
    for (PlayUnit* cell : m_AryPlayUnit)
        if (cell) cell->UpdateTick(deltaTime);
}

void AniMgr::PlayWinAni(const std::vector<LineData>& runs, const std::vector<int>& wilds, bool bonus) {
    m_AryLineData = runs;
    m_iAryWildData = wilds;
    m_bBonus = bonus;
    m_iAniCount = m_iAniBackCount = 0;
    m_bWinUnit.fill(false);
    // Marking the cells first counts a cell shared by two runs once: two runs of three that cross
    // in one cell start five animations and expect five reports.
    for (const LineData& run : runs)
        for (const int cell : run.m_iAryUnitData) m_bWinUnit[size_t(cell)] = true;
    // Wilds outside the runs get no callback, so the phase does not wait for them.
    for (const int cell : wilds)
        if (PlayUnit* unit = m_AryPlayUnit[size_t(cell)]; unit && !m_bWinUnit[size_t(cell)])
            unit->PlayWildAni(m_fPlayAniTime);
    const auto self = engine::Ref<AniMgr>(this);
    for (int cell = 0; cell < MAX_UNIT; ++cell) {
        PlayUnit* unit = m_AryPlayUnit[size_t(cell)];
        if (!unit || !m_bWinUnit[size_t(cell)]) continue;
        unit->bWin(true);
        ++m_iAniCount;
        unit->PlayAni(m_fPlayAniTime, [self] {
            if (self) self->winReported();
        });
    }
    if (m_iAniCount == 0) winReported();
}

void AniMgr::winReported() {
    // With five cells counted, reports one to four return and the fifth goes on; a sixth makes the
    // count 6 and returns too. A count of zero passes straight through.
    if (m_iAniCount > 0 && ++m_iAniBackCount != m_iAniCount) return;
    if (m_bBonus) {
        // A copy is called, because the callback may replace m_AniCallBack while it is still
        // running.
        if (auto done = m_AniCallBack) done();
        return;
    }
    PlayExpAni();
}

void AniMgr::PlayWildAni(const std::vector<int>& wilds, CallBack done) {
    m_WildAniCallBack = std::move(done);
    m_iWildAniCount = m_iWildAniBackCount = 0;
    const auto self = engine::Ref<AniMgr>(this);
    for (const int cell : wilds) {
        PlayUnit* unit = m_AryPlayUnit[size_t(cell)];
        if (!unit) continue;
        ++m_iWildAniCount;
        unit->PlayWildAni(m_fPlayAniTime, [self] {
            if (!self || ++self->m_iWildAniBackCount != self->m_iWildAniCount) return;
            if (auto end = std::move(self->m_WildAniCallBack)) end();
        });
    }
    // With no cell started no report will come, so the end is called here.
    if (m_iWildAniCount == 0)
        if (auto end = std::move(m_WildAniCallBack)) end();
}

void AniMgr::PlayExpAni() {
    m_iAniCount = m_iAniBackCount = 0;
    if (SoundMgr* s = SoundMgr::GetInstance()) s->PlaySound(SoundMgr::EXPLODE);
    const auto self = engine::Ref<AniMgr>(this);
    const auto report = [self] {
        if (self) self->expReported();
    };
    for (const LineData& run : m_AryLineData)
        for (const int cell : run.m_iAryUnitData) {
            PlayUnit* unit = m_AryPlayUnit[size_t(cell)];
            if (!unit || unit->bDoAni()) continue;
            ++m_iAniCount;
            unit->PlayExpAni(m_fPlayExpAniTime, report);
            // A run of this one cell asks explosionSet for the surroundings of that cell alone.
            LineData one;
            one.m_iAryUnitData = {cell};
            const auto around = explosionSet({one});
            for (int n = 0; n < MAX_UNIT; ++n) {
                PlayUnit* neighbour = m_AryPlayUnit[size_t(n)];
                if (n == cell || !around[size_t(n)] || !neighbour || neighbour->bExplosion()) continue;
                neighbour->PlaySmallExpAni(m_fPlaySmaillExpAniTime, report);
            }
        }
    if (m_iAniCount == 0) expReported();
}

void AniMgr::expReported() {
    // Every explosion, big or small, reports here; the phase ends at the report that equals the cells counted,
    // which the small explosions of the neighbours may bring before the longer ones are over.
    if (m_iAniCount > 0 && ++m_iAniBackCount != m_iAniCount) return;
    if (auto done = m_AniCallBack) done();
}

void AniMgr::SupplyIcon(CallBack done) {
    m_SupplyCallBack = std::move(done);
    int needed = 0;
    for (CBarUnit* reel : m_AryBarUnit)
        if (reel) needed += reel->getExplosion();
    // Checked before a value is taken, so a short list leaves m_iExtraCount as it was. With 10
    // values used and 5 needed, a list of 15 plays and a list of 14 does not.
    if (m_iExtraCount + needed > GameData::Instance().count()) {
        // Values past the server's list cannot be played: the spin ends as it stands.
        if (auto shortOf = m_ShortCallBack) shortOf();
        return;
    }
    m_iReelBackCount = 0;
    // The values of all reels are drawn before the first reel starts, in reel order: if reel 0
    // needs two and reel 1 one, reel 0 gets the next two values and reel 1 the third.
    for (int reel = 0; reel < BAR_COUNT; ++reel) {
        m_iAryReData[size_t(reel)].clear();
        if (CBarUnit* unit = m_AryBarUnit[size_t(reel)])
            for (int k = unit->getExplosion(); k > 0; --k)
                m_iAryReData[size_t(reel)].push_back(GameData::Instance().getExtraData(m_iExtraCount++));
    }
    const auto self = engine::Ref<AniMgr>(this);
    // A missing reel reports for itself, since the phase waits for BAR_COUNT reports.
    for (int reel = 0; reel < BAR_COUNT; ++reel) {
        if (CBarUnit* unit = m_AryBarUnit[size_t(reel)])
            unit->SupplyIcon(m_iAryReData[size_t(reel)], [self] {
                if (self) self->reelReported();
            });
        else
            reelReported();
    }
}

void AniMgr::reelReported() {
    if (++m_iReelBackCount != BAR_COUNT) return;
    // Moved out before the call, so that the callback can start another supply and store its own.
    if (auto done = std::move(m_SupplyCallBack)) done();
}

}  // namespace GameService018
