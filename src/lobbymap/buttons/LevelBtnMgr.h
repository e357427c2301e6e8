#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "lobbymap/buttons/LevelBtnPool.h"

namespace LobbyMap {

class LevelBtn;

/// The level buttons of one map object: hands the pooled buttons to the levels whose blocks are on screen, redraws
/// them, asks which friends stand on the levels around the current map and plays a new level's unlock.
class LevelBtnMgr {
public:
    static constexpr uint8_t kFriendsMain = 253;  // [253, 12]: the friends standing on a range of levels
    static LevelBtnMgr& _Instance();
    static void DoDestroy();

    void Init(engine::Object* animationTemplate, engine::Object* socialTemplate, engine::Transform* parent,
              std::vector<engine::Ref<LevelBtn>> buttons, engine::Transform* backup, int32_t minLevels,
              int32_t maxLevels);
    void ReleaseAll();
    void ShowAllBtns(int32_t iMapIndex, int32_t startBlockIndex, int32_t iMapDataIndex, int32_t currentBlockIndex);
    void HideAllBtnsInOnBlock(engine::Object& blockChild);
    void Show(int32_t level);
    void HideAll();
    void Refresh();
    void UpdateStars();
    void UpdateFriend();
    bool OpenLevelBtn(int32_t level, std::function<void()> onOpen, std::function<void()> onEnd);
    void ResetTicketStatus(int32_t level, int32_t stars);
    void UpdateSocialState(int32_t level, bool enough, int32_t mapIndex);
    void LogoBack(int32_t button);
    void SetLockEnable(int32_t level, bool on);
    engine::Transform* GetBtnRectTransform(int32_t level);
    void SendFriendQuery();

    LevelBtnPool& pool() { return m_LevelBtnPool; }
    LevelBtn* button(int32_t level);
    engine::Transform* social() const { return m_rtfSocial.get(); }
    int32_t iNowMapIndex = -1;

private:
    void GetBtnFromPool(int32_t level, int32_t block);
    void park(LevelBtn& button);

    engine::Ref<engine::Object> m_templateBtnAnimation;
    engine::Ref<engine::Object> m_templateSocial;
    engine::Ref<engine::Transform> m_rtfBtnAnimation;
    std::vector<engine::Ref<LevelBtn>> m_LevelBtn;
    engine::Ref<engine::Transform> m_LevelsBackUp;
    engine::Ref<engine::Object> m_rtfLevelBtnAnimation;
    engine::Ref<engine::Transform> m_rtfSocial;
    int32_t m_iNumMaxLevels = LevelBtnPool::kDefaultSlots;
    LevelBtnPool m_LevelBtnPool;
};

}  // namespace LobbyMap
