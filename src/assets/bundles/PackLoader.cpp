/*
 * Opens asset bundles and drives what waits on them through static state that the manager and its
 * operations share. A request starts a transfer for the bundle and its dependencies and queues an
 * operation, which the caller keeps and polls with IsDone. The per-frame Update turns finished
 * transfers into open bundles or recorded errors, then runs the queued operations, which look
 * their bundle up through GetLoadedAssetBundle. The manifest has to be in before other bundles are
 * requested, since it supplies their dependencies and hashes. Open bundles are held weakly here:
 * the asset set keeps them alive, and a closed one is transferred again when next needed.
 */
#include "assets/bundles/PackLoader.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "assets/download/CVerification.h"
#include "assets/files/IoSpecification.h"
#include "base/Log.h"
#include "core/timers/CTaskRunner.h"
#include "engine/app/App.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/bundle/BundleLoader.h"
#include "engine/scene/Task.h"
#include "engine/scene/World.h"

namespace AssetBundles {
namespace {

constexpr std::string_view kFileScheme = "file://";

// Joins with exactly one slash where the folder may or may not end in one: "save" and "save/" with
// "a" both give "save/a". An empty folder gives "a", not the absolute "/a".
std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::filesystem::path localPath(const std::string& address) {
    std::string_view path = address;
    if (path.starts_with(kFileScheme)) path.remove_prefix(kFileScheme.size());
    return std::filesystem::path(std::string(path));
}

}  // namespace

// ---- operations ----

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName)
    : m_bundleName(std::move(bundleName)), m_assetName(std::move(assetName)) {}

// True means "call again next frame". With no bundle, an empty error means it is still on its way;
// a recorded error returns false, so the operation leaves the queue and IsDone reports the
// failure.
bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_requested) return false;
    std::string error;
    if (auto bundle = PackLoader::GetLoadedAssetBundle(m_bundleName, error)) {
        // A bundle of another kind leaves m_asset null, yet the operation still finishes, without
        // an error.
        if (bundle->kind() == "template") m_asset = PackLoader::bundleAssets().templateOf(m_bundleName);
        m_requested = true;
        return false;
    }
    return error.empty();
}

// A failed operation never sets m_requested, so its end is read from the manager's recorded error
// at each poll. Callers should therefore see the failure before clearErrors runs. The lookup can
// also start a transfer, when the bundle or a dependency has been closed meanwhile.
bool AssetBundleLoadAssetOperationFull::IsDone() const {
    if (m_requested) return true;
    std::string error;
    PackLoader::GetLoadedAssetBundle(m_bundleName, error);
    if (error.empty()) return false;
    // m_error is still empty at the first poll that sees the failure, so repeated polls log it
    // once.
    if (m_error.empty()) base::log::error("{}", error);
    m_error = error;
    return true;
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(std::string bundleName)
    : AssetBundleLoadAssetOperationFull(bundleName, "AssetBundleManifest") {}

bool AssetBundleLoadManifestOperation::Update() {
    if (m_requested) return false;
    std::string error;
    auto bundle = PackLoader::GetLoadedAssetBundle(m_bundleName, error);
    if (!bundle) return error.empty();
    m_requested = true;
    std::string why;
    if (auto manifest = engine::Manifest::fromBundle(*bundle, &why)) {
        PackLoader::m_AssetBundleManifest = std::move(*manifest);
    } else {
        PackLoader::recordError(m_bundleName, m_bundleName + " is not a valid asset bundle. " + why);
        // Back to false so that IsDone takes its error branch and finds the error just recorded.
        // Left true, the operation would look done with an empty error().
        m_requested = false;
    }
    return false;
}

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName,
                                                             bool isAdditive, std::function<bool()> wanted,
                                                             std::function<bool()> ready)
    : m_bundleName(std::move(bundleName)),
      m_levelName(std::move(levelName)),
      m_isAdditive(isAdditive),
      m_wanted(std::move(wanted)),
      m_ready(std::move(ready)) {}

