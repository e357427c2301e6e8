#pragma once

namespace app {

/// Connects the lobby's daily round: the sign-in, the server banners, the bonus wheel and its speed-ups.
void connectDaily();

}  // namespace app
