#pragma once
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The practice server run as the client's child, when the player names no gateway and no asset host: its data
/// folder lies in the client's home, its ports are free ones picked at its first start, and it ends with the client
/// (also when the client is killed). A server that has died is started again on the same ports when asked.
class PracticeServer {
public:
    struct Options {
        std::filesystem::path program;            // marlowen-server
        std::filesystem::path data;               // its --data folder: the player database, its logs and host/
        std::filesystem::path host;               // the packed host/ folder it serves; linked into the data folder
        std::vector<std::string> extraArguments;  // more of the server's options (tests: --start-coins N)
        std::optional<int> guideStart;            // a new player's novice-guide progress; none: not begun
    };
    static constexpr double kReadySeconds = 10;

    /// Starts the server and waits until it names its ports; none, with one line in `error`, when it cannot.
    static std::shared_ptr<PracticeServer> start(const Options& options, std::string* error);
    /// Starts the server without waiting for it, so that the client can open its window meanwhile; `awaitReady`
    /// then waits until it names its ports. None, with one line in `error`, when it cannot be started at all.
    static std::shared_ptr<PracticeServer> spawn(const Options& options, std::string* error);
    /// Waits until a spawned server names its ports (at once when it has); false, with one line, when it does not.
    bool awaitReady(std::string* error);
    /// Stops the server (SIGTERM) and waits for it.
    ~PracticeServer();
    PracticeServer(const PracticeServer&) = delete;
    PracticeServer& operator=(const PracticeServer&) = delete;

    /// "127.0.0.1:PORT", and the asset host's and account service's "http://127.0.0.1:PORT" (the latter empty for a
    /// server without accounts).
    const std::string& gateway() const { return m_gateway; }
    const std::string& assets() const { return m_assets; }
    const std::string& accounts() const { return m_accounts; }
    bool running();
    /// Starts the server again on its ports when it has stopped; false, with `error`, when it cannot.
    bool ensureRunning(std::string* error = nullptr);
    /// Starts a server that has died again on its ports without waiting for it, so that the line the client is
    /// rebuilding finds a server that can answer it; nothing while it runs, before its first start has named its
    /// ports, or after a kill that keeps it down.
    void restartIfDead();
    /// Ends the server at once, as a crash would (tests). `keepDown` keeps `restartIfDead` from starting it again
    /// until `ensureRunning` does.
    void kill(bool keepDown = false);
    /// Sends the running server a signal and does not wait (its fault modes heed some); false when none runs.
    bool signal(int number);
    /// The server's own last line ("cannot write the database FILE: REASON") when it ended because it could not
    /// write its database, which no restart mends; empty otherwise.
    std::string cannotWrite();
    /// The server's data folder.
    const std::filesystem::path& dataFolder() const { return m_options.data; }
    static constexpr int kExitCannotWrite = 3;  // The server's exit status when its database cannot be written.
    /// The extra options of the next start (the soak deals other bonus games after a restart).
    void setExtraArguments(std::vector<std::string> arguments) { m_options.extraArguments = std::move(arguments); }

private:
    explicit PracticeServer(Options options) : m_options(std::move(options)) {}
    bool launch(std::string* error);
    bool spawnProcess(std::string* error);
    void stop(int signal);

    Options m_options;
    pid_t m_pid = -1;
    bool m_ready = false;     // The running server has named its ports.
    bool m_keepDown = false;  // Killed to stay down (tests): no restart but the one asked for.
    int m_exitStatus = -1;    // How the last server ended: its exit status, -1 for a signal or none yet.
    int m_port = 0;
    int m_httpPort = 0;
    int m_accountsPort = 0;
    std::string m_gateway;
    std::string m_assets;
    std::string m_accounts;
};

}  // namespace app
