/*
 * Carries a spin of game 006 through a chain of callbacks, each step starting the next. The reels'
 * stop leads to the line check, its records to an animation pass, the pass's end to a count-up,
 * and the count-up's end to the next pass, the bonus request or the end of the spin. The scatter
 * and bonus flags tell the shared steps which stage they are in, so they must be set before a pass
 * starts and cleared when its pay has been shown. Steps with nothing to show call their successor
 * directly, which keeps the chain moving.
 */
#include "games/006/GameService006Controller.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/006/GameService006Main.h"
#include "slot/show/CGameUnlockLevelEffect.h"

namespace GameService006 {

void GameService006Controller::describe(engine::Type<GameService006Controller>& type) {
    type.field("m_pBgCreator", &GameService006Controller::m_pBgCreator)
        .field("m_pBarMgr", &GameService006Controller::m_pBarMgr)
        .field("m_pSpriteGroup", &GameService006Controller::m_pSpriteGroup)
        .field("m_BarMgr", &GameService006Controller::m_BarMgr)
        .field("m_SoundMgr", &GameService006Controller::m_SoundMgr)
        .field("m_Background", &GameService006Controller::m_Background)
        .field("m_fEndDelay", &GameService006Controller::m_fEndDelay);
}

void GameService006Controller::makeCopies() {
    engine::Object* parent = object().parent();
    // A template is copied only while the matching field is empty, so a background or reel set
    // named by the scene is kept.
    if (m_pBgCreator && !m_Background) {
        engine::Object& bg = world().clone(*m_pBgCreator, parent, false);
        bg.setActive(true);
        // Behind the controller, which draws the reels and cells over it.
        if (parent) {
            const auto& siblings = parent->children();
            const auto at = std::find(siblings.begin(), siblings.end(), &object());
            if (at != siblings.end()) bg.setSiblingIndex(size_t(at - siblings.begin()));
        }
        m_Background = &bg;
    }
    if (m_pBarMgr && !m_BarMgr) {
        engine::Object* bar = object().findChild("Bar");
        engine::Object& machine = world().clone(*m_pBarMgr, bar ? bar : &object(), false);
        machine.setActive(true);
        m_BarMgr = machine.getComponent<CBarManager>();
    }
    if (m_pSpriteGroup) world().clone(*m_pSpriteGroup, parent ? parent : &object(), false).setActive(true);
}

void GameService006Controller::Awake() {
    // Has to come first: the reel set and the background used below may exist only as copies made
    // here.
    makeCopies();
    if (CBarManager* bars = m_BarMgr.get()) {
        bars->SetBarPos();
        bars->m_funFinish.add(base::Callback<>(lifetime(), [this] { OnBarStop(); }));
    }
    // Only machine 37 wears the ribbons.
    if (m_Background && slot::BgCreator::_iCurrentGameNo() == kRibbonsMachine) {
        if (engine::Object* fx = m_Background->findChild("FX/Ribbons_Spin"))
            m_RibbonsSpin = fx->getComponent<engine::ParticleSystem>();
        if (engine::Object* fx = m_Background->findChild("FX/Ribbons_Win"))
            m_RibbonsWin = fx->getComponent<engine::ParticleSystem>();
    }
}

void GameService006Controller::SetWinEffect(engine::Object* go) {
    if (!go) return;
    engine::placeUnder(*go, &object());
    // Kept as a component, since that is what the reference holds; showAmount() casts it back to
    // the effect interface.
    m_WinEffect = dynamic_cast<engine::Component*>(go->getComponent<slot::IWinEffect>());
    // Hidden until it counts a win up.
    go->setActive(false);
}

void GameService006Controller::SetBigWin(engine::Object* go) {
    if (!go) return;
    engine::placeUnder(*go, object().parent());
    m_BigWin = go->getComponent<slot::CGameControlBigWin>();
}

std::vector<int> GameService006Controller::ShowLine() const {
    std::vector<int> lines;
    for (const LineData& record : m_LineCheck.records()) lines.push_back(record.iLine);
    return lines;
}

void GameService006Controller::Initial(slot::CGameControlMgr& panel) {
    m_Panel = &panel;
    if (CBarManager* bars = m_BarMgr.get()) bars->Init();
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic();
}

// Without a panel the last bet read stays in force, 0 at the start.
int32_t GameService006Controller::getBetMoney() {
    if (m_Panel) m_iBetMoney = m_Panel->_iBetMoney();
    return m_iBetMoney;
}

void GameService006Controller::ribbons(engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->play();
}

void GameService006Controller::StartRun() {
    ribbons(m_RibbonsSpin);
    if (CBarManager* bars = m_BarMgr.get()) bars->StartRun();
}

void GameService006Controller::SetResult(const Board& board) {
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(true, kRollDelay);
    if (CBarManager* bars = m_BarMgr.get()) bars->SetResult(board);
}

void GameService006Controller::ResetAssign(const Board& board) {
    if (CBarManager* bars = m_BarMgr.get()) bars->ResetAssign(board);
}

void GameService006Controller::OnBarStop() {
    CBarManager* bars = m_BarMgr.get();
    if (!bars) return;
    bars->OnStop();
    // A roll whose delayed start came after the last landing stops with the reels.
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(false, 0);
    // The cells are handed over once, at the first stop, and reused for later spins.
    if (!m_bCells) {
        m_bCells = true;
        m_AniMgr->setPlayUnits(bars->AryPlayUnit());
    }
    m_bPresenting = true;
    m_LineCheck.CheckData(bars->getResult(), getBetMoney(), [this](const std::vector<LineData>& records, bool bonus) {
        OnLineCheckOver(records, bonus);
    });
}

void GameService006Controller::playPass() {
    if (m_SoundMgr) {
        if (m_bBonus)
            m_SoundMgr->PlaySound(SoundMgr::BONUS);
        else
            m_SoundMgr->PlaySound(SoundMgr::WIN, false, SoundMgr::kWinDuck);
    }
    m_AniMgr->PlayWinAni(m_LineCheck.records(), m_bBonus);
}

// A negative line number on the first record marks the scatters. They are played alone first, and
// the bonus flag stored here waits until their pay has been counted. With no records at all the
// spin goes straight to its end.
void GameService006Controller::OnLineCheckOver(const std::vector<LineData>& records, bool bBonus) {
    m_bBonus = bBonus;
    if (records.empty()) {
        RunBigWin();
        return;
    }
    m_AniMgr->setAniEndCallBack([this] { OnPlayAniEnd(); });
    if (records.front().iLine < 0) {
        // Set before the pass, because OnPlayAniEnd() and OnAddScoreEnd() both branch on it.
        m_bScatter = true;
        m_AniMgr->PlayScatterAni(m_LineCheck.records());
        if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::WIN, false, SoundMgr::kWinDuck);
        return;
    }
    playPass();
}

