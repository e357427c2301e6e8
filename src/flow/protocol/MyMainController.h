#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "base/ByteArray.h"
#include "base/Clock.h"
#include "net/CConnectManager.h"
#include "net/MainControler.h"
#include "net/ServiceConqueror.h"
#include "net/ServiceUser.h"

namespace flow {

/// The owner of one login: the service registry (which owns the connection) and the main-family service user. The
/// rest of the client reaches the connection only through the current controller (`_myMainController()`): log in
/// and out, send a main-family message, add and remove a game service, join and leave the main service.
///
/// Two threads step it. The network thread calls `update` every 20 ms through `stepCurrent`; the engine thread calls
/// `graphicThreadTick` every 0.1 s and everything else. The scene change to the login scene replaces the current
/// controller (`replaceCurrent`): the network step in progress finishes first, and a disposed controller is never
/// stepped again.
class MyMainController final : public net::MainControler {
public:
    /// How every controller of the run is made: the transport's clock, its gateways and seed, an optional maker of
    /// its socket (none: TCP), and what to do before each new controller is made and each login connects (the
    /// client's own practice server is started again if it has died).
    struct Setup {
        const base::Clock* clock = &base::SystemClock::instance();
        net::TransportOptions transport;
        std::function<std::unique_ptr<net::ISocket>()> socket;
        std::function<void()> prepare;
    };
    /// Makes the main service's user of a login (the main-family dispatch); none leaves a login without one.
    using MainServiceMaker = std::function<std::shared_ptr<net::ServiceUser>()>;

    static constexpr int SERVICE_MAIN = net::CConnectManager::SERVICE_MAIN;

    explicit MyMainController(const Setup& setup);
    ~MyMainController() override;
    MyMainController(const MyMainController&) = delete;
    MyMainController& operator=(const MyMainController&) = delete;

    /// The setup of the controllers made from now on; the client sets it once from its options.
    static void configure(Setup setup);
    static void setMainServiceMaker(MainServiceMaker maker);

    /// The current controller, or none between a disposal and the next construction. Engine thread.
    static MyMainController* _myMainController() { return s_current.get(); }
    /// Disposes the current controller, waiting for a network step on it to finish, and forgets it.
    static void disposeCurrent();
    /// Disposes the current controller and makes a fresh one from the configured setup (the change to the login
    /// scene: every login starts on a new connection with an empty registry).
    static MyMainController& replaceCurrent();
    /// Network thread: one step of the current controller; nothing without one.
    static bool stepCurrent();

    /// Network thread: one step of the connection state machine; false without a registry.
    bool update();
    /// Engine thread, every 0.1 s: the registry's tick. An error inside it ends that tick and is dropped.
    void graphicThreadTick();

    /// Starts a login: forgets every service, starts connecting and makes a new main service. False without a
    /// registry. The three texts are not used.
    bool Login(const std::string& account, const std::string& password, const std::string& loginCode);
    void Logout(const std::string& a_reason);
    /// Sends a main-family message through the main service; false before `Login` or when the connection refuses.
    bool SendMessage(const base::ByteArray& message);
    void sendAddMainService();
    void sendExitMainService();
    void sendAddMultiServer();
    bool addService(std::shared_ptr<net::ServiceUser> serviceUser, int iServiceCode);
    /// Leaves a service without a reason; nothing once this controller is no longer current or has no registry.
    void removeService(int iServiceCode);
    void sendLogOutPacket();
    void Dispose();

    void connectionAck() override;
    void terminatedAck(const std::string& s) override;

    const std::shared_ptr<net::ServiceUser>& mainService() const { return m_mainService; }
    net::ServiceConqueror* serviceManager() { return m_serviceManager.get(); }
    bool firstLogin() const { return m_firstLogin; }

private:
    static inline std::shared_ptr<MyMainController> s_current;
    // Held by the network thread for a whole step and by the engine thread while it replaces the controller.
    static std::mutex& stepLock();

    std::shared_ptr<net::ServiceUser> m_mainService;
    std::unique_ptr<net::ServiceConqueror> m_serviceManager;
    bool m_firstLogin = false;
};

}  // namespace flow
