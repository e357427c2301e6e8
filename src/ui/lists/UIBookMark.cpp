/*
 * Keeps pages in step with the toggles of their tabs. Awake puts the toggles into the group found
 * on the same object and listens to them; a toggle that comes on runs apply, which shows or hides
 * each page by its own toggle and reports a changed tab. ChangePage sets toggles and leaves the
 * pages and the callback to that listener.
 */
#include "ui/lists/UIBookMark.h"

#include "engine/scene/Type.h"

namespace UITools {

void BookMark::describe(engine::Type<BookMark>& type) {
    type.field("toggle", &BookMark::toggle).field("page", &BookMark::page);
}

void UIBookMark::describe(engine::Type<UIBookMark>& type) {
    type.field("bookMarks", &UIBookMark::bookMarks);
    type.method("ChangePage", &UIBookMark::ChangePage);
}

void UIBookMark::Awake() {
    bookMarkGroup = object().getComponent<engine::ToggleGroup>();
    for (BookMark& mark : bookMarks) {
        engine::Toggle* toggle = mark.toggle.get();
        if (!toggle) continue;
        toggle->setGroup(bookMarkGroup.get());
        toggle->onValueChanged().addListener(base::Callback<bool>::member(this, &UIBookMark::onToggle));
    }
}

void UIBookMark::onToggle(bool on) {
    // A toggle going off is passed over: the one that comes on updates all the pages.
    if (on) apply();
}

void UIBookMark::apply() {
    int onIndex = -1;
    for (size_t i = 0; i < bookMarks.size(); ++i) {
        const bool isOn = bookMarks[i].toggle && bookMarks[i].toggle->isOn();
        if (engine::Object* page = bookMarks[i].page.get()) page->setActive(isOn);
        if (isOn) onIndex = int(i);
    }
    // With no tab on, the last index stays. Applying the same tab again refreshes the pages
    // without a second report.
    if (onIndex < 0 || onIndex == iNowPage) return;
    // Stored before the callback runs, so a callback that asks nowPage gets the new tab.
    iNowPage = onIndex;
    if (m_OnSelectPage) m_OnSelectPage(onIndex);
}

void UIBookMark::InitBookMark(std::function<void(int)> onSelectPage) {
    m_OnSelectPage = std::move(onSelectPage);
    apply();
}

void UIBookMark::ChangePage(int i) {
    if (i < 0 || size_t(i) >= bookMarks.size()) return;
    // On first: a group that keeps one tab on would refuse to switch the last one off.
    if (engine::Toggle* toggle = bookMarks[size_t(i)].toggle.get()) toggle->setIsOn(true);
    for (size_t k = 0; k < bookMarks.size(); ++k) {
        if (engine::Toggle* toggle = bookMarks[k].toggle.get(); toggle && int(k) != i) toggle->setIsOn(false);
    }
}

void UIBookMark::SetBookMarkInteractable(int i, bool interactable) {
    if (i < 0 || size_t(i) >= bookMarks.size()) return;
    if (engine::Toggle* toggle = bookMarks[size_t(i)].toggle.get()) toggle->setInteractable(interactable);
}

}  // namespace UITools
