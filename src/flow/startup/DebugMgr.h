#pragma once
#include <string_view>

namespace flow {

/// The slot games' debug traces: written to the log only while `m_bPrint` is on, which nothing in the game sets.
class DebugMgr {
public:
    static inline bool m_bPrint = false;
    static void Log(std::string_view text);
    static void Log(int value);
};

}  // namespace flow
