#pragma once
// The state of one tween or sequence. Private to the tween folder: others hold `Tween` handles.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::detail {

struct TweenCore {
    TweenCore(TweenOwner owner) : owner(std::move(owner)) {}  // NOLINT

    TweenOwner owner;
    TweenCore* parent = nullptr;   // The sequence that plays it.
    const void* target = nullptr;  // What it changes, for kills by target.
    std::string id;
    bool isSequence = false;

    // Options.
    double duration = 0;  // One pass; a speed until start-up when speed-based.
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    TweenClock clock = TweenClock::Game;
    bool autoKill = true;
    bool relative = false;
    bool speedBased = false;

    // State.
    double delayElapsed = 0;
    double position = 0;  // Seconds played without the delay, over all passes.
    int completedLoops = 0;
    bool playing = true;
    bool started = false;
    bool rendered = false;
    bool complete = false;
    bool killed = false;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Value tweens.
    std::function<void()> startup;          // Reads the start value (and the distance when speed-based).
    std::function<void(float, int)> apply;  // Eased fraction of the pass, and the pass for incremental loops.
    std::function<double()> distance;       // For speed-based tweens, after start-up.
    std::function<void()> makeFrom;         // Swaps start and end and shows the start.

    // Sequences.
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // Or a callback:
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item> items;  // In time order; equal times in the order added.
    double sequenceEnd = 0;
    double lastAppendAt = 0;
    double sequenceLocal = 0;

    TweenCore& root() {
        TweenCore* at = this;
        while (at->parent) at = at->parent;
        return *at;
    }
    bool gone() { return root().killed; }
    double passDuration() const { return isSequence ? sequenceEnd : duration; }
    /// All passes; infinite loops count once inside a sequence.
    double span() const;
};

/// Adds a new tween to the world of its owner and gives its handle.
Tween startTween(std::shared_ptr<TweenCore> core);
Sequence startSequence(std::shared_ptr<TweenCore> core);
/// The tween system's random source (shakes), seeded for tests by `tween::setRandomSeed`.
uint32_t tweenRandom();

}  // namespace engine::detail
