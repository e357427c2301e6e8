// marlowen-bench: draws the real client at 1280 x 720 on its heaviest screens and prints one "name value" a line.
//
// The floor is one draw call of two full-screen blended textures and 200 blended 64 x 64 sprites, to glFinish: what
// the machine's GL costs at the least for a busy frame. The screens are measured in frames drawn for real, each to
// glFinish: the map while it turns, every machine in mid-spin, a big win with its coins, each bonus game while it
// plays, each game's own feature while it plays out, each lobby dialog while it opens and the novice guide's mask
// over a lifted button. The floor is timed again in each part of the run, and each screen is weighed against its
// part's, since the load of a shared machine moves it. The "_vs_floor" figures are the worst screen's over its floor:
// `frame` is the median whole frame, `logic` the median frame without the time spent in GL (update, layout and building
// the draw lists), `hitch` the slowest frame outside a loading overlay.
//
// The `rest_*_cores` figures are what the client costs while the player does nothing: the title, the map and a
// machine between spins, each run as the game runs (frames paced by the wall clock and drawn at the rest pace, with
// sound) for --rest-seconds, as the process's CPU time (all its threads: the software renderer's and the mixer's too)
// over that wall time.
//
// SIGTERM, SIGINT and SIGHUP stop a run at the next frame: the parts under way unwind, so that their practice
// servers are stopped and waited for and their folders removed, and the bench then ends as the signal would have
// ended it. A second signal ends it at once.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/Journey.h"
#include "app/LobbyDialogs.h"
#include "app/PracticeServer.h"
#include "app/Settings.h"
#include "assets/files/DiskWriter.h"
#include "bonus/BonusMgr.h"
#include "bonus/BonusSelector.h"
#include "core/settings/Preferences.h"
#include "engine/app/App.h"
#include "engine/bundle/BundleLoader.h"
#include "engine/gfx/CameraView.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/PixelJob.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/Window.h"
#include "engine/platform/System.h"
#include "engine/platform/WebLoader.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiFonts.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "lobby/machine/MachineModeMgr.h"
#include "lobby/root/Lobby.h"
#include "lobbymap/wheel/SectorMap.h"
#include "login/scene/CLoginMainProcess.h"
#include "server/games/Games.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/show/CGameControlBigWin.h"
#include "ui/loading/UILoading.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kBonusGames = 7;       // Types 1 to 7.
constexpr int kSpinsPerMachine = 3;  // Each drawn in mid-spin.
constexpr int kBonusSpan = 5;        // A bonus game plays for five times the frames of another screen at most.
constexpr int kMapPages = 19;        // The wheel's pages, each turned to once.
constexpr double kFeatureWait = 60;  // Seconds a spin with its feature takes at most before it waits on the player.
constexpr int kFramesPerSecond = 30;
constexpr const char* kTakeWin = "Choose/BtnTakeWin";  // a gamble's offer after a win
constexpr int kLobbyTour = 400;        // a player's guide progress past level 1: the map's tour lifts the bar's buttons
constexpr int kRestSettleFrames = 60;  // A screen's entrance plays out before its rest is measured.
constexpr const char* kCoins = "100000000";  // Enough for every spin of the run at any machine's first bet.
constexpr const char* kDiamonds = "100000";  // The VIP rooms bet diamonds.

/// The own machine of each game whose dealer the practice server can make deal big wins (--deal-big-wins).
std::vector<int> bigWinMachines() {
    std::vector<int> machines;
    for (const server::games::DealerKind& kind : server::games::dealerKinds())
        if (std::ranges::find(kind.practice, server::games::Practice::BigWins) != kind.practice.end())
            machines.push_back(kind.game);
    return machines;
}

/// A game's own feature forced by a practice switch of the server: the game's own machine, and the switch. The bonus
/// games and the big wins have screens of their own.
struct Feature {
    int machine = 0;
    std::string option;  // the server's switch, "--deal-respins"
    std::string screen;  // "feature14_respins"
};

std::vector<Feature> features() {
    using server::games::Practice;
    std::vector<Feature> found;
    for (const server::games::DealerKind& kind : server::games::dealerKinds())
        for (const Practice setting : kind.practice) {
            if (setting == Practice::Bonus || setting == Practice::BigWins) continue;
            const auto* it =
                std::ranges::find(server::games::kPracticeSwitches, setting, &server::games::PracticeSwitch::setting);
            if (it == server::games::kPracticeSwitches.end() || it->most != 0) continue;
            std::string name = it->name;
            if (name.starts_with("--deal-")) name.erase(0, 7);
            std::ranges::replace(name, '-', '_');
            found.push_back({kind.game, it->name, fmt::format("feature{:02d}_{}", kind.game, name)});
        }
    return found;
}

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t g_stopSignal = 0;  // the signal that asked the run to stop; 0: none
static_assert(std::atomic<bool>::is_always_lock_free, "the quit request is set from a signal handler");

void askToStop(int signal) {
    if (g_stopSignal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_stopSignal = signal;
    engine::platform::requestQuit();  // the client's own waits end too
}

/// Taken before the window opens: the video system would otherwise turn them into a window-close request, which
/// the bench's waits did not heed, and give them back while no window is open.
void catchStopSignals() {
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    struct sigaction action{};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : kStopSignals) sigaction(signal, &action, nullptr);
}

struct Stopped : std::runtime_error {
    Stopped() : std::runtime_error("stopped") {}
};

