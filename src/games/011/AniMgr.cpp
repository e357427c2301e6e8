/*
 * Runs one cascade step as a chain of phases: win or bonus animation, explosion, lift and fall.
 * Each phase hands its cells or reels a report callback and moves on at the last report; the
 * phases share two counters, which go back to zero as a phase starts. A bonus step ends once its
 * cells have played, and BonusOverCheck later carries the same win list on to the explosion.
 * PlayWinAni has to come first, as it sets that list and the refills.
 */
#include "games/011/AniMgr.h"

#include "games/011/SoundMgr.h"

namespace GameService011 {

std::shared_ptr<AniMgr> AniMgr::make() {
    auto manager = std::make_shared<AniMgr>();
    // Only a weak pointer to itself is kept; a shared one would keep the manager alive for ever.
    manager->m_self = manager;
    return manager;
}

void AniMgr::setPlayUnit(const std::array<PlayUnit*, MAX_UNIT>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) m_AryPlayUnit[i] = cells[i];
}

void AniMgr::setBarUnit(const std::array<CBarUnit*, BAR_COUNT>& reels) {
    for (size_t i = 0; i < reels.size(); ++i) m_AryBarUnit[i] = reels[i];
}

PlayUnit* AniMgr::cell(int index) const {
    return index >= 0 && index < MAX_UNIT ? m_AryPlayUnit[size_t(index)].get() : nullptr;
}

std::function<void()> AniMgr::report(void (AniMgr::*step)()) {
    return [weak = m_self, step] {
        // The lock also holds the manager while the step runs, even if an end callback drops the
        // last other owner.
        if (auto self = weak.lock()) (self.get()->*step)();
    };
}

void AniMgr::PlayWinAni(std::vector<LineData>& wins, bool bonus, const std::vector<int>& extras, AniEndCallBack done) {
    // The list is kept by pointer, so it has to outlive the step and a bonus game that follows;
    // the refills are copied.
    m_AryLineData = &wins;
    m_iAryExtraData = extras;
    m_AniCallBack = std::move(done);
    if (bonus)
        PlayBonus();
    else
        Play();
}

void AniMgr::BonusOverCheck(AniEndCallBack done) {
    m_AniCallBack = std::move(done);
    if (!m_AryLineData || m_AryLineData->empty())
        Explode();
    else
        Play();
}

// ---- Line wins ----

void AniMgr::Play() {
    m_iAniCount = m_iAniBackCount = 0;
    // A cell on several lines animates once.
    for (const LineData& win : *m_AryLineData)
        for (const int index : win.m_iAryUnitData)
            if (PlayUnit* unit = cell(index); unit && !unit->m_bDoAni()) {
                ++m_iAniCount;
                unit->DoWinAni(m_fPlayAniTime, report(&AniMgr::WinEnd));
            }
    // With no cell started no report will come, so the phase ends itself.
    if (m_iAniCount == 0) WinEnd();
}

void AniMgr::WinEnd() {
    // With three cells started, reports 1 and 2 return here and report 3 goes on.
    if (m_iAniCount > 0 && ++m_iAniBackCount < m_iAniCount) return;
    for (const LineData& win : *m_AryLineData)
        if (win.m_iLine >= 0 && win.m_iLine < LINE_COUNT)
            for (const int index : GameData::m_LineRule[size_t(win.m_iLine)])
                if (PlayUnit* unit = cell(index)) unit->bExplosion(true);
    Explode();
}

// ---- The bonus ----

void AniMgr::PlayBonus() {
    m_iAniCount = m_iAniBackCount = 0;
    if (SoundMgr* s = SoundMgr::GetInstance()) s->PlaySound(SoundMgr::BONUS);
    if (!m_AryLineData->empty())
        for (const int index : m_AryLineData->front().m_iAryUnitData)
            if (PlayUnit* unit = cell(index); unit && !unit->m_bDoAni()) {
                ++m_iAniCount;
                unit->PlayBonus(m_fPlayAniTime, report(&AniMgr::BonusEnd));
            }
    if (m_iAniCount == 0) BonusEnd();
}

void AniMgr::BonusEnd() {
    if (m_iAniCount > 0 && ++m_iAniBackCount < m_iAniCount) return;
    if (!m_AryLineData->empty()) {
        for (const int index : m_AryLineData->front().m_iAryUnitData)
            if (PlayUnit* unit = cell(index)) {
                unit->bExplosion(true);
                unit->iIconIndex(kEmpty);
            }
        // The entry goes only after its cells are marked; BonusOverCheck then finds just the line
        // wins.
        m_AryLineData->erase(m_AryLineData->begin());
    }
    // Called through a copy, because the callback may start the next step and replace the member
    // while it runs.
    if (auto done = m_AniCallBack) done();
}

// ---- Explosion, lift and fall ----

void AniMgr::Explode() {
    m_iAniCount = m_iAniBackCount = 0;
    if (SoundMgr* s = SoundMgr::GetInstance()) s->PlaySound(SoundMgr::EXPLODE);
    std::vector<PlayUnit*> going;
    for (int i = 0; i < MAX_UNIT; ++i)
        if (PlayUnit* unit = cell(i); unit && unit->bExplosion()) going.push_back(unit);
    m_iAniCount = int(going.size());
    for (PlayUnit* unit : going) unit->PlayExpAni(m_fPlayExpAniTime, report(&AniMgr::ExpEnd));
    if (m_iAniCount == 0) ExpEnd();
}

void AniMgr::ExpEnd() {
    if (m_iAniCount > 0 && ++m_iAniBackCount < m_iAniCount) return;
    // The explosion marks stay on here, since Fall counts each reel's lost cells from them.
    for (int i = 0; i < MAX_UNIT; ++i)
        if (PlayUnit* unit = cell(i); unit && unit->bExplosion()) unit->setPosUp();
    Fall();
}

void AniMgr::Fall() {
    m_iAniCount = m_iAniBackCount = 0;
    std::array<int, BAR_COUNT> lost{};
    for (int i = 0; i < MAX_UNIT; ++i)
        if (PlayUnit* unit = cell(i); unit && unit->bExplosion()) ++lost[size_t(i / BAR_UNIT)];
    m_iAryReData = {};
    for (const int target : refillOrder(lost)) {
        if (m_iExtraCount >= int(m_iAryExtraData.size())) {
            // The server sent too few refills: the step cannot end.
            if (auto onShort = m_onShort) onShort();
            return;
        }
        // With three cells a reel, target 7 is reel 2, slot 1. The extra counter is not reset
        // here, so the next step takes up where this one stopped.
        m_iAryReData[size_t(target / BAR_UNIT)][size_t(target % BAR_UNIT)] = m_iAryExtraData[size_t(m_iExtraCount++)];
    }
    for (int reel = 0; reel < BAR_COUNT; ++reel)
        if (CBarUnit* bar = m_AryBarUnit[size_t(reel)].get())
            bar->setDown(reel, m_iAryReData[size_t(reel)], report(&AniMgr::FallEnd));
        else
            FallEnd();
}

void AniMgr::FallEnd() {
    // Compared with the number of reels, as the start count stays 0 in this phase; a missing reel
    // reports at once so that the sum still comes out.
    if (++m_iAniBackCount < BAR_COUNT) return;
    if (auto done = m_AniCallBack) done();
}

}  // namespace GameService011
