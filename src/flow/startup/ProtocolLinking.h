#pragma once

namespace flow {

/// Gives the main service, its messages and its send functions what they need of the start-up component, the scene
/// changes and the protocol controller (`ProtocolLinks`), and makes the main service the user of every new login's
/// main family. Once, from the client's wiring.
void linkStartUpToProtocol();

}  // namespace flow
