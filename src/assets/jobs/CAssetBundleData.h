#pragma once
#include <memory>
#include <string>

#include "assets/jobs/ADataConverterPackage.h"
#include "assets/jobs/CDownloadData.h"
#include "core/CConfiguration.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

namespace assets {

struct CAssetBundleEnum {
    /// What a bundle job opens.
    enum class EDownloadCompleteType { TEMPLATE = 0, SCENES = 1 };
};

/// What a bundle job opened: the instance of its template, or the template itself when it was not to be
/// instantiated; nothing for a scene (it is open once the job replies) or a bundle that failed.
struct BundleObject {
    engine::Ref<engine::Object> instance;
    std::shared_ptr<engine::Template> prefab;
    explicit operator bool() const { return instance || prefab; }
};

/// A bundle job: brings one bundle file onto the device through the download cache and opens its object template or
/// scene (`CBundleLoadMgr::CreateAssetBundle`). Its reply's `m_result` is the opened object; `m_sError` stays empty.
class CAssetBundleData final : public ADataConverterPackage<BundleObject, BundleObject> {
public:
    using EDownloadCompleteType = CAssetBundleEnum::EDownloadCompleteType;

    /// A template's bundle and asset are its name in lower case; a scene's bundle is its name in lower case and the
    /// scene keeps its case.
    static std::shared_ptr<CAssetBundleData> create(const std::string& sAssetBundleName,
                                                    EDownloadCompleteType eDownloadCompleteType,
                                                    replyResult replyResult, bool bIsAdditive,
                                                    bool bInstantiateTemplate);

    const std::string& _sAssetBundleName() const { return m_sAssetBundleName; }
    const std::string& _sAssetName() const { return m_sAssetName; }
    const std::string& _sSubfolders() const { return m_sSubfolders; }
    bool _bIsAdditive() const { return m_bIsAdditive; }
    bool _bInstantiateTemplate() const { return m_bInstantiateTemplate; }
    /// Made (and answered) only once `earlier` has answered or stopped: jobs that load side by side, to be made in
    /// their order, each after the one before.
    void _after(const std::shared_ptr<IExcutionData>& earlier) { m_after = earlier; }
    std::shared_ptr<IExcutionData> _after() const { return m_after.lock(); }
    /// Whether its pictures go up to the GPU before its template is instantiated or its scene made, so that the
    /// first frame that shows them sends none up: a dialog, or a screen that shows as its overlay lifts.
    bool _bPicturesFirst() const { return m_bPicturesFirst; }
    void _bPicturesFirst(bool first) { m_bPicturesFirst = first; }
    EDownloadCompleteType _eDownloadCompleteType() const { return m_eDownloadCompleteType; }
    /// A game's scene, made only once its pictures and those of the bundles it depends on (its game's) are on the
    /// GPU: one made behind the loading overlay, which would otherwise send them all up in its first frame and stop
    /// the overlay's animation for it.
    bool _bGamePicturesFirst() const { return m_bGamePicturesFirst; }
    void _bGamePicturesFirst(bool first) { m_bGamePicturesFirst = first; }
    const std::shared_ptr<CDownloadData>& _downaloaddata() const { return m_downaloaddata; }
    /// A fresh file job for another attempt after message 2008 (a job is never run twice).
    const std::shared_ptr<CDownloadData>& renewDownload();

    float _fProgress() const override { return m_downaloaddata->_fProgress(); }
    void _fProgress(float) override {}
    bool _bDownloadingFiled() const override { return m_downaloaddata->_bDownloadingFiled(); }
    void _bDownloadingFiled(bool) override {}
    void setActionProgress(base::Callback<> action) override;
    void setLoadingProgress() override;
    engine::Task runAction() override;

protected:
    void sortOutData(const BundleObject& raw) override { m_data.m_result = raw; }

private:
    CAssetBundleData() = default;
    std::shared_ptr<CDownloadData> makeDownload() const;

    std::string m_sAssetBundleName;
    std::string m_sAssetName;
    std::string m_sSubfolders = std::string(core::CConfiguration::CURRENT_MAIN_BUILD_FILE);
    bool m_bIsAdditive = false;
    bool m_bInstantiateTemplate = false;
    bool m_bPicturesFirst = false;
    bool m_bGamePicturesFirst = false;
    std::weak_ptr<IExcutionData> m_after;
    EDownloadCompleteType m_eDownloadCompleteType = EDownloadCompleteType::TEMPLATE;
    std::shared_ptr<CDownloadData> m_downaloaddata;
};

}  // namespace assets