// Waits in two stages: first for the bundle and its dependencies, then for m_ready. The scene load
// starts once, after which m_requested ends the updates and IsDone follows m_request.
bool AssetBundleLoadLevelOperation::Update() {
    if (m_requested) return false;
    std::string error;
    if (!PackLoader::GetLoadedAssetBundle(m_bundleName, error)) return error.empty();
    engine::World* world = engine::World::current();
    // Asked before m_ready and again in each frame spent waiting for it, so a job given up during
    // that wait leaves the queue instead of waiting on. An empty m_wanted counts as wanted.
    if ((m_wanted && !m_wanted()) || !world) {
        m_requested = true;
        m_abandoned = true;
        return false;
    }
    if (m_ready && !m_ready()) return true;
    m_requested = true;
    m_request = world->loadScene(m_levelName, m_isAdditive ? engine::LoadMode::Additive : engine::LoadMode::Single);
    return false;
}

// Polling has an effect: the first call that finds a replacing scene load finished closes the
// unused bundles, and m_swept keeps later polls from doing it again. An additive load skips this,
// as the older scenes are still there.
bool AssetBundleLoadLevelOperation::IsDone() const {
    if (m_requested) {
        // An abandoned open ends as done with an empty error(), so callers cannot tell it from a
        // loaded scene by the error alone.
        if (m_abandoned || !m_request) return true;
        if (!m_request->done()) return false;
        // The scenes it replaced are gone: what only the cache still held of them (the map's pages under a machine)
        // goes now, before the new screen's pictures join it, instead of at the next loading overlay, and so do
        // the bundles they were made of (a machine's, back in the lobby).
        if (!m_isAdditive && !std::exchange(m_swept, true)) PackLoader::CloseUnusedBundles();
        return true;
    }
    std::string error;
    PackLoader::GetLoadedAssetBundle(m_bundleName, error);
    if (error.empty()) return false;
    if (m_error.empty()) base::log::error("{}", error);
    m_error = error;
    return true;
}

// ---- the manager ----

void PackLoader::attach(engine::BundleLoader* loader, std::shared_ptr<engine::BundleAssets> assets) {
    // A plain pointer, not owned: the loader must outlive its use here, until reset or another
    // attach. Passing null for either argument falls back to the running game's.
    m_loader = loader;
    m_assets = std::move(assets);
}

// An attached loader wins over the running game's. With neither it throws, as bundleAssets does,
// so code that may run without a game has to check first.
engine::BundleLoader& PackLoader::loader() {
    if (m_loader) return *m_loader;
    engine::App* app = engine::App::current();
    if (!app) throw std::logic_error("bundles opened with no game running");
    return app->bundleLoader();
}

engine::BundleAssets& PackLoader::bundleAssets() {
    if (m_assets) return *m_assets;
    engine::App* app = engine::App::current();
    if (!app) throw std::logic_error("bundles opened with no game running");
    return app->assets();
}

void PackLoader::UnloadUnusedAssets() {
    // Checked now and again in the next frame, because the game or the attached set may be gone by
    // then and bundleAssets would throw.
    const auto cached = [] { return m_assets || engine::App::current(); };
    if (!cached()) return;
    core::CTaskRunner::getInstance().RunStartTask(engine::waitThen(engine::nextFrame(), [cached] {
        if (cached()) bundleAssets().unloadUnused();
    }));
}

// Collects the names that must stay, lets the asset set close what it finds unused among the
// others, then drops the closed names from the manager's maps.
std::vector<std::string> PackLoader::CloseUnusedBundles() {
    if (!m_assets && !engine::App::current()) return {};
    // What is on its way stays: the bundles of the opens in flight, with what they depend on.
    std::set<std::string> busy{UTILITY::GetPlatformName()};
    const auto withDependencies = [&busy](const std::string& name) {
        busy.insert(name);
        if (m_AssetBundleManifest)
            for (std::string& dependency : m_AssetBundleManifest->dependencies(name))
                busy.insert(std::move(dependency));
    };
    // An operation can still be queued with its bundle already open, for example a scene waiting
    // for its ready callback. If "a" needs "b", both go into busy, so neither is closed under it.
    for (const auto& operation : m_InProgressOperations) withDependencies(operation->bundleName());
    for (const auto* transfers : {&m_DownloadingFromURLs, &m_DownloadingFromSteam})
        for (const auto& entry : *transfers) withDependencies(entry.first);
    // The first callback says which bundles may be closed: those in m_LoadedAssetBundles that are
    // not busy. A bundle that joined the asset set some other way is not offered. The second
    // supplies the dependencies.
    std::vector<std::string> closed = bundleAssets().closeUnused(
        [&busy](const std::string& name) {
            const auto open = m_LoadedAssetBundles.find(name);
            return open != m_LoadedAssetBundles.end() && !busy.contains(name);
        },
        [](const std::string& name) {
            return m_AssetBundleManifest ? m_AssetBundleManifest->dependencies(name) : std::vector<std::string>{};
        });
    // With both entries gone, the next request counts as a new one: it transfers the bundle, reads
    // its dependencies from the manifest again and restarts its count at 1.
    for (const std::string& name : closed) {
        m_LoadedAssetBundles.erase(name);
        m_Dependencies.erase(name);
    }
    return closed;
}

