/*
 * Starts a server, puts one proxy before its gateway and one before its asset host, and breaks the
 * traffic or the server at random. inject draws a fault, applies it and, where it lasts, queues an
 * undo; expire has to be called again and again to run the undos that are due; calm drops the
 * queue and puts everything right at once. A server that was killed comes back through
 * restartServer, which also restores the bad replies if they were on.
 */
#include "Faults.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

#include "app/Journey.h"
#include "base/NumberParse.h"
#include "server/AssetHost.h"
#include "server/store/Store.h"

namespace soak {

using Direction = testkit::FaultProxy::Direction;
using std::chrono::milliseconds;

namespace {

int portOf(const std::string& address) {
    const auto colon = address.rfind(':');
    return colon == std::string::npos ? 0 : base::parseInt32(address.substr(colon + 1)).value_or(0);
}

const char* nameOf(Direction direction) {
    return direction == Direction::Up ? "up" : "down";
}

// A type of 0 or less adds nothing. The arguments come by value, so the caller's list stays
// without the bonus and a later restart can add another.
std::vector<std::string> withBonus(std::vector<std::string> arguments, int type) {
    if (type <= 0) return arguments;
    arguments.insert(arguments.end(), {"--deal-bonus", std::to_string(type)});
    return arguments;
}

// Indexed by Kind, so the order must match the enum. No name may hold a space, because kindOf and
// the counts in inject cut at the first one.
constexpr const char* kKindNames[Faults::kKinds] = {
    "line-delay",   "line-split", "line-stall",     "line-cut",   "line-cut-after",     "line-refuse",
    "host-corrupt", "host-fail",  "host-cut-after", "host-stall", "server-bad-replies", "server-kill",
};

/// Asks 127.0.0.1:`port` for `path` over plain HTTP, with a few seconds' patience; says what came back.
std::string ask(int port, const std::string& path) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return fmt::format("not asked: {}", std::strerror(errno));
    // The limit holds for each socket call, not the whole exchange: a peer that sends a little
    // every 2 seconds keeps the loop going.
    const timeval patience{3, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<uint16_t>(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
        answer = fmt::format("no connection ({})", std::strerror(errno));
    } else {
        const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        std::string reply;
        char buffer[4096];
        ssize_t n = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        while (n > 0 && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, size_t(n));
        const std::string status = reply.substr(0, reply.find('\r'));
        if (n < 0 && reply.empty()) {
            answer = fmt::format("no answer ({})", std::strerror(errno));
        } else if (reply.empty()) {
            answer = "closed without an answer";
        } else {
            answer = fmt::format("'{}', {} bytes", status, reply.size());
        }
    }
    ::close(fd);
    return answer;
}

}  // namespace

const char* Faults::kindName(Kind kind) {
    return kKindNames[kind];
}

// Reads the kind back from a text made by inject: 'line-delay up 120 ms' is cut to 'line-delay'.
// An unknown first word counts as ServerKill.
Faults::Kind Faults::kindOf(const std::string& what) {
    return kindNamed(std::string_view(what).substr(0, what.find(' '))).value_or(ServerKill);
}

std::optional<Faults::Kind> Faults::kindNamed(std::string_view name) {
    for (int kind = 0; kind < kKinds; ++kind) {
        if (name == kKindNames[kind]) return Kind(kind);
    }
    return std::nullopt;
}

// The server starts first, as the proxies need its ports. Both proxies are made once, from the
// ports of this first start, and restartServer does not make them anew. m_serverArguments is kept
// without a bonus, so that each restart can add its own.
Faults::Faults(const Options& options, std::mt19937_64& random)
    : m_options(options), m_random(random), m_serverArguments(options.server.extraArguments) {
    m_serverArguments.insert(m_serverArguments.end(),
                             {"--bad-replies", std::to_string(kBadRepliesPercent), "--bad-replies-paused"});
    m_options.server.extraArguments = m_serverArguments;
    std::string error;
    m_server = app::Journey::startServer(m_options.server, &error);
    if (!m_server) throw std::runtime_error(error);
    m_line = std::make_unique<testkit::FaultProxy>(portOf(m_server->gateway()));
    m_host = std::make_unique<testkit::FaultProxy>(portOf(m_server->assets()));
}

Faults::~Faults() {
    m_line.reset();
    m_host.reset();
    m_server.reset();
}

// The proxy's port, not the server's: a client that used the server's own address would miss the
// line faults.
std::string Faults::gateway() const {
    return fmt::format("127.0.0.1:{}", m_line->port());
}

std::string Faults::assets() const {
    return fmt::format("http://127.0.0.1:{}", m_host->port());
}

std::string Faults::accounts() const {
    return m_server->accounts();
}

std::filesystem::path Faults::database() const {
    return m_options.server.data / server::store::Store::kFileName;
}

std::string Faults::lineCounts() const {
    return fmt::format("the line's proxy accepted {} connections ({} accepts failed), {} open, {} bytes up, {} down",
                       m_line->connectionsAccepted(), m_line->failedAccepts(), m_line->openConnections(),
                       m_line->bytesForwarded(Direction::Up), m_line->bytesForwarded(Direction::Down));
}

// Asks for the same file twice, past the proxy and through it, so the text shows which side fails.
// Faults in force shape the second answer, and each ask may block for seconds.
std::string Faults::hostReport() const {
    const std::string path = std::string(server::AssetHost::kAssetPath) + "/VersionAndroid.ver";
    const std::string failure = m_host->lastUpstreamError();
    return fmt::format(
        "the host's proxy accepted {} connections ({} accepts failed), {} open, {} refused, {} the host would not "
        "take{}; the host {}, asked directly: {}; through its proxy: {}",
        m_host->connectionsAccepted(), m_host->failedAccepts(), m_host->openConnections(), m_host->connectionsRefused(),
        m_host->upstreamFailures(), failure.empty() ? "" : " (last: " + failure + ")",
        m_server->running() ? "running" : "not running", ask(portOf(m_server->assets()), path),
        ask(m_host->port(), path));
}

std::string Faults::inject(double now) {
    std::vector<Kind> drawn;
    for (int kind = 0; kind < kKinds; ++kind) {
        // A mask of 0 allows every kind; otherwise bit k allows the kind with value k.
        if (!m_options.kinds || (m_options.kinds & (1u << kind))) drawn.push_back(Kind(kind));
    }
    std::uniform_int_distribution<size_t> draw(0, drawn.size() - 1);
    std::uniform_real_distribution<double> lasting(1.0, 20.0);
    const Direction direction = std::uniform_int_distribution<int>(0, 1)(m_random) ? Direction::Up : Direction::Down;
    const double until = now + lasting(m_random);
    const Kind kind = drawn[draw(m_random)];
    std::string what;
    switch (kind) {
        case LineDelay: {
            const auto delay = milliseconds(std::uniform_int_distribution<int>(5, 400)(m_random));
            m_line->setDelay(direction, delay);
            undoAfter(LineDelay, now, until, [this, direction] {
                m_line->setDelay(direction, milliseconds(0));
                return std::string("line delay ends");
            });
            what = fmt::format("line-delay {} {} ms", nameOf(direction), delay.count());
            break;
        }
        case LineSplit: {
            const size_t bytes = std::uniform_int_distribution<size_t>(1, 64)(m_random);
            const auto gap = milliseconds(std::uniform_int_distribution<int>(0, 4)(m_random));
            m_line->setSplit(direction, bytes, gap);
            undoAfter(LineSplit, now, until, [this, direction] {
                m_line->setSplit(direction, 0, milliseconds(0));
                return std::string("line split ends");
            });
            what = fmt::format("line-split {} {} bytes", nameOf(direction), bytes);
            break;
        }
        case LineStall:
            m_line->stall(direction);
            undoAfter(LineStall, now, until, [this, direction] {
                m_line->resume(direction);
                return std::string("line stall ends");
            });
            what = fmt::format("line-stall {}", nameOf(direction));
            break;
        case LineCut:
            m_line->cut();
            what = "line-cut";
            break;
        case LineCutAfter: {
            const size_t bytes = std::uniform_int_distribution<size_t>(1, 600)(m_random);
            // No undo here: the proxy itself knows whether the cut is still to come, and inForce
            // asks it.
            m_line->cutAfter(direction, bytes);
            what = fmt::format("line-cut-after {} {} bytes", nameOf(direction), bytes);
            break;
        }
        case LineRefuse:
            m_line->refuse(true);
            undoAfter(LineRefuse, now, until, [this] {
                m_line->refuse(false);
                return std::string("line refusal ends");
            });
            what = "line-refuse";
            break;
        case HostCorrupt: {
            // Every so many bytes of what the host sends flips: headers and files alike.
            const size_t every = std::uniform_int_distribution<size_t>(50, 20000)(m_random);
            m_host->corrupt(Direction::Down, every);
            undoAfter(HostCorrupt, now, until, [this] {
                m_host->corrupt(Direction::Down, 0);
                return std::string("host corruption ends");
            });
            what = fmt::format("host-corrupt 1 byte in {}", every);
            break;
        }
        case HostFail:
            // Refusal comes first, so a client cut off by the next call cannot connect again in
            // between.
            m_host->refuse(true);
            m_host->cut();
            undoAfter(HostFail, now, until, [this] {
                m_host->refuse(false);
                return std::string("host refusal ends");
            });
            what = "host-fail";
            break;
        case HostCutAfter: {
            const size_t bytes = std::uniform_int_distribution<size_t>(1, 200000)(m_random);
            m_host->cutAfter(Direction::Down, bytes);
            what = fmt::format("host-cut-after {} bytes", bytes);
            break;
        }
        case HostStall:
            m_host->stall(Direction::Down);
            undoAfter(HostStall, now, until, [this] {
                m_host->resume(Direction::Down);
                return std::string("host stall ends");
            });
            what = "host-stall";
            break;
        case ServerBadReplies:
            // The server runs with its bad replies paused: the line stays up while they come and go.
            m_badReplies = true;
            // SIGUSR1 starts the bad replies and SIGUSR2 pauses them. m_badReplies remembers the
            // state, because a new process knows nothing of the signal and restartServer must send
            // it again.
            m_server->signal(SIGUSR1);
            undoAfter(ServerBadReplies, now, until, [this] {
                m_badReplies = false;
                m_server->signal(SIGUSR2);
                return std::string("bad replies end");
            });
            what = fmt::format("server-bad-replies {} %", kBadRepliesPercent);
            break;
        default:  // ServerKill
            // With the server down already, another fault is drawn, until a different kind comes.
            // If killing is the only kind allowed, the call changes nothing and counts nothing.
            if (m_serverDown && drawn.size() > 1) return inject(now);
            if (m_serverDown) return "server-kill (down already)";
            m_server->kill();
            m_serverDown = true;
            undoAfter(ServerKill, now, now + std::uniform_real_distribution<double>(0.0, 10.0)(m_random), [this] {
                restartServer();
                return std::string("server restarted");
            });
            what = "server-kill";
            break;
    }
    ++m_counts[what.substr(0, what.find(' '))];
    return what;
}

// Sets two deadlines of equal length: with now 100 and until 112.5 the fault ends at game time
// 112.5 or after 12.5 seconds of real time, whichever expire meets first.
void Faults::undoAfter(Kind kind, double now, double until, std::function<std::string()> undo) {
    const auto wall =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(until - now));
    m_undo.emplace(until, Undo{kind, wall, std::move(undo)});
}

