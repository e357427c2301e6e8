#include "engine/app/App.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <thread>

#include "base/Log.h"
#include "engine/app/PlatformInput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/bundle/BundleLoader.h"
#include "engine/bundle/Manifest.h"
#include "engine/gfx/RenderWorld.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/PackedFiles.h"
#include "engine/platform/System.h"
#include "engine/platform/WebLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"

namespace engine {

namespace {

App* g_current = nullptr;

// Frames further behind than this are dropped rather than run in a burst after a stall (a debugger, a slow disk).
constexpr int kMaxFramesBehind = 5;

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::filesystem::path bundleFolder(const AppOptions& options) {
    return options.packed / "app" / "Android";
}

// Decoded pictures are buffers of megabytes that come and go as screens load. Past this size each is mapped apart
// and given back to the system when freed; the allocator would otherwise raise its threshold at the first such free
// and keep every later one in its heap, so that a player who has seen every screen held them all.
constexpr int kMappedAllocationBytes = 1 << 20;

}  // namespace

std::unique_ptr<App> App::create(const AppOptions& options, std::string* error) {
    mallopt(M_MMAP_THRESHOLD, kMappedAllocationBytes);
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    const std::filesystem::path manifestPath = bundleFolder(options) / Manifest::kBundleName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(manifestPath, ec)) {
        return fail("no packed content in " + options.packed.string() + " (run marlowen-pack, or give --packed DIR)");
    }
    auto opened = Bundle::openFile(Manifest::kBundleName, manifestPath);
    if (!opened.bundle) return fail(manifestPath.string() + ": " + opened.error);
    std::string why;
    auto manifest = Manifest::fromBundle(*opened.bundle, &why);
    if (!manifest) return fail(manifestPath.string() + ": " + why);

    std::unique_ptr<App> app(new App);
    app->m_options = options;
    app->m_random.seed(options.seed);
    app->m_manifest = std::make_unique<Manifest>(std::move(*manifest));
    // Before the first thread of the client starts: the environment stays as it is from here on.
    platform::quietLibraryLogs();
    app->m_bundles = std::make_unique<BundleLoader>();
    // The first scene's bundles open, and their atlas pages decode, on their threads while the window is made.
    if (!options.firstScene.empty()) app->m_firstOpens = app->openBundlesOf(options.firstScene);
    app->m_window = gfx::Window::open(options.window, &why);
    if (!app->m_window) return fail(why);

    if (!platform::PackedFiles::initialised()) platform::PackedFiles::initialise(options.packed / "app");
    app->m_world = std::make_unique<World>(WorldOptions{.clock = options.clock});
    app->m_audio = std::make_unique<AudioSystem>(AudioSystem::Options{.openDevice = options.sound});
    app->m_audio->attach(*app->m_world);
    app->m_web = std::make_unique<platform::WebLoader>();
    app->m_assets = BundleAssets::create();
    app->m_assets->add(opened.bundle);
    app->m_world->setSceneSource(app->m_assets);
    app->m_world->setAssetResolver(app->m_assets);
    if (!installInterface(*app->m_world, options.packed / "app" / "fonts", &why)) return fail(why);

    app->m_previous = g_current;
    g_current = app.get();
    return app;
}

App::~App() {
    if (g_current == this) g_current = m_previous;
    // The world goes first: its components hold channels, textures and requests of the systems below.
    m_world.reset();
    m_audio.reset();
    m_bundles.reset();
    m_web.reset();
}

App* App::current() {
    return g_current;
}

std::shared_ptr<SceneOpening> App::openScene(std::string name) {
    auto opening = std::make_shared<SceneOpening>();
    opening->name = std::move(name);
    startBundles(opening);
    return opening;
}

std::vector<std::shared_ptr<BundleLoad>> App::openBundlesOf(const std::string& name) {
    const std::string bundle = lowerCase(name);
    std::vector<std::shared_ptr<BundleLoad>> loads;
    if (!m_manifest->contains(bundle)) return loads;
    std::vector<std::string> names = m_manifest->dependencies(bundle);
    names.push_back(bundle);
    for (const std::string& each : names)
        loads.push_back(m_bundles->openFile(each, bundleFolder(m_options) / each, m_manifest->hash(each)));
    return loads;
}