// An entry in the map is no proof that the bundle is open: the weak pointer expires once the last
// holder lets go, while the entry stays until it is next looked up or erased.
bool PackLoader::isOpen(const std::string& bundleName) {
    const auto open = m_LoadedAssetBundles.find(bundleName);
    return open != m_LoadedAssetBundles.end() && !open->second.m_AssetBundle.expired();
}

void PackLoader::SetSourceAssetBundleURL(std::string absolutePath) {
    m_BaseDownloadingURL = join(absolutePath, UTILITY::GetPlatformName());
}

// An empty relative part works too: "pkg" joined with "" gives "pkg/", and the outer join adds no
// second slash before the platform folder.
void PackLoader::SetSourceAssetBundleSreamAssets(std::string relativePath) {
    m_BaseDownloadingStream =
        join(join(KestIO::IoSpecification::STREAM_ASSETS_PATH(), relativePath), UTILITY::GetPlatformName());
}

std::shared_ptr<AssetBundleLoadManifestOperation> PackLoader::Initialize() {
    // Looked up first so that a second call adds no second stepper, which would run Update twice a
    // frame. With no world no object is made, and Update has to be called by other means.
    if (engine::World* world = engine::World::current(); world && !world->find("/PackLoader")) {
        engine::Object& holder = world->createObject("PackLoader");
        holder.addComponent<PackLoaderStep>();
        // A scene load that replaces the others would otherwise destroy the object that drives the
        // very operations waiting on it.
        world->keepAcrossLoads(holder);
    }
    const std::string name = UTILITY::GetPlatformName();
    LoadAssetBundle(name, true);
    auto operation = std::make_shared<AssetBundleLoadManifestOperation>(name);
    m_InProgressOperations.push_back(operation);
    return operation;
}

std::shared_ptr<AssetBundleLoadAssetOperationFull> PackLoader::LoadAssetAsync(std::string bundleName,
                                                                              std::string assetName) {
    info(fmt::format("Loading {} from {} bundle", assetName, bundleName));
    // Has to come before the operation is made, since the moves below empty bundleName.
    LoadAssetBundle(bundleName, false);
    auto operation = std::make_shared<AssetBundleLoadAssetOperationFull>(std::move(bundleName), std::move(assetName));
    m_InProgressOperations.push_back(operation);
    return operation;
}

std::shared_ptr<AssetBundleLoadLevelOperation> PackLoader::LoadLevelAsync(std::string bundleName, std::string levelName,
                                                                          bool isAdditive, std::function<bool()> wanted,
                                                                          std::function<bool()> ready) {
    info(fmt::format("Loading {} from {} bundle", levelName, bundleName));
    LoadAssetBundle(bundleName, false);
    auto operation = std::make_shared<AssetBundleLoadLevelOperation>(std::move(bundleName), std::move(levelName),
                                                                     isAdditive, std::move(wanted), std::move(ready));
    m_InProgressOperations.push_back(operation);
    return operation;
}

