#include "assets/jobs/CDataProcessingChainFactory.h"

#include <vector>

#include <fmt/format.h>

#include "assets/Language.h"
#include "assets/relink/AssetsPool.h"
#include "core/CConfiguration.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace assets {

using EDownloadCompleteType = CAssetBundleData::EDownloadCompleteType;

namespace {

std::string language() {
    return Language::GetLanguageAbbreviation(Language::GameLanguage());
}

}  // namespace

CDataProcessingChainFactory& CDataProcessingChainFactory::_Instance() {
    static CDataProcessingChainFactory factory;
    return factory;
}

std::shared_ptr<IExcutionData> CDataProcessingChainFactory::getSceneData(const std::string& sSceneName,
                                                                         int _iGameNumbering) {
    // A machine's language assets and its scene load side by side; the scene is made once they are.
    auto chain = CDataProcessingChain::create(ELoadType::General, true, _iGameNumbering > 2);
    auto scene = getScenes(sSceneName, _iGameNumbering);
    if (_iGameNumbering > 2) {
        auto resources = getGameResources(sSceneName, _iGameNumbering);
        scene->_after(resources);
        chain->addData(resources);
    }
    chain->addData(scene);
    return chain;
}

std::shared_ptr<CAssetBundleData> CDataProcessingChainFactory::getGameResources(const std::string&, int gameNumber) {
    return CAssetBundleData::create(fmt::format("Game{:03d}Resources.{}", gameNumber, language()),
                                    EDownloadCompleteType::TEMPLATE, &CDataProcessingChainFactory::onResourcesLoad,
                                    false, true);
}

std::shared_ptr<CAssetBundleData> CDataProcessingChainFactory::getScenes(const std::string& sSceneName,
                                                                         int gameNumber) {
    auto job = CAssetBundleData::create(sSceneName, EDownloadCompleteType::SCENES, {}, false, true);
    // The login screen shows as its overlay lifts, on the frame it is made: its pictures go up under the overlay.
    // The map sends its own pages up. A machine is made behind the overlay once its pictures and its game's are up.
    if (sSceneName == core::CConfiguration::BUNDLE_SCENE_LOGIN) job->_bPicturesFirst(true);
    if (gameNumber > 2) job->_picturesFirst(CPicturesFirst::behindOverlay());
    return job;
}

void CDataProcessingChainFactory::onResourcesLoad(const CAssetBundleData::Data& data) {
    // The game scene loads next and replaces this one: its loader finds the resources only if they survive.
    engine::Object* resources = data.m_result.instance.get();
    if (!resources) return;
    engine::World& world = resources->world();
    // A screen without a loader never takes them, so the copy an earlier visit kept is still there: the new copy
    // replaces it, or every visit would leave one more behind.
    const auto kept = world.persistentScene().roots();
    for (engine::Object* earlier : std::vector<engine::Object*>(kept.begin(), kept.end())) {
        if (earlier != resources && earlier->name() == resources->name()) world.destroyImmediate(*earlier);
    }
    world.keepAcrossLoads(*resources);
    if (auto* pool = resources->getComponent<AssetsPool>()) ResourcesRegister::Register(*pool);
}

std::shared_ptr<IExcutionData> CDataProcessingChainFactory::getAssetBundleDataInventoryResources(
    const std::string& sAssetBundleName, EDownloadCompleteType eDownloadCompleteType,
    CAssetBundleData::replyResult replyResult, ELoadType eLoading, bool bIsAdditive) {
    auto chain = CDataProcessingChain::create(eLoading, false);
    chain->addData(CAssetBundleData::create(fmt::format("{}Resources.{}", sAssetBundleName, language()),
                                            EDownloadCompleteType::TEMPLATE, {}, bIsAdditive, true));
    chain->addData(
        CAssetBundleData::create(sAssetBundleName, eDownloadCompleteType, std::move(replyResult), bIsAdditive, true));
    return chain;
}

}  // namespace assets
