#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/Event.h"
#include "core/timers/DelayTimerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "games/common/rules/MvcData.h"
#include "slot/frame/CSlotGame.h"
#include "slot/game/GameReports.h"
#include "slot/game/SlotGameEntry.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/IWinEffect.h"

/// The controller-and-view frame: a thin controller between the entry object, the game's view, its data and its
/// evaluator, with one order of calls per spin.
///
/// How a game plugs in (NNN its number):
/// - rules/: its `ResultData` (the boards of one spin) and `AllWinData` (the evaluation: `AllWinScore` and the
///   game's own records), its `LineCheck` with `CheckData(bet, result, callback)` calling back before it returns
///   with the evaluation or none (a null pointer), and its `GameData`, derived from `GameCommon::MvcGameData`,
///   which the controller makes on first use and which lives for the whole run, one instance a game kept from one
///   visit to the next (a `Frame` saying `static constexpr bool kDataPerVisit = true` releases it with the scene).
/// - The view: derived from `GameCommon::MvcView<ResultData, AllWinData>`; it implements `Initial`, `StartRun`,
///   `SetResult`, `PlayWinAni` and `InitBarData`, raises `barsStopped()`, `winAniOver()` and `callBonus()` at
///   their moments, and ends the spin with the base's `SettleScore` (the big win by the entry's rule, then the end
///   delay, then the core's `startWashPoint`) unless it needs its own end display.
///   A view whose animation manager plays the wins derives from `GameCommon::MvcAniView` instead, which has
///   `SetResult`, `PlayWinAni`, the count-up, `BonusBack` and `SetWinEffect`, and fills in its hooks.
/// - The controller: `class GameServiceNNNController : public GameCommon::MvcController<Frame>` with a `Frame`
///   naming `Data`, `View` and `Check`. Its hooks: `onInitial` (what the game sets up with the panel),
///   `listensToBonus` (false: a game without the bonus event), `CallBonus` (the default sends [19]),
///   `PlayWinAniOver` (the default settles; a gamble offers first), `evaluationBet` (the panel's bet, or the
///   data's with the `Frame`'s `kBetOfData`), `viewBeforeData`, `onGameMessage` (messages that only this game has)
///   and `onReleased` (rule singletons to forget).
/// - The entry: `class GameServiceNNNMain : public GameCommon::MvcEntry<GameServiceNNNController,
///   GameServiceNNNMain>` with its `info()` (the per-game table of the shared entry: number, win display, trace,
///   result length, big-win rule) and `decodeLogin`, the initial board of [11]. `GameServiceNNNMain::Instance()`
///   answers the scene's entry. Everything else of the entry is `slot::SlotGameEntry`'s.
///
/// Register the three as "GameServiceNNN::..." like any component; a scene names the controller in the entry's
/// `m_GameControl` and the view in the controller's `m_GameView`.
namespace GameCommon {

/// A finding of a game's server check as the packet report files it (the frame's form of a win report puts the bet
/// first).
inline slot::ScoreReport reportOf(const DataReport& finding) {
    switch (finding.problem) {
        case DataReport::Problem::Packet:
            return slot::badPacketReport(finding.gameNo, finding.packet);
        case DataReport::Problem::Symbol:
            return slot::symbolReport(finding.gameNo, finding.packet);
        case DataReport::Problem::Win:
            break;
    }
    return slot::winMismatchReport(finding.gameNo, finding.clientWin, finding.bet, finding.serverWin, finding.packet,
                                   slot::ReportForm::BetFirst);
}

/// A step of a sequence that a view holds, handed to a reel, cell or effect that calls back later: the call does
/// nothing once `owner` (the view) has gone, so that leaving the machine mid-sequence is safe.
template <class Fn>
std::function<void()> whileAlive(engine::Ref<engine::Component> owner, Fn fn) {
    return [owner = std::move(owner), fn = std::move(fn)]() mutable {
        if (owner) fn();
    };
}

/// The view side of the frame: the listener lists of the interface, the bonus event and the shared end of a spin.
template <class Result, class AllWin>
class MvcView : public engine::Component, public I_MVC::IView<Result, std::shared_ptr<AllWin>> {
public:
    using ResultData = Result;
    using AllWinData = AllWin;
    using WinPtr = std::shared_ptr<AllWin>;