void PackLoader::LoadAssetBundle(const std::string& bundleName, bool isLoadingAssetBundleManifest) {
    info(std::string("Loading Asset Bundle ") + (isLoadingAssetBundleManifest ? "Manifest: " : ": ") + bundleName);
    if (!isLoadingAssetBundleManifest && !m_AssetBundleManifest) {
        base::log::error("Please initialize AssetBundleManifest by calling PackLoader.Initialize()");
        return;
    }
    // True means the bundle was already open or in transfer; false means a transfer was just
    // started or the name was refused. The first request for "a" thus loads its dependencies, and
    // a later one only checks them.
    const bool processed = LoadAssetBundleInternal(bundleName, isLoadingAssetBundleManifest);
    if (isLoadingAssetBundleManifest) return;
    if (!processed) {
        LoadDependencies(bundleName);
        return;
    }
    // A dependency whose failure was forgotten (the OK of message 2008) is neither open nor on its way, and the
    // bundle would wait for it for ever: it is asked for again.
    if (auto needs = m_Dependencies.find(bundleName); needs != m_Dependencies.end()) {
        for (const std::string& dependency : needs->second) {
            // Skipping open dependencies keeps a repeated request from raising their count. One
            // with a recorded error is left alone until that error is cleared.
            if (!isOpen(dependency) && !inTransfer(dependency) && !m_DownloadingErrors.contains(dependency))
                LoadAssetBundleInternal(dependency, false);
        }
    }
}

// Needs the manifest, which LoadAssetBundle has checked. It follows the manifest's list for this
// bundle and does not recurse. A bundle with no dependencies gets no entry, which
// GetLoadedAssetBundle reads as nothing to wait for.
void PackLoader::LoadDependencies(const std::string& bundleName) {
    std::vector<std::string> dependencies = m_AssetBundleManifest->dependencies(bundleName);
    if (dependencies.empty()) return;
    m_Dependencies[bundleName] = dependencies;
    for (const std::string& dependency : dependencies) LoadAssetBundleInternal(dependency, false);
}

bool PackLoader::LoadAssetBundleInternal(const std::string& bundleName, bool isLoadingAssetBundleManifest) {
    info("載入檔案:" + bundleName + " ......");
    if (auto open = m_LoadedAssetBundles.find(bundleName); open != m_LoadedAssetBundles.end()) {
        if (!open->second.m_AssetBundle.expired()) {
            // Requests made during the transfer are not counted: two before it ends leave the
            // count at 1, and the next makes it 2. Closing goes by what the asset set finds
            // unused, not by this number.
            ++open->second.m_ReferencedCount;
            info("檔案:" + bundleName + " 已經載入過");
            return true;
        }
        m_LoadedAssetBundles.erase(open);  // closed since: opened again
    }
    if (inTransfer(bundleName)) {
        info("檔案:" + bundleName + " 正在載入列表中");
        return true;
    }
    // A name is one plain file name: anything else would read outside the bundle folders.
    if (!engine::Bundle::isValidName(bundleName)) {
        recordError(bundleName, "refused bundle name '" + bundleName + "'");
        return false;
    }
    // This choice sets both the folder and the transfer map. Update relies on the map to name the
    // right address when the load fails.
    const bool saved = assets::CVerification::GetInstance().CheckVerificationLocalData(bundleName);
    const std::string address = join(saved ? m_BaseDownloadingURL : m_BaseDownloadingStream, bundleName);
    std::shared_ptr<engine::BundleLoad> load;
    if (isLoadingAssetBundleManifest) {
        info("載入檔案:" + bundleName + " 從 " + address);
        load = loader().openFile(bundleName, localPath(address));
    } else {
        info("載入檔案:" + bundleName + " 從快取 " + address);
        // The hash comes from the manifest, so the manifest bundle itself is opened without one.
        load = loader().openFile(bundleName, localPath(address), m_AssetBundleManifest->hash(bundleName));
    }
    (saved ? m_DownloadingFromURLs : m_DownloadingFromSteam)[bundleName] = std::move(load);
    return false;
}

