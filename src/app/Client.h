#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PracticeServer.h"
#include "app/Settings.h"
#include "base/FileLock.h"
#include "engine/app/App.h"
#include "net/CConnectManager.h"

namespace CLI {
class App;
}

namespace app {

/// The options every way of starting the client shares (the game, the drive tool, journeys).
struct ClientOptions {
    std::filesystem::path home;                // --home: settings and saves under DIR/config and DIR/data
    std::filesystem::path packed;              // --packed: the packer's output; empty means next to the program
    std::vector<std::string> gateways;         // --gateway HOST:PORT, repeatable: in place of the settings file's list
    std::string assets;                        // --assets URL: the asset host, in place of the settings file's
    std::string reports;                       // --reports URL: where error reports go, in place of the settings file's
    std::string accounts;                      // --accounts URL: the account service, in place of the settings file's
    std::vector<std::string> serverArguments;  // More options of the practice server the client starts (tests)
    std::optional<bool> practiceSignIn;        // the practice server's daily sign-in when the settings do not say
    std::optional<bool> practiceBanners;       // the practice server's banners when the settings do not say
    std::optional<int> practiceGuide;          // a new player's guide progress when the settings do not say
};

void addClientOptions(CLI::App& cli, ClientOptions& options);

/// What the client starts with: the settings file read and the engine's options filled from it.
struct ClientSetup {
    Settings settings;
    engine::AppOptions app;
    net::TransportOptions transport;  // The gateways to try (empty: the practice server) and the first pick's seed.
    std::string assetHost;            // The asset host's base address; empty: the practice server's, once it runs.
    std::string reports;              // Where error reports are posted; empty: the practice server's, once it runs.
    std::string
        accountService;  // The account service's base address; empty: none (the practice server's, once it runs).
    /// The transport's clock (none: the system's); journeys may step it with the frames.
    const base::Clock* transportClock = nullptr;
    /// The practice server run as the client's child when no gateway and no asset host are configured; none else.
    std::shared_ptr<PracticeServer> server;
    /// The lock of the home's data folder, held for as long as this client plays on it: a second client on one home
    /// would start a second server on the same database and sign in as the same guest.
    std::shared_ptr<base::FileLock> homeLock;
};

/// The scene of the start-up flow, the client's first scene unless the settings name another (a gallery).
inline constexpr const char* kStartUpScene = "startUp";

/// Applies `--home`, takes the home's lock (refused, with one line, while another client has it), reads the
/// settings file and finds the packed content; with no gateway and no asset host
/// configured, starts the practice server as the client's child (`openClient` takes its addresses once it has named
/// them). Nothing, with one line, on a bad setting or a server that cannot be started.
std::optional<ClientSetup> prepareClient(const ClientOptions& options, std::string* error);

/// Registers every folder's types and opens the client's window, world and sound, then waits for the practice server
/// that `prepareClient` started and takes its addresses into `setup`. Null, with one line, when there is no display,
/// GL context or packed content, or the server does not start.
std::unique_ptr<engine::App> openClient(ClientSetup& setup, std::string* error);

/// Starts what the player sees first: the start-up scene, whose component runs the version check, reads the data
/// files and loads the login scene; or the settings' start scene when it names another (the galleries). Follow it by
/// running frames until the opening is done.
std::shared_ptr<engine::SceneOpening> startUp(engine::App& client, const ClientSetup& setup);

/// Where error reports go: the setup's report address, else the practice server's when the asset host is one on
/// this machine (its `/report`), else nowhere (empty).
std::string reportAddressOf(const ClientSetup& setup);

/// Points the file store at the save folder, the packed application folder and the asset host of `setup`.
void configureFileStore(const ClientSetup& setup);

/// Where the packed content is when no option names it: `share/marlowen/` beside the program's `bin/` (an installed
/// copy), else the build tree's `packed/` one folder up.
std::filesystem::path defaultPackedDir();
/// The same for a program in `programDir`.
std::filesystem::path packedDirBeside(const std::filesystem::path& programDir);

/// Registers the types of every folder of the client, once.
void registerTypes();
/// Connects every folder's hooks, once.
void connectHooks();

}  // namespace app
