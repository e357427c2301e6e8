/*
 * Shows a spin's wins, from the stopped reels to the last free game, as a chain of callbacks. Each
 * step starts cell effects, a reel run, the curtain or a count-up, and the end of that work calls
 * the next step. The steps share the current round, board and winning cells, so each relies on
 * what the one before left there. The view wires the parts together, steps the cells every frame
 * and passes scores on, and OnAddScoreEnd takes up the chain again after a count-up. Free games
 * run through the same steps as the base round's respins.
 */
#include "games/012/View.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService012 {

namespace {
constexpr float kPlateX = 460;
}  // namespace

// ---- Lines ----

void LineAni::describe(engine::Type<LineAni>& type) {
    type.base<GameCommon::LineLayer>().field("m_SprNumEffect", &LineAni::m_SprNumEffect);
}

// The test is exact: a first point 20 or -20 off its row's centre puts the plate at x 460 and the
// last point's height, while an offset of 0 puts it at x -460 and the first point's height.
glm::vec3 LineAni::platePosition(int line) {
    // A row's five line ends lie 20 apart: the plates of the outer and middle ones stand beside the line's left
    // end, the two others' (20 off the row's centre on the left) beside its right end.
    const auto& points = GameRule::m_VecAryLinePos()[size_t(line)];
    const float lift = points.front().y - GameRule::m_fRowY[size_t(GameRule::m_LineRule[size_t(line)][0] / kColumns)];
    if (lift == 20 || lift == -20) return {kPlateX, points.back().y, 0};
    return {-kPlateX, points.front().y, 0};
}

void LineAni::Initial() {
    engine::placeAt(object());
    slot::SpriteList glow;
    for (const auto& frame : m_SprNumEffect) glow.push_back(frame.shared());
    setMarkerFrames(std::move(glow));
    setLines(polylines(GameRule::m_VecAryLinePos()), kLines);
    // Stops at the shorter of the line count and the image list, so a layer with fewer plates
    // still draws its lines.
    for (int line = 0; line < kLines && line < static_cast<int>(m_imageLineNumber.size()); ++line)
        if (engine::Image* image = m_imageLineNumber[size_t(line)].get())
            image->transform().setLocalPosition(platePosition(line));
}

// ---- The curtain ----

void FreeGameAni::describe(engine::Type<FreeGameAni>& type) {
    // The two methods are registered by name because the curtain's clip calls them.
    type.field("m_CurtainAni", &FreeGameAni::m_CurtainAni)
        .field("m_imgFreeCount", &FreeGameAni::m_imgFreeCount)
        .field("m_sprFreeCount", &FreeGameAni::m_sprFreeCount)
        .field("m_bNormal", &FreeGameAni::m_bNormal)
        .field("m_sprNormal", &FreeGameAni::m_sprNormal)
        .field("m_sprFree", &FreeGameAni::m_sprFree)
        .field("m_eGameNo", &FreeGameAni::m_eGameNo)
        .method("ChangeSprite", &FreeGameAni::ChangeSprite)
        .method("DoCallBack", &FreeGameAni::DoCallBack);
}

// Chooses how the background will change: two objects switched on and off, or one image whose
// picture is swapped. Paths start at the curtain's parent; a part that is not found stays null and
// ChangeSprite passes over it.
void FreeGameAni::Init() {
    engine::Object* parent = object().parent();
    if (m_bNormal) {
        m_objNormal = parent ? parent->findChild("Canvas/Bg/Frame/BG_Normal") : nullptr;
        m_objFreeGame = parent ? parent->findChild("Canvas/Bg/Frame/BG_FreeGame") : nullptr;
    } else if (engine::Object* frame = parent ? parent->findChild("Canvas/Bg/Frame") : nullptr) {
        m_imgChange = frame->getComponent<engine::Image>();
    }
}

// The callback and the direction must be stored before play(), which runs ChangeSprite and
// DoCallBack at once when the animator lacks the state.
void FreeGameAni::TurnToFreeGame(int count, std::function<void()> callback) {
    m_Callback = std::move(callback);
    m_bTurnFree = true;
    // The pictures begin at the least number of free games: with a least of 5, a count of 7 takes
    // index 2. A count outside the list keeps the picture shown.
    const int picture = count - kFreeGamesLeast;
    if (m_imgFreeCount && picture >= 0 && picture < static_cast<int>(m_sprFreeCount.size()))
        m_imgFreeCount->setSprite(m_sprFreeCount[size_t(picture)].shared());
    Lobby::CCoinAniMgr::Instance().setCoinFadeOut();
    play(m_eGameNo == GAME_12 ? "TurnToFree" : "Curtain");
}

