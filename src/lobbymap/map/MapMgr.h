#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/levels/GameUnit.h"
#include "lobbymap/levels/LevelEnums.h"

namespace ui {
class DlgInfo;
}

namespace LobbyMap {

class GM;
class LobbyMapMessageCenter;
class MapInfoMgr;

enum class eMapRollingStatus { STATIC = 0, ROLLING = 1 };

/// The map manager on the lobby's map bridge: loads the map object from the bundle "prelobbymap" and binds its root,
/// carries a level press through to its slot-game scene, plays the new-level dialog after a game that raised the
/// player's stage, applies the game services' announcements to the levels and shows, hides and resumes the map.
/// It lives with the lobby root; the map object lives with the lobby scene.
class MapMgr : public engine::Component {
public:
    static void describe(engine::Type<MapMgr>& type);
    using NoticeRollingStatus = std::function<void(eMapRollingStatus)>;

    static constexpr const char* kBundle = "prelobbymap";
    static constexpr const char* kNewLevelDialog = "preNew_level";

    static MapMgr* _Instance() { return m_MapMgr.get(); }
    /// The map object; reading it while there is none starts a load (one at a time).
    static engine::Object* _map();
    static GM* _GM();

    void Create();
    void SetCurrentMaxGameStage(int32_t maxLevelIndex, int32_t mapStarsNumber);
    void Requrie_GetMapNumberOfStars(int32_t mapIndex);
    void onEnterGame(int32_t level, int32_t mapIndex, int32_t localLevelIndex, eGameLevelStatus status,
                     ELevelType type);
    void AllowedToEnterGameRoom();
    void DriectlyEnterGameRequirement(int32_t level);
    void DirectlyEnterGame(int32_t gameNo, bool bMission);
    void UpdateLevels(int32_t level, std::function<void()> onClose, bool bSpecial);
    void AddLobbyAniCompleteEvent(const base::Callback<>& callback) { m_LobbyAniCompleteEvent.add(callback); }
    void RemoveLobbyAniCompleteEvent(const base::Callback<>& callback) { m_LobbyAniCompleteEvent.remove(callback); }
    void OnLobbyAniComplete();
    void setShowGameUnit(bool bShow, int32_t serviceId);
    void showOnlyInLobbyScene(bool bShow);
    void MapResume();
    void MapHidden();
    void MapPause() {}
    static void Register(NoticeRollingStatus listener);
    static void Clear() { m_Delegate.clear(); }
    static void Notice(eMapRollingStatus status);
    static void DoDestory();
    static void doDestroy();

    ELevelType m_eLevelType = ELevelType::GENERAL;
    eGameLevelStatus m_eCurrentLevelStatus = eGameLevelStatus::LOCK;
    int32_t m_iCurrentNewMaxLevels = -1;
    bool m_LobbyMapWork = false;  // the lobby set the map working (nothing reads it)

    // The steps of the new-level dialog.
    void PlayMapLevelAnimation();
    void UpdateNewMaxLevel();
    void CloseAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void load();
    static void onMapArrived(engine::Object* map);
    static void InitGM();
    /// A level entry that cannot go on: the press's overlay, gate and map lock are let go and the map shows again.
    void releaseEntry();

    static inline engine::Ref<MapMgr> m_MapMgr;
    static inline engine::Ref<engine::Object> m_map;
    static inline engine::Ref<GM> m_GM;
    static inline bool m_bLoading = false;
    static inline std::vector<NoticeRollingStatus> m_Delegate;
    std::shared_ptr<ui::DlgInfo> m_NewLevel;
    base::Event<> m_LobbyAniCompleteEvent;
    std::function<void()> m_onClose;
};

}  // namespace LobbyMap
