/*
 * Runs a spin and its win presentation on screen. StartRun clears the lines and sets the reels
 * going, stopReelsOn gives them the result, and their finish comes back through OnBarStop to the
 * frame. In the presentation, PlayAni flashes the winning cells, AniBack hands the win to the
 * count-up, and OnAddScoreEnd leads to the bonus or to the stored end callback. Initial must come
 * before the first spin, since it connects the reels' finish and the presentation's callbacks.
 */
#include "games/032/View.h"

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService032 {

// ---- The presentation ----

void VAniMgr::PlayAni(std::shared_ptr<AllWinData> wins, std::function<void()> done) {
    m_AllWinData = std::move(wins);
    m_AniCallBack = std::move(done);
    // One flag per cell, so a cell that belongs to several lines, or is listed twice by one line,
    // flashes and is waited for only once.
    m_bUnitWin.fill(false);
    for (const SingleWinData& record : m_AllWinData->m_WinData.m_listSingleWinData)
        for (int cell : record.m_listAryiWinUnit)
            if (cell >= 0 && cell < kCells) m_bUnitWin[size_t(cell)] = true;
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::WIN);
    m_cellEnds.start();
    for (int cell = 0; cell < kCells; ++cell) {
        if (!m_bUnitWin[size_t(cell)]) continue;
        PlayUnit* unit = m_Bar ? m_Bar->cell(cell) : nullptr;
        if (!unit) continue;
        // Expected before its animation starts, so even an end reported during the call finds its
        // cell counted.
        m_cellEnds.expect();
        unit->DoWinAni(m_fPlayAniTime, [this] { AniBack(); });
    }
    if (m_LineAni)
        for (int entry : m_AllWinData->m_WinData.m_list_iLine) m_LineAni->showLine(entry);
    // Without a cell to flash (no cells in the scene) the count-up follows at once.
    m_cellEnds.started([this] { AniBack(); });
}

void VAniMgr::AniBack() {
    if (!m_cellEnds.arrive()) return;
    if (m_AddScore) m_AddScore(m_AllWinData ? m_AllWinData->m_WinData.iWinScore : 0);
}

void VAniMgr::OnAddScoreEnd() {
    // With a bonus the end callback stays stored until BonusBack, so the presentation remains open
    // during the bonus game.
    if (m_AllWinData && m_AllWinData->m_WinData.m_bBonus) {
        if (m_BonusCallBack) m_BonusCallBack();
        return;
    }
    BonusBack();
}

void VAniMgr::BonusBack() {
    // Moved out before the call, so a presentation started from inside it can store its own
    // callback.
    if (auto done = std::move(m_AniCallBack)) done();
}

// ---- The view ----

void GameSerivice32View::describe(engine::Type<GameSerivice32View>& type) {
    type.base<GameCommon::MvcView<ResultData, AllWinData>>()
        .field("m_Bar", &GameSerivice32View::m_Bar)
        .field("m_SpriteGroup", &GameSerivice32View::m_SpriteGroup)
        .field("m_LineAni", &GameSerivice32View::m_LineAni);
}

void GameSerivice32View::Initial(slot::CGameControlMgr* panel) {
    m_ControllerMgr = panel;
    if (CBarMachine* bars = m_Bar.get()) {
        bars->m_funFinish.add(base::Callback<>::member(this, &GameSerivice32View::OnBarStop));
        bars->SetBarPos();
        bars->CreatePlayUnit();
    }
    if (LineAni* lines = m_LineAni.get()) lines->Initial(m_SpriteGroup.get());
    m_AniMgr.Initial(m_Bar.get(), m_LineAni.get());
    engine::Ref<GameSerivice32View> self(this);
    m_AniMgr.m_AddScore = [self](int32_t score) {
        if (self) self->AddScore(score);
    };
    m_AniMgr.m_BonusCallBack = [self] {
        if (self) self->callBonus();
    };
}

void GameSerivice32View::SetSoundMgr(SoundMgr* sound) {
    m_SoundMgr = sound;
    if (m_Bar) m_Bar->m_SoundMgr = sound;
    m_AniMgr.SetSoundMgr(sound);
    if (sound) sound->PlayBGMusic(0);
}

void GameSerivice32View::InitBarData(const ResultData& board) {
    if (m_Bar) m_Bar->ResetAssign(board.m_iAryiIconData);
}

void GameSerivice32View::Update() {
    if (!m_Bar) return;
    const float dt = world().clock().deltaTime();
    for (int i = 0; i < m_Bar->cellCount(); ++i)
        if (PlayUnit* unit = m_Bar->cell(i)) unit->UpdateTick(dt);
}

void GameSerivice32View::StartRun() {
    if (m_LineAni) m_LineAni->clear();
    if (CBarMachine* bars = m_Bar.get()) {
        bars->setPlayUnitActive(false);
        bars->BarStartRun();
    }
    m_bRunning = true;
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(true, 0);
}

bool GameSerivice32View::stopReelsOn(const ResultData& result) {
    // False tells that no result was handed over, as there are no reels.
    if (!m_Bar) return false;
    m_Bar->SetResult(result.m_iAryiIconData);
    return true;
}

void GameSerivice32View::OnBarStop() {
    if (!m_bRunning) return;
    // Cleared before the frame is told, so a spin started from within that call keeps its own
    // flag.
    m_bRunning = false;
    MvcAniView::OnBarStop();
}

void GameSerivice32View::reelsStopped() {
    if (m_Bar) m_Bar->setPlayUnitActive(true);
}

void GameSerivice32View::rollMusicOff() {
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(false, 0);
}

void GameSerivice32View::bonusMusic() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(0);
}

}  // namespace GameService032
