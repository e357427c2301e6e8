/*
 * Runs the pickers with which a player fills in a pairing card or chooses which partners to
 * accept, and carries each pick into the profile or the condition record. A wheel keeps the
 * selected cell, OK passes it or its value to the callback given at Open, and the card or
 * condition window stores it, closes the menu and reports the whole record through its own event.
 * Cells count from 0 but stored values often count from 1, so each hand-over has to keep the two
 * apart. Init must run before the card or the condition window answers its buttons. In the
 * birthday menu the wheels also depend on each other: the year limits the months, and the two
 * together limit the days.
 */
#include "social/pairing/PatchProfile.h"

#include <ctime>

#include "base/NumberFormat.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CFriendInfo.h"
#include "core/player/CPlayerInfo.h"
#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "social/pairing/PatchView.h"
#include "social/pairing/PatchWidgets.h"
#include "ui/lists/SnapWheel.h"
#include "ui/msgbox/UIMsgBox.h"

namespace PatchSystem {

namespace {
using namespace widgets;
constexpr int kSexQuestion = 2016;  // 2017 for the second sex
constexpr int kBirthQuestion = 2018;
// Tied to BirthMenu::kFirstYear: 1919 + 81 = 2000. Moving the first year moves this default too.
constexpr int kDefaultYearCell = 81;  // the year 2000

// The search resumes behind the inserted value, so a value that itself contains the key is not
// replaced again and cannot loop. With key "{0}" and value "2000", "{0}年" becomes "2000年".
std::string replaced(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}
// Cancel runs an empty function, so declining the question leaves the menu open with its wheels as
// they were.
void ask(const std::string& text, std::function<void()> ok) {
    ui::UIMsgBox::Show(text, {}, std::move(ok), [] {}, ui::EMsgBoxType::MsgBoxType_OkCancel);
}
}  // namespace

// ---- Wheels ----

namespace Wheel {

// Both ends are included, so run(1, 12) gives 12 entries and cell 0 holds the value 1. A `to`
// below `from` gives an empty list.
std::vector<ItemData> run(int from, int to, const std::string& format) {
    std::vector<ItemData> items;
    for (int value = from; value <= to; ++value)
        items.push_back({replaced(format, "{0}", std::to_string(value)), value});
    return items;
}

void Cell::describe(engine::Type<Cell>& type) {
    type.field("m_animator", &Cell::m_animator).field("m_text", &Cell::m_text).field("m_button", &Cell::m_button);
}

void Cell::UpdateContent(const ItemData& item) {
    setText(m_text.get(), item.Message);
}

// The place is stored even without an animator, because OnEnable plays it again. Speed 0 stops the
// state from running on, so the position given to Play as normalized time acts as a fixed pose:
// 0.5 holds the middle of the clip.
void Cell::UpdatePosition(float position) {
    currentPosition = position;
    if (!m_animator) return;
    m_animator->setSpeed(0);
    m_animator->Play(UITools::SnapWheel::kScrollState, -1, position);
}

void Cell::OnEnable() {
    UpdatePosition(currentPosition);
}

void ImageCell::describe(engine::Type<ImageCell>& type) {
    type.base<Cell>().field("m_image", &ImageCell::m_image).field("m_sprGroup", &ImageCell::m_sprGroup);
}

// The entry's value, not its cell, picks the sprite, so a run starting at 1 never uses sprite 0.
// The native size is taken only when there is a sprite to measure.
void ImageCell::UpdateContent(const ItemData& item) {
    setPicture(m_image.get(), m_sprGroup, item.m_Index);
    if (m_image && m_image->sprite()) m_image->setNativeSize();
}

void ScrollView::describe(engine::Type<ScrollView>& type) {
    // Required because Awake, UpdateData and SelectCell use the wheel without a null check.
    type.required("m_wheel", &ScrollView::m_wheel);
}

void ScrollView::Awake() {
    m_context.OnCellClicked = [this](int index) { SelectCell(index); };
    m_wheel->m_fillCell = [this](int index, engine::Object& object) {
        auto* cell = object.getComponent<Cell>();
        if (!cell) return;
        cell->UpdateContent(m_items.at(static_cast<size_t>(index)));
        if (engine::Button* button = cell->m_button.get()) {
            // The same cell object may be filled again for another entry. Without this clearing, a
            // click would also run the listener of the index it showed before.
            button->onClick().removeAllListeners();
            button->onClick().addListener(base::Callback<>(lifetime(), [this, index] {
                if (m_context.OnCellClicked) m_context.OnCellClicked(index);
            }));
        }
    };
    m_wheel->m_placeCell = [](engine::Object& object, float position) {
        if (auto* cell = object.getComponent<Cell>()) cell->UpdatePosition(position);
    };
    m_wheel->m_onSelected = [this](int index) { onSelected(index); };
}

// The selection is corrected before the wheel is refreshed. Going from 31 entries to 28 with cell
// 30 selected leaves cell 27; an empty list leaves -1, which selectedValue reads as no selection.
// m_ChangeSelect does not run for this.
void ScrollView::UpdateData(std::vector<ItemData> items) {
    m_items = std::move(items);
    // A selection beyond the new last entry moves onto it, as the wheel does: no change of the player's.
    if (m_context.SelectedIndex >= GetItemsSourceLength()) m_context.SelectedIndex = GetItemsSourceLength() - 1;
    m_wheel->setCount(GetItemsSourceLength());
    m_wheel->refresh();
}

void ScrollView::SelectCell(int index) {
    if (index < 0 || index >= GetItemsSourceLength() || index == m_context.SelectedIndex) return;
    // Recorded before the wheel turns, so when the wheel reports this index, onSelected finds it
    // already selected and does not run m_ChangeSelect.
    m_context.SelectedIndex = index;
    m_wheel->scrollTo(index);
}

// Only an index that differs from the recorded one counts as a change. It is stored before the
// hook runs, because hooks such as BirthMenu::yearStep read the new value through selectedValue.
void ScrollView::onSelected(int index) {
    if (index == m_context.SelectedIndex) return;
    m_context.SelectedIndex = index;
    if (m_ChangeSelect) m_ChangeSelect();
    m_wheel->refresh();
}

// Gives the entry's value rather than its cell: on a wheel from 16 to 99, cell 4 gives 20. With
// nothing selected it gives 0, which BirthMenu::daysOf treats as no month.
int ScrollView::selectedValue() const {
    const int i = m_context.SelectedIndex;
    return i >= 0 && i < GetItemsSourceLength() ? m_items[static_cast<size_t>(i)].m_Index : 0;
}

}  // namespace Wheel

// ---- Menus ----

void PickerMenu::describe(engine::Type<PickerMenu>& type) {
    // Close is registered by name so that the close clip can end in it; PlayCloseAni does not hide
    // the menu itself when it plays a clip. The wheels are a plain field, but the menus reach them
    // with at(0), which throws if the list is empty.
    type.field("scrollView", &PickerMenu::scrollView)
        .required("m_btnOK", &PickerMenu::m_btnOK)
        .required("m_btnCancel", &PickerMenu::m_btnCancel)
        .field("m_MenuAni", &PickerMenu::m_MenuAni)
        .method("Close", &PickerMenu::Close);
}

void PickerMenu::Awake() {
    onClick(*this, m_btnCancel.get(), [this] { PlayCloseAni(); });
    onClick(*this, m_btnOK.get(), [this] { confirm(); });
}

void PickerMenu::show(const char* clip) {
    object().setActive(true);
    if (m_MenuAni) m_MenuAni->Play(clip, -1, 0);
}

// The clip can finish only on an active object with an animator. Otherwise nothing would ever
// reach Close, so it is called directly.
void PickerMenu::PlayCloseAni() {
    if (m_MenuAni && object().activeInHierarchy())
        m_MenuAni->Play(closeClip(), -1, 0);
    else
        Close();
}

void PickerMenu::Close() {
    object().setActive(false);
}

void SexMenu::describe(engine::Type<SexMenu>& type) {
    type.base<PickerMenu>();
}

// The entries go in before the cell is selected, because SelectCell checks its index against the
// current list. An index outside it, such as the -1 made from a stored value of 0, leaves the
// previous selection.
void PickerMenu::openOn(const char* clip, std::vector<Wheel::ItemData> items, int cell) {
    show(clip);
    scrollView.at(0)->UpdateData(std::move(items));
    scrollView[0]->SelectCell(cell);
}

// In filter mode the list starts at 0, so cell and value are equal. Otherwise cell 0 holds the
// value 1, and the caller passes the stored value less one.
void SexMenu::Open(std::function<void(int)> callback, int nowSex, bool filter) {
    m_bFilter = filter;
    openOn("SexOpen", filter ? Wheel::run(0, 2) : Wheel::run(1, 2), nowSex);
    m_CheckOKBack = std::move(callback);
}

// Hands back the cell, not the value; the card adds the one itself. The cell is read before the
// question is shown, so the answer applies to the sex named in it. A filter can be changed at will
// and is not asked about.
void SexMenu::confirm() {
    const int cell = scrollView.at(0)->GetContext().SelectedIndex;
    auto back = [this, cell] {
        if (m_CheckOKBack) m_CheckOKBack(cell);
    };
    if (m_bFilter) return back();
    ask(core::CMessageLibrary::GetSystemMsg(kSexQuestion + cell), back);
}

void StarSignMenu::describe(engine::Type<StarSignMenu>& type) {
    type.base<PickerMenu>();
}

void StarSignMenu::Open(std::function<void(int)> callback, int nowStarSign, bool filter) {
    m_bFilter = filter;
    openOn("MenuOpen", filter ? Wheel::run(0, 12) : Wheel::run(1, 12), nowStarSign);
    m_CheckOKBack = std::move(callback);
}

// Passes the cell, so outside filter mode sign 12 arrives as 11. Unlike sex and birthday, the sign
// needs no question, as it can be changed later.
void StarSignMenu::confirm() {
    if (m_CheckOKBack) m_CheckOKBack(scrollView.at(0)->GetContext().SelectedIndex);
}

void AgeMenu::describe(engine::Type<AgeMenu>& type) {
    type.base<PickerMenu>();
}

// The list does not change afterwards, so it is filled once here and Open only turns the wheel.
void AgeMenu::Awake() {
    PickerMenu::Awake();
    scrollView.at(0)->UpdateData(Wheel::run(PatchData::MINAGE, kHighestAge, "{0}歲"));
    scrollView[0]->SelectCell(1);
}

void AgeMenu::Open(std::function<void(int)> callback, int age) {
    m_CheckOKBack = std::move(callback);
    show("MenuOpen");
    // Turns an age into a cell: with a minimum of 16, age 20 is cell 4. An age outside the list
    // leaves the wheel where it was. The entries come from Awake, and before that SelectCell finds
    // an empty list and does nothing.
    scrollView.at(0)->SelectCell(age - PatchData::MINAGE);
}

void AgeMenu::confirm() {
    if (m_CheckOKBack) m_CheckOKBack(scrollView.at(0)->selectedValue());
}

void BirthMenu::describe(engine::Type<BirthMenu>& type) {
    type.base<PickerMenu>();
}

// The year is not asked for, so the length of a month does not change when the player moves
// between years. yearStep relies on this when it leaves the other wheels alone.
int BirthMenu::daysOf(int month) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return 28;
        default:
            return 0;
    }
}

