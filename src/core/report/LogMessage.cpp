/*
 * Keeps the latest log entries in memory and opens a screen that shows them. `init` reads the
 * stored flag and hands it to `changeLogMessageState`, which attaches or removes the log hook and
 * opens or destroys the screen. The hook writes into a shared, locked `Store` from whichever
 * thread logs, while the screen reads copies of its contents. Changes to the stored data raise a
 * revision number, by which the screen knows when to redraw. The screen's bundles load in the
 * background, and `Update` creates the screen once they are done.
 */
#include "core/report/LogMessage.h"

#include <fmt/format.h>

#include "base/NumberFormat.h"
#include "core/report/LogMessageView.h"
#include "core/settings/Preferences.h"
#include "engine/app/App.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/bundle/BundleLoader.h"
#include "engine/bundle/Manifest.h"
#include "engine/platform/PackedFiles.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace core {

namespace {

engine::Ref<LogMessage>& slot() {
    static engine::Ref<LogMessage> console;
    return console;
}

// Folds the log's types into the three kinds that are filtered and counted; errors, assertions and
// exceptions share one.
ELogType kindOf(base::LogType type) {
    switch (type) {
        case base::LogType::Error:
        case base::LogType::Assert:
        case base::LogType::Exception:
            return ELogType::Error;
        case base::LogType::Warning:
            return ELogType::Warning;
        default:
            return ELogType::Log;
    }
}

// Keeps the exact type for the label, so an assertion is listed as "Assert" though it is filtered
// as an error.
const char* typeName(base::LogType type) {
    switch (type) {
        case base::LogType::Error:
            return "Error";
        case base::LogType::Assert:
            return "Assert";
        case base::LogType::Warning:
            return "Warning";
        case base::LogType::Exception:
            return "Exception";
        default:
            return "Log";
    }
}

// Hex digits for the `<color=#...>` tag, red, green, blue and alpha. `filterText` repeats the
// warning and error values in its patterns, so change both together.
const char* colourOf(ELogType kind) {
    switch (kind) {
        case ELogType::Warning:
            return "FBFF00FF";
        case ELogType::Error:
            return "FF0000FF";
        default:
            return "FFFFFFFF";
    }
}

}  // namespace

// The parameters are moved from in the initialiser list, so the body reads the members instead.
// `m_eLogType` must be set before the colour is chosen.
LogData::LogData(std::string content, std::string stackTrace, base::LogType type)
    : m_stContent(std::move(content)),
      m_stStackTrace(std::move(stackTrace)),
      m_LogType(type),
      m_eLogType(kindOf(type)) {
    m_stColorStart = base::formatText("<color=#{0}>", {colourOf(m_eLogType)});
    // Without a line break `find` gives `npos` and the whole message is taken. A plain entry
    // "a\nb" becomes "<color=#FFFFFFFF>[Log]</color> a" in the list, while the detail keeps both
    // lines.
    const std::string_view firstLine = std::string_view(m_stContent).substr(0, m_stContent.find('\n'));
    m_stToButtonString = base::formatText("{0}[{1}]{2} {3}", {m_stColorStart, typeName(type), "</color>", firstLine});
    m_stToDetailString = base::formatText("{0}[{1}]{2}\n\n{3}\n\n{4}\n",
                                          {m_stColorStart, typeName(type), "</color>", m_stContent, m_stStackTrace});
}

void LogMessage::describe(engine::Type<LogMessage>& type) {
    type.field("m_bIsShowByDefnieLog", &LogMessage::m_bIsShowByDefnieLog);
}

// Needs a current world when no console exists yet, because the pointer is dereferenced untested.
// `existing` is the way to ask without creating one.
LogMessage& LogMessage::instance() {
    if (slot() == nullptr) {
        engine::World& world = *engine::World::current();
        engine::Object& object = world.createObject("LogMessage");
        world.keepAcrossLoads(object);
        slot() = &object.addComponent<LogMessage>();
    }
    return *slot();
}

LogMessage* LogMessage::existing() {
    return slot().get();
}

void LogMessage::init() {
    // A missing preference reads as 0, and any value but 1 counts as off; `m_bIsShowByDefnieLog`
    // can still switch the console on.
    const bool stored = Preferences::store().getInt(kPreferenceKey, 0) == 1;
    changeLogMessageState(stored || m_bIsShowByDefnieLog);
}

