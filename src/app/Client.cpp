#include "app/Client.h"

#include <unistd.h>

#include <random>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/DailyWiring.h"
#include "app/LoginWiring.h"
#include "assets/bundles/CBundleLoadMgr.h"
#include "assets/bundles/PackLoader.h"
#include "assets/download/CDownloadFileManager.h"
#include "assets/download/CFileLimitation.h"
#include "assets/download/CVerification.h"
#include "assets/files/CIO.h"
#include "assets/files/IoSpecification.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/DiskTrouble.h"
#include "base/NumberFormat.h"
#include "core/CConfiguration.h"
#include "core/messages/CMessageLibrary.h"
#include "core/report/ErrorLogReport.h"
#include "core/report/LogMessage.h"
#include "core/settings/Preferences.h"
#include "engine/platform/Paths.h"
#include "engine/platform/System.h"
#include "engine/platform/WebLoader.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "flow/Hooks.h"
#include "flow/protocol/MyMainController.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/MsgQueueMgr.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/MusicPlayer.h"

namespace app {

namespace {

constexpr int kServerWatchFrames = 15;                  // How often the practice server and the disk are looked at.
constexpr int kMessageCannotSave = 2022;                // "The game cannot save its files in {0} ({1}). ..."
constexpr const char* kHomeLockFile = "marlowen.lock";  // In the data folder; its lock is what counts, not its bytes.

std::filesystem::path programDir() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

/// marlowen-server beside the program (an installed copy or the build's bin/), else beside the packed content's
/// build folder.
std::filesystem::path serverProgram(const std::filesystem::path& packed) {
    std::error_code ec;
    const std::filesystem::path beside = programDir() / "marlowen-server";
    if (std::filesystem::exists(beside, ec)) return beside;
    return packed.parent_path() / "bin" / "marlowen-server";
}

/// The practice server's options that the settings ask for.
std::vector<std::string> practiceArguments(const Settings& settings) {
    std::vector<std::string> arguments;
    if (settings.practiceBonus) arguments = {"--deal-bonus", std::to_string(*settings.practiceBonus)};
    if (settings.practiceFreeGames) arguments.push_back("--deal-free-games");
    if (settings.practiceBigWins) arguments.push_back("--deal-big-wins");
    if (settings.practiceBoardPrizes) arguments.push_back("--deal-board-prizes");
    if (settings.practiceRespins) arguments.push_back("--deal-respins");
    if (settings.practiceGambleWins) arguments.push_back("--deal-gamble-wins");
    if (settings.practiceScatters) arguments.push_back("--deal-scatters");
    if (settings.practiceBulls) arguments.push_back("--deal-bulls");
    if (settings.practiceWheelBonus) arguments.push_back("--deal-wheel-bonus");
    if (const auto& free = settings.practiceFreeSpins)
        arguments.insert(arguments.end(), {"--free-spins", std::to_string(free->first), std::to_string(free->second)});
    if (settings.practiceFestival)
        arguments.insert(arguments.end(), {"--festival", std::to_string(*settings.practiceFestival)});
    if (settings.practiceFreeSpinEvent)
        arguments.insert(arguments.end(), {"--free-spin-event", std::to_string(*settings.practiceFreeSpinEvent)});
    if (settings.practiceTrial) arguments.insert(arguments.end(), {"--trial", std::to_string(*settings.practiceTrial)});
    if (settings.practiceFreeSpinEventSpent) arguments.push_back("--free-spin-event-spent");
    for (const std::string& refusal : settings.practiceRefusals)
        arguments.insert(arguments.end(), {"--refuse", refusal});
    if (!settings.practiceRoom.empty()) arguments.insert(arguments.end(), {"--practice-room", settings.practiceRoom});
    if (settings.practiceRestart)
        arguments.insert(arguments.end(), {"--restart-after", std::to_string(*settings.practiceRestart)});
    if (settings.practiceFriendRequest)
        arguments.insert(arguments.end(), {"--friend-request-after", std::to_string(*settings.practiceFriendRequest)});
    if (settings.practiceChat)
        arguments.insert(arguments.end(), {"--chat-after", std::to_string(*settings.practiceChat)});
    if (settings.practiceVip) arguments.insert(arguments.end(), {"--vip-level", std::to_string(*settings.practiceVip)});
    if (settings.practiceStartLevel)
        arguments.insert(arguments.end(), {"--start-level", std::to_string(*settings.practiceStartLevel)});
    if (settings.practiceMail)
        arguments.insert(arguments.end(), {"--mail-after", std::to_string(*settings.practiceMail)});
    if (settings.practiceDaySeconds)
        arguments.insert(arguments.end(), {"--day-seconds", std::to_string(*settings.practiceDaySeconds)});
    if (settings.practicePairingSeconds)
        arguments.insert(arguments.end(), {"--pairing-day-seconds", std::to_string(*settings.practicePairingSeconds)});
    if (settings.practiceRankingSeconds)
        arguments.insert(arguments.end(), {"--ranking-day-seconds", std::to_string(*settings.practiceRankingSeconds)});
    if (settings.practiceSignIn == false) arguments.push_back("--no-sign-in");
    if (settings.practiceBanners == false) arguments.push_back("--no-banners");
    if (settings.practiceWheelSeconds)
        arguments.insert(arguments.end(), {"--wheel-seconds", std::to_string(*settings.practiceWheelSeconds)});
    if (settings.practiceLottoTickets)
        arguments.insert(arguments.end(), {"--lotto-tickets", std::to_string(*settings.practiceLottoTickets)});
    if (settings.practiceLottoMatches)
        arguments.insert(arguments.end(), {"--lotto-matches", std::to_string(*settings.practiceLottoMatches)});
    if (settings.practiceMissionDaySeconds)
        arguments.insert(arguments.end(),
                         {"--mission-day-seconds", std::to_string(*settings.practiceMissionDaySeconds)});
    if (settings.practiceFinishMissionsEvery)
        arguments.insert(arguments.end(),
                         {"--finish-missions-every", std::to_string(*settings.practiceFinishMissionsEvery)});
    return arguments;
}

/// When the disk took no more writes (a file of the client's, or the practice server's database), says so on
/// standard error (once: `told`) and in a message box whose OK ends the game, since nothing saved from then on would
/// last. Asked again on every watch: a scene change that starts meanwhile destroys the open dialogs and drops waiting
/// ones, and the box must stay until it is answered (a box already open or waiting is not queued twice).
bool tellDiskTrouble(PracticeServer* server, bool told) {
    std::string folder, cause;
    if (const auto failure = base::DiskTrouble::first()) {
        folder = failure->folder.string();
        cause = failure->cause;
    } else if (const std::string why = server ? server->cannotWrite() : std::string(); !why.empty()) {
        folder = server->dataFolder().string();
        cause = why.substr(why.rfind(": ") == std::string::npos ? 0 : why.rfind(": ") + 2);
    } else {
        return false;
    }
    if (!told) std::fprintf(stderr, "marlowen: cannot save in %s: %s\n", folder.c_str(), cause.c_str());
    const std::string pattern = core::CMessageLibrary::GetSystemMsg(kMessageCannotSave);
    const std::string pieces[] = {folder, cause};
    ui::UIMsgBox::Show(
        base::formatText(pattern, std::span<const std::string>(pieces)), "", [] { engine::platform::requestQuit(); },
        nullptr, ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::HIGHEST, ui::EExcutedScene::All);
    return true;
}

/// Makes the home's data folder and takes its lock; false, with one line naming the folder and the cause, when
/// another client holds it or the folder cannot be written.
bool lockHome(ClientSetup& setup, const ClientOptions& options, std::string* error) {
    const std::filesystem::path data = engine::platform::Paths::dataDir();
    if (!engine::platform::Paths::ensureDir(data)) {
        std::error_code ec;
        std::filesystem::create_directories(data, ec);
        if (error) *error = fmt::format("cannot make the data folder {}: {}", data.string(), ec.message());
        return false;
    }
    std::unique_ptr<base::FileLock> lock;
    std::string why;
    switch (base::FileLock::acquire(data / kHomeLockFile, lock, &why)) {
        case base::FileLock::Outcome::Locked:
            setup.homeLock = std::move(lock);
            return true;
        case base::FileLock::Outcome::Held:
            if (error)
                *error = fmt::format("another copy of the game is already playing on {}",
                                     options.home.empty() ? data.string() : options.home.string());
            return false;
        case base::FileLock::Outcome::Failed:
            break;
    }
    if (error) *error = fmt::format("cannot write in the data folder {}: {}", data.string(), why);
    return false;
}

/// With no gateway and no asset host configured, the practice server runs as the client's child. It is started
/// here and waited for once the window is open (`takePracticeServer`), since both take a while.
bool startPracticeServer(ClientSetup& setup, const ClientOptions& options, std::string* error) {
    std::vector<std::string> extraArguments = practiceArguments(setup.settings);
    extraArguments.insert(extraArguments.end(), options.serverArguments.begin(), options.serverArguments.end());
    setup.server = PracticeServer::spawn({.program = serverProgram(setup.app.packed),
                                          .data = engine::platform::Paths::dataDir() / "server",
                                          .host = setup.app.packed / "host",
                                          .extraArguments = extraArguments,
                                          .guideStart = setup.settings.practiceGuide},
                                         error);
    return setup.server != nullptr;
}

/// Waits for the practice server the client started, if any, and takes its addresses.
bool takePracticeServer(ClientSetup& setup, std::string* error) {
    if (!setup.server || !setup.transport.gateways.empty()) return true;
    if (!setup.server->awaitReady(error)) return false;
    setup.transport.gateways = {*net::CDispatcherAddr::parse(setup.server->gateway())};
    setup.assetHost = setup.server->assets();
    if (setup.accountService.empty()) setup.accountService = setup.server->accounts();
    configureFileStore(setup);
    return true;
}

}  // namespace

void configureFileStore(const ClientSetup& setup) {
    const std::string data = engine::platform::Paths::dataDir().string();
    KestIO::IoSpecification::configure({.persistentData = data,
                                        .package = (setup.app.packed / "app").string(),
                                        .clientFolder = core::CConfiguration::DEFAULT_SAVE_CLIENT_PATH().string(),
                                        .assetHost = setup.assetHost,
                                        .spare = core::CConfiguration::isSpare()});
}

void addClientOptions(CLI::App& cli, ClientOptions& options) {
    cli.add_option("--home", options.home, "keep settings and saves under DIR/config and DIR/data")->type_name("DIR");
    // The folder check, without the check's own name that would follow DIR in the help.
    CLI::Validator existingFolder = CLI::ExistingDirectory;
    existingFolder.description("");
    cli.add_option("--packed", options.packed, "the packed content (marlowen-pack's output folder)")
        ->type_name("DIR")
        ->check(existingFolder);
    cli.add_option("--gateway", options.gateways, "a gateway to connect to; repeat for more (default: the settings)")
        ->type_name("HOST:PORT")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return net::CDispatcherAddr::parse(text) ? std::string() : "'" + text + "' is not HOST:PORT";
            },
            ""));
    cli.add_option("--assets", options.assets, "the asset host's base address (default: the settings)")
        ->type_name("URL")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return KestIO::IoSpecification::isAssetHostAddress(text)
                           ? std::string()
                           : "'" + text + "' is no https address (plain http only to this machine)";
            },
            ""));
    cli.add_option("--accounts", options.accounts, "the account service's base address (default: the settings)")
        ->type_name("URL")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return isReportAddress(text) ? std::string()
                                             : "'" + text + "' is no https address (plain http only to this machine)";
            },
            ""));
    cli.add_option("--reports", options.reports, "where error reports are posted (default: the settings)")
        ->type_name("URL")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return isReportAddress(text) ? std::string()
                                             : "'" + text + "' is no https address (plain http only to this machine)";
            },
            ""));
}

