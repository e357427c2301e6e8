#pragma once
#include <memory>
#include <vector>

#include "assets/jobs/CDataProcessingChain.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "assets/video/GameVideoMgr.h"
#include "base/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/common/MvcFrame.h"

namespace GameCommon {

/// The entry of a frame game that downloads videos of its own (a free-game intro, a bonus or a gamble screen): the
/// scene's video manager `m_goGameVideoMgr` is copied under the entry, its downloads are queued after the shared
/// loads, and the videos, once loaded, go to the controller's `InitVideoUrl(videos)`. By default the service does
/// not wait for them; a game whose first screen needs them says so in `waitsForVideos`, and the service is joined
/// once they are down.
template <class Controller, class Self>
class MvcVideoEntry : public MvcEntry<Controller, Self> {
    using Entry = MvcEntry<Controller, Self>;

public:
    using Videos = std::vector<std::shared_ptr<Video_Play::VideoSource>>;

    static void describe(engine::Type<MvcVideoEntry>& type) {
        type.template base<Entry>().field("m_goGameVideoMgr", &MvcVideoEntry::m_goGameVideoMgr);
    }

    engine::Ref<engine::Object> m_goGameVideoMgr;

protected:
    virtual bool waitsForVideos() const { return false; }

    void addOwnMatters() override {
        if (!m_goGameVideoMgr) return;
        engine::Object& go = this->world().clone(*m_goGameVideoMgr, &this->object(), false);
        go.setActive(true);
        m_GameVideoMgr = go.getComponent<Video_Play::GameVideoMgr>();
        if (!m_GameVideoMgr) return;
        m_GameVideoMgr->m_LoadVideoComplete =
            Video_Play::GameVideoMgr::OnVideoLoadComplete::member(this, &MvcVideoEntry::OnGameVideoCallBack);
        if (waitsForVideos()) this->addWaitMatter(slot::EDeliveryRelayStation::OTHER);
    }

    void onPanel(slot::CGameControlMgr& panel) override {
        if (m_GameVideoMgr) m_GameVideoMgr->Initial();
        Entry::onPanel(panel);
    }

    /// The downloads name their folder themselves (the machine's own, by the language); the manager's `Initial`
    /// comes with the panel, after they are queued.
    void queueOwnLoads(const std::shared_ptr<assets::IExcutionData>&) override {
        if (!m_GameVideoMgr) return;
        auto chain = assets::CDataProcessingChain::create(assets::ELoadType::NONE, false);
        m_GameVideoMgr->AddDownloadGameVideoChain(*chain,
                                                  base::Callback<>::member(this, &MvcVideoEntry::OnOtherCallback));
        assets::CExcutionStatusManager::_Instance().addData(chain, assets::CExcutionStatusManager::ESceneType::GAME);
    }

private:
    void OnOtherCallback() {
        if (m_GameVideoMgr) m_GameVideoMgr->LoadGameVideo();
        if (waitsForVideos()) this->completeMatter(slot::EDeliveryRelayStation::OTHER);
    }
    void OnGameVideoCallBack(const Videos& videos) {
        if (Controller* c = this->controller()) c->InitVideoUrl(videos);
    }

    engine::Ref<Video_Play::GameVideoMgr> m_GameVideoMgr;
};

}  // namespace GameCommon
