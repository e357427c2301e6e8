/*
 * Both overloads test the switch at each call, so flipping it takes effect at once.
 */
#include "flow/startup/DebugMgr.h"

#include "base/Log.h"

namespace flow {

void DebugMgr::Log(std::string_view text) {
    if (m_bPrint) base::log::info("{}", text);
}

void DebugMgr::Log(int value) {
    if (m_bPrint) base::log::info("{}", value);
}

}  // namespace flow