std::filesystem::path defaultPackedDir() {
    return packedDirBeside(programDir());
}

std::filesystem::path packedDirBeside(const std::filesystem::path& programDir) {
    const std::filesystem::path prefix = programDir.parent_path();
    const std::filesystem::path installed = prefix / "share" / "marlowen";
    std::error_code ec;
    if (std::filesystem::is_directory(installed / "app", ec)) return installed;
    return prefix / "packed";
}

std::optional<ClientSetup> prepareClient(const ClientOptions& options, std::string* error) {
    if (!options.home.empty()) engine::platform::Paths::setHome(options.home);
    auto settings = Settings::load(engine::platform::Paths::settingsFile(), error);
    if (!settings) return std::nullopt;
    settings->protection.apply();
    if (!settings->practiceSignIn) settings->practiceSignIn = options.practiceSignIn;
    if (!settings->practiceBanners) settings->practiceBanners = options.practiceBanners;
    if (!settings->practiceGuide) settings->practiceGuide = options.practiceGuide;
    ClientSetup setup{.settings = *settings};
    if (!lockHome(setup, options, error)) return std::nullopt;
    setup.app.packed = options.packed.empty() ? defaultPackedDir() : std::filesystem::absolute(options.packed);
    setup.app.window.size = settings->window;
    setup.app.window.fullscreen = settings->fullscreen;
    setup.app.sound = settings->sound;
    setup.transport.gateways = settings->gateways;
    if (!options.gateways.empty()) {
        setup.transport.gateways.clear();
        for (const std::string& text : options.gateways) {
            auto gateway = net::CDispatcherAddr::parse(text);
            if (!gateway) {
                if (error) *error = "--gateway '" + text + "' is not HOST:PORT";
                return std::nullopt;
            }
            setup.transport.gateways.push_back(std::move(*gateway));
        }
    }
    setup.assetHost = options.assets.empty() ? settings->assetHost : options.assets;
    if (!setup.assetHost.empty() && !KestIO::IoSpecification::isAssetHostAddress(setup.assetHost)) {
        if (error) *error = "--assets '" + setup.assetHost + "' is no https address (plain http only to this machine)";
        return std::nullopt;
    }
    setup.reports = options.reports.empty() ? settings->reports : options.reports;
    if (!setup.reports.empty() && !isReportAddress(setup.reports)) {
        if (error) *error = "--reports '" + setup.reports + "' is no https address (plain http only to this machine)";
        return std::nullopt;
    }
    setup.accountService = options.accounts.empty() ? settings->accountService : options.accounts;
    // The practice server serves both or neither: a gateway without its asset host would never get past the
    // version list, and an asset host without a gateway never signs in.
    if (setup.transport.gateways.empty() != setup.assetHost.empty()) {
        if (error)
            *error = setup.assetHost.empty()
                         ? "a gateway needs its asset host: give --assets URL too (or neither, to play on the "
                           "practice server)"
                         : "an asset host needs its gateway: give --gateway HOST:PORT too (or neither, to play on the "
                           "practice server)";
        return std::nullopt;
    }
    if (setup.transport.gateways.empty() && !startPracticeServer(setup, options, error)) return std::nullopt;
    configureFileStore(setup);
    // A write cut short by a kill leaves its temporary file behind; nothing else would ever remove it.
    KestIO::CIO::RemoveUnfinishedWrites(engine::platform::Paths::dataDir().string());
    setup.transport.seed = std::random_device{}();  // Each run starts at its own gateway of the list.
    return setup;
}

