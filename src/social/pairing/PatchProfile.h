#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/pairing/PatchData.h"
#include "ui/dialog/WindowAniMgr.h"
#include "ui/effects/PlayerHeadPicture.h"

namespace engine {
class Animator;
class Button;
class Image;
class InputField;
class Object;
class Text;
}  // namespace engine
namespace UITools {
class SnapWheel;
class UIModifiedCharGenerator;
}  // namespace UITools

namespace PatchSystem {

/// The pairing pickers' wheels: entries built from a run of whole numbers, shown as texts or as pictures.
namespace Wheel {

struct ItemData {
    std::string Message;
    int m_Index = 0;  // the entry's value
};

struct Context {
    int SelectedIndex = 0;
    std::function<void(int)> OnCellClicked;
};

/// The entries `from` to `to`, each written by `format` ("{0}" takes the number).
std::vector<ItemData> run(int from, int to, const std::string& format = "{0}");

/// A wheel cell showing its entry's text. It takes its pose on the wheel from its animator's state "scroll" at its
/// place (0 the top edge, 0.5 the middle, 1 the bottom) and keeps the place, so that it takes the same pose again
/// when it is shown again.
class Cell : public engine::Component {
public:
    static void describe(engine::Type<Cell>& type);
    virtual void UpdateContent(const ItemData& item);
    void UpdatePosition(float position);
    float currentPosition = 0;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Button> m_button;

protected:
    void OnEnable() override;
};

/// A wheel cell showing a picture: the sprite of its own list at the entry's value.
class ImageCell : public Cell {
public:
    static void describe(engine::Type<ImageCell>& type);
    void UpdateContent(const ItemData& item) override;
    engine::Ref<engine::Image> m_image;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprGroup;
};

/// A picker wheel over the snapping wheel list. A selection made by the player (a drag that snapped elsewhere)
/// runs `m_ChangeSelect`; one made by code (`SelectCell`) does not.
class ScrollView : public engine::Component {
public:
    static void describe(engine::Type<ScrollView>& type);
    void UpdateData(std::vector<ItemData> items);
    /// Turns to an entry in 0.35 s; an index outside the entries or the selected one does nothing.
    void SelectCell(int index);
    Context& GetContext() { return m_context; }
    const ItemData& GetItemData(int index) const { return m_items.at(index); }
    int GetItemsSourceLength() const { return static_cast<int>(m_items.size()); }
    int selectedValue() const;
    std::function<void()> m_ChangeSelect;

protected:
    void Awake() override;

private:
    void onSelected(int index);
    engine::Ref<UITools::SnapWheel> m_wheel;
    std::vector<ItemData> m_items;
    Context m_context;
};

}  // namespace Wheel

/// What the pickers share: a wheel (or three), OK and Cancel, and the open and close clips whose close ends in
/// `Close`. The chosen value goes to the callback given to `Open`; the caller closes the menu.
class PickerMenu : public engine::Component {
public:
    static void describe(engine::Type<PickerMenu>& type);
    void PlayCloseAni();
    void Close();

