#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>  // format strings alone: format.h costs every file that logs a second

namespace base {

enum class LogType { Log, Warning, Error, Assert, Exception };

namespace log {

/// Receives every entry, from any thread, also while output is switched off. Return quickly.
using Hook = std::function<void(std::string_view text, std::string_view trace, LogType type)>;

/// Adds a hook; returns its id for removeHook.
int addHook(Hook hook);
void removeHook(int id);
/// Whether entries are also printed to standard error (engine log output). Hooks are called either way.
void setOutput(bool enabled);
/// Minimum type printed when output is on.
void setOutputLevel(LogType minimum);

void write(LogType type, std::string_view text, std::string_view trace = {});

template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    write(LogType::Log, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
    write(LogType::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
    write(LogType::Error, fmt::format(f, std::forward<A>(a)...));
}
void exception(const std::exception& e, std::string_view where = {});

}  // namespace log
}  // namespace base
