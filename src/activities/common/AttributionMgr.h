#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace activities {

/// The install-attribution events of the lobby's activities. This platform has no attribution service: the events
/// are written to the log and kept for the run, in order, each as "track NAME" or "end NAME". Engine thread.
class AttributionMgr {
public:
    static void TrackWatchEvent(std::string_view name);
    static void EndWatchEvent(std::string_view name);
    static const std::vector<std::string>& events();
    static void clear();
};

}  // namespace activities
