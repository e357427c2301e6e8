/*
 * Gives the engine text names for the world map's enumerations and classes. The public function
 * registers the level and map types and calls a local helper for the scenery halfway through, so
 * one call covers both groups. Each function starts with its enumerations and goes on to its
 * classes. The lists are written by hand: a new class or enumerator gets a name here only when a
 * line or pair is added for it.
 */
#include "lobbymap/LobbyMapTypes.h"

#include "engine/scene/Type.h"
#include "lobbymap/anim/LevelBtnAnimation.h"
#include "lobbymap/anim/StarAnimations.h"
#include "lobbymap/buildings/Building01.h"
#include "lobbymap/buildings/BuildingLogo.h"
#include "lobbymap/buildings/BuildingManager.h"
#include "lobbymap/buttons/LevelBtn.h"
#include "lobbymap/buttons/LogoSetters.h"
#include "lobbymap/friends/FriendLevelItem.h"
#include "lobbymap/gallery/MapGallery.h"
#include "lobbymap/gifts/ActivitiesContainerMgr.h"
#include "lobbymap/levels/GameMappingDB.h"
#include "lobbymap/levels/LevelEnums.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/levels/MapLevelsDB.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/mount/MapObject.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/ring/MapDec.h"
#include "lobbymap/skip/SkipBtnGroup.h"
#include "lobbymap/sky/Cloud.h"
#include "lobbymap/sky/SkyManager.h"
#include "lobbymap/wheel/CMapData.h"
#include "lobbymap/wheel/MapBlock.h"
#include "lobbymap/wheel/MapTexture.h"
#include "lobbymap/wheel/Sector.h"
#include "lobbymap/wheel/SectorController.h"
#include "lobbymap/wheel/SectorMap.h"

namespace LobbyMap {

namespace {

// What stands around the wheel: the landmark buildings, the sky, the emblem ring and the festival gifts.
void registerScenery() {
    using engine::registerEnum;
    using engine::registerType;
    // Each pair ties a text to an enumerator, so the names do not depend on the numeric values or
    // on the order in which the enumeration declares them.
    registerEnum<MoveVector>("LobbyMap::MoveVector",
                             {{"STOP", MoveVector::STOP}, {"UP", MoveVector::UP}, {"DOWN", MoveVector::DOWN}});
    registerEnum<eSkyStatus>("LobbyMap::eSkyStatus",
                             {{"DAY", eSkyStatus::DAY}, {"DUSK", eSkyStatus::DUSK}, {"NIGHT", eSkyStatus::NIGHT}});
    // The group record is registered beside the logo components because the building managers hold
    // a list of such groups as a described field.
    registerType<BuildingLogoGroup>("LobbyMap::BuildingLogoGroup");
    registerType<BaseBuildingLogo>("LobbyMap::BaseBuildingLogo");
    registerType<BuildingLogo>("LobbyMap::BuildingLogo");
    registerType<BuildingLogo2D>("LobbyMap::BuildingLogo2D");
    registerType<BuildingManager>("LobbyMap::BuildingManager");
    registerType<BuildingManager2D>("LobbyMap::BuildingManager2D");
    registerType<Building01>("LobbyMap::Building01");
    registerType<Building3D>("LobbyMap::Building3D");
    registerType<SkyManager>("LobbyMap::SkyManager");
    registerType<Sky>("LobbyMap::Sky");
    registerType<Cloud>("LobbyMap::Cloud");
    // Has its own name apart from Sky, so the two stay distinct types to whoever looks them up by
    // text.
    registerType<Sky_old>("LobbyMap::Sky_old");
    registerType<MapDec>("LobbyMap::MapDec");
    registerType<MapDecMgr>("LobbyMap::MapDecMgr");
    registerType<MapDecObject>("LobbyMap::MapDecObject");
    registerType<ActivitiesContainerMgr>("LobbyMap::ActivitiesContainerMgr");
}

}  // namespace

void registerLobbyMapTypes() {
    using engine::registerEnum;
    using engine::registerType;
    // The texts are plain strings that the compiler cannot compare with the enumerators; a
    // misspelt one still builds, and a state left out of the list simply has no name here.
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
    // Records and data classes go through the same call as components; the template argument
    // selects the C++ type and the string alone decides the name it is registered under.
    registerType<MapObjectsData>("LobbyMap::MapObjectsData");
    registerType<MapLevelsData>("LobbyMap::MapLevelsData");
    registerType<MapLevelsDB>("LobbyMap::MapLevelsDB");
    registerType<GameUnitMapping>("LobbyMap::GameUnitMapping");
    registerType<GameMappingDB>("LobbyMap::GameMappingDB");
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
    registerType<BigMapData>("LobbyMap::BigMapData");
    registerType<BigMapMgr>("LobbyMap::BigMapMgr");
    registerType<MountObjectMgr>("LobbyMap::MountObjectMgr");
    // Inside this namespace the plain name means LobbyMap::LevelLogo, the first of two classes
    // called LevelLogo.
    registerType<LevelLogo>("LobbyMap::LevelLogo");
    registerType<FlagState>("LobbyMap::FlagState");
    registerType<LevelBtn>("LobbyMap::LevelBtn");
    registerType<LogoBtn>("LobbyMap::LogoBtn");
    registerType<GM>("LobbyMap::GM");
    registerType<MapMgr>("LobbyMap::MapMgr");
    registerType<MapGallery>("LobbyMap::MapGallery");
    registerType<MapMesh>("LobbyMap::MapMesh");
    // The leading colons select the LevelLogo of the global namespace; without them the class
    // registered above would be registered again under a second name. The text has no prefix
    // either, which keeps the two names apart.
    registerType<::LevelLogo>("LevelLogo");
    // Also registered without the namespace prefix, unlike the other names in this function, so a
    // lookup with "LobbyMap::" in front would not match this text.
    registerType<SetuplevelLogo>("SetuplevelLogo");
    // The helper has internal linkage and is called from here only; dropping this call would leave
    // the buildings, sky, emblem ring and gift container without names.
    registerScenery();
    registerType<FriendLevelItem>("LobbyMap::FriendLevelItem");
    registerType<LevelBtnAnimation>("LobbyMap::LevelBtnAnimation");
    registerType<UnlockAni>("LobbyMap::UnlockAni");
    registerType<GetANewStarAnimation>("LobbyMap::GetANewStarAnimation");
    registerType<AllStars>("LobbyMap::AllStars");
    registerType<GoNextMap>("LobbyMap::GoNextMap");
    registerType<SkipBtnGroup>("LobbyMap::SkipBtnGroup");
}

}  // namespace LobbyMap
