#include "core/stats/AttributionMgr.h"

#include "core/stats/AttributionTokens.h"

namespace core {

namespace {
std::shared_ptr<IAttributionService>& serviceSlot() {
    static std::shared_ptr<IAttributionService> slot = std::make_shared<LocalAttributionService>();
    return slot;
}
}  // namespace

void LocalAttributionService::trackEvent(std::string_view eventToken) {
    if (m_events.size() == kKept) m_events.erase(m_events.begin());
    m_events.emplace_back(eventToken);
}

IAttributionService& AttributionMgr::service() {
    return *serviceSlot();
}

void AttributionMgr::setService(std::shared_ptr<IAttributionService> service) {
    serviceSlot() = service ? std::move(service) : std::make_shared<LocalAttributionService>();
}

std::unordered_map<std::string, bool>& AttributionMgr::m_dicWatchingEvent() {
    static std::unordered_map<std::string, bool> watching;
    return watching;
}

void AttributionMgr::InitAttribution() {
    AttributionConfig config;
    config.appToken = std::string(AttributionTokens::AppToken);
    service().start(config);
}

void AttributionMgr::SendEvent(std::string_view sEventToken) {
    service().trackEvent(sEventToken);
}

void AttributionMgr::StartWatchEvent(std::string_view sEventToken) {
    m_dicWatchingEvent()[std::string(sEventToken)] = false;
}

void AttributionMgr::TrackWatchEvent(std::string_view sEventToken) {
    if (auto it = m_dicWatchingEvent().find(std::string(sEventToken)); it != m_dicWatchingEvent().end())
        it->second = true;
}

void AttributionMgr::EndWatchEvent(std::string_view sEventToken) {
    auto& watching = m_dicWatchingEvent();
    const auto it = watching.find(std::string(sEventToken));
    if (it == watching.end()) return;
    const bool tracked = it->second;
    watching.erase(it);
    if (tracked) SendEvent(sEventToken);
}

}  // namespace core