    static void describe(engine::Type<MvcView>& type) { type.field("m_fEndDelay", &MvcView::m_fEndDelay); }

    void AddBarStopCallBack(I_MVC::BarStopCallBack callback) override { m_BarStopCallBack.add(std::move(callback)); }
    void RemoveBarStopCallBack(const I_MVC::BarStopCallBack& callback) override { m_BarStopCallBack.remove(callback); }
    void AddWinAniCallBack(I_MVC::WinAniCallBack callback) override { m_WinAniCallBack.add(std::move(callback)); }
    void RemoveWinAniCallBack(const I_MVC::WinAniCallBack& callback) override { m_WinAniCallBack.remove(callback); }

    /// The big win from the entry's rule at the panel's win and bet (below it, the view's own `winShow` for a spin
    /// that won), then `m_fEndDelay` on `m_timerFake`, then the core's end of the spin. The number is not read.
    void SettleScore(int32_t) override {
        engine::Ref<MvcView> self(this);
        const auto wash = [self] {
            if (self) self->washAfterEndDelay();
        };
        if (m_Entry && showsBigWin())
            m_Entry->endSpin(winShow(), wash);
        else
            wash();
    }

    // ---- What the controller calls besides the interface ----
    virtual void SetWinEffect(engine::Object*) {}
    virtual void SetBigWin(engine::Object*) {}
    /// The initial board of the game login.
    virtual void InitBarData(const Result& board) = 0;
    /// A bonus game has ended with this win: by default it is added to the panel's win and the animation ends.
    virtual void BonusBack(int32_t money) {
        if (m_ControllerMgr) m_ControllerMgr->setTotalWin(money);
        winAniOver();
    }
    virtual void OnEnterGame() {}

    void setEntry(slot::SlotGameEntry* entry) { m_Entry = entry; }
    slot::SlotGameEntry* entry() const { return m_Entry.get(); }
    slot::CGameControlMgr* panel() const { return m_ControllerMgr.get(); }

    base::Event<> m_CallBonus;
    float m_fEndDelay = 0.5f;

protected:
    void barsStopped() { m_BarStopCallBack.raise(); }
    void winAniOver() { m_WinAniCallBack.raise(); }
    void callBonus() { m_CallBonus.raise(); }
    /// The view's own win display at the end of a spin without the big win; none by default.
    virtual slot::IComboWinEffect* winShow() { return nullptr; }
    /// False for a machine whose spins end without the big win.
    virtual bool showsBigWin() const { return true; }
    /// The view's delay timer, added on first use unless `Initial` has added it.
    UTimer_Test::DelayTimer& timerFake() {
        if (!m_timerFake) m_timerFake = &this->object().template addComponent<UTimer_Test::DelayTimer>();
        return *m_timerFake;
    }

    engine::Ref<slot::CGameControlMgr> m_ControllerMgr;
    engine::Ref<UTimer_Test::DelayTimer> m_timerFake;

private:
    void washAfterEndDelay() {
        engine::Ref<slot::CGameControlMgr> panel(m_ControllerMgr.get());
        timerFake().DelayTimeToDo(m_fEndDelay, base::Callback<>(this->lifetime(), [panel] {
                                      if (panel) panel->startWashPoint();
                                  }));
    }

