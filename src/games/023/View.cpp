/*
 * Plays what follows a spin: the view starts and stops the reels, and VAniMgr walks through the
 * result's boards step by step. Cells finish their animation, the board's score is reported
 * through m_AddScore, and OnAddScoreEnd picks the next step: the bonus, the free-game intro, the
 * next free board or the end. m_iNowPlate is the board in play and record() finds its wins, so it
 * must move on before they are read. FreeGameAni plays the videos and turns the backdrop, and goes
 * straight on where its player is missing.
 */
#include "games/023/View.h"

#include "assets/video/VideoSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService023 {

// ---- The free games' turn and the bonus video ----

void FreeGameAni::describe(engine::Type<FreeGameAni>& type) {
    type.field("m_VideoPlay", &FreeGameAni::m_VideoPlay)
        .field("m_FreeAni", &FreeGameAni::m_FreeAni)
        .field("m_bEffect", &FreeGameAni::m_bEffect)
        .method("DoCallBack", &FreeGameAni::DoCallBack)
        .method("aaa", &FreeGameAni::aaa);
}

void FreeGameAni::InitVideoUrl(const Videos& videos) {
    // Video 0 is the one TurnToFreeGame plays; its size is set before the player receives the
    // list.
    if (!videos.empty() && videos[0]) videos[0]->SetTextureSize(1280, 1240);
    if (m_VideoPlay) m_VideoPlay->InitVideoUrl(videos);
}

void FreeGameAni::TurnToFreeGame(std::function<void()> action) {
    m_Callback = std::move(action);
    // True while the backdrop still has to turn. Set before PlayVideo, so that a video that ends
    // at once still finds it set in TurnVideoOver.
    m_bChanege = true;
    engine::Ref<FreeGameAni> self(this);
    const base::Callback<> over(lifetime(), [self] {
        if (self) self->TurnVideoOver();
    });
    if (m_VideoPlay)
        m_VideoPlay->PlayVideo(0, over, false, false, true, 0);
    else
        TurnVideoOver();
}

void FreeGameAni::TurnVideoOver() {
    // A video that could not play reached no frame: the backdrop turns now.
    if (m_bChanege) Turn();
    DoCallBack();
}

void FreeGameAni::Turn() {
    // Cleared first, so that Update and TurnVideoOver together turn the backdrop once per video.
    m_bChanege = false;
    if (m_FreeAni) m_FreeAni->Play(m_bEffect ? "ToFree" : "ToFree_2", -1, 0);
}

void FreeGameAni::Update() {
    if (!m_bChanege || !m_VideoPlay) return;
    // The turn happens under the running video, from its frame 32 on, and the callback still waits
    // for the video's end.
    if (m_VideoPlay->getNowFrame(0) >= 32) Turn();
}

void FreeGameAni::BackToNormal(std::function<void()> action) {
    // With a backdrop the end comes from the animation, through DoCallBack, which describe
    // registers by name.
    m_Callback = std::move(action);
    if (m_FreeAni && m_FreeAni->hasState("BackToNormal"))
        m_FreeAni->Play("BackToNormal", -1, 0);
    else
        DoCallBack();  // no backdrop to turn back: nothing would call the end
}

void FreeGameAni::PlayBonusVideo(std::function<void()> action) {
    // Kept apart from m_Callback, so that the bonus video and a turn of the backdrop cannot
    // overwrite each other's end.
    m_BonusCallback = std::move(action);
    engine::Ref<FreeGameAni> self(this);
    const base::Callback<> over(lifetime(), [self] {
        if (!self) return;
        if (auto done = std::move(self->m_BonusCallback)) done();
    });
    if (m_VideoPlay)
        m_VideoPlay->PlayVideo(1, over, false, false, false, 70);
    else
        over();
}

void FreeGameAni::DoCallBack() {
    // Moved into a local before the call, because the callback may start a step that stores a new
    // one.
    if (auto done = std::move(m_Callback)) done();
}

void FreeGameAni::aaa() {
    // Leaves m_Callback as it is, unlike BackToNormal.
    if (m_FreeAni) m_FreeAni->Play("BackToNormal", -1, 0);
}

// ---- The win sequence ----

