/*
 * Plays one clip at a time on its object: start binds the clip, and the hook in the Animators
 * phase calls advance, which moves the time, fires the events passed, then samples and applies the
 * pose. An event handler may call back into the component, so start and Stop raise m_serial and
 * advance has it compared before going on.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {

void Animation::describe(Type<Animation>& type) {
    type.field("m_Clips", &Animation::m_Clips)
        .field("m_Clip", &Animation::m_Clip)
        .field("m_PlayAutomatically", &Animation::m_PlayAutomatically);
}

void Animation::OnEnable() {
    // Adding and removing build the callback from the same object and method so that the two
    // match; m_hooked keeps it from being added twice.
    if (!m_hooked) world().addPhaseHook(Phase::Animators, base::Callback<>::member(this, &Animation::frame));
    m_hooked = true;
    if (m_PlayAutomatically && m_Clip) start(m_Clip.shared());
}

void Animation::OnDisable() {
    if (m_hooked) world().removePhaseHook(Phase::Animators, base::Callback<>::member(this, &Animation::frame));
    // The clip and its time stay, so enabling again without automatic play carries on where it
    // stopped.
    m_hooked = false;
}

std::vector<const AnimationClip*> Animation::clips() const {
    std::vector<const AnimationClip*> out;
    for (const auto& clip : m_Clips)
        if (clip) out.push_back(clip.get());
    if (m_Clip && std::find(out.begin(), out.end(), m_Clip.get()) == out.end()) out.push_back(m_Clip.get());
    return out;
}

bool Animation::Play() {
    return m_Clip && start(m_Clip.shared());
}

bool Animation::Play(std::string_view name) {
    // The list comes before the default clip, so it wins where both hold a clip of that name.
    for (const auto& clip : m_Clips)
        if (clip && clip->name == name) return start(clip.shared());
    if (m_Clip && m_Clip->name == name) return start(m_Clip.shared());
    base::log::error("animation on {} has no clip '{}'", object().path(), name);
    return false;
}

bool Animation::start(const std::shared_ptr<AnimationClip>& clip) {
    ++m_serial;
    m_playing = BoundClip::bind(clip, object());
    m_time = 0;
    // Makes the first advance show the pose at time 0 without adding its frame time, so the clip's
    // beginning is not skipped.
    m_hold = true;
    return true;
}

void Animation::Stop() {
    ++m_serial;
    m_playing = BoundClip{};
}

bool Animation::isPlaying(std::string_view clip) const {
    return m_playing.clip && m_playing.clip->name == clip;
}

void Animation::frame() {
    advance(world().clock().deltaTime());
}

void Animation::advance(float seconds) {
    if (!m_playing.clip) return;
    // Keeps the clip alive while its events run, since a handler that calls Play or Stop replaces
    // m_playing.
    std::shared_ptr<const AnimationClip> clip = m_playing.clip;
    if (m_hold) {
        m_hold = false;
    } else {
        double from = m_time;
        m_time += seconds;
        Ref<Animation> self(this);
        uint64_t serial = m_serial;
        // Turns false once the component is destroyed, disabled, stopped or restarted, even with
        // the same clip; the old run must then not sample or apply a pose.
        auto playing = [self, serial] { return self && self->isActiveAndEnabled() && self->m_serial == serial; };
        if (!fireClipEvents(*clip, clip->loop, from, m_time, object(), playing)) return;
    }
    m_pose.sample(m_playing, clipTime(*clip, clip->loop, m_time), 1.0f);
    m_pose.apply();
    if (!clip->loop && m_time >= clip->length) m_playing = BoundClip{};  // The last pose stays.
}

}  // namespace engine
