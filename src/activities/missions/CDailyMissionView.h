/*
 * Declares the daily task page as nested components: the page refers to the list, the list drives
 * its rows, and a row uses the icon set and a progress bar. Tasks are passed down by pointer to
 * const, and claims come back up through std::function callbacks that carry a data index and the
 * object clicked. The page and the list need their callbacks from initView before a claim can
 * reach the manager.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "activities/missions/CMissionMgr.h"
#include "activities/missions/CMissionView.h"
#include "activities/missions/MissionData.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/lists/IUIScrollSetup.h"

namespace engine {
// Forward declarations keep the widget headers out of this one; code that calls into these types
// has to include their headers itself.
class Button;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace UITools {
class UIModifiedCharGenerator;
class UIScrollOptimize;
}  // namespace UITools

namespace Mission {

class CRewardItemMgr;

/// The picture of each mission type, from the list set on the template.
class CDailyMissionIconSet : public engine::Component {
public:
    struct IconSet {
        int iMissionNum = 0;
        engine::AssetRef<engine::gfx::Sprite> m_sprIcon;
    };
    static void describe(engine::Type<CDailyMissionIconSet>& type);
    /// The picture of a mission type; none for a type without one.
    std::shared_ptr<engine::gfx::Sprite> getMissionIcon(int _iMissionTypeNum);

protected:
    void Awake() override;

private:
    std::vector<int> m_aryIconType;  // parallel to the pictures
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_aryIconSprite;
    // Filled in Awake, so a lookup made earlier finds no picture.
    std::map<int, engine::AssetRef<engine::gfx::Sprite>> m_sicIconSet;
};

/// A task's progress bar: the fill and "now/target".
class CDailyMissionProgressBar : public engine::Component {
public:
    static void describe(engine::Type<CDailyMissionProgressBar>& type);
    void init();
    void setBarValue(uint32_t _iNowValue, uint32_t _iMaxValue);

private:
    engine::Ref<engine::Image> m_imgProgressBar;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charGenerator;
};

/// One row of the daily page.
class CDailyMissionItemView : public engine::Component {
public:
    static void describe(engine::Type<CDailyMissionItemView>& type);
    // Call this before the first task is shown. The icon set may be null; tasks then appear
    // without a picture.
    void initItemView(CDailyMissionIconSet* _IconSet);
    void clearItemView();
    /// Shows the task at a data index; none hides the row, which keeps the index.
    void setDailyItemVIew(int _iItemDataIndex, const CDailyMissionItemData* _dailyMissionItemData);
    // The function receives the data index the row holds at the time of the click, which changes
    // as the row is recycled.
    void setBtnCollectCallback(std::function<void(int, engine::Object*)> _uaBtnCallback) {
        m_uaBtnCallback = std::move(_uaBtnCallback);
    }
    int iDataIndex() const { return m_iItemDataIndex; }
    engine::Button* collectButton() const { return m_btnCollect.get(); }

private:
    void onClickCollect();

    engine::Ref<engine::Image> m_imgMissionIcon;
    engine::Ref<engine::Text> m_textMissionSummary;
    engine::Ref<CRewardItemMgr> m_rewardItemMgr;
    engine::Ref<CDailyMissionProgressBar> m_progressBar;
    engine::Ref<engine::Button> m_btnCollect;
    engine::Ref<engine::Object> m_goCompleteMask;
    engine::Ref<CDailyMissionIconSet> m_IconSet;
    // -1 until the row is first bound; the list treats it as outside the data and hides the row.
    int m_iItemDataIndex = -1;
    // May be empty; a click then plays its sound and leaves the button enabled.
    std::function<void(int, engine::Object*)> m_uaBtnCallback;
};

/// The daily page's recycling list of task rows.
class CDailyMissionScrollView : public engine::Component, public UITools::IUIScrollSetup {
public:
    static void describe(engine::Type<CDailyMissionScrollView>& type);
    void OnPostSetupItems() override;
    // Despite its name, itemCount is the data index that the recycled object has to show next.
    void OnupdateItem(int itemCount, engine::Object* obj) override;
    void updateItemData(const std::vector<CDailyMissionItemData>* _aryItemData);
    void updateMissionView();
    void lockMissionPage(bool _bLock);
    void setCollectCallback(std::function<void(int, engine::Object*)> _uaOnCollectBtnClick) {
        m_uaOnCollectBtnClick = std::move(_uaOnCollectBtnClick);
    }
    const std::vector<CDailyMissionItemData>& rows() const { return m_aryItemData; }

private:
    // Sizes the scroll content for this many rows; 0 collapses it.
    void setContentHeight(size_t rows);

    engine::Ref<CDailyMissionIconSet> m_missionIconSet;
    // The content that is resized. If it is not set, the component's own transform is resized
    // instead, and the scroll position is not reset at set-up.
    engine::Ref<engine::Transform> m_rectTransform;
    // May be left unset on the template; OnPostSetupItems then looks for it among this object's
    // components.
    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;
    // The list's own copy, so rows can still be drawn while scrolling after the manager has
    // dropped its data.
    std::vector<CDailyMissionItemData> m_aryItemData;
    // Turns true at the end of OnPostSetupItems and is not cleared again.
    bool m_bInitScrollView = false;
    std::function<void(int, engine::Object*)> m_uaOnCollectBtnClick;
};

/// The daily page of the mission dialog.
class CDailyMissionView : public engine::Component, public ITogglePage {
public:
    static void describe(engine::Type<CDailyMissionView>& type);
    // Nothing to do here, because set-up waits for the first setPageState(true).
    void initPage() override {}
    void setPageState(bool _bPageOn) override;
    engine::Object* getPageInsance() override { return &object(); }

    void initView(std::function<void(CMissionMgr::EMissionPage)> _uaPageLoadCallback,
                  std::function<void(int, engine::Object*)> _uaCollectCallback);
    void updateDailyMissionView(const CDailyMissionData* _dailyMissionData);
    void lockScrollRect(bool _bLock);
    CDailyMissionScrollView* list() const { return m_dailyScrollView.get(); }

private:
    engine::Ref<CDailyMissionScrollView> m_dailyScrollView;
    engine::Ref<engine::Object> m_goLockPage;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    // Empty until initView, so setPageState tests it before the call.
    std::function<void(CMissionMgr::EMissionPage)> m_uaPageLoadCallback;
    // Cleared the first time the page is switched on, so that it registers with the manager once.
    bool m_bFirstOpen = true;
};

}  // namespace Mission
