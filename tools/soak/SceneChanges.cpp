// Memory and live objects over many scene changes: the player goes from the map into level 1's machine and back
// with the home button, again and again. Each return to the map is measured once the map has settled; after the
// first returns (caches, pools and the bundles opened for the run fill then), neither may keep growing.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Soak.h"
#include "app/Journey.h"
#include "engine/app/App.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "lobbymap/Hooks.h"
#include "login/scene/CLoginMainProcess.h"
#include "ui/loading/UILoading.h"

namespace soak {

namespace {

constexpr double kLoadSeconds = 600;  // game time while bundles open on other threads; a busy machine needs more
constexpr int kWarmUpReturns = 5;
// Growth allowed from the end of the warm-up to the last return: objects none beyond a screen's worth of
// animation debris, memory what the allocator keeps in its pools.
constexpr double kObjectSlack = 0.02;
constexpr double kMemorySlackMegabytes = 40;

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

/// Every object of the world by its path, inactive ones included, with how many share that path.
std::map<std::string, int> censusOf(engine::World& world) {
    std::map<std::string, int> out;
    const std::function<void(const engine::Object&, const std::string&)> walk = [&](const engine::Object& object,
                                                                                    const std::string& at) {
        const std::string path = at.empty() ? object.name() : at + "/" + object.name();
        ++out[path];
        for (const engine::Object* child : object.children()) walk(*child, path);
    };
    for (const engine::Scene* scene : world.scenes()) {
        for (const engine::Object* root : scene->roots()) walk(*root, "");
    }
    for (const engine::Object* root : world.persistentScene().roots()) walk(*root, "(kept)");
    return out;
}

/// The paths that hold more objects than before, with how many more.
std::string grownSince(const std::map<std::string, int>& before, const std::map<std::string, int>& now) {
    std::string out;
    for (const auto& [path, count] : now) {
        const auto was = before.find(path);
        const int more = count - (was == before.end() ? 0 : was->second);
        if (more > 0) out += fmt::format("\n  +{} {}", more, path);
    }
    return out;
}

template <class F>
bool frameUntil(app::Journey& game, F done, int limit = 6000) {
    for (int i = 0; i < limit && !done(); ++i) game.frames(1);
    return done();
}

bool signedIn() {
    const Login::CLoginMainProcess* scene = Login::CLoginMainProcess::m_logMainProcess();
    return scene && const_cast<Login::CLoginMainProcess*>(scene)->protocol().lobbyNumber() == 1;
}

bool onMap() {
    return flow::CLoadSceneProcess::_sCurrentSence() == "preLobby" && !ui::UILoading::IsShow();
}

}  // namespace

int runSceneChanges(const SoakOptions& options, int changes) {
    app::Journey::Options journey;
    const auto base = options.work.empty() ? std::filesystem::temp_directory_path() : options.work;
    journey.client.home = base / fmt::format("marlowen-scenes-{}", options.seed);
    std::error_code ec;
    std::filesystem::remove_all(journey.client.home, ec);
    std::filesystem::create_directories(journey.client.home / "config");
    journey.client.packed = options.packed;
    journey.seed = options.seed;
    struct Sample {
        size_t objects;
        long kilobytes;
    };
    std::vector<Sample> samples;
    std::map<std::string, int> lastCensus;
    try {
        app::Journey game(journey);
        if (!frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; })) {
            throw app::JourneyError("the login scene never came");
        }
        game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
        game.waitFor("BtnAccept").frames(12).press("BtnAccept");
        if (!frameUntil(game, signedIn)) throw app::JourneyError("the guest never signed in");
        if (!frameUntil(game, onMap, 20000)) throw app::JourneyError("the map never came");
        if (LobbyMap::hooks().openMissionDialog.empty()) throw app::JourneyError("the map has no level dialog");
        for (int change = 0; change < changes; change += 2) {
            game.waitFor("Level00", kLoadSeconds).frames(15).press("Level00");
            game.waitFor("BtnPlay", kLoadSeconds).frames(15).press("BtnPlay");
            game.waitFor("BtnSpin", kLoadSeconds);
            if (!frameUntil(game, [] { return flow::GameNetworkMgr::revLoginData() && !ui::UILoading::IsShow(); })) {
                throw app::JourneyError("the machine never logged in");
            }
            game.waitFor("upBar/BtnHome").frames(10).press("upBar/BtnHome");
            game.waitFor("Level00", kLoadSeconds);
            if (!frameUntil(game, onMap)) throw app::JourneyError("the map never came back");
            game.frames(60);
            const Sample sample{game.client().world().objectCount(), residentKilobytes()};
            samples.push_back(sample);
            auto census = censusOf(game.client().world());
            const std::string grown = samples.size() > 1 ? grownSince(lastCensus, census) : std::string();
            lastCensus = std::move(census);
            std::printf("scene changes %d: live objects %zu, resident %.1f MB%s\n", change + 2, sample.objects,
                        double(sample.kilobytes) / 1024, samples.size() > size_t(kWarmUpReturns) ? grown.c_str() : "");
            std::fflush(stdout);
        }
        if (!game.loggedErrors().empty()) throw app::JourneyError("an error was logged: " + game.loggedErrors()[0]);
    } catch (const std::exception& e) {
        std::printf("FAIL %s\nrepeat: marlowen-soak --seed %llu --scene-changes %d\n", e.what(),
                    static_cast<unsigned long long>(options.seed), changes);
        return 1;
    }
    std::filesystem::remove_all(journey.client.home, ec);
    if (samples.size() <= size_t(kWarmUpReturns)) {
        std::printf("passed (too few returns to judge growth)\n");
        return 0;
    }
    const Sample& settled = samples[kWarmUpReturns - 1];
    size_t mostObjects = 0;
    for (size_t i = kWarmUpReturns; i < samples.size(); ++i) mostObjects = std::max(mostObjects, samples[i].objects);
    const double memoryGrowth = double(samples.back().kilobytes - settled.kilobytes) / 1024;
    std::printf("after the warm-up: live objects %zu, at most %zu later; resident memory grew %.1f MB\n",
                settled.objects, mostObjects, memoryGrowth);
    if (double(mostObjects) > double(settled.objects) * (1 + kObjectSlack)) {
        std::printf("FAIL the live objects keep growing\n");
        return 1;
    }
    if (memoryGrowth > kMemorySlackMegabytes) {
        std::printf("FAIL resident memory keeps growing\n");
        return 1;
    }
    std::printf("passed\n");
    return 0;
}

}  // namespace soak
