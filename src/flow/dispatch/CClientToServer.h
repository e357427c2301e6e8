#pragma once
#include <cstdint>
#include <functional>

#include "base/ByteArray.h"

namespace flow {

/// The send functions of the lobby's features. A message [main, sub, fields...] goes on the main-service family;
/// the connection picks the physical service by its main number (0 and 1 the main service; 12, 18, 19 and 253 the
/// service 25253; 242 the service 25902; 252 the service 25252; all others the lobby service). A message for one of
/// the three extra services is refused while the server has not announced it. Engine thread.
class CClientToServer {
public:
    /// Called when a send is refused because its service is not announced.
    using DeleageNoServiceCallback = std::function<void()>;

    /// False for an empty message, without a start-up component or a current controller, or when the gate refuses
    /// it (then `callback` runs and the refusal is logged); else what the controller answers.
    static bool sendMessage(const base::ByteArray& message, DeleageNoServiceCallback callback = nullptr);
    static bool sendMessage(const base::Bytes& message, DeleageNoServiceCallback callback = nullptr) {
        return sendMessage(base::ByteArray(message), std::move(callback));
    }
    /// In a slot game: on the game's own service, ungated. Elsewhere `sendMessage` without callback. Always true.
    static bool sendMainServiceOrGameService(const base::ByteArray& aryData);
    /// The usual no-service callback: the overlay goes and system message 1149 says the service is busy.
    static void showServiceBusy();
    /// The quiet no-service callback: the overlay goes.
    static void closeUILoading();
    /// Asks to change the head picture: [10, 16, type].
    static void sendHeadModify(uint8_t byteType);
    /// Asks the server to send the player data again: [10, 255].
    static void sendToServer255();
};

}  // namespace flow
