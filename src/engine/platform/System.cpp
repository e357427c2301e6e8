/*
 * Hands web addresses to the desktop's opener, quiets library logs through environment variables
 * and keeps the process-wide quit flag. An address passes the scheme and character check, then
 * goes to the launcher that was set or, without one, to a child process reaped by a thread of its
 * own. The launcher is shared state under a mutex; the quit flag is a lone atomic.
 */
#include "engine/platform/System.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "base/Log.h"

extern char** environ;

namespace engine::platform {
namespace {

constexpr const char* kOpener = "xdg-open";

std::atomic<bool> g_quit{false};
std::mutex g_launcherMutex;
Launcher g_launcher;

// `prefix` must be in lower case, since only `text` is folded.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool spawnDetached(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers borrow from `arguments`, which outlives the spawn call.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp gives the error as its return value, not in errno.
    int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        base::log::warn("cannot run {}: {}", arguments[0], std::strerror(error));
        return false;
    }
    // Reap the child so that it leaves no zombie; the game does not wait for the browser.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool isOpenableAddress(std::string_view address) {
    if (!startsWithIgnoringCase(address, "https://") && !startsWithIgnoringCase(address, "http://")) return false;
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f) return false;
    return address.find("://") + 3 < address.size();
}

bool canOpenAddresses() {
    {
        std::lock_guard lock(g_launcherMutex);
        if (g_launcher) return true;
    }
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (folder.empty()) continue;
        const std::string program = std::string(folder) + "/" + kOpener;
        if (::access(program.c_str(), X_OK) == 0) return true;
    }
    return false;
}

bool openAddress(std::string_view address) {
    if (!isOpenableAddress(address)) {
        base::log::warn("not opening \"{}\": only http and https addresses are opened", address);
        return false;
    }
    // Copied out so that the launcher runs without the lock and may itself call `setLauncher`
    // without a deadlock.
    Launcher launcher;
    {
        std::lock_guard lock(g_launcherMutex);
        launcher = g_launcher;
    }
    std::vector<std::string> arguments{kOpener, std::string(address)};
    return launcher ? launcher(arguments) : spawnDetached(arguments);
}

void setLauncher(Launcher launcher) {
    std::lock_guard lock(g_launcherMutex);
    g_launcher = std::move(launcher);
}

void quietLibraryLogs() {
    for (const auto& [variable, level] :
         {std::pair{"LIBGL_DEBUG", "quiet"}, {"EGL_LOG_LEVEL", "fatal"}, {"ALSOFT_LOGLEVEL", "0"}}) {
        const char* asked = std::getenv(variable);
        // A variable that is set but empty counts as unset, so overwriting must be on (the 1) for
        // the level to replace it.
        if (!asked || !*asked) setenv(variable, level, 1);
    }
}

void requestQuit() {
    g_quit = true;
}
bool quitRequested() {
    return g_quit;
}
void clearQuitRequest() {
    g_quit = false;
}

}  // namespace engine::platform