void stopIfAsked() {
    if (g_stopSignal != 0) throw Stopped();
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// CPU seconds used so far by every thread of this process.
double processCpuSeconds() {
    timespec used{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0) return 0;
    return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

/// The time since the system started this process (in its clock ticks, 10 ms here), so that loading the program and
/// its libraries counts; 0 when the system does not say.
double secondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command's name, in brackets, may hold blanks: the fields are counted after it, from the third on.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int n = 3; n < 22 && fields >> field;) ++n;
    unsigned long long ticks = 0;
    timespec now{};
    if (!(fields >> ticks) || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
    const double started = double(ticks) / double(sysconf(_SC_CLK_TCK));
    return std::max(0.0, double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - started);
}

/// What a frame asked of GL beyond drawing, as its counts give it: "" when nothing.
std::string glWork(const engine::gfx::FrameStats& s) {
    std::vector<std::string> parts;
    const auto mb = [](size_t bytes) { return double(bytes) / double(1 << 20); };
    if (s.bytesAtDraw > 0)
        parts.push_back(
            fmt::format("{:.1f} MB of pictures sent up at the draw ({} whole)", mb(s.bytesAtDraw), s.picturesAtDraw));
    if (s.bytesAhead > 0) parts.push_back(fmt::format("{:.1f} MB ahead", mb(s.bytesAhead)));
    if (s.bytesStored > 0) parts.push_back(fmt::format("{:.1f} MB of storage made for them", mb(s.bytesStored)));
    if (s.picturesMade > 0) parts.push_back(fmt::format("{} pictures made on the engine thread", s.picturesMade));
    if (s.programsLinked > 0) parts.push_back(fmt::format("{} programs linked", s.programsLinked));
    if (s.targetsMade > 0) parts.push_back(fmt::format("{} render textures made", s.targetsMade));
    if (s.newStates > 0) parts.push_back(fmt::format("{} states new to the driver", s.newStates));
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

/// One frame as timed, against the floor of its moment.
struct Frame {
    double seconds = 0;  // whole frame to glFinish
    double gl = 0;       // of it handing work to GL
    double floor = 1;    // the floor timed last in the same client
    int index = -1;      // the frame's place on its screen, from 1
    int afterCover = 0;  // frames since a loading overlay lifted on the screen (this one the first); 0: none showed
    std::string phase;   // what the screen was doing
    std::string work;    // what it asked of GL beyond drawing (see glWork)

    double overFloor() const { return seconds / floor; }
    std::string where() const {
        std::string text = fmt::format("frame {} ({}", index, phase);
        if (afterCover > 0) text += fmt::format(", the {} after a loading overlay lifted", ordinal(afterCover));
        return text + ")";
    }
    static std::string ordinal(int n) {
        const char* suffix = n % 100 / 10 == 1 ? "th"
                             : n % 10 == 1     ? "st"
                             : n % 10 == 2     ? "nd"
                             : n % 10 == 3     ? "rd"
                                               : "th";
        return std::to_string(n) + suffix;
    }
};

/// One screen: every frame shown on it is drawn and timed; the slowest outside a loading overlay is its hitch. The
/// frames of its own moment (the wheel settling, mid-spin, the big win showing, the bonus game playing) give its
/// median frame and logic time and its draw calls.
struct Sample {
    std::string name;
    std::vector<double> frame;  // whole frame to glFinish, seconds, over the screen's moment
    std::vector<double> logic;  // the same without the time in GL
    int drawCalls = 0;          // the most in one frame of its moment
    double floor = 0;           // the floor of its moment, seconds
    int shown = 0;              // frames drawn on it
    int sinceCover = -1;        // frames outside an overlay since one lifted; -1: none has shown on it
    Frame slowest;              // outside a loading overlay, over its floor
    Frame slowestCovered;       // under a loading overlay
    double longestWait = 0;     // the longest stepped-clock wait of a frame (downloads, opens, decodes), seconds

    bool hitched() const { return slowest.index > 0; }
    static double median(std::vector<double> values) {
        if (values.empty()) return 0;
        std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
        return values[values.size() / 2];
    }
};

double g_glSeconds = 0;   // the time in GL of every frame drawn so far
double g_listSlower = 0;  // frames slower than this (seconds) are listed on standard error; 0: none

// What a frame on the stepped clock waits at most for the downloads in flight (as the client's own frame does).
constexpr std::chrono::milliseconds kTransferWait{3000};

// The longest that one drawn frame waited for the disk writer's thread, and on which screen.
struct {
    double seconds = 0;
    std::string screen;
} g_longestWrite;

/// What the stepped clock's frames have waited in all within their own step: for picture decodes and for the disk
/// writer's thread.
double steppedWaits() {
    return engine::gfx::prefetchWaitSeconds() + assets::DiskWriter::steppedWaitSeconds();
}

/// Draws one frame of the running client to glFinish into `sample`, as the frame `phase` of its screen, against the
/// floor `floor`; `moment`: one of the frames its medians are taken over. On the stepped clock a frame first waits for
/// the downloads and bundle opens in flight, and for the pictures of a screen it makes, which a frame in real time
/// goes on without (they arrive on a later frame): those waits are not counted in the frame's time, so that it is
/// what a player would see, and are kept apart.
void drawFrame(engine::App& client, Sample& sample, double floor, const std::string& phase, bool moment) {
    engine::gfx::Renderer& renderer = client.window().renderer();
    const auto waiting = Clock::now();
    client.web().waitForTransfers(kTransferWait);
    client.bundleLoader().waitForOpens();
    double waited = secondsSince(waiting);
    const auto start = Clock::now();
    const double decodes = steppedWaits(), writes = assets::DiskWriter::steppedWaitSeconds();
    client.frame(true);
    renderer.finish();
    // A screen made of a bundle waits in its frame for the bundle's pictures to decode on the stepped clock alone,
    // and the files checked after the sign-in for the disk writer's thread; in real time the frames go on
    // meanwhile. Those waits are kept apart too.
    const double decoding = steppedWaits() - decodes;
    if (const double writing = assets::DiskWriter::steppedWaitSeconds() - writes; writing > g_longestWrite.seconds)
        g_longestWrite = {writing, sample.name};
    const double whole = std::max(0.0, secondsSince(start) - decoding);
    waited += decoding;
    sample.longestWait = std::max(sample.longestWait, waited);
    const engine::gfx::FrameStats& stats = renderer.stats();
    g_glSeconds += stats.glSeconds;
    const bool covered = ui::UILoading::IsShow();
    Frame timed{whole, stats.glSeconds, floor, ++sample.shown, 0, phase, glWork(stats)};
    if (g_listSlower > 0 && whole > g_listSlower)
        std::fprintf(stderr, "slow frame: %.1f ms, %.1f in GL, %s, %s frame %d (%s), monotonic %.6f to %.6f%s%s\n",
                     whole * 1000, stats.glSeconds * 1000, covered ? "covered" : "shown", sample.name.c_str(),
                     timed.index, phase.c_str(), std::chrono::duration<double>(start.time_since_epoch()).count(),
                     std::chrono::duration<double>(start.time_since_epoch()).count() + whole,
                     timed.work.empty() ? "" : "; ", timed.work.c_str());
    if (covered) {
        sample.sinceCover = 0;
        if (whole > sample.slowestCovered.seconds) sample.slowestCovered = std::move(timed);
    } else {
        if (sample.sinceCover >= 0) timed.afterCover = ++sample.sinceCover;
        if (!sample.hitched() || timed.overFloor() > sample.slowest.overFloor()) sample.slowest = std::move(timed);
    }
    if (moment) {
        if (sample.frame.empty()) sample.floor = floor;
        sample.frame.push_back(whole);
        sample.logic.push_back(std::max(0.0, whole - stats.glSeconds));
        sample.drawCalls = std::max(sample.drawCalls, stats.drawCalls);
    }
}

/// The floor: one draw call of two full-screen blended textures and 200 blended 64 x 64 sprites, to glFinish.
double measureFloor(engine::App& client, int frames) {
    engine::gfx::Renderer& renderer = client.window().renderer();
    engine::gfx::Image picture({64, 64}, engine::gfx::Color32(255, 255, 255, 128));
    const auto texture = engine::gfx::Texture::create(std::move(picture), "benchFloor");
    engine::gfx::CameraView camera;
    camera.orthographicSize = 360;
    camera.background = {0.1f, 0.1f, 0.2f, 1.0f};
    engine::gfx::DrawState state;
    state.texture = texture;
    const engine::gfx::Rect whole{{0, 0}, {1, 1}};
    std::vector<double> times;
    for (int f = 0; f < frames; ++f) {
        engine::gfx::DrawList list;
        for (int layer = 0; layer < 2; ++layer) {
            list.addQuad({0, layer, 0}, state, engine::gfx::makeQuad({{-640, -360}, {640, 360}}, whole));
        }
        for (int i = 0; i < 200; ++i) {
            const glm::vec2 at(-640.0f + float((i * 97 + f * 7) % 1216), -360.0f + float((i * 53) % 656));
            list.addQuad({0, 2, 0}, state,
                         engine::gfx::makeQuad({at, at + glm::vec2(64)}, whole, glm::vec4(1.0f, 0.8f, 0.6f, 1.0f)));
        }
        const auto start = Clock::now();
        renderer.beginFrame();
        renderer.render(list, camera);
        renderer.finish();
        times.push_back(secondsSince(start));
    }
    return Sample::median(times);
}

/// Where the wall time of a run of frames went: the stepped clock's waits for downloads and for bundle opens (done
/// before each frame), the frames' waits for picture decodes, their time in GL, and the rest (the frames' own work,
/// and frames run while the server's answers are on their way).
struct Stretch {
    double total = 0, downloads = 0, opens = 0, decodes = 0, gl = 0;
    int frames = 0;
};

/// Runs frames until `done`; gives up after `seconds` of wall time (what is awaited comes from the server and the
/// asset host, which run on the wall clock however fast the stepped frames go). With `stretch`, accounts for the
/// time.
/// A machine whose spin then waits on the player (a scratch card's nine scratches) plays it out by its own auto play,
/// which takes the panel's auto spin up once: it is on for two frames after the press, off long before the spin
/// ends, so that no other machine goes on spinning.
void autoPlayOnce(app::Journey& game) {
    const engine::Ref<slot::CGameControlStructure> core = slot::CGameControlStructure::_gamecontrolstructure();
    if (!core || core->_bAutoSpin()) return;
    core->_bAutoSpin(true);
    game.frames(2);
    if (core) core->_bAutoSpin(false);
}

/// Frames until `done`, for at most `seconds` of wall time: a guard against a screen that never comes, long enough for
/// a spin with its big win on a machine whose every core is busy (the figures are per frame, so it changes none).
template <class F>
bool frameUntil(app::Journey& game, F done, double seconds = 180, Stretch* stretch = nullptr) {
    const auto start = Clock::now();
    const auto until = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const double decodes = steppedWaits(), gl = g_glSeconds;
    while (!done() && Clock::now() < until) {
        stopIfAsked();
        if (stretch) {
            auto step = Clock::now();
            game.client().web().waitForTransfers(kTransferWait);
            stretch->downloads += secondsSince(step);
            step = Clock::now();
            game.client().bundleLoader().waitForOpens();
            stretch->opens += secondsSince(step);
            ++stretch->frames;
        }
        game.frames(1);
    }
    if (stretch) {
        stretch->total += secondsSince(start);
        stretch->decodes += steppedWaits() - decodes;
        stretch->gl += g_glSeconds - gl;
    }
    return done();
}

void require(bool ok, const std::string& what) {
    if (!ok) throw app::JourneyError(what);
}

using app::signedIn;

void signIn(app::Journey& game) {
    require(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }),
            "the login scene never came");
    game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    require(frameUntil(game, signedIn), "the guest never signed in");
}

/// A machine is ready once its spin button is on screen, its game login has come and the overlay has gone.
bool machineReady() {
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    return core && flow::GameNetworkMgr::revLoginData() && !ui::UILoading::IsShow();
}

bool lobbyReady() {
    Lobby::Lobby* lobby = Lobby::Lobby::m_lobby();
    return flow::CLoadSceneProcess::_sCurrentSence() == "preLobby" && lobby && lobby->bundleReady() &&
           !ui::UILoading::IsShow();
}

/// Each part of the run has a client of its own, as a player's process has one: what the clients before it freed
/// goes back to the system, and the process's peak memory is counted afresh from here.
void freshMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

long peakRssMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10) / 1024;
    }
    return 0;
}

