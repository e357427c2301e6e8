/*
 * Plays the overlay for a win of at least 30 times the bet. showBigWinMoney picks the tier, then
 * runs a sequence that steps through the tiers beside a tween that counts the amount up. When the
 * count completes, the share button starts a timer whose end closes the overlay; a tap on the dark
 * background closes it too. Both ways out meet in onAnimationEnd, which stops sounds and tweens
 * and hands out each stored action once. Start claims the scene singleton, through which the
 * static calls find the overlay.
 */
#include "slot/show/CGameControlBigWin.h"

#include "base/NumberFormat.h"
#include "base/ServiceHardSocket.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "flow/dispatch/CClientToServer.h"
#include "slot/Hooks.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace slot {

namespace {
// The first three bytes of the share report, written in this order ahead of the result text.
constexpr uint8_t kShareMain = 12, kShareSub = 14, kShareDone = 1;
}  // namespace

// ---- Share button ----

void CBigWinFBShare::describe(engine::Type<CBigWinFBShare>& type) {
    type.field("m_btnFBShare", &CBigWinFBShare::m_btnFBShare);
    type.method("onFbShareClick", &CBigWinFBShare::onFbShareClick);
}

// Can be called again for a later win: the old fade and timer are killed first, so an earlier
// callback cannot fire into the new show.
void CBigWinFBShare::showShareBtn(EWinType _winType, float _fWaitFOrShareTime,
                                  std::function<void()> _twTimeUpCallback) {
    m_winType = _winType;
    m_bTimerPause = false;
    // Without the social network there is nothing to share: the overlay only waits.
    object().setActive(hooks().canShareLink());
    if (engine::Button* button = m_btnFBShare.get()) {
        button->setInteractable(true);
        if (auto* image = button->getComponent<engine::Image>()) {
            image->setColor({1, 1, 1, 0});
            m_fade.kill();
            m_fade = engine::tween::to(
                *this, [image] { return image->color().a; }, [image](float a) { image->setColor({1, 1, 1, a}); }, 1.0f,
                1.0f);
        }
    }
    // The timer starts even when the button stays hidden, so the overlay still ends by itself.
    m_twShareTimer.kill();
    m_twShareTimer = engine::tween::delayedCall(*this, _fWaitFOrShareTime, std::move(_twTimeUpCallback),
                                                engine::TweenClock::Unscaled);
}

void CBigWinFBShare::cancelTimer() {
    m_twShareTimer.kill();
}

// Holds the timer while the share is under way, so the overlay does not time out behind it;
// onFBShareBack lets it run on. The button is disabled and hidden at once, which leaves one share
// for each show.
void CBigWinFBShare::onFbShareClick() {
    if (!m_bTimerPause) m_twShareTimer.pause();
    m_bTimerPause = true;
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    if (engine::Button* button = m_btnFBShare.get()) button->setInteractable(false);
    object().setActive(false);
    // The enum value doubles as the message number: a MEGA win shares the text of message 6007.
    const std::string link = core::CMessageLibrary::GetSystemMsg(static_cast<int>(m_winType));
    hooks().shareLink(link, base::Callback<bool, std::string>(
                                lifetime(), [this](bool ok, std::string text) { onFBShareBack(ok, text); }));
}

void CBigWinFBShare::onFBShareBack(bool _bSuccess, const std::string& _strShareResult) {
    // The timer resumes on failure as well, or a failed share would leave the overlay waiting. It
    // goes on from where it stopped: a click 10 seconds into a 30-second wait leaves 20.
    if (m_bTimerPause) m_twShareTimer.play();
    m_bTimerPause = false;
    if (!_bSuccess) return;
    base::ByteArray message;
    message.writeByte(kShareMain);
    message.writeByte(kShareSub);
    message.writeByte(kShareDone);
    message.writeS(_strShareResult, false);
    flow::CClientToServer::sendMessage(message);  // Main 12 waits for its service to be announced.
}

// ---- Overlay ----

void CGameControlBigWin::describe(engine::Type<CGameControlBigWin>& type) {
    type.field("m_canvBigWin", &CGameControlBigWin::m_canvBigWin)
        .field("m_uiMCGMoney", &CGameControlBigWin::m_uiMCGMoney)
        .field("m_canvGroupMoney", &CGameControlBigWin::m_canvGroupMoney)
        .field("m_goAryWinAni", &CGameControlBigWin::m_goAryWinAni)
        .field("m_goLevelUpAni", &CGameControlBigWin::m_goLevelUpAni)
        .field("m_goBGMoneyAni", &CGameControlBigWin::m_goBGMoneyAni)
        .field("m_FBShare", &CGameControlBigWin::m_FBShare)
        .field("m_btnBlackBG", &CGameControlBigWin::m_btnBlackBG)
        .field("m_CoinLauncher", &CGameControlBigWin::m_CoinLauncher)
        .field("m_DiaLauncher", &CGameControlBigWin::m_DiaLauncher)
        .field("m_audioclipLeveUp", &CGameControlBigWin::m_audioclipLeveUp)
        .field("m_audioclipBGM", &CGameControlBigWin::m_audioclipBGM)
        .field("m_audioclipCoin", &CGameControlBigWin::m_audioclipCoin)
        .field("m_audioclipCoinUp", &CGameControlBigWin::m_audioclipCoinUp);
    type.method("skipShare", &CGameControlBigWin::skipShare);
    type.method("onAnimationEnd", &CGameControlBigWin::onAnimationEnd);
}

