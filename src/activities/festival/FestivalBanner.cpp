/*
 * Claims festival activities for two kinds of view, a banner and a map button, and keeps each
 * view's countdown text current until it leaves. A view takes a shared activity from
 * CFestivalActivitesDataMgr and sets a flag on it, so the flags carry the state between views. A
 * banner that held an activity asks the manager for the button as it is destroyed. A press on that
 * button sends the prize request and removes the button at once, without waiting for the reply.
 */
#include "activities/festival/FestivalBanner.h"

#include <random>

#include "core/board/CBlackBoardMode.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobbymap/wheel/SectorController.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace activities {

namespace {

using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;
using core::CBlackBoardMode;
using core::ERecordObject;
using core::ERecordStatus;

// An empty function means the built-in generator is used. The static is shared by all Easter
// buttons, so a source set once stays until it is replaced.
std::function<int()>& easterRandom() {
    static std::function<int()> source;
    return source;
}

}  // namespace

// ---- the banner ---------------------------------------------------------------------------------------------------

void CAbstractLobbyEventBanner::describe(engine::Type<CAbstractLobbyEventBanner>& type) {
    type.base<ui::CGenerallyDialogView>()
        .required("m_btnGo", &CAbstractLobbyEventBanner::m_btnGo)
        .field("m_charGenerator", &CAbstractLobbyEventBanner::m_charGenerator);
}

void CEasterBannerView::describe(engine::Type<CEasterBannerView>& type) {
    type.base<CAbstractLobbyEventBanner>();
}

void CValentineDayBannerView::describe(engine::Type<CValentineDayBannerView>& type) {
    type.base<CAbstractLobbyEventBanner>();
}

void CAbstractLobbyEventBanner::Start() {
    engine::Ref<CAbstractLobbyEventBanner> self(this);
    // Both buttons lead to onClick, which acts on m_btnGo alone. The listener holds Refs and tests
    // self before calling into the banner.
    for (engine::Button* button : {m_btnGo.get(), m_btnClose.get()}) {
        if (!button) continue;
        engine::Ref<engine::Button> pressed(button);
        button->onClick().addListener(base::Callback<>(lifetime(), [self, pressed] {
            if (self) self->onClick(pressed.get());
        }));
    }
    CFestivalActivitesDataMgr& model = CFestivalActivitesDataMgr::_instance();
    m_activteData = model.getNotUseBannerData();
    // Flagged as soon as it is taken, so the next banner does not pick the same activity. With no
    // activity the dialog still opens, but Update and OnDestroy then do nothing.
    if (m_activteData) m_activteData->m_bShowBannered = true;
    startShowDialog();
}

void CAbstractLobbyEventBanner::Update() {
    if (!m_activteData || !m_charGenerator) return;
    m_charGenerator->ShowWords(m_activteData->_sCountDown());
    if (!m_activteData->m_countdownSec.isCountdownEnd()) return;
    // The banner's own shared pointer keeps the activity valid even if the manager drops it here.
    CFestivalActivitesDataMgr::_instance().checkSurvialActiveRemove();
    setCloseDialog();
}

void CAbstractLobbyEventBanner::onClick(engine::Button* pressed) {
    if (!pressed || pressed != m_btnGo.get()) return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    // The question is put only inside a game and only while no return is already pending. Its
    // callback just records the wish on the blackboard; nothing here changes the scene.
    if (ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::GAME &&
        CBlackBoardMode::getObjectStatus(ERecordObject::WAIT_GAME_END_GOBACK_LOBBY) != ERecordStatus::WAITING) {
        // Back to the lobby, where the gift waits, once the machine is idle.
        ui::UIMsgBox::Show(
            core::CMessageLibrary::GetSystemMsg(kLeaveGameMessage), {},
            [] { CBlackBoardMode::setObjectStatus(ERecordObject::WAIT_GAME_END_GOBACK_LOBBY, ERecordStatus::WAITING); },
            nullptr, ui::EMsgBoxType::MsgBoxType_OkCancel, ui::EPriority::NONE, ui::EExcutedScene::GAME, true);
    }
    // Runs for every Go press, in the lobby as well, and does not wait for an answer to the
    // message box.
    setCloseDialog();
}

void CAbstractLobbyEventBanner::OnDestroy() {
    // exists() is tested first so that teardown after doDestroy() does not go through _instance().
    if (m_activteData && CFestivalActivitesDataMgr::exists())
        CFestivalActivitesDataMgr::_instance().checkActiviteAndOpenButton();
}

// ---- the map button -----------------------------------------------------------------------------------------------

void CAbstractButtonMgr::describe(engine::Type<CAbstractButtonMgr>& type) {
    type.required("m_btnClick", &CAbstractButtonMgr::m_btnClick)
        .required("m_imageBtn", &CAbstractButtonMgr::m_imageBtn)
        .field("m_charGeneratorTime", &CAbstractButtonMgr::m_charGeneratorTime)
        .field("m_materialShine", &CAbstractButtonMgr::m_materialShine);
}

