#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"

namespace testkit {

/// Collects log entries of warning level and above while it lives, and keeps them off standard error.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors() const;    // Error, Assert and Exception entries.
    std::vector<std::string> warnings() const;  // Warning entries.
    bool contains(std::string_view part) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<base::LogType, std::string>> m_entries;
    int m_hook = 0;
};

}  // namespace testkit
