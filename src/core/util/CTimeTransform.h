#pragma once
#include <string>

namespace core {

class CTimeTransform {
public:
    /// The largest whole unit of a duration with its unit word: "1天", "2小時", "1分" (for 90 s), "0秒"; the rest is
    /// dropped, not rounded.
    static std::string SecondsToLargestVauleString(double seconds);
};

}  // namespace core
