#include "games/023/GameServiceMain.h"

#include "assets/jobs/CDataProcessingChain.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "assets/video/GameVideoMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/023/rules/Messages.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService023 {

// ---- The controller ----

void GameServiceController::describe(engine::Type<GameServiceController>& type) {
    type.base<GameCommon::MvcController<Frame023>>()
        .field("m_SoundMgr", &GameServiceController::m_SoundMgr)
        .field("m_pBonus", &GameServiceController::m_pBonus);
}

void GameServiceController::onInitial(slot::CGameControlMgr&) {
    if (auto* v = view()) v->SetSoundMgr(m_SoundMgr.get());
}

void GameServiceController::InitVideoUrl(const Videos& videos) {
    if (auto* v = view()) v->InitVideoUrl(videos);
}

void GameServiceController::CallBonus() {
    const auto& bytes = data().m_ResultData.m_btBonusData;
    const int32_t bet = panel() ? int32_t(panel()->_iBetMoney()) : 0;
    if (!m_pBonus) {
        BonusGameOver(0);
        return;
    }
    engine::Object* parent = view() && view()->object().parent() ? view()->object().parent() : &object();
    engine::Object& go = world().clone(*m_pBonus, parent, false);
    engine::placeUnder(go, parent);
    m_Bonus = go.getComponent<BonusController>();
    if (!m_Bonus) {
        world().destroy(go);
        BonusGameOver(0);
        return;
    }
    if (slot::SlotGameEntry* e = entry()) m_Bonus->SetCanvasCamera(e->gameCamera());
    engine::Ref<GameServiceController> self(this);
    m_Bonus->Initial(
        bytes ? *bytes : std::vector<uint8_t>{}, bet,
        [self](int32_t win) {
            if (self) self->BonusGameOver(win);
        },
        m_SoundMgr.get());
}

void GameServiceController::BonusGameOver(int32_t win) {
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
    type.base<GameCommon::MvcEntry<GameServiceController>>().field("m_goGameVideoMgr",
                                                                   &GameServiceMain::m_goGameVideoMgr);
}

GameServiceMain* GameServiceMain::Instance() {
    return engine::SceneSingleton<GameServiceMain>::get();
}

void GameServiceMain::Awake() {
    engine::SceneSingleton<GameServiceMain>::claim(*this);
}

void GameServiceMain::OnDestroy() {
    engine::SceneSingleton<GameServiceMain>::release(*this);
}

const slot::SlotGameInfo& GameServiceMain::info() const {
    static const slot::SlotGameInfo info{.gameNo = 23,
                                         .gemMachine = true,
                                         .errorTrace = "gameService023\\GameData\\ParseMission",
                                         .resultLength = 10,
                                         .bigWin = kBigWin};
    return info;
}

ResultData GameServiceMain::decodeLogin(const base::ByteArray& data) const {
    return ResultData{{GameService023::decodeLogin(data.bytes())}, std::nullopt};
}

void GameServiceMain::addOwnMatters() {
    if (!m_goGameVideoMgr) return;
    engine::Object& go = world().clone(*m_goGameVideoMgr, &object(), false);
    go.setActive(true);
    m_GameVideoMgr = go.getComponent<Video_Play::GameVideoMgr>();
    if (!m_GameVideoMgr) return;
    m_GameVideoMgr->m_LoadVideoComplete =
        Video_Play::GameVideoMgr::OnVideoLoadComplete::member(this, &GameServiceMain::OnGameVideoCallBack);
}

void GameServiceMain::onPanel(slot::CGameControlMgr& panel) {
    if (m_GameVideoMgr) m_GameVideoMgr->Initial();
    GameCommon::MvcEntry<GameServiceController>::onPanel(panel);
}

void GameServiceMain::queueOwnLoads(const std::shared_ptr<assets::IExcutionData>&) {
    if (!m_GameVideoMgr) return;
    auto chain = assets::CDataProcessingChain::create(assets::ELoadType::NONE, false);
    m_GameVideoMgr->AddDownloadGameVideoChain(*chain,
                                              base::Callback<>::member(this, &GameServiceMain::OnOtherCallback));
    assets::CExcutionStatusManager::_Instance().addData(chain, assets::CExcutionStatusManager::ESceneType::GAME);
}

void GameServiceMain::OnOtherCallback() {
    if (m_GameVideoMgr) m_GameVideoMgr->LoadGameVideo();
}

void GameServiceMain::OnGameVideoCallBack(const Videos& videos) {
    if (GameServiceController* c = controller()) c->InitVideoUrl(videos);
}

}  // namespace GameService023