// Gives the same bits as the kinds option. Cuts set to come after some bytes have no undo entry,
// so the proxies are asked; line-cut never shows, as it is over at once.
unsigned Faults::inForce() const {
    unsigned kinds = m_serverDown ? 1u << ServerKill : 0;
    for (const auto& [until, undo] : m_undo) kinds |= 1u << undo.kind;
    if (m_line->cutPending()) kinds |= 1u << LineCutAfter;
    if (m_host->cutPending()) kinds |= 1u << HostCutAfter;
    return kinds;
}

std::vector<std::string> Faults::expire(double now) {
    // A fault lasts its while of game time, or as much wall time if that comes first: stepped frames wait for the
    // downloads in flight, so under a stalled host game time all but stops and would never reach the end.
    const auto wall = std::chrono::steady_clock::now();
    std::vector<std::string> done;
    for (auto it = m_undo.begin(); it != m_undo.end();) {
        // An entry stays only while both deadlines lie ahead. The walk goes on past it, because
        // one with a later game time may have run out of wall time.
        if (it->first > now && it->second.wall > wall) {
            ++it;
            continue;
        }
        auto undo = std::move(it->second.undo);
        // Taken out of the map before it runs: an undo may throw when the server does not start,
        // and is then no longer queued.
        it = m_undo.erase(it);
        done.push_back(undo());
    }
    return done;
}

void Faults::calm() {
    // The undos are dropped unrun, since clearing both proxies and the lines below do their work
    // at once.
    m_undo.clear();
    m_line->clear();
    m_host->clear();
    if (m_badReplies) m_server->signal(SIGUSR2);
    // Cleared before the restart, or restartServer would switch the bad replies on again.
    m_badReplies = false;
    if (m_serverDown || !m_server->running()) restartServer();
}

void Faults::restartServer() {
    // Built from the list without a bonus, so earlier ones do not pile up. It has to be set before
    // ensureRunning starts the process.
    m_server->setExtraArguments(withBonus(m_serverArguments, m_options.nextBonus ? m_options.nextBonus() : 0));
    std::string error;
    if (!m_server->ensureRunning(&error)) throw std::runtime_error("the server did not start again: " + error);
    if (m_badReplies) m_server->signal(SIGUSR1);  // a server that starts again starts with them paused
    m_serverDown = false;
}

// The server is stopped before edit gets the database path, so the two do not use the file
// together. restartServer then brings back bad replies if they were on.
void Faults::whileServerDown(const std::function<void(const std::filesystem::path&)>& edit) {
    m_server->kill();
    edit(database());
    restartServer();
}

}  // namespace soak
