/*
 * Runs a list of jobs as one job: it shows the loading display, runs the jobs side by side or in
 * order, repeats those that fail, then replies and leaves the registry. Whether a job is finished
 * is read from its own operation flag, so jobs stay in the list after they end. Progress callbacks
 * of the jobs lead back to the chain, which shows their average.
 */
#include "assets/jobs/CDataProcessingChain.h"

#include "assets/Hooks.h"
#include "assets/jobs/CExcutionStatusManager.h"

namespace assets {

namespace {

// The count drops when the job's body ends, even if the job failed; the loop in runAction then
// repeats it.
engine::Task runCounted(std::shared_ptr<IExcutionData> job, std::shared_ptr<int> running) {
    co_await job->runAction();
    --*running;
}

}  // namespace

std::shared_ptr<CDataProcessingChain> CDataProcessingChain::create(ELoadType eLoadType, bool bShowProgress,
                                                                   bool bSideBySide) {
    std::shared_ptr<CDataProcessingChain> chain(new CDataProcessingChain());
    chain->m_eLoadType = eLoadType;
    chain->m_bShowProgress = bShowProgress;
    chain->m_bSideBySide = bSideBySide;
    chain->init();
    return chain;
}

// Holds the chain weakly: the chain owns the jobs that store this callback, so a strong reference
// would form a cycle.
base::Callback<> CDataProcessingChain::ownDisplay() {
    return [weak = std::weak_ptr<IExcutionData>(shared_from_this())] {
        if (auto self = weak.lock()) self->setLoadingProgress();
    };
}

void CDataProcessingChain::init() {
    m_actionProgress = ownDisplay();
}

void CDataProcessingChain::addData(std::shared_ptr<IExcutionData> data) {
    if (!data) return;
    data->setActionProgress(ownDisplay());
    m_listData.push_back(std::move(data));
}

bool CDataProcessingChain::_bDownloadingFiled() const {
    for (const auto& job : m_listData) {
        if (job->_bDownloadingFiled()) return true;
    }
    return false;
}

float CDataProcessingChain::_fProgress() const {
    float sum = 0;
    int shown = 0;
    for (const auto& job : m_listData) {
        if (!job->_bShowProgress()) continue;
        // A filed job counts as 1 whatever its own progress says: one filed and one at 0.5 give
        // 1.5 / 2 = 0.75. With no job shown the result is 0 / 1 = 0.
        sum += job->_bDownloadingFiled() ? 1.0f : job->_fProgress();
        ++shown;
    }
    return sum / float(shown > 0 ? shown : 1);
}

void CDataProcessingChain::setLoadingProgress() {
    if (m_bShowProgress) hooks().setDownloadProgress(_fProgress());
}

std::shared_ptr<IExcutionData> CDataProcessingChain::getNextData() const {
    for (const auto& job : m_listData) {
        if (job->_bInOperation()) return job;
    }
    return nullptr;
}

engine::Task CDataProcessingChain::runAction() {
    auto self = std::static_pointer_cast<CDataProcessingChain>(shared_from_this());
    hooks().showLoading(m_eLoadType);
    if (m_bSideBySide) {
        auto running = std::make_shared<int>(0);
        // Loops over a copy, so that a job added meanwhile cannot invalidate the iteration.
        for (const auto& job : std::vector(m_listData)) {
            if (!job->_bInOperation()) continue;
            // Counted before the start, so that a job ending at once cannot take the count below
            // zero.
            ++*running;
            CExcutionStatusManager::startTask(runCounted(job, running));
        }
        if (*running > 0) co_await engine::until([running] { return *running == 0; });
    }
    while (auto job = getNextData()) {
        co_await job->runAction();
        // A job that failed stays in operation and runs again; one that fails without waiting would otherwise
        // hold the frame for ever.
        if (job->_bInOperation()) co_await engine::nextFrame();
    }
    // stopWorking clears the flag, so a stopped chain ends without a reply.
    if (m_bInOperation && m_replyResult) m_replyResult();
    m_bInOperation = false;
    CExcutionStatusManager::_Instance().removeData(self);
}

// The loop ends only if stopWorking takes each job out of operation, a rule that every job added
// here must keep.
void CDataProcessingChain::stopWorking() {
    if (!m_bInOperation) return;
    m_bInOperation = false;
    while (auto job = getNextData()) job->stopWorking();
}

}  // namespace assets
