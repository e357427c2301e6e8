#include "assets/download/PreDownloadRun.h"

#include "assets/Hooks.h"
#include "assets/download/CDownloadFileManager.h"
#include "assets/download/CVerification.h"
#include "assets/jobs/CDownloadData.h"
#include "assets/jobs/CExcutionStatusManager.h"

namespace assets {

std::shared_ptr<PreDownloadRun> PreDownloadRun::create(uint64_t pass) {
    return std::shared_ptr<PreDownloadRun>(new PreDownloadRun(pass));
}

engine::Task PreDownloadRun::runAction() {
    const auto self = shared_from_this();
    auto& manager = CDownloadFileManager::getInstance();
    // The copies are read and hashed on the disk writer's thread: megabytes of packed bundles.
    const auto check = CVerification::GetInstance().checkLater(CVerification::GetInstance().getPreFileList());
    if (!check->ready()) co_await engine::until([check] { return check->ready(); });
    if (!_bInOperation()) co_return;
    const auto list = CVerification::GetInstance().takeNeeded(*check);
    if (!list.empty()) hooks().showSchedule(int(list.size()));
    for (const VerificationData& entry : list) {
        if (!_bInOperation()) break;
        m_current = CDownloadData::create(entry.sFileName, entry.sSubfolder, CDownloadData::Priority::Lowest, true);
        m_current->_replyResult([](const CDownloadData::Data& data) {
            if (data.m_sError.empty()) hooks().countScheduleFile();
        });
        co_await m_current->runAction();
        m_current.reset();
    }
    if (_bInOperation() && manager.current(m_uPass)) {
        finish();
        manager.finishPreDownload();
    }
    CExcutionStatusManager::_Instance().removeData(self);
}

void PreDownloadRun::onStopped() {
    if (m_current) m_current->stopWorking();
}

}  // namespace assets
