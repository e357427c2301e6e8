#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "assets/jobs/IExcutionData.h"

namespace assets {

/// The registry of running load jobs. It starts each job's body as a task on the task runner and stops the jobs of a
/// part of the application when that part is torn down: the change to the login scene stops `ALL`, the end of a slot
/// game `GAME`. Engine thread.
class CExcutionStatusManager {
public:
    enum class ESceneType { ALL = 0, OTHER = 1, GAME = 2 };
    struct Data {
        std::shared_ptr<IExcutionData> data;
        ESceneType type = ESceneType::OTHER;
    };
    /// Starts a job's task; its first step runs inside the call.
    using TaskStarter = std::function<void(engine::Task)>;

    static CExcutionStatusManager& _Instance();
    /// Forgets the registry; jobs in flight are neither stopped nor told.
    static void doDestroy();
    /// Where jobs run in place of the core's task runner (tests run them on a component of their own).
    static void setTaskStarter(TaskStarter starter);

    /// Starts a task where the jobs run (a chain's jobs that run side by side).
    static void startTask(engine::Task task);
    /// Registers the job and starts it: a file job has started its transfer when this returns.
    void addData(std::shared_ptr<IExcutionData> data, ESceneType eSceneType = ESceneType::OTHER);
    /// Removes every entry holding this job.
    void removeData(const std::shared_ptr<IExcutionData>& data);
    /// Stops and removes the jobs of the scene type; `ALL` stops every job.
    void suspendAll(ESceneType eSceneType);

    const std::vector<Data>& entries() const { return m_listData; }

private:
    std::vector<Data> m_listData;
};

}  // namespace assets