/// A fresh folder under the temporary folder for one part of the run (a client's home and its server's data),
/// removed with it.
struct Folder {
    explicit Folder(const std::string& name)
        : path(fs::temp_directory_path() / ("marlowen-bench-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(path);
        fs::create_directories(path / "config");
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    fs::path path;
};

fs::path programDir() {
    std::error_code ec;
    const auto self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

/// The machines the packed content holds (a scene bundle "gameserviceNNN" each), and which of them are VIP rooms
/// (a row of "readGemLobby.ver", played for diamonds).
struct Machines {
    std::vector<int> all;
    std::set<int> vip;
};

Machines machinesIn(const fs::path& packed) {
    Machines machines;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(packed / "host" / "Android", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == 14 && name.starts_with("gameservice")) machines.all.push_back(std::atoi(name.c_str() + 11));
    }
    std::sort(machines.all.begin(), machines.all.end());
    std::ifstream rooms(packed / "host" / "readGemLobby.ver");
    for (std::string line; std::getline(rooms, line);) {
        std::istringstream fields(line);
        std::string room, game;
        if (std::getline(fields, room, '\t') && std::getline(fields, game, '\t'))
            machines.vip.insert(std::atoi(game.c_str()));
    }
    return machines;
}

class Bench {
public:
    Bench(app::Journey::Options options, int frames, double restSeconds, std::set<std::string> only)
        : m_options(std::move(options)), m_frames(frames), m_restSeconds(restSeconds), m_only(std::move(only)) {
        m_packed = m_options.client.packed.empty() ? app::defaultPackedDir() : fs::absolute(m_options.client.packed);
        m_machines = machinesIn(m_packed);
    }

    int run() {
        launch();
        if (wanted("map") || wantedAny("machine")) tour();
        if (std::ranges::any_of(app::lobbyDialogs(), [this](const app::LobbyDialog& d) { return wanted(d.screen); }))
            lobbyDialogs();
        if (wanted("guide_mask")) guideMask();
        for (const int machine : bigWinMachines())
            if ((wanted("big-win") || wanted("big-win" + std::to_string(machine))) &&
                std::count(m_machines.all.begin(), m_machines.all.end(), machine))
                bigWin(machine);
        for (int type = 1; type <= kBonusGames; ++type)
            if (wanted("bonus" + std::to_string(type))) bonus(type);
        for (const Feature& forced : features())
            if (std::count(m_machines.all.begin(), m_machines.all.end(), forced.machine) &&
                (wanted(forced.screen) || wanted(fmt::format("feature{}", forced.machine))))
                feature(forced);
        if (wanted("rest")) rest();
        stopIfAsked();
        print();
        return 0;
    }

private:
    bool wanted(const std::string& screen) const {
        if (m_only.empty() || m_only.contains(screen)) return true;
        if (screen.starts_with("machine")) return m_only.contains("machines");
        if (screen.starts_with("bonus")) return m_only.contains("bonuses");
        if (screen.starts_with("feature")) return m_only.contains("features");
        if (screen.starts_with("dialog_")) return m_only.contains("dialogs");
        return false;
    }
    bool wantedAny(const std::string& prefix) const {
        for (const int machine : m_machines.all)
            if (wanted(prefix + std::to_string(machine))) return true;
        return false;
    }

    /// Times the floor in the client of the part that begins, for the screens it draws: the machine's load moves
    /// the floor during a run, and a screen is weighed against the floor of its own moment.
    void timeFloor(engine::App& client) {
        m_floor = measureFloor(client, std::max(10, m_frames / 3));
        m_floors.push_back(m_floor);
    }

    /// Every frame `game` runs from now on is drawn and timed, as a player's is, on the current screen.
    void drawEveryFrame(app::Journey& game) {
        engine::App& client = game.client();
        game.driver().setSteppedFrame([this, &client] { drawFrame(client, *m_screen, m_floor, m_phase, m_moment); });
    }
    /// The floor timed in `game`'s client, then a new guest signed in there with every frame drawn from then on.
    void drawnSignIn(app::Journey& game) {
        timeFloor(game.client());
        on("sign_in", "signing in");
        drawEveryFrame(game);
        signIn(game);
    }
    /// The frames from now on show `screen`, doing `phase`.
    void on(const std::string& screen, std::string phase) {
        m_screen = &m_screens[screen];
        m_screen->name = screen;
        m_phase = std::move(phase);
    }
    void doing(std::string phase) { m_phase = std::move(phase); }
    /// Runs frames of the screen's moment, which its medians are taken over, while `more` (given the frames run).
    template <class F>
    void moment(app::Journey& game, F more) {
        m_moment = true;
        for (int i = 0; more(i); ++i) {
            stopIfAsked();
            game.frames(1);
        }
        m_moment = false;
    }
    void moment(app::Journey& game, int count) {
        moment(game, [count](int i) { return i < count; });
    }

    /// The practice server of one part of the run, with `arguments` for its dealer and its new players. No daily
    /// sign-in and no novice guide stands over the lobby unless asked: a new player at `guide`'s progress, and the
    /// sign-in due with `signInDue`.
    std::shared_ptr<app::PracticeServer> server(const fs::path& folder, std::vector<std::string> arguments,
                                                bool signInDue = false, std::optional<int> guide = {}) {
        stopIfAsked();
        freshMemory();  // each part begins with its server
        arguments.insert(arguments.end(), {"--start-coins", kCoins, "--start-diamonds", kDiamonds, "--no-banners"});
        if (!signInDue) arguments.push_back("--no-sign-in");
        std::string error;
        const auto start = Clock::now();
        auto started = app::Journey::startServer({.program = programDir() / "marlowen-server",
                                                  .data = folder / "server",
                                                  .host = m_packed / "host",
                                                  .extraArguments = std::move(arguments),
                                                  .guideStart = guide},
                                                 &error);
        require(started != nullptr, error);
        m_serverStart = std::max(m_serverStart, secondsSince(start));
        return started;
    }

    /// A client on its own home against `server`; `settings` go into its settings file.
    app::Journey::Options clientOf(const fs::path& home, const app::PracticeServer& server,
                                   const std::string& settings = {}) const {
        app::Journey::Options options = m_options;
        options.client.home = home;
        options.client.gateways = {server.gateway()};
        options.client.assets = server.assets();
        options.client.accounts = server.accounts();
        std::ofstream(home / "config" / "settings.ini") << settings;
        return options;
    }

    /// The client opened as a player opens it, with its own practice server, to its first screen drawn; and the
    /// floor. Its parts: the settings and the practice server, the window with its GL context and the engine, and
    /// the start-up scene up to its first frame.
    void launch() {
        m_started = secondsSinceProcessStart();
        const Folder folder("launch");
        app::ClientOptions options = m_options.client;
        if (options.home.empty()) options.home = folder.path;
        std::string error;
        const auto start = Clock::now();
        auto setup = app::prepareClient(options, &error);
        require(setup.has_value(), error);
        const double prepared = secondsSince(start);
        setup->app.window.size = m_options.size;
        setup->app.window.fullscreen = false;
        setup->app.sound = false;
        setup->app.clock = engine::ClockMode::Stepped;
        auto client = app::openClient(*setup, &error);
        require(client != nullptr, error);
        const double opened = secondsSince(start);
        auto opening = app::startUp(*client, *setup);
        while (!opening->done && !client->quitting()) client->frame(false);
        require(opening->error.empty(), "scene " + opening->name + ": " + opening->error);
        client->frame(true);
        client->window().renderer().finish();
        const double firstFrame = secondsSince(start);
        m_figures.emplace_back("launch_to_first_frame_s", m_started + firstFrame);
        m_figures.emplace_back("launch_process_s", m_started);
        m_figures.emplace_back("launch_settings_and_server_s", prepared);
        m_figures.emplace_back("launch_window_and_engine_s", opened - prepared);
        m_figures.emplace_back("launch_first_scene_s", firstFrame - opened);
        timeFloor(*client);
        client.reset();
        core::Preferences::reopen();
    }

    /// One player's whole visit: the map turned through every page, then every machine entered in turn, spun in
    /// mid-spin and left by the home button. The peak memory is read at its end.
    void tour() {
        const Folder home("tour");
        const fs::path& folder = home.path;
        const auto practice = server(folder, {});
        app::Journey game(clientOf(folder, *practice));
        drawnSignIn(game);
        const std::string lobby = wanted("map") ? "map_turning" : "lobby";
        on(lobby, "the map coming");
        require(frameUntil(game, lobbyReady), "the map never came");
        doing("the map shown");
        game.waitFor("ScrolledMap", 60).frames(30);
        if (wanted("map")) {
            // Each drag turns the band a page; its settling frames are the screen's moment.
            // A page whose pictures are loading locks the screen until they are up: the next drag waits for it.
            const auto wheelFree = [this, &game] {
                doing("a page loading");
                require(frameUntil(game,
                                   [] {
                                       const auto* wheel = LobbyMap::SectorMap::_Instance();
                                       return !wheel || !wheel->_MapLoading();
                                   }),
                        "a page of the map never loaded");
            };
            for (int page = 0; page < kMapPages; ++page) {
                wheelFree();
                doing("turning");
                game.drag("ScrolledMap", -320, 0);
                doing("settling");
                moment(game, std::max(1, m_frames / kMapPages));
                noteMemory(fmt::format("map page {}", page + 1));
            }
            for (int page = 0; page < kMapPages; ++page) {
                wheelFree();
                doing("turning back");
                game.drag("ScrolledMap", 320, 0);
                game.frames(20);
            }
        }
        double slowestEntry = 0;
        for (const int machine : m_machines.all) {
            const std::string name = fmt::format("machine{:02d}", machine);
            if (!wanted("machine" + std::to_string(machine))) continue;
            on(name + "_spin", "entering");
            const auto entering = Clock::now();
            Lobby::MachineModeMgr::_instance().EnterGameMachine(machine, m_machines.vip.contains(machine));
            Stretch stretch;
            require(frameUntil(game, machineReady, 180, &stretch), name + " never became ready");
            const double entry = secondsSince(entering);
            m_figures.emplace_back(name + "_enter_s", entry);
            if (entry > slowestEntry) m_slowestEntry = {name, stretch};
            slowestEntry = std::max(slowestEntry, entry);
            doing("ready");
            game.waitFor("BtnSpin", 60).frames(30);
            timeFloor(game.client());
            for (int round = 0; round < kSpinsPerMachine; ++round) {
                doing("spinning");
                game.press("BtnSpin");
                autoPlayOnce(game);
                moment(game, std::max(1, m_frames / kSpinsPerMachine));
                // A win that offers a gamble waits on the player: the win is taken, as most players do.
                const auto offered = [] {
                    const engine::Object* take = engine::World::current()->find(kTakeWin);
                    return take && take->activeInHierarchy();
                };
                const auto ended = [] { return !slot::CGameControlStructure::isPlaying(); };
                require(frameUntil(game, [&] { return ended() || offered(); }), name + ": a spin never ended");
                if (!ended()) {
                    doing("taking the win");
                    game.readyFor(kTakeWin, 30).press(kTakeWin);
                    require(frameUntil(game, ended), name + ": a spin never ended after its win was taken");
                }
                doing("between spins");
                game.frames(15);
            }
            noteMemory(name);
            doing("leaving");
            game.waitFor("upBar/BtnHome", 60).press("upBar/BtnHome");
            on(lobby, "back from " + name);
            require(frameUntil(game, lobbyReady), name + ": the lobby never came back");
            game.frames(30);
        }
        if (slowestEntry > 0) m_figures.emplace_back("enter_machine_s", slowestEntry);
    }

    /// The process's peak memory so far, read after `after` (a map page, a machine, a dialog, a feature): the
    /// first reading at the highest is the one said.
    void noteMemory(const std::string& after) {
        if (const long peak = peakRssMegabytes(); peak > m_peakRss.first) m_peakRss = {peak, after};
    }

    /// A new guest in the lobby opens each dialog as a player does, in turn: its moment is its first frames drawn
    /// open, uncovered, while it grows in and shows its first page. The daily sign-in comes by itself on the
    /// arrival in the lobby.
    void lobbyDialogs() {
        const Folder home("dialogs");
        const auto practice = server(home.path, {"--wheel-seconds", "0"}, wanted("dialog_signin"));
        app::Journey game(clientOf(home.path, *practice));
        drawnSignIn(game);
        on("lobby", "the map coming");
        require(frameUntil(game, lobbyReady), "the map never came");
        for (const app::LobbyDialog& dialog : app::lobbyDialogs()) {
            if (!wanted(dialog.screen)) continue;
            on(dialog.screen, "opening");
            app::openLobbyDialog(game, dialog);
            require(frameUntil(game, [] { return !ui::UILoading::IsShow(); }),
                    std::string(dialog.screen) + ": the dialog stayed behind its overlay");
            doing("open");
            moment(game, std::max(10, m_frames / 3));
            noteMemory(dialog.screen);
            doing("closing");
            app::closeLobbyDialog(game, dialog);
            game.frames(20);
        }
    }

    /// A player at the map's tour of the novice guide: the guide's mask over the lifted bonus button while the host
    /// speaks of it.
    void guideMask() {
        const Folder home("guide_mask");
        const auto practice = server(home.path, {}, false, kLobbyTour);
        app::Journey game(clientOf(home.path, *practice));
        drawnSignIn(game);
        on("guide_mask", "the map coming");
        game.waitFor("FocusObjectParent/BtnBonus", 180).waitFor("Guider/MsgEva/Group/Text", 60);
        require(frameUntil(game, [] { return !ui::UILoading::IsShow(); }), "the guide stayed behind an overlay");
        doing("the mask over the lifted button");
        moment(game, m_frames);
        noteMemory("guide_mask");
    }

    /// A new guest of a client that opens on its machine (its "start-game" setting), signed in as `drawnSignIn` does
    /// and the machine entered to its spin button, the machine's frames on `screen`.
    void enterOwnMachine(app::Journey& game, const std::string& screen) {
        drawnSignIn(game);
        on(screen, "entering the machine");
        require(frameUntil(game, machineReady), screen + ": the machine never became ready");
        doing("ready");
        game.waitFor("BtnSpin", 60).frames(30);
    }

    /// A machine on a server that deals a big win on every paid spin: the overlay with its coins, its moment while
    /// it shows.
    void bigWin(int machine) {
        const std::string name = fmt::format("big_win{:02d}", machine);
        const Folder home(name);
        const fs::path& folder = home.path;
        const auto practice = server(folder, {"--deal-big-wins"});
        app::Journey game(clientOf(folder, *practice, fmt::format("start-game = {}\n", machine)));
        enterOwnMachine(game, name);
        doing("spinning");
        game.press("BtnSpin");
        autoPlayOnce(game);
        const auto showing = [] {
            auto* overlay = slot::CGameControlBigWin::m_bigWin();
            return overlay && overlay->showing();
        };
        require(frameUntil(game, showing), name + ": no big win showed");
        doing("the big win");
        moment(game, [this, &showing](int i) { return i < m_frames && showing(); });
        noteMemory(name);
    }

    /// Game 003 on a server that deals bonus `type` on every spin: the mini-game, its moment while it plays.
    void bonus(int type) {
        const std::string name = "bonus" + std::to_string(type);
        const Folder home(name);
        const fs::path& folder = home.path;
        const auto practice = server(folder, {"--deal-bonus", std::to_string(type)});
        app::Journey game(clientOf(folder, *practice, "start-game = 3\n"));
        enterOwnMachine(game, name);
        doing("spinning");
        game.press("BtnSpin");
        const auto playing = [] {
            engine::Object* host = Bonus::BonusMgr::Instance().m_goGameSelector();
            auto* selector = host ? host->getComponent<Bonus::BonusSelector>() : nullptr;
            return Bonus::BonusMgr::Instance().bonusRunning() && selector && selector->m_goBonusGame();
        };
        require(frameUntil(game, playing), fmt::format("bonus game {} never came", type));
        doing("the bonus game");
        moment(game, [this, &playing](int i) { return i < m_frames * kBonusSpan && playing(); });
        noteMemory(name);
    }

    /// A game's own machine on a server whose switch forces its feature on every paid spin (a respin, a cascade, a
    /// board prize, a scratch card played out by its auto play): its moment is the spin with its feature, from the
    /// press until the spin ends, for at most five times the frames of another screen.
    void feature(const Feature& forced) {
        const Folder home(forced.screen);
        const auto practice = server(home.path, {forced.option});
        app::Journey game(clientOf(home.path, *practice, fmt::format("start-game = {}\n", forced.machine)));
        enterOwnMachine(game, forced.screen);
        for (int round = 0; round < kSpinsPerMachine; ++round) {
            doing("spinning into its feature");
            game.press("BtnSpin");
            autoPlayOnce(game);
            moment(game, [this](int i) {
                return i < m_frames * kBonusSpan / kSpinsPerMachine && slot::CGameControlStructure::isPlaying();
            });
            // A feature that then waits on the player (a call of the gamble, say) ends the screen's spins: what it
            // drew while it played is its figure.
            if (!frameUntil(game, [] { return !slot::CGameControlStructure::isPlaying(); }, kFeatureWait)) {
                std::fprintf(stderr, "%s: spin %d waits on the player; its frames so far are the figure\n",
                             forced.screen.c_str(), round + 1);
                break;
            }
            doing("between spins");
            game.frames(15);
        }
        noteMemory(forced.screen);
    }

    /// The title, the map and a machine between spins, each left alone for `m_restSeconds` in a client that runs as
    /// the game does (real time at the rest pace, sound on): the cores it uses there.
    void rest() {
        const Folder home("rest");
        const auto practice = server(home.path, {});
        app::Journey::Options options = clientOf(home.path, *practice);
        options.realTime = true;
        options.sound = true;
        app::Journey game(options);
        const auto idle = [this, &game](const std::string& figure) {
            game.frames(kRestSettleFrames);
            stopIfAsked();
            const auto start = Clock::now();
            const double cpu = processCpuSeconds();
            game.frames(std::max(1, int(m_restSeconds * kFramesPerSecond)));
            m_figures.emplace_back(figure, (processCpuSeconds() - cpu) / std::max(1e-3, secondsSince(start)));
            noteMemory(figure);
        };
        require(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }),
                "the login scene never came");
        game.waitFor("BtnLogin", 30);
        idle("rest_title_cores");
        signIn(game);
        require(frameUntil(game, lobbyReady), "the map never came");
        game.waitFor("Level00", 120);
        require(frameUntil(game, [] { return !ui::UILoading::IsShow(); }), "the map stayed behind its overlay");
        idle("rest_map_cores");
        require(!m_machines.all.empty(), "no machine is packed");
        const int machine = m_machines.all.front();
        Lobby::MachineModeMgr::_instance().EnterGameMachine(machine, m_machines.vip.contains(machine));
        require(frameUntil(game, machineReady), "the machine never became ready");
        game.waitFor("BtnSpin", 60).press("BtnSpin");
        require(frameUntil(game, [] { return !slot::CGameControlStructure::isPlaying(); }), "a spin never ended");
        idle("rest_machine_cores");
    }

