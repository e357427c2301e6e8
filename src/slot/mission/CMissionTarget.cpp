/*
 * Shows up to two mission goals and then flies their icons to given targets. SetMissionInfo fills
 * the goal list, StartShowMissionTarget fills the entries and counts finished icons, and the last
 * one starts a single tween sequence. That sequence grows the panel, pauses, reports the close
 * event, fades the panel while the icons fly, shakes them and finally reports the end. Goals,
 * entries and fly groups are matched by index, and the shortest list limits how many take part.
 * Both events should be set before the show starts, as a show without goals animates at once.
 */
#include "slot/mission/CMissionTarget.h"

#include "core/messages/CMessageLibrary.h"
#include "core/tables/CMapMission.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "slot/mission/CMissionInfo.h"

namespace slot {

namespace {
constexpr float kGrowSeconds = 1.0f;
// Two full turns, which unwind to the panel's own rotation while it grows.
constexpr float kStartTurn = 720.0f;
constexpr float kPauseSeconds = 3.0f;
constexpr float kFlySeconds = 1.0f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 1.5f;
// Must not exceed the size of m_aryFlyTarget, which is indexed by goal.
constexpr size_t kMaxGoals = 2;
}  // namespace

void CMissionTarget::describe(engine::Type<CMissionTarget>& type) {
    type.field("m_aryFrameSizeY", &CMissionTarget::m_aryFrameSizeY)
        .field("m_aryCMissionInfo", &CMissionTarget::m_aryCMissionInfo)
        .required("m_imageFrame", &CMissionTarget::m_imageFrame)
        .field("m_aryTransFlyGroup", &CMissionTarget::m_aryTransFlyGroup)
        .field("m_aryImgFlyIcon", &CMissionTarget::m_aryImgFlyIcon)
        .required("m_canvasGruop", &CMissionTarget::m_canvasGruop);
}

void CMissionTarget::Start() {
    // Hidden from the start; the sequence brings the alpha up.
    if (m_canvasGruop) m_canvasGruop->setAlpha(0);
}

void CMissionTarget::OnDestroy() {
    // Its callbacks use this panel, so the sequence must not outlive it.
    m_sequenceTween.kill();
}

// Replaces the goal list. Messages decide the count: three messages give two goals, and a missing
// argument or icon becomes an empty string.
void CMissionTarget::SetMissionInfo(const ReadFile::CMapMissionData& missionData, engine::Transform* target1,
                                    engine::Transform* target2, std::function<void()> _closeMissionCompelet) {
    m_eventCloseMissionCompelet = std::move(_closeMissionCompelet);
    m_aryFlyTarget = {target1, target2};
    m_listMissionInfo.clear();
    const auto messages = missionData._listMissionMsgIdx();
    const auto args = missionData._listMissionMsgArg();
    const auto icons = missionData._listIcon();
    for (size_t i = 0; i < messages.size() && i < kMaxGoals; ++i) {
        MissionInfo goal;
        goal.sTextInfo =
            core::CMessageLibrary::GetSystemMsg(int32_t(messages[i]), i < args.size() ? args[i] : "", false);
        goal.sIcon = i < icons.size() ? icons[i] : "";
        goal.m_transTarget = m_aryFlyTarget[i];
        m_listMissionInfo.push_back(std::move(goal));
    }
}

void CMissionTarget::SetMissionInfo(MissionInfo _mission) {
    // Appends to the present list; a goal beyond the second is dropped without notice.
    if (m_listMissionInfo.size() < kMaxGoals) m_listMissionInfo.push_back(std::move(_mission));
}

void CMissionTarget::StartShowMissionTarget() {
    iLoadIconCount = 0;
    if (m_imageFrame) {
        auto size = m_imageFrame->transform().sizeDelta();
        // With the default sizes one goal gives a height of 190 and two give 276. Fewer than two
        // configured sizes leave the height as it is.
        size.y = m_aryFrameSizeY.size() < 2      ? size.y
                 : m_listMissionInfo.size() == 2 ? m_aryFrameSizeY[1]
                                                 : m_aryFrameSizeY[0];
        m_imageFrame->transform().setSizeDelta(size);
    }
    // Everything is hidden first, so entries from an earlier show with more goals do not remain.
    for (auto& entry : m_aryCMissionInfo) {
        if (entry) entry->object().setActive(false);
    }
    for (auto& group : m_aryTransFlyGroup) {
        if (group) group->object().setActive(false);
    }
    const size_t goals = std::min(m_listMissionInfo.size(), m_aryCMissionInfo.size());
    // With no goal no icon would ever report, so the animation is started directly.
    if (goals == 0) {
        startAnimation();
        return;
    }
    // Done for all goals before the next loop, because that loop can start the animation from
    // within its last pass.
    for (size_t i = 0; i < goals; ++i) {
        auto* entry = m_aryCMissionInfo[i].get();
        if (!entry) continue;
        entry->object().setActive(true);
        if (i < m_aryTransFlyGroup.size() && m_aryTransFlyGroup[i]) {
            if (auto* icon = entry->_GetLoadMissionIconTransform())
                m_aryTransFlyGroup[i]->setPosition(icon->position());
        }
    }
    // The entry keeps the action and may report after this panel is gone, hence the checked
    // reference instead of a bare this.
    engine::Ref<CMissionTarget> self(this);
    for (size_t i = 0; i < goals; ++i) {
        auto* entry = m_aryCMissionInfo[i].get();
        if (!entry) {
            // A missing entry counts as finished; otherwise the total could not be reached.
            onLoadIconEnd();
            continue;
        }
        // Set before SetIcon, which may finish at once.
        entry->AddLoadMissionIconEnd([self] {
            if (self) self->onLoadIconEnd();
        });
        entry->SetMissionText(m_listMissionInfo[i].sTextInfo);
        // A goal without an icon has nothing to wait for.
        if (m_listMissionInfo[i].sIcon.empty()) {
            onLoadIconEnd();
        } else {
            entry->SetIcon(m_listMissionInfo[i].sIcon);
        }
    }
}

// Counts icons that are done or not needed. With two goals the first call makes 1 and returns; the
// second makes 2, resets the count and starts the animation.
void CMissionTarget::onLoadIconEnd() {
    ++iLoadIconCount;
    const size_t goals = std::min(m_listMissionInfo.size(), m_aryCMissionInfo.size());
    if (size_t(iLoadIconCount) != goals) return;
    iLoadIconCount = 0;
    startAnimation();
}

void CMissionTarget::startAnimation() {
    // The fly groups join the limit here because they are indexed without a further size check
    // below.
    const size_t goals = std::min({m_listMissionInfo.size(), m_aryCMissionInfo.size(), m_aryTransFlyGroup.size()});
    std::vector<glm::vec3> targets;
    for (size_t i = 0; i < goals; ++i) {
        auto* target = m_listMissionInfo[i].m_transTarget.get();
        // The end point is fixed now, so a target that moves later is not followed. Without a
        // target the group's present position is used, read before the group is moved to the icon
        // below.
        targets.push_back(target                  ? target->position()
                          : m_aryTransFlyGroup[i] ? m_aryTransFlyGroup[i]->position()
                                                  : glm::vec3{});
        if (i < m_aryImgFlyIcon.size() && m_aryImgFlyIcon[i] && m_aryCMissionInfo[i]) {
            // The flying image takes over the loaded sprite, so it looks the same as the icon it
            // leaves.
            if (auto sprite = m_aryCMissionInfo[i]->_IconSprite()) m_aryImgFlyIcon[i]->setSprite(sprite);
        }
        if (m_aryTransFlyGroup[i] && m_aryCMissionInfo[i]) {
            if (auto* icon = m_aryCMissionInfo[i]->_GetLoadMissionIconTransform()) {
                m_aryTransFlyGroup[i]->setPosition(icon->position());
            }
        }
    }
    auto& me = transform();
    // Scale and rotation are read before onStart overwrites them, as they are the values the panel
    // grows and turns back to.
    const glm::vec3 scale = me.localScale();
    const glm::vec3 rotation = me.localEulerAngles();
    engine::Ref<engine::CanvasGroup> group = m_canvasGruop;
    const auto alpha = [group](float a) {
        if (group) group->setAlpha(a);
    };
    const auto alphaNow = [group] { return group ? group->alpha() : 0.0f; };
    // A sequence still running would drive the same panel and icons, so it is stopped first.
    m_sequenceTween.kill();
    m_sequenceTween = engine::tween::sequence(lifetime());
    // The starting pose is set when the sequence begins, not while it is being built.
    m_sequenceTween.onStart([this, alpha] {
        alpha(0);
        transform().setLocalPosition({0, kShowY, 0});
        transform().setLocalScale({0, 0, 0});
        transform().setLocalEulerAngles({0, 0, kStartTurn});
    });
    m_sequenceTween.append(engine::tween::scale(me, scale, kGrowSeconds))
        .join(engine::tween::rotateLocal(me, rotation, kGrowSeconds, engine::RotateMode::Beyond360))
        .join(engine::tween::to(lifetime(), alphaNow, alpha, 1.0f, kGrowSeconds).setEase(engine::Ease::OutCubic))
        .appendInterval(kPauseSeconds)
        .appendCallback([this, goals] {
            // Reached after 1 + 3 = 4 seconds: the flying icons appear before the close event runs
            // and the panel fades.
            for (size_t i = 0; i < goals; ++i) {
                if (m_aryTransFlyGroup[i]) m_aryTransFlyGroup[i]->object().setActive(true);
            }
            if (m_eventCloseMissionCompelet) m_eventCloseMissionCompelet();
        })
        .append(engine::tween::to(lifetime(), alphaNow, alpha, 0.0f, kFlySeconds).setEase(engine::Ease::OutCubic));
    for (size_t i = 0; i < goals; ++i) {
        if (m_aryTransFlyGroup[i]) {
            // Joined to the fade, so the icons fly during the same second.
            m_sequenceTween.join(
                engine::tween::move(*m_aryTransFlyGroup[i], targets[i], kFlySeconds).setEase(engine::Ease::InQuad));
        }
    }
    bool first = true;
    // Growing, pause and flight add up to 1 + 3 + 1 = 5 seconds, the moment the icons arrive.
    // Changing the steps above means changing this sum.
    const float shakeAt = kGrowSeconds + kPauseSeconds + kFlySeconds;
    for (size_t i = 0; i < goals; ++i) {
        if (!m_aryTransFlyGroup[i]) continue;
        // Inserted at a fixed time, so two icons shake together and not one after the other.
        m_sequenceTween.insert(shakeAt, engine::tween::shakePosition(*m_aryTransFlyGroup[i], kShakeSeconds,
                                                                     glm::vec3(kShakeStrength), 10, 90, true));
        first = false;
    }
    (void)first;
    // Runs at 5.5 seconds, after the shake, and also when there were no goals to fly.
    m_sequenceTween.insertCallback(shakeAt + kShakeSeconds, [this] {
        if (m_onMissionAniEnd) m_onMissionAniEnd();
    });
}

}  // namespace slot
