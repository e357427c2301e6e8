/*
 * Logs each activity event and appends it, prefixed with "track" or "end", to one function-local
 * list that every method reaches through kept; events returns that list by reference, so clear
 * empties what callers see.
 */
#include "activities/common/AttributionMgr.h"

#include "base/Log.h"

namespace activities {

namespace {
std::vector<std::string>& kept() {
    static std::vector<std::string> events;
    return events;
}
}  // namespace

void AttributionMgr::TrackWatchEvent(std::string_view name) {
    base::log::info("attribution: track {}", name);
    kept().push_back("track " + std::string(name));
}

void AttributionMgr::EndWatchEvent(std::string_view name) {
    base::log::info("attribution: end {}", name);
    kept().push_back("end " + std::string(name));
}

const std::vector<std::string>& AttributionMgr::events() {
    return kept();
}

void AttributionMgr::clear() {
    kept().clear();
}

}  // namespace activities
