/*
 * Collects errors from the log and posts each distinct one through its own `CGoogleScript`. The
 * log hook set in `Awake` only copies entries into a locked inbox; `Update` empties that inbox on
 * the engine thread and passes the entries to `SendData`, which drops repeats. Reports handed in
 * directly take the same last step.
 */
#include "core/report/ErrorLogReport.h"

#include "engine/app/App.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

namespace core {

void ErrorLogReport::describe(engine::Type<ErrorLogReport>&) {}

namespace {

engine::Ref<ErrorLogReport>& slot() {
    static engine::Ref<ErrorLogReport> reporter;
    return reporter;
}

// Null marks a type that is not reported; the hook then returns before it takes the lock.
const char* reportedType(base::LogType type) {
    switch (type) {
        case base::LogType::Error:
            return "Error";
        case base::LogType::Assert:
            return "Assert";
        case base::LogType::Exception:
            return "Exception";
        default:
            return nullptr;
    }
}

}  // namespace

ErrorLogReport* ErrorLogReport::instance() {
    return slot().get();
}

void ErrorLogReport::sendMsgToScriptGoogle(const std::string& message, const std::string& stacktrace) {
    ErrorLogReport* reporter = instance();
    if (!reporter) return;
    // Log entries of this frame that still wait in the inbox arose first, so they are posted first.
    reporter->reportPending();
    reporter->SendData(message, stacktrace, "");
}

// Needs `Awake` to have run, as the sender is created there.
void ErrorLogReport::configure(std::string url, engine::platform::WebLoader* web) {
    m_googlescript->setAddress(std::move(url));
    m_googlescript->setWebLoader(web);
}

void ErrorLogReport::Awake() {
    m_googlescript = std::make_unique<CGoogleScript>(*this);
    if (engine::App* app = engine::App::current()) m_googlescript->setWebLoader(&app->web());
    slot() = this;
    // The hook holds the shared inbox and not `this`, so a late call never touches a destroyed
    // component.
    m_hook = base::log::addHook([inbox = m_inbox](std::string_view text, std::string_view trace, base::LogType type) {
        const char* name = reportedType(type);
        if (!name) return;
        std::lock_guard lock(inbox->mutex);
        inbox->pending.push_back({std::string(text), std::string(trace), name});
    });
}

void ErrorLogReport::Update() {
    reportPending();
}

void ErrorLogReport::reportPending() {
    std::vector<Entry> entries;
    {
        // Only the swap happens under the lock. `SendData` runs after its release, so an entry
        // logged while a form is filled can enter the inbox without waiting on this thread.
        std::lock_guard lock(m_inbox->mutex);
        entries.swap(m_inbox->pending);
    }
    for (const Entry& entry : entries) SendData(entry.message, entry.trace, entry.type);
}

void ErrorLogReport::SendData(const std::string& message, const std::string& stacktrace, const std::string& type) {
    // The type is not part of the key: the same message and trace under "Error" and then
    // "Exception" are sent once, as "Error".
    if (!dictionaryErrorLog.insert(message + '\t' + stacktrace).second) return;
    m_googlescript->addData(type, message, stacktrace);
}

void ErrorLogReport::OnDestroy() {
    if (m_hook != 0) base::log::removeHook(m_hook);
    m_hook = 0;
    // Clears the slot only if it still points here, so a reporter that took it later stays
    // registered.
    if (slot().get() == this) slot() = nullptr;
}

}  // namespace core
