/*
 * Tests the asset host in this process and the whole server program as a child process, both over
 * loopback with real sockets. A TempDir lays out the files to serve, http() sends one raw request
 * and hands back the raw answer, and the checks search that text for a status or body.
 * listenerOn() finds the host's listening socket among this process's own descriptors, so that a
 * test can break it from outside the class. The program test learns its ports from the child's
 * standard output, so it has to read those lines before it can connect.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <asio.hpp>

#include "RawClient.h"
#include "server/AssetHost.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// One HTTP/1.0 exchange by hand; the whole answer, headers included.
std::string http(int port, const std::string& request) {
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
    asio::write(socket, asio::buffer(request));
    std::string answer;
    asio::error_code ec;
    // Reads until the peer closes, which marks the end of an HTTP/1.0 answer. The end of file
    // arrives as an error and goes into `ec`; a failed connect or write above still throws, and
    // the retry loop in the listener test counts on that.
    asio::read(socket, asio::dynamic_buffer(answer), ec);
    return answer;
}

// A host directory with one bundle, and beside it, outside the served root, a file that must not
// come out. The process id keeps two test processes apart; within one process the path is the same
// each time, so one TempDir must be gone before the next is made.
struct TempDir {
    TempDir() : path(fs::temp_directory_path() / ("marlowen-server-" + std::to_string(::getpid()))) {
        fs::create_directories(path / "host" / "Android");
        std::ofstream(path / "host" / "Android" / "lobby") << "bundle bytes";
        std::ofstream(path / "secret.txt") << "not served";
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

TEST(AssetHost, ServesPackedFilesAndAppendsReports) {
    TempDir dir;
    // Port 0 lets the system choose a free port, so the tests ask host.port() for the real one.
    server::AssetHost host({dir.path / "host", dir.path / "reports.log", 0});
    const std::string at = server::AssetHost::kAssetPath;
    EXPECT_NE(http(host.port(), "GET " + at + "/Android/lobby HTTP/1.0\r\n\r\n").find("\r\n\r\nbundle bytes"),
              std::string::npos);
    EXPECT_NE(http(host.port(), "GET /Android/lobby HTTP/1.0\r\n\r\n").find(" 404 "), std::string::npos)
        << "only the asset path is served";
    // Checks the body, not the status: whatever the host answers to the climbing path, the
    // secret's text must not be in it.
    EXPECT_EQ(http(host.port(), "GET " + at + "/../secret.txt HTTP/1.0\r\n\r\n").find("not served"), std::string::npos);
    EXPECT_NE(http(host.port(), "GET " + at + "/missing HTTP/1.0\r\n\r\n").find(" 404 "), std::string::npos);

    // The first body holds an encoded line break and tab. The log must write them as \n and \t in
    // letters, since a real tab parts the fields and a real line break ends the report.
    for (const std::string body : {"type=Error&message=line%0Abreak%09tab", "type=Log&message=second"}) {
        const std::string answer = http(host.port(),
                                        "POST /report HTTP/1.0\r\nContent-Type: "
                                        "application/x-www-form-urlencoded\r\nContent-Length: " +
                                            std::to_string(body.size()) + "\r\n\r\n" + body);
        EXPECT_NE(answer.find(" 200 "), std::string::npos);
    }
    std::ifstream log(dir.path / "reports.log");
    std::string first, second, third;
    std::getline(log, first);
    std::getline(log, second);
    EXPECT_EQ(first, "message=line\\nbreak\\ttab\ttype=Error");
    EXPECT_EQ(second, "message=second\ttype=Log");
    // Two reports make exactly two lines.
    EXPECT_FALSE(std::getline(log, third));
}

// The descriptor of this process's socket listening on `port`; -1 when there is none.
int listenerOn(int port) {
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        const int fd = std::atoi(entry.path().filename().c_str());
        int listening = 0;
        socklen_t size = sizeof listening;
        sockaddr_in at{};
        socklen_t atSize = sizeof at;
        // SO_ACCEPTCONN is set for listening sockets alone, so accepted connections that share the
        // local port are passed over. Descriptors that are no sockets fail the call and are
        // skipped too.
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &atSize) == 0 && at.sin_family == AF_INET &&
            ntohs(at.sin_port) == port)
            return fd;
    }
    return -1;
}

TEST(AssetHost, ListensAgainWhenItsListenerFails) {
    // A failed accept ends the listener and closes its socket; the host must not then refuse every client for good.
    TempDir dir;
    server::AssetHost host({dir.path / "host", dir.path / "reports.log", 0});
    const std::string request = "GET " + std::string(server::AssetHost::kAssetPath) + "/Android/lobby HTTP/1.0\r\n\r\n";
    // The second round breaks the listener that replaced the first, so one recovery is not enough.
    // The descriptor is looked up afresh because the old socket is gone.
    for (int failure = 0; failure < 2; ++failure) {
        const int listener = listenerOn(host.port());
        ASSERT_GE(listener, 0);
        ASSERT_EQ(::shutdown(listener, SHUT_RD), 0);  // its waiting accept fails
        std::string answer;
        // Up to 100 tries with a pause of 50 ms each: at least five seconds for the host to come
        // back before the check fails.
        for (int tries = 0; tries < 100 && answer.find("bundle bytes") == std::string::npos; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            try {
                answer = http(host.port(), request);
            } catch (const std::exception&) {  // refused while it sets up again
            }
        }
        EXPECT_NE(answer.find("\r\n\r\nbundle bytes"), std::string::npos) << "after failure " << failure + 1;
    }
}

TEST(Program, PrintsItsAddressesServesAndStopsOnSigterm) {
    TempDir dir;
    const char* bin = std::getenv("MARLOWEN_BIN");
    ASSERT_TRUE(bin);
    const std::string program = std::string(bin) + "/marlowen-server";
    const std::string data = dir.path.string();
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and it drops the read end it has
    // no use for.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const char* argv[] = {program.c_str(), "--data", data.c_str(), "--port", "0", "--seed", "4", nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end. Otherwise a child that died before printing two
    // lines would never bring an end of file, and the loop below would wait forever.
    close(out[1]);

    std::string printed;
    char c;
    while (std::count(printed.begin(), printed.end(), '\n') < 2 && read(out[0], &c, 1) == 1) printed += c;
    close(out[0]);
    int gatewayPort = 0, assetPort = 0;
    ASSERT_EQ(
        std::sscanf(printed.c_str(), "gateway 127.0.0.1:%d\nassets http://127.0.0.1:%d", &gatewayPort, &assetPort), 2)
        << printed;

    // Stays connected through the SIGTERM below, so the last check sees a live connection being
    // closed.
    RawClient client(gatewayPort);
    EXPECT_EQ(client.hello().size(), 8u);
    EXPECT_NE(http(assetPort, "GET " + std::string(server::AssetHost::kAssetPath) + "/Android/lobby HTTP/1.0\r\n\r\n")
                  .find("bundle bytes"),
              std::string::npos);

    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A normal exit with status 0 means the program handled the signal; being killed by it would
    // fail WIFEXITED.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(client.closedByPeer());
}

}  // namespace
