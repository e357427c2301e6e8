#pragma once

namespace flow {

/// Registers the components of start-up, scene changes and the protocol side, once.
void registerFlowTypes();

}  // namespace flow
