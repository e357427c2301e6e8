#include "assets/bundles/CBundleLoadMgr.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <utility>
#include <vector>

#include "assets/Hooks.h"
#include "assets/bundles/PackLoader.h"
#include "assets/download/CFileLimitation.h"
#include "assets/download/CVerification.h"
#include "assets/files/IoSpecification.h"
#include "assets/jobs/CAssetBundleData.h"
#include "base/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/bundle/Manifest.h"
#include "engine/gfx/PixelJob.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/World.h"

namespace assets {

using AssetBundles::PackLoader;

namespace {

// Marks a bundle's file step as running for as long as it lives; a task that ends early still lets go.
struct FetchGuard {
    explicit FetchGuard(const std::string& name) : m_name(name) { CBundleLoadMgr::m_fetching.insert(m_name); }
    ~FetchGuard() { CBundleLoadMgr::m_fetching.erase(m_name); }
    FetchGuard(const FetchGuard&) = delete;
    FetchGuard& operator=(const FetchGuard&) = delete;
    std::string m_name;
};

// The longest a screen waits for its pictures to decode before it is made all the same (a slow machine's first
// frame then waits for the rest).
constexpr std::chrono::seconds kPictureWait{5};
// Seconds of sound decoded ahead of a screen a frame: some milliseconds of the frame.
constexpr double kSoundSecondsAFrame = 2.0;
// Sprites made ahead of a screen a frame.
constexpr double kSpritesAFrame = 64;
// The most frames a screen waits for its pictures to go up before it is made all the same (a frame sends about one
// 1024 x 1024 picture up).
constexpr int kPicturesUpFrames = 30;

// The bundle's pictures began decoding on the loading threads when it opened: a screen is made once they are done,
// so that its first frame waits for no decode. On a stepped clock the frame waits instead, as it waits for bundle
// opens, so that the screen comes on the same frame every run.
engine::Task picturesDecoded(std::string name) {
    const engine::World* world = engine::World::current();
    // A bundle opened before (its screen made and gone since) decodes its pictures again from here.
    PackLoader::bundleAssets().prefetchPictures(name);
    const auto bundle = PackLoader::bundleAssets().find(name);
    if (bundle && world && world->clock().mode() == engine::ClockMode::Stepped) {
        engine::gfx::waitForPrefetches(bundle.get());
    } else if (bundle) {
        const auto until = std::chrono::steady_clock::now() + kPictureWait;
        co_await engine::until([keep = bundle.get(), until] {
            return engine::gfx::prefetchesDone(keep) || std::chrono::steady_clock::now() > until;
        });
    }
}

// Decodes the sounds of the open bundle not built yet on a thread of their own, as the sounds' loader makes them,
// while the frames go on, and hands them to the bundle cache; one that does not decode is left to the loader, which
// names the fault.
engine::Task soundsDecodedAside(std::string name) {
    auto& assets = PackLoader::bundleAssets();
    const auto bundle = assets.find(name);
    if (!bundle) co_return;
    std::vector<std::pair<std::string, std::string>> files;  // each sound, and its file
    for (const engine::BundleAsset* sound : bundle->assets("sounds"))
        if (!sound->file.empty() && !assets.built(name, "sounds", sound->name))
            files.emplace_back(sound->name, sound->file);
    if (files.empty()) co_return;
    using Clips = std::vector<std::pair<std::string, std::shared_ptr<engine::AudioClip>>>;
    auto decoding = std::async(std::launch::async, [bundle, files] {
        Clips clips;
        for (const auto& [sound, file] : files)
            if (const auto bytes = bundle->file(file))
                if (auto made = engine::AudioClip::fromOgg(sound, *bytes)) clips.emplace_back(sound, made.clip);
        return clips;
    });
    co_await engine::until(
        [&decoding] { return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    for (auto& [sound, clip] : decoding.get()) assets.adopt(name, "sounds", sound, std::move(clip));
}

// Sends the decoded pictures of the bundle up to the GPU, first in line, over the frames before its screen is made:
// a screen that shows with no overlay over it (a dialog, or the login screen as its overlay lifts) would send them
// up whole in its first frame.
engine::Task picturesUp(std::string name) {
    // Its sprites made a few dozen a frame (each reads its entry, and the first of a page reads the page's file).
    size_t next = 0;
    const auto one = [](const std::shared_ptr<void>&) { return 1.0; };
    while (!PackLoader::bundleAssets().buildAhead(name, "sprites", one, kSpritesAFrame, next))
        co_await engine::nextFrame();
    const auto pictures = PackLoader::bundleAssets().pictures(name);
    // Their pixels stay until each is drawn: what the screen makes as it starts may read them (a repeating picture
    // cut from a page), which would otherwise decode the page again.
    for (const auto& picture : pictures) picture->keepPixelsUntilDrawn();
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) engine::gfx::Texture::uploadSoon(*it);
    const auto up = [&pictures] {
        if (!engine::gfx::Renderer::current()) return true;  // nothing draws, nothing goes up
        return std::ranges::all_of(pictures, [](const auto& p) { return p->resident(); });
    };
    for (int frame = 0; frame < kPicturesUpFrames && !up(); ++frame) co_await engine::nextFrame();
}

}  // namespace
using EDownloadCompleteType = CAssetBundleEnum::EDownloadCompleteType;

CBundleLoadMgr& CBundleLoadMgr::getInstance() {
    if (CBundleLoadMgr* loader = m_loadBundle.get()) return *loader;
    engine::World* world = engine::World::current();
    if (!world) throw std::logic_error("the bundle loader needs a running world");
    engine::Object& holder = world->createObject(CLASS_NAEM);
    return holder.addComponent<CBundleLoadMgr>();
}

void CBundleLoadMgr::Awake() {
    if (!m_loadBundle) m_loadBundle = this;
    m_sAssetBundleURL = KestIO::IoSpecification::DEFAULT_READ_WWW_PATH();
}

void CBundleLoadMgr::Start() {
    startTask(initialise());
}

void CBundleLoadMgr::OnDestroy() {
    if (m_loadBundle.get() == this || !m_loadBundle) m_loadBundle = nullptr;
}

void CBundleLoadMgr::SetAssetBundleSource() {
    PackLoader::SetSourceAssetBundleURL(m_sAssetBundleURL);
    PackLoader::SetSourceAssetBundleSreamAssets("");
}

engine::Task CBundleLoadMgr::initialise() {
    world().keepAcrossLoads(object());
    SetAssetBundleSource();
    for (;;) {
        auto manifest = PackLoader::Initialize();
        co_await engine::until([manifest] { return manifest->IsDone(); });
        if (PackLoader::manifest() || !canAsk()) break;
        co_await askToRetry();
    }
    m_bInitialized = true;
}

bool CBundleLoadMgr::canAsk() {
    return !hooks().showSystemMessage.empty();
}

void CBundleLoadMgr::retryFailed() {
    PackLoader::clearErrors();
    ++m_retries;
}

engine::Task CBundleLoadMgr::askToRetry(std::function<bool()> abandoned) {
    const uint64_t asked = m_retries;
    hooks().showSystemMessage(kMessageBundleFailed, base::Callback<>([] { retryFailed(); }));
    co_await engine::until([asked, abandoned] { return m_retries != asked || (abandoned && abandoned()); });
}

engine::Task CBundleLoadMgr::CreateAssetBundle(std::shared_ptr<CAssetBundleData> data) {
    const std::string& name = data->_sAssetBundleName();
    getInstance();  // any bundle job makes the loader when there is none
    // The manifest first: a bundle it does not list is neither fetched nor opened (a screen without a language
    // companion asks for one all the same).
    if (!m_loadBundle || !m_loadBundle->m_bInitialized)
        co_await engine::until([] { return m_loadBundle && m_loadBundle->m_bInitialized; });
    const engine::Manifest* manifest = PackLoader::manifest();
    if (!manifest || !manifest->contains(name)) {
        if (data->_bInOperation()) base::log::warn("bundle {}: not in the manifest", name);
        data->reply({});
        co_return;
    }
    CFileLimitation::getInstance().LimitFile(name);
    // A scene made once its pictures are up: the pages of the open bundles it depends on (a machine's game, whose
    // pictures went with its last machine) decode while its own file comes.
    if (data->_bGamePicturesFirst())
        for (const std::string& dependency : manifest->dependencies(name))
            PackLoader::bundleAssets().prefetchPictures(dependency);
    bool retriedQuietly = false;
    for (;;) {
        {
            // One file step per bundle at a time: a second job then finds the copy the first one saved, instead of
            // replacing it (and its record) while the first one opens it.
            if (m_fetching.contains(name))
                co_await engine::until([wanted = std::string(name)] { return !m_fetching.contains(wanted); });
            FetchGuard fetching(name);
            co_await data->_downaloaddata()->runAction();
        }
        // A job stopped meanwhile has its file on the device and opens nothing: the scene it belonged to is gone.
        if (!data->_bInOperation()) {
            data->reply({});
            co_return;
        }
        BundleObject result;
        std::string error;
        if (data->_eDownloadCompleteType() == EDownloadCompleteType::TEMPLATE) {
            auto operation = PackLoader::LoadAssetAsync(name, data->_sAssetName());
            co_await engine::until([operation] { return operation->IsDone(); });
            error = operation->error();
            result.prefab = operation->GetAsset();
        } else {
            if (data->_bPicturesFirst()) {
                // Opened first, so that its pictures go up before the scene is made of them (a failure to open is
                // the scene's own, below).
                auto opening = PackLoader::LoadAssetAsync(name, data->_sAssetName());
                co_await engine::until([opening] { return opening->IsDone(); });
                if (opening->error().empty() && data->_bInOperation()) co_await picturesDecoded(name);
                if (opening->error().empty() && data->_bInOperation()) co_await picturesUp(name);
            }
            std::weak_ptr<CAssetBundleData> job = data;
            auto operation = PackLoader::LoadLevelAsync(
                name, data->_sAssetName(), data->_bIsAdditive(),
                [job] {
                    auto alive = job.lock();
                    return alive && alive->_bInOperation();
                },
                data->_bGamePicturesFirst(),
                [job] {
                    // Made in its order among jobs that load side by side.
                    auto alive = job.lock();
                    const auto earlier = alive ? alive->_after() : nullptr;
                    return !earlier || !earlier->_bInOperation();
                });
            co_await engine::until([operation] { return operation->IsDone(); });
            error = operation->error();
        }
        // Another job's download of the same file may have replaced the saved copy while this one opened: when the
        // saved copy passes now, one more try needs no player.
        if (!error.empty() && data->_bInOperation() && !retriedQuietly &&
            CVerification::GetInstance().CheckVerificationLocalData(name)) {
            retriedQuietly = true;
            PackLoader::clearError(name);
            data->renewDownload();
            continue;
        }
        if (!error.empty() && data->_bInOperation() && canAsk()) {
            co_await askToRetry([data] { return !data->_bInOperation(); });
            data->renewDownload();
            continue;
        }
        // What a screen made of the template needs is made ready before it: by the job that makes it, or by one that
        // only opens the template to ready the screen ahead of its time (its pictures first).
        const bool readies = data->_bInstantiateTemplate() || data->_bPicturesFirst();
        if (result.prefab && data->_bInOperation() && readies) co_await picturesDecoded(name);
        if (result.prefab && data->_bInOperation() && readies) {
            // Its sounds decode in full when they are made: made ahead, a few seconds of sound a frame, so that the
            // frame that makes the screen (a bonus game over the reels, with no overlay) decodes none of them.
            const auto seconds = [](const std::shared_ptr<void>& built) {
                const auto clip = std::static_pointer_cast<engine::AudioClip>(built);
                return clip->streamed() ? 0.0 : clip->length();  // a streamed one decodes as it plays
            };
            // A screen shown with no overlay has them decoded on a thread of their own: a clip costs some
            // milliseconds a second of it, more than such a frame can spare.
            if (data->_bPicturesFirst()) co_await soundsDecodedAside(name);
            size_t next = 0;
            while (data->_bInOperation() &&
                   !PackLoader::bundleAssets().buildAhead(name, "sounds", seconds, kSoundSecondsAFrame, next))
                co_await engine::nextFrame();
        }
        if (result.prefab && data->_bInOperation() && data->_bPicturesFirst()) co_await picturesUp(name);
        // Jobs that load side by side are made in their order.
        if (const auto earlier = data->_after(); earlier && earlier->_bInOperation())
            co_await engine::until([earlier] { return !earlier->_bInOperation(); });
        if (result.prefab && data->_bInOperation() && data->_bInstantiateTemplate()) {
            if (engine::World* world = engine::World::current()) {
                engine::Object& instance = world->instantiate(*result.prefab);
                instance.setName(data->_sAssetName());
                result.instance = &instance;
            }
        }
        data->reply(result);
        co_return;
    }
}

void CBundleLoadMgr::reset() {
    m_loadBundle = nullptr;
    m_fetching.clear();
    m_retries = 0;
}

}  // namespace assets
