#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "slot/game/GameInstance.h"
#include "slot/show/BigWinRule.h"

namespace engine::gfx {
struct Sprite;
}
namespace engine {
class Template;
}
namespace assets {
class IExcutionData;
}

namespace slot {

class CGameControlBigWin;
class CGameControlMgr;
class CGameControlPanel;
class IComboWinEffect;
class UIGameControlDoubleBetting;
using base::protocol::SpinResultHead;

/// What differs between the machines that share `SlotGameEntry`.
struct SlotGameInfo {
    int32_t gameNo = 0;
    /// The game reads result 131, so it may run as a gem machine (and loads the gem panel in that mode).
    bool gemMachine = false;
    /// The bundle of its win display.
    std::string winEffectBundle = "preUIWinEffect";
    /// The trace text of its refused-spin report ("gameService003\\...").
    std::string errorTrace;
    /// The least length of a whole result; a shorter one of status 1 cannot be played out and is refused.
    int resultLength = base::protocol::kBoardOffset;
    /// When a spin ends with the big win (`endSpin`): the `kBigWin` its rules declare, which its dealer shares.
    BigWinRule bigWin{};
    /// The room's social panel is loaded beside the machine.
    bool socialPanel = true;
    /// The game buys its spin with a request of its own and reads its own replies: the panel's spin start reaches
    /// only `onSpinStart`, and [121] goes to `onGameMessage` like every message of the game's own.
    bool ownSpin = false;
    /// The kind a win display of the machine's own (the scene's `m_templateCustomWinEffect`) must be to stand in for
    /// the bundle: a combo display (`IComboWinEffect`) or a panel display (`CGameControlWinEffect`). A template of
    /// another kind, or a game taking none, loads the bundle.
    enum class OwnWinDisplay { None, Combo, Panel };
    OwnWinDisplay ownWinDisplay = OwnWinDisplay::None;
    /// The game bets in a left and a right part: it loads the two-part-bet panel.
    bool doubleBet = false;
    /// The win display loads right after the panel, before the room's social panel.
    bool winDisplayFirst = false;
};

/// The entry object that every machine shares: it loads the control panel, the room's social panel, the win
/// display and the big win in one chain; hooks the panel's spin start to the game; reads the head of each spin
/// result and takes every refusal down one error path; starts bonus games; and passes the rest to the game. A game
/// derives from it, describes itself in `info()` and fills in the `on...` steps. Engine thread.
///
/// Order of a spin: the panel raises its start → `onSpinStart` (start the reels) → [121 or 131, bet] is sent →
/// the result → `setServerGameResult` with the head → `onSpinResult` (the game stops its reels, presents, and ends
/// with `endSpin`: the big win by its rule, then the core's `startWashPoint`). A bonus packet [19] goes to the bonus
/// host; its end comes to `onBonusOver`.
class SlotGameEntry : public GameInstance {
public:
    static void describe(engine::Type<SlotGameEntry>& type);

    virtual const SlotGameInfo& info() const = 0;
    /// The trace text of the refused-spin report: `info().errorTrace`, unless the game names its machine there.
    virtual std::string refusalTrace() const { return info().errorTrace; }

    void OnObtainGameControlCallback(engine::Object& go) final;
    void CustomInit() final;
    void gameInitialData(const base::ByteArray& data) final;
    void NetworkHandle(const base::ByteArray& data) final;
    void initEventSymbolSprite() final;

    /// The symbol picture of a number from `m_sprIcon`, none out of range.
    std::shared_ptr<engine::gfx::Sprite> getSymbolSprite(int32_t symbol) const;
    /// The panel as the standard panel type; none for the two-part-bet panel.
    CGameControlMgr* gameControlMgr() const;
    /// The panel's shared parts, whatever its kind (the bet, the running win, the end of a spin).
    CGameControlPanel* controlPanel() const;
    /// The bundle of the control panel for this machine and mode.
    std::string controlPanelBundle() const;

    /// The big-win overlay once its bundle is in (placed over the machine), none before.
    CGameControlBigWin* bigWin() const;

