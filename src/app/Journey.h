#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/Client.h"
#include "base/Clock.h"
#include "engine/app/Driver.h"

namespace app {

/// A step of a journey that did not go as a player would expect (a covered button, a screen that never came).
class JourneyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real client on its first screen, played through the drive commands: what journey tests and the drive tool
/// run. Time is stepped unless `realTime`; frames are drawn only for shots. Each step throws `JourneyError` with the
/// driver's reason when it fails; `driver()` answers without throwing, for steps that are meant to fail.
class Journey {
public:
    /// The novice-guide progress of a player who has finished the guide.
    static constexpr int kGuideFinished = 500;

    struct Options {
        ClientOptions client;        // Empty home: a fresh folder of its own, removed at the end.
        glm::ivec2 size{1280, 720};  // Window points (under SDL_VIDEODRIVER=offscreen, the picture's pixels).
        uint64_t seed = 1;           // The game's and its practice server's random source, particle effects and shakes.
        bool realTime = false;
        bool sound = false;      // Journeys run silent unless asked.
        std::string startScene;  // In place of the settings' first scene (a gallery); empty: the start-up flow.
        /// The transport's clock is the journey's: it follows the wall clock, and while `transportFollowsFrames` is on
        /// it moves 1/30 s with each frame instead, so that its time-outs (a silent line, a reconnect) pass in frames.
        bool steppedTransport = false;
        /// The practice server's daily sign-in, when the home's settings do not say (practice-sign-in): off, so
        /// that a journey's lobby is the map unless it asks for the sign-in.
        bool signIn = false;
        /// The practice server's banners, when the home's settings do not say (practice-banners): off, likewise.
        bool banners = false;
        /// A new player's novice-guide progress, when the home's settings do not say (practice-guide): the guide
        /// finished, so that a journey's lobby is the map unless it walks the guide.
        int guide = kGuideFinished;
    };
    /// A practice server that a test or a tool runs of its own and hands its journeys (by gateway): `options` as
    /// `PracticeServer::start` takes them, a new player past the novice guide, as on a journey's own server, unless
    /// they give a guide start of their own.
    static std::shared_ptr<PracticeServer> startServer(PracticeServer::Options options, std::string* error);

    /// Opens the client and waits for its first screen; throws JourneyError when it cannot.
    Journey() : Journey(Options{}) {}
    explicit Journey(const Options& options);
    ~Journey();
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;

    Journey& press(std::string_view name);
    Journey& hold(std::string_view name, double seconds);
    Journey& drag(std::string_view name, float dx, float dy);
    Journey& type(std::string_view text);
    Journey& key(std::string_view name);
    Journey& waitFor(std::string_view name, double seconds = engine::DriveCommand::kDefaultWaitSeconds);
    /// Waits until the control takes clicks (its dialog open, nothing over it).
    Journey& readyFor(std::string_view name, double seconds = engine::DriveCommand::kDefaultWaitSeconds);
    Journey& frames(int count);
    /// Runs frames until `done`; false once `seconds` of game time and as many of wall time have both passed (what a
    /// journey waits for mostly comes from the server or a download, which keep the wall clock's pace).
    bool until(const std::function<bool()>& done, double seconds) { return m_driver->until(done, seconds); }
    Journey& shot(const std::filesystem::path& png);
    std::string text(std::string_view name);
    std::string tree(std::string_view name = {});

    engine::App& client() { return *m_client; }
    engine::Driver& driver() { return *m_driver; }
    const Settings& settings() const { return m_setup.settings; }
    /// With `steppedTransport`: the transport's time moves with the frames (on) or with the wall clock (off).
    void transportFollowsFrames(bool on) { m_transportFollowsFrames = on; }
    /// The practice server that the client started as its child; none when the options named a gateway or host.
    PracticeServer* server() const { return m_setup.server.get(); }
    /// Errors logged since the client opened.
    std::vector<std::string> loggedErrors() const { return m_driver->loggedErrors(); }

private:
    std::string check(const engine::DriveReply& reply, std::string_view step);

    std::filesystem::path m_ownHome;
    base::ManualClock m_transportClock;
    bool m_transportFollowsFrames = false;
    ClientSetup m_setup;
    std::unique_ptr<engine::App> m_client;
    std::unique_ptr<engine::Driver> m_driver;
};

/// Whether the client is signed in: its login has reached the lobby's service.
bool signedIn();

}  // namespace app
