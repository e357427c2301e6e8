#pragma once
#include <deque>
#include <string>

#include "engine/platform/WebLoader.h"
#include "engine/scene/Task.h"

namespace engine {
class Component;
}

namespace core {

/// Posts error reports to the report address one at a time, in the order they arose. A post that fails is dropped:
/// it is neither repeated nor reported.
class CGoogleScript {
public:
    enum class EClassification { YEAR, MONTH, DAY };

    /// Sends with the tasks of `owner`.
    explicit CGoogleScript(engine::Component& owner) : m_owner(owner) {}

    /// The report address (https, or http to this machine) and the loader that posts. Without them reports are
    /// dropped.
    void setAddress(std::string url) { GOOGLE_URL = std::move(url); }
    const std::string& address() const { return GOOGLE_URL; }
    void setWebLoader(engine::platform::WebLoader* web) { m_web = web; }

    /// Fills a form now (time, device, player and where the player is) and queues it.
    void addData(const std::string& type, const std::string& message, const std::string& stacktrace);
    /// Starts the sending task unless it runs.
    void send();

    size_t waiting() const { return m_wwwformQueue.size(); }
    bool sending() const { return m_sendingTask.running(); }

    /// Where the player is: scene, dialog scenes, level, map stage, game, stars, file version, coins and gems.
    static std::string stateText();

private:
    engine::Task sendAll();

    engine::Component& m_owner;
    std::deque<engine::platform::WebForm> m_wwwformQueue;
    engine::TaskHandle m_sendingTask;
    std::string GOOGLE_URL;
    engine::platform::WebLoader* m_web = nullptr;
};

}  // namespace core
