#pragma once
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/Event.h"

namespace engine {
class Object;
}

namespace slot {

/// How a machine was entered; decides its wallet, its bet table and whether a level mission runs.
enum class EGameMode { Mission = 0, Machine = 1, GemMahcine = 2, FreeSpin = 3, TestMode = 4 };

/// What this folder needs of the folders built on top of it; `src/app/Wiring.cpp` connects them. An unconnected
/// hook means that feature does not exist.
struct Hooks {
    base::Query<EGameMode> gameMode{EGameMode::Machine};
    base::Query<engine::Object*> lobbyCamera{nullptr};
    /// The game coins (diamonds in gem-machine mode) burst from a position of the win display for some seconds.
    base::Event<int64_t, float, glm::vec2> showGameCoinEmissionAni;
    /// The social network can share a link; without it the big win offers no share button.
    base::Query<bool> canShareLink{false};
    /// Shares a link; the callback hears whether it succeeded and the network's result text.
    base::Event<std::string, base::Callback<bool, std::string>> shareLink;
    /// A main-family message to the server (sent only once its service is announced).
    base::Event<base::ByteArray> sendMainMessage;
};

Hooks& hooks();  // one per process

}  // namespace slot
