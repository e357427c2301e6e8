/*
 * Starts a real client in a home folder, drives it step by step, and takes it down again. The
 * constructor settles the options and seeds first, then opens the client, attaches the driver and
 * runs frames until the start-up flow is done. After that each step goes through the driver, and
 * check turns a failed reply into a JourneyError. The destructor undoes this in reverse, because
 * the driver refers to the client and the home can go only when nothing uses it.
 */
#include "app/Journey.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "core/settings/Preferences.h"
#include "engine/app/App.h"
#include "engine/fx/ParticleRandom.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "login/scene/CLoginMainProcess.h"

namespace app {

namespace {

// mkdtemp replaces the six X's in place with a unique ending and creates the folder, so afterwards
// pattern holds the real path. It needs a writable buffer, hence the string and its data().
std::filesystem::path makeHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "marlowen-journey-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw JourneyError("cannot make a home folder in " + pattern);
    return pattern;
}

}  // namespace

std::shared_ptr<PracticeServer> Journey::startServer(PracticeServer::Options options, std::string* error) {
    if (!options.guideStart) options.guideStart = kGuideFinished;
    return PracticeServer::start(options, error);
}

Journey::Journey(const Options& options) {
    ClientOptions client = options.client;
    // m_ownHome is set only here, when the caller named no home. The destructor removes just that
    // folder, so a home given by the caller stays on disk.
    if (client.home.empty()) client.home = m_ownHome = makeHome();
    // The caller's client options win; the journey's own defaults fill in only what they leave
    // open.
    if (!client.practiceSignIn) client.practiceSignIn = options.signIn;
    if (!client.practiceBanners) client.practiceBanners = options.banners;
    if (!client.practiceGuide) client.practiceGuide = options.guide;
    // The practice server draws from the journey's seed too, so a journey meets the same prizes on every run.
    if (std::ranges::find(client.serverArguments, "--seed") == client.serverArguments.end()) {
        // The flag and its value go in as two arguments, "--seed" and "1" for the default seed. A
        // --seed the caller already passed is kept.
        client.serverArguments.insert(client.serverArguments.end(), {"--seed", std::to_string(options.seed)});
    }
    std::string error;
    auto setup = prepareClient(client, &error);
    if (!setup) throw JourneyError(error);
    m_setup = std::move(*setup);
    if (!options.startScene.empty()) m_setup.settings.startScene = options.startScene;
    m_setup.app.window.size = options.size;
    m_setup.app.window.fullscreen = false;
    m_setup.app.seed = options.seed;
    m_setup.app.sound = options.sound;
    m_setup.app.clock = options.realTime ? engine::ClockMode::RealTime : engine::ClockMode::Stepped;
    // Both random sources are seeded before the client opens, so whatever they draw during the
    // opening repeats too. The tween seed keeps the low 32 bits only: 4294967297 seeds it like 1.
    engine::ParticleRandom::setSeedSource(options.seed);
    engine::tween::setRandomSeed(uint32_t(options.seed));

    // The client gets a pointer to this member, so the clock must outlive it, and it has to be set
    // before openClient reads the setup.
    if (options.steppedTransport) m_setup.transportClock = &m_transportClock;
    m_client = openClient(m_setup, &error);
    if (!m_client) throw JourneyError(error);
    if (options.steppedTransport) {
        // Following the frames: 100 ms every three frames, 1/30 s a frame in whole milliseconds.
        m_client->world().addPhaseHook(
            engine::Phase::Input,
            base::Callback<>(m_client->lifetime(),
                             [this, frame = 0, last = std::chrono::steady_clock::now()]() mutable {
                                 const auto now = std::chrono::steady_clock::now();
                                 const auto wall = std::chrono::duration_cast<base::Millis>(now - last);
                                 // Taken on every frame, also while the clock follows the frames,
                                 // so that switching back to wall time does not add the whole
                                 // stretch in between at once.
                                 last = now;
                                 if (m_transportFollowsFrames) {
                                     // Frames 1 and 2 add 33 ms and frame 3 adds 34, so 30 frames
                                     // make exactly 1000 ms. The count moves only in this branch,
                                     // so the pattern resumes where it stopped.
                                     m_transportClock.advance(base::Millis(++frame % 3 == 0 ? 34 : 33));
                                 } else {
                                     m_transportClock.advance(wall);
                                 }
                             }));
    }
    m_driver = std::make_unique<engine::Driver>(*m_client);
    // The opening advances only as frames are stepped, so it is polled between them; a client that
    // quits ends the wait as well.
    auto opening = startUp(*m_client, m_setup);
    while (!opening->done && !m_client->quitting()) m_driver->step();
    if (!opening->error.empty()) throw JourneyError("scene " + opening->name + ": " + opening->error);
    m_driver->step();  // The scene comes in at the end of a frame; one more lays it out as the player first sees it.
}