const SingleWinData* VAniMgr::record() const {
    if (!m_AllWinData) return nullptr;
    const auto& list = m_AllWinData->m_WinData.m_listSingleWinData;
    // One record a board when free boards follow; board 0's alone otherwise.
    const size_t at = m_iFreeTime > 0 ? size_t(m_iNowPlate) : 0;
    // A board without a record gives null, which the callers take as no wins and a score of 0.
    return at < list.size() ? &list[at] : nullptr;
}

void VAniMgr::mark(const std::vector<int>& cells) {
    // A cell listed twice is marked once, so it plays and is counted once.
    m_bUnitWin.fill(false);
    for (int cell : cells)
        if (cell >= 0 && cell < kCells) m_bUnitWin[size_t(cell)] = true;
}

void VAniMgr::PlayAni(std::shared_ptr<AllWinData> wins, std::function<void()> done) {
    m_AllWinData = std::move(wins);
    m_AniCallBack = std::move(done);
    m_iNowPlate = 0;
    m_iFreeNowCount = 0;
    m_bFreeGameing = false;
    // Board 0 is the spin itself and the rest are free games: 4 boards give 3. An empty list gives
    // −1, which OnAddScoreEnd treats like 0.
    m_iFreeTime = m_AllWinData ? int(m_AllWinData->m_ResultData.m_iListAryIconData.size()) - 1 : 0;
    const SingleWinData* r = record();
    mark(r ? r->m_listAryiWinUnit : std::vector<int>{});
    DoWinAni();
}

void VAniMgr::DoWinAni() {
    const SingleWinData* r = record();
    const int lines = r ? int(r->m_list_iLine.size()) : 0;
    // All winning cells play for the same time, long enough for each line to appear in turn, plus
    // 1.5 seconds. With an interval of 0.5 and 3 lines that is 3 seconds and 6 loops, and the
    // lines come at 0, 0.5 and 1.
    const float duration = m_fInterval * float(lines) + 1.5f;
    const int loops = int(2 * duration);
    m_cellEnds.start();
    for (int cell = 0; cell < kCells; ++cell) {
        if (!m_bUnitWin[size_t(cell)]) continue;
        PlayUnit* unit = m_Bar ? m_Bar->cell(cell) : nullptr;
        if (!unit) continue;
        // Counted before the animation starts, so that its end cannot arrive uncounted.
        m_cellEnds.expect();
        unit->DoWinAni(duration, loops, [this] { AniBack(); });
    }
    if (r && m_LineAni)
        for (size_t k = 0; k < r->m_list_iLine.size(); ++k)
            m_LineAni->showLine(r->m_list_iLine[k], m_fInterval * float(k));
    m_cellEnds.started([this] { AniBack(); });
}

void VAniMgr::AniBack() {
    // Each cell reports here, and only the last one lets the score through; otherwise the win
    // would be added once per cell.
    if (!m_cellEnds.arrive()) return;
    const SingleWinData* r = record();
    if (m_AddScore) m_AddScore(r ? r->WinScore : 0);
}

// The bonus comes before the free games. With 3 free games the intro leads to board 1 with the
// counter at 3; the next two calls show 2 and 1 and run boards 2 and 3; the call after that finds
// m_iFreeNowCount at 2 and turns back to the normal game.
void VAniMgr::OnAddScoreEnd() {
    const SingleWinData* r = record();
    if (r && r->m_bBonus) {
        DoBonusAni();
        return;
    }
    if (m_iFreeTime <= 0) return end();
    if (!m_bFreeGameing) return FreeIntro();
    if (m_iFreeNowCount >= m_iFreeTime - 1) {
        m_bFreeGameing = false;
        PlayTurnNormalAni();
        return;
    }
    ++m_iFreeNowCount;
    customCounter(true, m_iFreeTime - m_iFreeNowCount);
    RunFreeSpin();
}