    base::Event<> m_BarStopCallBack;
    base::Event<> m_WinAniCallBack;
    engine::Ref<slot::SlotGameEntry> m_Entry;
};

/// The view of a game whose animation manager plays the wins and whose reels stop on the result: the steps every
/// such view takes, once. `AniMgr` offers `PlayAni(wins, done)`, `OnAddScoreEnd()` and `BonusBack()`; `WinEffect`
/// is the win display the entry hands over (found in its children, placed under the view).
///
/// A game implements `stopReelsOn` and overrides the hooks it needs: `reelsStopped` (what the reels do when they
/// have landed), `rollMusicOff` and `bonusMusic` (its sound calls), `playsWins` (which evaluations animate),
/// `countsUp` (which wins the display counts up), `afterCountUp` (a pause before the next win) and `hidesWinEffect`.
template <class Result, class AllWin, class AniMgr, class WinEffect = slot::IWinEffect>
class MvcAniView : public MvcView<Result, AllWin> {
public:
    using WinPtr = typename MvcView<Result, AllWin>::WinPtr;

    /// The reels stop on the result; with no board to stop on, the spin goes on as if they had.
    void SetResult(const Result& result) override {
        if (!stopReelsOn(result)) OnBarStop();
    }
    /// The animation manager plays the wins; without any, the animation is over at once.
    void PlayWinAni(const WinPtr& wins) override {
        if (!playsWins(wins)) {
            OnWinAniOver();
            return;
        }
        engine::Ref<MvcAniView> self(this);
        m_AniMgr.PlayAni(wins, [self] {
            if (self) self->OnWinAniOver();
        });
    }
    /// A bonus game has ended with this win: the machine's music again, the win on the panel, and the animation
    /// manager goes on after the bonus.
    /// An animation manager without a step after a bonus ends the animation as the plain view does.
    void BonusBack(int32_t money) override {
        if constexpr (requires(AniMgr& mgr) { mgr.BonusBack(); }) {
            bonusMusic();
            if (this->m_ControllerMgr) this->m_ControllerMgr->setTotalWin(money);
            m_AniMgr.BonusBack();
        } else {
            MvcView<Result, AllWin>::BonusBack(money);
        }
    }
    void SetWinEffect(engine::Object* go) override {
        m_goWinEffect = go;
        m_WinEffect = go ? go->template getComponentInChildren<WinEffect>(true) : nullptr;
        if (!go) return;
        engine::placeUnder(*go, &this->object());
        if (hidesWinEffect()) go->setActive(false);  // it shows itself for each win
    }

protected:
    /// The reels have landed (or there was nothing to land): the game's reel step, the roll music off, and the
    /// controller hears of it.
    virtual void OnBarStop() {
        reelsStopped();
        rollMusicOff();
        this->barsStopped();
    }
    virtual void OnWinAniOver() { this->winAniOver(); }
    /// `OnBarStop` as a listener for the reels' finish event.
    base::Callback<> barStopCallBack() { return base::Callback<>::member<MvcAniView>(this, &MvcAniView::OnBarStop); }

    /// A win of the sequence: on the panel's win, counted up on the win display over 2 s where `countsUp`, then
    /// `afterCountUp`, then the animation manager's next step.
    void AddScore(int32_t score) {
        if (this->m_ControllerMgr) this->m_ControllerMgr->setTotalWin(score);
        engine::Ref<MvcAniView> self(this);
        const bool countUp = m_WinEffect && m_goWinEffect && countsUp(score);
        const auto counted = [self, countUp] {
            if (!self) return;
            self->afterCountUp(countUp, base::Callback<>(self->lifetime(), [self] {
                                   if (self) self->m_AniMgr.OnAddScoreEnd();
                               }));
        };
        if (countUp)
            m_WinEffect->showEarnMoney(score, base::Callback<>(this->lifetime(), counted), 2.0f);
        else
            counted();
    }

    /// The usual `stopReelsOn`: the reel machine stops on the first of the spin's boards (false without reels or a
    /// board).
    template <class Bars, class Boards>
    static bool stopOnFirstBoard(Bars* bars, const Boards& boards) {
        if (!bars || boards.empty()) return false;
        bars->SetResult(boards.front());
        return true;
    }

