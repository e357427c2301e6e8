/*
 * Plays a wheel bonus whose rounds are known before it starts. BonusController::Initial fills the
 * shared BonusData and starts BonusView_66, which decides when a punch comes and passes it to
 * BonusAniMgr. There a round is a chain of callbacks: StartRun, DoSandLieAni, OnWheelStop,
 * OnCenterNumStop, showScore, then the view's ResetRound. The last round leaves the chain at
 * OnWheelStop for the total and the end. Where the wheel, the centre number or the fist's clip is
 * absent, the next step is called directly, so the chain goes on.
 */
#include "games/023/Bonus.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "slot/reels/ReelRandom.h"

namespace GameService023 {

namespace {

// A number from 0 to n - 1. The distribution needs its lower bound not above its upper one, so an
// n of 1 or less gives 0 without a draw.
int randomBelow(int n) {
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(slot::reelRandom());
}

void play(engine::Animator* animator, std::string_view state) {
    if (animator && animator->hasState(state)) animator->Play(state, -1, 0);  // from its start, also when it is playing
}

}  // namespace

// ---- The rounds ----

BonusData& BonusData::Instance() {
    return *holder();
}

// Destroys the data, so references taken from Instance before this must not be used again. The
// next Instance call makes a new object with no rounds and a win of 0.
void BonusData::Release() {
    holder().reset();
}

std::unique_ptr<BonusData>& BonusData::holder() {
    static std::unique_ptr<BonusData> instance = std::make_unique<BonusData>();
    if (!instance) instance = std::make_unique<BonusData>();
    return instance;
}

void BonusData::ParseData(const std::vector<uint8_t>& bytes, int32_t bet, const std::function<void()>& done) {
    m_iWinMoney = 0;
    m_iBetMoney = bet;
    m_listResultData.clear();
    for (const uint8_t b : bytes) {
        // Byte 83 gives an in-rate of 8 and an out-rate of 3; at a bet of 100 it adds 2400.
        // BonusAniMgr::StartRun works out the same product for the score on screen, so the two
        // must change together.
        const ResultData round{b / 10, b % 10};
        m_listResultData.push_back(round);
        m_iWinMoney += round.m_iInRate * bet * round.m_iOutRate;
    }
    // Called before ParseData returns and after the sum is complete, so the callback can already
    // read the rounds and the win.
    if (done) done();
}

// ---- The wheel ----

void WheelAni::describe(engine::Type<WheelAni>& type) {
    type.field("m_fRotationTime", &WheelAni::m_fRotationTime)
        .field("m_fStartAngle", &WheelAni::m_fStartAngle)
        .field("m_rtfWheel", &WheelAni::m_rtfWheel)
        .field("m_aniCurveRotate", &WheelAni::m_aniCurveRotate);
}

float WheelAni::currentAngle() const {
    const engine::Object* wheel = m_rtfWheel ? m_rtfWheel.get() : &object();
    const float z = wheel->transform().localEulerAngles().z;
    // The inner fmod can be negative, so a turn is added and the remainder taken again: -30
    // becomes 330, and 390 becomes 30.
    return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
}

void WheelAni::turnTo(float angle) {
    engine::Object* wheel = m_rtfWheel ? m_rtfWheel.get() : &object();
    wheel->transform().setLocalEulerAngles({0, 0, angle});
}

void WheelAni::init(float offset) {
    // Steps of 45 from the default 25 give 25, 70, 115 and so on to 340, which are the angles in
    // m_fAngle. The sum builds on the old start angle, so a second call moves on from there.
    m_fStartAngle += offset + CONST_ANGLE * float(randomBelow(CONST_COUNT));
    turnTo(m_fStartAngle);
}

void WheelAni::setResult(int outRate) {
    int r = outRate;
    if (r == 1) r = randomBelow(2) ? 7 : 1;
    if (r < 0 || r >= CONST_COUNT) r = 0;  // 8 and 9 have no segment: they rest where 0 does
    // The start angle may have grown past 360 while currentAngle stays within one turn; taking the
    // difference makes the end rest on the segment. From 160 to number 2 the end is 160 + 250 +
    // 1080 - 160 = 1330, which shows as 250. The next spin starts at 1330 with a current angle of
    // 250, and number 0 ends at 2230, shown as 70. Call this while the wheel rests and before
    // showWheelRotate, which copies both angles.
    m_fEndAngle = m_fStartAngle + (m_fAngle[size_t(r)] + CONST_RUNANGLE) - currentAngle();
}

void WheelAni::showWheelRotate(std::function<void()> done) {
    m_endCallback = std::move(done);
    m_acTwRotation = std::make_unique<AcTween::CAcTweenCore>(1, 0, 1);
    const float from = m_fStartAngle, to = m_fEndAngle;
    m_acTwRotation->setAnimationCurve(m_aniCurveRotate)
        .setTargetValue(to, from)
        .setDurationTime(m_fRotationTime)
        .setUpdateCallBack([this](float angle) { turnTo(angle); })
        .setAniEndCallBack([this, to] {
            // The end becomes the new start before the callback runs, so a setResult made from
            // there already reckons from the resting place.
            m_fStartAngle = to;
            if (auto end = std::move(m_endCallback)) end();
        });
    m_acTwRotation->playTween(true);
}

void WheelAni::Update() {
    if (m_acTwRotation) m_acTwRotation->UpdateTween(true);
}

// ---- The centre number ----

void CenterNumAni::describe(engine::Type<CenterNumAni>& type) {
    // The three methods are registered by name because the "CenterAni" clip calls them as events;
    // Play itself only starts that clip.
    type.field("m_NumSprite", &CenterNumAni::m_NumSprite)
        .field("m_imgNum", &CenterNumAni::m_imgNum)
        .field("m_Ani", &CenterNumAni::m_Ani)
        .method("ShowRandomNum", &CenterNumAni::ShowRandomNum)
        .method("ShowEndNum", &CenterNumAni::ShowEndNum)
        .method("PlaySmoke", &CenterNumAni::PlaySmoke);
}

void CenterNumAni::Play(int inRate, std::function<void()> done) {
    m_CallBack = std::move(done);
    // The last match; an in-rate without a picture keeps the one before.
    for (size_t i = 0; i < m_iRate.size(); ++i)
        if (m_iRate[i] == inRate) m_iResult = int(i);
    play(m_Ani.get(), "CenterAni");
    // With no animator there are no clip events to show the result and to lead to the callback, so
    // both steps are made here, without the flicker.
    if (!m_Ani) {
        ShowEndNum();
        PlaySmoke();
    }
}

void CenterNumAni::Reset() {
    m_fFinalNum = 0;
    play(m_Ani.get(), "Out");
}

void CenterNumAni::show(int index) {
    if (!m_imgNum || index < 0 || index >= int(m_NumSprite.size())) return;
    // The index found in m_iRate is used directly in m_NumSprite, so the pictures must stand in
    // the order of m_iRate: in-rate 8 is index 5 and needs the sixth picture.
    m_imgNum->setSprite(m_NumSprite[size_t(index)].shared());
}

void CenterNumAni::ShowRandomNum() {
    const int pictures = int(m_NumSprite.size());
    if (pictures < 2) return;
    m_iRandomNum = randomBelow(pictures - 1);
    m_fFinalNum += m_iRandomNum;
    // One subtraction is enough, as the index and the step are both below the number of pictures.
    // With 7 pictures, index 5 and step 4 give 9, which wraps to 2.
    if (m_fFinalNum >= pictures) m_fFinalNum -= pictures;
    if (m_SoundMgr) m_SoundMgr->PlaySound(BG_Score, 1);
    show(m_fFinalNum);
}

void CenterNumAni::ShowEndNum() {
    if (m_SoundMgr) m_SoundMgr->PlaySound(BG_Score, 1);
    show(m_iResult);
}

void CenterNumAni::PlaySmoke() {
    m_smoke = startTask(smoke());
}

// The wait that ends the centre number: 1.5 s after PlaySmoke the callback given to Play lets the
// round go on to its score.
engine::Task CenterNumAni::smoke() {
    co_await engine::seconds(1.5f);
    if (auto done = std::move(m_CallBack)) done();
}

// ---- Fist and total ----

void Fist::describe(engine::Type<Fist>& type) {
    type.method("DoAni", &Fist::DoAni);
}

void Fist::DoAni() {
    if (m_DoAni) m_DoAni();
}

void WinScore::describe(engine::Type<WinScore>& type) {
    type.field("m_WinScoreAni", &WinScore::m_WinScoreAni).field("m_UIScore", &WinScore::m_UIScore);
}

void WinScore::Init() {
    if (m_UIScore) m_UIScore->ShowWords("0");
    PlayFlash();
}

void WinScore::AddScore(int64_t total) {
    if (m_UIScore) m_UIScore->ShowWords(std::to_string(total));
    PlayFlash();
}

void WinScore::PlayFlash() {
    play(m_WinScoreAni.get(), "winscore");
}

// ---- The round sequence ----

void BonusAniMgr::describe(engine::Type<BonusAniMgr>& type) {
    type.field("m_tf", &BonusAniMgr::m_tf)
        .field("m_WheelAni", &BonusAniMgr::m_WheelAni)
        .field("m_CenterNumAni", &BonusAniMgr::m_CenterNumAni)
        .field("m_YouWinAni", &BonusAniMgr::m_YouWinAni)
        .field("m_SandBagAni", &BonusAniMgr::m_SandBagAni)
        .field("m_FistAni", &BonusAniMgr::m_FistAni)
        .field("m_Fist", &BonusAniMgr::m_Fist)
        .field("m_WinScore", &BonusAniMgr::m_WinScore)
        .field("m_parSpark", &BonusAniMgr::m_parSpark)
        .field("m_YouWin", &BonusAniMgr::m_YouWin)
        .field("m_imgBG", &BonusAniMgr::m_imgBG);
}

void BonusAniMgr::setSoundMgr(SoundMgr* sound) {
    m_SoundMgr = sound;
    if (m_CenterNumAni) m_CenterNumAni->SetSoundMgr(sound);
}

// Takes the callbacks and rounds and puts the screen back to before the first punch. The bet is
// not among the arguments: m_iBetMoney must be set before StartRun, or the scores come out as 0.
void BonusAniMgr::Init(std::function<void()> wheelEnd, std::function<void()> roundOver, std::function<void()> gameOver,
                       const std::vector<BonusData::ResultData>& rounds) {
    m_WheelEnd = std::move(wheelEnd);
    m_RoundOver = std::move(roundOver);
    m_GameOver = std::move(gameOver);
    m_listResultData = rounds;
    play(m_FistAni.get(), "FistStandby");
    engine::Ref<BonusAniMgr> self(this);
    if (m_Fist)
        m_Fist->SetAni([self] {
            if (self) self->DoSandLieAni();
        });
    if (m_WinScore) m_WinScore->Init();
    if (m_WheelAni) m_WheelAni->init(0);
    if (m_YouWinAni) m_YouWinAni->object().setActive(false);
    if (m_imgBG) m_imgBG->setEnabled(false);
    m_iNowScore = 0;
    m_iNowRound = 0;
}

void BonusAniMgr::FlashSandBag(float speed) {
    if (!m_SandBagAni) return;
    m_SandBagAni->setSpeed(speed);
    play(m_SandBagAni.get(), "Shine");
}

void BonusAniMgr::CloseFlashSandBag() {
    if (!m_SandBagAni) return;
    // A hint may have left the speed at 2, and the same animator plays "Strike" and "stand up"
    // later, so the normal speed is restored first.
    m_SandBagAni->setSpeed(1);
    play(m_SandBagAni.get(), "Standby");
}

void BonusAniMgr::StartRun() {
    CloseFlashSandBag();
    play(m_FistAni.get(), "beat");
    m_sound = startTask(punchSound());
    // Before the increment below m_iNowRound is the index of this round; after it, the number of
    // rounds begun. The later steps therefore read their round at m_iNowRound - 1. The score is
    // added here but reaches the running total only in showScore.
    if (m_iNowRound < int(m_listResultData.size())) {
        const auto& round = m_listResultData[size_t(m_iNowRound)];
        const int64_t score = int64_t(round.m_iInRate) * round.m_iOutRate * m_iBetMoney;
        m_iNowScore += score;
        if (m_YouWin) m_YouWin->ShowWords(std::to_string(score));
    }
    ++m_iNowRound;
    // Without the fist's clip nothing would call the hit.
    if (!m_FistAni || !m_FistAni->hasState("beat")) DoSandLieAni();
}

engine::Task BonusAniMgr::punchSound() {
    co_await engine::seconds(0.2f);
    if (m_SoundMgr) m_SoundMgr->PlaySound(BG_Punch, 1);
}

void BonusAniMgr::shake(float seconds, float strength) {
    if (!m_tf) return;
    engine::Ref<engine::Object> tf(m_tf.get());
    engine::tween::shakePosition(m_tf->transform(), seconds, glm::vec3(strength, strength, 0), 10, 90, true)
        .onComplete([tf] {
            // The shake ends at the local origin, whatever the position was before, so m_tf has to
            // be an object that rests at 0, 0, 0.
            if (tf) tf->transform().setLocalPosition({0, 0, 0});
        });
}

void BonusAniMgr::DoSandLieAni() {
    shake(0.8f, 30);
    play(m_SandBagAni.get(), "Strike");
    if (m_parSpark) {
        // The sparks stay active after a hit; turning them off first makes the next hit start them
        // anew.
        m_parSpark->setActive(false);
        m_parSpark->setActive(true);
    }
    if (m_SoundMgr) m_SoundMgr->PlaySound(BG_Roll, 1);
    const int round = m_iNowRound - 1;
    const int out = round >= 0 && round < int(m_listResultData.size()) ? m_listResultData[size_t(round)].m_iOutRate : 0;
    engine::Ref<BonusAniMgr> self(this);
    if (!m_WheelAni) return OnWheelStop();
    m_WheelAni->setResult(out);
    m_WheelAni->showWheelRotate([self] {
        if (self) self->OnWheelStop();
    });
}

void BonusAniMgr::OnWheelStop() {
    if (m_imgBG) m_imgBG->setEnabled(true);
    // True on the last round: with 3 rounds the third punch has made m_iNowRound 3. That round
    // goes straight to the total, so its centre number and its own score are not shown, though the
    // total includes it.
    if (m_iNowRound >= int(m_listResultData.size())) return ShowYouWin();
    engine::Ref<BonusAniMgr> self(this);
    const int in = m_listResultData[size_t(m_iNowRound - 1)].m_iInRate;
    if (!m_CenterNumAni) return OnCenterNumStop();
    m_CenterNumAni->Play(in, [self] {
        if (self) self->OnCenterNumStop();
    });
}

void BonusAniMgr::OnCenterNumStop() {
    m_step = startTask(showScore());
}

// Shows the round's score for 2 s, with the running total changing at 1.37 s, then clears the
// screen and waits 0.5 s more. The callback comes last, because it lets the view start the next
// punch and everything must be back at standby by then.
engine::Task BonusAniMgr::showScore() {
    if (m_YouWinAni) {
        m_YouWinAni->object().setActive(true);
        play(m_YouWinAni.get(), "showScore");
    }
    if (m_SoundMgr) m_SoundMgr->PlaySound(BG_Win, 1);
    co_await engine::seconds(1.37f);
    if (m_WinScore) m_WinScore->AddScore(m_iNowScore);
    co_await engine::seconds(2.0f - 1.37f);
    // The round's end.
    if (m_YouWinAni) m_YouWinAni->object().setActive(false);
    if (m_imgBG) m_imgBG->setEnabled(false);
    play(m_SandBagAni.get(), "stand up");
    play(m_FistAni.get(), "FistStandby");  // the glove waits for the next punch
    if (m_CenterNumAni) m_CenterNumAni->Reset();
    co_await engine::seconds(0.5f);
    wheelEnd();
}

// Tells the view that the whole round is over, not that the wheel has stopped; the public AddScore
// and OnAddScoreEnd lead here as well.
void BonusAniMgr::wheelEnd() {
    if (m_WheelEnd) m_WheelEnd();
}

void BonusAniMgr::ShowYouWin() {
    // The view ends automatic play and its timers before the total appears. GameOver follows 5 s
    // later, from youWin.
    if (m_RoundOver) m_RoundOver();
    m_step = startTask(youWin());
}

engine::Task BonusAniMgr::youWin() {
    if (m_SoundMgr) m_SoundMgr->PlaySound(BG_End, 1);
    if (m_YouWinAni) {
        m_YouWinAni->object().setActive(true);
        play(m_YouWinAni.get(), "you_win");
    }
    if (m_YouWin) m_YouWin->ShowWords(std::to_string(m_iNowScore));
    shake(0.5f, 20);
    co_await engine::seconds(5.0f);
    if (m_GameOver) m_GameOver();
}

// ---- The screen ----

void BonusView_66::describe(engine::Type<BonusView_66>& type) {
    type.field("m_btnStart", &BonusView_66::m_btnStart)
        .field("m_AutoCanvas", &BonusView_66::m_AutoCanvas)
        .field("m_BonusAniMgr", &BonusView_66::m_BonusAniMgr)
        .field("m_objFist", &BonusView_66::m_objFist)
        .field("m_objSandbag", &BonusView_66::m_objSandbag)
        .method("StartRun", &BonusView_66::StartRun)
        .method("OnClickAutoPanel", &BonusView_66::OnClickAutoPanel);
}

void BonusView_66::Initial(std::function<void()> over, SoundMgr* sound) {
    if (m_btnStart) {
        m_btnStart->onClick().addListener(base::Callback<>::member(this, &BonusView_66::StartRun));
        m_btnStart->setInteractable(false);
    }
    if (m_objSandbag) m_objSandbag->setActive(false);
    if (m_objFist) m_objFist->setActive(false);
    autoPanel(false);
    m_BonusGameOver = std::move(over);
    if (m_BonusAniMgr) m_BonusAniMgr->setSoundMgr(sound);
}

// Needs Initial first: that call hides the bag and the glove and disables the button, and would
// undo what is shown here.
void BonusView_66::StartBonus(const std::vector<BonusData::ResultData>& rounds) {
    m_listResultData = rounds;
    EnterBonusGame();
}

void BonusView_66::EnterBonusGame() {
    // The bag and the glove show first, so that the glove's standby plays from the start.
    if (m_objSandbag) m_objSandbag->setActive(true);
    if (m_objFist) m_objFist->setActive(true);
    engine::Ref<BonusView_66> self(this);
    if (m_BonusAniMgr) {
        m_BonusAniMgr->m_bAutoMode = false;
        m_BonusAniMgr->Init(
            [self] {
                if (self) self->ResetRound();
            },
            [self] {
                if (self) self->RoundOver();
            },
            [self] {
                if (self) self->GameOver();
            },
            m_listResultData);
    }
    if (m_btnStart) m_btnStart->setInteractable(true);
    CountToShine();
}

void BonusView_66::autoPanel(bool on) {
    m_bAutoMode = on;
    if (m_AutoCanvas) m_AutoCanvas->setActive(on);
}

void BonusView_66::CountToShine() {
    if (m_bAutoMode) return;
    m_DelayTimer = startTask(hints());
}

// The hints before a punch, which StartRun stops by their handle. If all three waits pass, the
// game turns automatic play on and punches itself.
engine::Task BonusView_66::hints() {
    co_await engine::seconds(2);
    if (m_BonusAniMgr) m_BonusAniMgr->FlashSandBag(1);
    co_await engine::seconds(2);
    if (m_BonusAniMgr) m_BonusAniMgr->FlashSandBag(2);
    co_await engine::seconds(2);
    StartAutoRun();
}

void BonusView_66::StartAutoRun() {
    autoPanel(true);
    StartRun();
}

void BonusView_66::StartRun() {
    // Button, hints and automatic play all come through here, so this flag keeps a round from
    // being started twice. ResetRound clears it; after the last round it stays set, and no punch
    // is taken while the total shows.
    if (m_bIsRunning || !m_BonusAniMgr) return;
    m_bIsRunning = true;
    stopTask(m_DelayTimer);
    if (m_btnStart) m_btnStart->setInteractable(false);
    m_BonusAniMgr->StartRun();
}

void BonusView_66::OnClickAutoPanel() {
    autoPanel(false);
    // During a round a tap only ends the automatic mode; ResetRound then finds it off, enables the
    // button and starts the hints.
    if (!m_bIsRunning) CountToShine();
}

void BonusView_66::ResetRound() {
    // Cleared before the choice below, since StartRun would otherwise refuse the next punch. In
    // automatic mode the button stays disabled and the punch follows after 1 s.
    m_bIsRunning = false;
    if (m_bAutoMode) {
        m_nextRound = startTask(nextRound());
        return;
    }
    if (m_btnStart) m_btnStart->setInteractable(true);
    CountToShine();
}

engine::Task BonusView_66::nextRound() {
    co_await engine::seconds(1);
    StartRun();
}

void BonusView_66::RoundOver() {
    autoPanel(false);
    stopTask(m_DelayTimer);
    stopTask(m_nextRound);
}

void BonusView_66::GameOver() {
    if (auto over = std::move(m_BonusGameOver)) over();
}

// ---- The entry ----

void BonusController::describe(engine::Type<BonusController>& type) {
    type.field("m_BonusView", &BonusController::m_BonusView).field("m_Canvas", &BonusController::m_Canvas);
}

void BonusController::Awake() {
    // Nothing shows before the bonus starts.
    if (!m_bStarted) object().setActive(false);
}

void BonusController::SetCanvasCamera(engine::Component* camera) {
    if (m_Canvas && camera) m_Canvas->setWorldCamera(camera);
}

void BonusController::Initial(const std::vector<uint8_t>& bytes, int32_t bet, BonusGameOver over, SoundMgr* sound) {
    m_BonusGameOver = std::move(over);
    // A bonus without its rounds has nothing to play: it ends at once, with nothing won.
    if (bytes.empty()) {
        if (auto done = std::move(m_BonusGameOver)) done(0);
        return;
    }
    // Set before the object is activated, because Awake may run at that moment and would switch
    // the object off again.
    m_bStarted = true;
    object().setActive(true);
    m_SoundMgr = sound;
    if (m_BonusView) m_BonusView->Initial([this] { GameOver(); }, sound);
    BonusData& data = BonusData::Instance();
    engine::Ref<BonusController> self(this);
    data.ParseData(bytes, bet, [self, bet] {
        if (!self) return;
        if (self->m_SoundMgr) self->m_SoundMgr->PlayBGMusic(BG_BGMusic);
        BonusData& d = BonusData::Instance();
        if (self->m_BonusView) {
            // The bet has to be in place before the first punch, as BonusAniMgr multiplies by it
            // in each round.
            if (self->m_BonusView->m_BonusAniMgr) self->m_BonusView->m_BonusAniMgr->m_iBetMoney = bet;
            self->m_BonusView->StartBonus(d.m_listResultData);
        }
    });
}

void BonusController::GameOver() {
    object().setActive(false);
    // The win comes from BonusData and not from the score on screen, so the data must not be
    // released before this: a new object would report 0.
    if (auto done = std::move(m_BonusGameOver)) done(BonusData::Instance().iWinMoney());
}

}  // namespace GameService023
