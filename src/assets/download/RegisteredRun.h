#pragma once
#include "assets/jobs/IExcutionData.h"

namespace assets {

/// A job that stands in the registry for a run of steps rather than for one transfer: it shows no progress of its
/// own, counts as finished once it has ended, and ends when the registry stops it (the change to the login scene),
/// which calls `onStopped` once.
class RegisteredRun : public IExcutionData {
public:
    bool _bDownloadingFiled() const override { return !m_bInOperation; }
    void _bDownloadingFiled(bool) override {}
    bool _bInOperation() const override { return m_bInOperation; }
    void _fProgress(float) override {}
    float _fProgress() const override { return 0; }
    void stopWorking() final {
        if (!m_bInOperation) return;
        m_bInOperation = false;
        onStopped();
    }
    void init() override {}
    void setActionProgress(base::Callback<>) override {}
    void setLoadingProgress() override {}
    void _bShowProgress(bool) override {}
    bool _bShowProgress() const override { return false; }

protected:
    virtual void onStopped() {}
    /// Ends the run as done; a stop after it does nothing.
    void finish() { m_bInOperation = false; }

private:
    bool m_bInOperation = true;
};

}  // namespace assets
