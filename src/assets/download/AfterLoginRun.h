#pragma once
#include <functional>
#include <memory>

#include "assets/jobs/IExcutionData.h"

namespace assets {

/// Stands for the downloads' after-login run in the job registry while the run lasts. Its steps start one another
/// from callbacks (a message box's OK among them), so stopping their jobs alone would not end the run: the change to
/// the login scene stops this entry too, which drops every step still to come and the run's completion.
class AfterLoginRun : public IExcutionData {
public:
    /// `stopped` runs once, when the registry stops the entry.
    static std::shared_ptr<AfterLoginRun> create(std::function<void()> stopped);

    bool _bDownloadingFiled() const override { return !m_bInOperation; }
    void _bDownloadingFiled(bool) override {}
    bool _bInOperation() const override { return m_bInOperation; }
    void _fProgress(float) override {}
    float _fProgress() const override { return 0; }
    /// Nothing to do: the run's steps go on from their own callbacks.
    engine::Task runAction() override;
    void stopWorking() override;
    void init() override {}
    void setActionProgress(base::Callback<>) override {}
    void setLoadingProgress() override {}
    void _bShowProgress(bool) override {}
    bool _bShowProgress() const override { return false; }

private:
    explicit AfterLoginRun(std::function<void()> stopped) : m_stopped(std::move(stopped)) {}

    std::function<void()> m_stopped;
    bool m_bInOperation = true;
};

}  // namespace assets
