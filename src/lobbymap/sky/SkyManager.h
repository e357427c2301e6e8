#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace LobbyMap {

/// What the sky shows over the page on screen.
enum class eSkyStatus { DAY = 0, DUSK = 1, NIGHT = 2 };

/// The sky behind the wheel: one animation, "day_to_night", held at `aniTime` (0 full day, 1 full night) and eased
/// towards the value of the status asked for, and the cloud pictures that drift across it.
class SkyManager : public engine::Component {
public:
    static void describe(engine::Type<SkyManager>& type);

    static constexpr const char* kSkyState = "day_to_night";
    static constexpr float kDusk = 0.35f;
    static constexpr float kNightSeconds = 1.5f;
    static constexpr float kDuskSeconds = 0.75f;
    static constexpr float kCloudLeftEnd = -850.0f;  // a cloud past this comes back at the right end
    static constexpr float kCloudRightEnd = 850.0f;

    /// Eases the sky from where it is to the status: night, dusk, or day (night on a page drawn as a night map).
    void SetStatus(eSkyStatus status);
    float AniTime() const { return aniTime; }
    bool isNightMap(int32_t map) const;
    const engine::Tween& tweener() const { return m_SkyTweener; }
    // What the scene sets (tests set it in code).
    void setClouds(std::vector<engine::Transform*> clouds) { m_tCloud.assign(clouds.begin(), clouds.end()); }
    void setMapNight(std::vector<int32_t> flags) { MapNight = std::move(flags); }
    void setCloudSpeed(float speed) { m_fCloudSpeed = speed; }

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<int32_t> MapNight;  // one flag (0 or 1) per map page: its day look is night
    std::vector<engine::Ref<engine::Transform>> m_tCloud;
    float m_fCloudSpeed = 0.1f;  // canvas units a frame
    engine::Ref<engine::Animator> m_SkyAni;
    float aniTime = 0.0f;
    engine::Tween m_SkyTweener;
    float m_SkyTarget = 0.0f;  // Where the running tween takes `aniTime`.
    bool m_bNowNight = false;
};

/// The map root's sky: hands statuses to its sky manager and keeps the map's pause flag.
class Sky : public engine::Component {
public:
    static void describe(engine::Type<Sky>& type);

    void SetStatus(eSkyStatus status);
    void Pause() { bPause = true; }
    void Resume() { bPause = false; }
    bool paused() const { return bPause; }
    SkyManager* manager() const { return m_SkyManager.get(); }

private:
    engine::Ref<SkyManager> m_SkyManager;
    bool bPause = false;
};

}  // namespace LobbyMap