    void print() {
        double frameRatio = 0, logicRatio = 0, longestWait = 0;
        int drawCalls = 0;
        std::string worstFrame, worstLogic, worstHitch, worstCovered, mostCalls, waitedMost;
        const Frame* slowest = nullptr;
        const Frame* slowestCovered = nullptr;
        for (const auto& [name, sample] : m_screens) {
            const auto worse = [&name](double value, double& worst, std::string& where) {
                if (value > worst) worst = value, where = name;
            };
            if (!sample.frame.empty()) {
                const double frame = Sample::median(sample.frame), logic = Sample::median(sample.logic);
                std::printf("%s_frame_ms %.2f\n", name.c_str(), frame * 1000);
                std::printf("%s_logic_ms %.2f\n", name.c_str(), logic * 1000);
                std::printf("%s_draw_calls %d\n", name.c_str(), sample.drawCalls);
                worse(frame / sample.floor, frameRatio, worstFrame);
                worse(logic / sample.floor, logicRatio, worstLogic);
                if (sample.drawCalls > drawCalls) drawCalls = sample.drawCalls, mostCalls = name;
            }
            if (sample.hitched()) {
                std::printf("%s_hitch_ms %.2f\n", name.c_str(), sample.slowest.seconds * 1000);
                if (!slowest || sample.slowest.overFloor() > slowest->overFloor())
                    slowest = &sample.slowest, worstHitch = name;
            }
            if (sample.slowestCovered.index > 0) {
                std::printf("%s_covered_ms %.2f\n", name.c_str(), sample.slowestCovered.seconds * 1000);
                if (!slowestCovered || sample.slowestCovered.seconds > slowestCovered->seconds)
                    slowestCovered = &sample.slowestCovered, worstCovered = name;
            }
            worse(sample.longestWait, longestWait, waitedMost);
        }
        // The heaviest bonus game: the one whose median frame is the slowest.
        int heaviest = 0;
        double heaviestFrame = 0;
        for (int type = 1; type <= kBonusGames; ++type) {
            const auto found = m_screens.find("bonus" + std::to_string(type));
            if (found == m_screens.end()) continue;
            if (const double frame = Sample::median(found->second.frame); frame > heaviestFrame)
                heaviestFrame = frame, heaviest = type;
        }
        m_figures.emplace_back("floor_ms", Sample::median(m_floors) * 1000);
        if (m_serverStart > 0) m_figures.emplace_back("server_start_s", m_serverStart);
        if (heaviest > 0) m_figures.emplace_back("heaviest_bonus", heaviest);
        m_figures.emplace_back("stepped_wait_ms", longestWait * 1000);
        for (const auto& [name, value] : m_figures) std::printf("%s %.3f\n", name.c_str(), value);
        std::printf("frame_vs_floor %.2f\n", frameRatio);
        std::printf("logic_vs_floor %.2f\n", logicRatio);
        std::printf("hitch_vs_floor %.2f\n", slowest ? slowest->overFloor() : 0.0);
        std::printf("draw_calls %d\n", drawCalls);
        noteMemory("the end of the run");
        std::printf("peak_rss_mb %ld\n", m_peakRss.first);
        std::fprintf(stderr, "worst screens: frame %s, logic %s, hitch %s, draw calls %s; peak memory after %s\n",
                     worstFrame.c_str(), worstLogic.c_str(), worstHitch.c_str(), mostCalls.c_str(),
                     m_peakRss.second.c_str());
        const auto workOf = [](const Frame& f) { return f.work.empty() ? std::string() : "; " + f.work; };
        if (slowest)
            std::fprintf(stderr,
                         "slowest frame outside a loading overlay: %.1f ms on %s, its %s, %.1f ms of it in GL%s\n",
                         slowest->seconds * 1000, worstHitch.c_str(), slowest->where().c_str(), slowest->gl * 1000,
                         workOf(*slowest).c_str());
        if (slowestCovered)
            std::fprintf(stderr,
                         "slowest frame under a loading overlay: %.1f ms on %s, its %s, %.1f ms of it in GL%s\n",
                         slowestCovered->seconds * 1000, worstCovered.c_str(), slowestCovered->where().c_str(),
                         slowestCovered->gl * 1000, workOf(*slowestCovered).c_str());
        if (const engine::text::FontLibrary* fonts = engine::UiFonts::library())
            std::fprintf(
                stderr, "glyph atlas: started again %llu times under a loading overlay, %llu in view, %llu when full\n",
                static_cast<unsigned long long>(fonts->atlas().coveredStarts()),
                static_cast<unsigned long long>(fonts->atlas().shownStarts()),
                static_cast<unsigned long long>(fonts->atlas().fullStarts()));
        std::fprintf(stderr,
                     "longest wait of a drawn frame for downloads, bundle opens, picture decodes and disk writes: %.1f "
                     "ms on %s (for the disk writes alone: %.1f ms on %s)\n",
                     longestWait * 1000, waitedMost.c_str(), g_longestWrite.seconds * 1000,
                     g_longestWrite.screen.empty() ? "none" : g_longestWrite.screen.c_str());
        if (const auto& [name, entry] = m_slowestEntry; !name.empty())
            std::fprintf(stderr,
                         "slowest machine entry: %s, %d frames in %.3f s, of it %.3f s waiting for downloads, %.3f s "
                         "for bundle opens, %.3f s for picture decodes and disk writes, %.3f s in GL\n",
                         name.c_str(), entry.frames, entry.total, entry.downloads, entry.opens, entry.decodes,
                         entry.gl);
    }