CGameControlBigWin* CGameControlBigWin::m_bigWin() {
    return engine::SceneSingleton<CGameControlBigWin>::live();
}

// A second call before the overlay ends replaces the first action, which then never runs.
void CGameControlBigWin::AddClickEventForNoviceGuidance(std::function<void()> _event) {
    if (CGameControlBigWin* live = m_bigWin()) live->m_onClickToNoviceGuidance = std::move(_event);
}

// Relies on m_iAryRule falling from the highest multiple to the lowest, since the first match
// wins. With a bet of 200, a win of 12,000 misses 100 x 200 = 20,000 but reaches 50 x 200 = 10,000
// at i = 1, so the tier is 3 - 1 = 2. The product is taken in 64 bits to keep large bets from
// overflowing an int.
int CGameControlBigWin::tierOf(int64_t win, int64_t bet) {
    for (int i = 0; i < MAX_LEVEL; ++i)
        if (win >= int64_t(m_iAryRule[i]) * bet) return MAX_LEVEL - i;
    return 0;
}

void CGameControlBigWin::Start() {
    if (engine::Canvas* canvas = m_canvBigWin.get()) {
        engine::Object* camera = hooks().lobbyCamera();
        if (camera) canvas->setWorldCamera(camera->getComponent<engine::Component>());
        canvas->setPlaneDistance(10);
        canvas->object().setActive(false);
    }
    if (engine::Button* back = m_btnBlackBG.get()) {
        back->onClick().addListener(base::Callback<>::member(this, &CGameControlBigWin::skipShare));
        back->setInteractable(false);
    }
    engine::SceneSingleton<CGameControlBigWin>::claim(*this);
}

// Asks for the state in the hierarchy, so a canvas under an inactive parent does not count as
// showing.
bool CGameControlBigWin::showing() const {
    const engine::Canvas* canvas = m_canvBigWin.get();
    return canvas && canvas->object().activeInHierarchy();
}

void CGameControlBigWin::setLaunchers(bool gems) {
    for (auto& launcher : m_CoinLauncher)
        if (engine::Object* o = launcher.get()) o->setActive(!gems);
    for (auto& launcher : m_DiaLauncher)
        if (engine::Object* o = launcher.get()) o->setActive(gems);
}

