#pragma once
#include <memory>

#include "assets/download/RegisteredRun.h"

namespace assets {

class CDownloadData;

/// The pre-download run after login: every pre-download file whose saved and packed copies both fail is fetched in
/// turn behind the counting overlay; a file that fails is skipped. It is registered as a job, so the change to the
/// login scene stops it, and a stopped run never calls its completion.
class PreDownloadRun final : public RegisteredRun {
public:
    static std::shared_ptr<PreDownloadRun> create(uint64_t pass);

    engine::Task runAction() override;

private:
    explicit PreDownloadRun(uint64_t pass) : m_uPass(pass) {}
    void onStopped() override;

    uint64_t m_uPass;
    std::shared_ptr<CDownloadData> m_current;
};

}  // namespace assets