// Despite their names, the three fields hold the latest birthday allowed, not today: 15 March 2024
// gives 2008, 3 and 15.
void BirthMenu::setToday(int year, int month, int day) {
    NowYear = year - 16;
    NowMonth = month;
    NowDay = day;
}

void BirthMenu::Open(std::function<void(int, int, int)> callback) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // localtime_r counts years from 1900 and months from 0, so January 2024 arrives as 124 and 0.
    setToday(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    m_CheckOKBack = std::move(callback);
    show("MenuOpen");
    // Built on the first opening only, so later openings keep the date the player left on the
    // wheels.
    if (!m_bBuilt) build();
}

void BirthMenu::build() {
    m_bBuilt = true;
    auto& year = *scrollView.at(0);
    auto& month = *scrollView.at(1);
    auto& day = *scrollView.at(2);
    year.UpdateData(Wheel::run(kFirstYear, NowYear, "{0}年"));
    // With no selection recorded, SelectCell cannot skip the turn as already done.
    year.GetContext().SelectedIndex = -1;
    // A list too short for the default cell starts on its last year.
    year.SelectCell(std::min(kDefaultYearCell, year.GetItemsSourceLength() - 1));
    month.UpdateData(Wheel::run(1, 12, "{0}月"));
    day.UpdateData(Wheel::run(1, 31, "{0}日"));
    // The hooks run only for changes the player makes on the wheel. The month and day wheels start
    // at cell 0, and January's 31 days match the list just given.
    year.m_ChangeSelect = [this] { yearStep(); };
    month.m_ChangeSelect = [this] { monthStep(); };
}

