#pragma once
#include <memory>

#include "base/Callback.h"
#include "engine/scene/Task.h"

namespace assets {

/// A load job: a piece of work (a file from the asset host, a bundle, a chain of jobs) that runs as a cooperative
/// task, reports to its owner through a reply and feeds the loading overlay's progress. Jobs are shared: the registry
/// or a chain holds them while they run. Engine thread.
class IExcutionData : public std::enable_shared_from_this<IExcutionData> {
public:
    virtual ~IExcutionData() = default;

    /// The job's download has finished, successfully or not.
    virtual bool _bDownloadingFiled() const = 0;
    virtual void _bDownloadingFiled(bool finished) = 0;
    /// The job still has work to do.
    virtual bool _bInOperation() const = 0;
    /// Progress of the job's download, 0 to 1.
    virtual void _fProgress(float progress) = 0;
    virtual float _fProgress() const = 0;
    /// The body of the job.
    virtual engine::Task runAction() = 0;
    /// Abandons the job: it leaves the working state and will notify nobody.
    virtual void stopWorking() = 0;
    /// Makes the job's own progress display its progress action.
    virtual void init() = 0;
    /// Replaces the action called whenever the progress changes.
    virtual void setActionProgress(base::Callback<> action) = 0;
    /// Pushes the job's progress to the loading overlay when the job shows progress.
    virtual void setLoadingProgress() = 0;
    virtual void _bShowProgress(bool show) = 0;
    virtual bool _bShowProgress() const = 0;
};

}  // namespace assets
