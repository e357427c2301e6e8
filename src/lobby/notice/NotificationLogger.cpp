/*
 * Feeds queued notices to the view one at a time through a single start step, rumActive. Adding a
 * notice, closing one, setting a view and the end of a scene change all lead to it, and it returns
 * at once unless a notice is queued, a view is set, no notice is open and no wait is running. The
 * view has to report back through closeActive, or the next notice stays queued.
 */
#include "lobby/notice/NotificationLogger.h"

#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/timers/CTaskRunner.h"
#include "lobby/Hooks.h"
#include "lobby/notice/ANoticeView.h"
#include "ui/dialog/DialogMgr.h"

namespace Lobby {

namespace {
bool sceneChanging() {
    return ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::CHANGING;
}
}  // namespace

NotificationLogger& NotificationLogger::_instance() {
    if (!s_logger) s_logger = std::make_unique<NotificationLogger>();
    return *s_logger;
}

void NotificationLogger::doDestroy() {
    if (!s_logger) return;
    // While a scene change is awaited the task runner holds a callback that captures this object,
    // so it is taken off before the object is freed.
    if (s_logger->m_bWaitRumActicve) core::CTaskRunner::getInstance().removeUpdateDelegate(s_logger->m_waitCallback);
    s_logger->m_dataQueue.clear();
    s_logger.reset();
}

bool NotificationLogger::isPushMaching(E_PUSH_TYPE type) {
    const core::CSysSettingsMgr& settings = core::CGameMgr::_instacne()._sysSettingMgr();
    switch (type) {
        case E_PUSH_TYPE::MSG:
            return settings._MsgPush();
        case E_PUSH_TYPE::Congratulation:
            return settings._BigWinPush();
    }
    return false;
}

void NotificationLogger::addWaitQueueData(Data data, E_PUSH_TYPE type) {
    if (!isPushMaching(type)) return;
    if (hooks().isSpinning()) {
        m_queueDataWaitGameEnd.push_back(std::move(data));
        return;
    }
    addData(std::move(data), type);
}

void NotificationLogger::addData(Data data, E_PUSH_TYPE type) {
    if (!isPushMaching(type)) return;
    m_dataQueue.push_back(std::move(data));
    rumActive();
}

void NotificationLogger::waitQueueToDataQueue() {
    // The push switches are not asked again here: they were checked when each notice was held.
    while (!m_queueDataWaitGameEnd.empty()) {
        m_dataQueue.push_back(std::move(m_queueDataWaitGameEnd.front()));
        m_queueDataWaitGameEnd.pop_front();
        rumActive();
    }
}

void NotificationLogger::closeActive() {
    m_bOpenActive = false;
    rumActive();
}

void NotificationLogger::setView(ANoticeView* view) {
    m_view = view;
    rumActive();
}

void NotificationLogger::destroyView() {
    m_view = {};
    rumActive();
}

void NotificationLogger::rumActive() {
    if (m_dataQueue.empty() || m_bWaitRumActicve || !m_view || m_bOpenActive) return;
    if (sceneChanging()) {
        waitSceneChange();
        return;
    }
    // The flag and the queue are settled before the view is called, so a closeActive from inside
    // runActive finds them up to date and can start the next notice.
    m_bOpenActive = true;
    Data data = std::move(m_dataQueue.front());
    m_dataQueue.pop_front();
    m_view->runActive(data);
}

void NotificationLogger::waitSceneChange() {
    m_bWaitRumActicve = true;
    m_waitCallback = base::Callback<>(m_lifetime, [this] {
        if (sceneChanging()) return;
        core::CTaskRunner::getInstance().removeUpdateDelegate(m_waitCallback);
        m_bWaitRumActicve = false;
        rumActive();
    });
    core::CTaskRunner::getInstance().addUpdateDelegate(m_waitCallback);
}

}  // namespace Lobby
