#pragma once
#include <memory>

#include "engine/platform/WebLoader.h"
#include "engine/scene/Task.h"

namespace assets {

class CDownloadData;

/// Carries out the transfer of one file job: starts the web loader on the job's address and follows it frame by
/// frame, keeping the job's finished flag and, when it shows progress, its progress up to date. It does not judge the
/// outcome: the request's error text is for the caller. There is no time-out beyond the loader's stall limit.
class CDownload {
public:
    static CDownload& getInstance();

    /// Creates the loader request for the job's address and priority, hands it back through `request`, and returns
    /// the task that follows it; the caller runs or awaits the task and then reads the request.
    engine::Task StartDownloadAsyn(std::shared_ptr<engine::platform::WebRequest>& request,
                                   std::shared_ptr<CDownloadData> data);
    void StopDownload(engine::TaskHandle& task);

private:
    static engine::Task downloadWWW(std::shared_ptr<CDownloadData> data,
                                    std::shared_ptr<engine::platform::WebRequest> request);
    static void showProgress(CDownloadData& data, float progress);
};

}  // namespace assets
