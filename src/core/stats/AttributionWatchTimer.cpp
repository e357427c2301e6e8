#include "core/stats/AttributionWatchTimer.h"

#include "core/timers/RealTime.h"

namespace core {

std::unordered_map<std::string, float>& AttributionWatchTimer::m_dicWatchingTrackTimer() {
    static std::unordered_map<std::string, float> started;
    return started;
}

void AttributionWatchTimer::StartWatchToken(std::string_view Token) {
    m_dicWatchingTrackTimer()[std::string(Token)] = RealTime::now();
}

bool AttributionWatchTimer::IsWatchTokenOnTime(std::string_view token, float fTimer) {
    const auto& started = m_dicWatchingTrackTimer();
    const auto it = started.find(std::string(token));
    return it != started.end() && RealTime::now() - it->second <= fTimer;
}

void AttributionWatchTimer::RemoveWatchToken(std::string_view sToken) {
    m_dicWatchingTrackTimer().erase(std::string(sToken));
}

void AttributionWatchTimer::DoDestroy() {
    m_dicWatchingTrackTimer().clear();
}

}  // namespace core
