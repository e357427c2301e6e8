/*
 * Steps the board through its animations by counting: a phase clears two shared counters, starts
 * cell animations that carry a report back, and its last report opens the next phase. Win, freeze
 * and explosion follow one another unaided, but the chain halts after a bonus line until
 * BonusOverCheck, and after the explosion until MoveUnitUp; m_AniCallBack tells the owner of both
 * halts. The bExplosion marks on the cells carry the outcome of the win phases to the explosion
 * and the lift. Refills and free-round starts draw on the same m_iRound, so the order of calls
 * decides which extra block each one gets.
 */
#include "games/007/AniMgr.h"

#include "games/007/SoundMgr.h"
#include "games/007/rules/Cascade.h"

namespace GameService007 {

namespace {

void sound(int clip) {
    if (SoundMgr* s = SoundMgr::GetInstance()) s->PlaySound(clip);
}

}  // namespace

void AniMgr::setPlayUnit(const std::array<PlayUnit*, MAX_UNIT>& cells) {
    m_AryPlayUnit = cells;
}

void AniMgr::setBarUnit(const std::array<PlayBarUnit*, BAR_COUNT>& columns) {
    // The first set of columns stays; a later call changes nothing, unlike setPlayUnit, which
    // replaces the cells.
    if (m_bBarSet) return;
    m_AryBarUnit = columns;
    m_bBarSet = true;
}

void AniMgr::finish(AniEndCallBack& callback) {
    // Calls a copy, because the callback may store a new one in the same member, as BonusOverCheck
    // does, and would otherwise destroy the function while it runs.
    if (auto done = callback) done();
}

void AniMgr::PlayWinAni(const std::vector<LineData>& wins, bool bonus, bool freeBonus) {
    m_AryLineData = wins;
    m_bBonus = bonus;
    m_bFreeBonus = freeBonus;
    // Just the first entry is tested, so a bonus line has to lead the list to get its own phase.
    if (m_bBonus && !m_AryLineData.empty() && m_AryLineData.front().bBonus)
        PlayBonus();
    else
        PlayAni();
}

// ---- The bonus line ----

void AniMgr::PlayBonus() {
    CallReset();
    sound(6);
    const LineData& bonus = m_AryLineData.front();
    for (const int c : bonus.iAryUnitData) {
        PlayUnit* unit = cell(c);
        if (!unit) continue;
        if (!unit->m_bDoAni()) unit->PlayBonus(m_fPlayAniTime, [this] { BonusAniRunOver(); });
        ++m_iAniCount;
    }
    if (m_iAniCount == 0) BonusAniRunOver();
}

void AniMgr::BonusAniRunOver() {
    if (++m_iAniBackCount < m_iAniCount) return;
    m_bBonus = false;
    if (!m_AryLineData.empty()) {
        for (const int c : m_AryLineData.front().iAryUnitData)
            if (PlayUnit* unit = cell(c)) {
                unit->bExplosion(true);
                unit->iIconIndex(kEmpty);
            }
        // With its line dropped, BonusOverCheck sees the other wins alone, while PlayExpAni still
        // finds the bonus cells by their marks.
        m_AryLineData.erase(m_AryLineData.begin());
    }
    finish(m_AniCallBack);
}

void AniMgr::BonusOverCheck(AniEndCallBack callback) {
    m_AniCallBack = std::move(callback);
    if (m_AryLineData.empty())
        PlayExpAni();
    else
        PlayAni();
}

// ---- The win, the freeze and the explosion ----

void AniMgr::PlayAni() {
    CallReset();
    sound(6);
    for (const LineData& win : m_AryLineData)
        for (const int c : win.iAryUnitData) {
            PlayUnit* unit = cell(c);
            if (!unit) continue;
            if (m_bFreeGame && CheckFreeUnit(c)) {
                // A held corner animates with an empty callback and stays out of the count, so the
                // phase does not wait for it.
                if (!unit->m_bDoAni()) unit->DoAni(m_fPlayAniTime, {}, true, true);
                continue;
            }
            // A cell shared by two wins plays and counts once: two lines of three cells with one
            // in common wait for five reports.
            if (unit->m_bDoAni()) continue;
            ++m_iAniCount;
            unit->DoAni(m_fPlayAniTime, [this] { PlayAniRunOver(); }, m_bFreeGame, false);
        }
    if (m_iAniCount == 0) {
        m_iAniCount = m_iAniBackCount = 0;
        PlayAniRunOver();
    }
}

void AniMgr::PlayAniRunOver() {
    if (++m_iAniBackCount < m_iAniCount) return;
    // Every cell of every win is blown, a second bonus line's too (by its own cells), but never a held corner.
    for (const LineData& win : m_AryLineData)
        for (const int c : win.iAryUnitData)
            if (!(m_bFreeGame && CheckFreeUnit(c)))
                if (PlayUnit* unit = cell(c)) unit->bExplosion(true);
    FreezeAni();
}

void AniMgr::FreezeAni() {
    CallReset();
    std::array<bool, MAX_UNIT> started{};
    for (const LineData& win : m_AryLineData)
        for (const int c : win.iAryUnitData) {
            PlayUnit* unit = cell(c);
            if (!unit || started[size_t(c)] || (m_bFreeGame && CheckFreeUnit(c)) || unit->m_bDoAni()) continue;
            // Remembers the cell for this loop, so one that lies in two wins is frozen and counted
            // once whatever its animation flag says.
            started[size_t(c)] = true;
            ++m_iAniCount;
            unit->PlayFreeze(m_fFreezeTime, [this] { FreezeOver(); });
        }
    if (m_iAniCount == 0) PlayExpAni();
}

void AniMgr::FreezeOver() {
    if (++m_iAniBackCount < m_iAniCount) return;
    PlayExpAni();
}

void AniMgr::PlayExpAni() {
    CallReset();
    sound(5);
    for (int c = 0; c < MAX_UNIT; ++c) {
        PlayUnit* unit = cell(c);
        // Goes by the marks and not by the list of wins, which no longer holds a bonus line that
        // has played.
        if (!unit || !unit->bExplosion()) continue;
        unit->UnitImageEnable(false);
        ++m_iAniCount;
        unit->PlayExpAni(m_fPlayExpAniTime, [this] { ExplosionRunOver(); });
    }
    if (m_iAniCount == 0) {
        // Starting at -1 lets the direct call step to 0, which matches a count of 0 and ends the
        // phase.
        m_iAniBackCount = -1;
        ExplosionRunOver();
    }
}

void AniMgr::ExplosionRunOver() {
    if (++m_iAniBackCount < m_iAniCount) return;
    // With the marks cleared, a later MoveUnitUp finds no cell to lift.
    if (m_bFreeBonus)
        for (PlayUnit* unit : m_AryPlayUnit)
            if (unit) unit->bExplosion(false);
    finish(m_AniCallBack);
}

// ---- The cascade ----

void AniMgr::MoveUnitUp() {
    for (PlayUnit* unit : m_AryPlayUnit)
        if (unit && unit->bExplosion()) unit->setPosUp();
    UnitFallDown();
}

void AniMgr::UnitFallDown() {
    CallReset();
    m_iFallBack = 0;
    if (!AddReData()) {
        // No block for this refill: the spin ends on the server's figures.
        for (PlayUnit* unit : m_AryPlayUnit)
            if (unit && unit->bExplosion()) unit->bExplosion(false);
        // The spin leaves the chain here: m_Missing is told and m_AniCallBack is not called for
        // this fall.
        if (auto missing = m_Missing) missing();
        return;
    }
    for (int column = 0; column < BAR_COUNT; ++column)
        if (PlayBarUnit* bar = m_AryBarUnit[size_t(column)])
            bar->setDown(column, m_iAryReData[size_t(column)], [this] { FallDownOver(); });
}

bool AniMgr::AddReData() {
    std::array<int, BAR_COUNT> counts{};
    GameData::ReData needs;
    for (int column = 0; column < BAR_COUNT; ++column) {
        const PlayBarUnit* bar = m_AryBarUnit[size_t(column)];
        counts[size_t(column)] = bar ? bar->getExplosion() : 0;
        // The lengths tell the data how many values each column needs: two blown cells ask for two
        // values, none for an empty list. They must be set before the block is read.
        needs[size_t(column)].assign(size_t(counts[size_t(column)]), 0);
    }
    m_GameData.setDataLength(needs);
    const auto values = m_bFreeGame ? m_GameData.getFreeData(m_iRound) : m_GameData.getReData(m_iRound);
    if (!values) return false;
    m_iAryReData = spreadReData(counts, *values);
    // Moves on only after a block was found, so a failed read leaves the round where it was.
    ++m_iRound;
    return true;
}

void AniMgr::FallDownOver() {
    // Waits for all BAR_COUNT columns, so one with nothing blown has to report as well.
    if (++m_iFallBack < BAR_COUNT) return;
    finish(m_AniCallBack);
}

// ---- The free rounds ----

void AniMgr::ReadyFreeGame() {
    for (int column = 0; column < BAR_COUNT; ++column)
        if (PlayBarUnit* bar = m_AryBarUnit[size_t(column)]) bar->RemoveAssign(column);
}

void AniMgr::StartFreeGameAni(FreeGameCallBack callback) {
    m_FreeCallBack = std::move(callback);
    m_bFreeGame = true;
    // The explosion switched off the pictures of the blown cells; they are shown again before the
    // corners are set.
    for (PlayUnit* unit : m_AryPlayUnit)
        if (unit) unit->UnitImageEnable(true);
    CallReset();
    for (const int corner : m_iAryFreeGameUnit)
        if (PlayUnit* unit = cell(corner)) {
            ++m_iAniCount;
            unit->setFreeGameUnit(corner, [this] { OnFreeUnitSetOver(); });
        }
    if (m_iAniCount == 0) {
        m_iAniBackCount = -1;
        OnFreeUnitSetOver();
    }
}

void AniMgr::ContinueFreeGameAni(FreeGameCallBack callback) {
    m_FreeCallBack = std::move(callback);
    m_bFreeGame = true;
    for (int column = 0; column < BAR_COUNT; ++column)
        if (PlayBarUnit* bar = m_AryBarUnit[size_t(column)]) bar->ContinueRemoveAssign(column);
    // No corner animation is awaited here: a count of 1 is met by the direct call below, which
    // steps the reports from 0 to 1.
    m_iAniCount = 1;
    m_iAniBackCount = 0;
    OnFreeUnitSetOver();
}

void AniMgr::OnFreeUnitSetOver() {
    if (++m_iAniBackCount < m_iAniCount) return;
    for (const int corner : m_iAryFreeGameUnit)
        if (PlayUnit* unit = cell(corner)) unit->PlayFreeUnitEffect(true);
    // The first board of a round uses up a block of its own. If none is left, the callback
    // receives an empty board and m_Missing is not called.
    const auto board = m_GameData.getFreeStartData(m_iRound);
    if (board) ++m_iRound;
    if (auto callback = m_FreeCallBack) callback(board);
}

void AniMgr::StopFreeGame() {
    // From here on the corners are counted, blown and exploded like other cells.
    m_bFreeGame = false;
    for (const int corner : m_iAryFreeGameUnit)
        if (PlayUnit* unit = cell(corner)) unit->PlayFreeUnitEffect(false);
}

}  // namespace GameService007
