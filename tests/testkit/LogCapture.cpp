/*
 * A hook in place for the object's lifetime stores log entries, and the readers filter or search
 * that list under the same mutex, so other threads may log meanwhile.
 */
#include "testkit/LogCapture.h"

namespace testkit {

LogCapture::LogCapture() {
    m_hook = base::log::addHook([this](std::string_view text, std::string_view, base::LogType type) {
        if (type == base::LogType::Log) return;
        std::lock_guard lock(m_mutex);
        // A string_view owns nothing, so the text is copied to outlast the call.
        m_entries.emplace_back(type, std::string(text));
    });
    base::log::setOutput(false);
}

LogCapture::~LogCapture() {
    base::log::removeHook(m_hook);
    base::log::setOutput(true);
}

std::vector<std::string> LogCapture::errors() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> out;
    // The hook never stores plain Log entries, so whatever is not a warning counts as an error.
    for (auto& [type, text] : m_entries)
        if (type != base::LogType::Warning) out.push_back(text);
    return out;
}

std::vector<std::string> LogCapture::warnings() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> out;
    for (auto& [type, text] : m_entries)
        if (type == base::LogType::Warning) out.push_back(text);
    return out;
}

bool LogCapture::contains(std::string_view part) const {
    std::lock_guard lock(m_mutex);
    for (auto& entry : m_entries)
        if (entry.second.find(part) != std::string::npos) return true;
    return false;
}

void LogCapture::clear() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

}  // namespace testkit
