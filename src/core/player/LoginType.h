#pragma once

namespace Login {

/// How the player came in this time.
enum class LoginType { NONE = 0, DRAVIK = 1, FB = 2, PLAY_NOW = 3 };

}  // namespace Login
