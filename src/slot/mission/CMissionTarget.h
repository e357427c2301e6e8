#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "slot/mission/CMissionInfo.h"

namespace engine {
class Image;
class Transform;
class CanvasGroup;
}  // namespace engine
namespace ReadFile {
struct CMapMissionData;
}

namespace slot {

class CMissionInfo;

/// Presents the next mission's goals before its task panel takes over: the panel spins into view with the goal
/// texts and icons, waits, and sends the icons flying to the new panel's bars; then it calls the core back.
class CMissionTarget : public engine::Component {
public:
    struct MissionInfo {
        std::string sIcon;
        std::string sTextInfo;
        engine::Ref<engine::Transform> m_transTarget;
    };
    static constexpr float kShowY = 301.0f;
    static void describe(engine::Type<CMissionTarget>& type);

    void AddEventShowMissionEnd(std::function<void()> _event) { m_onMissionAniEnd = std::move(_event); }
    void SetMissionInfo(const ReadFile::CMapMissionData& missionData, engine::Transform* target1,
                        engine::Transform* target2, std::function<void()> _closeMissionCompelet);
    void SetMissionInfo(MissionInfo _mission);
    void StartShowMissionTarget();
    size_t goalCount() const { return m_listMissionInfo.size(); }
    bool animating() const { return m_sequenceTween.active(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void onLoadIconEnd();
    void startAnimation();

    std::vector<float> m_aryFrameSizeY{190, 276};
    std::vector<engine::Ref<CMissionInfo>> m_aryCMissionInfo;
    std::array<engine::Ref<engine::Transform>, 2> m_aryFlyTarget;
    engine::Ref<engine::Image> m_imageFrame;
    std::vector<engine::Ref<engine::Transform>> m_aryTransFlyGroup;
    std::vector<engine::Ref<engine::Image>> m_aryImgFlyIcon;
    engine::Ref<engine::CanvasGroup> m_canvasGruop;
    std::vector<MissionInfo> m_listMissionInfo;
    engine::Sequence m_sequenceTween;
    int iLoadIconCount = 0;
    std::function<void()> m_onMissionAniEnd;
    std::function<void()> m_eventCloseMissionCompelet;
};

}  // namespace slot