// With a limit of 15 March 2008, choosing 2008 leaves months 1 to 3 and goes back to January with
// 31 days; March then offers 15 days. m_bMonthHasChange records that the month list is cut, so the
// full list returns, again at January, only on leaving the last year. Moving between two earlier
// years keeps the chosen month and day. build has already checked all three wheels with at, so
// plain indexing is enough.
void BirthMenu::yearStep() {
    auto& month = *scrollView[1];
    if (scrollView[0]->selectedValue() >= NowYear) {
        month.UpdateData(Wheel::run(1, NowMonth, "{0}月"));
        month.GetContext().SelectedIndex = -1;
        month.SelectCell(0);
        // True only when the limit lies in January, since the wheel has just been put on month 1.
        if (month.selectedValue() >= NowMonth)
            setDays(NowDay);
        else
            monthStep();
        m_bMonthHasChange = true;
    } else if (m_bMonthHasChange) {
        month.UpdateData(Wheel::run(1, 12, "{0}月"));
        month.GetContext().SelectedIndex = -1;
        month.SelectCell(0);
        // SelectCell does not run the month's hook, so the days have to be refreshed by hand.
        monthStep();
        m_bMonthHasChange = false;
    }
}

// The day limit applies only in the last month of the last year; other months get their full
// length. With no month selected, daysOf gives 0 and the day list stays as it is.
void BirthMenu::monthStep() {
    const int month = scrollView[1]->selectedValue();
    if (scrollView[0]->selectedValue() >= NowYear && month >= NowMonth) return setDays(NowDay);
    if (const int days = daysOf(month)) setDays(days);
}

