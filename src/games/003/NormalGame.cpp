/*
 * Runs one spin as a state machine that Update steps once a frame, from START through SET_DATA,
 * ROLLING, STOP, COUNTING, SHOW_LINE and INTO_BONUS to WASH_SCORE. The entry object supplies the
 * result, the reels and the panel, and the round data worked out from the final board supplies the
 * combinations and bonus cells. The states share one clock and one index, so a state that hands
 * over resets what the next one reads. Panel callbacks and timed tasks do not change the state
 * themselves; they leave flags and counters that Update acts on.
 */
#include "games/003/NormalGame.h"

#include "engine/scene/Placement.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/003/GameRoot.h"
#include "games/003/SoundMgr.h"
#include "slot/game/GameReports.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/DisplayObj.h"

namespace GameService003 {

namespace {

// Returns null when the template or the parent is not set, so Init can treat each piece of scenery
// as optional.
engine::Object* spawn(const engine::AssetRef<engine::Template>& source, engine::Object* parent) {
    if (!source || !parent) return nullptr;
    engine::Object& o = parent->world().instantiate(*source, parent);
    engine::placeUnder(o, parent);
    return &o;
}

SoundMgr* sound() {
    return SoundMgr::Instance();
}

void play(engine::AssetRef<engine::AudioClip> SoundMgr::* clip) {
    if (SoundMgr* s = sound()) s->PlaySound((s->*clip).shared());
}

}  // namespace

void NormalGame::describe(engine::Type<NormalGame>& type) {
    type.field("m_templateFGAni", &NormalGame::m_templateFGAni)
        .field("m_tfFG", &NormalGame::m_tfFG)
        .field("m_templateBGAni", &NormalGame::m_templateBGAni)
        .field("m_tfBG", &NormalGame::m_tfBG)
        .field("m_templateBackGround", &NormalGame::m_templateBackGround)
        .field("m_tfBackGound", &NormalGame::m_tfBackGound);
}

void NormalGame::Init() {
    m_bTest = false;
    GameRoot* root = GameRoot::Instance();
    slot::CGameControlMgr* core = root ? root->control() : nullptr;
    if (core) {
        core->onWashScoreEnd.add(base::Callback<>::member(this, &NormalGame::OnWashScoreEnd));
        core->onPauseGame.add(base::Callback<>::member(this, &NormalGame::OnClickStop));
    }
    if (engine::Object* fg = spawn(m_templateFGAni, m_tfFG.get()))
        m_aniFG = fg->getComponentInChildren<engine::Animator>(true);
    if (engine::Object* bg = spawn(m_templateBGAni, m_tfBG.get()))
        m_aniBG = bg->getComponentInChildren<engine::Animator>(true);
    spawn(m_templateBackGround, m_tfBackGound.get());
}

void NormalGame::initNormalGame() {
    if (SoundMgr* s = sound()) s->PlayMusic(s->m_audioBGM.shared());
}

void NormalGame::trigger(engine::Animator* animator) {
    if (animator && animator->isActiveAndEnabled()) animator->SetTrigger("triPlay");
}

void NormalGame::startGame() {
    // The entry object hands the panel's spin start on; the request goes out right after.
    if (m_eNormalGaneState == ENormalGameState::START) return;
    m_fTimer = 0;
    trigger(m_aniBG.get());
    play(&SoundMgr::m_audioStart);
    // A stop click left over from before this spin must not land the new reels.
    m_bManual = m_bStopWanted = false;
    m_eNormalGaneState = ENormalGameState::START;
}

void NormalGame::OnClickStop() {
    // Honoured once every reel turns at full speed; earlier, it waits for that moment.
    m_bStopWanted = true;
}

void NormalGame::OnWashScoreEnd() {
    m_bFinishWashPoint = true;
}

// The column indexes the wild flags, so it is range-checked; one outside 0 to 4 gets the ordinary
// stop sound.
void NormalGame::onSlotShoc(int column) {
    GameRoot* root = GameRoot::Instance();
    const bool wild = root && column >= 0 && column < kColumns && root->serverData().m_bIsWild[column];
    play(wild ? &SoundMgr::m_audioWild : &SoundMgr::m_audioStop);
}

// Ends the hold that setIntoBonus placed on INTO_BONUS: at once when there is no win or no win
// display, otherwise when the display calls back, so the count-up does not begin before then.
void NormalGame::onBonusOver(int32_t total) {
    if (m_RoundData)
        if (slot::DisplayObj* display = slot::DisplayObj::Instance())
            for (int cell : m_RoundData->m_listBonusPos()) display->closeLine(cell);
    if (SoundMgr* s = sound()) s->PlayMusic(s->m_audioBGM.shared());
    GameRoot* root = GameRoot::Instance();
    if (slot::CGameControlMgr* core = root ? root->control() : nullptr) core->setTotalWin(total);
    // The bonus win stands on the win counter with its popup, as a combination's does, before the count-up.
    slot::IWinEffect* effect = root && total > 0 ? root->winEffect() : nullptr;
    if (!effect) {
        m_bHasBonus = false;
        return;
    }
    effect->showEarnMoney(total, base::Callback<>(lifetime(), [this] { m_bHasBonus = false; }), kLineSeconds);
}

// True for an empty list, and a missing reel counts as idle, so a spin without wild reels is not
// held up.
bool NormalGame::reelsIdle(const std::vector<int>& columns) const {
    GameRoot* root = GameRoot::Instance();
    for (int c : columns)
        if (SlotBar* bar = root ? root->reel(c) : nullptr; bar && !bar->idle()) return false;
    return true;
}

void NormalGame::Update() {
    const float dt = world().clock().deltaTime();
    switch (m_eNormalGaneState) {
        case ENormalGameState::START:
            // setSetData uses the entry object without a null check, so it may run only behind
            // this test.
            if (GameRoot* root = GameRoot::Instance(); root && root->_bFinish()) {
                setSetData();
                stepSetData();  // Without wild reels it rolls on in the same frame.
            }
            return;
        case ENormalGameState::SET_DATA:
            m_fTimer += dt;
            stepSetData();
            return;
        case ENormalGameState::ROLLING:
            m_fTimer += dt;
            stepRolling();
            return;
        case ENormalGameState::STOP:
            stepStop();
            return;
        case ENormalGameState::COUNTING:
            m_fTimer += dt;
            stepCounting();
            return;
        case ENormalGameState::SHOW_LINE:
            stepShowLine();
            m_fTimer += dt;
            return;
        // A bonus holds the state until its win has been shown. Without one, a win under auto spin
        // waits for the clock to reach 0.5 s, and any other spin moves on in its first frame here.
        case ENormalGameState::INTO_BONUS: {
            m_fTimer += dt;
            if (m_bHasBonus) return;
            GameRoot* root = GameRoot::Instance();
            slot::CGameControlMgr* core = root ? root->control() : nullptr;
            const bool autoWin = core && core->_bAutoSpin() && core->iWinMoney() > 0;
            if (!autoWin || m_fTimer >= kAutoPause) setWashScore();
            return;
        }
        case ENormalGameState::WASH_SCORE:
            if (m_bFinishWashPoint) m_eNormalGaneState = ENormalGameState::NO_ACTION;
            return;
        case ENormalGameState::NO_ACTION:
            return;
    }
}

// Evaluates the result against the bet, hands the board to the reels and sets the wild ones
// turning. The reels need the board before they land, because they read their symbols from it.
void NormalGame::setSetData() {
    GameRoot* root = GameRoot::Instance();
    m_fTimer = 0;
    const ServerData& data = root->serverData();
    slot::CGameControlMgr* core = root->control();
    const int64_t bet = core ? core->_iBetMoney() : 0;
    m_RoundData.emplace(data.m_arrFinalDisk, bet);
    // A total that differs from the server's is only reported; the combinations shown still come
    // from the local evaluation.
    if (m_RoundData->totalWin() != int64_t(data.m_iTotalWin))
        slot::reportWinMismatch(GameRoot::kGameNo, m_RoundData->totalWin(), bet, data.m_iTotalWin,
                                data.m_btAryServerData.bytes());
    m_listNormalBar.clear();
    m_listWildBar.clear();
    m_bHasWildLine = false;
    for (int c = 0; c < kColumns; ++c) {
        SlotBar* bar = root->reel(c);
        if (!bar) continue;
        bar->setBoard(data.m_arrFinalDisk);
        if (data.m_bIsWild[c]) {
            bar->setRun();
            m_listWildBar.push_back(c);
            m_bHasWildLine = true;
        } else {
            m_listNormalBar.push_back(c);
        }
    }
    if (SoundMgr* s = sound()) s->PlayMusic(s->m_audioRolling.shared());
    m_bRollingPaused = false;
    // Clearing the flag here makes the next START wait for its own result instead of taking this
    // one again.
    root->clearFinish();
    m_eNormalGaneState = ENormalGameState::SET_DATA;
}

// Wild reels turn for 0.5 s before they slow down. They must be marked wild before they land, as a
// reel chooses between wild parts and board symbols while each cell lands.
void NormalGame::stepSetData() {
    if (!m_listWildBar.empty() && m_fTimer < kWildLead) return;
    GameRoot* root = GameRoot::Instance();
    for (int c : m_listWildBar)
        if (SlotBar* bar = root->reel(c)) {
            bar->changeToWild();
            bar->setSlowdown();
            trigger(m_aniFG.get());
        }
    m_iIndex = 0;
    m_bIsCheckedAuto = m_bOpenStop = false;
    m_bWillOpenStop = true;
    m_fTimer = 0;
    m_eNormalGaneState = ENormalGameState::ROLLING;
}

// Starts the ordinary reels one by one once the wild ones rest, then waits for a stop click or the
// 1.5 s limit. Without wild reels the clock enters at 0, so five reels start at about 0.1, 0.2,
// 0.3, 0.4 and 0.5 s.
void NormalGame::stepRolling() {
    GameRoot* root = GameRoot::Instance();
    slot::CGameControlMgr* core = root->control();
    const bool autoSpin = core && core->_bAutoSpin();
    const int normal = static_cast<int>(m_listNormalBar.size());
    // When all reels are wild, nothing turns after they land, so the loop is silenced here; the
    // flag keeps stepCounting from doing it again.
    if (m_listNormalBar.empty() && reelsIdle(m_listWildBar) && !m_bRollingPaused) {
        if (SoundMgr* s = sound()) s->StopMusic(s->m_audioRolling.shared());
        m_bRollingPaused = true;
    }
    if (m_iIndex < normal) {
        if (reelsIdle(m_listWildBar) && m_fTimer >= kReelGap) {
            if (SlotBar* bar = root->reel(m_listNormalBar[m_iIndex])) bar->setRun();
            m_fTimer = 0;
            ++m_iIndex;
            // One reel started under auto spin keeps the stop button hidden for this whole spin,
            // even if auto spin is then switched off.
            if (autoSpin) m_bWillOpenStop = false;
        }
        return;
    }
    // A stop lands the reels from full speed: a reel stopped as it starts would crawl down at its starting speed.
    SlotBar* last = m_listNormalBar.empty() ? nullptr : root->reel(m_listNormalBar.back());
    if (m_bStopWanted && (!last || last->currentSpeed() >= last->maxSpeed())) {
        m_iIndex = 0;
        m_bManual = true;
        m_bStopWanted = false;
        m_fTimer = 0;
        if (m_bOpenStop && core) core->switchStopBtn(false);
        m_eNormalGaneState = ENormalGameState::STOP;
        return;
    }
    if (m_fTimer > kStopShows && !m_bIsCheckedAuto) {
        m_bIsCheckedAuto = true;
        if (m_bWillOpenStop && !autoSpin && core) {
            core->switchStopBtn(true);
            m_bOpenStop = true;
        }
    }
    if (m_fTimer > kStopHides) {
        if (m_bOpenStop && core) core->switchStopBtn(false);
        m_iIndex = 0;
        m_fTimer = 0;
        m_eNormalGaneState = ENormalGameState::STOP;
    }
}

// A manual stop slows all ordinary reels in one frame. Otherwise the clock counts down: it enters
// at 0, so the first reel slows at once and each later one about 0.1 s after the one before.
void NormalGame::stepStop() {
    GameRoot* root = GameRoot::Instance();
    if (m_bManual && m_RoundData) {
        for (int c : m_listNormalBar)
            if (SlotBar* bar = root->reel(c)) bar->setSlowdown();
        play(&SoundMgr::m_audioStop);
        m_bManual = false;
        m_fTimer = 0;
        m_eNormalGaneState = ENormalGameState::COUNTING;
        return;
    }
    if (m_iIndex >= static_cast<int>(m_listNormalBar.size())) {
        m_fTimer = 0;
        m_eNormalGaneState = ENormalGameState::COUNTING;
        return;
    }
    m_fTimer -= world().clock().deltaTime();
    if (m_fTimer > 0) return;
    if (SlotBar* bar = root->reel(m_listNormalBar[m_iIndex])) bar->setSlowdown();
    m_fTimer = kReelGap;
    ++m_iIndex;
}

// Waits until all reels rest and the clock, running since COUNTING began, has passed 0.5 s. With
// wild reels, the first pass only swaps their picture and restarts the clock, so the wins follow
// over 0.5 s later.
void NormalGame::stepCounting() {
    GameRoot* root = GameRoot::Instance();
    std::vector<int> all{0, 1, 2, 3, 4};
    if (!reelsIdle(all)) return;
    if (!m_bRollingPaused) {
        if (SoundMgr* s = sound()) s->StopMusic(s->m_audioRolling.shared());
        m_bRollingPaused = true;
    }
    if (m_fTimer <= kSettle) return;
    if (m_bHasWildLine) {
        for (int c : m_listWildBar)
            if (SlotBar* bar = root->reel(c)) bar->forceChangeToWild2();
        if (slot::DisplayObj* display = slot::DisplayObj::Instance())
            for (int c : m_listWildBar) display->closeWild(c);
        m_bHasWildLine = false;
        m_fTimer = 0;
        return;
    }
    if (!m_RoundData || !m_RoundData->checkDisk(root->serverData().m_arrFinalDisk)) return;
    m_fTimer = 0;
    m_iIndex = 0;
    // Counts down as combinations are shown: with 3 of them, indexes 2, 1 and 0 are used in turn,
    // and 0 left leads to the bonus check.
    scoreLineNumber = static_cast<int>(m_RoundData->listReturnAllLine().size());
    m_bCanAddScore = true;
    m_bHasShowLine = false;
    m_eNormalGaneState = ENormalGameState::SHOW_LINE;
}

// Each combination takes two steps: one frame opens its cells, a later one adds its win. After
// that m_bCanAddScore blocks further steps until closeLineLater has closed the cells and lowered
// the count.
void NormalGame::stepShowLine() {
    if (scoreLineNumber <= 0) {
        setIntoBonus();
        return;
    }
    if (!m_bCanAddScore) return;
    GameRoot* root = GameRoot::Instance();
    const m_sLineInfo& line = m_RoundData->listReturnAllLine()[scoreLineNumber - 1];
    slot::DisplayObj* display = slot::DisplayObj::Instance();
    if (!m_bHasShowLine) {
        if (display)
            for (size_t i = 0; i < line.m_linePos.size(); ++i)
                display->openLine(line.m_linePos[i], line.m_lineIconNum[i]);
        play(&SoundMgr::m_audioWin);
        m_bHasShowLine = true;
        m_fTimer = 0;
        return;
    }
    if (m_fTimer <= 0) return;
    m_bCanAddScore = false;
    // A win above INT32_MAX is capped for the counter instead of wrapping to a wrong value.
    const auto coins = static_cast<int32_t>(std::min<int64_t>(line.m_lineEarn, INT32_MAX));
    if (slot::CGameControlMgr* core = root->control()) core->setTotalWin(coins);
    std::vector<int> cells = line.m_linePos;
    base::Callback<> done(lifetime(), [this, cells] { startTask(closeLineLater(cells)); });
    if (slot::IWinEffect* effect = root->winEffect())
        effect->showEarnMoney(line.m_lineEarn, done, kLineSeconds);
    else
        done();
}

// Takes the cells by value, since a reference could dangle across the wait. The count drops only
// after the wait, so stepShowLine keeps its place in the list until the cells are closed.
engine::Task NormalGame::closeLineLater(std::vector<int> cells) {
    co_await engine::seconds(kLineGap);
    if (slot::DisplayObj* display = slot::DisplayObj::Instance())
        for (int cell : cells) display->closeLine(cell);
    m_bHasShowLine = false;
    m_bCanAddScore = true;
    m_fTimer = 0;
    --scoreLineNumber;
}

// The bonus cells must number more than kBonusTrigger; a count equal to it goes on without a
// bonus. Once raised, m_bHasBonus is lowered only by onBonusOver.
void NormalGame::setIntoBonus() {
    m_fTimer = 0;
    m_eNormalGaneState = ENormalGameState::INTO_BONUS;
    if (!m_RoundData || static_cast<int>(m_RoundData->m_listBonusPos().size()) <= kBonusTrigger) return;
    m_bHasBonus = true;
    if (slot::DisplayObj* display = slot::DisplayObj::Instance())
        for (int cell : m_RoundData->m_listBonusPos()) display->openLine(cell, kBonusSymbol);
    play(&SoundMgr::m_audioWin);
    startTask(bonusLater());
}

engine::Task NormalGame::bonusLater() {
    co_await engine::seconds(kBonusWait);
    if (SoundMgr* s = sound()) s->StopMusic(s->m_audioBGM.shared());
    if (GameRoot* root = GameRoot::Instance())
        if (slot::CGameControlMgr* core = root->control()) core->c2sBonusResult();
}

// The flag is cleared before endSpin, so a count-up that ends within that call is still noticed by
// the next Update.
void NormalGame::setWashScore() {
    m_bFinishWashPoint = false;
    m_eNormalGaneState = ENormalGameState::WASH_SCORE;
    if (GameRoot* root = GameRoot::Instance()) root->endSpin();
}

}  // namespace GameService003
