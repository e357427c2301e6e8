/*
 * Carries a machine through loading, each spin and the spin's end, leaving the game-specific parts
 * to virtual steps. Loading replies attach their object, pass it on and only then complete their
 * wait matter. Once the panel is bound, its start signal leads to `onSpinStart` and the request;
 * the reply returns through `NetworkHandle` to `RcvGameStart`, which hands on a parsed head or
 * turns to `refuseSpin`. The `endSpin` overloads fill in win, bet and follow-up until the big-win
 * step can run. Much of this reads the panel reference inherited from `GameInstance`, which may
 * still be empty.
 */
#include "slot/game/SlotGameEntry.h"

#include "core/CConfiguration.h"

#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/util/CArrays.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "flow/dispatch/MainService.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "slot/Hooks.h"
#include "slot/game/GameReports.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/panel/UIGameControlDoubleBetting.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/CGameControlWinEffect.h"
#include "slot/show/IWinEffect.h"
#include "ui/msgbox/UIMsgBox.h"

namespace slot {

namespace {

namespace protocol = base::protocol;

using Bundle = assets::CAssetBundleData;

}  // namespace

void SlotGameEntry::describe(engine::Type<SlotGameEntry>& type) {
    type.base<GameInstance>()
        .field("m_sprIcon", &SlotGameEntry::m_sprIcon)
        .field("m_templateCustomWinEffect", &SlotGameEntry::m_templateCustomWinEffect);
}

CGameControlMgr* SlotGameEntry::gameControlMgr() const {
    // Null both before the panel is in and when it is of another kind, so callers test the result.
    return dynamic_cast<CGameControlMgr*>(m_GameControlStructure.get());
}

CGameControlPanel* SlotGameEntry::controlPanel() const {
    return dynamic_cast<CGameControlPanel*>(m_GameControlStructure.get());
}

CGameControlBigWin* SlotGameEntry::bigWin() const {
    return m_BigWin.get();
}

std::string SlotGameEntry::controlPanelBundle() const {
    // Double betting is decided first and overrides the gem panel. The gem panel needs both the
    // game's flag and the current mode; a gem-capable game in normal mode gets the standard one.
    if (info().doubleBet) return std::string(core::CConfiguration::BUNDLE_GAME_CONTROL_DOUBLE_BETTING);
    return info().gemMachine && LobbyMap::CGameMissionInfo::_instance()._isGemMahcineMode() ? "preUIGemGameControl"
                                                                                            : "preUIGameControl";
}

std::shared_ptr<engine::gfx::Sprite> SlotGameEntry::getSymbolSprite(int32_t symbol) const {
    // The sign is tested before the cast, since -1 as `size_t` would become a huge index. With 10
    // pictures, 0 to 9 are valid.
    if (symbol < 0 || size_t(symbol) >= m_sprIcon.size()) return nullptr;
    return m_sprIcon[size_t(symbol)].shared();
}

void SlotGameEntry::initEventSymbolSprite() {
    engine::Ref<SlotGameEntry> self(this);
    m_CallbackGetSymbolSprite = [self](int32_t symbol) -> std::shared_ptr<engine::gfx::Sprite> {
        // The reference is tested on each call, so a lookup made after the entry has gone yields
        // no picture.
        return self ? self->getSymbolSprite(symbol) : nullptr;
    };
}

// ---- Loading ----

void SlotGameEntry::CustomInit() {
    // All matters are added before any load starts. A custom win display completes its matter
    // inside this very function, and with a shorter list that could end the wait early.
    addWaitMatter(EDeliveryRelayStation::BUNDLE_GAME_CONTORL);
    if (info().socialPanel) addWaitMatter(EDeliveryRelayStation::BUNDLE_SOCIAL_SYSTEM);
    addWaitMatter(EDeliveryRelayStation::BUNDLE_WIN_EFFECT);
    addWaitMatter(EDeliveryRelayStation::BUNDLE_BIG_WIN_EFFECT);
    addOwnMatters();
    engine::Object* customWin = customWinEffect();
    // The four load side by side (their files, opens, picture decodes and sounds), each made after the one before,
    // so that the machine waits for the slowest instead of for all of them in turn.
    engine::Ref<SlotGameEntry> self(this);
    std::shared_ptr<assets::IExcutionData> before;
    const auto job = [&](const std::string& bundle, void (SlotGameEntry::*reply)(engine::Object*)) {
        auto load = Bundle::create(bundle, Bundle::EDownloadCompleteType::TEMPLATE,
                                   Bundle::replyResult(lifetime(),
                                                       [self, reply](const Bundle::Data& data) {
                                                           if (self) (self.get()->*reply)(data.m_result.instance.get());
                                                       }),
                                   false, true);
        // Links this job to the previous one; `before` is null for the first. It then moves on to
        // this job, so after the last call it holds the tail that `queueOwnLoads` receives.
        load->_after(before);
        before = load;
        assets::CExcutionStatusManager::_Instance().addData(load, assets::CExcutionStatusManager::ESceneType::GAME);
    };
    job(controlPanelBundle(), &SlotGameEntry::setGameControlMgr);
    // This condition and its twin below exclude each other, so the social panel is queued at most
    // once: before the win display by default, after it with `winDisplayFirst`.
    if (info().socialPanel && !info().winDisplayFirst) job("preSocialSystem", &SlotGameEntry::SetSocialSystem);
    if (customWin)
        OnWinEffectCallback(customWin);
    else
        job(info().winEffectBundle, &SlotGameEntry::OnWinEffectCallback);
    if (info().socialPanel && info().winDisplayFirst) job("preSocialSystem", &SlotGameEntry::SetSocialSystem);
    job("preUIBigWin", &SlotGameEntry::OnBigWinCallback);
    queueOwnLoads(before);
}

engine::Object* SlotGameEntry::customWinEffect() {
    using Kind = SlotGameInfo::OwnWinDisplay;
    const Kind kind = info().ownWinDisplay;
    if (!m_templateCustomWinEffect || kind == Kind::None) return nullptr;
    engine::Object& go = world().instantiate(*m_templateCustomWinEffect, &object());
    // The kind can only be checked on a live instance, so the template is instantiated first.
    // `None` has already returned, which leaves `Combo` and `Panel` here.
    const bool ofItsKind = kind == Kind::Combo ? go.getComponent<IComboWinEffect>() != nullptr
                                               : go.getComponent<CGameControlWinEffect>() != nullptr;
    if (ofItsKind) return &go;
    // Removes the unsuitable instance, so that it does not stay under the entry beside the
    // bundle's display; the null result makes `CustomInit` queue the bundle.
    engine::destroy(&go);
    return nullptr;
}

void SlotGameEntry::SetSocialSystem(engine::Object* go) {
    if (go) {
        go->setParent(&object(), false);
        hooks().socialPanelLoaded(go);
    }
    completeMatter(EDeliveryRelayStation::BUNDLE_SOCIAL_SYSTEM);
}

void SlotGameEntry::OnWinEffectCallback(engine::Object* go) {
    if (go) go->setParent(&object(), false);
    // The game gets its display before the matter completes, because that completion may be the
    // last and start the game. After a failed load `go` is null here, and overrides must accept
    // that.
    onWinEffect(go);
    completeMatter(EDeliveryRelayStation::BUNDLE_WIN_EFFECT);
}

void SlotGameEntry::OnBigWinCallback(engine::Object* go) {
    if (go) {
        // Over the whole machine: at the entry's centre and scale.
        engine::placeUnder(*go, &object());
        // Stored before `onBigWin` runs, so the game can already use `bigWin()` inside that step.
        m_BigWin = go->getComponent<CGameControlBigWin>();
    }
    onBigWin(go);
    completeMatter(EDeliveryRelayStation::BUNDLE_BIG_WIN_EFFECT);
}

void SlotGameEntry::OnObtainGameControlCallback(engine::Object&) {
    auto* panel = controlPanel();
    // With a wrong panel type nothing is bound and no spin can start from it, yet
    // `setGameControlMgr` still completes the loading step.
    if (!panel) {
        base::log::write(base::LogType::Error, "SlotGameEntry: the loaded panel is not a control panel");
        return;
    }
    panel->SetCanvasCamera(m_GameCamera.get());
    panel->gamehelp(m_gamehelp.get());
    panel->onStartGame.add(base::Callback<>::member(this, &SlotGameEntry::OnPlayClick));
    if (m_gamehelp) m_gamehelp->ShowHelp(false);
    if (auto* standard = gameControlMgr()) onPanel(*standard);
    if (auto* twoPart = dynamic_cast<UIGameControlDoubleBetting*>(panel)) onTwoPartPanel(*twoPart);
}

// ---- Messages ----

void SlotGameEntry::gameInitialData(const base::ByteArray&) {
    onEnterGame();
}

void SlotGameEntry::NetworkHandle(const base::ByteArray& data) {
    if (data.empty()) return;
    switch (data[0]) {
        case protocol::kMsgLogin:
            onInitialBoard(data);
            return;
        case protocol::kMsgBonus:
            startBonus(data);
            return;
        case protocol::kMsgSpin:
            // A game with `ownSpin` gets the raw message, with no head parsed and no refusal
            // handled for it.
            if (info().ownSpin) {
                onGameMessage(data);
            } else {
                RcvGameStart(data);
            }
            return;
        case protocol::kMsgGemSpin:
            // On a machine without `gemMachine` this message is dropped; it does not fall through
            // to `onGameMessage`.
            if (info().gemMachine) {
                RcvGameStart(data);
            }
            return;
        default:
            onGameMessage(data);
    }
}

void SlotGameEntry::OnPlayClick() {
    // The reels start before the request goes out, so a reply always meets a spin already under
    // way.
    onSpinStart();
    if (info().ownSpin) return;
    sendSpinRequest();
}

void SlotGameEntry::sendSpinRequest() {
    if (auto* core = m_GameControlStructure.get()) core->c2sBet();
}

std::optional<int32_t> SlotGameEntry::refusalNumber(const base::ByteArray& data) const {
    return SpinResultHead::errorMessageNumber(data.bytes());
}

void SlotGameEntry::RcvGameStart(const base::ByteArray& data) {
    const auto head = SpinResultHead::parse(data.bytes(), info().resultLength);
    if (!head) {
        // No head means a refusal or a result shorter than `resultLength`; `refuseSpin` tells the
        // two apart.
        refuseSpin(data);
        return;
    }
    // The server's figures reach the panel first, since `onSpinResult` may end the spin at once.
    setServerGameResult(data, head->m_iFinalMoney, head->m_iWin);
    onSpinResult(*head, data);
}

void SlotGameEntry::refuseSpin(const base::ByteArray& data, const std::string& trace) {
    const auto read = refusalNumber(data);
    // A refusal whose number is cut short names 0; a successful result too short to play names the message itself.
    const bool refused = data.length() > protocol::kStatusAt && data[protocol::kStatusAt] != protocol::kStatusResult;
    const int32_t number = read.value_or(refused ? 0 : SpinResultHead::kUnreadableMessage);
    // The lookup is taken as failed when it returns just the number as text. If 57 comes back as
    // "57", the box shows the unreadable message with "57" filled in. A number that could not be
    // read takes the same path.
    const bool known = read && core::CMessageLibrary::GetSystemMsg(number) != std::to_string(number);
    const std::string text =
        known ? core::CMessageLibrary::GetSystemMsg(number)
              : core::CMessageLibrary::GetSystemMsg(SpinResultHead::kUnreadableMessage, std::to_string(number), false);
    // Every refusal leaves the machine: the spin it answers stays open, and only leaving frees the player.
    ui::UIMsgBox::Show(text, {}, [] { CGameControlStructure::onExit(); });
    flow::MainService::sendScoreErrorToGoogle("revBetErrorMsg:" + std::to_string(number) + " " +
                                                  core::CArrays::ToString(std::span<const uint8_t>(data.bytes())),
                                              trace.empty() ? refusalTrace() : trace);
}

void SlotGameEntry::startBonus(const base::ByteArray& data) {
    hooks().socialIntoBonus();
    if (hooks().startBonus.empty()) {
        // No bonus host in this build: the server's bonus win is credited as it is; a packet of no game (type 0),
        // or one too short to carry a win, pays nothing.
        base::ByteArray reader(data.bytes());
        const bool noGame = data.length() <= protocol::kBonusTypeAt || data.bytes()[protocol::kBonusTypeAt] == 0;
        reader.setPosition(protocol::kBonusWinAt);
        // The four win bytes are read only when the packet holds them all; a shorter one ends the
        // bonus with 0.
        BonusOver(!noGame && data.length() >= protocol::kBonusWinAt + 4 ? int32_t(reader.readUInt(4)) : 0);
        return;
    }
    hooks().startBonus(data, &object(), base::Callback<int32_t>::member(this, &SlotGameEntry::BonusOver));
}

void SlotGameEntry::BonusOver(int32_t win) {
    // The game takes the win before the social panel is told that the bonus is over, the
    // counterpart of the `socialIntoBonus` call in `startBonus`.
    onBonusOver(win);
    hooks().socialOuttoBonus();
}

// ---- The end of a spin ----

void SlotGameEntry::endSpin(std::function<void()> then) {
    const CGameControlPanel* core = controlPanel();
    // Without a panel the win counts as 0, and the next overload treats the bet the same way.
    endSpin(core ? core->iWinMoney() : 0, std::move(then));
}

void SlotGameEntry::endSpin(int64_t win, std::function<void()> then) {
    const CGameControlPanel* core = controlPanel();
    endSpin(win, core ? core->_iBetMoney() : 0, std::move(then));
}

void SlotGameEntry::endSpin(int64_t win, int64_t bet, std::function<void()> then) {
    CGameControlPanel* core = controlPanel();
    if (!then) {
        // The follow-up may run after a long big-win show, so it holds a reference and does
        // nothing if the panel has gone by then.
        engine::Ref<CGameControlPanel> panel(core);
        then = [panel] {
            if (panel) panel->startWashPoint();
        };
    }
    bigWinThen(bigWin(), info().bigWin, win, bet, std::move(then));
}

void SlotGameEntry::endSpin(IComboWinEffect* display, std::function<void()> then) {
    const CGameControlPanel* core = controlPanel();
    const int64_t win = core ? core->iWinMoney() : 0;
    // The big win takes over only if its overlay exists and the rule is reached. If the rule is
    // reached but the overlay is absent, the win shows on `display`. A win of 0 goes straight to
    // the plain ending.
    if (!display || win <= 0 || (bigWin() && info().bigWin.reached(win, core ? core->_iBetMoney() : 0))) {
        endSpin(win, std::move(then));
        return;
    }
    display->showYouWin(win, base::Callback<>(lifetime(), [then = std::move(then)] {
                            // An empty `then` gets no default on this path: nothing further runs
                            // once the display is done.
                            if (then) then();
                        }));
}

void SlotGameEntry::endReward(int64_t total, engine::Component* display, std::function<void()> then) {
    const CGameControlMgr* core = gameControlMgr();
    if (info().bigWin.reached(total, core ? core->_iBetMoney() : 0)) {
        // `then` is dropped here; the empty follow-up makes `endSpin` use `startWashPoint`
        // instead.
        endSpin(total, {});
        return;
    }
    // A null `display` and a component without the interface both give null, so one test covers
    // both.
    auto* effect = dynamic_cast<IComboWinEffect*>(display);
    if (!effect || total <= 0) {
        if (then) then();
        return;
    }
    // Activated first, so a display kept hidden between rewards can be seen.
    display->object().setActive(true);
    effect->showYouWin(total, base::Callback<>(lifetime(), [then = std::move(then)] {
                           if (then) then();
                       }));
}

void SlotGameEntry::reportBadPacket(const base::ByteArray& data) const {
    slot::reportBadPacket(info().gameNo, data.bytes());
}

void SlotGameEntry::endStalledSpin(const base::ByteArray& packet) {
    reportBadPacket(packet);
    // Goes through `controlPanel`, so it serves the standard and the two-part panel alike; no big
    // win or follow-up is involved.
    if (CGameControlPanel* core = controlPanel()) core->startWashPoint();
}

}  // namespace slot