void BirthMenu::setDays(int count) {
    auto& day = *scrollView[2];
    // UpdateData only lowers a selection that is too high. Left at -1, the day would be read as 0.
    // With day 31 selected, a change to 28 entries ends on day 28.
    if (day.GetContext().SelectedIndex == -1) day.GetContext().SelectedIndex = 0;
    // The wheel list moves a selection beyond the new last day onto it.
    day.UpdateData(Wheel::run(1, count, "{0}日"));
}

// The three values are copied into the callback, so the date handed on is exactly the one shown in
// the question.
void BirthMenu::confirm() {
    const int y = scrollView.at(0)->selectedValue();
    const int m = scrollView.at(1)->selectedValue();
    const int d = scrollView.at(2)->selectedValue();
    const std::string date = std::to_string(y) + "年" + std::to_string(m) + "月" + std::to_string(d) + "日";
    ask(replaced(core::CMessageLibrary::GetSystemMsg(kBirthQuestion), "{0}", date), [this, y, m, d] {
        if (m_CheckOKBack) m_CheckOKBack(y, m, d);
    });
}

// ---- The card ----

void PlayerInfoView::describe(engine::Type<PlayerInfoView>& type) {
    // Sex, birthday and star sign buttons and their menus are required because the card uses them
    // without null checks. The other references may be missing: they are tested first or passed as
    // plain pointers to the widget helpers.
    type.field("m_imgHead", &PlayerInfoView::m_imgHead)
        .field("m_tPlayerID", &PlayerInfoView::m_tPlayerID)
        .field("m_uiLevel", &PlayerInfoView::m_uiLevel)
        .field("m_uiMoney", &PlayerInfoView::m_uiMoney)
        .field("m_uiBirth", &PlayerInfoView::m_uiBirth)
        .field("m_imgSex", &PlayerInfoView::m_imgSex)
        .field("m_imgStarSign", &PlayerInfoView::m_imgStarSign)
        .field("m_imgAnswerState", &PlayerInfoView::m_imgAnswerState)
        .field("m_sprSex", &PlayerInfoView::m_sprSex)
        .field("m_sprStarSign", &PlayerInfoView::m_sprStarSign)
        .field("m_sprPatchState", &PlayerInfoView::m_sprPatchState)
        .required("m_btnSex", &PlayerInfoView::m_btnSex)
        .required("m_btnBirth", &PlayerInfoView::m_btnBirth)
        .required("m_btnStarSign", &PlayerInfoView::m_btnStarSign)
        .field("m_btnArea", &PlayerInfoView::m_btnArea)
        .field("m_btnIntro", &PlayerInfoView::m_btnIntro)
        .field("m_InputArea", &PlayerInfoView::m_InputArea)
        .field("m_InputIntro", &PlayerInfoView::m_InputIntro)
        .required("m_SexMenu", &PlayerInfoView::m_SexMenu)
        .required("m_BirthMenu", &PlayerInfoView::m_BirthMenu)
        .required("m_StarSignMenu", &PlayerInfoView::m_StarSignMenu)
        .field("m_objChooseGroup", &PlayerInfoView::m_objChooseGroup)
        .field("m_objDisplayInfoGroup", &PlayerInfoView::m_objDisplayInfoGroup);
}

