/*
 * Runs the wheel bonus as a separate game laid over the machine and gives the service this game's
 * settings. CallBonus loads the bundle behind a loading screen, CreateBonusGame hides the panel
 * and starts the game with the bonus bytes and the bet, and BonusGameOver undoes this and passes
 * the win on through BonusOver. A load that brings no playable game also goes through
 * BonusGameOver, with a win of 0, so that the spin does not wait for a bonus that never starts.
 */
#include "games/023/GameServiceMain.h"

#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/023/rules/Messages.h"
#include "slot/panel/CGameControlMgr.h"
#include "ui/loading/UILoading.h"

namespace GameService023 {

// ---- The controller ----

void GameServiceController::describe(engine::Type<GameServiceController>& type) {
    type.base<GameCommon::MvcController<Frame023>>().field("m_SoundMgr", &GameServiceController::m_SoundMgr);
}

void GameServiceController::onInitial(slot::CGameControlMgr&) {
    if (auto* v = view()) v->SetSoundMgr(m_SoundMgr.get());
}

void GameServiceController::InitVideoUrl(const Videos& videos) {
    if (auto* v = view()) v->InitVideoUrl(videos);
}

void GameServiceController::CallBonus() {
    ui::UILoading::ShowSimple();
    engine::Ref<GameServiceController> self(this);
    const auto load = assets::CAssetBundleData::create(
        kBonusBundle, assets::CAssetBundleData::EDownloadCompleteType::TEMPLATE,
        assets::CAssetBundleData::replyResult(lifetime(),
                                              [self](const assets::CAssetBundleData::Data& data) {
                                                  if (self) self->CreateBonusGame(data.m_result.instance.get());
                                              }),
        false, true);
    assets::CExcutionStatusManager::_Instance().addData(load, assets::CExcutionStatusManager::ESceneType::GAME);
}

void GameServiceController::CreateBonusGame(engine::Object* go) {
    // Before the check, so that the loading screen goes away on the failing path too.
    ui::UILoading::Cancel();
    m_Bonus = go ? go->getComponent<BonusController>() : nullptr;
    if (!m_Bonus) {
        // Nothing that can play: the spin goes on without the wheel's win, which the server's figures settle.
        base::log::warn("GameService023: the wheel bonus {} has no game to play", kBonusBundle);
        // m_Bonus is null here, so BonusGameOver would not destroy the loaded object.
        if (go) world().destroy(*go);
        BonusGameOver(0);
        return;
    }
    // The bonus hangs beside the view, or under the controller's own object when the view or its
    // parent is missing.
    engine::Object* parent = view() && view()->object().parent() ? view()->object().parent() : &object();
    engine::placeUnder(*go, parent);
    if (slot::SlotGameEntry* e = entry()) m_Bonus->SetCanvasCamera(e->gameCamera());
    const auto& bytes = data().m_ResultData.m_btBonusData;
    // Hidden first: a bonus without its rounds ends within Initial and shows the panel again.
    showPanel(false);
    engine::Ref<GameServiceController> self(this);
    // The win callback may run before Initial returns; it clears m_Bonus and destroys the game, so
    // nothing after this call may use m_Bonus.
    m_Bonus->Initial(
        bytes ? *bytes : std::vector<uint8_t>{}, data().m_iBetMoney,
        [self](int32_t win) {
            if (self) self->BonusGameOver(win);
        },
        m_SoundMgr.get());
}

void GameServiceController::showPanel(bool shown) {
    if (slot::CGameControlMgr* p = panel()) p->object().setActive(shown);
}

void GameServiceController::BonusGameOver(int32_t win) {
    showPanel(true);
    // Null when no game was made. Otherwise it is cleared before BonusOver, so that bonus() gives
    // null by the time the spin goes on.
    if (m_Bonus) {
        engine::Object& go = m_Bonus->object();
        m_Bonus = nullptr;
        world().destroy(go);
    }
    BonusOver(win);
}

void GameServiceController::onReleased() {
    BonusData::Release();
}

// ---- The entry ----

void GameServiceMain::describe(engine::Type<GameServiceMain>& type) {
    type.base<GameCommon::MvcVideoEntry<GameServiceController, GameServiceMain>>();
}

const slot::SlotGameInfo& GameServiceMain::info() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const slot::SlotGameInfo info{.gameNo = 23,
                                         .gemMachine = true,
                                         .errorTrace = "gameService023\\GameData\\ParseMission",
                                         .resultLength = 10,
                                         .bigWin = kBigWin};
    return info;
}

ResultData GameServiceMain::decodeLogin(const base::ByteArray& data) const {
    // The qualified name reaches the free function, which the member of the same name hides here.
    // A login carries no bonus bytes.
    return ResultData{{GameService023::decodeLogin(data.bytes())}, std::nullopt};
}

}  // namespace GameService023
