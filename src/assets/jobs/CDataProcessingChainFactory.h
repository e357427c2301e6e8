#pragma once
#include <memory>
#include <string>

#include "assets/ELoadType.h"
#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CDataProcessingChain.h"

namespace assets {

/// Builds the two standard chains; the caller registers them (`CExcutionStatusManager::addData`).
class CDataProcessingChainFactory {
public:
    static CDataProcessingChainFactory& _Instance();

    /// The load of a scene: for a game (number above 2) the game's language resources first, kept across the load
    /// for the scene's loader to consume; then the scene's bundle. Overlay General, progress shown.
    std::shared_ptr<IExcutionData> getSceneData(const std::string& sSceneName, int _iGameNumbering);
    /// A template with its language resources: "<name>Resources.<language>" first, then the template or scene
    /// asked for. The given overlay, progress not shown.
    std::shared_ptr<IExcutionData> getAssetBundleDataInventoryResources(
        const std::string& sAssetBundleName, CAssetBundleData::EDownloadCompleteType eDownloadCompleteType,
        CAssetBundleData::replyResult replyResult, ELoadType eLoading, bool bIsAdditive);
    /// A game's resources arrived: kept across the game scene's load, in place of a copy an earlier visit kept.
    static void onResourcesLoad(const CAssetBundleData::Data& data);

private:
    std::shared_ptr<CAssetBundleData> getGameResources(const std::string& sSceneName, int gameNumber);
    std::shared_ptr<CAssetBundleData> getScenes(const std::string& sSceneName, int gameNumber);
};

}  // namespace assets
