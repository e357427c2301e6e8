/*
 * Builds a bundle job around one file download and runs it. Creation settles the names and makes
 * the download; running hands the job to CBundleLoadMgr and then takes it out of
 * CExcutionStatusManager. The job reports the progress of its current download, and keeps the
 * progress callback itself so that a renewed download receives it too.
 */
#include "assets/jobs/CAssetBundleData.h"

#include <algorithm>
#include <cctype>

#include "assets/Hooks.h"
#include "assets/bundles/CBundleLoadMgr.h"
#include "assets/jobs/CExcutionStatusManager.h"

namespace assets {
namespace {

std::string lower(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for the negative values that
    // bytes above 0x7F have as signed char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Scenes of games and the manifest load behind their own screens: their transfer is left out of the progress.
bool hidesProgress(const std::string& bundleName) {
    return bundleName.find("gameservice") != std::string::npos || bundleName.find(".manifest") != std::string::npos;
}

}  // namespace

std::shared_ptr<CAssetBundleData> CAssetBundleData::create(const std::string& sAssetBundleName,
                                                           EDownloadCompleteType eDownloadCompleteType,
                                                           replyResult replyResult, bool bIsAdditive,
                                                           bool bInstantiateTemplate) {
    std::shared_ptr<CAssetBundleData> job(new CAssetBundleData());
    job->m_eDownloadCompleteType = eDownloadCompleteType;
    if (eDownloadCompleteType == EDownloadCompleteType::SCENES) {
        job->m_sAssetBundleName = lower(sAssetBundleName);
        job->m_sAssetName = sAssetBundleName;
    } else if (eDownloadCompleteType == EDownloadCompleteType::TEMPLATE) {
        job->m_sAssetBundleName = lower(sAssetBundleName);
        job->m_sAssetName = job->m_sAssetBundleName;
    }
    job->m_replyResult = std::move(replyResult);
    job->m_bIsAdditive = bIsAdditive;
    job->m_bInstantiateTemplate = bInstantiateTemplate;
    // Has to be settled before makeDownload, which hands the flag to the download.
    if (hidesProgress(lower(sAssetBundleName))) job->m_bShowProgress = false;
    job->m_downaloaddata = job->makeDownload();
    // init takes a weak reference to the job, which works only once a shared_ptr owns it, so it
    // cannot run in the constructor. The download was made while the action was still empty, hence
    // the next call to pass it on.
    job->init();
    job->setActionProgress(job->m_actionProgress);
    return job;
}

std::shared_ptr<CDownloadData> CAssetBundleData::makeDownload() const {
    auto download =
        CDownloadData::create(m_sAssetBundleName, m_sSubfolders, CDownloadData::Priority::Lowest, m_bShowProgress);
    download->setActionProgress(m_actionProgress);
    return download;
}

// From here on progress and the filed state come from the new download, so progress may fall back.
const std::shared_ptr<CDownloadData>& CAssetBundleData::renewDownload() {
    m_downaloaddata = makeDownload();
    return m_downaloaddata;
}

void CAssetBundleData::setActionProgress(base::Callback<> action) {
    m_actionProgress = action;
    m_downaloaddata->setActionProgress(std::move(action));
}

void CAssetBundleData::setLoadingProgress() {
    if (m_bShowProgress) hooks().setDownloadProgress(_fProgress());
}

engine::Task CAssetBundleData::runAction() {
    // The registry may drop its entry while this runs; the job lives until its body ends.
    auto self = std::static_pointer_cast<CAssetBundleData>(shared_from_this());
    // A job stopped before its turn skips the load but still leaves the registry.
    if (_bInOperation()) co_await CBundleLoadMgr::CreateAssetBundle(self);
    CExcutionStatusManager::_Instance().removeData(self);
}

}  // namespace assets