void PlayerInfoView::Init() {
    // A second call would add every listener again, and one click would then act twice.
    if (m_bInit) return;
    m_bInit = true;
    // The stored sex is read at the click, not here, so the menu opens on the latest pick. Sex 2
    // is cell 1.
    onClick(*this, m_btnSex.get(),
            [this] { m_SexMenu->Open([this](int cell) { SexStep(cell); }, m_PlayerIntro.Gender - 1, false); });
    onClick(*this, m_btnBirth.get(),
            [this] { m_BirthMenu->Open([this](int y, int m, int d) { BirthStep(y, m, d); }); });
    onClick(*this, m_btnStarSign.get(), [this] {
        m_StarSignMenu->Open([this](int cell) { StarSignStep(cell); }, m_PlayerIntro.StarSign - 1, false);
    });
    // The pencils start editing their fields.
    onClick(*this, m_btnArea.get(), [this] {
        if (m_InputArea) m_InputArea->activate();
    });
    onClick(*this, m_btnIntro.get(), [this] {
        if (m_InputIntro) m_InputIntro->activate();
    });
    if (m_InputArea)
        m_InputArea->onEndEdit().addListener(
            base::Callback<std::string>(lifetime(), [this](std::string text) { AreaStep(text); }));
    if (m_InputIntro)
        m_InputIntro->onEndEdit().addListener(
            base::Callback<std::string>(lifetime(), [this](std::string text) { IntroStep(text); }));
    m_SexMenu->object().setActive(false);
    m_BirthMenu->object().setActive(false);
    m_StarSignMenu->object().setActive(false);
    showPatchToday();
}

// Null stands for the local player, whose data then comes from the player manager.
void PlayerInfoView::SetPlayerInfo(const PatchData::PlayerInfo* info) {
    if (info) {
        m_head.show(m_imgHead.get(), info->m_PlayerInfo, lifetime());
        setText(m_tPlayerID.get(), info->sNickName());
        setText(m_uiLevel.get(), levelWords(info->NowLevel));
        setText(m_uiMoney.get(), coinWords(info->Money));
        return;
    }
    const auto& me = core::CPlayerMgr::instance();
    // The local player's own record, kept alive by its friend entry.
    std::shared_ptr<Public::CPlayerInfo> own;
    // The aliasing constructor yields a pointer to the player record that shares ownership of the
    // whole friend entry. Without a friend entry it stays null, and the name, level and coins are
    // still shown.
    if (me.m_friendInfo) own = std::shared_ptr<Public::CPlayerInfo>(me.m_friendInfo, &me.m_friendInfo->playerInfo());
    m_head.show(m_imgHead.get(), own, lifetime());
    setText(m_tPlayerID.get(), me._sNickName());
    setText(m_uiLevel.get(), levelWords(me._ushortGameStage()));
    setText(m_uiMoney.get(), coinWords(me._iMoney()));
}