void FreeGameAni::BackToNormal(std::function<void()> callback) {
    m_Callback = std::move(callback);
    m_bTurnFree = false;
    Lobby::CCoinAniMgr::Instance().setCoinFadeIn();
    play(m_eGameNo == GAME_12 ? "BackToNormal" : "CurtainBack");
}

void FreeGameAni::play(const char* state) {
    if (m_CurtainAni && m_CurtainAni->hasState(state)) {
        m_CurtainAni->Play(state, -1, 0);
        return;
    }
    // Without its animation the curtain changes the background and ends at once, so that the spin goes on.
    ChangeSprite();
    DoCallBack();
}

void FreeGameAni::ChangeSprite() {
    if (m_imgChange) {
        const auto& picture = m_bTurnFree ? m_sprFree : m_sprNormal;
        if (picture) m_imgChange->setSprite(picture.shared());
        return;
    }
    if (m_objNormal) m_objNormal->setActive(!m_bTurnFree);
    if (m_objFreeGame) m_objFreeGame->setActive(m_bTurnFree);
}

void FreeGameAni::DoCallBack() {
    // The callback is moved out before it runs, because it may lead to another curtain call that
    // stores a new one.
    if (auto callback = std::move(m_Callback)) callback();
}

// ---- The sequence ----

const SingleWinData* VAniMgr::winsOfBoard(int plate) const {
    // Null stands for a board without a win entry, and setWinUnit reads it as no winning cells.
    if (!m_NowWinData || plate < 0 || plate >= static_cast<int>(m_NowWinData->m_listSingleWinData.size()))
        return nullptr;
    return &m_NowWinData->m_listSingleWinData[size_t(plate)];
}

bool VAniMgr::lastBoard() const {
    // With three boards, plates 0 and 1 give false and plate 2 gives true. Without a board list
    // the answer is true, so no respin is tried.
    return !m_iNowListAryIconData || m_iNowPlate + 1 >= static_cast<int>(m_iNowListAryIconData->size());
}

// The wins must not be null. Holding the shared pointer keeps the round, board and win pointers
// below valid while the sequence runs.
void VAniMgr::PlayAni(std::shared_ptr<AllWinData> wins, std::function<void()> done) {
    m_AllWinData = std::move(wins);
    m_AniCallBack = std::move(done);
    m_iNowPlate = 0;
    m_iFreeNowCount = 0;
    m_bFreeGmaeing = false;
    m_NowWinData = &m_AllWinData->m_WinData;
    m_iNowListAryIconData = &m_AllWinData->m_ResultData.m_iListAryIconData;
    m_NowSingleWinData = winsOfBoard(0);
    // The free games the evaluation counted: as many as the records, which the server check makes sure of.
    m_iFreeTime = static_cast<int>(m_AllWinData->m_AryFreeWinData.size());
    setWinUnit();
    DoFlashAni();
}

// Rebuilds the winning cells from the current board's wins, ignoring numbers outside the board,
// and returns whether there is at least one.
bool VAniMgr::setWinUnit() {
    m_bUnitWin.fill(false);
    bool any = false;
    if (m_NowSingleWinData)
        for (const int cell : m_NowSingleWinData->m_listAryiWinUnit)
            if (cell >= 0 && cell < kCells) any = m_bUnitWin[size_t(cell)] = true;
    return any;
}

void VAniMgr::DoFlashAni() {
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::FLASH, 0.7f);
    m_cellEnds.start();
    for (int cell = 0; cell < kCells; ++cell) {
        if (!m_bUnitWin[size_t(cell)]) continue;
        PlayUnit* unit = m_Bar ? m_Bar->cell(cell) : nullptr;
        // A cell is expected only when its flash really began; one that returns false sends no
        // end, and waiting for it would hold up the sequence.
        if (unit && unit->DoFlashAni(m_fFlashAniTime, [this] { FlashAniBack(); })) m_cellEnds.expect();
    }
    m_cellEnds.started([this] { FlashAniBack(); });
}

void VAniMgr::FlashAniBack() {
    if (!m_cellEnds.arrive()) return;
    // When every cell has won, no reel is left to respin, so the win display follows even if the
    // chain has more boards.
    const bool all = std::all_of(m_bUnitWin.begin(), m_bUnitWin.end(), [](bool b) { return b; });
    if (all || lastBoard())
        DoWinAni();
    else
        DoNextSpin();
}

// Moves on to the next board's wins but leaves m_bUnitWin as it was: the previous board's winning
// cells are the locks of this run. DoNextSpinOver refreshes them only after the reels have
// settled.
void VAniMgr::DoNextSpin() {
    m_iNowPlate += 1;
    m_NowSingleWinData = winsOfBoard(m_iNowPlate);
    if (!m_Bar || !m_iNowListAryIconData) {
        DoNextSpinOver();
        return;
    }
    // The old listener is dropped first; otherwise DoNextSpinOver would run once for each earlier
    // respin as well.
    m_Bar->ResetFinish();
    m_Bar->m_RunFinish.add([this] { DoNextSpinOver(); });
    m_Bar->SetSpecialRun(m_bUnitWin, (*m_iNowListAryIconData)[size_t(m_iNowPlate)], true, 0.75f);
}

