#include "bonus/BonusMgr.h"

#include <fmt/format.h>

#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/Utf.h"
#include "base/protocol/GameMessages.h"
#include "bonus/BonusSelector.h"
#include "bonus/Hooks.h"
#include "bonus/common/rules/BonusPacket.h"
#include "core/util/CArrays.h"
#include "engine/scene/Object.h"
#include "flow/dispatch/MainService.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "ui/loading/UILoading.h"

namespace Bonus {

namespace {
using Bundle = assets::CAssetBundleData;
}  // namespace

BonusMgr& BonusMgr::Instance() {
    static BonusMgr* instance = new BonusMgr;  // Lives for the whole run, never reset at logout.
    return *instance;
}

BonusMgr::Links BonusMgr::standardLinks() {
    return {[](const base::ByteArray& record) { flow::GameNetworkMgr::Current().send(record); },
            [](const std::string& content, const std::string& trace) {
                flow::MainService::sendScoreErrorToGoogle(content, trace);
            }};
}

void BonusMgr::reset() {
    m_CallBack = {};
    m_ScoreCorrentCallBack = {};
    m_GameInstance = nullptr;
    m_goGameSelector_ = nullptr;
    m_BonusSelector = nullptr;
    m_iServerScore_ = 0;
    m_iBonusType_ = 0;
    m_btAryData_ = {};
    m_bSelectorLoading = false;
    m_bRunning = false;
    m_links = standardLinks();
    m_lifetime.renew();
}

base::ByteArray BonusMgr::recordMessage(const std::string& record) {
    base::ByteArray out;
    out.writeByte(base::protocol::kMsgBonusRecord);
    for (const char16_t unit : base::utf8ToUtf16(record)) {
        out.writeByte(static_cast<uint8_t>(unit & 0xff));
        out.writeByte(static_cast<uint8_t>(unit >> 8));
    }
    return out;
}

std::string BonusMgr::scoreTrace(int type) {
    return fmt::format("Bonus{:03}顯示分數異常", type);
}

void BonusMgr::StartBonus(const base::ByteArray& _btData, slot::GameInstance* _gameInst, BonusEndCallBack _CallBack) {
    const BonusPacket packet(_btData.bytes());
    if (packet.type() == 0) {
        // No game, so no win: 0 goes back at once, whatever the packet or the bonus before it carried (the slot game
        // adds what it hears to the spin's win). A bonus already running keeps its packet and its callback, so its
        // own end still reaches the slot game.
        const int32_t win = 0;
        if (!bonusRunning()) {
            m_bRunning = false;  // a bonus whose slot game went has ended with it
            m_btAryData_ = _btData;
            m_GameInstance = _gameInst;
            m_iBonusType_ = 0;
            m_iServerScore_ = win;
        }
        const BonusEndCallBack listener = m_ScoreCorrentCallBack;
        listener(win);
        _CallBack(win);
        return;
    }
    m_btAryData_ = _btData;
    m_GameInstance = _gameInst;
    m_CallBack = std::move(_CallBack);
    m_iBonusType_ = packet.type();
    m_iServerScore_ = packet.serverWin();
    m_bRunning = true;
    if (!gameCamera()) {
        // No camera to play on: the bonus ends as one of an unknown type does, on the server's win.
        OnBonusEnd(0, {});
        return;
    }
    if (m_goGameSelector_) {
        startSelector();
        return;
    }
    // A load under way for this slot game starts the bonus kept last; one begun in a scene that has gone was dropped
    // with it and never answers.
    if (m_bSelectorLoading && m_loadingFor && m_loadingFor == m_GameInstance) return;
    m_bSelectorLoading = true;
    m_loadingFor = m_GameInstance;
    const auto job = Bundle::create(kSelectorBundle, Bundle::EDownloadCompleteType::TEMPLATE,
                                    Bundle::replyResult(m_lifetime,
                                                        [this](const Bundle::Data& data) {
                                                            m_bSelectorLoading = false;
                                                            onSelectorLoaded(data.m_result.instance.get());
                                                            ui::UILoading::Cancel();
                                                        }),
                                    false, true);
    job->_bPicturesFirst(true);  // the cutscene comes over the reels, with no overlay
    assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::GAME);
}

engine::Camera* BonusMgr::gameCamera() const {
    slot::GameInstance* game = m_GameInstance.get();
    engine::Component* camera = game ? game->gameCamera() : nullptr;
    if (!camera) return nullptr;
    // The field names the camera's object; its camera is the one to play on.
    if (auto* own = dynamic_cast<engine::Camera*>(camera)) return own;
    return camera->object().getComponent<engine::Camera>();
}

void BonusMgr::adoptSelector(engine::Object* selector) {
    onSelectorLoaded(selector);
}

void BonusMgr::onSelectorLoaded(engine::Object* selector) {
    m_goGameSelector_ = selector;
    m_BonusSelector = selector ? selector->getComponent<BonusSelector>() : nullptr;
    startSelector();
}

void BonusMgr::startSelector() {
    if (!m_bRunning) return;
    BonusSelector* selector = m_BonusSelector.get();
    slot::GameInstance* game = m_GameInstance.get();
    engine::Camera* camera = gameCamera();
    if (!selector || !camera) {
        // No selector (a bundle that failed) or no camera: the bonus ends as one of an unknown type does.
        if (m_goGameSelector_) m_goGameSelector_->setActive(false);
        OnBonusEnd(0, {});
        return;
    }
    m_goGameSelector_->setActive(true);
    selector->Init(BonusGameInstance::BonusEndCallBack(
        m_lifetime, [this](int32_t score, std::string record) { OnBonusEnd(score, record); }));
    selector->StartBonus(m_iBonusType_, m_btAryData_, camera, game);
}

void BonusMgr::OnBonusEnd(int32_t _iClientScore, const std::string& _sBonusRecord) {
    if (!m_bRunning) return;
    m_bRunning = false;
    if (slot::GameInstance* game = m_GameInstance.get()) game->SetGameActive(true);
    hooks().setCoinDisplay(true);
    if (m_goGameSelector_) m_goGameSelector_->setActive(false);
    if (_iClientScore != m_iServerScore_) {
        const std::string content =
            fmt::format("[Server] Win:{}[Client] Win:{}[Game] Packet:{}", m_iServerScore_, _iClientScore,
                        core::CArrays::ToString(std::span<const uint8_t>(m_btAryData_.bytes())));
        if (m_links.report) m_links.report(content, scoreTrace(m_iBonusType_));
    }
    if (m_links.sendRecord) m_links.sendRecord(recordMessage(_sBonusRecord));
    const int32_t win = m_iServerScore_;
    // Copies: a callback may start the next bonus, which replaces them.
    const BonusEndCallBack listener = m_ScoreCorrentCallBack;
    const BonusEndCallBack callback = m_CallBack;
    listener(win);
    callback(win);
}

}  // namespace Bonus
