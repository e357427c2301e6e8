#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "activities/rewardbox/RewardContent.h"
#include "activities/rewardbox/RewardTypes.h"
#include "base/ByteArray.h"
#include "engine/tween/Tween.h"
#include "lobby/coins/CEmissionSetting.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/dialog/DialogEnums.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace activities {

class COpenAni;

/// The reward box: the one place where coins, diamonds and lotto tickets are shown and handed over. Every source adds
/// to one set of pending totals (one per reward type) and opens the box, or asks for the wash alone; the box's collect
/// flies the coins and diamonds into the toolbar's counters and closes it.
///
/// The static operations are the facade every source calls; an object of the class is the box's view, loaded from
/// "preRewardBoxBundle" and opened through the dialog manager. Engine thread.
class CUIRewardBox : public ui::CGenerallyDialogView {
public:
    using Callback = std::function<void()>;
    using RewardList = std::vector<UIRewardBox::SRewardItem>;
    static inline const glm::vec4 kCollectRange{-50, -20, 100,
                                                40};  // where the collect's coins start around the button
    static constexpr float kGlowAlpha = 1.7f;
    static constexpr float kGlowSeconds = 0.3f;

    static void describe(engine::Type<CUIRewardBox>& type);

    /// Reads a reward list from `_iStartPosition` when it is above 0, else from the reader's position.
    static RewardList unPackItemData(base::ByteArray& _itemData, int32_t _iStartPosition);
    static UIRewardBox::ERewardType iItemType2ERewardType(int _iItemType) {
        return UIRewardBox::iItemType2ERewardType(_iItemType);
    }

    /// Opens the box with these rewards added, or refreshes the open one (text and special flag have no effect).
    static void showRewardBox(Callback _EndCallBack, UIRewardBox::ETitleType _eTitleType,
                              const RewardList* _listRewardItem, const std::string& _sContent,
                              ui::EExcutedScene eExcutedScene, Callback onClickAccessEvent, ui::EPriority _priority,
                              bool bOverLayer, bool bSpecialDlg, Callback _WashAniEndCallback);
    static void setTitleType(UIRewardBox::ETitleType _eTitleType);
    static void setContentString(const std::string&) {}
    static void setOkCallback(Callback _EndCallBack);
    static void setRewardAniEndCallback(Callback _AniEndCallBack);
    static void addItem(const UIRewardBox::SRewardItem& _rewardItemData);
    static void addItem(UIRewardBox::ERewardType _eRewardType, uint32_t _uintRewardValue);
    static void addItem(int _iItemType, uint32_t _uintRewardValue);
    static void addItems(const RewardList* _listRewardItem);
    static void clearItemList();
    /// The wash alone: flies the pending coins and diamonds from `_tfStartTarget` and drops the pending set.
    static void showJustWashAni(Callback _EndCallBack, engine::Transform* _tfStartTarget,
                                const RewardList* _listRewardItem, glm::vec4 _rectStartRange,
                                std::optional<Lobby::CEmissionSetting> emissionSetting, Callback _allCoinClearCallback);

    // The box's own operations.
    void updateRewardInfo();
    void setTitleTypeNow();
    void addItemNow(const UIRewardBox::SRewardItem& _rewardItemData);
    void clearItemNow();
    void onCollect();
    void onOkClick();

    // What tests and the box's neighbours read.
    static CUIRewardBox* g_UIRewardBox() { return s_view.get(); }
    static std::optional<UIRewardBox::Slots> pending();
    static UIRewardBox::ETitleType titleType();
    static size_t deferredBoxes();
    bool collecting() const { return m_bCollecting; }
    UIRewardBox::CRewardContent* content() const { return m_RewardContent.get(); }

    /// Forgets every static value (the per-login reset and tests).
    static void reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void fill(CUIRewardBox* view);
    void fillNow();
    void showButtonAni();
    void startOpening();

    static inline engine::Ref<CUIRewardBox> s_view;
    engine::Ref<UIRewardBox::CTitleTypeMgr> m_TitleTypeMgr;
    engine::Ref<UIRewardBox::CRewardContent> m_RewardContent;
    engine::Ref<engine::Button> m_btnCollect;
    engine::Ref<COpenAni> m_aniPage;
    engine::Tween m_btnTween;
    bool m_bCollectBound = false;
    bool m_bCollecting = false;
};

}  // namespace activities
