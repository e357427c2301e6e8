/*
 * Fills the shared ProtocolLinks table with small lambdas, through which protocol code reaches the
 * start-up component, the controller and the scene changes. The lambdas look their target up when
 * they are called, not when they are installed, so linking may come before either object exists
 * and still holds after the controller is replaced.
 */
#include "flow/startup/ProtocolLinking.h"

#include "flow/dispatch/MainService.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CGameProcess.h"
#include "flow/startup/XMain.h"

namespace flow {

void linkStartUpToProtocol() {
    MyMainController::setMainServiceMaker([] { return std::make_shared<MainService>(); });
    ProtocolLinks& links = ProtocolLinks::instance();
    links.startupExists = [] { return XMain::m_instance() != nullptr; };
    links.controllerExists = [] { return MyMainController::_myMainController() != nullptr; };
    links.sendOnController = [](const base::ByteArray& message) {
        MyMainController* controller = MyMainController::_myMainController();
        // False means either that there is no controller or that SendMessage itself gave false;
        // the caller cannot tell which.
        return controller && controller->SendMessage(message);
    };
    links.sendAddMultiServer = [] {
        if (MyMainController* controller = MyMainController::_myMainController()) controller->sendAddMultiServer();
    };
    links.pendingEndMessage = [] { return XMain::_sTerminatedAckMsg(); };
    links.setPendingEndMessage = [](std::string message) { XMain::_sTerminatedAckMsg(std::move(message)); };
    links.runHotFixUpdate = [] {
        // Without a start-up component the request is dropped silently, so no lobby load follows
        // from it.
        if (XMain* startUp = XMain::m_instance()) startUp->RunHotFixUpdate();
    };
    links.runNoviceGuide = [] {
        if (XMain* startUp = XMain::m_instance()) startUp->RunNoviceGuide();
    };
    links.backToLogin = [](const std::string& reason) { CGameProcess::_instance().BackToLogin(reason); };
    links.quit = [] { CGameProcess::quit(); };
}

}  // namespace flow
