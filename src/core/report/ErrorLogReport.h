#pragma once
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "core/report/CGoogleScript.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace core {

/// Sends the game's errors to the report address: every error, assertion and exception of the log, and every report
/// that a part of the game hands in (a win the client computes differently from the server, say), once per run for
/// each distinct message and stack trace. Warnings and plain entries are not reported. One lives from start-up to the
/// end of the run, on an object kept across loads.
class ErrorLogReport : public engine::Component {
public:
    static void describe(engine::Type<ErrorLogReport>&);

    /// The reporter alive now, or null.
    static ErrorLogReport* instance();
    /// Reports `message` with `stacktrace` and no log type; nothing when no reporter lives.
    static void sendMsgToScriptGoogle(const std::string& message, const std::string& stacktrace);

    /// The report address and the loader that posts; by default the running game's loader and no address.
    void configure(std::string url, engine::platform::WebLoader* web);
    /// The common path: once per distinct message and trace, a form is filled and queued.
    void SendData(const std::string& message, const std::string& stacktrace, const std::string& type);
    CGoogleScript& sender() { return *m_googlescript; }
    /// The distinct reports handed in so far in this run (each is sent once).
    size_t reported() const { return dictionaryErrorLog.size(); }
    /// Those reports, each as its message, a tab and its stack trace.
    const std::set<std::string>& reports() const { return dictionaryErrorLog; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::string message, trace, type;
    };
    // Entries handed over by the log hook from any thread; shared with the hook, which may still run for a moment
    // after the reporter has gone.
    struct Inbox {
        std::mutex mutex;
        std::vector<Entry> pending;
    };
    void reportPending();

    std::unique_ptr<CGoogleScript> m_googlescript;
    std::shared_ptr<Inbox> m_inbox = std::make_shared<Inbox>();
    std::set<std::string> dictionaryErrorLog;  // engine thread: the entries arrive through the inbox
    int m_hook = 0;
};

}  // namespace core
