#include "app/Client.h"

#include <unistd.h>

#include <random>

#include <CLI/CLI.hpp>

#include "app/LoginWiring.h"
#include "assets/bundles/CBundleLoadMgr.h"
#include "assets/bundles/PackLoader.h"
#include "assets/download/CDownloadFileManager.h"
#include "assets/download/CFileLimitation.h"
#include "assets/download/CVerification.h"
#include "assets/files/CIO.h"
#include "assets/files/IoSpecification.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "core/CConfiguration.h"
#include "core/report/ErrorLogReport.h"
#include "core/report/LogMessage.h"
#include "core/settings/Preferences.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WebLoader.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "flow/Hooks.h"
#include "flow/protocol/MyMainController.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/MsgQueueMgr.h"
#include "ui/sound/MusicPlayer.h"

namespace app {

namespace {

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
    if (const auto& free = settings.practiceFreeSpins)
        arguments.insert(arguments.end(), {"--free-spins", std::to_string(free->first), std::to_string(free->second)});
    if (!settings.practiceRoom.empty()) arguments.insert(arguments.end(), {"--practice-room", settings.practiceRoom});
    if (settings.practiceRestart)
        arguments.insert(arguments.end(), {"--restart-after", std::to_string(*settings.practiceRestart)});
    if (settings.practiceFriendRequest)
        arguments.insert(arguments.end(), {"--friend-request-after", std::to_string(*settings.practiceFriendRequest)});
    if (settings.practiceChat)
        arguments.insert(arguments.end(), {"--chat-after", std::to_string(*settings.practiceChat)});
    return arguments;
}

/// With no gateway and no asset host configured, the practice server runs as the client's child. It is started
/// here and waited for once the window is open (`takePracticeServer`), since both take a while.
bool startPracticeServer(ClientSetup& setup, std::string* error) {
    setup.server = PracticeServer::spawn({.program = serverProgram(setup.app.packed),
                                          .data = engine::platform::Paths::dataDir() / "server",
                                          .host = setup.app.packed / "host",
                                          .extraArguments = practiceArguments(setup.settings)},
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
    cli.add_option("--packed", options.packed, "the packed content (marlowen-pack's output folder)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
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
    const std::filesystem::path dir = programDir();
    std::error_code ec;
    if (std::filesystem::is_directory(dir / "packed" / "app", ec)) return dir / "packed";
    return dir.parent_path() / "packed";
}

std::optional<ClientSetup> prepareClient(const ClientOptions& options, std::string* error) {
    if (!options.home.empty()) engine::platform::Paths::setHome(options.home);
    auto settings = Settings::load(engine::platform::Paths::settingsFile(), error);
    if (!settings) return std::nullopt;
    settings->protection.apply();
    ClientSetup setup{.settings = *settings};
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
    if (setup.transport.gateways.empty() && setup.assetHost.empty() && !startPracticeServer(setup, error))
        return std::nullopt;
    configureFileStore(setup);
    // A write cut short by a kill leaves its temporary file behind; nothing else would ever remove it.
    KestIO::CIO::RemoveUnfinishedWrites(engine::platform::Paths::dataDir().string());
    setup.transport.seed = std::random_device{}();  // Each run starts at its own gateway of the list.
    return setup;
}

std::unique_ptr<engine::App> openClient(ClientSetup& setup, std::string* error) {
    registerTypes();
    connectHooks();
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
    // A machine entered straight after the login, outside the map: the lobby enters it as machine mode would.
    flow::hooks().directGameNumber.connect([game = setup.settings.startGame] { return game > 2 ? game : 0; });
    return client.openScene(setup.settings.startScene);
}

}  // namespace app