    // ---- Hooks ----
    /// Stops the reels on the result's board; false when there is no board or no reels.
    virtual bool stopReelsOn(const Result& result) = 0;
    virtual void reelsStopped() {}
    virtual void rollMusicOff() {}
    virtual void bonusMusic() {}
    virtual bool playsWins(const WinPtr& wins) const { return wins != nullptr; }
    virtual bool countsUp(int32_t score) const { return score > 0; }
    /// After a win's count-up (or in its place when `countedUp` is false): by default the next step at once.
    virtual void afterCountUp(bool countedUp, base::Callback<> next) { next(); }
    virtual bool hidesWinEffect() const { return true; }

    AniMgr m_AniMgr;
    WinEffect* m_WinEffect = nullptr;
    engine::Ref<engine::Object> m_goWinEffect;
};

/// The controller of the frame. `Frame` names `Data` (the game's `GameData`), `View` (its view component) and
/// `Check` (its `LineCheck`).
template <class Frame>
class MvcController : public engine::Component {
public:
    using Data = typename Frame::Data;
    using View = typename Frame::View;
    using Check = typename Frame::Check;
    using Result = typename Data::ResultData;
    using AllWin = typename Data::AllWinData;

    static void describe(engine::Type<MvcController>& type) { type.field("m_GameView", &MvcController::m_GameView); }

    /// The entry that hands this controller its messages; the view ends spins through it.
    void Bind(slot::SlotGameEntry& entry) { m_Entry = &entry; }

    void Initial(slot::CGameControlMgr& panel) {
        m_CGameControlMgr = &panel;
        Data& gameData = data();
        // A visit starts without the totals of a spin that a visit before left unfinished.
        gameData.ResetTotals();
        engine::Ref<slot::SlotGameEntry> entry(m_Entry.get());
        gameData.m_report = [](const DataReport& finding) { slot::fileReport(reportOf(finding)); };
        gameData.m_serverFigures = [entry](const base::ByteArray& packet, uint32_t money, uint32_t win) {
            if (entry) entry->setServerGameResult(packet, money, win);
        };
        if (View* view = m_GameView.get()) {
            view->AddBarStopCallBack(base::Callback<>::member(this, &MvcController::ResultCallBack));
            view->AddWinAniCallBack(base::Callback<>::member(this, &MvcController::onWinAniOver));
            if (listensToBonus()) view->m_CallBonus.add(base::Callback<>::member(this, &MvcController::onCallBonus));
            view->setEntry(m_Entry.get());
            view->Initial(&panel);
        }
        onInitial(panel);
    }

    void SetWinEffect(engine::Object* go) {
        if (View* view = m_GameView.get()) view->SetWinEffect(go);
    }
    void SetBigWin(engine::Object* go) {
        if (View* view = m_GameView.get()) view->SetBigWin(go);
    }

    /// The initial board of the game login: the spare result, and on the reels.
    void InitData(const Result& board) {
        View* view = m_GameView.get();
        if (viewBeforeData() && view) view->InitBarData(board);
        data().SetSpareData(board);
        if (!viewBeforeData() && view) view->InitBarData(board);
    }
    void InitEnterGame() {
        if (View* view = m_GameView.get()) view->OnEnterGame();
    }
    void StartRun() {
        onStartRun();
        if (View* view = m_GameView.get()) view->StartRun();
    }

    /// A successful result, whose head the entry has read: parse the boards, evaluate, check and stop the reels,
    /// all within this call.
    void SendData(const slot::SpinResultHead& head, const base::ByteArray& packet) {
        Data& d = data();
        d.m_iBetMoney = m_CGameControlMgr ? m_CGameControlMgr->_iBetMoney() : 0;
        engine::Ref<MvcController> self(this);
        d.ParseData(head, packet, [self] {
            if (self) self->LineCheck();
        });
    }

