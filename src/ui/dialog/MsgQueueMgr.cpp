/*
 * Holds requests back until their views may play, moving each from a waiting list to a sent list.
 * A new request, the end of a view and a scene change all lead to the same check, which sends at
 * most one package, and none while a sent one still plays. The playing flag, set by a package's
 * run and cleared by its close, is what holds back the next.
 */
#include "ui/dialog/MsgQueueMgr.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"

namespace ui {

namespace {

std::string bytesText(const std::vector<uint8_t>& bytes) {
    std::string text = "[";
    for (size_t i = 0; i < bytes.size(); ++i) text += (i ? "," : "") + std::to_string(bytes[i]);
    return text + "]";
}

}  // namespace

MsgPackage::MsgPackage(std::vector<uint8_t> arryPackage, Action actionRunEvnet, Action actionCloseEvent,
                       EExcutedScene eExcutedScene)
    : m_actionCloseEvent(std::move(actionCloseEvent)),
      m_actionRunEvent(std::move(actionRunEvnet)),
      m_bytes(std::move(arryPackage)),
      m_eExcutedScene(eExcutedScene) {}

void MsgPackage::run() {
    m_bPlayingView = true;
    hooks().sendMessage(m_bytes);
    if (m_actionRunEvent) m_actionRunEvent();
}

void MsgPackage::close() {
    m_bPlayingView = false;
    if (m_actionCloseEvent) m_actionCloseEvent();
}

MsgQueueMgr& MsgQueueMgr::_instacne() {
    if (!m_msgQueueMgr) m_msgQueueMgr = std::make_unique<MsgQueueMgr>();
    return *m_msgQueueMgr;
}

// Queued and sent packages go with the queue, without their close events; the next use of
// `_instacne` starts an empty one.
void MsgQueueMgr::doDestroy() {
    m_msgQueueMgr.reset();
}

bool MsgQueueMgr::viewRunning() const {
    return std::any_of(m_listWaitEndMessagePackage.begin(), m_listWaitEndMessagePackage.end(),
                       [](const auto& p) { return p->_bPlayingView(); });
}

void MsgQueueMgr::SendMessage(std::vector<uint8_t> arryPackage, std::function<void()> actionRunEvnet,
                              std::function<void()> actionCloseEvent, EExcutedScene eExcutedScene) {
    MsgQueueMgr& queue = _instacne();
    // Logged before the push, which moves the bytes out of `arryPackage`.
    base::log::info("**Queue Send:{} _bRunMsgViewProcess:{}", bytesText(arryPackage), queue.viewRunning());
    queue.m_listMessagePackage.push_back(std::make_shared<MsgPackage>(std::move(arryPackage), std::move(actionRunEvnet),
                                                                      std::move(actionCloseEvent), eExcutedScene));
    queue.checkNextPackageAndRun();
}

void MsgQueueMgr::SetWaitPackageViewEndAndRunNext() {
    MsgQueueMgr& queue = _instacne();
    base::log::info("SetWaitPackageEnd");
    if (!queue.m_listWaitEndMessagePackage.empty()) {
        const auto ended = queue.m_listWaitEndMessagePackage.front();
        // Taken off the list before its close event runs, so that an event which queues another
        // request finds no view running and may already send the next one. The local pointer keeps
        // the package alive meanwhile.
        queue.m_listWaitEndMessagePackage.erase(queue.m_listWaitEndMessagePackage.begin());
        base::log::info("removeWaitEndPackage:{} currentTotal:{}", sceneName(ended->_eExcutedScene()),
                        queue.m_listWaitEndMessagePackage.size());
        ended->close();
    }
    queue.checkNextPackageAndRun();
}

void MsgQueueMgr::changeSceneCheckNextPackage() {
    _instacne().checkNextPackageAndRun();
}

void MsgQueueMgr::checkNextPackageAndRun() {
    base::log::info("checkNextPackageAndRun:{} waitCount:{}", viewRunning(), m_listWaitEndMessagePackage.size());
    if (viewRunning() || m_listMessagePackage.empty()) return;
    // Without a sender nothing would go out, and the view of a request never sent would never end: keep them queued.
    if (hooks().sendMessage.empty()) return;
    const EExcutedScene scene = DialogMgr::_eCurrentScene();
    // Picks the oldest package that fits the scene, not simply the head: with one for another
    // scene first and an `All` package second, the second goes out and the first keeps its place.
    const auto next = std::find_if(m_listMessagePackage.begin(), m_listMessagePackage.end(), [&](const auto& p) {
        return p->_eExcutedScene() == EExcutedScene::All || p->_eExcutedScene() == scene;
    });
    if (next == m_listMessagePackage.end()) return;
    // The pointer is copied first because the erase invalidates `next`.
    const auto package = *next;
    m_listMessagePackage.erase(next);
    package->run();
    m_listWaitEndMessagePackage.push_back(package);
}

}  // namespace ui
