/*
 * Runs one bonus from the slot game's request to the score handed back. StartBonus keeps the
 * packet, the camera and the slot game and starts the cutscene, with the mini-game's bundle
 * loading alongside. The cutscene's end leads to OnStartCutscenesOver, which asks for an instance,
 * and onGameLoaded connects that instance and gives it the packet. The game reports to onGameOver;
 * that path and the ones with nothing to play all end in finish, which calls the handler given to
 * Init, so Init has to come before StartBonus.
 */
#include "bonus/BonusSelector.h"

#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/Log.h"
#include "bonus/Hooks.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/root/Lobby.h"

namespace Bonus {

namespace {
using Bundle = assets::CAssetBundleData;
}  // namespace

// Indexed by bonus type, so the order of the names matters, and the array's size is also the range
// StartBonus accepts.
const std::array<std::string, 8>& BonusSelector::bundleNames() {
    static const std::array<std::string, 8> names = {"",           "prebonus01", "prebonus02", "prebonus03",
                                                     "prebonus04", "prebonus05", "prebonus06", "prebonus07"};
    return names;
}

void BonusSelector::describe(engine::Type<BonusSelector>& type) {
    type.required("m_CutscenesAni", &BonusSelector::m_CutscenesAni)
        .field("m_canvsAryCutsence", &BonusSelector::m_canvsAryCutsence);
}

void BonusSelector::Init(BonusGameInstance::BonusEndCallBack _CallBack) {
    m_CallBack = std::move(_CallBack);
    engine::Component* camera = nullptr;
    if (Lobby::Lobby* lobby = Lobby::Lobby::m_lobby()) camera = lobby->camera();
    // Reached without a lobby and also when the lobby has no camera.
    if (!camera) camera = engine::Camera::main();
    for (const auto& canvas : m_canvsAryCutsence)
        if (canvas) canvas->setWorldCamera(camera);
    if (CutscenesAni* cutscene = m_CutscenesAni.get()) cutscene->Init();
}

void BonusSelector::StartBonus(int _iBonusType, const base::ByteArray& _btData, engine::Camera* _camGameCamera,
                               slot::GameInstance* _GameInstance) {
    m_iCurBonusType = _iBonusType;
    // With eight entries, types 0 to 7 pass, while -1 or 8 ends at once with score 0 and an empty
    // record, before the packet or the camera is replaced. Type 0 passes too: it plays the
    // cutscene and ends in OnStartCutscenesOver.
    if (_iBonusType < 0 || _iBonusType >= static_cast<int>(bundleNames().size()) || !m_CutscenesAni) {
        finish(0, {});
        return;
    }
    // Kept in members because onGameLoaded needs them only after the cutscene and the load.
    m_btData = _btData;
    m_camGameCamera = _camGameCamera;
    m_GameInstance = _GameInstance;
    m_CutscenesAni->object().setActive(true);
    m_CutscenesAni->PlayCutscenes(_iBonusType, base::Callback<>::member(this, &BonusSelector::OnStartCutscenesOver));
    // The mini-game is made ready while the cutscene plays: its bundle opened, its sounds built and its pictures
    // sent up, so that the game shows whole in its first frame once the cutscene is over.
    if (const std::string& bundle = bundleNames()[size_t(_iBonusType)]; !bundle.empty()) {
        // The reply may come when this component is gone, so it tests the reference before it
        // touches a member.
        engine::Ref<BonusSelector> self(this);
        // This reply keeps the prefab, and the last argument is false; the job in
        // OnStartCutscenesOver passes true there and takes an instance.
        const auto job = Bundle::create(bundle, Bundle::EDownloadCompleteType::TEMPLATE,
                                        Bundle::replyResult(lifetime(),
                                                            [self](const Bundle::Data& data) {
                                                                if (self) self->m_readyGame = data.m_result.prefab;
                                                            }),
                                        false, false);
        job->_bPicturesFirst(true);
        assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::GAME);
    }
}

void BonusSelector::OnStartCutscenesOver() {
    // StartBonus checked the index before the cutscene began. The name is empty for type 0 alone,
    // which has no game to load.
    const std::string& bundle = bundleNames()[size_t(m_iCurBonusType)];
    if (bundle.empty()) {
        finish(0, {});
        return;
    }
    engine::Ref<BonusSelector> self(this);
    const auto job = Bundle::create(bundle, Bundle::EDownloadCompleteType::TEMPLATE,
                                    Bundle::replyResult(lifetime(),
                                                        [self](const Bundle::Data& data) {
                                                            if (self) self->onGameLoaded(data.m_result.instance.get());
                                                        }),
                                    false, true);
    job->_bPicturesFirst(true);  // at once when the cutscene's time was enough
    assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::GAME);
}

void BonusSelector::onGameLoaded(engine::Object* game) {
    // The prefab is held only until this load answers, even when it brings no game.
    m_readyGame.reset();
    m_goBonusGame_ = game;
    if (m_CutscenesAni) m_CutscenesAni->object().setActive(false);
    BonusGameInstance* instance = game ? game->getComponent<BonusGameInstance>() : nullptr;
    engine::Camera* camera = m_camGameCamera.get();
    if (!instance || !camera) {
        // Nothing that can play: the bonus ends on the server's win instead of waiting for ever.
        base::log::warn("BonusSelector: bonus type {} has no game to play", m_iCurBonusType);
        if (game) world().destroy(*game);
        m_goBonusGame_ = nullptr;
        finish(0, {});
        return;
    }
    m_BonusGameInst_ = instance;
    instance->SetCanvasCamera(camera);
    // The end handler goes in before the packet, so a result reported while the packet is read
    // already reaches onGameOver.
    instance->Init(base::Callback<int32_t, std::string>::member(this, &BonusSelector::onGameOver));
    // Hidden only once there is a game and a camera, so the failure path above has nothing to
    // bring back.
    if (slot::GameInstance* slotGame = m_GameInstance.get()) slotGame->SetGameActive(false);
    m_bGameHidden = true;
    hooks().setCoinDisplay(false);
    instance->InitialGameData(m_btData);
}

void BonusSelector::onGameOver(int32_t score, std::string record) {
    // The game is destroyed and both references are cleared before finish, so the handler finds no
    // running game.
    if (engine::Object* game = m_goBonusGame_.get()) world().destroy(*game);
    m_goBonusGame_ = nullptr;
    m_BonusGameInst_ = nullptr;
    finish(score, record);
}

void BonusSelector::finish(int32_t score, const std::string& record) {
    m_bGameHidden = false;
    // Called through a copy, so the handler may replace m_CallBack or destroy this component while
    // it runs. The member stays set for the next bonus, as Init need not be called again.
    BonusGameInstance::BonusEndCallBack callback = m_CallBack;
    callback(score, record);
}

void BonusSelector::OnDestroy() {
    // Gone with its scene in the middle of a game (a lost connection): what it hid comes back.
    if (m_bGameHidden) hooks().setCoinDisplay(true);
}

}  // namespace Bonus
