/*
 * Enters the folder's mapping enum and its component and data classes in the engine's type
 * registry, each under a string name given beside the C++ type.
 */
#include "assets/AssetsTypes.h"

#include "assets/bundles/CBundleLoadMgr.h"
#include "assets/bundles/PackLoader.h"
#include "assets/relink/AssetsPool.h"
#include "assets/relink/LS_Loader.h"
#include "assets/relink/MappingData.h"
#include "assets/video/GameVideoMgr.h"
#include "engine/scene/Type.h"

namespace assets {

void registerAssetsTypes() {
    // The rows are written by hand: an enumerator added to eMappingDataType has no registered name
    // until it gets a row here.
    engine::registerEnum<eMappingDataType>("assets::eMappingDataType",
                                           {{"NONE", eMappingDataType::NONE},
                                            {"IMAGE", eMappingDataType::IMAGE},
                                            {"BUTTON", eMappingDataType::BUTTON},
                                            {"SCRIPT", eMappingDataType::SCRIPT},
                                            {"AUDIOSOURCE", eMappingDataType::AUDIOSOURCE},
                                            {"MESHRENDERER", eMappingDataType::MESHRENDERER},
                                            {"MESHFILTER", eMappingDataType::MESHFILTER},
                                            {"TEMPLATE", eMappingDataType::TEMPLATE},
                                            {"SPRITE_RENDERER", eMappingDataType::SPRITE_RENDERER}});
    // The name is a separate string, so renaming the class in C++ leaves the registered name as it
    // was.
    engine::registerType<MappingDB>("assets::MappingDB");
    engine::registerType<AssetsPool>("assets::AssetsPool");
    engine::registerType<LS_Loader>("assets::LS_Loader");
    engine::registerType<CBundleLoadMgr>("assets::CBundleLoadMgr");
    // From here on the names begin with AssetBundles or Video_Play, without the assets:: that the
    // ones above carry.
    engine::registerType<AssetBundles::PackLoaderStep>("AssetBundles::PackLoaderStep");
    engine::registerType<Video_Play::GameVideoMgr>("Video_Play::GameVideoMgr");
    engine::registerType<Video_Play::VideoPlay>("Video_Play::VideoPlay");
}

}  // namespace assets
