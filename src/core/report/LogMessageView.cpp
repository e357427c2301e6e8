/*
 * Draws the log console's windows and passes button presses on to the `LogMessage` it is bound to.
 * The console holds the state; this class keeps only the revision it last drew and a pool of list
 * rows. Each button method changes the console and then calls `refresh`, which sets every window
 * from the console's current state. `LateUpdate` does the same when the revision has moved on,
 * which is how newly logged entries appear.
 */
#include "core/report/LogMessageView.h"

#include "core/report/LogMessage.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace core {

// The strings name the fields and methods for the engine, so renaming a member here means keeping
// its string in step with the screen's data.
void LogMessageView::describe(engine::Type<LogMessageView>& type) {
    type.required("m_txtDisplay", &LogMessageView::m_txtDisplay)
        .required("m_objBackground", &LogMessageView::m_objBackground)
        .required("m_objControl", &LogMessageView::m_objControl)
        .required("m_objFilter", &LogMessageView::m_objFilter)
        .required("m_txtLog", &LogMessageView::m_txtLog)
        .required("m_txtWarning", &LogMessageView::m_txtWarning)
        .required("m_txtError", &LogMessageView::m_txtError)
        .required("m_objList", &LogMessageView::m_objList)
        .required("m_content", &LogMessageView::m_content)
        .required("m_entryTemplate", &LogMessageView::m_entryTemplate)
        .required("m_objDetail", &LogMessageView::m_objDetail)
        .required("m_txtDetail", &LogMessageView::m_txtDetail);
    type.method("Display", &LogMessageView::Display)
        .method("Clear", &LogMessageView::Clear)
        .method("Distinct", &LogMessageView::Distinct)
        .method("FilterLog", &LogMessageView::FilterLog)
        .method("FilterWarning", &LogMessageView::FilterWarning)
        .method("FilterError", &LogMessageView::FilterError)
        .method("CloseDetail", &LogMessageView::CloseDetail);
}

void LogMessageView::bind(LogMessage& console) {
    m_console = &console;
    // The store's revision starts at 1 and only grows, so 0 stands for "nothing drawn yet".
    m_shownRevision = 0;
    refresh();
}

void LogMessageView::Display() {
    if (m_console == nullptr) return;
    m_console->toggleDisplay();
    // Needed for the change to show at once: `toggleDisplay` does not raise the revision, so
    // `LateUpdate` would not notice it. The same holds for `toggleDistinct`.
    refresh();
}

void LogMessageView::Clear() {
    if (m_console != nullptr) m_console->clear();
    refresh();
}

void LogMessageView::Distinct() {
    if (m_console == nullptr) return;
    m_console->toggleDistinct();
    refresh();
}

void LogMessageView::FilterLog() {
    if (m_console != nullptr) m_console->toggleType(ELogType::Log);
    refresh();
}

void LogMessageView::FilterWarning() {
    if (m_console != nullptr) m_console->toggleType(ELogType::Warning);
    refresh();
}

void LogMessageView::FilterError() {
    if (m_console != nullptr) m_console->toggleType(ELogType::Error);
    refresh();
}

void LogMessageView::CloseDetail() {
    if (m_console != nullptr) m_console->closeDetail();
    refresh();
}

void LogMessageView::LateUpdate() {
    // Compared once per frame, so a burst of fifty entries within one frame costs a single redraw.
    if (m_console != nullptr && m_console->revision() != m_shownRevision) refresh();
}

void LogMessageView::refresh() {
    if (m_console == nullptr) return;
    LogMessage& console = *m_console;
    // Read before the contents. An entry that arrives during the redraw leaves this number behind
    // the store's, and the next `LateUpdate` draws again; read last, it could hide that entry.
    m_shownRevision = console.revision();
    const auto detail = console.detailText();
    // The detail window covers everything else while it is open.
    m_objDetail->setActive(detail.has_value());
    if (detail) m_txtDetail->setText(*detail);
    m_objControl->setActive(!detail);
    m_txtDisplay->setText(console.displayText());
    // The list and filter windows need both a closed detail and the display switched on; the
    // background also needs `distinct`.
    const bool listed = !detail && console.displayed();
    m_objBackground->setActive(listed && console.distinct());
    m_objFilter->setActive(listed);
    m_objList->setActive(listed);
    m_txtLog->setText(console.filterText(ELogType::Log));
    m_txtWarning->setText(console.filterText(ELogType::Warning));
    m_txtError->setText(console.filterText(ELogType::Error));
    // The rows are left untouched while the list is hidden, and are brought up to date by the
    // refresh that shows it.
    if (listed) showEntries();
}

void LogMessageView::showEntries() {
    const auto all = m_console->entries();
    const auto shown = m_console->shownEntries();
    // Rows are created when more are needed and then reused. If 5 entries are shown and later 3,
    // rows 3 and 4 are only deactivated.
    while (m_entries.size() < shown.size()) {
        engine::Object& entry = world().clone(*m_entryTemplate, &m_content->object());
        // The row's fixed place in the pool, taken before it is appended: the first row gets 0.
        const size_t slot = m_entries.size();
        if (auto* button = entry.getComponent<engine::Button>()) {
            button->onClick().addListener(base::Callback<>(lifetime(), [this, slot] {
                // Looked up at the click and not when the row is made, since filters and new
                // entries change what a row stands for. With positions {0, 2}, row 1 opens entry
                // 2; a row past the end chooses nothing.
                const auto positions = m_console->shownEntries();
                if (slot < positions.size()) m_console->chooseEntry(positions[slot]);
                refresh();
            }));
        }
        m_entries.emplace_back(&entry);
    }
    // Entries stack one entry height apart from the top; the content is as tall as they are.
    const float height = m_entryTemplate->transform().sizeDelta().y;
    // Only the height changes. Three entries with a template 40 high give 120, and an empty list
    // gives 0.
    m_content->setSizeDelta({m_content->sizeDelta().x, height * static_cast<float>(shown.size())});
    for (size_t i = 0; i < m_entries.size(); ++i) {
        engine::Object* entry = m_entries[i].get();
        // A row's object may have been destroyed; its place in the pool is kept so that the other
        // rows' numbers still match.
        if (!entry) continue;
        const bool used = i < shown.size();
        entry->setActive(used);
        if (!used) continue;
        // Offsets run downwards from the top: at a height of 40, row 0 sits at 0 and row 2 at -80.
        entry->transform().setAnchoredPosition({0.0f, -height * static_cast<float>(i)});
        if (auto* label = entry->getComponentInChildren<engine::Text>(true))
            label->setText(all[shown[i]].m_stToButtonString);
    }
}

}  // namespace core