// Three outcomes: a bundle is ready to use, null with an error has failed, null without one is
// still to come. The error is written on failure only, so callers must pass in an empty string.
std::shared_ptr<const engine::Bundle> PackLoader::GetLoadedAssetBundle(const std::string& bundleName,
                                                                       std::string& error) {
    // A recorded error wins even over an open bundle, and a later successful transfer does not
    // remove it. A retry therefore has to clear the error first.
    if (auto failed = m_DownloadingErrors.find(bundleName); failed != m_DownloadingErrors.end()) {
        error = failed->second;
        return nullptr;
    }
    auto open = m_LoadedAssetBundles.find(bundleName);
    if (open == m_LoadedAssetBundles.end()) return nullptr;
    auto bundle = open->second.m_AssetBundle.lock();
    if (!bundle) {
        // Closed while an open of it waited its turn: opened again, and the open waits for that.
        m_LoadedAssetBundles.erase(open);
        LoadAssetBundle(bundleName, false);
        return nullptr;
    }
    if (auto needs = m_Dependencies.find(bundleName); needs != m_Dependencies.end()) {
        for (const std::string& dependency : needs->second) {
            // A failed dependency does not hold the bundle back: it is handed out without it.
            if (m_DownloadingErrors.contains(dependency)) continue;
            if (!isOpen(dependency)) {
                // Stops at the first dependency that is not open. If "b" and "c" were both closed,
                // "b" is requested now and "c" once "b" is open.
                if (!inTransfer(dependency)) LoadAssetBundleInternal(dependency, false);
                return nullptr;
            }
        }
    }
    return bundle;
}

int PackLoader::referenceCount(const std::string& bundleName) {
    auto open = m_LoadedAssetBundles.find(bundleName);
    return open == m_LoadedAssetBundles.end() ? 0 : open->second.m_ReferencedCount;
}

bool PackLoader::inTransfer(const std::string& bundleName) {
    return m_DownloadingFromURLs.contains(bundleName) || m_DownloadingFromSteam.contains(bundleName);
}

void PackLoader::recordError(const std::string& bundleName, std::string error) {
    m_DownloadingErrors[bundleName] = std::move(error);
}

void PackLoader::info(std::string_view line) {
    if (m_LogMode == LogMode::All) base::log::info("{}", line);
}

// Transfers go before operations, so an operation whose last bundle arrived in this frame can go
// on in the same frame.
void PackLoader::Update() {
    std::vector<std::string> dropped;
    auto walk = [&](std::map<std::string, std::shared_ptr<engine::BundleLoad>>& transfers, bool fromSaved) {
        for (auto& [name, load] : transfers) {
            if (!load->isDone()) continue;
            if (load->bundle()) {
                // Stored weakly, so the asset set has to take the bundle before the finished load,
                // which still holds it, is erased below.
                m_LoadedAssetBundles[name] = LoadedAssetBundle{load->bundle(), 1};
                // The same open bundle may be there already (the start-up scene's): adding it again would drop
                // the assets built from it.
                if (bundleAssets().find(name) != load->bundle()) bundleAssets().add(load->bundle());
            } else if (load->error().empty() && !fromSaved) {
                base::log::error("轉換檔案 失敗!!! bundle == null");
                recordError(name, name + " is not a valid asset bundle.");
            } else {
                base::log::error("載入檔案 失敗: {}", load->error());
                const std::string from = join(fromSaved ? m_BaseDownloadingURL : m_BaseDownloadingStream, name);
                recordError(name, fmt::format("Failed downloading bundle {} from {}: {}", name, from, load->error()));
            }
            // Erasing here would invalidate the iterator of the running loop, so names are
            // gathered first and erased after it.
            dropped.push_back(name);
        }
        for (const std::string& name : dropped) transfers.erase(name);
        dropped.clear();
    };
    walk(m_DownloadingFromURLs, true);
    walk(m_DownloadingFromSteam, false);

    for (size_t i = 0; i < m_InProgressOperations.size();) {
        // The index and this copy of the pointer stay valid if a callback run by the operation
        // starts another open and the vector reallocates. Such a new operation is reached in this
        // same pass, as the size is read again.
        auto operation = m_InProgressOperations[i];
        if (operation->Update()) {
            ++i;
        } else {
            // The index stays put because the next operation slides into the slot: with A, B, C
            // and B finished at 1, C moves to 1 and runs next.
            m_InProgressOperations.erase(m_InProgressOperations.begin() + std::ptrdiff_t(i));
        }
    }
}

// The bundle folders and the log mode keep their values. An unfinished operation that a caller
// still holds is no longer updated.
void PackLoader::reset() {
    m_AssetBundleManifest.reset();
    m_LoadedAssetBundles.clear();
    m_DownloadingFromURLs.clear();
    m_DownloadingFromSteam.clear();
    m_DownloadingErrors.clear();
    m_InProgressOperations.clear();
    m_Dependencies.clear();
    m_loader = nullptr;
    m_assets.reset();
}

}  // namespace AssetBundles
