#pragma once
#include <cstdint>

#include "core/board/CBlackBoardMode.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/skip/SkipBtnGroup.h"

namespace LobbyMap {

/// The world map on its own (`start-scene = lobbyMapGallery`): it reads the stage and machine tables, makes the
/// map-info object and the map manager as the lobby's map bridge does, loads the map and gives it a player at
/// `m_iStage` with every game's service up, so the wheel can be turned and its levels pressed without a server. It
/// also hosts the skip panel on a dialog of its own, the one place it is shown.
class MapGallery : public engine::Component {
public:
    static void describe(engine::Type<MapGallery>& type);

    void NextPage();       // rolls the wheel to the next page, as a new map does
    void RaiseStage();     // the next level opens, through the new-level steps
    void ShowGift();       // a festival gift is announced for the page on show, as the festival feature does
    void ShowSkipPanel();  // opens the dialog and places the skip panel on it, its count-down running
    void CloseSkipPanel();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onBoard(core::BoardKey key);

    engine::AssetRef<engine::Template> m_templateMapInfoMgr;
    engine::AssetRef<engine::Template> m_templateGift;
    int32_t m_iGifts = 0;
    int32_t m_iStage = 10;
    int32_t m_iStars = 123;  // star digits of the map of level stage - 1, lowest first
    engine::Ref<SkipBtnGroup> m_SkipPanel;
    engine::Ref<engine::Object> m_goSkipDialog;
    engine::Ref<engine::Transform> m_rtfSkipWindow;
    int32_t m_iSkipDiamonds = 0;  // what the panel is given to show
    int32_t m_iSkipTickets = 0;
    int32_t m_iSkipFriends = 0;
    engine::Ref<engine::Object> m_goMapInfoMgr;
    bool m_bStarted = false;
};

}  // namespace LobbyMap
