#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/PracticeServer.h"
#include "testkit/FaultProxy.h"

namespace soak {

/// What stands between the client and its server during a soak: the practice server, run by the soak (so that it
/// can be killed and started again on its ports), and a fault proxy in front of its gateway and one in front of its
/// asset host. Faults are drawn from the soak's random source and undone after a while of game time.
class Faults {
public:
    /// The kinds of fault, as `inject` names them. The server's process serves the line and the asset host: both go
    /// with it. Bad replies have the server spoil a share of the lobby's newer messages (`kBadRepliesPercent`) while
    /// they hold.
    enum Kind {
        LineDelay,
        LineSplit,
        LineStall,
        LineCut,
        LineCutAfter,
        LineRefuse,
        HostCorrupt,
        HostFail,
        HostCutAfter,
        HostStall,
        ServerBadReplies,
        ServerKill,
        kKinds
    };
    static const char* kindName(Kind kind);
    static constexpr int kBadRepliesPercent = 40;
    /// The kind of the fault that `inject` described.
    static Kind kindOf(const std::string& what);
    /// The kind of that name ("server-kill"); none for another word.
    static std::optional<Kind> kindNamed(std::string_view name);

    struct Options {
        app::PracticeServer::Options server;
        // The bonus type the server deals on every spin from a restart on (0: bonuses as the game deals them);
        // asked at each restart. The first start deals none.
        std::function<int()> nextBonus;
        unsigned kinds = 0;  // the kinds drawn, a bit each (0: every kind)
    };

    /// Starts the server and the proxies; throws std::runtime_error with one line when the server does not start.
    Faults(const Options& options, std::mt19937_64& random);
    ~Faults();

    std::string gateway() const;   // "127.0.0.1:PORT" of the gateway's proxy
    std::string assets() const;    // "http://127.0.0.1:PORT" of the asset host's proxy
    std::string accounts() const;  // the account service's address (no proxy: the login window is no game line)
    std::filesystem::path database() const;

    /// Draws one fault and starts it at game time `now`; returns what it did, for the log.
    std::string inject(double now);
    /// Undoes the faults whose time is up (in game time, or in wall time when that runs out first); returns what it
    /// undid.
    std::vector<std::string> expire(double now);
    /// Ends every fault at once and makes sure the server runs: the calm after a storm.
    void calm();
    bool serverDown() const { return m_serverDown; }
    /// The kinds of fault that hold now, a bit each: those whose time is not up, a cut still waiting for its bytes,
    /// the server down.
    unsigned inForce() const;

    /// Runs `edit` on the server's database while the server is stopped (it is started again after).
    void whileServerDown(const std::function<void(const std::filesystem::path&)>& edit);

    /// What passed the line's proxy: connections accepted and open, bytes each way.
    std::string lineCounts() const;
    /// What the asset host's proxy saw (connections accepted, open, refused, and those the host would not take), and
    /// whether the host answers for its version list when asked directly and through the proxy.
    std::string hostReport() const;
    /// Counts of the faults injected, by kind.
    const std::map<std::string, int>& counts() const { return m_counts; }

private:
    void restartServer();

    Options m_options;
    std::mt19937_64& m_random;
    std::shared_ptr<app::PracticeServer> m_server;
    std::unique_ptr<testkit::FaultProxy> m_line;
    std::unique_ptr<testkit::FaultProxy> m_host;
    bool m_serverDown = false;
    int m_badReplies = 0;                        // the share of spoilt messages the server runs with (0: none)
    std::vector<std::string> m_serverArguments;  // the server's own, before the bonus it deals
    struct Undo {
        Kind kind;
        std::chrono::steady_clock::time_point wall;  // or at this wall time, if that comes first
        std::function<std::string()> undo;
    };
    /// Undoes a fault at game time `until`, or once as much wall time has passed.
    void undoAfter(Kind kind, double now, double until, std::function<std::string()> undo);

    std::multimap<double, Undo> m_undo;  // by game time
    std::map<std::string, int> m_counts;
};

}  // namespace soak