void CGameControlBigWin::showBigWinMoney(int64_t _iMoney, int64_t _iBet, std::function<void()> _uaEndCallBack) {
    // Stored before the tier test, because a win too small for the overlay still gets its action
    // through onAnimationEnd. That path also runs a pending novice-guidance action.
    m_uaEndCallBack = std::move(_uaEndCallBack);
    const int tier = tierOf(_iMoney, _iBet);
    if (tier == 0) {
        onAnimationEnd();
        return;
    }
    m_iMoney = _iMoney;
    // Written only for a win that is shown: after a smaller one, level() still gives the last tier
    // shown.
    m_iBigWinLevel = tier;
    // Hides from the top animation down to the one of this tier. Tier 2 clears indexes 2 and 1;
    // index 0 is switched by showTier(1) as the sequence starts.
    for (int i = 0; i <= MAX_LEVEL - tier && i < static_cast<int>(m_goAryWinAni.size()); ++i)
        if (engine::Object* o = m_goAryWinAni[MAX_LEVEL - 1 - i].get()) o->setActive(false);

    object().setActive(true);
    if (auto* money = m_uiMCGMoney.get()) money->ShowWords("");
    m_iShowingWinAni = 0;
    m_iTweenMoney = 0;
    if (engine::Canvas* canvas = m_canvBigWin.get()) canvas->object().setActive(true);
    if (engine::Object* behind = m_goBGMoneyAni.get()) behind->setActive(true);
    if (CBigWinFBShare* share = m_FBShare.get()) {
        // A timer left from an earlier show would otherwise end this one.
        share->cancelTimer();
        share->object().setActive(false);
    }
    if (engine::Button* back = m_btnBlackBG.get()) back->setInteractable(false);
    m_seqTween.kill();
    m_tweenBuf.kill();
    m_tweenFade.kill();

    setLaunchers(hooks().gameMode() == EGameMode::GemMahcine);
    // The overlay's music silences the background music while it plays.
    ui::SoundPlayer::PlayLoopSound(m_audioclipBGM.shared(), m_audioBigWinBGM, ui::SoundPlayer::FadeType::None,
                                   ui::SoundPlayer::SoundType::Sound, 30, 0.0f);
    ui::SoundPlayer::PlayLoopSound(m_audioclipCoin.shared(), m_audioBigWinCoin);

    m_seqTween = engine::tween::sequence(*this);
    // Tier 3 shows its steps at 0, 4 and 8 seconds, and the callback after the loop opens the
    // background for taps at 12.
    for (int step = 1; step <= tier; ++step) {
        m_seqTween.appendCallback([this, step] { showTier(step); });
        m_seqTween.appendInterval(WIN_ANI_TIME);
    }
    m_seqTween.appendCallback([this] {
        if (engine::Button* back = m_btnBlackBG.get()) back->setInteractable(true);
        if (engine::Object* flash = m_goLevelUpAni.get()) flash->setActive(false);
    });

    if (auto* group = m_canvGroupMoney.get()) {
        group->setAlpha(0);
        m_tweenFade = engine::tween::to(
            *this, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, 1.0f, 1.0f);
    }
    // Counts from the m_iTweenMoney reset above and stops a second before the last tier does: 3, 7
    // or 11 seconds for tiers 1 to 3. The share button therefore comes up one second before the
    // background can be tapped.
    m_tweenBuf =
        engine::tween::to(
            *this, [this] { return m_iTweenMoney; },
            [this](int64_t v) {
                m_iTweenMoney = v;
                if (auto* money = m_uiMCGMoney.get()) money->ShowWords(base::formatNumber(v, "N0"));
            },
            _iMoney, WIN_ANI_TIME * float(tier) - 1.0f)
            .setEase(engine::Ease::OutCubic)
            .onComplete([this] {
                // Indexed by tier - 1, which stays in range because tier 0 has returned before any
                // tween is made.
                static constexpr std::array<CBigWinFBShare::EWinType, 3> kinds{
                    CBigWinFBShare::EWinType::BIG, CBigWinFBShare::EWinType::MEGA, CBigWinFBShare::EWinType::HUGE};
                if (CBigWinFBShare* share = m_FBShare.get())
                    share->showShareBtn(kinds[m_iBigWinLevel - 1], WAIT_FOR_FB_SHARE_TIME,
                                        [this] { onAnimationEnd(); });
            });
}

void CGameControlBigWin::showTier(int step) {
    ui::SoundPlayer::PlaySound(m_audioclipLeveUp.shared());
    ui::SoundPlayer::PlaySound(m_audioclipCoinUp.shared());
    if (engine::Object* flash = m_goLevelUpAni.get()) {
        // The flash is still active from the step before, so it is switched off and on to start
        // afresh.
        flash->setActive(false);
        flash->setActive(true);
    }
    for (int i = 0; i < static_cast<int>(m_goAryWinAni.size()); ++i)
        if (engine::Object* o = m_goAryWinAni[i].get()) o->setActive(i == step - 1);
    m_iShowingWinAni = step;
}

// The common end of a tap, a time-up and a win below the lowest tier.
void CGameControlBigWin::onAnimationEnd() {
    for (auto* player : {&m_audioBigWinBGM, &m_audioBigWinCoin}) {
        if (*player) (*player)->Stop();
        player->reset();
    }
    if (engine::Object* behind = m_goBGMoneyAni.get()) behind->setActive(false);
    for (auto& ani : m_goAryWinAni)
        if (engine::Object* o = ani.get()) o->setActive(false);
    if (engine::Canvas* canvas = m_canvBigWin.get()) canvas->object().setActive(false);
    // After a tap the share timer may still be running, and its end would call this method again.
    if (CBigWinFBShare* share = m_FBShare.get()) share->cancelTimer();
    m_seqTween.kill();
    m_tweenBuf.kill();
    // Each action is taken out of its member before it runs, so it runs once, and an end action
    // that starts another show does not have its new callback wiped.
    if (auto end = std::exchange(m_uaEndCallBack, {})) end();
    if (auto guide = std::exchange(m_onClickToNoviceGuidance, {})) guide();
}

// Wired in Start to the dark background; it ends the whole overlay, not just the share wait.
void CGameControlBigWin::skipShare() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLOSE_BUTTON);
    onAnimationEnd();
}

// Stops what is playing but does not run the stored end action.
void CGameControlBigWin::OnDestroy() {
    for (auto* player : {&m_audioBigWinBGM, &m_audioBigWinCoin}) {
        if (*player) (*player)->Stop();
        player->reset();
    }
    m_seqTween.kill();
    m_tweenBuf.kill();
    engine::SceneSingleton<CGameControlBigWin>::release(*this);
}

}  // namespace slot
