#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core {

/// How the statistics service is started.
struct AttributionConfig {
    std::string appToken;
    bool sandbox = false;         // production
    bool serviceLogging = false;  // the service's own log lines suppressed
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeepLinks = true;
};

/// The install-attribution and event-statistics service, outside the program.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void start(const AttributionConfig& config) = 0;
    virtual void trackEvent(std::string_view eventToken) = 0;
};

/// The stand-in the client runs with: it keeps what it was told in memory and sends nothing anywhere.
class LocalAttributionService final : public IAttributionService {
public:
    void start(const AttributionConfig& config) override { m_config = config, m_started = true; }
    void trackEvent(std::string_view eventToken) override;

    bool started() const { return m_started; }
    const AttributionConfig& config() const { return m_config; }
    /// The latest events told, oldest first (at most `kKept`).
    const std::vector<std::string>& events() const { return m_events; }
    static constexpr size_t kKept = 256;

private:
    AttributionConfig m_config;
    bool m_started = false;
    std::vector<std::string> m_events;
};

/// The static bridge to the statistics service, with watched events: a screen starts watching when it opens, the
/// action that counts tracks it, and ending the watch reports the event only when it was tracked. Engine thread.
class AttributionMgr {
public:
    /// Starts the service with the game's configuration; called once at start-up.
    static void InitAttribution();
    /// Reports one event now.
    static void SendEvent(std::string_view sEventToken);
    /// Begins (or restarts) a watched event, not yet tracked.
    static void StartWatchEvent(std::string_view sEventToken);
    /// Marks a watched event as tracked; a token not being watched is ignored.
    static void TrackWatchEvent(std::string_view sEventToken);
    /// Reports the event if it was tracked, then forgets it.
    static void EndWatchEvent(std::string_view sEventToken);

    /// The service the bridge talks to (a `LocalAttributionService` until replaced).
    static IAttributionService& service();
    static void setService(std::shared_ptr<IAttributionService> service);

private:
    static std::unordered_map<std::string, bool>& m_dicWatchingEvent();
};

}  // namespace core
