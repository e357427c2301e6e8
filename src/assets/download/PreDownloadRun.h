#pragma once
#include <memory>

#include "assets/jobs/IExcutionData.h"

namespace assets {

class CDownloadData;

/// The pre-download run after login: every pre-download file whose saved and packed copies both fail is fetched in
/// turn behind the counting overlay; a file that fails is skipped. It is registered as a job, so the change to the
/// login scene stops it, and a stopped run never calls its completion.
class PreDownloadRun : public IExcutionData {
public:
    static std::shared_ptr<PreDownloadRun> create(uint64_t pass);

    bool _bDownloadingFiled() const override { return !m_bInOperation; }
    void _bDownloadingFiled(bool) override {}
    bool _bInOperation() const override { return m_bInOperation; }
    void _fProgress(float) override {}
    float _fProgress() const override { return 0; }
    engine::Task runAction() override;
    void stopWorking() override;
    void init() override {}
    void setActionProgress(base::Callback<>) override {}
    void setLoadingProgress() override {}
    void _bShowProgress(bool) override {}
    bool _bShowProgress() const override { return false; }

private:
    explicit PreDownloadRun(uint64_t pass) : m_uPass(pass) {}

    uint64_t m_uPass;
    bool m_bInOperation = true;
    std::shared_ptr<CDownloadData> m_current;
};

}  // namespace assets
