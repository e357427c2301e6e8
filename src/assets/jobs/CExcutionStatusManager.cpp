#include "assets/jobs/CExcutionStatusManager.h"

#include "core/timers/CTaskRunner.h"

namespace assets {

namespace {

std::unique_ptr<CExcutionStatusManager>& instance() {
    static std::unique_ptr<CExcutionStatusManager> manager;
    return manager;
}

CExcutionStatusManager::TaskStarter& starter() {
    static CExcutionStatusManager::TaskStarter start;
    return start;
}

}  // namespace

CExcutionStatusManager& CExcutionStatusManager::_Instance() {
    if (!instance()) instance() = std::make_unique<CExcutionStatusManager>();
    return *instance();
}

void CExcutionStatusManager::doDestroy() {
    instance().reset();
}

void CExcutionStatusManager::setTaskStarter(TaskStarter start) {
    starter() = std::move(start);
}

void CExcutionStatusManager::startTask(engine::Task task) {
    if (starter()) {
        starter()(std::move(task));
        return;
    }
    core::CTaskRunner::getInstance().RunStartTask(std::move(task));
}

void CExcutionStatusManager::addData(std::shared_ptr<IExcutionData> data, ESceneType eSceneType) {
    if (!data) return;
    m_listData.push_back({data, eSceneType});
    startTask(data->runAction());
}

void CExcutionStatusManager::removeData(const std::shared_ptr<IExcutionData>& data) {
    std::erase_if(m_listData, [&](const Data& entry) { return entry.data == data; });
}

void CExcutionStatusManager::suspendAll(ESceneType eSceneType) {
    for (size_t i = 0; i < m_listData.size();) {
        if (eSceneType == ESceneType::ALL || m_listData[i].type == eSceneType) {
            const auto job = m_listData[i].data;
            m_listData.erase(m_listData.begin() + ptrdiff_t(i));
            job->stopWorking();
        } else {
            ++i;
        }
    }
}

}  // namespace assets
