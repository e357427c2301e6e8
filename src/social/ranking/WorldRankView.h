#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/ranking/CWorldRankMgr.h"
#include "ui/lists/IUIScrollSetup.h"

namespace engine {
namespace gfx {
struct Sprite;
}
class Button;
class Canvas;
class Image;
class Object;
class Text;
class Toggle;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
class UIScrollOptimize;
}  // namespace UITools
namespace ui {
class CGenerallyDialogView;
}

namespace Social {

/// One page toggle of the ranking, with its selected and unselected looks and, on the running periods, the time
/// left.
class CWorlddRankToggleItem : public engine::Component {
public:
    static void describe(engine::Type<CWorlddRankToggleItem>& type);
    void SetToggleEnable(bool on);

    engine::Ref<engine::Toggle> m_MainToggle;
    std::vector<engine::Ref<engine::Image>> m_imgAryOn, m_imgAryOff;
    bool m_bShowTIme = false;
    engine::Ref<engine::Text> m_uiTime;
};

/// A row of the list: one player from the fourth on.
class CRankItem : public engine::Component {
public:
    static void describe(engine::Type<CRankItem>& type);

    int m_iCurrentItemNo = -1;
    engine::Ref<engine::Button> m_btnHead, m_btnAddFriend;
    engine::Ref<engine::Image> m_imgHead;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiRank, m_uiScore, m_uiPrize;
    engine::Ref<engine::Text> m_tNickName;
    std::string m_sID;
    std::shared_ptr<WorldRankPacket> m_packet;
};

/// The list of the fourth and later players of the page shown; each page keeps its own scroll position.
class VRankScroll : public engine::Component, public UITools::IUIScrollSetup {
public:
    static void describe(engine::Type<VRankScroll>& type);
    void OnPostSetupItems() override;
    void OnupdateItem(int index, engine::Object* view) override;
    void UpdateView(const std::shared_ptr<WorldRankingData>& page);
    float contentHeight() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void redraw();
    base::Callback<> headLoaded();

    std::vector<std::shared_ptr<WorldRankPacket>> m_listItemInfo;
    std::shared_ptr<WorldRankingData> m_NowWorldRankingData;
    bool m_bReDraw = false;
    engine::Ref<engine::Transform> m_Rect;
    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;
};

/// One of the three large cards.
class TopItem : public engine::Component {
public:
    static void describe(engine::Type<TopItem>& type);
    /// Empty texts, both buttons off.
    void SetNull();

    engine::Ref<UITools::UIModifiedCharGenerator> m_uiScore, m_uiPrize;
    engine::Ref<engine::Text> m_tNickName;
    engine::Ref<engine::Button> m_btnHead, m_btnAddFriend;
    engine::Ref<engine::Image> m_imgHead, m_imgBG;
    std::string m_sID;
    std::shared_ptr<WorldRankPacket> m_packet;
    bool m_bSetClick = false;
};

/// The first three players as cards on the backgrounds of ranks 1, 2 and 3.
class VTopThree : public engine::Component {
public:
    static void describe(engine::Type<VTopThree>& type);
    void ShowTopThree(const std::array<std::shared_ptr<WorldRankPacket>, 3>* top);
    /// Takes the cards' head callback off the records of the slots shown.
    void forgetSlots();

    std::vector<engine::Ref<TopItem>> m_AryTopItem;  // three
    std::array<std::shared_ptr<WorldRankPacket>, 3> m_AryTopPacket;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprGroupBG;

protected:
    void OnDestroy() override;

private:
    void emptyCard(size_t i);
    base::Callback<> headLoaded();
};

/// The player's own standing, always in view.
class PlayerRankItem : public engine::Component {
public:
    static void describe(engine::Type<PlayerRankItem>& type);
    void Initial();
    void UpdateData(const PlayerRankData& standing);

    engine::Ref<UITools::UIModifiedCharGenerator> m_uiRank, m_uiScore, m_uiPrize;
    engine::Ref<engine::Text> m_NickName;
    engine::Ref<engine::Button> m_btnHead;
    engine::Ref<engine::Image> m_imgHead;
    bool m_bLoadingHead = false;

protected:
    void OnDestroy() override;

private:
    void showHead();
    base::Callback<> m_headLoaded;
};

/// The ranking dialog "preLobbyWorldRankingCanvas": four page toggles (today, yesterday, this week, last week), the
/// time left in the running periods, the top three cards, the list and the own row. While it is open the toolbar
/// takes its in-game layout and the lobby's world map hides.
class WorldRankView : public engine::Component {
public:
    static void describe(engine::Type<WorldRankView>& type);

    void Initial(CWorldRankMgr* manager);
    void setShowDialog();
    void setRankData(const std::shared_ptr<WorldRankingData>& page);
    void CloseView();
    /// Selects a page as the player would (at opening, today's).
    void selectPage(int page);
    int toggleIndex() const { return m_iToggleIndex; }

    /// The page-change event: the manager selects the page.
    base::Event<int> m_OnAskDataEvent;

    std::vector<engine::Ref<CWorlddRankToggleItem>> m_aryToggleItem;
    engine::Ref<VRankScroll> m_RankScroll;
    engine::Ref<VTopThree> m_TopThree;
    engine::Ref<PlayerRankItem> m_PlayerItem;

    /// The time-left texts: this week's "3d:04:05:06", today's "00:13:05:09".
    static std::string weekTimeText(uint32_t seconds);
    static std::string dayTimeText(uint32_t seconds);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void onToggleValueChanged(bool selected, int i);
    void refreshTimer();
    void setLeaveRankConfig();

    std::shared_ptr<WorldRankingData> m_WorldRankData;
    int m_iToggleIndex = 0;
    CWorldRankMgr* m_WorldRankMgr = nullptr;
    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    bool m_bFirstOpen = true;
    bool m_bLeft = false;
};

}  // namespace Social
