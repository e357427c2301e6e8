#pragma once
#include <functional>
#include <string>

#include "base/ByteArray.h"

namespace flow {

/// What the main service, its messages and the send functions need of the rest of this folder: the start-up
/// component, the scene changes, the protocol controller and the game-service bridge set the entries they serve
/// when they come up. An empty entry means that part is not there: no start-up component, no current controller,
/// no game service. Engine thread.
struct ProtocolLinks {
    /// Whether the start-up component exists.
    std::function<bool()> startupExists;
    /// Whether a current protocol controller exists, and its send of a main-family message.
    std::function<bool()> controllerExists;
    std::function<bool(const base::ByteArray&)> sendOnController;
    /// The controller joins every main-family service not yet joined.
    std::function<void()> sendAddMultiServer;
    /// The start-up component's pending end message, shown once the login scene is current.
    std::function<std::string()> pendingEndMessage;
    std::function<void(std::string)> setPendingEndMessage;
    /// After the login's route field: the patch step, or on to the lobby.
    std::function<void()> runHotFixUpdate;
    std::function<void()> runNoviceGuide;
    /// Back to the login scene (an empty reason sends the logout command first), and quitting the application.
    std::function<void(const std::string&)> backToLogin;
    std::function<void()> quit;
    /// Sends on the current slot game's service.
    std::function<bool(const base::ByteArray&)> sendOnGameService;

    static ProtocolLinks& instance();
};

}  // namespace flow