    void BonusOver(int32_t money) {
        data().m_iBonusMoney += money;
        if (View* view = m_GameView.get()) view->BonusBack(money);
    }

    /// A message of the game service that the shared entry does not handle.
    virtual void onGameMessage(const base::ByteArray&) {}

    /// The game's data: the run's one instance, or, for a `Frame` with `kDataPerVisit`, this visit's.
    static Data& data() {
        std::unique_ptr<Data>& instance = dataInstance();
        if (!instance) instance = std::make_unique<Data>();
        return *instance;
    }
    /// Forgets the game's data, so that the next use starts a new one (as at the start of the run).
    static void releaseData() { dataInstance().reset(); }
    View* view() const { return m_GameView.get(); }
    slot::CGameControlMgr* panel() const { return m_CGameControlMgr.get(); }
    slot::SlotGameEntry* entry() const { return m_Entry.get(); }

protected:
    // ---- Hooks ----
    virtual void onInitial(slot::CGameControlMgr&) {}
    /// A spin starts (before the view's reels).
    virtual void onStartRun() {}
    virtual bool listensToBonus() const { return true; }
    /// The view's animation reached a bonus: by default the bonus request [19].
    virtual void CallBonus() {
        if (m_CGameControlMgr) m_CGameControlMgr->c2sBonusResult();
    }
    /// The win animation is over: by default the spin settles.
    virtual void PlayWinAniOver() { SettleScore(); }
    /// The bet the evaluation is made for: the panel's, or the data's `m_iBetMoney` for a `Frame` that says
    /// `static constexpr bool kBetOfData = true` (the spin's bet either way).
    virtual int32_t evaluationBet() {
        if constexpr (requires { requires Frame::kBetOfData; })
            return data().m_iBetMoney;
        else
            return m_CGameControlMgr ? m_CGameControlMgr->_iBetMoney() : 0;
    }
    /// The view shows the initial board before the data keeps it.
    virtual bool viewBeforeData() const { return false; }
    /// The scene is left: rule singletons to forget, so that the next visit builds them again.
    virtual void onReleased() {}

    void SettleScore() {
        if (View* view = m_GameView.get()) view->SettleScore(data().m_iTotalMoney);
        OnComplete();
    }

    void OnDestroy() override {
        if constexpr (requires { requires Frame::kDataPerVisit; }) releaseData();
        onReleased();
    }

    engine::Ref<View> m_GameView;
    Check m_CLineCheck;

private:
    void LineCheck() {
        engine::Ref<MvcController> self(this);
        m_CLineCheck.CheckData(evaluationBet(), data().m_ResultData, [self](std::shared_ptr<AllWin> wins) {
            if (self) self->LineCheckOver(std::move(wins));
        });
    }
    void LineCheckOver(std::shared_ptr<AllWin> wins) {
        data().CheckData(std::move(wins));
        if (View* view = m_GameView.get()) view->SetResult(data().m_ResultData);
    }
    void ResultCallBack() {
        if (View* view = m_GameView.get()) view->PlayWinAni(data().m_AllWinData);
    }
    void onWinAniOver() { PlayWinAniOver(); }
    void onCallBonus() { CallBonus(); }
    void OnComplete() { data().ResetTotals(); }

    engine::Ref<slot::CGameControlMgr> m_CGameControlMgr;
    engine::Ref<slot::SlotGameEntry> m_Entry;

    static std::unique_ptr<Data>& dataInstance() {
        static std::unique_ptr<Data> instance;
        return instance;
    }
};

/// A game's entry object that is the scene's one: `Self::Instance()` answers it, claimed when it wakes and
/// released when it goes. A game whose controller runs the whole spin derives its entry from it directly.
template <class Self>
class SceneEntry : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<SceneEntry>& type) { type.template base<slot::SlotGameEntry>(); }

    /// The machine's entry in the current scene, or null.
    static Self* Instance() { return engine::SceneSingleton<Self>::get(); }