std::unique_ptr<engine::App> openClient(ClientSetup& setup, std::string* error) {
    registerTypes();
    connectHooks();
    readSettingsBanners(setup.settings.practiceBanners != false);
    // What an earlier client of the process opened is its own: its bundles, and the preferences of its home.
    AssetBundles::PackLoader::reset();
    core::Preferences::reopen();
    // So are its version list and file records, its download passes, its jobs and its dialogs: they belong to its
    // home and its world.
    assets::CVerification::Destroy();
    assets::CFileLimitation::Destroy();
    assets::CDownloadFileManager::resetForTests();
    assets::CExcutionStatusManager::doDestroy();
    assets::CBundleLoadMgr::reset();
    ui::MusicPlayer::reset();
    ui::DialogMgr::DoDestroy();
    ui::MsgQueueMgr::doDestroy();
    engine::platform::clearQuitRequest();              // An earlier client's quit was its own.
    setup.app.firstScene = setup.settings.startScene;  // opened by `startUp`; its bundles open while the window comes
    auto client = engine::App::create(setup.app, error);
    if (!client || !takePracticeServer(setup, error)) return nullptr;
    connectLogin(setup.accountService, setup.settings.socialPictures);
    return client;
}

std::string reportAddressOf(const ClientSetup& setup) {
    if (!setup.reports.empty()) return setup.reports;
    const std::string& host = setup.assetHost;
    if (!host.starts_with("http://") || !engine::platform::WebLoader::isLoopbackAddress(host)) return {};
    return (host.ends_with('/') ? host.substr(0, host.size() - 1) : host) + "/report";
}

