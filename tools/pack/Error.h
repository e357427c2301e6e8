#pragma once

#include <stdexcept>
#include <string>

namespace pack {

/// A fault in the content or the command line. `what()` is the whole one-line message, led by "file:line: " when the
/// fault has a place in a source file.
class PackError : public std::runtime_error {
public:
    explicit PackError(const std::string& message) : std::runtime_error(message) {}
    PackError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(place(file, line) + message) {}

private:
    static std::string place(const std::string& file, int line) {
        if (file.empty()) return "";
        return line > 0 ? file + ":" + std::to_string(line) + ": " : file + ": ";
    }
};

}  // namespace pack