void GameService006Controller::OnPlayAniEnd() {
    if (m_bScatter)
        ShowScore(0);
    else
        ShowScore();
}

// An index outside the list gives an amount of 0, which showAmount() treats as nothing to count,
// so the spin moves on.
void GameService006Controller::ShowScore(int index) {
    const auto& records = m_LineCheck.records();
    showAmount(index >= 0 && index < static_cast<int>(records.size()) ? records[size_t(index)].iScore : 0);
}

void GameService006Controller::ShowScore() {
    showAmount(m_LineCheck.totalScore());
}

// Shows one stage's pay and goes on to OnAddScoreEnd(), at once when the amount is zero or
// negative or there is no effect, otherwise when the count-up ends. The panel gets the stage's
// amount, not the running total: pays of 50 and then 30 send it 50 and 30, while m_iTotalMoney
// reaches 80.
void GameService006Controller::showAmount(int64_t amount) {
    m_iWinMoney = amount;
    if (amount <= 0) {
        OnAddScoreEnd();
        return;
    }
    m_iTotalMoney += amount;
    if (!m_bScatter) ribbons(m_RibbonsWin);
    if (m_Panel) m_Panel->setTotalWin(int32_t(amount));
    auto* effect = dynamic_cast<slot::IWinEffect*>(m_WinEffect.get());
    if (!effect) {
        OnAddScoreEnd();
        return;
    }
    effect->showEarnMoney(amount, base::Callback<>(lifetime(), [this] { OnAddScoreEnd(); }), kCountSeconds);
}

// Picks the next stage once a pay has been counted. After the scatters come the remaining records,
// if there are some; after the bonus line comes the request for the bonus game; otherwise the spin
// ends.
void GameService006Controller::OnAddScoreEnd() {
    m_iWinMoney = 0;
    if (m_bScatter) {
        m_AniMgr->setAniEndCallBack([this] { OnPlayAniEnd(); });
        auto& records = m_LineCheck.records();
        // The scatter record must go before the next pass, or its cells would be animated again
        // with the lines.
        if (!records.empty()) records.erase(records.begin());
        m_bScatter = false;
        if (!records.empty()) {
            playPass();
            return;
        }
        RunBigWin();
        return;
    }
    if (m_bBonus) {
        m_bBonus = false;
        if (m_SoundMgr) m_SoundMgr->DestroyBGMusic();
        if (m_Panel) m_Panel->c2sBonusResult();
        // The chain pauses here without ending the spin; BonusOver() picks it up again with the
        // bonus win.
        return;
    }
    RunBigWin();
}

// Resumes the spin after the bonus game: restarts the music stopped before it, adds the win to
// both totals and the panel, then heads for the end step.
void GameService006Controller::BonusOver(int32_t money) {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic();
    m_iTotalMoney += money;
    m_iBonusMoney += money;
    if (m_Panel) m_Panel->setTotalWin(money);
    RunBigWin();
}

void GameService006Controller::RunBigWin() {
    GameService006Main* entry = GameService006Main::Instance();
    if (!entry) {
        // Without an entry object there is no big win step to wait for, so the spin closes
        // directly.
        RunBigWinOver();
        return;
    }
    // The callback may run later, so it holds a reference and tests it before calling back into
    // the controller.
    engine::Ref<GameService006Controller> self(this);
    entry->endSpin([self] {
        if (self) self->RunBigWinOver();
    });
}

// The totals are cleared before the delay, so totalShown() is already 0 while presenting() stays
// true until the wait is over.
void GameService006Controller::RunBigWinOver() {
    m_iTotalMoney = 0;
    m_iBonusMoney = 0;
    startTask(engine::waitThen(engine::seconds(m_fEndDelay), [this] {
        // Cleared before the panel is called, so that presenting() already answers false if the
        // panel's end of spin leads to a new start.
        m_bPresenting = false;
        if (m_Panel) m_Panel->startWashPoint();
    }));
}

}  // namespace GameService006
