#pragma once
#include <memory>
#include <string>

#include "assets/jobs/ADataConverterPackage.h"
#include "engine/platform/WebLoader.h"

namespace assets {

/// What a file job hands its owner: the file's name and the finished request (bytes, text, address).
struct CDownloadDataStructure {
    std::string m_sFileName;
    std::shared_ptr<engine::platform::WebRequest> m_www;
};

/// A file job: one file of the asset host, served from a saved or packed copy when that matches the version list,
/// else downloaded, checked, saved and recorded (`CDownloadFileManager::RunDownloadFile`); or a plain address that is
/// always fetched. Make one with `create`, set `_replyResult`, then register it or put it into a chain.
class CDownloadData : public ADataConverterPackage<std::shared_ptr<CDownloadDataStructure>,
                                                   std::shared_ptr<engine::platform::WebRequest>> {
public:
    using DataStructure = CDownloadDataStructure;
    using Priority = engine::platform::LoadPriority;

    /// An asset-host file in `sSubfolders` (on the host and under the save folder, which is created).
    static std::shared_ptr<CDownloadData> create(std::string sFileName, std::string sSubfolders, Priority priority,
                                                 bool bShowProgress);
    /// A plain address.
    static std::shared_ptr<CDownloadData> createForUrl(std::string sUrl, Priority priority, bool bShowProgress);

    /// Where the file is read from: the asset host's base joined with the subfolder and the name, unless the
    /// verify-or-download step put a local address here.
    const std::string& _sWebUrl();
    void _sWebUrl(std::string url) { m_sWebUrl = std::move(url); }
    const std::string& _sFileName() const { return m_sFileName; }
    const std::string& _sSubfolders() const { return m_sSubfolders; }
    const std::string& _sFileSavePath() const { return m_sFileSavePath; }
    Priority _threadpriority() const { return m_threadpriority; }
    /// A completion slot (the type of `CDownloadFileManager::OnDownloadComplete`) that nothing sets and the job never
    /// calls; the reply is the job's one report.
    using OnDownloadComplete = base::Callback<const std::shared_ptr<engine::platform::WebRequest>&, const std::string&>;
    const OnDownloadComplete& _OnDownloadComplete() const { return m_OnDownloadComplete; }
    bool _bCdn() const { return m_bCdn; }
    void _bCdn(bool cdn) { m_bCdn = cdn; }

    void _fProgress(float progress) override { m_fProgress = progress; }
    float _fProgress() const override { return m_fProgress; }
    using ADataConverterPackage::_bDownloadingFiled;
    using ADataConverterPackage::_bInOperation;
    using ADataConverterPackage::_bShowProgress;

    engine::Task runAction() override;
    /// The overlay's download progress follows this job's while it shows progress.
    void setLoadingProgress() override;
    /// Calls the progress action, if any.
    void updataProgress();

protected:
    void sortOutData(const std::shared_ptr<engine::platform::WebRequest>& request) override;

private:
    CDownloadData() = default;

    std::string m_sWebUrl;
    std::string m_sFileName;
    std::string m_sSubfolders;
    std::string m_sFileSavePath;
    Priority m_threadpriority = Priority::Lowest;
    OnDownloadComplete m_OnDownloadComplete;
    bool m_bCdn = false;
    float m_fProgress = 0;
};

}  // namespace assets
