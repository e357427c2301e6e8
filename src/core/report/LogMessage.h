#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace core {

class LogMessageView;

/// The console's three kinds of entries.
enum class ELogType { Log = 0, Warning = 1, Error = 2 };

/// One log entry as the console shows it; the two texts are made once.
struct LogData {
    LogData(std::string content, std::string stackTrace, base::LogType type);

    std::string m_stContent;
    std::string m_stStackTrace;
    base::LogType m_LogType;
    ELogType m_eLogType;
    std::string m_stColorStart;      // "<color=#...>" of its kind
    std::string m_stToButtonString;  // the kind and the message's first line, for the list
    std::string m_stToDetailString;  // the kind, the whole message and the stack trace
};

/// An on-screen log console for inspecting the log on a device: when switched on it keeps the last 200 entries and
/// shows a control window, a filter window, the list of entries coloured by kind and a detail window for one entry.
/// Nothing in the game switches it on unless the preference "ZRV.LogMessage.Show" holds 1.
class LogMessage : public engine::Component {
public:
    static constexpr size_t MAX_MSG_NUMBER = 200;
    static constexpr const char* kPreferenceKey = "ZRV.LogMessage.Show";
    static constexpr const char* kViewBundle = "logmessage";  // the console's screen

    static void describe(engine::Type<LogMessage>& type);

    /// The console; made, on an object "LogMessage" kept across loads, when there is none.
    static LogMessage& instance();
    static LogMessage* existing();

    /// Reads the show flag from the preference (or `m_bIsShowByDefnieLog`) and switches the console to it.
    void init();
    /// On: lays the console out, opens its screen and listens to the log. Off: stops listening and forgets the
    /// entries.
    void changeLogMessageState(bool show);
    bool isShown() const { return m_bIsShowLogMessage; }

    /// Takes one log entry; any thread.
    void receive(std::string_view message, std::string_view trace, base::LogType type);
    /// Empties the list, zeroes the counts and closes the detail.
    void clear();

    // What the screen shows and its buttons change.
    std::vector<LogData> entries() const;
    /// The entries of the kinds shown, oldest first, with their positions in `entries()`.
    std::vector<size_t> shownEntries() const;
    int count(ELogType type) const;
    bool typeShown(ELogType type) const;
    void toggleType(ELogType type);
    /// "L 3 On", with the warning and error buttons coloured.
    std::string filterText(ELogType type) const;
    bool displayed() const { return m_bIsDisplay; }
    void toggleDisplay() { m_bIsDisplay = !m_bIsDisplay; }
    const char* displayText() const { return m_bIsDisplay ? "Close" : "Display"; }
    bool distinct() const { return m_bIsDistinct; }
    void toggleDistinct() { m_bIsDistinct = !m_bIsDistinct; }
    /// Opens the detail of entry `index` of `entries()`; an index out of range closes it.
    void chooseEntry(size_t index);
    void closeDetail();
    /// The chosen entry's detail text; none while the detail is closed.
    std::optional<std::string> detailText() const;
    /// Grows whenever what the screen shows changes.
    uint64_t revision() const;

    void setShowByDefault(bool show) { m_bIsShowByDefnieLog = show; }

    void Update() override;
    void OnDestroy() override;

private:
    void attachHook();
    void detachHook();
    void openView();

    // What the log hook fills from any thread; shared with the hook, which may still run for a moment after the
    // console has let it go.
    struct Store {
        mutable std::mutex mutex;
        std::deque<LogData> m_listLogData;
        int m_iLogCount = 0, m_iWarningCount = 0, m_iErrorCount = 0;
        std::optional<LogData> m_logDataChoose;  // the entry whose detail is open
        uint64_t m_revision = 1;

        void receive(std::string_view message, std::string_view trace, base::LogType type);
    };
    std::shared_ptr<Store> m_store = std::make_shared<Store>();

    bool m_bIsShowLogMessage = false;
    bool m_bIsShowByDefnieLog = false;
    bool m_bIsDisplay = false;
    bool m_bIsDistinct = false;
    bool m_bIsLogDisplay = true, m_bIsWarningDisplay = true, m_bIsErrorDisplay = true;
    int m_hook = 0;
    bool m_viewRequested = false;
    std::shared_ptr<size_t> m_pendingBundles;  // bundles of the screen still opening
    engine::Ref<engine::Object> m_view;
};

}  // namespace core