void LogMessage::changeLogMessageState(bool show) {
    m_bIsShowLogMessage = show;
    if (show) {
        {
            std::lock_guard lock(m_store->mutex);
            m_store->m_iLogCount = m_store->m_iWarningCount = m_store->m_iErrorCount = 0;
            m_bIsLogDisplay = m_bIsWarningDisplay = m_bIsErrorDisplay = true;
            ++m_store->m_revision;
        }
        // Attached before the line below is logged, so that line can reach the list, and after the
        // lock is released, because `receive` takes the same mutex.
        attachHook();
        base::log::info("log console on: {} entries at most", MAX_MSG_NUMBER);
        openView();
        return;
    }
    // The hook goes first, so that new entries do not refill the list that `clear` empties.
    detachHook();
    clear();
    if (m_view != nullptr) engine::destroy(m_view.get());
    m_view = nullptr;
    // Lets `openView` start again the next time the console is switched on.
    m_viewRequested = false;
}

void LogMessage::attachHook() {
    // 0 means that no hook is attached. The test keeps a second switch-on from adding another
    // hook, which would store each entry twice.
    if (m_hook != 0) return;
    // Captures the store and not the console, so the store outlives the console for as long as the
    // hook needs it.
    m_hook = base::log::addHook([store = m_store](std::string_view text, std::string_view trace, base::LogType type) {
        store->receive(text, trace, type);
    });
}

void LogMessage::detachHook() {
    if (m_hook == 0) return;
    base::log::removeHook(m_hook);
    m_hook = 0;
}

void LogMessage::receive(std::string_view message, std::string_view trace, base::LogType type) {
    m_store->receive(message, trace, type);
}

void LogMessage::Store::receive(std::string_view message, std::string_view trace, base::LogType type) {
    // The entry's texts are formatted before the lock is taken, which keeps other logging threads
    // from waiting on that work.
    LogData entry{std::string(message), std::string(trace), type};
    std::lock_guard lock(mutex);
    // Read before the entry is moved into the list.
    const ELogType kind = entry.m_eLogType;
    m_listLogData.push_back(std::move(entry));
    while (m_listLogData.size() > MAX_MSG_NUMBER) m_listLogData.pop_front();
    // The counts go on rising after old entries are dropped: 250 plain entries since the last
    // reset leave 200 in the list and a count of 250.
    ++(kind == ELogType::Error ? m_iErrorCount : kind == ELogType::Warning ? m_iWarningCount : m_iLogCount);
    ++m_revision;
}

