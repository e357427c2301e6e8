/*
 * Owns the life of one login and guards the handover between the network and engine threads. Login
 * activates the registry and makes the main service, connectionAck registers that service, and
 * Logout takes it out of the registry again. The static part holds the setup, the service maker
 * and the current controller; replacing that controller goes through the step lock. Most calls do
 * nothing once Dispose has dropped the registry.
 */
#include "flow/protocol/MyMainController.h"

#include <exception>

#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "flow/Hooks.h"
#include "flow/dispatch/MainService.h"
#include "flow/startup/XMain.h"

namespace flow {

namespace {

// A function-local static is built on first use, so configure works whatever the order in which
// other files' statics are initialised.
MyMainController::Setup& setupOfRun() {
    static MyMainController::Setup setup;
    return setup;
}

MyMainController::MainServiceMaker& mainServiceMaker() {
    static MyMainController::MainServiceMaker maker;
    return maker;
}

}  // namespace

std::mutex& MyMainController::stepLock() {
    static std::mutex lock;
    return lock;
}

// The setup's clock is dereferenced here, so it must not be null. Without a socket maker the
// registry gets a null socket.
MyMainController::MyMainController(const Setup& setup)
    : m_serviceManager(std::make_unique<net::ServiceConqueror>(*this, *setup.clock, setup.transport,
                                                               setup.socket ? setup.socket() : nullptr)) {}

MyMainController::~MyMainController() {
    Dispose();
}

void MyMainController::configure(Setup setup) {
    setupOfRun() = std::move(setup);
}

void MyMainController::setMainServiceMaker(MainServiceMaker maker) {
    mainServiceMaker() = std::move(maker);
}

void MyMainController::disposeCurrent() {
    std::shared_ptr<MyMainController> old;
    {
        // The network thread holds this lock for a whole step. Once it is taken here no step is
        // running, and after the move none can start on the old controller.
        std::lock_guard lock(stepLock());
        old = std::move(s_current);
    }
    // Disposed outside the lock, so the network thread is not held up meanwhile; the local pointer
    // keeps the controller alive until this is done.
    if (old) old->Dispose();
}

MyMainController& MyMainController::replaceCurrent() {
    // The old login ends before prepare runs and before the new controller exists, so two never
    // overlap as current.
    disposeCurrent();
    if (setupOfRun().prepare) setupOfRun().prepare();
    auto fresh = std::make_shared<MyMainController>(setupOfRun());
    // The lock covers only the assignment; the new controller is fully built before the network
    // thread can see it.
    std::lock_guard lock(stepLock());
    s_current = fresh;
    return *fresh;
}

bool MyMainController::stepCurrent() {
    // Held until update returns, which is what makes disposeCurrent wait for a step in progress.
    std::lock_guard lock(stepLock());
    return s_current && s_current->update();
}

bool MyMainController::update() {
    return m_serviceManager && m_serviceManager->doUpdate();
}

void MyMainController::graphicThreadTick() {
    if (!m_serviceManager) return;
    try {
        m_serviceManager->graphicThreadTick();
    } catch (const std::exception& e) {
        base::log::warn("protocol tick ended early: {}", e.what());
    } catch (...) {
        base::log::warn("protocol tick ended early");
    }
}

bool MyMainController::Login(const std::string&, const std::string&, const std::string&) {
    if (!m_serviceManager) return false;
    if (setupOfRun().prepare) setupOfRun().prepare();
    // Set before connecting starts, because connectionAck ignores an acknowledgement that finds it
    // false.
    m_firstLogin = true;
    m_serviceManager->activate();
    // Without a maker the login still goes on, but SendMessage returns false and connectionAck
    // registers no service.
    m_mainService = mainServiceMaker() ? mainServiceMaker()() : nullptr;
    return true;
}

void MyMainController::connectionAck() {
    // Only the first acknowledgement after a Login passes. A later one would otherwise register
    // the main service again and repeat connectionReady.
    if (!m_firstLogin) return;
    m_firstLogin = false;
    if (m_serviceManager && m_mainService) m_serviceManager->addService(m_mainService, SERVICE_MAIN);
    hooks().connectionReady();
}

void MyMainController::terminatedAck(const std::string& s) {
    base::log::info("MyMainController terminatedAck:{}", s);
    // A line that never reached a gateway was not lost: the player hears that the server cannot be reached.
    if (s == net::ServiceConqueror::kUnreachable)
        return XMain::_sTerminatedAckMsg(core::CMessageLibrary::GetSystemMsg(XMain::kMessageUnreachable));
    // The connection-error marker is passed on unchanged; any other reason is replaced by the
    // connection-lost text.
    XMain::_sTerminatedAckMsg(s == net::ServiceConqueror::kConnectionError
                                  ? s
                                  : core::CMessageLibrary::GetSystemMsg(XMain::kMessageConnectionLost));
}

void MyMainController::Logout(const std::string& a_reason) {
    if (m_mainService) base::log::info("Logout: {}", a_reason);
    if (!m_serviceManager) return;
    net::CConnectManager::m_bRcvBasicInfo = false;
    // Only the registry's entry is removed; m_mainService keeps its pointer until Dispose or the
    // next Login.
    m_serviceManager->removeService(SERVICE_MAIN, a_reason);
}

bool MyMainController::SendMessage(const base::ByteArray& message) {
    if (!m_serviceManager || !m_mainService) return false;
    return m_mainService->send(message);
}

void MyMainController::sendAddMainService() {
    // Both the registry and its connection may be absent, and then nothing is sent.
    if (auto* connection = m_serviceManager ? m_serviceManager->connection() : nullptr)
        connection->joinService(SERVICE_MAIN);
}

void MyMainController::sendExitMainService() {
    if (auto* connection = m_serviceManager ? m_serviceManager->connection() : nullptr)
        connection->exitService(SERVICE_MAIN);
}

void MyMainController::sendAddMultiServer() {
    base::log::info("加入多聯服");
    if (auto* connection = m_serviceManager ? m_serviceManager->connection() : nullptr)
        connection->checkAndAddMultiServer();
}

bool MyMainController::addService(std::shared_ptr<net::ServiceUser> serviceUser, int iServiceCode) {
    if (!m_serviceManager) return false;
    return m_serviceManager->addService(std::move(serviceUser), iServiceCode);
}

void MyMainController::removeService(int iServiceCode) {
    if (!_myMainController() || !m_serviceManager) return;
    m_serviceManager->removeService(iServiceCode);
}

void MyMainController::sendLogOutPacket() {
    if (auto* connection = m_serviceManager ? m_serviceManager->connection() : nullptr) connection->sendLogOutPacket();
}

void MyMainController::Dispose() {
    // The main service's handlers go with it: nothing reaches a handler of this login any more.
    if (auto* main = dynamic_cast<MainService*>(m_mainService.get())) main->clearPacketProcessor();
    // The registry is disposed while m_mainService still holds its user. Resetting both pointers
    // makes a second call harmless, which matters because the destructor calls Dispose again after
    // disposeCurrent.
    if (m_serviceManager) m_serviceManager->Dispose();
    m_serviceManager.reset();
    m_mainService.reset();
}

}  // namespace flow
