// Memory and live objects over many scene changes: the player goes from the map into every machine the packed
// content holds in turn (the VIP rooms included) and back with the home button, again and again, and after each
// return opens one of the lobby's dialogs in turn and closes it (the daily sign-in comes by itself at the first
// arrival); with a bonus game dealt, each visit to the own machine of a game that deals it spins and plays the bonus
// game to its end first. Each return to the map is measured once the map has settled; once every machine has been
// entered (caches, pools and the bundles opened for the run fill then), neither may keep growing.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "MachineChoice.h"
#include "Soak.h"
#include "app/Client.h"
#include "app/Journey.h"
#include "app/LobbyDialogs.h"
#include "app/PracticeServer.h"
#include "bonus/BonusMgr.h"
#include "engine/app/App.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiFonts.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "lobby/machine/MachineModeMgr.h"
#include "lobbymap/Hooks.h"
#include "login/scene/CLoginMainProcess.h"
#include "server/games/Games.h"
#include "slot/core/CGameControlStructure.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace soak {

namespace {

constexpr double kLoadSeconds = 600;         // game time while bundles open on other threads; a busy machine needs more
constexpr const char* kCoins = "100000000";  // enough for every spin of the run
constexpr const char* kDiamonds = "100000";  // the VIP rooms bet diamonds
// Growth allowed from the end of the warm-up (for memory, the most the warm-up reached) to the last return: objects
// none beyond a screen's worth of animation debris, memory what the allocator keeps in its pools.
constexpr double kObjectSlack = 0.02;
constexpr double kMemorySlackMegabytes = 40;

std::filesystem::path programDir() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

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

/// Whether a visit to the machine plays the bonus game dealt on its every spin: the own machine of each game whose
/// dealer deals a bonus at will (one a game; its skins deal the same bonus games).
bool playsBonus(int machine) {
    for (const server::games::DealerKind& kind : server::games::dealerKinds())
        if (kind.game == machine)
            return std::ranges::find(kind.practice, server::games::Practice::Bonus) != kind.practice.end();
    return false;
}

template <class F>
bool frameUntil(app::Journey& game, F done, int limit = 6000) {
    for (int i = 0; i < limit && !done(); ++i) game.frames(1);
    return done();
}

using app::signedIn;

bool onMap() {
    return flow::CLoadSceneProcess::_sCurrentSence() == "preLobby" && !ui::UILoading::IsShow();
}

/// A dialog that came up by itself while the run waited for something else (over the map or a machine: a level's
/// mission passed by a bonus game's win, a notice) is answered as a player would, so that the next press finds what
/// it is after; returns its name.
std::string answerStray(app::Journey& game) {
    const auto dialog = ui::DialogMgr::_dlgCurrent();
    if (!dialog) return {};
    const std::string name = dialog->_sBundleTemplateName();
    app::closeLobbyDialog(game, {"a dialog over the map", {}, ""});
    return name;
}

/// Spins once and plays the bonus game the spin deals to its end, going on from its help page. Returns its type.
int playBonus(app::Journey& game, int machine) {
    game.waitFor("BtnSpin", kLoadSeconds).frames(15);
    answerStray(game);  // what the machine showed on the way in
    game.readyFor("BtnSpin", kLoadSeconds).press("BtnSpin");
    const auto running = [] { return Bonus::BonusMgr::Instance().bonusRunning(); };
    if (!frameUntil(game, running, 20000)) {
        throw app::JourneyError(fmt::format("machine {:03d} dealt no bonus game", machine));
    }
    const int type = Bonus::BonusMgr::Instance().m_iBonusType();
    const auto playOut = [&] {
        for (int i = 0; i < 60000 && running(); ++i) {
            engine::Object* play = game.client().world().find("HelpPlay");
            if (play && play->activeInHierarchy() && i % 30 == 0) game.press("HelpPlay");
            game.frames(1);
        }
        if (running()) throw app::JourneyError(fmt::format("the bonus game of machine {:03d} never ended", machine));
    };
    playOut();
    // The machine then shows the bonus game's win as the end of the spin that dealt it. A spin whose cascade goes
    // on after the bonus game (game 016's next plates) can deal another one on the way: that one is played too.
    const auto back = [] { return !ui::UILoading::IsShow() && !slot::CGameControlStructure::isPlaying(); };
    for (int more = 0;; ++more) {
        if (!frameUntil(game, [&] { return back() || running(); })) {
            throw app::JourneyError(fmt::format("machine {:03d} never came back from its bonus game", machine));
        }
        if (!running()) break;
        if (more == 20) throw app::JourneyError(fmt::format("machine {:03d} deals bonus games without end", machine));
        playOut();
    }
    game.frames(15);
    return type;
}

}  // namespace