// Without a winning cell the round's score goes out at once, with no win display. A winning board
// that is the last goes straight to the win display, without a flash.
void VAniMgr::DoNextSpinOver() {
    if (!setWinUnit()) {
        if (m_AddScore) m_AddScore(roundWin());
        return;
    }
    if (!lastBoard())
        DoFlashAni();
    else
        DoWinAni();
}

// Plays the win of the current board's winning cells and draws the paying lines of the whole
// round, whichever board they belong to.
void VAniMgr::DoWinAni() {
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::WIN, 0.7f);
    m_cellEnds.start();
    const Board* board = m_iNowListAryIconData && m_iNowPlate < static_cast<int>(m_iNowListAryIconData->size())
                             ? &(*m_iNowListAryIconData)[size_t(m_iNowPlate)]
                             : nullptr;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!m_bUnitWin[size_t(cell)]) continue;
        // Without free games, held scatters do not celebrate.
        if (m_iFreeTime < kFreeGamesLeast && board && (*board)[size_t(cell)] == kScatter) continue;
        PlayUnit* unit = m_Bar ? m_Bar->cell(cell) : nullptr;
        if (unit && unit->DoWinAni(m_fPlayAniTime, [this] { AniBack(); })) m_cellEnds.expect();
    }
    if (m_LineAni && m_NowWinData)
        for (const int line : m_NowWinData->m_list_iLine) m_LineAni->showLine(line);
    m_cellEnds.started([this] { AniBack(); });
}

void VAniMgr::AniBack() {
    if (!m_cellEnds.arrive()) return;
    if (m_AddScore) m_AddScore(roundWin());
}

// Decides what follows a round. With 5 free games, the call after the base round opens the curtain
// at index 0, the next four start indexes 1 to 4, and the one after that leads back to the base
// game. The panel thus counts from 5 down to 1.
void VAniMgr::OnAddScoreEnd() {
    if (m_iFreeTime < kFreeGamesLeast) {
        endSequence();
        return;
    }
    if (m_iFreeNowCount < m_iFreeTime - 1 || !m_bFreeGmaeing) {
        if (m_bFreeGmaeing) {
            m_iFreeNowCount += 1;
            if (m_CGameControlMgr) m_CGameControlMgr->showCustomize(true, freeGamesLeft());
            RunFreeSpin();
        } else {
            // Set before the curtain starts, because this flag tells the next call that the base
            // round is already over.
            m_bFreeGmaeing = true;
            PlayTurnFreeAni();
        }
        return;
    }
    m_bFreeGmaeing = false;
    PlayTurnNormalAni();
}

// The free-game music starts with the curtain, while on the way back the normal music waits until
// the curtain has ended.
void VAniMgr::PlayTurnFreeAni() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(1);
    if (m_FreeGameAni)
        m_FreeGameAni->TurnToFreeGame(m_iFreeTime, [this] { PlayTurnFreeAniOver(); });
    else
        PlayTurnFreeAniOver();
}

void VAniMgr::PlayTurnFreeAniOver() {
    if (m_CGameControlMgr) m_CGameControlMgr->showCustomize(true, freeGamesLeft());
    RunFreeSpin();
}

// Points the shared state at the current free game. The wins and the boards are taken by the same
// index, so both lists need an entry for it.
void VAniMgr::RunFreeSpin() {
    m_iNowPlate = 0;
    m_NowWinData = &m_AllWinData->m_AryFreeWinData[size_t(m_iFreeNowCount)];
    m_iNowListAryIconData = &m_AllWinData->m_ResultData.m_listAryiFreeIconData[size_t(m_iFreeNowCount)];
    m_NowSingleWinData = winsOfBoard(0);
    // With no cell locked, all the reels run for a free game's first board.
    m_bUnitWin.fill(false);
    if (!m_Bar || m_iNowListAryIconData->empty()) {
        DoNextSpinOver();
        return;
    }
    if (m_LineAni) m_LineAni->clear();
    m_Bar->ResetFinish();
    m_Bar->m_RunFinish.add([this] { DoNextSpinOver(); });
    // Passing false spaces the reel starts by m_fDelay, 0.1 s by default; the respins pass true
    // and use m_fSpecialDelay, which is 0 by default.
    m_Bar->SetSpecialRun(m_bUnitWin, m_iNowListAryIconData->front(), false, 0.5f);
}

