/*
 * Runs a spin as a state machine that `Update` advances frame by frame. The usual path is START,
 * SET_DATA, STOP, COUNTING, SHOW_LINE and INTO_FREEGAME, with EXPECT between STOP and COUNTING
 * when a suspense is due. From INTO_FREEGAME a waiting free game leads back to START; otherwise
 * END_FREEGAME and WASH_SCORE follow, and the panel's callback returns the machine to NO_ACTION.
 * The steps share one timer and one reel index, so a state that uses them has to find them reset
 * by the step before. `init` must run first, as it creates the line layer and connects the panel.
 */
#include "games/010/NormalGame.h"

#include <algorithm>

#include "core/timers/DelayTimerList.h"
#include "engine/scene/Placement.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/010/DisplayObj.h"
#include "games/010/GameService010Main.h"
#include "games/010/LinePosData.h"
#include "games/010/SlotBar.h"
#include "games/010/SoundMgr.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/IWinEffect.h"

namespace GameService010 {

namespace {

GameService010Main* mainOf() {
    return GameService010Main::Instance();
}

// Takes a pointer to member, so callers can name a clip without holding a `SoundMgr`; with no
// instance nothing is played.
void play(const SoundMgr::Clip SoundMgr::* clip, float musicVolume = 1) {
    if (SoundMgr* s = SoundMgr::Instance()) s->PlaySound(s->*clip, musicVolume);
}

// Activates the object after placing it, so a copy of an inactive prototype still shows up.
engine::Object* place(engine::Object& o, engine::Object* parent) {
    engine::placeUnder(o, parent);
    o.setActive(true);
    return &o;
}

}  // namespace

void NormalGame::describe(engine::Type<NormalGame>& type) {
    type.field("m_pBgCreater", &NormalGame::m_pBgCreater)
        .field("m_tBgEffectPar", &NormalGame::m_tBgEffectPar)
        .field("m_pLineObj", &NormalGame::m_pLineObj)
        .field("m_fEndDelay", &NormalGame::m_fEndDelay)
        .field("m_pSpriteGroup", &NormalGame::m_pSpriteGroup)
        .field("m_tfWinEffect", &NormalGame::m_tfWinEffect);
}

NormalGame* NormalGame::Instance() {
    return engine::SceneSingleton<NormalGame>::get();
}

void NormalGame::Start() {
    engine::SceneSingleton<NormalGame>::claim(*this);
}

// Null until the first result has been evaluated, or when the free index lies past the evaluated
// boards. Callers test for null before they read the outcome.
const FinalResult* NormalGame::current() const {
    if (!m_RoundData) return nullptr;
    if (m_iCurrent < 0) return &m_RoundData->mainResult();
    const auto& free = m_RoundData->m_listFreeGameResult();
    return size_t(m_iCurrent) < free.size() ? &free[size_t(m_iCurrent)] : nullptr;
}

// ---- Set-up ----

void NormalGame::init(slot::CGameControlMgr* panel) {
    // Claimed here as well as in `Start`, so `Instance()` works whichever of the two runs first.
    // Call `init` once: a second call would clone the prototypes and add the panel callback again.
    engine::SceneSingleton<NormalGame>::claim(*this);
    if (m_pSpriteGroup) place(world().clone(*m_pSpriteGroup, &object(), false), &object());
    if (!m_ControllerMgr) m_ControllerMgr = panel;
    if (m_pBgCreater && m_tBgEffectPar)
        place(world().clone(*m_pBgCreater, m_tBgEffectPar.get(), false), m_tBgEffectPar.get());
    // This callback is the way out of WASH_SCORE; without it the machine would stay there after
    // the count-up.
    if (slot::CGameControlMgr* p = m_ControllerMgr.get())
        p->onWashScoreEnd.add(base::Callback<>::member(this, &NormalGame::onWashScoreEnd));
    GameService010Main* main = mainOf();
    engine::Object* canvas = object().findChild("Canvas");
    if (m_pLineObj && main) {
        engine::Object* layer =
            place(world().clone(*m_pLineObj, canvas ? canvas : &object(), false), canvas ? canvas : &object());
        // The line layer exists only from here on. Where the pointer is null, the show steps skip
        // the lines and do not wait for them.
        main->m_LinePosData = layer->getComponent<LinePosData>();
    }
    m_timerFake = &object().addComponent<UTimer_Test::DelayTimer>();
    if (!main) return;
    for (int reel = 0; reel < kColumns; ++reel) {
        if (ParticleMoving* particle = main->particle(reel)) particle->Init();
        if (SlotBar* bar = main->reel(reel))
            for (int i = 0; i < bar->cellCount(); ++i)
                if (SlotUnit* unit = bar->cell(i)) unit->Init();
    }
    if (DisplayObj* display = main->display()) display->Init();
    if (ChangeBackground* bg = main->background()) bg->Init();
}

void NormalGame::InitPlayBGM() {
    if (SoundMgr* s = SoundMgr::Instance()) s->PlayBGMusic();
}

void NormalGame::SetWinEffect(engine::Object* go) {
    if (!go) return;
    // The scene names a place clear of the reels; without one it stands on the layer over them.
    engine::Object* spot = m_tfWinEffect ? m_tfWinEffect.get() : object().findChild("Canvas");
    place(*go, spot ? spot : &object());
    // `m_WinEffect` is a plain pointer and cannot tell when its object is gone. The component
    // `Ref` beside it can, so `present` tests both before calling the effect.
    if ((m_WinEffect = go->getComponent<slot::IWinEffect>()))
        m_winEffectComponent = dynamic_cast<engine::Component*>(m_WinEffect);
    go->setActive(false);  // It shows itself for each win.
}

void NormalGame::setData(const base::ByteArray& bytes) {
    if (GameService010Main* main = mainOf()) main->m_serverData.m_byteAryData = bytes;
}

// ---- The spin ----

void NormalGame::startGame() {
    // Used for the paid spin and again for each free game. The zero timer lets the first reel
    // start on the next update.
    m_fTimer = 0;
    m_iIndex = 0;
    m_eNormalGaneState = ENormalGameState::START;
    if (SoundMgr* s = SoundMgr::Instance()) s->PlayMusic(s->m_clipNGRolling);
    // A free game sends no request: its board came with the paid spin.
    if (m_iFreeGameCount != 0)
        if (GameService010Main* main = mainOf()) main->setFreeGameText(m_iFreeGameCount);
}

void NormalGame::onWashScoreEnd() {
    // Clearing the flag lets the next WASH_SCORE call `RunBigWin` again.
    m_bWashPoint = false;
    m_eNormalGaneState = ENormalGameState::NO_ACTION;
}

void NormalGame::Update() {
    const float dt = world().clock().deltaTime();
    switch (m_eNormalGaneState) {
        case ENormalGameState::NO_ACTION:
            return;
        case ENormalGameState::START:
            stepStart();
            m_fTimer -= dt;
            return;
        case ENormalGameState::SET_DATA:
            m_fTimer += dt;
            // Both conditions must hold: the evaluation is complete and the settle time has
            // passed. The timer and index go back to 0 so that `stepStop` orders reel 0 to stop on
            // its first pass.
            if (m_RoundData && m_RoundData->m_bFinifshCount() && m_fTimer >= kSettle) {
                m_fTimer = 0;
                m_iIndex = 0;
                m_eNormalGaneState = ENormalGameState::STOP;
            }
            return;
        case ENormalGameState::STOP:
            stepStop(dt);
            return;
        case ENormalGameState::EXPECT:
            stepExpect(dt);
            return;
        // The last stop order has been given, but reels may still be moving. `cellAt` is valid
        // only with the reels at rest, so the shine is closed and the win shown only after
        // `reelsIdle`.
        case ENormalGameState::COUNTING: {
            m_fTimer += dt;
            GameService010Main* main = mainOf();
            if (!main || !main->reelsIdle()) return;
            m_fTimer = 0;
            closeExpect();
            m_bShowLine = m_bAddScore = false;
            m_eNormalGaneState = ENormalGameState::SHOW_LINE;
            return;
        }
        case ENormalGameState::SHOW_LINE:
            stepShowLine();
            return;
        case ENormalGameState::INTO_FREEGAME:
            stepIntoFreeGame();
            return;
        // `setEndFreeGame` has asked for the fade-out; the count-up waits until the entry object
        // no longer reports a free game.
        case ENormalGameState::END_FREEGAME:
            if (GameService010Main* main = mainOf(); main && !main->_bIntoFreeGame()) {
                m_fTimer = 0;
                m_eNormalGaneState = ENormalGameState::WASH_SCORE;
            }
            return;
        case ENormalGameState::WASH_SCORE:
            // `Update` comes here on each frame until the panel calls back, so the flag keeps
            // `RunBigWin` to a single call.
            if (!m_bWashPoint) {
                m_bWashPoint = true;
                RunBigWin();
            }
            return;
    }
}

void NormalGame::stepStart() {
    GameService010Main* main = mainOf();
    if (!main) return;
    // The loop catches up after a long frame. If reel 0 starts and the frame then takes 0.25 s,
    // the timer goes from 0.1 to -0.15; the next pass starts reel 1 (-0.05) and reel 2 (0.05)
    // together.
    while (m_iIndex < kColumns && m_fTimer <= 0) {
        if (SlotBar* bar = main->reel(m_iIndex)) bar->setRun();
        ++m_iIndex;
        m_fTimer += kReelStartGap;
    }
    if (m_iIndex < kColumns) return;
    // With the reels running, a paid spin waits here for the server's result. The flag is cleared
    // once used, so the next spin cannot take this result for its own.
    if (m_iFreeGameCount > 0 || main->_bServerAlready()) {
        setSetData();
        main->_bServerAlready(false);
    }
}

void NormalGame::setSetData() {
    m_fTimer = 0;
    GameService010Main* main = mainOf();
    // A free game reuses the evaluated round and only moves to the next board; `freeGamePending`
    // has already checked that the index is in range. A paid spin replaces the whole round and
    // starts the free index at 0.
    if (m_iFreeGameCount > 0 && m_RoundData) {
        m_iCurrent = m_iFreeGameIndex;
        main->setTargetBoard(main->m_serverData.m_FreeGameData[size_t(m_iFreeGameIndex)]);
        --m_iFreeGameCount;
        ++m_iFreeGameIndex;
    } else {
        const int64_t bet = m_ControllerMgr ? m_ControllerMgr->_iBetMoney() : 0;
        const ServerData& data = main->m_serverData;
        m_RoundData.emplace(data.m_arrServerData, data.m_FreeGameData, bet);
        m_iCurrent = -1;
        m_iFreeGameIndex = 0;
    }
    // Free games won on this board are added after the one being played was taken off. With 10
    // left, the board starts at 9, and if it wins 5 more the count becomes 14.
    if (const FinalResult* outcome = current()) m_iFreeGameCount += outcome->m_FreeGameCount;
    m_eNormalGaneState = ENormalGameState::SET_DATA;
}

// Orders one reel to stop each time the timer runs out, left to right. After the last order it
// hands over to COUNTING without waiting for that reel to come to rest.
void NormalGame::stepStop(float dt) {
    GameService010Main* main = mainOf();
    const FinalResult* outcome = current();
    if (!main || !outcome) return;
    m_fTimer -= dt * fSPEED;
    if (m_fTimer > 0 || m_iIndex >= kColumns) return;
    const int waiting = outcome->m_iExceptLine;
    SlotBar* bar = main->reel(m_iIndex);
    if (bar) bar->setSlowdown();
    // `waiting` is the number of last reels held back. With five reels and 2 waiting, the switch
    // comes at index 2, just after reel 2 got its order. The index is not advanced, because
    // `stepExpect` first waits for that same reel to rest.
    if (waiting != 0 && m_iIndex == kColumns - 1 - waiting) {
        m_fTimer = kExpectFirst;
        m_eNormalGaneState = ENormalGameState::EXPECT;
        return;
    }
    m_fTimer += kStopGap;
    if (++m_iIndex >= kColumns) setCounting();
}

// Works in three phases: wait for the last ordered reel to rest, show the suspense, then stop the
// held reels one at a time. At double rate the first held reel stops after about 1 s and the next
// ones 0.75 s apart; another 0.75 s passes after the last order before COUNTING.
void NormalGame::stepExpect(float dt) {
    GameService010Main* main = mainOf();
    const FinalResult* outcome = current();
    if (!main || !outcome) return;
    if (!m_bshowExpect) {
        SlotBar* last = main->reel(m_iIndex);
        if (last && !last->idle()) return;
        m_bshowExpect = true;
        showExpect();
        play(&SoundMgr::m_clipNGCast);
        ++m_iIndex;
        return;
    }
    if (m_fTimer > 0) {
        m_fTimer -= 2 * dt;
        return;
    }
    if (m_iIndex < kColumns) {
        if (SlotBar* bar = main->reel(m_iIndex)) bar->setSlowdown();
        if (ParticleMoving* particle = main->particle(m_iIndex)) particle->closeParticle();
        ++m_iIndex;
        m_fTimer = kExpectNext;
        return;
    }
    m_bshowExpect = false;
    setCounting();
}

void NormalGame::showExpect() {
    GameService010Main* main = mainOf();
    const FinalResult* outcome = current();
    if (!main || !outcome) return;
    // With five reels and 2 waiting this covers reels 3 and 4, the ones still spinning.
    // `closeExpect` sets their speed back.
    for (int reel = kColumns - outcome->m_iExceptLine; reel < kColumns; ++reel) {
        if (ParticleMoving* particle = main->particle(reel)) particle->openParticle();
        if (SlotBar* bar = main->reel(reel)) bar->SetNormalMaxSpeed(false);
    }
    for (int cell = 0; cell < kCells; ++cell)
        if (outcome->m_arrExpectPos[size_t(cell)])
            if (SlotUnit* unit = main->cellAt(cell)) unit->openShine();
}

// Goes over all reels and cells because it also runs after boards without a suspense, and it does
// not depend on what `showExpect` opened.
void NormalGame::closeExpect() {
    GameService010Main* main = mainOf();
    if (!main) return;
    for (int reel = 0; reel < kColumns; ++reel) {
        if (ParticleMoving* particle = main->particle(reel)) particle->closeParticle();
        if (SlotBar* bar = main->reel(reel)) bar->SetNormalMaxSpeed(true);
    }
    for (int cell = 0; cell < kCells; ++cell)
        if (SlotUnit* unit = main->cellAt(cell)) unit->closeShine();
}

void NormalGame::setCounting() {
    // Ends the rolling sound that `startGame` began, for paid spins and free games alike.
    if (SoundMgr* s = SoundMgr::Instance()) s->StopMusic(s->m_clipNGRolling);
    m_fTimer = 0;
    m_eNormalGaneState = ENormalGameState::COUNTING;
}

// Called on each frame, it passes through stages kept in two flags: mark the cells and start the
// lines, wait for the lines, then present the win once. A board without a win goes straight on to
// the free-game step.
void NormalGame::stepShowLine() {
    GameService010Main* main = mainOf();
    const FinalResult* outcome = current();
    if (!main || !outcome || outcome->m_iWinMoney <= 0) {
        setIntoFreeGame();
        return;
    }
    if (!m_bShowLine) {
        play(&SoundMgr::m_clipNGIcon);
        DisplayObj* display = main->display();
        for (int cell = 0; cell < kCells; ++cell) {
            SlotUnit* unit = main->cellAt(cell);
            if (outcome->m_arrIconIndex[size_t(cell)]) {
                if (display) display->openLine(cell);
                if (unit) unit->PlayWinAni();
            } else if (unit) {
                unit->setGrayImage();
            }
        }
        // Must be cleared before `showRoute`, since the line layer sets it when its lines are
        // drawn; a value left over would show the win too early.
        m_bCanShowScore = false;
        if (!outcome->m_listWinLin.empty()) {
            if (LinePosData* lines = main->m_LinePosData.get()) lines->showRoute(outcome->m_listWinLin);
            play(&SoundMgr::m_clipNGLine);
        }
        m_bShowLine = true;
        return;
    }
    // The win is already being presented; `onAddScoreEnd` moves the state on.
    if (m_bAddScore) return;
    // A win that has no pay line, such as treasures alone, has no line callback to wait for and is
    // presented on the next pass.
    const bool lines = !outcome->m_listWinLin.empty() && main->m_LinePosData;
    if (lines && !m_bCanShowScore) return;
    m_bCanShowScore = false;
    present(outcome->m_iWinMoney);
}

void NormalGame::present(int64_t win) {
    // Set before `done` can run: without a win effect `done` is called right here, and it clears
    // the flag and changes the state before this method returns.
    m_bAddScore = true;
    // The panel takes 32 bits, so a win of 3,000,000,000 is passed as 2,147,483,647. The pop-up
    // and the running sum get the full value.
    const auto coins = static_cast<int32_t>(std::clamp<int64_t>(win, 0, INT32_MAX));
    if (m_ControllerMgr) m_ControllerMgr->setTotalWin(coins);
    m_iAllWinMoney += win;
    play(&SoundMgr::m_clipNGWin, kWinDuck);
    base::Callback<> done = base::Callback<>::member(this, &NormalGame::onAddScoreEnd);
    if (m_WinEffect && m_winEffectComponent)
        m_WinEffect->showEarnMoney(win, done, kPopupSeconds);
    else
        done();
}

// Undoes the marks of `stepShowLine` and `setIntoFreeGame`: the cell frames, the grey and the win
// animation.
void NormalGame::closeBoardShow() {
    GameService010Main* main = mainOf();
    if (!main) return;
    if (DisplayObj* display = main->display()) display->closeAll();
    for (int cell = 0; cell < kCells; ++cell)
        if (SlotUnit* unit = main->cellAt(cell)) {
            unit->returnNormal();
            unit->CloseWinAni();
        }
}

void NormalGame::onAddScoreEnd() {
    closeBoardShow();
    m_bAddScore = m_bShowLine = false;
    setIntoFreeGame();
}

// Runs after each board, with or without a win. When the board won free games, the count passed on
// already includes them, for example (14, 5) for 5 won with 9 left, and their cells are marked
// until `stepIntoFreeGame` clears them.
void NormalGame::setIntoFreeGame() {
    m_fTimer = 0;
    m_eNormalGaneState = ENormalGameState::INTO_FREEGAME;
    GameService010Main* main = mainOf();
    const FinalResult* outcome = current();
    if (!main || !outcome || outcome->m_FreeGameCount <= 0) return;
    main->setFreeGameCount(m_iFreeGameCount, outcome->m_FreeGameCount);
    if (DisplayObj* display = main->display())
        for (int cell = 0; cell < kCells; ++cell)
            if (outcome->m_arrFreeGamePos[size_t(cell)]) display->openLine(cell);
}

// The index names the next board to play and must lie inside both lists: `setSetData` reads the
// raw board from one and `current` the outcome from the other. With 10 boards, index 9 is the last
// that passes.
bool NormalGame::freeGamePending() {
    if (m_iFreeGameCount <= 0) return false;
    GameService010Main* main = mainOf();
    const size_t boards = m_RoundData ? m_RoundData->m_listFreeGameResult().size() : 0;
    if (main && size_t(m_iFreeGameIndex) < boards &&
        size_t(m_iFreeGameIndex) < main->m_serverData.m_FreeGameData.size())
        return true;
    // Fewer boards than free games: the free games end with the last board.
    if (main) main->reportBadPacket(main->m_serverData.m_arrFreeGameInfo);
    m_iFreeGameCount = 0;
    return false;
}

void NormalGame::stepIntoFreeGame() {
    GameService010Main* main = mainOf();
    if (!main) return;
    // Going on earlier would hide the numbers, or start the reels, under lines that are still
    // fading.
    if (LinePosData* lines = main->m_LinePosData.get(); lines && !lines->_bOnShowEnd()) return;
    if (freeGamePending()) {
        // Holds the next free game until the entry object's animation is over; the marked cells
        // stay visible meanwhile.
        if (main->_bOnAnimation()) return;
        closeBoardShow();
        if (LinePosData* lines = main->m_LinePosData.get()) lines->closeLine();
        startGame();
        return;
    }
    if (LinePosData* lines = main->m_LinePosData.get()) lines->closeLine();
    setEndFreeGame();
}

// Also reached after a paid spin that won no free games, so the fade-out is requested at the end
// of each round.
void NormalGame::setEndFreeGame() {
    m_fTimer = 0;
    if (GameService010Main* main = mainOf()) main->fadeOutFreeGame();
    m_eNormalGaneState = ENormalGameState::END_FREEGAME;
}

// Hands the end of the round to the entry object and continues in `RunBigWinOver` when it calls
// back. The `Ref` makes a late callback harmless if this component is gone by then.
void NormalGame::RunBigWin() {
    m_iAllWinMoney = 0;
    slot::CGameControlMgr* panel = m_ControllerMgr.get();
    if (!panel) return;
    GameService010Main* main = mainOf();
    if (!main) {
        RunBigWinOver();
        return;
    }
    engine::Ref<NormalGame> self(this);
    main->endSpin([self] {
        if (self) self->RunBigWinOver();
    });
}

// Starts the panel's count-up after `m_fEndDelay`, or at once without a timer. The delayed call is
// bound to this component's lifetime, and the panel is held by a `Ref` that is tested again when
// the call comes. The panel then answers through `onWashScoreEnd`, which closes the cycle.
void NormalGame::RunBigWinOver() {
    engine::Ref<slot::CGameControlMgr> panel = m_ControllerMgr;
    const auto end = [panel] {
        if (panel) panel->startWashPoint();
    };
    if (m_timerFake)
        m_timerFake->DelayTimeToDo(m_fEndDelay, base::Callback<>(lifetime(), end));
    else
        end();
}

}  // namespace GameService010
