/*
 * Runs a server as a child process and learns its ports from a file. `spawnProcess` empties
 * ready.txt, gives it to the child as standard output and forks; `awaitReady` polls that file
 * until the ports are there and stores them with the addresses. The stored ports go into the
 * arguments of the next start, so a restart keeps the addresses already handed out. `m_pid` is
 * above 0 only while a child has not been reaped: `running` and `stop` both reap it and set -1,
 * but only `running` records how it ended.
 */
#include "app/PracticeServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/NumberParse.h"

namespace app {

namespace {

// At 20 ms a pass, the 10 seconds of `kReadySeconds` allow at most about 500 looks at the file.
constexpr auto kPollPeriod = std::chrono::milliseconds(20);

/// The port of a line "NAME 127.0.0.1:PORT" or "NAME http://127.0.0.1:PORT"; 0 when the text has none.
int portAfter(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The blank after the name keeps a longer name with the same beginning from matching.
        if (!line.starts_with(name + " ")) continue;
        const auto colon = line.rfind(':');
        if (colon == std::string::npos) return 0;
        return base::parseInt32(line.substr(colon + 1)).value_or(0);
    }
    return 0;
}

// A file that cannot be opened gives an empty text, which callers treat like one with nothing
// written yet.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The last line of the server's log that it wrote itself ("marlowen-server: ..."), without that name.
std::string lastOwnLine(const std::filesystem::path& log) {
    constexpr std::string_view kOwn = "marlowen-server: ";
    std::istringstream lines(readAll(log));
    std::string line, last;
    // The log is opened for appending and keeps the lines of earlier starts, so the search runs to
    // the end and the last match wins.
    while (std::getline(lines, line))
        if (line.starts_with(kOwn)) last = line.substr(kOwn.size());
    return last;
}

}  // namespace

std::shared_ptr<PracticeServer> PracticeServer::start(const Options& options, std::string* error) {
    auto server = spawn(options, error);
    // When the wait fails, `awaitReady` has already ended the child, so dropping the object here
    // has nothing left to stop.
    if (server && !server->awaitReady(error)) return nullptr;
    return server;
}

std::shared_ptr<PracticeServer> PracticeServer::spawn(const Options& options, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(options.data, ec);
    const std::filesystem::path link = options.data / "host";
    // A link is made anew each time, so that it follows a changed `options.host`; a real folder of
    // that name is left as it is.
    if (std::filesystem::is_symlink(link, ec) || !std::filesystem::exists(link, ec)) {
        std::filesystem::remove(link, ec);
        // The target must be absolute: a relative one would be resolved from the data folder that
        // holds the link, not from the client's working directory.
        std::filesystem::create_directory_symlink(std::filesystem::absolute(options.host), link, ec);
        if (ec) {
            if (error)
                *error =
                    fmt::format("cannot link the practice server's content in {}: {}", link.string(), ec.message());
            return nullptr;
        }
    }
    // The constructor is private, which rules out `std::make_shared`.
    std::shared_ptr<PracticeServer> server(new PracticeServer(options));
    if (!server->spawnProcess(error)) return nullptr;
    return server;
}

PracticeServer::~PracticeServer() {
    stop(SIGTERM);
}

bool PracticeServer::launch(std::string* error) {
    return spawnProcess(error) && awaitReady(error);
}

bool PracticeServer::spawnProcess(std::string* error) {
    const std::filesystem::path ready = m_options.data / "ready.txt";
    const std::filesystem::path log = m_options.data / "server.log";
    // Emptying the file matters: port lines left from the previous start would make `awaitReady`
    // succeed before the new server listens. The close-on-exec flag keeps these descriptors out of
    // the server, while the copies that `dup2` makes as its standard output and error stay open.
    const int out = ::open(ready.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (out < 0 || err < 0) {
        if (out >= 0) ::close(out);
        if (err >= 0) ::close(err);
        if (error) *error = "cannot write the practice server's files in " + m_options.data.string();
        return false;
    }
    // Ports 0 at the first start: the server picks free ones, which a restart then asks for again.
    std::vector<std::string> args = {
        m_options.program.string(),    "--data",      m_options.data.string(),    "--port",
        std::to_string(m_port),        "--http-port", std::to_string(m_httpPort), "--accounts-port",
        std::to_string(m_accountsPort)};
    args.insert(args.end(), m_options.extraArguments.begin(), m_options.extraArguments.end());
    if (m_options.guideStart) args.insert(args.end(), {"--guide-start", std::to_string(*m_options.guideStart)});
    // The pointers lead into the strings of `args`, which must not change from here on. The list
    // is built before the fork, so that the child need not allocate, and ends with the null that
    // `execv` requires.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only calls that are safe between fork and exec. The server ends with the client, however it ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the client died before `prctl` took effect, no signal would ever come; the changed
        // parent shows this, and the child leaves by itself.
        if (::getppid() != parent) ::_exit(1);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out);
    ::close(err);
    if (pid < 0) {
        if (error) *error = "cannot start the practice server";
        return false;
    }
    // A new child has confirmed no ports and has no exit status, so what was known of the last one
    // is reset. The ports and addresses stay.
    m_pid = pid;
    m_ready = false;
    m_exitStatus = -1;
    return true;
}

