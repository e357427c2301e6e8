#pragma once
#include <memory>
#include <optional>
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

/// How a bundle job sends the pages of its screen up to the GPU before it instantiates the template or makes the
/// scene, so that the first frame that draws them sends none of them up whole (`CBundleLoadMgr`).
struct CPicturesFirst {
    /// The pages of the bundles it depends on go up too (a machine's game's, which its scene draws from).
    bool bDependencies = false;
    /// Made behind a loading overlay that stays until it is made: its sprites are built in one frame and more of its
    /// pages goes up a frame than a shown screen's frame sends, since the overlay's frames may take longer.
    bool bCovered = false;
    /// The longest it waits for them, in seconds of the world's real time (stepped with the frames on a stepped
    /// clock); then it is made all the same and its first frame sends up the rest.
    double fWaitSeconds = 1.0;

    /// A dialog, or a screen that shows as its overlay lifts: its own pages, a second at most (30 frames).
    static CPicturesFirst shown() { return {}; }
    /// A game's scene behind the loading overlay: its pages and its game's, three seconds at most.
    static CPicturesFirst behindOverlay() { return {.bDependencies = true, .bCovered = true, .fWaitSeconds = 3.0}; }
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
    /// Whether its pictures go up to the GPU before its template is instantiated or its scene made, and how
    /// (`CPicturesFirst`); `_bPicturesFirst(true)` sends them as a shown screen's (a dialog's).
    bool _bPicturesFirst() const { return m_picturesFirst.has_value(); }
    void _bPicturesFirst(bool first) {
        if (first)
            m_picturesFirst = CPicturesFirst::shown();
        else
            m_picturesFirst.reset();
    }
    const std::optional<CPicturesFirst>& _picturesFirst() const { return m_picturesFirst; }
    void _picturesFirst(const CPicturesFirst& how) { m_picturesFirst = how; }
    EDownloadCompleteType _eDownloadCompleteType() const { return m_eDownloadCompleteType; }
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
    std::optional<CPicturesFirst> m_picturesFirst;
    std::weak_ptr<IExcutionData> m_after;
    EDownloadCompleteType m_eDownloadCompleteType = EDownloadCompleteType::TEMPLATE;
    std::shared_ptr<CDownloadData> m_downaloaddata;
};

}  // namespace assets