void LogMessage::clear() {
    std::lock_guard lock(m_store->mutex);
    m_store->m_listLogData.clear();
    m_store->m_iLogCount = m_store->m_iWarningCount = m_store->m_iErrorCount = 0;
    m_store->m_logDataChoose.reset();
    ++m_store->m_revision;
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on logging.
std::vector<LogData> LogMessage::entries() const {
    std::lock_guard lock(m_store->mutex);
    return {m_store->m_listLogData.begin(), m_store->m_listLogData.end()};
}

std::vector<size_t> LogMessage::shownEntries() const {
    std::lock_guard lock(m_store->mutex);
    std::vector<size_t> shown;
    for (size_t i = 0; i < m_store->m_listLogData.size(); ++i) {
        // `typeShown` takes no lock, which is what allows the call here: the mutex is not
        // recursive. With a plain entry, a warning and an error in the list and warnings off, the
        // result is {0, 2}.
        if (typeShown(m_store->m_listLogData[i].m_eLogType)) shown.push_back(i);
    }
    return shown;
}

int LogMessage::count(ELogType type) const {
    std::lock_guard lock(m_store->mutex);
    return type == ELogType::Error     ? m_store->m_iErrorCount
           : type == ELogType::Warning ? m_store->m_iWarningCount
                                       : m_store->m_iLogCount;
}

bool LogMessage::typeShown(ELogType type) const {
    return type == ELogType::Error     ? m_bIsErrorDisplay
           : type == ELogType::Warning ? m_bIsWarningDisplay
                                       : m_bIsLogDisplay;
}

// The flags belong to the component and the hook does not touch them; the lock is for the
// revision, which `receive` raises from other threads.
void LogMessage::toggleType(ELogType type) {
    bool& flag = type == ELogType::Error     ? m_bIsErrorDisplay
                 : type == ELogType::Warning ? m_bIsWarningDisplay
                                             : m_bIsLogDisplay;
    std::lock_guard lock(m_store->mutex);
    flag = !flag;
    ++m_store->m_revision;
}

std::string LogMessage::filterText(ELogType type) const {
    const char* pattern = type == ELogType::Error     ? "<color=#FF0000FF>E {0}</color> {1}"
                          : type == ELogType::Warning ? "<color=#FBFF00FF>W {0}</color> {1}"
                                                      : "L {0} {1}";
    // `count` locks the store itself, so this method must not hold the lock. Two warnings with
    // their filter off give "<color=#FBFF00FF>W 2</color> Off".
    return base::formatText(pattern, {count(type), typeShown(type) ? "On" : "Off"});
}

void LogMessage::chooseEntry(size_t index) {
    std::lock_guard lock(m_store->mutex);
    if (index < m_store->m_listLogData.size()) {
        // Stores a copy, so the open detail stays whole when the entry itself is pushed out of the
        // list by newer ones.
        m_store->m_logDataChoose = m_store->m_listLogData[index];
    } else {
        m_store->m_logDataChoose.reset();
    }
    ++m_store->m_revision;
}

void LogMessage::closeDetail() {
    std::lock_guard lock(m_store->mutex);
    m_store->m_logDataChoose.reset();
    ++m_store->m_revision;
}

std::optional<std::string> LogMessage::detailText() const {
    std::lock_guard lock(m_store->mutex);
    if (!m_store->m_logDataChoose) return std::nullopt;
    return m_store->m_logDataChoose->m_stToDetailString;
}

uint64_t LogMessage::revision() const {
    std::lock_guard lock(m_store->mutex);
    return m_store->m_revision;
}

void LogMessage::openView() {
    // Does nothing while a request is under way or the screen exists, so switching on twice does
    // not build two screens.
    if (m_viewRequested || m_view != nullptr) return;
    engine::App* app = engine::App::current();
    // Without a running app, or with a manifest that lacks the bundle, the console still collects
    // entries but has no screen.
    if (!app || !app->manifest().contains(kViewBundle)) return;
    m_viewRequested = true;
    // The screen's own bundle is added after those it depends on, and all of them must be dealt
    // with before the screen is made.
    std::vector<std::string> names = app->manifest().dependencies(kViewBundle);
    names.emplace_back(kViewBundle);
    // Shared, because the callbacks below count it down after this method has returned. With three
    // names and one bundle already open it stands at 2 once the loop ends.
    auto waiting = std::make_shared<size_t>(names.size());
    for (const std::string& name : names) {
        if (app->assets().find(name)) {
            --*waiting;
            continue;
        }
        auto bytes = engine::platform::PackedFiles::readAll("Android/" + name);
        if (!bytes) {
            base::log::warn("the log console's bundle {} is not packed", name);
            // Cleared so that a later switch-on may try again; `m_pendingBundles` is not set on
            // this path.
            m_viewRequested = false;
            return;
        }
        auto load = app->bundleLoader().openBytes(name, std::move(*bytes), app->manifest().hash(name));
        load->whenDone(base::Callback<>(lifetime(), [load, waiting, app] {
            // A load that gives no bundle is counted down too, so the count still reaches 0;
            // `Update` then depends on whether the template can be found.
            if (load->bundle()) app->assets().add(load->bundle());
            --*waiting;
        }));
    }
    // The screen is built in Update once every bundle is open.
    m_pendingBundles = waiting;
}

void LogMessage::Update() {
    // The shown flag is tested again because the console may have been switched off while the
    // bundles were loading.
    if (m_pendingBundles && *m_pendingBundles == 0 && m_bIsShowLogMessage && m_view == nullptr) {
        // Reset before the template is looked up, so the attempt is made once and not in every
        // frame.
        m_pendingBundles.reset();
        if (auto source = engine::App::current()->assets().templateOf(kViewBundle)) {
            // Made as a child of the console's object, which is kept across loads.
            engine::Object& view = world().instantiate(*source, &object());
            m_view = &view;
            // The view does nothing until it is bound, as its methods test for a console first.
            if (auto* screen = view.getComponent<LogMessageView>()) screen->bind(*this);
        }
    }
}

void LogMessage::OnDestroy() {
    // The hook must be removed here as well, since the object can be destroyed while the console
    // is on.
    detachHook();
    if (slot().get() == this) slot() = nullptr;
}

}  // namespace core