int runSceneChanges(const SoakOptions& options, int changes) {
    const auto repeat = [&] {
        std::string line = fmt::format("marlowen-soak --seed {} --scene-changes {}", options.seed, changes);
        if (options.sceneBonus > 0) line += fmt::format(" --deal-bonus {}", options.sceneBonus);
        return line;
    };
    const std::filesystem::path packed =
        options.packed.empty() ? app::defaultPackedDir() : std::filesystem::absolute(options.packed);
    const MachineChoice choice(packed);
    const std::vector<int>& machines = choice.machines();
    app::Journey::Options journey;
    const auto base = options.work.empty() ? std::filesystem::temp_directory_path() : options.work;
    journey.client.home = base / fmt::format("marlowen-scenes-{}", options.seed);
    struct Sample {
        size_t objects;
        long kilobytes;
    };
    std::vector<Sample> samples;
    std::map<std::string, int> lastCensus;
    int made = 0;         // scene changes so far
    int lastMachine = 0;  // the machine last entered
    // What the run did so far, the finding, the line that repeats it and where its files are.
    const auto failed = [&](const std::string& why) {
        std::printf("scene changes %d of %d, %zu returns to the map measured", made, changes, samples.size());
        if (lastMachine) std::printf(", machine %03d entered last", lastMachine);
        if (!samples.empty()) {
            std::printf(
                "; live objects %zu at the first return, %zu at the last; resident %.1f MB at the first, %.1f MB at "
                "the "
                "last",
                samples.front().objects, samples.back().objects, double(samples.front().kilobytes) / 1024,
                double(samples.back().kilobytes) / 1024);
        }
        std::printf("\nFAIL %s\nrepeat: %s\nthe run's files are kept in %s\n", why.c_str(), repeat().c_str(),
                    journey.client.home.c_str());
        std::fflush(stdout);
        return 1;
    };
    std::error_code ec;
    std::filesystem::remove_all(journey.client.home, ec);
    std::filesystem::create_directories(journey.client.home / "config");
    if (machines.empty()) return failed("the packed content holds no machine");
    journey.client.packed = packed;
    journey.seed = options.seed;
    const size_t warmUpReturns = machines.size();  // every machine entered once
    try {
        // A server of the run's own: a player rich enough for every machine, past the novice guide, and the bonus game
        // asked for.
        // The wheel is ready at every visit, as its dialog closes only after a turn.
        std::vector<std::string> arguments = {"--start-coins",   kCoins, "--start-diamonds", kDiamonds,
                                              "--wheel-seconds", "0",    "--no-banners"};
        if (options.sceneBonus > 0)
            arguments.insert(arguments.end(), {"--deal-bonus", std::to_string(options.sceneBonus)});
        std::string error;
        const auto server = app::Journey::startServer({.program = programDir() / "marlowen-server",
                                                       .data = journey.client.home / "server",
                                                       .host = packed / "host",
                                                       .extraArguments = arguments},
                                                      &error);
        if (!server) throw app::JourneyError("the practice server did not start: " + error);
        journey.client.gateways = {server->gateway()};
        journey.client.assets = server->assets();
        journey.client.accounts = server->accounts();
        app::Journey game(journey);
        if (!frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; })) {
            throw app::JourneyError("the login scene never came");
        }
        game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
        game.waitFor("BtnAccept").frames(12).press("BtnAccept");
        if (!frameUntil(game, signedIn)) throw app::JourneyError("the guest never signed in");
        if (!frameUntil(game, onMap, 20000)) throw app::JourneyError("the map never came");
        // The daily sign-in of the first arrival, then the others in turn after each return.
        const std::vector<app::LobbyDialog>& dialogs = app::lobbyDialogs();
        game.waitFor(dialogs.front().shown, kLoadSeconds);
        app::closeLobbyDialog(game, dialogs.front());
        std::printf("dialog %s opened and closed\n", dialogs.front().screen);
        for (int change = 0; change < changes; change += 2) {
            const int machine = machines[samples.size() % machines.size()];
            game.waitFor("Level00", kLoadSeconds).frames(15);
            Lobby::MachineModeMgr::_instance().EnterGameMachine(machine, choice.vipRoom(machine));
            lastMachine = machine;
            game.waitFor("BtnSpin", kLoadSeconds);
            ++made;
            if (!frameUntil(game, [] { return flow::GameNetworkMgr::revLoginData() && !ui::UILoading::IsShow(); })) {
                throw app::JourneyError(fmt::format("machine {:03d} never logged in", machine));
            }
            const bool bonus = options.sceneBonus > 0 && playsBonus(machine);
            const std::string played = bonus ? fmt::format(" and bonus game {}", playBonus(game, machine)) : "";
            game.waitFor("upBar/BtnHome", kLoadSeconds).frames(10);
            std::string stray = answerStray(game);
            game.readyFor("upBar/BtnHome", kLoadSeconds).press("upBar/BtnHome");
            if (!frameUntil(game, onMap, 20000)) {
                throw app::JourneyError(fmt::format("the lobby never came back from {:03d}", machine));
            }
            // A machine entered by its number comes back to machine mode, the lobby's other face: on to the map.
            game.frames(30);
            if (game.client().world().find("prelobbymachinemode")) game.waitFor("BtnMap", kLoadSeconds).press("BtnMap");
            game.waitFor("Level00", kLoadSeconds);
            if (!frameUntil(game, onMap))
                throw app::JourneyError(fmt::format("the map never came back from {:03d}", machine));
            ++made;
            game.frames(60);
            if (const std::string over = answerStray(game); !over.empty()) stray += (stray.empty() ? "" : ", ") + over;
            const app::LobbyDialog& dialog = dialogs[1 + samples.size() % (dialogs.size() - 1)];
            app::openLobbyDialog(game, dialog);
            if (!frameUntil(game, [] { return !ui::UILoading::IsShow(); }))
                throw app::JourneyError(std::string(dialog.screen) + ": the dialog stayed behind its overlay");
            game.frames(30);
            app::closeLobbyDialog(game, dialog);
            if (!frameUntil(game, onMap))
                throw app::JourneyError(std::string(dialog.screen) + ": the map never came back");
            game.frames(60);
            if (const std::string late = answerStray(game); !late.empty()) stray += (stray.empty() ? "" : ", ") + late;
            const Sample sample{game.client().world().objectCount(), residentKilobytes()};
            samples.push_back(sample);
            auto census = censusOf(game.client().world());
            const std::string grown = samples.size() > 1 ? grownSince(lastCensus, census) : std::string();
            lastCensus = std::move(census);
            std::printf("scene changes %d (machine %03d%s, %s%s): live objects %zu, resident %.1f MB%s\n", change + 2,
                        machine, played.c_str(), dialog.screen, stray.empty() ? "" : (", answered " + stray).c_str(),
                        sample.objects, double(sample.kilobytes) / 1024, grown.c_str());
            std::fflush(stdout);
        }
        if (!game.loggedErrors().empty()) throw app::JourneyError("an error was logged: " + game.loggedErrors()[0]);
        if (const engine::text::FontLibrary* fonts = engine::UiFonts::library())
            std::printf("glyph atlas: started again %llu times under a loading overlay, %llu in view, %llu when full\n",
                        static_cast<unsigned long long>(fonts->atlas().coveredStarts()),
                        static_cast<unsigned long long>(fonts->atlas().shownStarts()),
                        static_cast<unsigned long long>(fonts->atlas().fullStarts()));
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    if (samples.size() <= warmUpReturns) {
        std::filesystem::remove_all(journey.client.home, ec);
        std::printf("passed (too few returns to judge growth: every machine is entered once first)\n");
        return 0;
    }
    const Sample& settled = samples[warmUpReturns - 1];
    size_t mostObjects = 0;
    long fewestKilobytes = samples[warmUpReturns].kilobytes, mostKilobytes = fewestKilobytes;
    for (size_t i = warmUpReturns; i < samples.size(); ++i) {
        mostObjects = std::max(mostObjects, samples[i].objects);
        fewestKilobytes = std::min(fewestKilobytes, samples[i].kilobytes);
        mostKilobytes = std::max(mostKilobytes, samples[i].kilobytes);
    }
    // The memory's level after the warm-up is the most it reached in that round: one return's reading can fall well
    // below it (the allocator, or a sanitizer's shadow memory, gives pages back now and then), and growth measured
    // from such a dip is no leak.
    long settledKilobytes = 0;
    for (size_t i = 0; i < warmUpReturns; ++i) settledKilobytes = std::max(settledKilobytes, samples[i].kilobytes);
    const double memoryGrowth = double(samples.back().kilobytes - settledKilobytes) / 1024;
    std::printf(
        "after every machine once: live objects %zu, at most %zu later; resident memory at most %.1f MB, later "
        "between %.1f and %.1f MB, at the end %.1f MB (grew %.1f MB)\n",
        settled.objects, mostObjects, double(settledKilobytes) / 1024, double(fewestKilobytes) / 1024,
        double(mostKilobytes) / 1024, double(samples.back().kilobytes) / 1024, memoryGrowth);
    if (double(mostObjects) > double(settled.objects) * (1 + kObjectSlack))
        return failed("the live objects keep growing");
    if (memoryGrowth > kMemorySlackMegabytes) return failed("resident memory keeps growing");
    std::filesystem::remove_all(journey.client.home, ec);
    std::printf("passed\n");
    return 0;
}

}  // namespace soak
