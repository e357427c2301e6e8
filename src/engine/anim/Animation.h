#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPose.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"

namespace engine {

/// A plain clip player: plays one of its clips by name on its object, with the clips' events, without states or
/// blending. Fields: `m_Clips` (the clips it knows), `m_Clip` (the default one), `m_PlayAutomatically` (play the
/// default clip from its start whenever it becomes active). Like the animator it advances in phase 5 of the frame,
/// only while active and enabled.
class Animation : public Component {
public:
    static void describe(Type<Animation>& type);

    /// Plays the default clip from its start; false when there is none.
    bool Play();
    /// Plays the clip of that name from its start; false (logged) when it has none of that name.
    bool Play(std::string_view clip);
    void Stop();
    bool isPlaying() const { return m_playing.clip != nullptr; }
    /// The clips it knows, its default one among them.
    std::vector<const AnimationClip*> clips() const;
    bool isPlaying(std::string_view clip) const;
    /// Seconds into the clip playing.
    float time() const { return float(m_time); }
    void advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void frame();
    bool start(const std::shared_ptr<AnimationClip>& clip);

    std::vector<AssetRef<AnimationClip>> m_Clips;
    AssetRef<AnimationClip> m_Clip;
    bool m_PlayAutomatically = true;

    BoundClip m_playing;
    double m_time = 0;
    bool m_hold = false;
    bool m_hooked = false;
    uint64_t m_serial = 0;
    PoseBuffer m_pose;
};

}  // namespace engine
