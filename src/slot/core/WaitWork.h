#pragma once
#include <functional>
#include <string>
#include "engine/scene/Object.h"

namespace engine {
class Object;
}

namespace slot {

/// How a queued after-spin item shows itself.
enum class EDisplayType { MASSAGE = 0, BUNDLE = 1, IDLE = 2 };
/// What follows it: the next item, leaving the machine, or the level mission's pass.
enum class EProcessType { NOT_EXIT = 0, EXIT = 1, MissionPass = 2 };

/// One item of the after-spin queue: work that reached the machine during a spin and plays out at its end.
struct WaitWork {
    using OnEndBundleLoad = std::function<void(engine::Object&)>;

    EDisplayType m_eDisplayType = EDisplayType::MASSAGE;
    EProcessType m_eProcessType = EProcessType::NOT_EXIT;
    std::string m_sValue;  // the message text, or the animation bundle's name
    OnEndBundleLoad m_onendbundleload;
};

}  // namespace slot
