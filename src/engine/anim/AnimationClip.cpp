/*
 * Turns a parsed JSON value into a playable clip, and completes clips however they were built.
 * fromValue converts the fields in turn, sends each track to the float or the sprite list by the
 * keys it carries, and ends with finish, which orders the events and derives a missing length. A
 * check that fails throws ValueError, so a caller never receives a half-read clip. A clip filled
 * in code needs its own call of finish, since Animator measures normalized time against the
 * length.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Template.h"

namespace engine {
namespace {

// The fallback covers an absent key only: a key that is present goes through asText whatever its
// value.
std::string textOr(const Value& record, std::string_view key, std::string fallback = {}) {
    const Value* v = record.find(key);
    return v ? v->asText() : fallback;
}

// Only the property is required, because an empty path or type has a meaning of its own in a
// binding.
ClipBinding bindingOf(const Value& track) {
    ClipBinding b{textOr(track, "path"), textOr(track, "type"), textOr(track, "property")};
    if (b.property.empty()) throw ValueError("a track needs a \"property\"");
    return b;
}

}  // namespace

void AnimationClip::finish() {
    // Stable, so events that share a time keep the order they were written in.
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // A given length stands even if keys lie beyond it. Otherwise the latest time wins: a curve
    // ending at 1.0, a last sprite key at 0.2 and an event at 1.5 give 1.5.
    if (length > 0) return;
    for (const auto& t : tracks) length = std::max(length, t.curve.endTime());
    // Takes the last key as the latest, so sprite keys must already be in time order; fromValue
    // sorts them, code that builds a track has to do it itself.
    for (const auto& t : spriteTracks)
        if (!t.keys.empty()) length = std::max(length, t.keys.back().first);
    for (const auto& e : events) length = std::max(length, e.time);
}

std::shared_ptr<AnimationClip> AnimationClip::fromValue(const Value& value, std::string name, std::string_view bundle,
                                                        AssetResolver* resolver) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    if (!value.isRecord()) throw ValueError("a clip is a JSON object");
    if (const Value* length = value.find("length")) clip->length = float(length->asNumber());
    // NaN < 0 is false, so the sign test alone would let NaN through.
    if (!std::isfinite(clip->length) || clip->length < 0) throw ValueError("a clip's length must be 0 or more");
    if (const Value* loop = value.find("loop")) clip->loop = loop->asBool();
    if (const Value* tracks = value.find("tracks")) {
        for (const Value& track : tracks->asList()) {
            ClipBinding binding = bindingOf(track);
            if (const Value* sprites = track.find("sprites")) {
                SpriteTrack out{std::move(binding), {}};
                const AssetKind* kind = findAssetKind("sprites");
                for (const Value& key : sprites->asList()) {
                    const auto& pair = key.asList();
                    if (pair.size() != 2) throw ValueError("a sprite key is [time, sprite]");
                    std::shared_ptr<void> sprite;
                    // Without a resolver the sprite stays null and ends in the same error as an
                    // unknown name, so a clip with sprite keys cannot be read without one.
                    if (kind && resolver) sprite = resolver->resolve(*kind, AssetName::parse(pair[1].asText(), bundle));
                    if (!sprite) throw ValueError("no sprite '" + pair[1].asText() + "'");
                    out.keys.emplace_back(float(pair[0].asNumber()), std::static_pointer_cast<gfx::Sprite>(sprite));
                }
                std::stable_sort(out.keys.begin(), out.keys.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                clip->spriteTracks.push_back(std::move(out));
                continue;
            }
            const Value* curve = track.find("curve");
            if (!curve && track.find("keys")) curve = &track;  // Keys written on the track itself.
            if (!curve) throw ValueError("track '" + binding.property + "' needs a \"curve\", \"keys\" or \"sprites\"");
            clip->tracks.push_back({std::move(binding), Curve::fromValue(*curve)});
        }
    }
    if (const Value* events = value.find("events")) {
        for (const Value& e : events->asList()) {
            ClipEvent event;
            const Value* time = e.find("time");
            event.time = time ? float(time->asNumber()) : 0.0f;
            if (!std::isfinite(event.time) || event.time < 0) throw ValueError("an event's time must be 0 or more");
            event.method = textOr(e, "method");
            if (event.method.empty()) throw ValueError("an event needs a \"method\"");
            if (const Value* arg = e.find("int")) event.argument = int(arg->asInt());
            if (const Value* arg = e.find("text")) event.text = arg->asText();
            // Takes either kind and is read last, so it overrides an "int" or "text" beside it;
            // null leaves both as they were.
            if (const Value* arg = e.find("argument")) {
                if (arg->isText()) {
                    event.text = arg->asText();
                } else if (!arg->isNull()) {
                    event.argument = int(arg->asInt());
                }
            }
            clip->events.push_back(std::move(event));
        }
    }
    clip->finish();
    return clip;
}

}  // namespace engine