// Null means there is no profile yet: the picks count as open and the answer mark is hidden, but
// the choosing buttons are left to ResetInputPlayInfo. With a profile all three picks count as
// made, so the next single edit sends the whole profile.
void PlayerInfoView::SetPlayerIntro(const PatchData::PlayerIntro* profile) {
    if (!profile) {
        m_bEditSex = m_bEditBirth = m_bEditStarSign = false;
        if (m_imgAnswerState) m_imgAnswerState->setEnabled(false);
        m_PlayerIntro = {};
        return;
    }
    m_bEditSex = m_bEditBirth = m_bEditStarSign = true;
    m_PlayerIntro = *profile;
    if (m_imgAnswerState) m_imgAnswerState->setEnabled(true);
    setPicture(m_imgSex.get(), m_sprSex, profile->Gender - 1);
    setActive(&m_btnSex->object(), false);
    setText(m_uiBirth.get(), PairPersonInfoView::dateText(profile->Birthday));
    setActive(&m_btnBirth->object(), false);
    setPicture(m_imgStarSign.get(), m_sprStarSign, profile->StarSign - 1);
    if (m_InputArea) m_InputArea->setTextWithoutNotify(profile->sArea);
    if (m_InputIntro) m_InputIntro->setTextWithoutNotify(profile->sIntro);
    for (int i = 0; i < static_cast<int>(m_objDisplayInfoGroup.size()); ++i) showGroup(i);
}

// The same index names a field in both lists: 0 sex, 1 birthday, 2 star sign. Each list is checked
// by itself, as their lengths may differ.
void PlayerInfoView::showGroup(int i) {
    if (i < static_cast<int>(m_objChooseGroup.size())) setActive(m_objChooseGroup[i].get(), false);
    if (i < static_cast<int>(m_objDisplayInfoGroup.size())) setActive(m_objDisplayInfoGroup[i].get(), true);
}

void PlayerInfoView::SexStep(int cell) {
    setPicture(m_imgSex.get(), m_sprSex, cell);
    setActive(&m_btnSex->object(), false);
    m_bEditSex = true;
    showGroup(0);
    m_SexMenu->PlayCloseAni();
    // Stored before sendCheck, which sends m_PlayerIntro as it stands. Cell 1 becomes sex 2.
    m_PlayerIntro.Gender = static_cast<uint8_t>(cell + 1);
    sendCheck();
}

void PlayerInfoView::BirthStep(int y, int m, int d) {
    // The date is packed as decimal digits: 5 January 2000 becomes 20000105. The month and day
    // need their two places each, since dateText reads the same number.
    m_PlayerIntro.Birthday = static_cast<uint32_t>(y * 10000 + m * 100 + d);
    setText(m_uiBirth.get(), PairPersonInfoView::dateText(m_PlayerIntro.Birthday));
    setActive(&m_btnBirth->object(), false);
    m_bEditBirth = true;
    showGroup(1);
    m_BirthMenu->PlayCloseAni();
    sendCheck();
}

// The button stays in place here, unlike those for sex and birthday, because the sign may be
// picked again.
void PlayerInfoView::StarSignStep(int cell) {
    setPicture(m_imgStarSign.get(), m_sprStarSign, cell);
    m_bEditStarSign = true;
    showGroup(2);
    m_StarSignMenu->PlayCloseAni();
    m_PlayerIntro.StarSign = static_cast<uint8_t>(cell + 1);
    sendCheck();
}

// Text entered before the three picks are made is only kept, and goes out with the first full
// profile.
void PlayerInfoView::AreaStep(const std::string& text) {
    m_PlayerIntro.sArea = text;
    sendCheck();
}

void PlayerInfoView::IntroStep(const std::string& text) {
    m_PlayerIntro.sIntro = text;
    sendCheck();
}

void PlayerInfoView::sendCheck() {
    if (m_bEditSex && m_bEditBirth && m_bEditStarSign && m_SendInfoEvent) m_SendInfoEvent(m_PlayerIntro);
}