void CEasterButtonMgr::describe(engine::Type<CEasterButtonMgr>& type) {
    type.base<CAbstractButtonMgr>().field("m_arySpriteButton", &CEasterButtonMgr::m_arySpriteButton);
}

void CFestivalButtonMgr::describe(engine::Type<CFestivalButtonMgr>& type) {
    type.base<CAbstractButtonMgr>();
}

void CAbstractButtonMgr::Awake() {
    if (m_btnClick) m_btnClick->onClick().addListener(base::Callback<>::member(this, &CAbstractButtonMgr::onClick));
    setInitImage();
    m_activteData = CFestivalActivitesDataMgr::_instance().getNotShowButton();
    if (!m_activteData) {
        // Without an activity the button has nothing to offer and goes before it is flagged or
        // lit.
        if (engine::World* world = engine::World::current()) world->destroy(object());
        return;
    }
    m_activteData->m_bShowButton = true;
    glowOn();
}

void CAbstractButtonMgr::glowOn() {
    engine::Image* image = m_imageBtn.get();
    if (!image) return;
    // The tween rewrites _Color, so the button works on its own clone instead of changing the
    // material asset itself.
    std::shared_ptr<engine::gfx::Material> material =
        m_materialShine ? m_materialShine->clone()
                        : std::make_shared<engine::gfx::Material>(engine::gfx::Shader::find("UI/Default"));
    material->setColor("_Color", {1, 1, 1, 1});
    image->setMaterial(material);
    m_tweenAni.kill();
    // With Yoyo the alpha climbs from 1 to 1.4 in 0.5 s and returns in the next 0.5 s, so one
    // pulse takes a second. It repeats until glowOff kills it.
    m_tweenAni = engine::tween::materialColor(*this, material, "_Color", {1, 1, 1, kGlowAlpha}, kGlowSeconds)
                     .setLoops(-1, engine::LoopType::Yoyo)
                     .setEase(engine::Ease::Linear)
                     .setAutoKill(false)
                     .setId(m_activteData ? m_activteData->m_sPrizeNumber : std::string());
}

void CAbstractButtonMgr::glowOff() {
    if (engine::Image* image = m_imageBtn.get()) {
        if (image->material()) image->material()->setColor("_Color", {1, 1, 1, 1});
        image->setMaterial(nullptr);
    }
    m_tweenAni.kill();
}

void CAbstractButtonMgr::Update() {
    if (!m_charGeneratorTime || !m_activteData) return;
    m_charGeneratorTime->ShowWords(m_activteData->_sCountDown());
    if (!m_activteData->m_countdownSec.isCountdownEnd()) return;
    // Expiry leaves by the same path as a press, but sends no prize request.
    removeSelf();
}

void CAbstractButtonMgr::onClick() {
    // While the wheel rolls the press is ignored and the button stays, so the player can press
    // again later.
    if (LobbyMap::SectorController* wheel = LobbyMap::SectorController::_Instance(); wheel && wheel->IsRolling())
        return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    CFestivalActivitesDataMgr::_instance().sendGetPrize();
    removeSelf();
}

void CAbstractButtonMgr::removeSelf() {
    const std::string prize = m_activteData ? m_activteData->m_sPrizeNumber : std::string();
    // Releasing the activity before destruction tells OnDestroy that this was a press or an
    // expiry, so m_bShowButton stays set. The prize number is copied first because it is still
    // needed below.
    m_activteData.reset();
    // The map's holder destroys this object with its gift.
    if (CFestivalActivitesDataMgr::exists()) CFestivalActivitesDataMgr::_instance().setButtonRemoveAck(prize);
    if (engine::World* world = engine::World::current(); world && !object().destroying()) world->destroy(object());
}

void CAbstractButtonMgr::OnDestroy() {
    glowOff();
    // Gone with the map (which is made anew after each game) rather than pressed or expired: the gift made again
    // for the same activity takes it back.
    if (m_activteData) m_activteData->m_bShowButton = false;
}

void CEasterButtonMgr::setRandomSource(std::function<int()> source) {
    easterRandom() = std::move(source);
}

void CEasterButtonMgr::setInitImage() {
    int index = 0;
    if (easterRandom()) {
        index = easterRandom()();
    } else {
        static std::mt19937 engine{std::random_device{}()};
        index = std::uniform_int_distribution<int>(0, 2)(engine);
    }
    // An injected source may return any number and the picture list may be short: index 2 with two
    // pictures leaves the image as it was.
    if (index < 0 || static_cast<size_t>(index) >= m_arySpriteButton.size() || !m_arySpriteButton[index]) return;
    if (m_imageBtn) m_imageBtn->setSprite(m_arySpriteButton[static_cast<size_t>(index)].shared());
}

}  // namespace activities
