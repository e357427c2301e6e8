#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CConfiguration.h"
#include "engine/bundle/Manifest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {
class Bundle;
class BundleAssets;
class BundleLoad;
class BundleLoader;
class Template;
class World;
}  // namespace engine

namespace AssetBundles {

enum class LogMode { All = 0, JustErrors = 1 };

/// The platform folder of bundles on the host, in the save folder and in the package.
struct UTILITY {
    static std::string GetPlatformName() { return std::string(core::CConfiguration::CURRENT_MAIN_BUILD_FILE); }
};

/// A bundle opened here, open for as long as the asset set keeps it (`CloseUnusedBundles`).
struct LoadedAssetBundle {
    std::weak_ptr<const engine::Bundle> m_AssetBundle;
    int m_ReferencedCount = 1;
};

/// An open of something in a bundle, driven each frame by the manager until its bundle (and the bundles it depends
/// on) is open; then it asks for what it opens and leaves the manager's list.
class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;
    /// One frame; false once the operation needs no more updates.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
    /// The recorded error that ended it, if any.
    const std::string& error() const { return m_error; }
    /// The bundle it opens something of.
    virtual const std::string& bundleName() const = 0;

protected:
    mutable std::string m_error;
};

/// Opens the template of a bundle.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName);
    bool Update() override;
    bool IsDone() const override;
    /// The template, once done; none when the bundle failed or holds none.
    std::shared_ptr<engine::Template> GetAsset() const { return m_asset; }
    const std::string& bundleName() const override { return m_bundleName; }

protected:
    std::string m_bundleName, m_assetName;
    bool m_requested = false;
    std::shared_ptr<engine::Template> m_asset;
};

/// Opens the manifest bundle and makes its list the manager's.
class AssetBundleLoadManifestOperation final : public AssetBundleLoadAssetOperationFull {
public:
    explicit AssetBundleLoadManifestOperation(std::string bundleName);
    bool Update() override;
};

/// Opens the scene of a bundle, in place of the loaded scenes or added to them. `wanted` is asked when the bundle is
/// open: an abandoned open loads nothing; the scene is made once `ready` says so (none: at once).
class AssetBundleLoadLevelOperation final : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive,
                                  std::function<bool()> wanted = {}, std::function<bool()> ready = {});
    bool Update() override;
    bool IsDone() const override;
    const std::string& bundleName() const override { return m_bundleName; }

private:
    std::string m_bundleName, m_levelName;
    bool m_isAdditive;
    std::function<bool()> m_wanted;
    std::function<bool()> m_ready;
    bool m_requested = false;
    bool m_abandoned = false;
    mutable bool m_swept = false;  // what the scenes left behind let go (and their bundles) once the new one is in
    std::shared_ptr<engine::SceneLoad> m_request;
};

/// The bundle manager: the manifest, the open bundles, the transfers in flight and the errors, driven once a frame
/// from its own object "PackLoader". Bundles are read from the save folder when the saved copy is the listed one,
/// else from the package, through the engine's bundle loader (keyed by the manifest's hash) into the world's asset
/// set. Engine thread.
class PackLoader {
public:
    static inline LogMode m_LogMode = LogMode::All;

    /// The engine's bundle loader and asset set to open bundles with (the running game's when not set).
    static void attach(engine::BundleLoader* loader, std::shared_ptr<engine::BundleAssets> assets);

    /// The folder of saved bundles: the save folder's read address; the platform folder is joined to it.
    static void SetSourceAssetBundleURL(std::string absolutePath);
    /// The package's bundles: the package folder, the relative part and the platform folder.
    static void SetSourceAssetBundleSreamAssets(std::string relativePath);
    static const std::string& baseDownloadingURL() { return m_BaseDownloadingURL; }
    static const std::string& baseDownloadingStream() { return m_BaseDownloadingStream; }

    /// Makes the manager's object and starts loading the manifest.
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize();
    static std::shared_ptr<AssetBundleLoadAssetOperationFull> LoadAssetAsync(std::string bundleName,
                                                                             std::string assetName);
    static std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(std::string bundleName, std::string levelName,
                                                                         bool isAdditive,
                                                                         std::function<bool()> wanted = {},
                                                                         std::function<bool()> ready = {});
    /// The open bundle; none while it or a dependency is in transfer, or when its error is recorded.
    static std::shared_ptr<const engine::Bundle> GetLoadedAssetBundle(const std::string& bundleName,
                                                                      std::string& error);

    static const engine::Manifest* manifest() { return m_AssetBundleManifest ? &*m_AssetBundleManifest : nullptr; }
    static bool hasError(const std::string& bundleName) { return m_DownloadingErrors.contains(bundleName); }
    /// Forgets the recorded errors, so that the next open of those bundles transfers them again.
    static void clearErrors() { m_DownloadingErrors.clear(); }
    static void clearError(const std::string& bundleName) { m_DownloadingErrors.erase(bundleName); }
    static int referenceCount(const std::string& bundleName);
    static bool inTransfer(const std::string& bundleName);

    /// The asset set that open bundles join.
    static engine::BundleAssets& bundleAssets();
    /// Lets go of the built assets that nothing holds any more, in the next frame, once the objects destroyed in
    /// this one are gone (a dialog's pictures and sounds after it closes). Nothing is cached without an asset set.
    static void UnloadUnusedAssets();
    /// Lets go of the built assets that nothing holds any more, and closes the bundles opened here that nothing
    /// holds then, neither they nor anything built from them, once the screens made of them are gone: those on their
    /// way, the manifest and those an open bundle depends on stay. A closed bundle opens again when next asked for.
    /// Returns the names of those closed.
    static std::vector<std::string> CloseUnusedBundles();

    /// The per-frame step: transfers, then the operations.
    static void Update();
    /// Forgets everything (tests, and a new engine).
    static void reset();

private:
    static void LoadAssetBundle(const std::string& bundleName, bool isLoadingAssetBundleManifest);
    static bool LoadAssetBundleInternal(const std::string& bundleName, bool isLoadingAssetBundleManifest);
    static void LoadDependencies(const std::string& bundleName);
    static void recordError(const std::string& bundleName, std::string error);
    /// Opened here and still open.
    static bool isOpen(const std::string& bundleName);
    static void info(std::string_view line);
    static engine::BundleLoader& loader();

    static inline std::string m_BaseDownloadingURL, m_BaseDownloadingStream;
    static inline std::vector<std::string> m_ActiveVariants;
    static inline std::optional<engine::Manifest> m_AssetBundleManifest;
    static inline std::map<std::string, LoadedAssetBundle> m_LoadedAssetBundles;
    static inline std::map<std::string, std::shared_ptr<engine::BundleLoad>> m_DownloadingFromURLs;
    static inline std::map<std::string, std::shared_ptr<engine::BundleLoad>> m_DownloadingFromSteam;
    static inline std::map<std::string, std::string> m_DownloadingErrors;
    static inline std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    static inline std::map<std::string, std::vector<std::string>> m_Dependencies;
    static inline engine::BundleLoader* m_loader = nullptr;
    static inline std::shared_ptr<engine::BundleAssets> m_assets;
    friend class AssetBundleLoadManifestOperation;
    friend class AssetBundleLoadAssetOperationFull;
    friend class AssetBundleLoadLevelOperation;
};

/// The manager's per-frame step, on its object "PackLoader", kept across scene loads.
class PackLoaderStep final : public engine::Component {
protected:
    void Update() override { PackLoader::Update(); }
};

}  // namespace AssetBundles