void App::startBundles(const std::shared_ptr<SceneOpening>& opening) {
    const std::string bundle = lowerCase(opening->name);
    auto fail = [opening](std::string why) {
        base::log::error("scene {}: {}", opening->name, why);
        opening->error = std::move(why);
        opening->done = true;
    };
    if (!m_manifest->contains(bundle)) return fail("no bundle '" + bundle + "' in the packed content");

    // Those asked before the window are shared: the same bundles and versions.
    const std::vector<std::shared_ptr<BundleLoad>> loads = openBundlesOf(opening->name);
    m_firstOpens.clear();
    auto waiting = std::make_shared<size_t>(loads.size());
    for (const std::shared_ptr<BundleLoad>& load : loads) {
        load->whenDone(base::Callback<>(m_lifetime, [this, load, opening, waiting, fail] {
            if (!load->bundle()) {
                if (!opening->done) fail("bundle '" + load->name() + "': " + load->error());
                return;
            }
            m_assets->add(load->bundle());
            if (--*waiting > 0 || opening->done) return;
            auto scene = m_world->loadScene(opening->name);
            // The load raises its own event: holding it strongly here would make a cycle that never frees.
            scene->completed.add(base::Callback<>(m_lifetime, [weak = std::weak_ptr<SceneLoad>(scene), opening] {
                if (auto load = weak.lock()) opening->error = load->error();
                opening->done = true;
            }));
        }));
    }
}

void App::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (m_window->handleEvent(event)) continue;
        if (m_windowInput) feedInput(event, m_window->mapping());
    }
}

void App::frame(bool shown) {
    runFrame(shown, nullptr);
}

gfx::Image App::capture() {
    gfx::Image picture;
    runFrame(true, &picture);
    return picture;
}

namespace {
// In stepped time a frame waits this long at most for the downloads asked so far; a stalled one goes on next frame.
constexpr std::chrono::milliseconds kSteppedTransferWait{3000};
}  // namespace

namespace {

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The CPU time of the whole process, all its threads (the GL driver's and the sound's too).
double processCpuSeconds() {
    timespec used{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0) return 0;
    return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

/// The player did something this frame: moved or held the pointer, typed, scrolled or held a key.
bool inputActive() {
    if (!Input::pointerSamples().empty() || Input::pointerHeld() || !Input::inputString().empty() ||
        Input::wheelDelta() != glm::vec2(0.0f)) {
        return true;
    }
    for (int k = 0; k < kKeyCount; ++k)
        if (Input::getKey(Key(k))) return true;
    return false;
}

}  // namespace

void App::runFrame(bool shown, gfx::Image* picture) {
    pollEvents();
    if (m_options.clock == ClockMode::Stepped) m_web->waitForTransfers(kSteppedTransferWait);
    m_web->poll();
    if (m_options.clock == ClockMode::Stepped) m_bundles->waitForOpens();
    m_bundles->poll();
    // A game left alone on the real-time clock draws fewer frames; a captured frame is always drawn.
    if (shown && !picture && m_options.clock != ClockMode::Stepped)
        shown = m_restPace.drawFrame(secondsNow(), processCpuSeconds(), gfx::Renderer::screenCovered());
    m_world->step(shown);
    if (m_options.clock != ClockMode::Stepped) m_restPace.noteInput(inputActive(), secondsNow());
    if (!shown) {
        m_window->renderer().undrawnFrame();
        gfx::RenderWorld::instance().warmFrame(m_window->renderer());
        return;
    }
    if (picture) *picture = m_window->renderer().readPixels();
    m_window->present();
}

bool App::quitting() const {
    return m_window->closeRequested() || platform::quitRequested();
}

int App::run() {
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameClock::kFramePeriod));
    auto next = Clock::now();
    while (!quitting()) {
        frame(true);
        next += period;
        const auto now = Clock::now();
        if (now - next > period * kMaxFramesBehind) next = now;
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace engine
