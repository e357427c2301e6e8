#pragma once

namespace app {

/// Connects the mailbox (main 252, the mail dialog's before-show step) and the profile, VIP and gift screens of
/// the own player.
void connectMail();

}  // namespace app
