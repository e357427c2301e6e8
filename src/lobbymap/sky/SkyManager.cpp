#include "lobbymap/sky/SkyManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "lobbymap/levels/MapInfoMgr.h"

namespace LobbyMap {

void SkyManager::describe(engine::Type<SkyManager>& type) {
    type.field("MapNight", &SkyManager::MapNight)
        .field("m_tCloud", &SkyManager::m_tCloud)
        .field("m_fCloudSpeed", &SkyManager::m_fCloudSpeed)
        .field("m_SkyAni", &SkyManager::m_SkyAni)
        .field("aniTime", &SkyManager::aniTime)
        .field("m_bNowNight", &SkyManager::m_bNowNight);
}

void SkyManager::Start() {
    SetStatus(eSkyStatus::DAY);
}

bool SkyManager::isNightMap(int32_t map) const {
    // A page outside the flags (or no current page, -1) is no night map.
    return map >= 0 && map < static_cast<int32_t>(MapNight.size()) && MapNight[static_cast<size_t>(map)] != 0;
}

void SkyManager::SetStatus(eSkyStatus status) {
    float target = 0.0f;
    float seconds = kNightSeconds;
    engine::Ease ease = engine::Ease::Linear;
    switch (status) {
        case eSkyStatus::NIGHT:
            target = 1.0f;
            break;
        case eSkyStatus::DUSK:
            target = kDusk;
            seconds = kDuskSeconds;
            break;
        case eSkyStatus::DAY: {
            MapInfoMgr* progress = MapInfoMgr::Instance();
            if (progress && isNightMap(progress->iCurrentMap())) {
                target = 1.0f;
            } else {
                target = 0.0f;
                ease = engine::Ease::OutCubic;
            }
            break;
        }
        default:
            return;
    }
    // Every turn of the wheel asks again; the sky already on its way there (or there) keeps its pace, or a quick
    // run of turns would hold it just short of its end.
    const bool easing = m_SkyTweener.active();
    if (easing ? target == m_SkyTarget : aniTime == target) return;
    m_SkyTweener.kill();
    m_SkyTarget = target;
    m_SkyTweener = engine::tween::to(
                       *this, [this] { return aniTime; }, [this](float v) { aniTime = v; }, target, seconds)
                       .setEase(ease);
}

void SkyManager::Update() {
    if (m_SkyAni) m_SkyAni->Play(kSkyState, -1, aniTime);
    for (const auto& cloud : m_tCloud) {
        if (!cloud) continue;
        // The clouds drift left by a fixed amount each frame.
        glm::vec2 at = cloud->anchoredPosition();
        at.x -= m_fCloudSpeed;
        cloud->setAnchoredPosition(at);
        if (cloud->localPosition().x < kCloudLeftEnd) {
            glm::vec3 local = cloud->localPosition();
            local.x = kCloudRightEnd;
            cloud->setLocalPosition(local);
        }
    }
}

void Sky::describe(engine::Type<Sky>& type) {
    type.field("m_SkyManager", &Sky::m_SkyManager).field("bPause", &Sky::bPause);
}

void Sky::SetStatus(eSkyStatus status) {
    if (m_SkyManager) m_SkyManager->SetStatus(status);
}

}  // namespace LobbyMap