    // ---- What every game's spin ends with ----
    /// Ends the spin's presentation: the big win when the panel's running win reaches the game's rule
    /// (`SlotGameInfo::bigWin`) at the panel's bet, then `then`, which is by default the core's `startWashPoint`
    /// (the spin end, the count-up, the money check, the task bars and the after-spin queue follow from it).
    void endSpin(std::function<void()> then = {});
    /// The same, judged on `win` instead: the line win alone of a game whose rule says `lineWinOnly`.
    void endSpin(int64_t win, std::function<void()> then);
    /// The same at `bet` in place of the panel's (the bet the game's evaluation used).
    void endSpin(int64_t win, int64_t bet, std::function<void()> then);
    /// The same on a machine with its own win display: a spin that won but not the big win (or without its overlay)
    /// shows its win on `display`, then `then` runs. No display: as `endSpin(then)`.
    void endSpin(IComboWinEffect* display, std::function<void()> then);
    /// The end of a model-and-view game's reward of `total`: the big win by the game's rule (at the panel's bet)
    /// ends the spin itself, with the core's `startWashPoint` after it; any other win shows on `display` (a
    /// component that is an `IComboWinEffect`) and then `then` runs; no win, or no such display: `then` at once.
    void endReward(int64_t total, engine::Component* display, std::function<void()> then);
    /// Reports a packet the game cannot read (`slot::reportBadPacket` under this game's number).
    void reportBadPacket(const base::ByteArray& data) const;
    /// The way out of a spin that cannot be played to its end (a result short of symbols or boards, a symbol
    /// outside the pay table, a refill list that runs dry): reports `packet` and ends the spin at once with the
    /// core's `startWashPoint`, whose money check puts the wallet on the server's figure. The game stops its reels
    /// and animations first; what it has already counted into the running win is counted in.
    void endStalledSpin(const base::ByteArray& packet);
    /// Takes a refused or unreadable reply down the one error path: the system message its bytes from 2 on name
    /// (message 100 when they cannot name one) in a box whose OK leaves the machine, and the error report with
    /// `trace` (by default the game's `errorTrace`).
    void refuseSpin(const base::ByteArray& data, const std::string& trace = {});

protected:
    // ---- What the game fills in ----
    /// The panel is bound (camera, help, spin start); the game takes it.
    virtual void onPanel(CGameControlMgr& panel) {}
    /// The two-part-bet panel of a `doubleBet` game is bound in place of the standard one.
    virtual void onTwoPartPanel(UIGameControlDoubleBetting& panel) {}
    virtual void onWinEffect(engine::Object* go) {}
    /// The big win's bundle is in; `bigWin()` answers from now on.
    virtual void onBigWin(engine::Object* go) {}
    /// The game login [11, ...]: lay out the first board.
    virtual void onInitialBoard(const base::ByteArray& data) = 0;
    /// The login has been handled by everyone: idle, music may start.
    virtual void onEnterGame() {}
    /// The spin has started: start the reels (the request follows).
    virtual void onSpinStart() {}
    /// A successful result, whose head has been handed to the core. The game ends the spin with `endSpin`.
    virtual void onSpinResult(const SpinResultHead& head, const base::ByteArray& data) = 0;
    /// A bonus game has ended with the server's bonus win.
    virtual void onBonusOver(int32_t win) {}
    /// A message of the game service that no shared step handles.
    virtual void onGameMessage(const base::ByteArray& data) {}

    /// The spin request: by default the core's [121 or 131, bet]. A game whose request carries its bet in parts
    /// sends its own.
    virtual void sendSpinRequest();
    /// The system message a refusal names, none when it names none (message 100 is shown then): by default the
    /// number of the bytes from byte 2.
    virtual std::optional<int32_t> refusalNumber(const base::ByteArray& data) const;

    /// Loading steps of the game's own, beyond the four shared ones; complete them with `completeMatter(OTHER)`.
    virtual void addOwnMatters() {}
    /// Queues the game's own loads (its videos) after `last`, the last of the shared jobs; every wait matter has been
    /// added by then.
    virtual void queueOwnLoads(const std::shared_ptr<assets::IExcutionData>& last) {}

    /// The game's own win display, when its scene sets one: an instance carrying a win display stands in for the
    /// shared bundle (and its matter completes while loading starts); one without is left aside for the bundle.
    engine::AssetRef<engine::Template> m_templateCustomWinEffect;

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprIcon;

private:
    void OnPlayClick();
    void RcvGameStart(const base::ByteArray& data);
    void startBonus(const base::ByteArray& data);
    void BonusOver(int32_t win);
    void SetSocialSystem(engine::Object* go);
    void OnWinEffectCallback(engine::Object* go);
    void OnBigWinCallback(engine::Object* go);
    /// The custom win display of the scene, when it carries one.
    engine::Object* customWinEffect();

    engine::Ref<CGameControlBigWin> m_BigWin;
};

}  // namespace slot
