#pragma once

namespace app {

/// Connects the novice guide to the lobby's start-up question, the dialog manager's test for a running guide and
/// the per-login reset.
void connectGuide();

}  // namespace app
