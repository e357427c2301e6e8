#pragma once
#include <string_view>

namespace engine {

/// What controls ask of an animator on their object: a press motion or state clip by name, and triggers for
/// animation transitions. The animator component implements it; without one, controls skip the motion.
class IControlAnimator {
public:
    virtual ~IControlAnimator() = default;
    virtual void setTrigger(std::string_view trigger) = 0;
    virtual void resetTrigger(std::string_view trigger) = 0;
    /// Plays a clip (`name` or `bundle:name`) once from its start.
    virtual void playClip(std::string_view clip) = 0;
};

}  // namespace engine
