#pragma once
#include <memory>
#include <vector>

#include "assets/ELoadType.h"
#include "assets/jobs/IExcutionData.h"

namespace assets {

/// Several jobs one after another behind one loading overlay, showing their mean progress. A chain is a job itself
/// and may sit in another chain. It runs the first job still in operation until none is left, so a job that failed
/// and stayed in operation runs again at once; stopped, it stops its jobs and never calls its completion. It never
/// hides the overlay: the receiver of the last reply or of the completion does. `bSideBySide`: its jobs all start at
/// once (bundle jobs that wait for the one before to be made keep their order, `CAssetBundleData::_after`), and
/// those that failed run again one after another.
class CDataProcessingChain final : public IExcutionData {
public:
    static std::shared_ptr<CDataProcessingChain> create(ELoadType eLoadType, bool bShowProgress,
                                                        bool bSideBySide = false);

    /// Appends a job; its progress action becomes the chain's display.
    void addData(std::shared_ptr<IExcutionData> data);
    const std::vector<std::shared_ptr<IExcutionData>>& jobs() const { return m_listData; }
    /// Called once when every job has finished, unless the chain was stopped.
    void _replyResult(base::Callback<> reply) { m_replyResult = std::move(reply); }
    const base::Callback<>& _replyResult() const { return m_replyResult; }
    ELoadType loadType() const { return m_eLoadType; }

    bool _bDownloadingFiled() const override;
    void _bDownloadingFiled(bool) override {}
    bool _bInOperation() const override { return m_bInOperation; }
    void _fProgress(float) override {}
    /// The mean over the jobs that show progress (a finished download counts 1); 0 when none does.
    float _fProgress() const override;
    engine::Task runAction() override;
    void stopWorking() override;
    void init() override;
    void setActionProgress(base::Callback<> action) override { m_actionProgress = std::move(action); }
    void setLoadingProgress() override;
    void _bShowProgress(bool show) override { m_bShowProgress = show; }
    bool _bShowProgress() const override { return m_bShowProgress; }

private:
    CDataProcessingChain() = default;
    std::shared_ptr<IExcutionData> getNextData() const;
    base::Callback<> ownDisplay();

    bool m_bInOperation = true;
    base::Callback<> m_actionProgress;
    ELoadType m_eLoadType = ELoadType::General;
    std::vector<std::shared_ptr<IExcutionData>> m_listData;
    base::Callback<> m_replyResult;
    bool m_bShowProgress = true;
    bool m_bSideBySide = false;
};

}  // namespace assets
