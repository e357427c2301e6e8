#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace core {

/// Times statistics events that count only within a window after their start: an unlock starts the token, a later
/// press asks whether it is still on time. Real-time clock. Engine thread.
class AttributionWatchTimer {
public:
    /// Starts (or restarts) timing the token now.
    static void StartWatchToken(std::string_view Token);
    /// Whether the token is being timed and no more than `fTimer` seconds have passed since its start.
    static bool IsWatchTokenOnTime(std::string_view token, float fTimer);
    static void RemoveWatchToken(std::string_view sToken);
    /// Forgets every token (the per-login reset).
    static void DoDestroy();

private:
    static std::unordered_map<std::string, float>& m_dicWatchingTrackTimer();
};

}  // namespace core