void VAniMgr::PlayTurnNormalAni() {
    if (m_CGameControlMgr) m_CGameControlMgr->showCustomize(false, 0);
    if (m_FreeGameAni)
        m_FreeGameAni->BackToNormal([this] { PlayTurnNormalAniOver(); });
    else
        PlayTurnNormalAniOver();
}

void VAniMgr::PlayTurnNormalAniOver() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(0);
    endSequence();
}

void VAniMgr::BonusBack() {
    endSequence();
}

// The stored callback is taken out before the call, since it may start a new sequence that stores
// its own.
void VAniMgr::endSequence() {
    if (auto done = std::move(m_AniCallBack)) done();
}

// ---- The view ----

void GameSerivice12View::describe(engine::Type<GameSerivice12View>& type) {
    type.base<GameCommon::MvcView<ResultData, AllWinData>>()
        .field("m_Bar", &GameSerivice12View::m_Bar)
        .field("m_pLineObj", &GameSerivice12View::m_pLineObj)
        .field("m_pBgCreater", &GameSerivice12View::m_pBgCreater)
        .field("m_pFreeGameAni", &GameSerivice12View::m_pFreeGameAni);
}

void GameSerivice12View::Initial(slot::CGameControlMgr* panel) {
    m_ControllerMgr = panel;
    if (m_pBgCreater) {
        engine::Object& bg = world().clone(*m_pBgCreater, &object(), false);
        bg.setActive(true);
    }
    if (m_pFreeGameAni) {
        engine::Object& curtain = world().clone(*m_pFreeGameAni, object().parent(), false);
        curtain.setActive(true);
        m_FreeGameAni = curtain.getComponent<FreeGameAni>();
    }
    if (CBarMachine* bars = m_Bar.get()) {
        bars->m_Finish.add(barStopCallBack());
        bars->Init();
    }
    if (m_pLineObj) {
        engine::Object& layer = world().clone(*m_pLineObj, &object(), false);
        layer.setActive(true);
        m_LineAni = layer.getComponent<LineAni>();
        if (m_LineAni) m_LineAni->Initial();
    }
    m_timerFake = &object().addComponent<UTimer_Test::DelayTimer>();
    // Done once the background has been cloned, as Init looks up background objects by path.
    if (m_FreeGameAni) m_FreeGameAni->Init();
    m_AniMgr.m_Bar = m_Bar;
    m_AniMgr.m_FreeGameAni = m_FreeGameAni;
    m_AniMgr.m_LineAni = m_LineAni;
    m_AniMgr.m_CGameControlMgr = panel;
    // The callbacks capture a Ref and test it before calling into the view.
    engine::Ref<GameSerivice12View> self(this);
    m_AniMgr.m_AddScore = [self](int32_t score) {
        if (self) self->AddScore(score);
    };
    m_AniMgr.m_BonusCallBack = [self] {
        if (self) self->callBonus();
    };
}

void GameSerivice12View::SetSoundMgr(SoundMgr* sound) {
    m_SoundMgr = sound;
    if (m_Bar) m_Bar->SetSoundMgr(sound);
    m_AniMgr.m_SoundMgr = sound;
    if (sound) sound->PlayBGMusic(0);
}

void GameSerivice12View::InitBarData(const ResultData& board) {
    if (m_Bar && !board.m_iListAryIconData.empty()) m_Bar->ResetAssign(board.m_iListAryIconData.front());
}

// Steps the cells' timed effects. Without these ticks no flash or win animation would reach its
// end, and the sequence would stand still.
void GameSerivice12View::Update() {
    if (!m_Bar) return;
    const float dt = world().clock().deltaTime();
    for (int i = 0; i < m_Bar->cellCount(); ++i)
        if (PlayUnit* unit = m_Bar->cell(i)) unit->UpdateTick(dt);
}

void GameSerivice12View::StartRun() {
    // The lines of the previous spin stay drawn until this point.
    if (m_LineAni) m_LineAni->clear();
    if (CBarMachine* bars = m_Bar.get()) bars->StartRun();
}

// Only the first board stops the normal run; later boards of the chain arrive through special
// runs.
bool GameSerivice12View::stopReelsOn(const ResultData& result) {
    return stopOnFirstBoard(m_Bar.get(), result.m_iListAryIconData);
}

void GameSerivice12View::reelsStopped() {
    if (m_Bar) m_Bar->Onstop();
}

void GameSerivice12View::rollMusicOff() {
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(false, 0);
}

void GameSerivice12View::bonusMusic() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(0);
}

// Pauses whether or not a score was counted up; without a timer the next step follows at once.
void GameSerivice12View::afterCountUp(bool, base::Callback<> next) {
    if (m_timerFake)
        m_timerFake->DelayTimeToDo(0.5f, std::move(next));
    else
        next();
}

}  // namespace GameService012
