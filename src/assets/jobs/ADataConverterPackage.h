#pragma once
#include <string>
#include <utility>

#include "assets/jobs/IExcutionData.h"

namespace assets {

/// The common body of the jobs: the reply record, the owner's reply callback, and the flags. `TResult` is what the
/// reply hands on, `TRaw` what the job's work produces.
template <class TResult, class TRaw>
class ADataConverterPackage : public IExcutionData {
public:
    struct Data {
        TResult m_result{};
        std::string m_sError;  // Empty on success.
        std::string _sInfo;    // Free information the owner attached.
    };
    using replyResult = base::Callback<const Data&>;

    bool _bInOperation() const override { return m_bInOperation; }
    void _bInOperation(bool inOperation) { m_bInOperation = inOperation; }
    /// Leaves operation and drops the reply; work already under way finishes and notifies nobody.
    void stopWorking() override {
        if (!m_bInOperation) return;
        m_bInOperation = false;
        m_replyResult = {};
    }
    void init() override {
        m_actionProgress = [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->setLoadingProgress();
        };
    }
    void _bShowProgress(bool show) override { m_bShowProgress = show; }
    bool _bShowProgress() const override { return m_bShowProgress; }
    bool _bDownloadingFiled() const override { return m_bDownloadingFiled; }
    void _bDownloadingFiled(bool finished) override { m_bDownloadingFiled = finished; }
    void setActionProgress(base::Callback<> action) override { m_actionProgress = std::move(action); }

    const replyResult& _replyResult() const { return m_replyResult; }
    void _replyResult(replyResult reply) { m_replyResult = std::move(reply); }
    void setDataInfo(std::string sInfo) { m_data._sInfo = std::move(sInfo); }
    const Data& data() const { return m_data; }

    /// Ends an attempt: the outcome becomes the reply record, the owner hears it while the job is in operation, and a
    /// reply without an error text ends the job. A failed job stays in operation, so a chain runs it again.
    void reply(const TRaw& raw) {
        sortOutData(raw);
        if (m_replyResult && m_bInOperation) m_replyResult(m_data);
        if (m_data.m_sError.empty()) m_bInOperation = false;
    }

protected:
    virtual void sortOutData(const TRaw& raw) = 0;

    Data m_data;
    replyResult m_replyResult;
    base::Callback<> m_actionProgress;
    bool m_bInOperation = true;
    bool m_bDownloadingFiled = false;
    bool m_bShowProgress = true;
};

}  // namespace assets
