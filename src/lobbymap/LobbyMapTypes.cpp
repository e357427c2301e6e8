#include "lobbymap/LobbyMapTypes.h"

#include "engine/scene/Type.h"
#include "lobbymap/buttons/LevelBtn.h"
#include "lobbymap/buttons/LogoSetters.h"
#include "lobbymap/gallery/MapGallery.h"
#include "lobbymap/levels/LevelEnums.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/levels/MapLevelsDB.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/mount/MapObject.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/wheel/CMapData.h"
#include "lobbymap/wheel/MapBlock.h"
#include "lobbymap/wheel/MapTexture.h"
#include "lobbymap/wheel/Sector.h"
#include "lobbymap/wheel/SectorController.h"
#include "lobbymap/wheel/SectorMap.h"

namespace LobbyMap {

void registerLobbyMapTypes() {
    using engine::registerEnum;
    using engine::registerType;
    registerEnum<ELevelState>("LobbyMap::ELevelState", {{"LOCK", ELevelState::LOCK},
                                                        {"OPEN", ELevelState::OPEN},
                                                        {"SELECTED", ELevelState::SELECTED},
                                                        {"CLOSE", ELevelState::CLOSE},
                                                        {"FINISH", ELevelState::FINISH},
                                                        {"MAINTAIN", ELevelState::MAINTAIN},
                                                        {"NEWEST", ELevelState::NEWEST},
                                                        {"FIRST", ELevelState::FIRST}});
    registerEnum<ELevelType>("LobbyMap::ELevelType", {{"GENERAL", ELevelType::GENERAL}, {"FLAG", ELevelType::FLAG}});
    registerEnum<EMapObjectType>("LobbyMap::EMapObjectType", {{"LEVEL_BTN", EMapObjectType::LEVEL_BTN},
                                                              {"DECORATION", EMapObjectType::DECORATION}});
    registerType<MapObjectsData>("LobbyMap::MapObjectsData");
    registerType<MapLevelsData>("LobbyMap::MapLevelsData");
    registerType<MapLevelsDB>("LobbyMap::MapLevelsDB");
    registerType<MapInfoMgr>("LobbyMap::MapInfoMgr");
    registerType<CMapData>("LobbyMap::CMapData");
    registerType<ASectorMesh>("LobbyMap::ASectorMesh");
    registerType<Sector>("LobbyMap::Sector");
    registerType<SectorMesh2D>("LobbyMap::SectorMesh2D");
    registerType<SectorMesh>("LobbyMap::SectorMesh");
    registerType<MapBlock>("LobbyMap::MapBlock");
    registerType<SectorMap>("LobbyMap::SectorMap");
    registerType<SceneObjects>("LobbyMap::SceneObjects");
    registerType<SectorController>("LobbyMap::SectorController");
    registerType<UserControllSensor>("LobbyMap::UserControllSensor");
    registerType<MapTexture>("LobbyMap::MapTexture");
    registerType<MapObject>("LobbyMap::MapObject");
    registerType<EachSmallMapData>("LobbyMap::EachSmallMapData");
    registerType<BigMap>("LobbyMap::BigMap");
    registerType<MountObjectMgr>("LobbyMap::MountObjectMgr");
    registerType<LevelLogo>("LobbyMap::LevelLogo");
    registerType<FlagState>("LobbyMap::FlagState");
    registerType<LevelBtn>("LobbyMap::LevelBtn");
    registerType<LogoBtn>("LobbyMap::LogoBtn");
    registerType<GM>("LobbyMap::GM");
    registerType<MapMgr>("LobbyMap::MapMgr");
    registerType<MapGallery>("LobbyMap::MapGallery");
    registerType<MapMesh>("LobbyMap::MapMesh");
    registerType<::LevelLogo>("LevelLogo");
    registerType<SetuplevelLogo>("SetuplevelLogo");
}

}  // namespace LobbyMap
