/*
 * Fills the page's lists and wires its controls in Start, runs two counters in Update, and lets
 * each button method perform one operation on one widget. Results come back through say(), whose
 * callbacks write to the status line by way of report(). Each widget reference is tested before
 * use, so a page lacking some of them still runs the rest. The row and card counters go on from
 * the counts that Start filled in. GalleryFriendRows is a separate component that sizes and labels
 * the items of a UIScrollOptimize list on its own object.
 */
#include "ui/gallery/WidgetGallery.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "core/util/CStringConversionTool.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "ui/lists/UIScrollOptimize.h"

namespace ui {

namespace {

constexpr double kCoinsPerSecond = 4321;
constexpr float kDropHeight = 70;

std::string rowText(int n) {
    return "Row " + core::CStringConversionTool::convertThousandToComma(n);
}

}  // namespace

void WidgetGallery::describe(engine::Type<WidgetGallery>& type) {
    type.required("m_rows", &WidgetGallery::m_rows)
        .field("m_tabs", &WidgetGallery::m_tabs)
        .field("m_coins", &WidgetGallery::m_coins)
        .field("m_win", &WidgetGallery::m_win)
        .field("m_level", &WidgetGallery::m_level)
        .field("m_switcher", &WidgetGallery::m_switcher)
        .field("m_tip", &WidgetGallery::m_tip)
        .field("m_hold", &WidgetGallery::m_hold)
        .field("m_holdFill", &WidgetGallery::m_holdFill)
        .field("m_message", &WidgetGallery::m_message)
        .field("m_popup", &WidgetGallery::m_popup)
        .field("m_bounce", &WidgetGallery::m_bounce)
        .field("m_dropped", &WidgetGallery::m_dropped)
        .field("m_coinSpin", &WidgetGallery::m_coinSpin)
        .field("m_status", &WidgetGallery::m_status)
        .field("m_cards", &WidgetGallery::m_cards);
    type.method("AddRow", &WidgetGallery::AddRow)
        .method("InsertRow", &WidgetGallery::InsertRow)
        .method("RemoveRow", &WidgetGallery::RemoveRow)
        .method("MoveRowUp", &WidgetGallery::MoveRowUp)
        .method("MoveRowDown", &WidgetGallery::MoveRowDown)
        .method("SwitchButtons", &WidgetGallery::SwitchButtons)
        .method("ToggleTip", &WidgetGallery::ToggleTip)
        .method("ShortMessage", &WidgetGallery::ShortMessage)
        .method("LongMessage", &WidgetGallery::LongMessage)
        .method("OpenPopup", &WidgetGallery::OpenPopup)
        .method("Drop", &WidgetGallery::Drop)
        .method("Pressed", &WidgetGallery::Pressed)
        .method("AddCard", &WidgetGallery::AddCard);
}

void WidgetGallery::report(const std::string& what) {
    if (engine::Text* status = m_status.get()) status->setText(what);
}

// Builds a callback that reports when it is called, not when the button is pressed. The text is
// moved into the closure, so it outlives this call.
UITools::UnityAction WidgetGallery::say(std::string what) {
    // Kept by other components: it holds a handle, not the page itself.
    return [self = engine::Ref<WidgetGallery>(this), what = std::move(what)] {
        if (self) self->report(what);
    };
}

void WidgetGallery::Start() {
    if (auto* rows = m_rows.get()) {
        // The menu is initialised before it is given its data. The list is built complete and then
        // handed over by shared pointer, so this method keeps no hold on it.
        rows->initScrollingMenu();
        auto data = std::make_shared<UITools::ScrollingMenuRing::DataList>();
        data->reserve(kRows);
        for (int i = 1; i <= kRows; ++i) data->emplace_back(rowText(i));
        rows->setInitMenuData(std::move(data), {});
    }
    if (auto* cards = m_cards.get()) {
        cards->initScrollingMenu();
        auto data = std::make_shared<UITools::ScrollingMenuRing::DataList>();
        for (int i = 1; i <= kCards; ++i) data->emplace_back(fmt::format("Lv {}", i));
        cards->setInitMenuData(std::move(data), {}, false);
    }
    if (auto* tabs = m_tabs.get()) {
        // The effects start once their page shows: tasks run, and components wake, on active objects only.
        tabs->InitBookMark([self = engine::Ref<WidgetGallery>(this)](int page) {
            if (!self || page != kEffectsPage) return;
            // Coming back to the page leaves a spin that is already playing alone, while the level
            // number is shown anew on each visit.
            if (auto* spin = self->m_coinSpin.get(); spin && !spin->playing()) spin->PlayStored();
            if (auto* level = self->m_level.get()) level->ShowNum(kLevel);
        });
    }
    // The starting state given here is the one SwitchButtons reads back on its first press, which
    // therefore goes from A to B.
    if (auto* switcher = m_switcher.get())
        switcher->InitBtns(say("Play pressed"), say("Unlock pressed"), UITools::CBtnSwitcher::BtnState::A);
    if (auto* hold = m_hold.get()) {
        // The three listeners capture the bare page and are registered with its lifetime(), unlike
        // the callbacks from say(), which carry a handle that they test.
        hold->_onTiming().addListener({lifetime(), [this](float progress) {
                                           if (auto* fill = m_holdFill.get()) fill->setFillAmount(progress);
                                       }});
        hold->_onLongPress().addListener(
            {lifetime(), [this] { report(fmt::format("Long presses: {}", ++m_longPresses)); }});
        // Only a cancelled hold empties the bar here; a completed one leaves it at the last
        // progress reported.
        hold->_onCancelLongPress().addListener({lifetime(), [this] {
                                                    if (auto* fill = m_holdFill.get()) fill->setFillAmount(0);
                                                }});
    }
    if (auto* popup = m_popup.get()) {
        // The closure keeps a handle to the panel and not the popup pointer, so a late click finds
        // an empty handle once the panel is gone.
        engine::Ref<engine::Object> panel(popup->object());
        popup->setOnClickExceeded([panel] {
            if (panel) panel->setActive(false);
        });
        popup->object().setActive(false);
    }
    // The resting height is taken before the first bounce. Drop returns to this value each time,
    // so a landing place never becomes the next starting place.
    if (auto* dropped = m_dropped.get()) m_dropStart = dropped->localPosition().y;
    ShortMessage();
}

void WidgetGallery::Update() {
    // Counters change every frame: the sprite fonts reuse their images.
    m_shownCoins += kCoinsPerSecond * world().clock().deltaTime();
    // The count is kept as a double and cut to whole coins only for display, so the fractions
    // gained in short frames add up instead of being lost.
    if (auto* coins = m_coins.get())
        coins->ShowWords(core::CStringConversionTool::convertThousandToComma(int32_t(m_shownCoins)));
    // A seventh of the coins, wrapped to stay within 0 to 99,999: the initial 1,284,500 coins give
    // 183,500, which shows as 83,500. The wrap is done in 64 bits before the value is narrowed.
    if (auto* win = m_win.get())
        win->ShowWords(
            core::CStringConversionTool::convertThousandToComma(int32_t(int64_t(m_shownCoins / 7) % 100000)));
}

void WidgetGallery::AddRow() {
    // Raised before use, so the first added row is number 10,001. Inserting and removing rows
    // leave the counter alone: it is the last number given out, not the length of the list.
    if (auto* rows = m_rows.get()) rows->addItem(rowText(++m_nextRow), say("Row added at the end"));
}

void WidgetGallery::InsertRow() {
    auto* rows = m_rows.get();
    if (!rows) return;
    // Aims one past the top index so that the change happens in view: with the top at 40, the new
    // row goes to 41.
    const int at = rows->topDataIdx() + 1;
    rows->insertItem(at, std::string("New row"), say("Row inserted"));
}

void WidgetGallery::RemoveRow() {
    auto* rows = m_rows.get();
    if (!rows) return;
    rows->removeItem(rows->topDataIdx() + 1, say("Row removed"));
}

void WidgetGallery::MoveRowUp() {
    auto* rows = m_rows.get();
    if (!rows) return;
    // Starts three past the top so that two places up still ends below it: with the top at 40, the
    // row at 43 goes to 41. MoveRowDown takes 41 to 43, so it undoes this as long as the list has
    // not scrolled.
    rows->moveItemUp(rows->topDataIdx() + 3, 2, say("Row moved up two places"));
}

void WidgetGallery::MoveRowDown() {
    auto* rows = m_rows.get();
    if (!rows) return;
    rows->moveItemDown(rows->topDataIdx() + 1, 2, say("Row moved down two places"));
}

void WidgetGallery::SwitchButtons() {
    auto* switcher = m_switcher.get();
    if (!switcher) return;
    using State = UITools::CBtnSwitcher::BtnState;
    // Reads the state from the switcher itself, so the page has no copy that could fall out of
    // step. A state other than A leads to A.
    switcher->SwitchBtn(switcher->state() == State::A ? State::B : State::A, 0, 0.3f);
}

void WidgetGallery::ToggleTip() {
    if (auto* tip = m_tip.get()) tip->setTipOn(!tip->object().activeSelf());
}

void WidgetGallery::ShortMessage() {
    if (auto* message = m_message.get()) message->text("Your daily bonus is ready.");
}

void WidgetGallery::LongMessage() {
    auto* message = m_message.get();
    if (!message) return;
    message->text(
        "Welcome to the summer festival! Spin any machine to collect sun tokens, trade them for free spins in the "
        "lobby, and climb the festival ladder for a chance at the grand prize. Tokens collected before midnight count "
        "double, and every friend you invite adds one more token to each of your wins. Good luck, and have fun!");
}

void WidgetGallery::OpenPopup() {
    if (auto* popup = m_popup.get()) {
        // The panel is switched on before its click range is set, since components wake on active
        // objects only.
        popup->object().setActive(true);
        popup->setClickRange(&popup->transform());
    }
}

void WidgetGallery::Drop() {
    auto* bounce = m_bounce.get();
    auto* dropped = m_dropped.get();
    // A press during a running bounce is ignored; otherwise the object would jump back to the top
    // while the animation was still moving it.
    if (!bounce || !dropped || bounce->state() != Bounce::doBounce::ESTATE::IDLE) return;
    glm::vec3 at = dropped->localPosition();
    // Only the height is put back; x and z stay where the object has them.
    at.y = m_dropStart;
    dropped->setLocalPosition(at);
    bounce->DoBounce(dropped, -kDropHeight, 0.3f, say("Landed"), true, 1);
}

void WidgetGallery::AddCard() {
    // As with rows, the counter is raised first: after the 60 cards from Start, the first added
    // one is "Lv 61".
    if (auto* cards = m_cards.get()) cards->addItem(fmt::format("Lv {}", ++m_nextCard), say("Card added at the end"));
}

void WidgetGallery::Pressed() {
    report(fmt::format("Pressed {} times (on the press)", ++m_presses));
}

void GalleryFriendRows::describe(engine::Type<GalleryFriendRows>& type) {
    type.field("m_iCount", &GalleryFriendRows::m_iCount);
}

void GalleryFriendRows::OnPostSetupItems() {
    auto* list = object().getComponent<UITools::UIScrollOptimize>();
    if (!list) return;
    engine::Transform& content = transform();
    // The content is made as tall as the whole list, not just the items that exist, so the scroll
    // range covers every friend: at an item size of 80, 500 friends give a height of 40,000.
    content.setSizeDelta({content.sizeDelta().x, list->_fItemSize() * float(m_iCount)});
    int index = 0;
    for (const auto& item : list->items()) {
        if (item) OnupdateItem(index, item.get());
        // Counted for empty slots as well, so that the items after a gap keep the number of their
        // own position.
        ++index;
    }
}

void GalleryFriendRows::OnupdateItem(int iDataIndex, engine::Object* item) {
    if (!item) return;
    // With 500 friends, index 499 shows "Friend 500" and index 500 is hidden. The flag is set both
    // ways, so an item hidden earlier comes back when it is given a valid index.
    const bool shown = iDataIndex >= 0 && iDataIndex < m_iCount;
    item->setActive(shown);
    if (!shown) return;
    if (auto* text = item->getComponentInChildren<engine::Text>(true))
        text->setText(fmt::format("Friend {}", iDataIndex + 1));
}

}  // namespace ui
