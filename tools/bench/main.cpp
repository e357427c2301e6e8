// marlowen-bench: draws the real client at 1280 x 720 on its heaviest screens and prints one "name value" a line.
//
// The floor is one draw call of two full-screen blended textures and 200 blended 64 x 64 sprites, to glFinish: what
// the machine's GL costs at the least for a busy frame. The screens are measured in frames drawn for real, each to
// glFinish: the map while it turns, the machine in mid-spin, and after a spin. The "_vs_floor" figures are the
// worst screen's over the floor: `frame` is the median whole frame, `logic` the median frame without the time spent
// in GL (update, layout and building the draw lists), `hitch` the slowest frame outside a loading overlay.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/Journey.h"
#include "app/Settings.h"
#include "engine/app/App.h"
#include "engine/gfx/CameraView.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/Window.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "login/scene/CLoginMainProcess.h"
#include "slot/core/CGameControlStructure.h"
#include "ui/loading/UILoading.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The frames drawn on one screen.
struct Sample {
    std::vector<double> frame;  // whole frame to glFinish, seconds
    std::vector<double> logic;  // the same without the time in GL
    std::vector<double> hitch;  // frames outside a loading overlay
    int drawCalls = 0;          // the most in one frame

    static double median(std::vector<double> values) {
        if (values.empty()) return 0;
        std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
        return values[values.size() / 2];
    }
    static double largest(const std::vector<double>& values) {
        return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    }
};

/// Draws `count` frames of the running client, each to glFinish, with `between` run before each frame.
void drawFrames(app::Journey& game, Sample& sample, int count, const std::function<void(int)>& between = {}) {
    engine::gfx::Renderer& renderer = game.client().window().renderer();
    for (int i = 0; i < count; ++i) {
        if (between) between(i);
        const auto start = Clock::now();
        game.client().frame(true);
        renderer.finish();
        const double whole = secondsSince(start);
        const engine::gfx::FrameStats& stats = renderer.stats();
        sample.frame.push_back(whole);
        sample.logic.push_back(std::max(0.0, whole - stats.glSeconds));
        if (!ui::UILoading::IsShow()) sample.hitch.push_back(whole);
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

template <class F>
bool frameUntil(app::Journey& game, F done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) game.frames(1);
    return done();
}

bool signedIn() {
    const Login::CLoginMainProcess* scene = Login::CLoginMainProcess::m_logMainProcess();
    return scene && const_cast<Login::CLoginMainProcess*>(scene)->protocol().lobbyNumber() == 1;
}

void signIn(app::Journey& game) {
    if (!frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; })) {
        throw app::JourneyError("the login scene never came");
    }
    game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    if (!frameUntil(game, signedIn)) throw app::JourneyError("the guest never signed in");
}

long peakRssMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10) / 1024;
    }
    return 0;
}

std::filesystem::path freshHome(const std::string& name) {
    const auto home = std::filesystem::temp_directory_path() / ("marlowen-bench-" + name);
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "config");
    return home;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"marlowen-bench: draws the Marlowen client on its heaviest screens and prints one figure a line."};
    app::Journey::Options options;
    app::addClientOptions(cli, options.client);
    int frames = 90;
    cli.add_option("--frames", frames, "frames drawn on each screen (90)")->check(CLI::Range(10, 100000));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::fprintf(stderr, "marlowen-bench: %s\n", e.what());
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    options.size = {1280, 720};
    std::map<std::string, Sample> screens;
    std::vector<std::pair<std::string, double>> figures;
    try {
        // The map: a guest signs in and turns the wheel through every page and back.
        {
            app::Journey::Options mapOptions = options;
            if (mapOptions.client.home.empty()) mapOptions.client.home = freshHome("map");
            const auto launch = Clock::now();
            app::Journey game(mapOptions);
            figures.emplace_back("launch_to_first_frame_s", secondsSince(launch));
            figures.emplace_back("floor_ms", measureFloor(game.client(), frames) * 1000);
            signIn(game);
            // The map comes when its pages are set up and the overlay goes; that takes wall time, not frames.
            if (!frameUntil(
                    game,
                    [] { return flow::CLoadSceneProcess::_sCurrentSence() == "preLobby" && !ui::UILoading::IsShow(); },
                    20000)) {
                throw app::JourneyError("the map never came");
            }
            game.waitFor("ScrolledMap", 60).frames(30);
            Sample& map = screens["map_turning"];
            // Each drag turns the band a page; its settling frames are the ones drawn.
            for (int page = 0; page < 19; ++page) {
                game.drag("ScrolledMap", -320, 0);
                drawFrames(game, map, std::max(1, frames / 19));
            }
            for (int page = 0; page < 19; ++page) {
                game.drag("ScrolledMap", 320, 0);
                game.frames(20);
            }
        }
        // The machine: direct entry into game 003 after the login, a spin, and the frames while its reels run.
        {
            app::Journey::Options machineOptions = options;
            if (machineOptions.client.home.empty()) machineOptions.client.home = freshHome("machine");
            std::ofstream(machineOptions.client.home / "config" / "settings.ini") << "start-game = 3\n";
            app::Journey game(machineOptions);
            signIn(game);
            const auto entering = Clock::now();
            game.waitFor("BtnSpin", 60);
            frameUntil(game, [] { return flow::GameNetworkMgr::revLoginData() && !ui::UILoading::IsShow(); });
            figures.emplace_back("enter_machine_s", secondsSince(entering));
            game.frames(30);
            Sample& spin = screens["machine_spin"];
            Sample& after = screens["machine_win"];
            for (int round = 0; round < 3; ++round) {
                game.press("BtnSpin");
                drawFrames(game, spin, frames / 3);
                frameUntil(game, [] { return !slot::CGameControlStructure::isPlaying(); });
                drawFrames(game, after, frames / 6);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marlowen-bench: %s\n", e.what());
        return 1;
    }

    const double floor = figures[1].second / 1000;
    double frameRatio = 0, logicRatio = 0, hitchRatio = 0;
    int drawCalls = 0;
    for (const auto& [name, sample] : screens) {
        std::printf("%s_frame_ms %.2f\n", name.c_str(), Sample::median(sample.frame) * 1000);
        std::printf("%s_logic_ms %.2f\n", name.c_str(), Sample::median(sample.logic) * 1000);
        std::printf("%s_draw_calls %d\n", name.c_str(), sample.drawCalls);
        frameRatio = std::max(frameRatio, Sample::median(sample.frame) / floor);
        logicRatio = std::max(logicRatio, Sample::median(sample.logic) / floor);
        hitchRatio = std::max(hitchRatio, Sample::largest(sample.hitch) / floor);
        drawCalls = std::max(drawCalls, sample.drawCalls);
    }
    for (const auto& [name, value] : figures) std::printf("%s %.3f\n", name.c_str(), value);
    std::printf("frame_vs_floor %.2f\n", frameRatio);
    std::printf("logic_vs_floor %.2f\n", logicRatio);
    std::printf("hitch_vs_floor %.2f\n", hitchRatio);
    std::printf("draw_calls %d\n", drawCalls);
    std::printf("peak_rss_mb %ld\n", peakRssMegabytes());
    return 0;
}