void VAniMgr::FreeIntro() {
    // From now on OnAddScoreEnd counts free games instead of playing the intro again.
    m_bFreeGameing = true;
    if (m_SoundMgr) m_SoundMgr->PlaySound(NG_Win, 1);
    const SingleWinData* r = record();
    m_cellEnds.start();
    if (r)
        for (int cell : r->m_listAryiFreeUnit)
            if (PlayUnit* unit = m_Bar ? m_Bar->cell(cell) : nullptr) {
                m_cellEnds.expect();
                unit->DoFreeAni(2, 2, [this] {
                    if (m_cellEnds.arrive()) Turn();
                });
            }
    m_cellEnds.started([this] { Turn(); });
}

void VAniMgr::Turn() {
    customCounter(true, m_iFreeTime);
    if (m_SoundMgr) m_SoundMgr->PlaySound(FG_Enter, 1);
    // The music and the first free spin wait for the end of the turn.
    const auto first = [this] {
        if (m_SoundMgr) m_SoundMgr->PlayBGMusic(FG_BGMusic);
        RunFreeSpin();
    };
    if (m_FreeGameAni)
        m_FreeGameAni->TurnToFreeGame(first);
    else
        first();
}

void VAniMgr::RunFreeSpin() {
    ++m_iNowPlate;
    const auto& boards = m_AllWinData->m_ResultData.m_iListAryIconData;
    // Without reels or a board the step counts as finished, so the sequence goes on.
    if (!m_Bar || size_t(m_iNowPlate) >= boards.size()) return DoNextSpinOver();
    // The listener of the previous free spin must go first, or one stop would run DoNextSpinOver
    // twice.
    m_Bar->ResetFinish();
    m_Bar->m_RunFinish.add(base::Callback<>([this] { DoNextSpinOver(); }));
    m_bUnitWin.fill(false);
    if (m_LineAni) m_LineAni->clear();
    m_Bar->SetSpecialRun(boards[size_t(m_iNowPlate)]);
}

void VAniMgr::DoNextSpinOver() {
    const SingleWinData* r = record();
    mark(r ? r->m_listAryiWinUnit : std::vector<int>{});
    // A board without winning cells skips the animation and reports its score at once, so that
    // OnAddScoreEnd can still follow.
    if (r && !r->m_listAryiWinUnit.empty())
        DoWinAni();
    else if (m_AddScore)
        m_AddScore(r ? r->WinScore : 0);
}

void VAniMgr::PlayTurnNormalAni() {
    const auto back = [this] {
        if (m_SoundMgr) m_SoundMgr->PlayBGMusic(NG_BGMusic);
        customCounter(false, 0);
        end();
    };
    if (m_FreeGameAni)
        m_FreeGameAni->BackToNormal(back);
    else
        back();
}

void VAniMgr::DoBonusAni() {
    const SingleWinData* r = record();
    mark(r ? r->m_listAryiBonusUnit : std::vector<int>{});
    m_cellEnds.start();
    for (int cell = 0; cell < kCells; ++cell)
        if (m_bUnitWin[size_t(cell)])
            if (PlayUnit* unit = m_Bar ? m_Bar->cell(cell) : nullptr) {
                m_cellEnds.expect();
                // The same pace as DoWinAni, two loops a second.
                unit->DoWinAni(1.5f, 3, [this] { BonusAniBack(); });
            }
    m_cellEnds.started([this] { BonusAniBack(); });
}

void VAniMgr::BonusAniBack() {
    if (!m_cellEnds.arrive()) return;
    auto& list = m_AllWinData->m_WinData.m_listSingleWinData;
    // BonusBack enters OnAddScoreEnd again; with the first record's flag cleared, board 0 then
    // goes on to its free games or the end instead of a second bonus.
    if (!list.empty()) list.front().m_bBonus = false;
    // Off for the length of the bonus; BonusBack turns it on again.
    Lobby::CCoinAniMgr::Instance().setCoinDisplay(false);
    if (m_SoundMgr) m_SoundMgr->PlaySound(BG_Enter, 1);
    const auto call = [this] {
        if (m_BonusCallBack) m_BonusCallBack();
    };
    if (m_FreeGameAni)
        m_FreeGameAni->PlayBonusVideo(call);
    else
        call();
}

void VAniMgr::BonusBack() {
    Lobby::CCoinAniMgr::Instance().setCoinDisplay(true);
    OnAddScoreEnd();
}

void VAniMgr::customCounter(bool on, int count) {
    if (m_CGameControlMgr) m_CGameControlMgr->showCustomize(on, count);
}

