/*
 * Passes each entry to the registered hooks first and then, if output is on and the type reaches
 * the level, to standard error. The hook list is guarded by a mutex; the two output settings are
 * atomics and are read without it. Exceptions become ordinary entries of their own type.
 */
#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace base::log {
namespace {

struct Hooks {
    std::mutex mutex;
    // Shared pointers let a running write keep a hook alive after its removal.
    std::vector<std::pair<int, std::shared_ptr<Hook>>> list;
    int nextId = 1;
};

Hooks& hooks() {
    static Hooks* instance = new Hooks;  // Never destroyed: threads may log during exit.
    return *instance;
}

std::atomic<bool> g_output{true};
std::atomic<int> g_level{static_cast<int>(LogType::Log)};

const char* label(LogType type) {
    switch (type) {
        case LogType::Log:
            return "info";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Assert:
            return "assert";
        case LogType::Exception:
            return "exception";
    }
    return "?";
}

}  // namespace

int addHook(Hook hook) {
    auto& h = hooks();
    std::lock_guard lock(h.mutex);
    int id = h.nextId++;
    h.list.emplace_back(id, std::make_shared<Hook>(std::move(hook)));
    return id;
}

void removeHook(int id) {
    auto& h = hooks();
    std::lock_guard lock(h.mutex);
    std::erase_if(h.list, [id](const auto& entry) { return entry.first == id; });
}

void setOutput(bool enabled) {
    g_output = enabled;
}
void setOutputLevel(LogType minimum) {
    g_level = static_cast<int>(minimum);
}

void write(LogType type, std::string_view text, std::string_view trace) {
    // Copied under the mutex but called outside it, so a hook may itself log, add or remove hooks
    // without deadlock. A hook removed meanwhile can still receive this entry.
    std::vector<std::shared_ptr<Hook>> snapshot;
    {
        auto& h = hooks();
        std::lock_guard lock(h.mutex);
        for (auto& entry : h.list) snapshot.push_back(entry.second);
    }
    for (auto& hook : snapshot) (*hook)(text, trace, type);
    // Compares by the declaration order of LogType: with Warning as the minimum, Log is dropped
    // and Exception is printed.
    if (g_output && static_cast<int>(type) >= g_level) {
        std::string line = fmt::format("[{}] {}\n", label(type), text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void exception(const std::exception& e, std::string_view where) {
    std::string text = where.empty() ? std::string(e.what()) : fmt::format("{}: {}", where, e.what());
    write(LogType::Exception, text);
}

}  // namespace base::log