std::shared_ptr<engine::SceneOpening> startUp(engine::App& client, const ClientSetup& setup) {
    // The error reporter and the log console live from start-up to the end of the run.
    engine::World& world = client.world();
    engine::Object& reporter = world.createObject("ErrorLogReport");
    world.keepAcrossLoads(reporter);
    reporter.addComponent<core::ErrorLogReport>().configure(reportAddressOf(setup), &client.web());
    core::LogMessage::instance().init();
    flow::MyMainController::configure(
        {.clock = setup.transportClock ? setup.transportClock : &base::SystemClock::instance(),
         .transport = setup.transport,
         // Weak: the server ends with its setup, not with the last client of the process to configure the run.
         .prepare = [server = std::weak_ptr(setup.server)] {
             if (const auto running = server.lock()) running->ensureRunning();
         }});
    // A practice server that dies under the player is started again at once: the line that the client rebuilds
    // then hears that its login is gone, and the player is told so within a second or two. A disk that takes no
    // more writes, the client's or the server's, is told, and ends the game.
    world.addPhaseHook(engine::Phase::Input, base::Callback<>(client.lifetime(), [server = std::weak_ptr(setup.server),
                                                                                  frame = 0, told = false]() mutable {
                           if (++frame % kServerWatchFrames != 0) return;
                           const auto running = server.lock();
                           told = tellDiskTrouble(running.get(), told) || told;
                           if (!told && running) running->restartIfDead();
                       }));
    // A machine entered straight after the login, outside the map: the lobby enters it as machine mode would.
    flow::hooks().directGameNumber.connect([game = setup.settings.startGame] { return game > 2 ? game : 0; });
    return client.openScene(setup.settings.startScene);
}

}  // namespace app
