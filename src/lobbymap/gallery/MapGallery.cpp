/*
 * Stands the lobby map up on its own, in two stages. Awake fills in missing tables, makes the
 * map-info object and then the map manager, and listens on the blackboard; once the map bundle is
 * reported complete, onBoard switches the game services on, sets the player's stage and resumes
 * the map. The other methods act through the shared wheel, map-info and level objects or on the
 * skip dialog, and do nothing while what they need is absent.
 */
#include "lobbymap/gallery/MapGallery.h"

#include <string>

#include "core/tables/CGameDataMgr.h"
#include "engine/platform/PackedFiles.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/wheel/SectorController.h"

namespace LobbyMap {

namespace {

constexpr glm::vec2 kSkipPanelOffset{0.0f, -60.0f};  // on the dialog's window, under its note

// A file that cannot be read leaves its table unset, with no error raised here.
void readTable(const char* name) {
    auto bytes = engine::platform::PackedFiles::readAll(name);
    if (bytes) core::CGameDataMgr::instance().storeTable(name, std::string(bytes->begin(), bytes->end()));
}

}  // namespace

void MapGallery::describe(engine::Type<MapGallery>& type) {
    type.field("m_templateMapInfoMgr", &MapGallery::m_templateMapInfoMgr)
        .field("m_iStage", &MapGallery::m_iStage)
        .field("m_iStars", &MapGallery::m_iStars)
        .field("m_templateGift", &MapGallery::m_templateGift)
        .field("m_SkipPanel", &MapGallery::m_SkipPanel)
        .field("m_goSkipDialog", &MapGallery::m_goSkipDialog)
        .field("m_rtfSkipWindow", &MapGallery::m_rtfSkipWindow)
        .field("m_iSkipDiamonds", &MapGallery::m_iSkipDiamonds)
        .field("m_iSkipTickets", &MapGallery::m_iSkipTickets)
        .field("m_iSkipFriends", &MapGallery::m_iSkipFriends);
    type.method("NextPage", &MapGallery::NextPage)
        .method("RaiseStage", &MapGallery::RaiseStage)
        .method("ShowGift", &MapGallery::ShowGift)
        .method("ShowSkipPanel", &MapGallery::ShowSkipPanel)
        .method("CloseSkipPanel", &MapGallery::CloseSkipPanel);
}

void MapGallery::Awake() {
    // A table that is already loaded is kept; the packed file is only read to fill a gap.
    if (!core::CGameDataMgr::instance().m_mapStageSet) readTable("readMaplevel.ver");
    if (!core::CGameDataMgr::instance().m_gameMachine) readTable("readGameMachine.ver");
    engine::World& world = object().world();
    if (m_templateMapInfoMgr) {
        engine::Object& info = world.instantiate(*m_templateMapInfoMgr, &object());
        m_goMapInfoMgr = &info;
        if (MapInfoMgr* map = info.getComponent<MapInfoMgr>()) {
            map->Init();
            map->ClearAllState();
        }
    }
    // The gallery starts once its own map has arrived.
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::LOBBY_MAP_BUNDLE, core::ERecordStatus::NONE);
    engine::Object& bridge = world.createObject("LobbyMapController", &object());
    MapMgr& manager = bridge.addComponent<MapMgr>();
    // Listening starts before Create, so a bundle that completes during that call is still
    // noticed. The status was set to NONE first, since a COMPLETED left by an earlier map would
    // start the gallery too soon.
    core::CBlackBoardMode::addDelegate(base::Callback<core::BoardKey>::member(this, &MapGallery::onBoard));
    manager.Create();
}

void MapGallery::OnDestroy() {
    // The callback must name the same object and method as in Awake to match the one added there.
    core::CBlackBoardMode::removeDelegate(base::Callback<core::BoardKey>::member(this, &MapGallery::onBoard));
}

// The key is ignored: any board change leads here, and the bundle's status alone decides whether
// to start.
void MapGallery::onBoard(core::BoardKey) {
    if (m_bStarted ||
        core::CBlackBoardMode::getObjectStatus(core::ERecordObject::LOBBY_MAP_BUNDLE) != core::ERecordStatus::COMPLETED)
        return;
    // Set before the calls below, so that a board change they cause cannot run the start a second
    // time.
    m_bStarted = true;
    MapMgr* manager = MapMgr::_Instance();
    if (!manager) return;
    // Every game's service is up, as the server's list announces them after login.
    GameUnitManager& units = GameUnitManager::_Instance();
    for (int32_t i = 0; i < units.GetDataSize(); ++i)
        manager->setShowGameUnit(true, units.GetDataByOrder(i)->_iServiceID());
    manager->SetCurrentMaxGameStage(m_iStage, m_iStars);
    manager->MapResume();
}

void MapGallery::NextPage() {
    if (SectorController* controller = SectorController::_Instance()) controller->PlayRollNextMap();
}

void MapGallery::ShowGift() {
    SectorController* controller = SectorController::_Instance();
    if (!controller || !m_templateGift) return;
    // The wheel counts pages from 0 and the hook counts maps from 1: page index 2 is announced as
    // map 3. The rising number makes each prize name new (gallery_1, gallery_2), because a prize
    // already on the map would be ignored.
    hooks().festivalGiftShown(controller->_iCurrentMapIndex() + 1, "gallery_" + std::to_string(++m_iGifts),
                              m_templateGift.shared());
}

void MapGallery::RaiseStage() {
    // The new-level dialog's own step: the highest level rises, and a new map rolls the wheel on.
    MapInfoMgr* map = MapInfoMgr::Instance();
    GM* root = GM::_Instance();
    // With level 10 as the highest, this asks for level 11.
    if (map && root) root->UpdateLevels(map->iMaxLevel() + 1);
}

void MapGallery::ShowSkipPanel() {
    if (!m_SkipPanel || !m_goSkipDialog) return;
    m_goSkipDialog->setActive(true);
    m_SkipPanel->Show(this, m_rtfSkipWindow.get(), kSkipPanelOffset, true);
    m_SkipPanel->SetNumOfDiamondsAndFriends(m_iSkipDiamonds, m_iSkipTickets, m_iSkipFriends, true);
}

void MapGallery::CloseSkipPanel() {
    if (m_goSkipDialog) m_goSkipDialog->setActive(false);
}

}  // namespace LobbyMap