// Reopens the choices but does not clear m_PlayerIntro, so the pickers still open on the old
// values. Nothing is sent until all three picks have been made again.
void PlayerInfoView::ResetInputPlayInfo() {
    m_bEditSex = m_bEditBirth = m_bEditStarSign = false;
    setActive(&m_btnSex->object(), true);
    setActive(&m_btnBirth->object(), true);
    for (const auto& group : m_objChooseGroup) setActive(group.get(), true);
    for (const auto& group : m_objDisplayInfoGroup) setActive(group.get(), false);
}

// Nothing in this class makes the controls usable again, so the card stays read-only from here on.
void PlayerInfoView::CloseEditerInfo() {
    for (engine::Button* button :
         {m_btnSex.get(), m_btnBirth.get(), m_btnStarSign.get(), m_btnArea.get(), m_btnIntro.get()})
        if (button) button->setInteractable(false);
    for (engine::InputField* field : {m_InputArea.get(), m_InputIntro.get()})
        if (field) field->setInteractable(false);
}

// Results 0 and 2 both set today's mark; any other result clears it.
void PlayerInfoView::SetPatchState(const PatchData::PatchCompleteInfo& state) {
    m_bPatchToday = state.Result == 0 || state.Result == 2;
    showPatchToday();
}

void PlayerInfoView::ShowTodayComplete() {
    m_bPatchToday = true;
    showPatchToday();
}

void PlayerInfoView::showPatchToday() {
    if (!m_imgAnswerState) return;
    // Read before the picture is set and applied again afterwards, so a mark hidden for a missing
    // profile stays hidden. Without a sprite the mark is switched off too, until SetPlayerIntro
    // gets a profile.
    const bool enabled = m_imgAnswerState->enabled();
    setPicture(m_imgAnswerState.get(), m_sprPatchState, m_bPatchToday ? 1 : 0);
    m_imgAnswerState->setEnabled(enabled && m_imgAnswerState->sprite() != nullptr);
}

// ---- Conditions ----

void PatchCondition::describe(engine::Type<PatchCondition>& type) {
    type.base<ui::WindowAniMgr>()
        .required("m_btnSex", &PatchCondition::m_btnSex)
        .required("m_btnMinAge", &PatchCondition::m_btnMinAge)
        .required("m_btnMaxAge", &PatchCondition::m_btnMaxAge)
        .required("m_btnStarSign", &PatchCondition::m_btnStarSign)
        .required("m_btnOK", &PatchCondition::m_btnOK)
        .required("m_SexMenu", &PatchCondition::m_SexMenu)
        .required("m_AgeMenu", &PatchCondition::m_AgeMenu)
        .required("m_StarSignMenu", &PatchCondition::m_StarSignMenu)
        .field("m_imgSex", &PatchCondition::m_imgSex)
        .field("m_imgStarSign", &PatchCondition::m_imgStarSign)
        .field("m_sprSex", &PatchCondition::m_sprSex)
        .field("m_sprStarSign", &PatchCondition::m_sprStarSign)
        .field("m_uiMinAge", &PatchCondition::m_uiMinAge)
        .field("m_uiMaxAge", &PatchCondition::m_uiMaxAge);
}

void PatchCondition::Init() {
    if (m_bInit) return;
    m_bInit = true;
    namespace tokens = core::AttributionTokens::EventTokens;
    auto track = [] { core::AttributionMgr::TrackWatchEvent(tokens::PatchFriend_ChangeCondition); };
    // The handlers read m_ConditionInfo at the click, so they follow a record that SetCondition
    // puts in later. Filter lists start at 0, so the stored sex and sign serve directly as cells.
    onClick(*this, m_btnSex.get(), [this, track] {
        track();
        m_SexMenu->Open([this](int code) { UpdateSex(code); }, m_ConditionInfo->Gender, true);
    });
    // Both ages use one menu; the callback given at each opening decides which end of the range is
    // set.
    onClick(*this, m_btnMinAge.get(), [this, track] {
        track();
        m_AgeMenu->Open([this](int age) { UpdateMinAge(age); }, m_ConditionInfo->MinAge);
    });
    onClick(*this, m_btnMaxAge.get(), [this, track] {
        track();
        m_AgeMenu->Open([this](int age) { UpdateMaxAge(age); }, m_ConditionInfo->MaxAge);
    });
    onClick(*this, m_btnStarSign.get(), [this, track] {
        track();
        m_StarSignMenu->Open([this](int code) { UpdateStarSign(code); }, m_ConditionInfo->StarSign, true);
    });
    onClick(*this, m_btnOK.get(), [this] { OnClickOk(); });
    object().setActive(false);
}

