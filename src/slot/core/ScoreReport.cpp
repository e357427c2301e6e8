/*
 * Joins the player's nickname, the current game number and the caller's content into one message
 * and passes it to the error log with the trace.
 */
#include "slot/core/ScoreReport.h"

#include "core/player/CPlayerMgr.h"
#include "core/report/ErrorLogReport.h"
#include "slot/Hooks.h"

namespace slot {

void sendScoreError(const std::string& content, const std::string& trace) {
    const std::string message = "暱稱:" + core::CPlayerMgr::instance()._sNickName() +
                                " GameNo:" + std::to_string(hooks().currentGameNo()) + " " + content;
    core::ErrorLogReport::sendMsgToScriptGoogle(message, trace);
}

}  // namespace slot
