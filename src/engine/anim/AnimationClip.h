#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"

namespace engine {

class AssetResolver;
namespace gfx {
struct Sprite;
}

/// What a track drives: a property of a component on the object at `path` below the animated object ("" is that
/// object itself). An empty `type` addresses the object (its "active" flag).
struct ClipBinding {
    std::string path;
    std::string type;  // A registered component type name ("engine::Transform").
    std::string property;
    friend bool operator==(const ClipBinding&, const ClipBinding&) = default;
};

struct FloatTrack {
    ClipBinding binding;
    Curve curve;
};

/// Sprite frames: each key holds from its time to the next.
struct SpriteTrack {
    ClipBinding binding;
    std::vector<std::pair<float, std::shared_ptr<gfx::Sprite>>> keys;
};

/// A call of a described method by name on every component of the animated object that has one.
struct ClipEvent {
    float time = 0;
    std::string method;
    std::optional<int> argument;
    std::string text;  // A text argument, for receivers that take one (`IClipEventReceiver`).
};

/// Key-framed tracks over `length` seconds, and events at set times. Shared and immutable once loaded.
///
/// JSON (clips in a bundle's assets.json, inline):
///
///     {"length": 1.0, "loop": true,
///      "tracks": [{"path": "Icon", "type": "engine::Transform", "property": "localScale.x",
///                  "curve": {"keys": [[0, 1], [0.5, 1.2], [1, 1]]}},
///                 {"path": "Glow", "property": "active", "curve": {"keys": [[0, 0], [0.2, 1]], "mode": "constant"}},
///                 {"path": "Icon", "type": "engine::SpriteRenderer", "property": "sprite",
///                  "sprites": [[0, "coin_0"], [0.1, "coin_1"], [0.2, "common:coin_2"]]}],
///      "events": [{"time": 0.5, "method": "OnHit", "int": 3}]}
///
/// "length" defaults to the last key or event time. Sprites are sprite assets, by name in the clip's bundle or
/// `bundle:name`.
class AnimationClip {
public:
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<FloatTrack> tracks;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<ClipEvent> events;  // In time order.

    /// Reads the JSON above; throws ValueError. Sprite names resolve through `resolver` relative to `bundle`.
    static std::shared_ptr<AnimationClip> fromValue(const Value& value, std::string name, std::string_view bundle = {},
                                                    AssetResolver* resolver = nullptr);
    /// Sorts the events and sets the length from the keys when it is 0: for clips built in code.
    void finish();
};

}  // namespace engine
