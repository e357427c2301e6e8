// Frames from the gateway, each a transport command and its fields, handled by the connection of a client that is
// online and logged in to the main service.
#include "FuzzTarget.h"
#include "net/connection/Rig.h"

MARLOWEN_FUZZ_TARGET(transport_frames) {
    rig::Rig peer;
    peer.goOnline();
    const auto user = peer.logIn();
    for (const auto frame : fuzz::pieces(data)) {
        peer.socket->deliver(rig::Bytes(frame.begin(), frame.end()));
        peer.run(40);
    }
    peer.run(200);
}
