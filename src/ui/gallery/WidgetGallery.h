#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/buttons/CBtnSwitcher.h"
#include "ui/buttons/CTip.h"
#include "ui/buttons/UIButtonLongPress.h"
#include "ui/buttons/UIClickExceeded.h"
#include "ui/effects/NumShow.h"
#include "ui/effects/SpriteAni.h"
#include "ui/effects/doBounce.h"
#include "ui/lists/CScrollingMenu.h"
#include "ui/lists/CScrollingMenu_OLD.h"
#include "ui/lists/IUIScrollSetup.h"
#include "ui/lists/UIBookMark.h"
#include "ui/text/UIModifiedCharGenerator.h"
#include "ui/text/UITextScrollbar.h"

namespace ui {

/// The widget kit's page of the gallery: it fills the lists (ten thousand rows in the recycling menu), counts the
/// sprite-font numbers up, and its buttons drive the animated list operations, the button swap, the badge, the text
/// area and the bounce. Controls keep stable names for journeys and the drive tool.
class WidgetGallery : public engine::Component {
public:
    static constexpr int kRows = 10000;
    static constexpr int kEffectsPage = 2;
    static constexpr int kLevel = 27;
    static void describe(engine::Type<WidgetGallery>& type);

    void AddRow();
    void InsertRow();
    void RemoveRow();
    void MoveRowUp();
    void MoveRowDown();
    void SwitchButtons();
    void ToggleTip();
    void ShortMessage();
    void LongMessage();
    void OpenPopup();
    void Drop();
    void Pressed();
    void AddCard();

protected:
    void Start() override;
    void Update() override;

private:
    void report(const std::string& what);
    UITools::UnityAction say(std::string what);

    engine::Ref<UITools::CScrollingMenu_OLD> m_rows;
    engine::Ref<UITools::UIBookMark> m_tabs;
    engine::Ref<UITools::UIModifiedCharGenerator> m_coins;
    engine::Ref<UITools::UIModifiedCharGenerator> m_win;
    engine::Ref<ShowNum::NumShow> m_level;
    engine::Ref<UITools::CBtnSwitcher> m_switcher;
    engine::Ref<UITools::CTip> m_tip;
    engine::Ref<UIButtonLongPress> m_hold;
    engine::Ref<engine::Image> m_holdFill;
    engine::Ref<UITools::UITextScrollbar> m_message;
    engine::Ref<UIClickExceeded> m_popup;
    engine::Ref<Bounce::doBounce> m_bounce;
    engine::Ref<engine::Transform> m_dropped;
    engine::Ref<SpriteAni> m_coinSpin;
    engine::Ref<engine::Text> m_status;
    engine::Ref<UITools::CScrollingMenu> m_cards;

    static constexpr int kCards = 60;
    int m_nextRow = kRows;
    int m_nextCard = kCards;
    int m_longPresses = 0;
    int m_presses = 0;
    float m_dropStart = 0;
    double m_shownCoins = 1'284'500;
};

/// The rows of the gallery's cloned-item list: each item shows its friend's number, and items past the list hide.
class GalleryFriendRows : public engine::Component, public UITools::IUIScrollSetup {
public:
    static void describe(engine::Type<GalleryFriendRows>& type);
    void OnPostSetupItems() override;
    void OnupdateItem(int iDataIndex, engine::Object* item) override;

private:
    int m_iCount = 500;
};

}  // namespace ui
