/*
 * Turns an error into a web form and posts the queued forms in turn. `addData` fills the form and
 * queues it, then `send` starts the coroutine `sendAll` on the owner component, unless one is
 * already running. That coroutine empties the queue, waiting for each request to finish before it
 * takes the next form.
 */
#include "core/report/CGoogleScript.h"

#include <chrono>

#include <fmt/format.h>

#include "base/DateFormat.h"
#include "base/Log.h"
#include "base/NumberFormat.h"
#include "core/CConfiguration.h"
#include "core/Hooks.h"
#include "core/player/CPlayerMgr.h"
#include "engine/platform/Device.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace core {

namespace {
constexpr double kStallSeconds = 20;
}  // namespace

// Builds the text from the player manager and the hooks at the moment of the call. With no current
// scene, the first line ends after its label.
std::string CGoogleScript::stateText() {
    CPlayerMgr& player = CPlayerMgr::instance();
    const Hooks& h = hooks();
    std::string text = "Sence:";
    if (const auto scene = h.currentScene()) text += *scene;
    text += "\nDlgStatus: " + h.dialogScene();
    text += "\nDlgTarget: " + h.dialogTargetScene();
    text += fmt::format("\nLv: {}", player._ushortGameStage());
    text += fmt::format("\nMapStage:{}", h.currentLevel());
    text += fmt::format("\nGameNo:{}", h.currentGameNo());
    text += fmt::format("\nStageStar:{}", h.currentNumStar());
    text += "\nVer:" + base::formatNumber(double{CConfiguration::VERSION_CODE_FILE}, "0.0000");
    text += fmt::format("\n Money:{} dem:{}", player._iMoney(), player._iGamePoint());
    return text;
}

void CGoogleScript::addData(const std::string& type, const std::string& message, const std::string& stacktrace) {
    // The time comes from the world's clock, in milliseconds since the epoch, and is converted to
    // local time before it is formatted.
    const auto now =
        std::chrono::system_clock::time_point(std::chrono::milliseconds(m_owner.world().clock().wallMilliseconds()));
    CPlayerMgr& player = CPlayerMgr::instance();
    engine::platform::WebForm form;
    form.add("time", base::formatDate(base::toLocalDateTime(now), "yyyy/MM/dd HH:mm:ss"))
        .add("phoneInfo", engine::platform::deviceDescription())
        .add("filename", fmt::format("{} {}", CConfiguration::APP_ID, CConfiguration::versionCodeText()))
        .add("classification", "month")
        .add("version", CConfiguration::versionCodeText())
        .add("type", type)
        .add("message", message)
        .add("stacktrace", stacktrace)
        .add("nickname", player._sNickName())
        .add("id", player._sID())
        .add("scene", stateText());
    // The form is complete before it is queued, so a report that waits behind others still
    // describes the moment of its error.
    m_wwwformQueue.push_back(std::move(form));
    send();
}

void CGoogleScript::send() {
    // A running task tests the queue again after each post, so it picks up the new form itself.
    // While the owner is inactive the forms stay queued until a later call of `send`.
    if (m_sendingTask.running() || !m_owner.isActiveAndEnabled()) return;
    m_sendingTask = m_owner.startTask(sendAll());
}

engine::Task CGoogleScript::sendAll() {
    while (!m_wwwformQueue.empty()) {
        // Taken off the queue before the wait below, because `addData` may append forms while the
        // coroutine is suspended.
        engine::platform::WebForm form = std::move(m_wwwformQueue.front());
        m_wwwformQueue.pop_front();
        if (!m_web || GOOGLE_URL.empty()) continue;
        auto request = m_web->post(GOOGLE_URL, std::move(form), {.stallSeconds = kStallSeconds});
        co_await engine::until([request] { return request->isDone(); });
        // Logged as plain information on purpose: an error entry would come back through the hook
        // of `ErrorLogReport` and queue another report.
        if (!request->ok()) base::log::info("error report not delivered: {}", request->error());
    }
}

}  // namespace core
