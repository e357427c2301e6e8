/*
 * Opens and closes a mini-game's help panel and holds back the start of play while the first help
 * is up. `init` has to come before `openOnGameReady`, because it records where the panel grows
 * from and marks the help as closed. `openOnGameReady` then either shows the first help or calls
 * the start callback straight away. The buttons, the idle wait in `Update` and the first opening
 * all pass through `showGameHelp`, which animates the panel, informs the timer and pauses or
 * resumes the game's parts.
 */
#include "bonus/BonusHelp.h"

#include "bonus/BonusMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "lobby/root/Lobby.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Bonus {

namespace {
using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;

core::CSysSettingsMgr& settings() {
    return core::CGameMgr::_instacne()._sysSettingMgr();
}
}  // namespace

void BonusHelp::describe(engine::Type<BonusHelp>& type) {
    type.required("m_goBonusGameInstance", &BonusHelp::m_goBonusGameInstance)
        .required("m_canvsHelp", &BonusHelp::m_canvsHelp)
        .required("m_rtfGameHelp", &BonusHelp::m_rtfGameHelp)
        .field("m_togDoNotShowAgain", &BonusHelp::m_togDoNotShowAgain)
        .field("m_btnHelpClose", &BonusHelp::m_btnHelpClose)
        .method("switchHelpView", &BonusHelp::switchHelpView);
}

void BonusHelp::Start() {
    engine::Canvas* canvas = m_canvsHelp.get();
    if (!canvas) return;
    Lobby::Lobby* lobby = Lobby::Lobby::m_lobby();
    if (engine::Component* camera = lobby ? lobby->camera() : nullptr) {
        canvas->setWorldCamera(camera);
        canvas->setSortingOrder(kLobbySortingOrder);
    } else {
        canvas->setWorldCamera(engine::Camera::main());
    }
}

void BonusHelp::Update() {
    // Time is counted only during the first help; one opened later from the button stays until it
    // is closed.
    if (!m_bFirstOpen || !m_bHelpON_) return;
    m_fFirstOpenSeconds += world().clock().deltaTime();
    if (m_fFirstOpenSeconds >= BonusMgr::BONUS_WAIT_FOR_AUTO_TIME) showGameHelp(false);
}

void BonusHelp::init(engine::Button* _btnOpen, IBonusTimer* _bonusTimer) {
    if (engine::Toggle* toggle = m_togDoNotShowAgain.get()) {
        // The toggle means "do not show again", the inverse of the setting. Setting it without
        // notifying keeps `onToggle` from writing the setting back.
        toggle->setIsOnWithoutNotify(!settings().bShowBonusHelp());
        toggle->onValueChanged().addListener(base::Callback<bool>::member(this, &BonusHelp::onToggle));
    }
    m_btnHelpOpen = _btnOpen;
    m_bonusTimer = _bonusTimer;
    // The raw interface pointer cannot tell when its object has gone, so a reference to the same
    // object as a component is kept beside it. A timer that is not a component leaves this null
    // and is never called.
    m_bonusTimerOwner = dynamic_cast<engine::Component*>(_bonusTimer);
    if (_btnOpen) {
        m_v3StartPosition = _btnOpen->transform().localPosition();
        _btnOpen->onClick().addListener(base::Callback<>::member(this, &BonusHelp::switchHelpView));
    }
    if (engine::Button* close = m_btnHelpClose.get())
        close->onClick().addListener(base::Callback<>::member(this, &BonusHelp::switchHelpView));
    if (engine::Canvas* canvas = m_canvsHelp.get()) canvas->object().setActive(false);
    m_bHelpON_ = false;
}

void BonusHelp::onToggle(bool on) {
    settings().bShowBonusHelp(!on);  // On: no help next time.
}

void BonusHelp::findAllAniRef() {
    // The two lists run in parallel: entry i of `m_pauseOwners` tells whether part i still exists,
    // so they must be cleared and filled together.
    m_listBonusPauseAni.clear();
    m_pauseOwners.clear();
    engine::Object* root = m_goBonusGameInstance.get();
    if (!root) return;
    for (IBonusPause* part : root->getComponentsInChildren<IBonusPause>(false)) {
        m_listBonusPauseAni.push_back(part);
        m_pauseOwners.emplace_back(dynamic_cast<engine::Component*>(part));
    }
}

