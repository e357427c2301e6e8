#pragma once
#include <string>
#include <vector>

#include "activities/missions/CMissionView.h"
#include "core/player/CTrophyPacket.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/lists/IUIScrollSetup.h"

namespace base {
class ByteArray;
}

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace UITools {
class UIModifiedCharGenerator;
class UIScrollOptimize;
}  // namespace UITools

namespace Mission {
class CRewardItemMgr;
}

namespace Lobby {

/// The picture number of a trophy: its second and third decimal digits read as a number (10512 gives 5); -1 for
/// numbers of fewer than three digits.
int trophyIconNo(uint32_t trophyNumber);

/// One trophy row.
class CTrophyItem : public engine::Component {
public:
    static constexpr int REWARD_COUNT = 2;
    static void describe(engine::Type<CTrophyItem>& type);
    void setImage(const std::shared_ptr<engine::gfx::Sprite>& _Sprite);
    void setStepStarValue(const std::string& _sStepValue);
    void setAchievementText(const std::string& _sAchievementTitle);
    void setProgress(const std::string& _sProgress);
    void setReward(uint32_t _iMoney, uint32_t _iDiamond);
    void setComplete(bool _bEnable);
    engine::Button* btnGetReward() const { return m_btnGetReward.get(); }

    int iNo = 0;
    int iCurrentItemNo = -1;

protected:
    void Awake() override;

private:
    engine::Ref<Mission::CRewardItemMgr> m_rewardItemMgr;
    engine::Ref<engine::Object> m_objComplete;
    engine::Ref<engine::Image> m_ImgTrophy;
    engine::Ref<engine::Text> m_tAchievement;
    engine::Ref<UITools::UIModifiedCharGenerator> m_tProgress;
    engine::Ref<UITools::UIModifiedCharGenerator> m_tStepValue;
    engine::Ref<engine::Button> m_btnGetReward;
};

/// The trophy list: claimable trophies first, each group in the player's order.
class CTrothyScrollMgr : public engine::Component, public UITools::IUIScrollSetup {
public:
    static void describe(engine::Type<CTrothyScrollMgr>& type);
    void OnPostSetupItems() override;
    void OnupdateItem(int iItemIdx, engine::Object* obj) override;
    void refreshDraw();
    /// A value as a short text: the last 9 digits become "G", else 6 "M", else 3 "K" (no rounding).
    static std::string ThousandToKMG(int32_t value);
    /// The player's records in display order.
    static std::vector<CTrophyPacket> SortTrophy(std::vector<CTrophyPacket>& records);
    const std::vector<CTrophyPacket>& shown() const { return m_listItemInfo; }

private:
    void getRewad(engine::Button* button, int index);
    void updateContentSize();

    std::vector<CTrophyPacket> m_listItemInfo;
    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;
    engine::Ref<engine::Transform> m_rectTransform;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprTrophyGroup;
};

/// The trophy page of the mission dialog, and the reader of the trophy messages.
class CLobbyPlayerInfoAchievementMgr : public engine::Component, public Mission::ITogglePage {
public:
    static void describe(engine::Type<CLobbyPlayerInfoAchievementMgr>& type);
    static CLobbyPlayerInfoAchievementMgr* m_Trophy() { return s_page.get(); }

    static void ReceiveInquiryData(base::ByteArray& bt);
    static void ReceiveGetRewardData(base::ByteArray& bt);
    static void ReviceCompleteAchievement(int iNumber);

    void initPage() override {}
    void setPageState(bool _bPageOn) override { object().setActive(_bPageOn); }
    engine::Object* getPageInsance() override { return &object(); }

    /// A claim of the record at `index` of the player's list, pressed on `button`.
    void claim(int index, engine::Object* button);
    CTrothyScrollMgr* list() const { return m_TrophyInfo.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InquiryTrophy();
    void ShowTrophy();
    void ShowReward(uint32_t iTrophyNum);
    void onRewardBoxOk();

    static inline engine::Ref<CLobbyPlayerInfoAchievementMgr> s_page;
    engine::Ref<CTrothyScrollMgr> m_TrophyInfo;
    int m_iRevTrophyNo = -1;
    engine::Ref<engine::Object> m_tfCoinPoint;
};

}  // namespace Lobby