protected:
    void Awake() override { engine::SceneSingleton<Self>::claim(static_cast<Self&>(*this)); }
    void OnDestroy() override { engine::SceneSingleton<Self>::release(static_cast<Self&>(*this)); }
};

/// The scene's entry (`SceneEntry`) of a game whose own controller, `Self::controller()`, runs the whole spin: the
/// controller meets the entry as it wakes and again with the panel (`setMain`), is started on the panel once the
/// login is handled (`Initial`), and is handed the win display, the big win and the spin's start (`SetWinEffect`,
/// `SetBigWin`, `StartRun`). The game reads the login board and the results, and ends its bonus game.
template <class Self, class Controller>
class ControllerEntry : public SceneEntry<Self> {
public:
    static void describe(engine::Type<ControllerEntry>& type) { type.template base<SceneEntry<Self>>(); }

protected:
    void Awake() override {
        SceneEntry<Self>::Awake();
        if (Controller* c = live().controller()) c->setMain(&live());
    }
    void onPanel(slot::CGameControlMgr&) override {
        if (Controller* c = live().controller()) c->setMain(&live());
    }
    void onWinEffect(engine::Object* go) override {
        if (Controller* c = live().controller()) c->SetWinEffect(go);
    }
    void onBigWin(engine::Object* go) override {
        if (Controller* c = live().controller()) c->SetBigWin(go);
    }
    void onEnterGame() override {
        Controller* c = live().controller();
        if (slot::CGameControlMgr* panel = this->gameControlMgr(); c && panel) c->Initial(*panel);
    }
    void onSpinStart() override {
        if (Controller* c = live().controller()) c->StartRun();
    }

private:
    Self& live() { return static_cast<Self&>(*this); }
};

/// The entry object of a frame game: the shared entry, handing each step to the controller `m_GameControl`.
/// `Self`, the game's entry class, makes it the scene's one (`SceneEntry`).
template <class Controller, class Self = void>
class MvcEntry : public SceneEntry<std::conditional_t<std::is_void_v<Self>, MvcEntry<Controller, void>, Self>> {
    using Live = std::conditional_t<std::is_void_v<Self>, MvcEntry, Self>;

public:
    using Result = typename Controller::Result;

    static void describe(engine::Type<MvcEntry>& type) {
        type.template base<SceneEntry<Live>>().field("m_GameControl", &MvcEntry::m_GameControl);
    }

    Controller* controller() const { return m_GameControl.get(); }

protected:
    /// The initial board of the game login [11, ...].
    virtual Result decodeLogin(const base::ByteArray& data) const = 0;
    /// The login has been handled: by default the view's `OnEnterGame` (music).
    void onEnterGame() override {
        if (Controller* c = controller()) c->InitEnterGame();
    }

    void onPanel(slot::CGameControlMgr& panel) override {
        if (Controller* c = controller()) {
            c->Bind(*this);
            c->Initial(panel);
        }
    }
    void onWinEffect(engine::Object* go) override {
        if (Controller* c = controller()) c->SetWinEffect(go);
    }
    void onBigWin(engine::Object* go) override {
        if (Controller* c = controller()) c->SetBigWin(go);
    }
    void onInitialBoard(const base::ByteArray& data) override {
        if (Controller* c = controller()) c->InitData(decodeLogin(data));
    }
    void onSpinStart() override {
        if (Controller* c = controller()) c->StartRun();
    }
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override {
        if (Controller* c = controller()) c->SendData(head, data);
    }
    void onBonusOver(int32_t win) override {
        if (Controller* c = controller()) c->BonusOver(win);
    }
    void onGameMessage(const base::ByteArray& data) override {
        if (Controller* c = controller()) c->onGameMessage(data);
    }

    engine::Ref<Controller> m_GameControl;
};

}  // namespace GameCommon
