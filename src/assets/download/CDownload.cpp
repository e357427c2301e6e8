/*
 * Follows a web request by polling it once per frame, as a task that runs on the caller's side.
 * The finished flag goes down when the task starts and up when the request is done, whether it
 * succeeded or failed.
 */
#include "assets/download/CDownload.h"

#include "assets/files/CWWWIO.h"
#include "assets/jobs/CDownloadData.h"
#include "base/Log.h"

namespace assets {

CDownload& CDownload::getInstance() {
    static CDownload m_download;
    return m_download;
}

// Not a coroutine itself: `request` is filled in before this returns, while the returned task has
// yet to follow it.
engine::Task CDownload::StartDownloadAsyn(std::shared_ptr<engine::platform::WebRequest>& request,
                                          std::shared_ptr<CDownloadData> data) {
    const std::string address = KestIO::CWWWIO::LoaderAddress(data->_sWebUrl());
    request = KestIO::CWWWIO::Loader().get(address, {.priority = data->_threadpriority()});
    return downloadWWW(std::move(data), request);
}

void CDownload::StopDownload(engine::TaskHandle& task) {
    task.stop();
}

engine::Task CDownload::downloadWWW(std::shared_ptr<CDownloadData> data,
                                    std::shared_ptr<engine::platform::WebRequest> request) {
    data->_bDownloadingFiled(false);
    if (data->_bShowProgress()) {
        showProgress(*data, 0);
        co_await engine::nextFrame();
        for (;;) {
            // Read before the progress, so that the last turn of the loop still shows the finished
            // request's progress.
            const bool done = request->isDone();
            showProgress(*data, request->progress());
            if (done) break;
            co_await engine::nextFrame();
        }
    } else {
        while (!request->isDone()) co_await engine::nextFrame();
    }
    if (!request->error().empty()) base::log::warn("downloadWWW error:{}", request->error());
    data->_bDownloadingFiled(true);
}

void CDownload::showProgress(CDownloadData& data, float progress) {
    data._fProgress(progress);
    data.updataProgress();
}

}  // namespace assets