// The record is shared, not copied, so each pick changes the caller's object at once, before OK.
// Null is replaced by a fresh record, which keeps the pointer valid for the code that follows it
// unchecked.
void PatchCondition::SetCondition(const std::shared_ptr<PatchData::ConditionInfo>& condition) {
    m_ConditionInfo = condition ? condition : std::make_shared<PatchData::ConditionInfo>();
    show();
}

void PatchCondition::show() {
    // Sprite 0 stands for any here, while the card's lists begin with value 1. The two kinds of
    // sprite list are therefore not interchangeable.
    setPicture(m_imgSex.get(), m_sprSex, m_ConditionInfo->Gender);
    setPicture(m_imgStarSign.get(), m_sprStarSign, m_ConditionInfo->StarSign);
    setText(m_uiMinAge.get(), ageWords(m_ConditionInfo->MinAge));
    setText(m_uiMaxAge.get(), ageWords(m_ConditionInfo->MaxAge));
}

void PatchCondition::Open() {
    namespace tokens = core::AttributionTokens::EventTokens;
    core::AttributionMgr::SendEvent(tokens::PatchFriend_ConditionClick);
    // The event started here is the one the buttons track and OnClickOk ends, so all three places
    // must use the same token.
    core::AttributionMgr::StartWatchEvent(tokens::PatchFriend_ChangeCondition);
    object().setActive(true);
    m_tPanel->setLocalScale(glm::vec3(0.0f));
    OpenWindow(0.3f, engine::Ease::OutBack, true, 0.2f, nullptr);
}

void PatchCondition::UpdateSex(int code) {
    setPicture(m_imgSex.get(), m_sprSex, code);
    m_ConditionInfo->Gender = static_cast<uint8_t>(code);
    m_SexMenu->PlayCloseAni();
}

void PatchCondition::UpdateMinAge(int age) {
    m_ConditionInfo->MinAge = static_cast<uint8_t>(age);
    m_AgeMenu->PlayCloseAni();
    // Equal ages are allowed. With a maximum of 25, choosing 30 sets the minimum to 25, not back
    // to its former value.
    if (m_ConditionInfo->MaxAge < m_ConditionInfo->MinAge) {
        m_ConditionInfo->MinAge = m_ConditionInfo->MaxAge;
        ui::UIMsgBox::Show(kAgeWarning);
    }
    show();
}

void PatchCondition::UpdateMaxAge(int age) {
    m_ConditionInfo->MaxAge = static_cast<uint8_t>(age);
    // The mirror case: with a minimum of 20, choosing 18 sets the maximum to 20. show runs after
    // the correction, so the refused age is not left on display.
    if (m_ConditionInfo->MaxAge < m_ConditionInfo->MinAge) {
        m_ConditionInfo->MaxAge = m_ConditionInfo->MinAge;
        ui::UIMsgBox::Show(kAgeWarning);
    }
    m_AgeMenu->PlayCloseAni();
    show();
}

void PatchCondition::UpdateStarSign(int code) {
    setPicture(m_imgStarSign.get(), m_sprStarSign, code);
    m_ConditionInfo->StarSign = static_cast<uint8_t>(code);
    m_StarSignMenu->PlayCloseAni();
}

void PatchCondition::OnClickOk() {
    core::AttributionMgr::EndWatchEvent(core::AttributionTokens::EventTokens::PatchFriend_ChangeCondition);
    if (m_SendConditionEvent) m_SendConditionEvent(m_ConditionInfo);
    // The object is hidden in the callback at the end of the closing; hiding it at once would cut
    // the animation off.
    CloseWindow(0.15f, engine::Ease::InQuad, true, 0.0f, [this] { object().setActive(false); });
}

}  // namespace PatchSystem
