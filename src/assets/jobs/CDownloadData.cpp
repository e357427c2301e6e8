#include "assets/jobs/CDownloadData.h"

#include "assets/Hooks.h"
#include "assets/download/CDownloadFileManager.h"
#include "assets/files/CFileManager.h"
#include "assets/files/CIO.h"
#include "assets/jobs/CExcutionStatusManager.h"

namespace assets {

using KestIO::CIO;

std::shared_ptr<CDownloadData> CDownloadData::create(std::string sFileName, std::string sSubfolders, Priority priority,
                                                     bool bShowProgress) {
    std::shared_ptr<CDownloadData> job(new CDownloadData());
    job->m_bCdn = true;
    job->m_sFileName = std::move(sFileName);
    job->m_sSubfolders = std::move(sSubfolders);
    job->m_threadpriority = priority;
    // A subfolder that leaves the save folder gets no folder made; the verify-or-download step refuses the job.
    if (CIO::IsSafeName(job->m_sSubfolders, true)) {
        job->m_sFileSavePath = CFileManager::GetInstance().GetSubfolders(job->m_sSubfolders);
    }
    job->m_bShowProgress = bShowProgress;
    job->init();
    return job;
}

std::shared_ptr<CDownloadData> CDownloadData::createForUrl(std::string sUrl, Priority priority, bool bShowProgress) {
    std::shared_ptr<CDownloadData> job(new CDownloadData());
    job->m_sWebUrl = std::move(sUrl);
    job->m_threadpriority = priority;
    job->m_bShowProgress = bShowProgress;
    job->init();
    return job;
}

const std::string& CDownloadData::_sWebUrl() {
    if (m_sWebUrl.empty()) {
        m_sWebUrl =
            CIO::PathCombine(m_sFileName, CIO::PathCombine(m_sSubfolders, KestIO::IoSpecification::ASSET_HOST_PATH()));
    }
    return m_sWebUrl;
}

engine::Task CDownloadData::runAction() {
    // The registry may drop its entry while this runs; the job lives until its body ends.
    const auto self = std::static_pointer_cast<CDownloadData>(shared_from_this());
    if (_bInOperation()) co_await CDownloadFileManager::getInstance().RunDownloadFile(self);
    CExcutionStatusManager::_Instance().removeData(self);
}

void CDownloadData::setLoadingProgress() {
    if (m_bShowProgress) hooks().setDownloadProgress(m_fProgress);
}

void CDownloadData::updataProgress() {
    m_actionProgress();
}

void CDownloadData::sortOutData(const std::shared_ptr<engine::platform::WebRequest>& request) {
    if (!m_replyResult) return;
    m_data.m_result = std::make_shared<DataStructure>(DataStructure{.m_sFileName = m_sFileName});
    if (request && request->error().empty()) {
        m_data.m_result->m_www = request;
        m_data.m_sError.clear();
    } else {
        m_data.m_sError = request ? request->error() : "no request";
    }
}

}  // namespace assets
