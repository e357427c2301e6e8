#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/Lifetime.h"
#include "engine/app/RestPace.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Window.h"
#include "engine/scene/Clock.h"

namespace engine {

class AudioSystem;
class BundleAssets;
class BundleLoad;
class BundleLoader;
class Manifest;
class World;
namespace platform {
class WebLoader;
}

struct AppOptions {
    gfx::WindowOptions window;
    ClockMode clock = ClockMode::Stepped;
    bool sound = true;  // false: no sound device is opened (the game runs silent)
    /// The packer's output folder: its `app/` holds the fonts and the start-up bundles.
    std::filesystem::path packed;
    uint64_t seed = 1;  // of the game's random source
    /// The scene that `openScene` opens first, if known: its bundles start opening, and their pictures decoding,
    /// before the window and the GL context are made, which take a while.
    std::string firstScene;
};

/// A scene being opened from packed bundles: first its bundle and the bundles it depends on, then the scene itself.
struct SceneOpening {
    std::string name;
    bool done = false;
    std::string error;  // Empty unless it failed.
};

/// The running client: the window, the world, the sound, the web loader and the bundle loader, advanced one frame at a
/// time at a fixed 30 frames a second. Window events become the interface's pointer and key input (the mouse is the
/// one touch, Escape the back key); the window itself handles F11, resizing and closing. Engine thread; one at a time.
class App {
public:
    /// Opens the window and the sound; null, with one line in `error`, when there is no display, no GL context or no
    /// packed content.
    static std::unique_ptr<App> create(const AppOptions& options, std::string* error = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* current();

    World& world() { return *m_world; }
    gfx::Window& window() { return *m_window; }
    AudioSystem& audio() { return *m_audio; }
    platform::WebLoader& web() { return *m_web; }
    BundleLoader& bundleLoader() { return *m_bundles; }
    BundleAssets& assets() { return *m_assets; }
    const Manifest& manifest() const { return *m_manifest; }
    const AppOptions& options() const { return m_options; }
    /// The game's one random source, seeded from the options so that a run can be repeated.
    std::mt19937_64& random() { return m_random; }

    /// Opens the scene `name` (in the bundle named after it in lower case) from the packed application folder, with
    /// its dependencies, and loads it in place of the current scenes. Follow it by running frames.
    std::shared_ptr<SceneOpening> openScene(std::string name);

    /// One frame: window events and input, the loaders' results, the world's step (drawn when `shown`), and the
    /// picture presented when shown.
    void frame(bool shown = true);
    /// Runs one shown frame and returns its picture, read before it is presented.
    gfx::Image capture();
    /// Runs paced frames until the window closes or the game asks to quit; returns the exit status.
    int run();
    /// The window was closed or the game asked to quit.
    bool quitting() const;

    /// Whether the window's events reach the input (off in the drive tool, which feeds the input itself).
    void setWindowInput(bool on) { m_windowInput = on; }

    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    App() = default;
    void pollEvents();
    void runFrame(bool shown, gfx::Image* picture);
    void startBundles(const std::shared_ptr<SceneOpening>& opening);
    /// The bundles of scene `name` with those it depends on, last its own, from the packed application folder.
    std::vector<std::shared_ptr<BundleLoad>> openBundlesOf(const std::string& name);

    AppOptions m_options;
    std::unique_ptr<gfx::Window> m_window;
    std::unique_ptr<World> m_world;
    std::unique_ptr<AudioSystem> m_audio;
    std::unique_ptr<platform::WebLoader> m_web;
    std::unique_ptr<BundleLoader> m_bundles;
    std::vector<std::shared_ptr<BundleLoad>>
        m_firstOpens;  // the first scene's, asked before the window; until it opens
    std::shared_ptr<BundleAssets> m_assets;
    std::unique_ptr<Manifest> m_manifest;
    std::mt19937_64 m_random;
    bool m_windowInput = true;
    RestPace m_restPace;  // the real-time clock's fewer pictures while the player is away
    App* m_previous = nullptr;
    base::Lifetime m_lifetime;
};

}  // namespace engine