bool PracticeServer::awaitReady(std::string* error) {
    if (m_ready) return true;
    const std::filesystem::path ready = m_options.data / "ready.txt";
    const std::filesystem::path log = m_options.data / "server.log";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kReadySeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // The whole file is read anew on each pass; while the lines are missing both ports are 0
        // and the loop goes on.
        const std::string text = readAll(ready);
        const int port = portAfter(text, "gateway");
        const int httpPort = portAfter(text, "assets");
        if (port > 0 && httpPort > 0) {  // The server names its ports in one write.
            m_port = port;
            m_httpPort = httpPort;
            m_accountsPort = portAfter(text, "accounts");
            m_gateway = fmt::format("127.0.0.1:{}", m_port);
            m_assets = fmt::format("http://127.0.0.1:{}", m_httpPort);
            m_accounts = m_accountsPort > 0 ? fmt::format("http://127.0.0.1:{}", m_accountsPort) : "";
            m_ready = true;
            return true;
        }
        // A child that has ended cuts the wait short instead of using up the full time.
        if (!running()) break;
        std::this_thread::sleep_for(kPollPeriod);
    }
    // Kills a child that is alive but too slow; after the break above `m_pid` is already -1 and
    // this does nothing.
    stop(SIGKILL);
    if (!error) return false;
    const std::string why = lastOwnLine(log);
    *error = why.empty() ? fmt::format("the practice server {} did not start (see {})", m_options.program.string(),
                                       log.string())
                         : fmt::format("the practice server did not start: {} (see {})", why, log.string());
    return false;
}

bool PracticeServer::running() {
    if (m_pid <= 0) return false;
    int status = 0;
    // Zero means the child still runs. Otherwise the call has reaped it, and its end is kept: an
    // exit with 3 gives 3, a death by signal gives -1.
    if (::waitpid(m_pid, &status, WNOHANG) == 0) return true;
    m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_pid = -1;
    return false;
}

std::string PracticeServer::cannotWrite() {
    // `running()` has to come first, because it is what fills `m_exitStatus` when the child has
    // ended.
    if (running() || m_exitStatus != kExitCannotWrite) return {};
    return lastOwnLine(m_options.data / "server.log");
}

bool PracticeServer::ensureRunning(std::string* error) {
    m_keepDown = false;
    // True means that the process lives, not that it has named its ports; only a fresh launch
    // waits for them.
    if (running()) return true;
    return launch(error);
}

void PracticeServer::restartIfDead() {
    // A port of 0 means that no start has succeeded yet. The exit status is tested after
    // `running()`, which sets it.
    if (m_keepDown || m_port == 0 || running() || m_exitStatus == kExitCannotWrite) return;
    base::log::warn("the practice server has stopped; starting it again on port {}", m_port);
    std::string error;
    // A failed start is only logged; `m_pid` stays -1, so the next call tries again.
    if (!spawnProcess(&error)) base::log::error("{}", error);
}

void PracticeServer::kill(bool keepDown) {
    stop(SIGKILL);
    m_keepDown = keepDown;
}

bool PracticeServer::signal(int number) {
    // The test of `m_pid` is essential: `::kill` with -1 would signal every process that the user
    // may signal.
    return m_pid > 0 && ::kill(m_pid, number) == 0;
}

// Blocks until the child has ended. `m_exitStatus` keeps the -1 of the start, so a server stopped
// here does not count as one that could not write its database.
void PracticeServer::stop(int signal) {
    if (m_pid <= 0) return;
    ::kill(m_pid, signal);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    // Once reaped, the number may go to another process, so it must not be signalled again.
    m_pid = -1;
}

}  // namespace app
