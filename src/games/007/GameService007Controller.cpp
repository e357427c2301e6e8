/*
 * Runs a spin as a chain of short steps, each started by a callback or delay of the one before.
 * Landed columns lead through OnBarStop to check; a win goes on to ShowScore and OnAddScoreEnd,
 * which either cascades back to check through OnNextCheck or opens the free rounds. A board
 * without a win reaches OnComplete, which starts the next free round or ends the spin through
 * RunBigWin and WashPoint. m_bFreeGame lasts over the rounds, m_bFreeBonus for one evaluation, and
 * both steer the branches. Awake must run first, since it makes the animation manager and timer.
 */
#include "games/007/GameService007Controller.h"

#include <algorithm>

#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "games/007/GameService007Main.h"
#include "games/007/SoundMgr.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/IWinEffect.h"

namespace GameService007 {

namespace {

// The instance can be null, so the callers test it and a scene without sound still plays the whole
// spin.
SoundMgr* sounds() {
    return SoundMgr::GetInstance();
}

}  // namespace

void GameService007Controller::describe(engine::Type<GameService007Controller>& type) {
    type.field("m_BarMgr", &GameService007Controller::m_BarMgr)
        .field("m_LineAniData", &GameService007Controller::m_LineAniData)
        .field("m_Round", &GameService007Controller::m_Round)
        .field("m_ChangeBg", &GameService007Controller::m_ChangeBg)
        .field("m_ImgBonusGame", &GameService007Controller::m_ImgBonusGame)
        .field("m_ImgGameOver", &GameService007Controller::m_ImgGameOver)
        .field("m_FreeParticle", &GameService007Controller::m_FreeParticle)
        .field("m_Camera", &GameService007Controller::m_Camera)
        .field("m_objPlayUnit", &GameService007Controller::m_objPlayUnit)
        .field("m_objBgEffect", &GameService007Controller::m_objBgEffect)
        .field("m_objLineAni", &GameService007Controller::m_objLineAni)
        .field("m_pSpriteGroup", &GameService007Controller::m_pSpriteGroup)
        .field("m_pFreeParticle", &GameService007Controller::m_pFreeParticle);
}

// Runs a step after a delay, or at once when there is no timer, so the chain of steps goes on
// either way. The delayed call uses the raw this and is therefore bound to lifetime().
void GameService007Controller::later(float seconds, void (GameService007Controller::*step)()) {
    if (!m_timerFake) return (this->*step)();
    m_timerFake->DelayTimeToDo(seconds, base::Callback<>(lifetime(), [this, step] { (this->*step)(); }));
}

void GameService007Controller::Awake() {
    engine::Object* parent = object().parent();
    // A line layer already set on the field wins; the template is cloned only when the field is
    // empty.
    if (m_objLineAni && !m_LineAniData) {
        engine::Object& layer = world().clone(*m_objLineAni, parent ? parent : &object(), false);
        engine::placeUnder(layer, parent ? parent : &object());
        layer.setActive(true);
        m_LineAniData = layer.getComponent<LineAniData>();
    }
    if (m_pSpriteGroup) {
        engine::Object& group = world().clone(*m_pSpriteGroup, &object(), false);
        group.setActive(true);
    }
    if (!m_BarMgr) m_BarMgr = object().getComponent<PlayBarManager>();
    m_AniMgr = std::make_unique<AniMgr>(m_GameData);
    if (!m_ChangeBg)
        if (engine::Object* bg = object().findChild("bg_Change")) m_ChangeBg = bg->getComponent<CShaderT01>();
    // The titles and the round counter are looked up by name only where the field was left unset.
    if (engine::Object* font = parent ? parent->findChild("Font") : nullptr) {
        if (!m_ImgBonusGame)
            if (engine::Object* o = font->findChild("BonusGame")) m_ImgBonusGame = o->getComponent<engine::Image>();
        if (!m_ImgGameOver)
            if (engine::Object* o = font->findChild("GameOver")) m_ImgGameOver = o->getComponent<engine::Image>();
        if (!m_Round)
            if (engine::Object* o = font->findChild("RoundImage")) m_Round = o->getComponent<Round>();
    }
    if (m_pFreeParticle && parent)
        if (engine::Object* frame = parent->findChild("Frame")) {
            engine::Object& particles = world().clone(*m_pFreeParticle, frame, false);
            engine::placeUnder(particles, frame);
            // The particles stay inactive until OpenBonusEffect switches them on for the free
            // rounds.
            particles.setActive(false);
            m_FreeParticle = &particles;
        }
    if (m_objBgEffect && parent) {
        engine::Object& effect = world().clone(*m_objBgEffect, parent, false);
        engine::placeUnder(effect, parent);
        effect.setActive(true);
        // The wood part leaves the effect and becomes a child of the board, so it moves with the
        // board from here on.
        if (BgEffect* bg = effect.getComponent<BgEffect>(); bg && bg->m_TransWood && m_BarMgr)
            bg->m_TransWood->object().setParent(&m_BarMgr->object(), true);
    }
    if (m_BarMgr) {
        // Builds the columns and their cells, which has to happen before a spin can be started or
        // a board shown.
        m_BarMgr->Initial();
        m_BarMgr->m_funFinish.add(base::Callback<>::member(this, &GameService007Controller::OnBarStop));
        m_BarMgr->m_onFirstLanded = [] {
            if (SoundMgr* s = sounds()) s->PlaySound(3);
        };
    }
    m_timerFake = &object().addComponent<UTimer_Test::DelayTimer>();
    // The cell template decides the camera's projection, because its skin is drawn for one or the
    // other.
    if (m_Camera && m_objPlayUnit)
        if (PlayUnit* unit = m_objPlayUnit->getComponent<PlayUnit>())
            m_Camera->setProjection(unit->bCameraOrthoProjection() ? engine::gfx::Projection::Orthographic
                                                                   : engine::gfx::Projection::Perspective);
    // Scale zero is the hidden state of both titles; grow() starts from it and returns to it.
    for (engine::Image* title : {m_ImgBonusGame.get(), m_ImgGameOver.get()})
        if (title) title->transform().setLocalScale(glm::vec3(0));
    if (m_Round) m_Round->Hide();
}

// ---- Called by the entry ----

void GameService007Controller::SetWinEffect(engine::Object* go) {
    m_displays.placeWinEffect(*this, go);
}

void GameService007Controller::SetBigWin(engine::Object* go) {
    m_displays.placeBigWin(*this, go);
}

void GameService007Controller::Initial(slot::CGameControlMgr& panel) {
    m_ControllerMgr = &panel;
    // The raw pointer is used for calls only while this reference still tests true.
    m_panelRef = &panel;
    SetBarPos();
}

void GameService007Controller::SetBarPos() {
    if (m_BarMgr) m_BarMgr->SetBarPos();
}

void GameService007Controller::EnterGame() {
    if (SoundMgr* s = sounds()) s->PlayBGMusic(0);
}

// The bet that check() passes to the line evaluation; it is 0 while there is no panel.
int32_t GameService007Controller::getBetMoney() {
    return m_panelRef && m_ControllerMgr ? m_ControllerMgr->_iBetMoney() : 0;
}

void GameService007Controller::StartRun() {
    m_bSpinning = true;
    // Clears the mark of a failed result, so that it holds for one spin only. SetFailedResult must
    // therefore come after StartRun.
    m_bNoCheck = false;
    m_iStep = 0;
    if (m_LineAniData) m_LineAniData->clear();
    if (SoundMgr* s = sounds()) s->PlayRollMusic(true);
    if (m_BarMgr) m_BarMgr->StartRun();
}

void GameService007Controller::SetResult(const Board& board) {
    if (m_BarMgr) m_BarMgr->SetResult(board);
}

// The board goes the normal way to the columns; the flag is read in OnBarStop once they are down,
// and skips the evaluation there.
void GameService007Controller::SetFailedResult(const Board& board) {
    m_bNoCheck = true;
    SetResult(board);
}

void GameService007Controller::ResetAssign(const Board& values) {
    if (m_BarMgr) m_BarMgr->ResetAssign(values);
}

// ---- Stop and evaluate ----

void GameService007Controller::OnBarStop() {
    // Reached when the last column has landed, after a spin's first fall as well as after each
    // free round's board has dropped in.
    if (SoundMgr* s = sounds()) s->PlayRollMusic(false);
    if (!m_BarMgr) return;
    // The cells are handed over once, at the first stop. Later changes of their order are passed
    // on by OnNextCheck.
    if (!m_bCellsTaken) {
        m_bCellsTaken = true;
        m_AryPLayUnit = m_BarMgr->AryPlayUnit();
        m_AniMgr->setPlayUnit(m_AryPLayUnit);
        m_AniMgr->setBarUnit(m_BarMgr->AryBarUnit());
        if (m_LineAniData) m_LineAniData->AddLine();
    }
    m_AniMgr->SetMissingCallBack([this] { OnMissingBlock(); });
    if (m_bNoCheck) {
        // The result held no whole board: nothing is evaluated and the spin ends on the server's figures.
        m_listLineData.clear();
        OnComplete();
        return;
    }
    check();
}

// Evaluates the board that the reels hold now. After a cascade that is right only if ResetPlayUnit
// has rebuilt the board first, as OnNextCheck does.
void GameService007Controller::check() {
    ++m_iStep;
    const Board board = m_BarMgr->getResult();
    m_LineCheck.CheckData(board, getBetMoney(), [this](const std::vector<LineData>& wins, bool bonus, bool free) {
        OnLineCheckOver(wins, bonus, free);
    });
}

void GameService007Controller::OnLineCheckOver(const std::vector<LineData>& wins, bool bonus, bool freeBonus) {
    m_listLineData = wins;
    m_bFreeBonus = false;
    // Free rounds can't start again from within themselves: while m_bFreeGame is set, a new
    // trigger leaves m_bFreeBonus false and the win is played as a normal one.
    if (freeBonus && !m_bFreeGame) m_bFreeGame = m_bFreeBonus = true;
    if (m_listLineData.empty()) return OnComplete();
    // A bonus win draws no lines and ends in the request to the server; the other wins show their
    // lines and go on to the score.
    if (bonus && m_listLineData.front().bBonus) {
        m_AniMgr->SetCallBack([this] { OnBonusAniEnd(); });
    } else {
        if (m_LineAniData)
            for (const LineData& win : m_listLineData)
                if (win.iLine != -1) m_LineAniData->showLine(win.iLine, win.iIconType);
        if (m_bFreeBonus)
            m_AniMgr->SetCallBack([this] { OnFreeAniEnd(); });
        else
            m_AniMgr->SetCallBack([this] { OnExpAniEnd(); });
    }
    // Comes after SetCallBack, so that the end of this animation finds the follow-up step chosen
    // above.
    m_AniMgr->PlayWinAni(m_listLineData, bonus, m_bFreeBonus);
}

// Adds up the wins of this step and shows them. With a sum of 0 there is neither sound nor panel
// update, but the chain still goes on.
void GameService007Controller::ShowScore() {
    m_iWinMoney = winOf(m_listLineData);
    if (m_iWinMoney > 0) {
        if (SoundMgr* s = sounds()) s->PlaySound(4, 0.5f);
        // The panel takes 32 bits while the sum has 64: a win of 3,000,000,000 is passed as
        // 2,147,483,647.
        if (m_panelRef && m_ControllerMgr)
            m_ControllerMgr->setTotalWin(int32_t(std::clamp<int64_t>(m_iWinMoney, 0, INT32_MAX)));
    }
    OnAddScoreEnd();
}

void GameService007Controller::OnAddScoreEnd() {
    m_iWinMoney = 0;
    // The step that triggered the free rounds doesn't cascade: the title is held for kTitleHold
    // seconds, its growth included, and the rounds start on fresh boards.
    if (m_bFreeBonus) {
        if (SoundMgr* s = sounds()) s->PlayBGMusic(1);
        m_AniMgr->ReadyFreeGame();
        grow(m_ImgBonusGame.get(), true);
        later(kTitleHold, &GameService007Controller::ChangeFreeAni);
        return;
    }
    // Replaces the callback that led here; otherwise the end of this animation would run the score
    // step again.
    m_AniMgr->SetCallBack([this] { OnAllAniEnd(); });
    m_AniMgr->MoveUnitUp();
}

void GameService007Controller::OnAllAniEnd() {
    later(m_fNextCheckTime, &GameService007Controller::OnNextCheck);
}

void GameService007Controller::OnNextCheck() {
    if (!m_BarMgr) return;
    // The refill has changed which cell stands in which row. The reels must rebuild their cell
    // table and board before the animation manager gets the cells and check() reads the board.
    m_BarMgr->ResetPlayUnit();
    m_AryPLayUnit = m_BarMgr->AryPlayUnit();
    m_AniMgr->setPlayUnit(m_AryPLayUnit);
    check();
}

void GameService007Controller::OnMissingBlock() {
    // The server sent no block for this refill or round: the free rounds and the spin end here.
    if (m_BarMgr) m_BarMgr->ResetPlayUnit();
    // Reports the packet kept by setData, since the missing block is noticed long after the packet
    // came in.
    if (m_Main) m_Main->reportBadPacket(m_byteAryData);
    // In free rounds the closing title and the way back to the base game still have to run;
    // FreeComplete then ends the spin.
    if (m_bFreeGame) {
        EndFreeGame();
        return;
    }
    OnComplete();
}

// ---- Titles ----

void GameService007Controller::grow(engine::Image* title, bool on) {
    if (!title) return;
    // Both titles share one tween, so a growth still running is stopped before a scale is set, or
    // it would overwrite it.
    m_titleTween.kill();
    if (!on) {
        title->transform().setLocalScale(glm::vec3(0));
        return;
    }
    title->transform().setLocalScale(glm::vec3(0));
    m_titleTween = engine::tween::scale(title->transform(), 1.0f, m_fImgBonusAniTime).setEase(engine::Ease::OutBack);
}

void GameService007Controller::OpenBonusEffect(bool on) {
    if (m_FreeParticle) m_FreeParticle->setActive(on);
}

// ---- The free rounds ----

void GameService007Controller::ChangeFreeAni() {
    grow(m_ImgBonusGame.get(), false);
    if (m_ChangeBg)
        m_ChangeBg->ChangeAni(false, [self = engine::Ref<GameService007Controller>(this)] {
            if (self) self->StartFreeGame();
        });
    else
        StartFreeGame();
}

void GameService007Controller::StartFreeGame() {
    OpenBonusEffect(true);
    m_AniMgr->StartFreeGameAni([this](std::optional<Board> board) { FreeGameStart(board); });
}

void GameService007Controller::FreeGameStart(std::optional<Board> board) {
    if (!board) {
        // No block for this round: the free rounds end, and the spin with them.
        OnMissingBlock();
        return;
    }
    // Kept until ToFreeGame, because the round number is shown first and the board drops only
    // after that delay.
    m_iAryResult = *board;
    OpenFreeGame();
}

void GameService007Controller::OpenFreeGame() {
    // m_iFreeRound counts from 0, the plate from 1.
    if (m_Round) m_Round->ShowRound(m_iFreeRound + 1);
    later(m_fShowRoundWordTime, &GameService007Controller::ToFreeGame);
}

void GameService007Controller::ToFreeGame() {
    if (m_Round) m_Round->Hide();
    // The columns drop the board in and report through OnBarStop, so a free round is evaluated and
    // cascaded like a normal spin.
    if (m_BarMgr) m_BarMgr->SetFreeResult(m_iAryResult);
}

void GameService007Controller::OnComplete() {
    if (m_bFreeGame) {
        // The count is tested before it is raised, so the limit is the zero-based number of the
        // last round: a limit of 2 would play the rounds shown as 1, 2 and 3.
        if (m_iFreeRound >= MAX_BONUSROUND) return EndFreeGame();
        ++m_iFreeRound;
        m_AniMgr->ContinueFreeGameAni([this](std::optional<Board> board) { FreeGameStart(board); });
        return;
    }
    // Outside the free rounds, no further win means that the spin is over.
    m_AniMgr->AniReset();
    RunBigWin();
}

void GameService007Controller::EndFreeGame() {
    grow(m_ImgGameOver.get(), true);
    later(kTitleHold, &GameService007Controller::FreeComplete);
}

void GameService007Controller::FreeComplete() {
    grow(m_ImgGameOver.get(), false);
    m_iFreeRound = 0;
    // Must be cleared before done() leads back to OnComplete, which would otherwise go on with the
    // free rounds instead of ending the spin.
    m_bFreeGame = false;
    m_AniMgr->StopFreeGame();
    OpenBonusEffect(false);
    if (SoundMgr* s = sounds()) s->PlayBGMusic(0);
    const auto done = [self = engine::Ref<GameService007Controller>(this)] {
        if (self) self->OnComplete();
    };
    if (m_ChangeBg)
        m_ChangeBg->ChangeAni(true, done);
    else
        done();
}

// ---- The bonus ----

void GameService007Controller::OnBonusAniEnd() {
    // The spin now rests until the server's answer arrives in BonusOver; no timer carries it on.
    if (SoundMgr* s = sounds()) s->DestroyBGMusic();
    if (m_panelRef && m_ControllerMgr) m_ControllerMgr->c2sBonusResult();
}

void GameService007Controller::BonusOver(int32_t score) {
    if (SoundMgr* s = sounds()) s->PlayBGMusic(0);
    if (m_panelRef && m_ControllerMgr && score > 0) m_ControllerMgr->setTotalWin(score);
    // The triggering win is scored after the bonus, through OnExpAniEnd, and the cascade continues
    // from there.
    m_AniMgr->BonusOverCheck([this] { OnExpAniEnd(); });
}

// ---- The end of the spin ----

void GameService007Controller::RunBigWin() {
    // The entry may call back much later, so the callback holds a reference and does nothing once
    // this component is gone.
    const auto over = [self = engine::Ref<GameService007Controller>(this)] {
        if (self) self->RunBigWinOver();
    };
    if (m_Main)
        m_Main->endSpin(m_displays.combo(), over);
    else
        over();
}

void GameService007Controller::RunBigWinOver() {
    later(m_fEndDelay, &GameService007Controller::WashPoint);
}

void GameService007Controller::WashPoint() {
    // The spin counts as running up to this point, through cascades, free rounds, bonus and win
    // display.
    m_bSpinning = false;
    if (m_panelRef && m_ControllerMgr) m_ControllerMgr->startWashPoint();
}

}  // namespace GameService007
