#pragma once

namespace app {

/// Connects the lobby's daily round: the sign-in, the server banners, the bonus wheel and its speed-ups.
void connectDaily();

/// Whether the lobby reads the item settings' banner row: off while the settings turn the practice server's banners
/// off (practice-banners), so that such a client sees no banner at all. Each client of the process says it anew.
void readSettingsBanners(bool on);

}  // namespace app