void BonusHelp::openOnGameReady(base::Callback<> _uaFirstCloseCallBack) {
    // The parts are collected here, once per call; one added to the game later is not paused until
    // `findAllAniRef` runs again.
    findAllAniRef();
    m_uaFirstCloseCallBack = std::move(_uaFirstCloseCallBack);
    if (settings().bShowBonusHelp()) {
        m_bFirstOpen = true;
        m_fFirstOpenSeconds = 0;
        ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
        showGameHelp(true);
        return;
    }
    m_bFirstOpen = false;
    // Emptied before the call, so the start callback runs once even if it leads back into this
    // object.
    base::Callback<> start = std::move(m_uaFirstCloseCallBack);
    m_uaFirstCloseCallBack = {};
    start();
}

void BonusHelp::switchHelpView() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    showGameHelp(!m_bHelpON_);
}

void BonusHelp::showGameHelp(bool _bTurnOn) {
    // Asking for the state the panel is already in does nothing, so the timer and the start
    // callback are not called twice.
    if (m_bHelpON_ == _bTurnOn) return;
    m_bHelpON_ = _bTurnOn;
    engine::Object* panel = m_rtfGameHelp.get();
    engine::Canvas* canvas = m_canvsHelp.get();
    if (!panel || !canvas) return;
    // Stops an animation still under way, so that two sequences never drive the same scale and
    // position.
    m_seqHelpAni.kill();
    engine::Transform& rect = panel->transform();
    IBonusTimer* timer = m_bonusTimerOwner ? m_bonusTimer : nullptr;
    const auto pauseAll = [this](bool pause) {
        for (size_t i = 0; i < m_listBonusPauseAni.size(); ++i) {
            // Parts destroyed since the list was built are skipped.
            if (!m_pauseOwners[i]) continue;
            if (pause)
                m_listBonusPauseAni[i]->pauseAnimation();
            else
                m_listBonusPauseAni[i]->unPauseAnimation();
        }
    };
    engine::Ref<BonusHelp> self(this);
    if (_bTurnOn) {
        // The panel grows out of the help button's position to full size at the centre, and
        // closing runs the same path back.
        rect.setLocalScale({0, 0, 0});
        rect.setLocalPosition(m_v3StartPosition);
        canvas->object().setActive(true);
        auto sequence = engine::tween::sequence(*this);
        sequence.append(engine::tween::scale(rect, 1.0f, kAnimSeconds))
            .join(engine::tween::moveLocal(rect, {0, 0, 0}, kAnimSeconds));
        m_seqHelpAni = sequence;
        if (timer) timer->onHelpOpen();
        // The first help leaves the parts unpaused; its close skips the matching resume through
        // `first`.
        if (!m_bFirstOpen) pauseAll(true);
        return;
    }
    // Closing starts from the fully open pose, so a panel closed halfway through opening jumps to
    // full size before it shrinks.
    rect.setLocalScale({1, 1, 1});
    rect.setLocalPosition({0, 0, 0});
    auto sequence = engine::tween::sequence(*this);
    sequence.append(engine::tween::scale(rect, 0.0f, kAnimSeconds).setEase(engine::Ease::OutQuart))
        .join(engine::tween::moveLocal(rect, m_v3StartPosition, kAnimSeconds));
    // Copied because `m_bFirstOpen` is cleared below, before the sequence reaches its callback.
    const bool first = m_bFirstOpen;
    // The canvas is hidden and the parts resume once the panel has shrunk, `kAnimSeconds` after
    // the timer has heard of the close. The reference covers the case that the help is destroyed
    // in between.
    sequence.appendCallback([self, first, pauseAll] {
        if (!self) return;
        if (engine::Canvas* c = self->m_canvsHelp.get()) c->object().setActive(false);
        if (!first) pauseAll(false);
    });
    m_seqHelpAni = sequence;
    if (timer) timer->onHelpClose();
    if (first) {
        // The first help ends here: play starts as the panel begins to close.
        m_bFirstOpen = false;
        // Called last, with the flag and the stored callback already cleared, so play starts with
        // the help's state settled.
        base::Callback<> start = std::move(m_uaFirstCloseCallBack);
        m_uaFirstCloseCallBack = {};
        start();
    }
}

void BonusHelp::OnDestroy() {
    m_seqHelpAni.kill();
}

}  // namespace Bonus