    app::Journey::Options m_options;
    int m_frames;
    double m_restSeconds;  // wall time of each screen at rest
    std::set<std::string> m_only;
    fs::path m_packed;
    Machines m_machines;
    std::vector<double> m_floors;  // each part's floor, seconds
    double m_floor = 1;            // the current part's
    double m_serverStart = 0;
    double m_started = 0;  // from the process's start to the launch, seconds
    std::map<std::string, Sample> m_screens;
    Sample* m_screen = nullptr;                      // the screen the frames show
    std::string m_phase;                             // what it is doing
    bool m_moment = false;                           // the frames are of its moment
    std::pair<std::string, Stretch> m_slowestEntry;  // the machine whose entry took longest, and where its time went
    std::pair<long, std::string> m_peakRss{0, {}};   // the highest peak memory read, megabytes, and after what
    std::vector<std::pair<std::string, double>> m_figures;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"marlowen-bench: draws the Marlowen client on its heaviest screens and prints one figure a line."};
    app::Journey::Options options;
    app::addClientOptions(cli, options.client);
    int frames = 90;
    std::vector<std::string> screens;
    double listSlower = 0;
    cli.add_option("--list-slower", listSlower,
                   "list each frame slower than this many ms on standard error, with its span on the monotonic clock "
                   "(for a profile)");
    cli.add_option("--frames", frames, "frames drawn on each screen (90)")->check(CLI::Range(10, 100000));
    double restSeconds = 20;
    cli.add_option("--rest-seconds", restSeconds, "seconds each screen is left alone for the rest figures (20)")
        ->check(CLI::Range(1.0, 3600.0));
    cli.add_option(
           "--screens", screens,
           "only these screens: map, machineN or machines, big-winN or big-win, bonusN or bonuses, featureNN_NAME, "
           "featureN (every feature of game N) or features, dialog_NAME or dialogs, guide_mask, rest (default: all; "
           "the peak memory then covers only them)")
        ->delimiter(',');
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::fprintf(stderr, "marlowen-bench: %s\n", e.what());
        return 2;
    }
    g_listSlower = listSlower / 1000;
    catchStopSignals();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    options.size = {1280, 720};
    try {
        Bench bench(options, frames, restSeconds, {screens.begin(), screens.end()});
        return bench.run();
    } catch (const std::exception& e) {
        // A wait cut short by a stop request fails as well: the signal is what ended the run.
        if (const int signal = g_stopSignal) {
            std::fprintf(stderr, "marlowen-bench: stopped by signal %d\n", signal);
            std::signal(signal, SIG_DFL);
            std::raise(signal);
        }
        std::fprintf(stderr, "marlowen-bench: %s\n", e.what());
        return 1;
    }
}