void VAniMgr::end() {
    // Moved out before the call, as the callback may start the next sequence and store its own.
    if (auto done = std::move(m_AniCallBack)) done();
}

// ---- The view ----

void GameServiceView::describe(engine::Type<GameServiceView>& type) {
    type.base<GameCommon::MvcView<ResultData, AllWinData>>()
        .field("m_Bar", &GameServiceView::m_Bar)
        .field("m_FreeGameAni", &GameServiceView::m_FreeGameAni)
        .field("m_LineAni", &GameServiceView::m_LineAni)
        .field("m_SpriteGroup", &GameServiceView::m_SpriteGroup);
}

void GameServiceView::Initial(slot::CGameControlMgr* panel) {
    m_ControllerMgr = panel;
    if (CBarMachine* bars = m_Bar.get()) {
        bars->m_Finish.add(barStopCallBack());
        bars->Init();
    }
    if (LineAni* lines = m_LineAni.get()) lines->Initial(m_SoundMgr.get(), m_SpriteGroup.get());
    m_AniMgr.Initial(m_Bar.get(), m_LineAni.get(), m_FreeGameAni.get());
    m_AniMgr.SetControlMgr(panel);
    engine::Ref<GameServiceView> self(this);
    // The win sequence knows nothing of the view and reaches it through these two functions, which
    // do nothing once the view is gone.
    m_AniMgr.m_AddScore = [self](int32_t score) {
        if (self) self->AddScore(score);
    };
    m_AniMgr.m_BonusCallBack = [self] {
        if (self) self->callBonus();
    };
}

void GameServiceView::SetSoundMgr(SoundMgr* sound) {
    // Kept as well as passed on, because Initial hands it to the lines again.
    m_SoundMgr = sound;
    if (m_Bar) m_Bar->SetSoundMgr(sound);
    if (m_LineAni) m_LineAni->setSoundMgr(sound);
    m_AniMgr.SetSoundMgr(sound);
    if (sound) sound->PlayBGMusic(NG_BGMusic);
}

void GameServiceView::InitVideoUrl(const Videos& videos) {
    if (m_FreeGameAni) m_FreeGameAni->InitVideoUrl(videos);
}

void GameServiceView::InitBarData(const ResultData& result) {
    // A result without boards leaves the reels as they are.
    if (m_Bar && !result.m_iListAryIconData.empty()) m_Bar->ResetAssign(result.m_iListAryIconData.front());
}

void GameServiceView::Update() {
    if (!m_Bar) return;
    const float dt = world().clock().deltaTime();
    // The cells' effects get their time from here, and the win sequence waits for those effects to
    // end, so it would stand still without these ticks.
    for (int i = 0; i < m_Bar->cellCount(); ++i)
        if (PlayUnit* unit = m_Bar->cell(i)) unit->UpdateTick(dt);
}

void GameServiceView::StartRun() {
    if (m_LineAni) m_LineAni->clear();
    if (CBarMachine* bars = m_Bar.get()) bars->StartRun();
    // Lets one OnBarStop through for this run.
    m_bRunning = true;
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(true, 0);
}

bool GameServiceView::stopReelsOn(const ResultData& result) {
    // The check has put the spare board in place of a result without one; a missing board still stops the reels.
    return stopOnFirstBoard(m_Bar.get(), result.m_iListAryIconData);
}

void GameServiceView::OnBarStop() {
    // A stop with no run under way, or a second one for the same run, must not start the win
    // sequence again.
    if (!m_bRunning) return;
    m_bRunning = false;
    MvcAniView::OnBarStop();
}

void GameServiceView::reelsStopped() {
    if (m_Bar) m_Bar->Onstop();
}

void GameServiceView::rollMusicOff() {
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(false, 0);
}

void GameServiceView::bonusMusic() {
    // Goes back to the clip that SetSoundMgr starts with, not to BG_BGMusic.
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(NG_BGMusic);
}

void GameServiceView::afterCountUp(bool, base::Callback<> next) {
    // A pause of a tenth of a second before the next step, whatever the first argument says.
    timerFake().DelayTimeToDo(0.1f, std::move(next));
}

}  // namespace GameService023
