#include "assets/bundles/CBundleLoadMgr.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <limits>
#include <optional>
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
// What a covered screen's pages send up a frame besides the frame's own share, which doubles it: a machine's two or
// three large pages are up in four or five frames, each some 25 ms more on a quiet machine (the driver takes 3 ms a
// megabyte), so that the overlay's own frames go on.
constexpr size_t kCoveredShare = size_t{4} << 20;
// Frames since their last draw after which the pictures of the screens under a covering overlay leave the GPU, before
// a covered screen's own go up: the overlay's own were drawn on the last one.
constexpr uint64_t kCoveredIdleFrames = 2;

// The bundles' pictures began decoding on the loading threads when they opened: a screen is made once they are
// done, so that its first frame waits for no decode. On a stepped clock the frame waits instead, as it waits for
// bundle opens, so that the screen comes on the same frame every run.
engine::Task picturesDecoded(std::vector<std::string> names) {
    for (const std::string& name : names) {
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

// The bundles whose pages a job sends up first: its own, and those it depends on when it says so.
std::vector<std::string> pictureBundles(const std::string& name, const CPicturesFirst& how) {
    std::vector<std::string> bundles{name};
    if (const engine::Manifest* manifest = PackLoader::manifest(); manifest && how.bDependencies)
        for (std::string& dependency : manifest->dependencies(name))
            if (std::ranges::find(bundles, dependency) == bundles.end()) bundles.push_back(std::move(dependency));
    return bundles;
}

using Pages = std::vector<std::shared_ptr<engine::gfx::Texture>>;

bool allUp(const Pages& pages) {
    if (!engine::gfx::Renderer::current()) return true;  // nothing draws, nothing goes up
    return std::ranges::all_of(pages, [](const auto& page) { return page->resident(); });
}

// While a covered screen waits for its pages, a larger share of them than a frame's own goes up at the end of each
// frame, after its drawing, its time counted in the frame's: the wait is a few frames.
engine::Task sendAhead(std::weak_ptr<const Pages> pages) {
    for (;;) {
        co_await engine::endOfFrame();
        const auto held = pages.lock();
        if (!held || allUp(*held)) co_return;
        const auto start = std::chrono::steady_clock::now();
        engine::gfx::Texture::uploadAhead(kCoveredShare);
        if (engine::gfx::Renderer* renderer = engine::gfx::Renderer::current())
            renderer->countGlTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

double realSeconds() {
    const engine::World* world = engine::World::current();
    return world ? world->clock().realtimeAsDouble() : 0.0;
}

// Sends the decoded pages of the bundles up to the GPU, first in line, over the frames before their screen is made,
// and waits until they are all up or `how` has waited long enough: a screen that shows with no overlay over it (a
// dialog, or the login screen as its overlay lifts) would send them up whole in its first frame, and one made behind
// the loading overlay would stop the overlay's animation for that frame.
engine::Task picturesUp(std::vector<std::string> bundles, CPicturesFirst how) {
    const double since = realSeconds();
    // Their sprites made a few dozen a frame (each reads its entry, and the first of a page reads the page's file),
    // all at once behind an overlay.
    const double spritesAFrame = how.bCovered ? std::numeric_limits<double>::infinity() : kSpritesAFrame;
    const auto one = [](const std::shared_ptr<void>&) { return 1.0; };
    for (const std::string& name : bundles) {
        size_t next = 0;
        while (!PackLoader::bundleAssets().buildAhead(name, "sprites", one, spritesAFrame, next))
            co_await engine::nextFrame();
    }
    auto pages = std::make_shared<Pages>();
    for (const std::string& name : bundles)
        for (auto& page : PackLoader::bundleAssets().pictures(name))
            if (std::ranges::find(*pages, page) == pages->end()) pages->push_back(std::move(page));
    // A shown screen's pixels stay until each is drawn: what it makes as it starts may read them (a repeating
    // picture cut from a page), which would otherwise decode the page again. Behind an overlay, which stays until
    // the screen is ready, that would hold them (16 MB a large page) for all the frames until it lifts.
    if (!how.bCovered)
        for (const auto& page : *pages) page->keepPixelsUntilDrawn();
    // Behind the overlay the screens under it draw nothing, and the scene made next replaces them: their pictures
    // leave the GPU before this screen's join them (one drawn again before it goes up again at its draw), so that
    // both screens' are not held at once, the process's peak (a machine's pages over the map's).
    if (how.bCovered) engine::gfx::Texture::releaseIdle(kCoveredIdleFrames);
    for (auto it = pages->rbegin(); it != pages->rend(); ++it) engine::gfx::Texture::uploadSoon(*it);
    if (how.bCovered && !allUp(*pages))
        if (engine::World* world = engine::World::current()) world->startTask(sendAhead(pages));
    while (!allUp(*pages) && realSeconds() - since <= how.fWaitSeconds) co_await engine::nextFrame();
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
    // The pages of the open bundles whose pictures go up with its own (a machine's game, whose pictures went with
    // its last machine) decode while its own file comes.
    const std::optional<CPicturesFirst> picturesFirst = data->_picturesFirst();
    if (picturesFirst)
        for (const std::string& bundle : pictureBundles(name, *picturesFirst))
            if (bundle != name) PackLoader::bundleAssets().prefetchPictures(bundle);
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
            if (picturesFirst) {
                // Opened first (with the bundles it depends on), so that its pictures go up before the scene is
                // made of them (a failure to open is the scene's own, below).
                auto opening = PackLoader::LoadAssetAsync(name, data->_sAssetName());
                co_await engine::until([opening] { return opening->IsDone(); });
                const auto bundles = pictureBundles(name, *picturesFirst);
                if (opening->error().empty() && data->_bInOperation()) co_await picturesDecoded(bundles);
                if (opening->error().empty() && data->_bInOperation()) co_await picturesUp(bundles, *picturesFirst);
            }
            std::weak_ptr<CAssetBundleData> job = data;
            auto operation = PackLoader::LoadLevelAsync(
                name, data->_sAssetName(), data->_bIsAdditive(),
                [job] {
                    auto alive = job.lock();
                    return alive && alive->_bInOperation();
                },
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
        if (result.prefab && data->_bInOperation() && readies) co_await picturesDecoded({name});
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
        if (result.prefab && data->_bInOperation() && picturesFirst)
            co_await picturesUp(pictureBundles(name, *picturesFirst), *picturesFirst);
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