Journey::~Journey() {
    // The driver was built on a reference to the client and must go before it.
    m_driver.reset();
    m_client.reset();
    // The preferences go with the client: saved to its home now, so that the next client of the process (which may
    // take the same home again) reads them from disk instead of having them written over its own later.
    core::Preferences::reopen();
    m_setup.server.reset();  // Its database lies in the home removed below.
    // With an error code, remove_all reports a failure instead of throwing, which would end the
    // process from a destructor. A folder that cannot be removed is left behind.
    std::error_code ec;
    if (!m_ownHome.empty()) std::filesystem::remove_all(m_ownHome, ec);
}

// The step names the command in the error, so a failed press of BtnOk reads "click BtnOk: "
// followed by the driver's reason. On success the reply's text is returned, which text and tree
// pass on and the chaining steps drop.
std::string Journey::check(const engine::DriveReply& reply, std::string_view step) {
    if (!reply.ok) throw JourneyError(fmt::format("{}: {}", step, reply.text));
    return reply.text;
}

Journey& Journey::press(std::string_view name) {
    check(m_driver->click(name), fmt::format("click {}", name));
    return *this;
}

Journey& Journey::hold(std::string_view name, double seconds) {
    check(m_driver->hold(name, seconds), fmt::format("hold {} {}", name, seconds));
    return *this;
}

Journey& Journey::drag(std::string_view name, float dx, float dy) {
    check(m_driver->drag(name, {dx, dy}), fmt::format("drag {} {} {}", name, dx, dy));
    return *this;
}

Journey& Journey::type(std::string_view text) {
    check(m_driver->type(text), "type");
    return *this;
}

Journey& Journey::key(std::string_view name) {
    check(m_driver->key(name), fmt::format("key {}", name));
    return *this;
}

Journey& Journey::waitFor(std::string_view name, double seconds) {
    check(m_driver->wait(name, seconds), fmt::format("wait {}", name));
    return *this;
}

Journey& Journey::readyFor(std::string_view name, double seconds) {
    check(m_driver->ready(name, seconds), fmt::format("ready {}", name));
    return *this;
}

Journey& Journey::frames(int count) {
    check(m_driver->frames(count), "frames");
    return *this;
}

Journey& Journey::shot(const std::filesystem::path& png) {
    check(m_driver->shot(png), "shot");
    return *this;
}

// Returns the reply and not the journey, so it ends a chain of steps.
std::string Journey::text(std::string_view name) {
    return check(m_driver->text(name), fmt::format("text {}", name));
}

std::string Journey::tree(std::string_view name) {
    return check(m_driver->tree(name), fmt::format("tree {}", name));
}

// The scene is looked up on each call and a null one counts as not signed in, so this can be
// polled before the login scene exists.
bool signedIn() {
    Login::CLoginMainProcess* scene = Login::CLoginMainProcess::m_logMainProcess();
    return scene && scene->protocol().lobbyNumber() == 1;
}

}  // namespace app