    std::vector<engine::Ref<Wheel::ScrollView>> scrollView;
    engine::Ref<engine::Button> m_btnOK, m_btnCancel;
    engine::Ref<engine::Animator> m_MenuAni;

protected:
    void Awake() override;
    void show(const char* clip);
    /// Shows the menu with its first wheel on these entries, turned to a cell.
    void openOn(const char* clip, std::vector<Wheel::ItemData> items, int cell);
    virtual void confirm() = 0;
    virtual const char* closeClip() const { return "MenuClose"; }
};

/// Sex (cells 0 and 1 are sexes 1 and 2) or, in filter mode, 0 to 2 with 0 any.
class SexMenu : public PickerMenu {
public:
    static void describe(engine::Type<SexMenu>& type);
    void Open(std::function<void(int)> callback, int nowSex, bool filter);

protected:
    void confirm() override;
    const char* closeClip() const override { return "SexClose"; }

private:
    std::function<void(int)> m_CheckOKBack;
    bool m_bFilter = false;
};

/// Star sign (cells 0 to 11 are signs 1 to 12) or, in filter mode, 0 to 12 with 0 any.
class StarSignMenu : public PickerMenu {
public:
    static void describe(engine::Type<StarSignMenu>& type);
    void Open(std::function<void(int)> callback, int nowStarSign, bool filter);

protected:
    void confirm() override;

private:
    std::function<void(int)> m_CheckOKBack;
    bool m_bFilter = false;
};

/// An age from 16 to 99.
class AgeMenu : public PickerMenu {
public:
    static constexpr int kHighestAge = 99;
    static void describe(engine::Type<AgeMenu>& type);
    void Open(std::function<void(int)> callback, int age);

protected:
    void Awake() override;
    void confirm() override;

private:
    std::function<void(int)> m_CheckOKBack;
};

/// Year, month and day, from 1919-01-01 to the day sixteen years before today; February has 28 days.
class BirthMenu : public PickerMenu {
public:
    static constexpr int kFirstYear = 1919;
    static void describe(engine::Type<BirthMenu>& type);
    void Open(std::function<void(int, int, int)> callback);
    /// The latest birthday allowed, from a date (each opening gives it the device's date).
    void setToday(int year, int month, int day);
    /// The days of a month: 31, 30 or 28; 0 for no month.
    static int daysOf(int month);

protected:
    void confirm() override;

private:
    void build();
    void yearStep();
    void monthStep();
    void setDays(int count);
    std::function<void(int, int, int)> m_CheckOKBack;
    int NowYear = 0, NowMonth = 1, NowDay = 1;
    bool m_bBuilt = false;
    bool m_bMonthHasChange = false;
};

/// The player's own pairing card: the profile with its pickers. Sex and birthday are chosen once; the star sign, the
/// area and the introduction can change later. The whole profile goes to `m_SendInfoEvent` once all three picks are
/// made, and again at every later change.
class PlayerInfoView : public engine::Component {
public:
    static void describe(engine::Type<PlayerInfoView>& type);
    void Init();
    void SetPlayerInfo(const PatchData::PlayerInfo* info);
    void SetPlayerIntro(const PatchData::PlayerIntro* profile);
    void SetPatchState(const PatchData::PatchCompleteInfo& state);
    void ShowTodayComplete();
    void ResetInputPlayInfo();
    void CloseEditerInfo();
    const PatchData::PlayerIntro& profile() const { return m_PlayerIntro; }
    std::function<void(const PatchData::PlayerIntro&)> m_SendInfoEvent;

    // The picks, as the menus hand them back.
    void SexStep(int cell);
    void BirthStep(int y, int m, int d);
    void StarSignStep(int cell);
    void AreaStep(const std::string& text);
    void IntroStep(const std::string& text);

    engine::Ref<engine::Text> m_tPlayerID;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiLevel, m_uiMoney, m_uiBirth;
    engine::Ref<engine::Image> m_imgHead, m_imgSex, m_imgStarSign, m_imgAnswerState;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprSex, m_sprStarSign, m_sprPatchState;
    engine::Ref<engine::Button> m_btnSex, m_btnBirth, m_btnStarSign, m_btnArea, m_btnIntro;
    engine::Ref<engine::InputField> m_InputArea, m_InputIntro;
    engine::Ref<SexMenu> m_SexMenu;
    engine::Ref<BirthMenu> m_BirthMenu;
    engine::Ref<StarSignMenu> m_StarSignMenu;
    std::vector<engine::Ref<engine::Object>> m_objChooseGroup, m_objDisplayInfoGroup;

private:
    void showGroup(int i);
    void sendCheck();
    void showPatchToday();
    ui::PlayerHeadPicture m_head;
    PatchData::PlayerIntro m_PlayerIntro;
    bool m_bEditSex = false, m_bEditBirth = false, m_bEditStarSign = false;
    bool m_bPatchToday = false;
    bool m_bInit = false;
};

/// The partners the player accepts: a sex or any, an age range and a star sign or any. It edits the record handed
/// to it; OK hands it on (and closes: there is no cancel). The last age chosen gives way when the range would turn
/// over, with a warning.
class PatchCondition : public ui::WindowAniMgr {
public:
    static constexpr char kAgeWarning[] = "年齡上限不可以小於年齡下限，請重新確認";
    static void describe(engine::Type<PatchCondition>& type);
    void Init();
    void SetCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition);
    void Open();
    void UpdateSex(int code);
    void UpdateMinAge(int age);
    void UpdateMaxAge(int age);
    void UpdateStarSign(int code);
    void OnClickOk();
    const PatchData::ConditionInfo& condition() const { return *m_ConditionInfo; }
    std::function<void(const std::shared_ptr<PatchData::ConditionInfo>&)> m_SendConditionEvent;

    engine::Ref<engine::Button> m_btnSex, m_btnMinAge, m_btnMaxAge, m_btnStarSign, m_btnOK;
    engine::Ref<SexMenu> m_SexMenu;
    engine::Ref<AgeMenu> m_AgeMenu;
    engine::Ref<StarSignMenu> m_StarSignMenu;
    engine::Ref<engine::Image> m_imgSex, m_imgStarSign;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprSex, m_sprStarSign;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiMinAge, m_uiMaxAge;

private:
    void show();
    std::shared_ptr<PatchData::ConditionInfo> m_ConditionInfo = std::make_shared<PatchData::ConditionInfo>();
    bool m_bInit = false;
};

}  // namespace PatchSystem
