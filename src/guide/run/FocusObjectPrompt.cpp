/*
 * Presents one lesson prompt at a time and turns the player's response into the lesson's next
 * move. GetNextFocusObject resolves the named control, Update retries until it is active, and
 * layMask fits the front mask over it. SetupFocusObject then draws the prompt and runs whatever
 * its type does unaided. Two gates decide which touch counts: m_bUnLock for a tap anywhere,
 * m_bUnLockButton for a press on the masked control. A press, a listen event or a watched spin can
 * end in MoveOn, which asks GuideProcess for the next prompt.
 */
#include "guide/run/FocusObjectPrompt.h"

#include <algorithm>
#include <cmath>

#include "activities/entrance/BonusEntranceView.h"
#include "activities/wheel/CWheelGameMgr.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/dispatch/MainService.h"
#include "guide/lesson/PromptDB.h"
#include "guide/run/CatchFoucsObject.h"
#include "guide/run/GuideMgr.h"
#include "guide/run/GuideProcess.h"
#include "guide/run/GuiderObject.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "slot/mission/UITaskBar.h"
#include "slot/panel/UIAllButton.h"
#include "slot/show/CGameControlBigWin.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/text/UICharGenerator.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Guide {

namespace {

using core::CBlackBoardMode;
using core::ERecordObject;
using core::ERecordStatus;

constexpr const char* kTimerAtZero = "00:00";
constexpr const char* kStartingCoins = "10,000";
constexpr float kWaitSecond = 1.0f;
constexpr float kRewardMessageSeconds = 6.0f;
constexpr float kFingerHighest = 260.0f;
constexpr float kFingerBelow = 1.5f;
constexpr float kFollowedDistance = 0.5f;  // a control that moved less than this still lies under its mask
constexpr int32_t kRestartFirstLesson = 100;
constexpr int32_t kPassGameOne = 500;

GuideProcess* lesson() {
    return GuideProcess::_Instance();
}

engine::Object* findActive(const std::string& name) {
    engine::World* world = engine::World::current();
    return world && !name.empty() ? world->find(name) : nullptr;
}

}  // namespace

// ---- the talk bubble, the note banner and the pointer ----

void MsgEvaSay::describe(engine::Type<MsgEvaSay>& type) {
    type.field("m_textMsg", &MsgEvaSay::m_textMsg)
        .field("m_imageFrameMsg", &MsgEvaSay::m_imageFrameMsg)
        .field("m_rfGroup", &MsgEvaSay::m_rfGroup);
}

// Saves the text's original x once, from whichever of Start or setMsg comes first. The guard
// matters because setMsg moves the text when mirrored: reading x again afterwards would take the
// shifted value as the base, and each mirrored message would drift further.
void MsgEvaSay::remember() {
    if (m_bRemembered || !m_textMsg) return;
    m_floatOldTextPosX = m_textMsg->transform().localPosition().x;
    m_bRemembered = true;
}

void MsgEvaSay::Start() {
    remember();
    object().setActive(false);
}

void MsgEvaSay::SetPosition(glm::vec3 position) {
    transform().setLocalPosition(position);
}

void MsgEvaSay::setMsg(const std::string& text) {
    if (!m_textMsg) return;
    remember();
    m_textMsg->setText(text);
    // The layout is rebuilt right after the text changes, so that the box and the preferred width
    // below belong to the new words. In a box of 400, a preferred width of 650 is cut to 400; the
    // frame then becomes that width plus OldWidth, its height unchanged.
    engine::LayoutRebuilder::forceRebuild(m_textMsg->transform());
    const float box = m_textMsg->transform().rect().size.x;
    float width = m_textMsg->preferredWidth();
    if (width >= box)
        width = box;
    else if (width < MinTextWidth)
        width = MinTextWidth;
    m_fTextWidth = width;
    if (m_imageFrameMsg) {
        engine::Transform& frame = m_imageFrameMsg->transform();
        frame.setSizeDelta({width + OldWidth, frame.sizeDelta().y});
    }
    engine::Transform& words = m_textMsg->transform();
    // The sign is put on the absolute scale, so setting the same side twice changes nothing: 1
    // becomes -1, and -1 stays -1. A mirrored text is also shifted by its width, since it now
    // extends the other way: base x -120 and width 240 give 120, and an unmirrored message returns
    // it to -120.
    const float side = m_bReverseFrameMsg ? -1.0f : 1.0f;
    if (m_rfGroup) {
        glm::vec3 scale = m_rfGroup->localScale();
        m_rfGroup->setLocalScale({side * std::abs(scale.x), scale.y, scale.z});
    }
    glm::vec3 scale = words.localScale();
    words.setLocalScale({side * std::abs(scale.x), scale.y, scale.z});
    glm::vec3 at = words.localPosition();
    at.x = m_bReverseFrameMsg ? m_floatOldTextPosX + width : m_floatOldTextPosX;
    words.setLocalPosition(at);
}

void NoteBannerMgr::describe(engine::Type<NoteBannerMgr>& type) {
    type.field("m_aryNoteInfo", &NoteBannerMgr::m_aryNoteInfo)
        .field("m_imageNote", &NoteBannerMgr::m_imageNote)
        .field("m_btnClick", &NoteBannerMgr::m_btnClick);
}

void NoteBannerMgr::Start() {
    // Hidden when it starts, unless that start is the first opening itself.
    if (!m_bOpenAsked) object().setActive(false);
    if (m_btnClick) {
        engine::Ref<NoteBannerMgr> self = this;
        m_btnClick->onClick().addListener(base::Callback<>(lifetime(), [self] {
            if (!self) return;
            self->openBanner(false);
            if (self->m_eventCallback) self->m_eventCallback();
        }));
    }
}

// The flag is set before activation because activating the banner for the first time can run
// Start, which would hide it again if the flag were still false.
void NoteBannerMgr::openBanner(bool show) {
    m_bOpenAsked = show;
    object().setActive(show);
}

// A number outside the list, or a missing image, leaves the current picture as it is. The native
// size is taken after the sprite is set, as it comes from that sprite.
void NoteBannerMgr::setNoteNumber(int32_t n) {
    if (n < 0 || n >= int32_t(m_aryNoteInfo.size()) || !m_imageNote) return;
    m_imageNote->setSprite(m_aryNoteInfo[size_t(n)].shared());
    m_imageNote->setNativeSize();
}

void PromptPointer::describe(engine::Type<PromptPointer>& type) {
    type.field("m_rectArrow", &PromptPointer::m_rectArrow);
}

void PromptPointer::ReSize() {
    if (!m_rectArrow) return;
    m_rectArrow->setSizeDelta({m_rectArrow->sizeDelta().x, transform().anchoredPosition().y});
}

// ---- the prompt ----

void FocusObjectPrompt::describe(engine::Type<FocusObjectPrompt>& type) {
    type.field("m_msgEva", &FocusObjectPrompt::m_msgEva)
        .field("m_noteBaner", &FocusObjectPrompt::m_noteBaner)
        .field("m_FocusObjectMask", &FocusObjectPrompt::m_FocusObjectMask)
        .field("m_WholeScreenMask", &FocusObjectPrompt::m_WholeScreenMask);
}

// Publishes this prompt as the current one and wires the two masks: the front mask reports presses
// on the control, the whole-screen mask reports taps. The callbacks hold a checked reference, so a
// mask that outlives the prompt does nothing when touched.
void FocusObjectPrompt::Awake() {
    s_instance = this;
    if (GuideProcess* process = lesson()) process->SetStart(true);
    engine::Ref<FocusObjectPrompt> self = this;
    if (m_FocusObjectMask)
        m_FocusObjectMask->m_callback = [self] {
            if (self) self->onPressObject();
        };
    if (m_WholeScreenMask) {
        m_WholeScreenMask->m_callback = [self] {
            if (self) self->onTapScreen();
        };
        m_imgWholeScreenMask = m_WholeScreenMask->object().getComponent<engine::Image>();
    }
}

void FocusObjectPrompt::OnDestroy() {
    if (m_bSpinWatch)
        CBlackBoardMode::removeDelegate(
            core::CBlackBoardMode::DelegateStatusUpdate::member(this, &FocusObjectPrompt::onSpinStatus));
    // Cleared only when it still points here; a newer prompt may already have put itself in place
    // in its Awake.
    if (s_instance.get() == this) s_instance = {};
}

void FocusObjectPrompt::Init(MsgEvaSay* bubble, engine::Transform* frontMask, engine::Transform* focusFrame,
                             NoteBannerMgr* banner) {
    m_msgEva = bubble;
    m_noteBaner = banner;
    m_rectMaskFront = frontMask;
    m_goMask = frontMask ? &frontMask->object() : nullptr;
    m_imgMaskFront = frontMask ? frontMask->object().getComponent<engine::Image>() : nullptr;
    m_rectFocusImage = focusFrame;
    m_goFocusImage = focusFrame ? &focusFrame->object() : nullptr;
    if (GuideProcess* process = lesson()) process->SetStart(true);
    if (m_goMask) m_goMask->setActive(true);
    ui::DialogMgr::RegisterLeaveGameRoom([] {
        GuideProcess* process = GuideProcess::_Instance();
        return process ? process->SceneChange() : true;
    });
}

MsgEvaSay* FocusObjectPrompt::_MsgEva() {
    if (!m_msgEva) {
        if (engine::World* world = engine::World::current()) m_msgEva = world->findObjectOfType<MsgEvaSay>(true);
    }
    return m_msgEva.get();
}

bool FocusObjectPrompt::PromptDlgWork() {
    MsgEvaSay* bubble = _MsgEva();
    if (!bubble) return false;
    bubble->object().setActive(true);
    return true;
}

// Shuts both gates between prompts. The whole-screen mask still catches raycasts, so touches are
// swallowed and onTapScreen drops them, until ShowTap or HideTap opens a gate for the next prompt.
void FocusObjectPrompt::ResetMaskStatus() {
    if (m_imgMaskFront) m_imgMaskFront->setRaycastTarget(false);
    m_bUnLock = false;
    m_bUnLockButton = false;
    if (m_imgWholeScreenMask) m_imgWholeScreenMask->setRaycastTarget(true);
}

// Cancels a retry still pending for an earlier control before looking up the new one; otherwise
// Update could later switch the focus back.
void FocusObjectPrompt::GetNextFocusObject(TeachingComponents* focus, engine::Object* handed) {
    ResetMaskStatus();
    m_bReSearchObject = false;
    lookUp(focus, handed);
}

// An object handed in wins over the search by name. The result is stored even when it is inactive,
// but the mask is laid and the event fired only once it is active; until then the request is kept
// and Update repeats it. An empty name ends the call at once and leaves the previous focus in
// place.
void FocusObjectPrompt::lookUp(TeachingComponents* focus, engine::Object* handed) {
    if (!focus || focus->m_strFocusObjectName.empty()) return;
    engine::Object* found = handed ? handed : findActive(focus->m_strFocusObjectName);
    m_CurrentFocusObject = found;
    m_rectCurrentFocusObject = found && found->transform().isRect() ? &found->transform() : nullptr;
    if (found && found->activeSelf()) {
        layMask(focus->m_iFocusImageIndex);
        if (m_eventGetNewFocusObjectForNextLession)
            m_eventGetNewFocusObjectForNextLession(focus, m_tempGoFocusObject.get());
        return;
    }
    m_tempTeachingComponents = focus;
    m_tempGoFocusObject = handed;
    m_bReSearchObject = true;
    m_tickCount = 0;
}

void FocusObjectPrompt::Update() {
    followFocusObject();
    if (m_bBigWinWatch) {
        const slot::CGameControlBigWin* bigWin = slot::CGameControlBigWin::m_bigWin();
        if (bigWin && bigWin->showing()) {
            m_bBigWinWatch = false;
            uncoverBigWin();
        }
    }
    if (!m_bReSearchObject) return;
    if (++m_tickCount < NextSearchTick) return;
    m_tickCount = 0;
    // Lowered before lookUp, which raises it again on another miss. Lowering it afterwards would
    // stop the search after a single retry. Frames are counted from each miss, so the lookup runs
    // on every NextSearchTick-th frame rather than on each one.
    m_bReSearchObject = false;
    lookUp(m_tempTeachingComponents, m_tempGoFocusObject.get());
}

// A control is often found while its dialog still grows or slides in: while the prompt waits for the press on it,
// the front mask, its frame and the finger follow it, so that they lie where the player sees it once it stands.
void FocusObjectPrompt::followFocusObject() {
    // While m_rftAutoSpinParent is set, the control is a child of the front mask and moves with
    // it, so following it would be circular.
    if (!m_bUnLockButton || !m_rectCurrentFocusObject || !m_rectMaskFront || m_rftAutoSpinParent) return;
    const glm::vec3 offset = m_rectCurrentFocusObject->position() - m_rectMaskFront->position();
    // Compares squared lengths, which saves the root. An offset of (0.3, 0.3, 0) gives 0.18, below
    // 0.25, and is ignored; (0.4, 0.4, 0) gives 0.32 and lays the mask anew.
    if (glm::dot(offset, offset) < kFollowedDistance * kFollowedDistance) return;
    layMask(m_iLaidFocusImage);
    GuiderObject* overlay = GuiderObject::_Instance();
    engine::Transform* finger = overlay ? overlay->_rectArrowToObject() : nullptr;
    TeachingContents* shown = lesson() ? lesson()->_TeachingContents() : nullptr;
    if (finger && finger->object().activeSelf() && shown &&
        shown->m_ePromptType == EPromptType::EXECUTE_FUNCTION_AND_FINGER_POINT)
        ShowFingerPointer(shown);
}

// Copies the control's position, pivot, scale and size onto the front mask. The frame image is
// shown for an index of 0 or more and takes its place from the mask, so the mask must be set
// first; a negative index hides it. The index is kept for followFocusObject, which lays the mask
// again without the lesson data.
void FocusObjectPrompt::layMask(int32_t focusImageIndex) {
    if (!m_rectCurrentFocusObject || !m_rectMaskFront) return;
    m_iLaidFocusImage = focusImageIndex;
    if (m_goMask) m_goMask->setActive(true);
    const engine::Transform& target = *m_rectCurrentFocusObject;
    engine::Transform& mask = *m_rectMaskFront;
    mask.setPosition(target.position());
    mask.setPivot(target.pivot());
    mask.setLocalScale(target.localScale());
    mask.setSizeDelta(target.rect().size);
    if (m_goFocusImage) {
        m_goFocusImage->setActive(focusImageIndex >= 0);
        if (m_rectFocusImage && focusImageIndex >= 0) {
            m_rectFocusImage->setPosition(mask.position() + glm::vec3(0.0f));
            m_rectFocusImage->setPivot(mask.pivot());
            m_rectFocusImage->setSizeDelta(mask.sizeDelta());
        }
    }
}

// Drawing comes before executing: an automatic or listening prompt may call MoveOn at once, and
// drawing after that could cover the prompt that follows. Without a step the background is black.
void FocusObjectPrompt::SetupFocusObject(TeachingObjects* step, TeachingContents* prompt, int32_t textIndex) {
    if (GuiderObject* overlay = GuiderObject::_Instance()) overlay->SetBlackBG(step ? step->bBlackBG : true);
    ShowPromptMsg(prompt, textIndex);
    ExecutePromptEvent(prompt);
}

void FocusObjectPrompt::ShowPromptMsg(TeachingContents* prompt, int32_t i) {
    GuideProcess* process = lesson();
    if (!prompt) {
        const std::string progress = process ? process->getCurrentCourseProgress() : std::string();
        const std::string detail = "ShowPromptMsg=> ContentStringIndex:" + std::to_string(i);
        flow::MainService::sendScoreErrorToGoogle("Data Lost, " + progress, detail);
        if (process) prompt = process->SetupCourseData(i);
        if (!prompt) {
            flow::MainService::sendScoreErrorToGoogle("ContentData is null, " + progress, detail);
            HidePrompt();
            return;
        }
    }
    // An index equal to the size passes this test. A prompt with no contents and i 0 thus gets no
    // bubble, yet the switch below still sets up its tap, finger or banner; i 1 would return here.
    if (i > int32_t(prompt->m_aryContents.size())) {
        HidePrompt();
        return;
    }
    MsgEvaSay* bubble = _MsgEva();
    if (bubble && i >= 0 && i < int32_t(prompt->m_aryContents.size()) &&
        i < int32_t(prompt->m_iaryContentIndex.size())) {
        const glm::vec3 at =
            i < int32_t(prompt->m_aryContentPos.size()) ? prompt->m_aryContentPos[size_t(i)] : glm::vec3(0.0f);
        // A z other than 0 marks a mirrored bubble: (100, 50, 1) mirrors, (100, 50, 0) does not.
        // The flag has to be set before setMsg, which reads it to place the text. A missing
        // position counts as zero.
        bubble->setReverseFrameMsg(at.z != 0);
        bubble->SetPosition(at);
        bubble->object().setActive(true);
        bubble->setMsg(core::CMessageLibrary::GetSystemMsg(prompt->m_iaryContentIndex[size_t(i)]));
    } else {
        HidePrompt();
    }
    switch (prompt->m_ePromptType) {
        case EPromptType::SHOW_MESSAGE:
            ShowTap();
            break;
        case EPromptType::EXECUTE_FUNCTION:
        case EPromptType::ENTER_GAME:
            HideTap();
            break;
        case EPromptType::EXECUTE_FUNCTION_AND_FINGER_POINT:
            HideTap();
            ShowFingerPointer(prompt);
            break;
        case EPromptType::LONG_PRESS_AUTO_SPIN:
            HideTap();
            RegisterAutoSpin();
            break;
        case EPromptType::NoteBanner:
            HidePrompt();
            if (m_noteBaner) {
                m_noteBaner->setNoteNumber(prompt->m_iReCoverFocusObjectIndex);
                m_noteBaner->openBanner(true);
            }
            break;
        default:
            break;
    }
}

void FocusObjectPrompt::ExecutePromptEvent(TeachingContents* prompt) {
    if (!prompt) return;
    switch (prompt->m_ePromptType) {
        case EPromptType::AUTO_EXECUTE:
            OnClick(prompt);
            break;
        case EPromptType::LISTEN_EVENT:
            Hide(false);
            ExcuteListenEvent(prompt);
            break;
        case EPromptType::HIDE_IDOL:
            MoveOn();
            break;
        case EPromptType::DIRECTLY_ENTER_FIRST_LEVEL_GAME:
            LobbyMap::LobbyMapMessageCenter::enterStageSendToServer(1, 1);
            break;
        default:
            break;
    }
}

void FocusObjectPrompt::HidePrompt() {
    if (m_msgEva) m_msgEva->object().setActive(false);
    if (GuiderObject* overlay = GuiderObject::_Instance(); overlay && overlay->_rectArrowToObject())
        overlay->_rectArrowToObject()->object().setActive(false);
}

void FocusObjectPrompt::Hide(bool hideFrame) {
    if (hideFrame && m_goFocusImage) m_goFocusImage->setActive(false);
    HidePrompt();
    if (m_imgWholeScreenMask) m_imgWholeScreenMask->setRaycastTarget(true);
    m_bUnLock = false;
    m_bUnLockButton = false;
}

// Sets up a prompt that a tap anywhere answers. The front mask stops catching raycasts so that a
// tap on the control also reaches the whole-screen mask. The lesson's click flag is lowered, so a
// tap left from an earlier prompt does not answer this one.
void FocusObjectPrompt::ShowTap() {
    if (GuiderObject* overlay = GuiderObject::_Instance(); overlay && overlay->_rectArrowToObject()) {
        engine::Transform& finger = *overlay->_rectArrowToObject();
        finger.setLocalPosition(glm::vec3(0.0f));
        finger.setLocalEulerAngles(glm::vec3(0.0f));
        finger.object().setActive(true);
    }
    if (m_imgMaskFront) m_imgMaskFront->setRaycastTarget(false);
    m_bUnLock = true;
    if (m_imgWholeScreenMask) m_imgWholeScreenMask->setRaycastTarget(true);
    if (GuideProcess* process = lesson()) process->_bClick(false);
}

// Sets up a prompt that a press on the control answers: the front mask catches raycasts again and
// m_bUnLockButton opens. m_bUnLock is left alone here; ResetMaskStatus, Hide and the tap itself
// are what shut it.
void FocusObjectPrompt::HideTap() {
    if (GuiderObject* overlay = GuiderObject::_Instance(); overlay && overlay->_rectArrowToObject())
        overlay->_rectArrowToObject()->object().setActive(false);
    if (m_imgMaskFront) m_imgMaskFront->setRaycastTarget(true);
    m_bUnLockButton = true;
    if (m_imgWholeScreenMask) m_imgWholeScreenMask->setRaycastTarget(true);
}

void FocusObjectPrompt::onTapScreen() {
    if (!m_bUnLock) return;
    if (GuideProcess* process = lesson()) process->_bClick(true);
    m_bUnLock = false;
}

void FocusObjectPrompt::onPressObject() {
    if (!m_bUnLockButton) return;
    // Shut before OnClick, because OnClick may reach MoveOn and the next prompt may open the gate
    // again; shutting it afterwards would lock that prompt.
    m_bUnLockButton = false;
    OnClick(lesson() ? lesson()->_TeachingContents() : nullptr);
}

void FocusObjectPrompt::MoveOn() {
    if (GuideProcess* process = lesson()) process->ShowNextPrompt();
}

// Carries out the press on behalf of the player. The front mask lies over the control and catches
// the touch, so the click has to be passed on by code. Without a focus or a prompt, or with a type
// not listed, nothing happens and the lesson stays where it is.
void FocusObjectPrompt::OnClick(TeachingContents* prompt) {
    if (!m_CurrentFocusObject || !prompt) return;
    switch (prompt->m_ePromptType) {
        case EPromptType::ENTER_GAME:
            GuideMgr::SaveGuideLevel(prompt->m_iReCoverLession, prompt->m_iReCoverStepIndex,
                                     prompt->m_iReCoverFocusObjectIndex);
            MoveOn();
            break;
        case EPromptType::EXECUTE_FUNCTION:
        case EPromptType::AUTO_EXECUTE:
        case EPromptType::EXECUTE_FUNCTION_AND_FINGER_POINT:
            break;
        default:
            return;
    }
    if (GuiderObject* overlay = GuiderObject::_Instance(); overlay && overlay->_rectArrowToObject())
        overlay->_rectArrowToObject()->object().setActive(false);
    if (engine::Object* target = m_CurrentFocusObject.get()) {
        // The first match wins, in this order: a button on the control, a toggle, a click handler,
        // then a button among its children. The toggle is set on, not flipped, so one already on
        // stays on. With no match the lesson still moves on.
        if (auto* button = target->getComponent<engine::Button>()) {
            button->onClick().invoke(*button);
        } else if (auto* toggle = target->getComponent<engine::Toggle>()) {
            toggle->setIsOn(true);
        } else if (auto* receiver = target->getComponent<engine::IPointerClickHandler>()) {
            engine::PointerEventData none;
            receiver->OnPointerClick(none);
        } else if (auto* inner = target->getComponentInChildren<engine::Button>()) {
            inner->onClick().invoke(*inner);
        }
    }
    MoveOn();
}

void FocusObjectPrompt::ShowFingerPointer(TeachingContents* prompt) {
    GuiderObject* overlay = GuiderObject::_Instance();
    engine::Transform* finger = overlay ? overlay->_rectArrowToObject() : nullptr;
    if (!finger) return;
    if (!m_rectCurrentFocusObject || !m_rectMaskFront) {
        finger->object().setActive(false);
        return;
    }
    const engine::Transform& mask = *m_rectMaskFront;
    const glm::vec2 size = mask.rect().size;
    // The locked position starts from the middle of the mask's top edge, whatever the pivot. For y
    // 200, height 80 and pivot 0.5 that is 200 + 40 + 0 = 240. At y 240 it is 280, above 260, so
    // 1.5 heights come off: 160, which is 40 below the bottom edge at 200. The prompt's offset is
    // added after this test.
    if (prompt->m_bLockPos) {
        glm::vec2 base = mask.anchoredPosition() +
                         glm::vec2(size.x * (0.5f - mask.pivot().x), size.y * 0.5f + size.y * (0.5f - mask.pivot().y));
        if (base.y > kFingerHighest) base.y -= kFingerBelow * size.y;
        finger->setAnchoredPosition(base + prompt->m_PromptPos);
    } else {
        finger->setAnchoredPosition(mask.anchoredPosition());
        finger->setLocalPosition(mask.localPosition() + glm::vec3(prompt->m_PromptPos, 0.0f));
    }
    // For a finger prompt m_iReCoverLession holds the turn in degrees: 90 lays the finger a
    // quarter turn round.
    finger->setLocalEulerAngles({0.0f, 0.0f, float(prompt->m_iReCoverLession)});
    finger->object().setActive(true);
}

// Puts the spin control itself under the front mask, since the long press must reach the real
// control rather than be passed on as a click. The board then reports the press to onSpinStatus,
// which undoes the move.
void FocusObjectPrompt::RegisterAutoSpin() {
    if (m_rectCurrentFocusObject && m_rectMaskFront) {
        engine::Object& spin = m_rectCurrentFocusObject->object();
        // A repeated set-up finds the block already under the front mask: its own parent stays the one to return to.
        if (spin.parent() != &m_rectMaskFront->object())
            m_rftAutoSpinParent = spin.parent() ? &spin.parent()->transform() : nullptr;
        spin.setParent(&m_rectMaskFront->object(), true);
        if (engine::Object* effect = spin.child(kHoldEffectChild)) {
            if (engine::Object* first = effect->child(0)) {
                for (engine::Object* at : {first, first->child(0), first->child(1)}) {
                    if (!at) continue;
                    if (auto* particles = at->getComponent<engine::ParticleSystemRenderer>())
                        particles->setSortingOrder(kHoldEffectSortingOrder);
                }
            }
        }
        if (GuiderObject* overlay = GuiderObject::_Instance(); overlay && overlay->_goFingerHold()) {
            engine::Object* hand = overlay->_goFingerHold();
            const glm::vec2 at = m_rectMaskFront->anchoredPosition();
            hand->transform().setLocalPosition({at.x, at.y + kHoldHandRise, 0.0f});
            hand->setActive(true);
        }
    }
    m_bSpinWatch = true;
    CBlackBoardMode::addDelegate(
        core::CBlackBoardMode::DelegateStatusUpdate::member(this, &FocusObjectPrompt::onSpinStatus));
}

void FocusObjectPrompt::onSpinEnd(core::BoardKey) {
    if (CBlackBoardMode::getObjectStatus(ERecordObject::GameOnceSpinEnd) != ERecordStatus::COMPLETED) return;
    // Unregistered before the status is reset, so the reset cannot call back in. The reset to NONE
    // keeps a finished spin from answering the next wait.
    CBlackBoardMode::removeDelegate(
        core::CBlackBoardMode::DelegateStatusUpdate::member(this, &FocusObjectPrompt::onSpinEnd));
    CBlackBoardMode::setObjectStatus(ERecordObject::GameOnceSpinEnd, ERecordStatus::NONE);
    m_bBigWinWatch = false;
    MoveOn();
}

void FocusObjectPrompt::onSpinStatus(core::BoardKey) {
    const bool longPress = CBlackBoardMode::getObjectStatus(ERecordObject::GAME_CONTROL_SPIN_LONG_PRESSURE_TRIGGER) ==
                           ERecordStatus::COMPLETED;
    const bool click =
        CBlackBoardMode::getObjectStatus(ERecordObject::GAME_CONTROL_SPIN_CLICK_TRIGGER) == ERecordStatus::COMPLETED;
    if (!longPress && !click) return;
    if (longPress)
        core::AttributionMgr::TrackWatchEvent(core::AttributionTokens::EventTokens::GuideTeachingAutoSpinPush);
    if (GuiderObject* overlay = GuiderObject::_Instance(); overlay && overlay->_goFingerHold())
        overlay->_goFingerHold()->setActive(false);
    m_bSpinWatch = false;
    CBlackBoardMode::removeDelegate(
        core::CBlackBoardMode::DelegateStatusUpdate::member(this, &FocusObjectPrompt::onSpinStatus));
    CBlackBoardMode::setObjectStatus(ERecordObject::ASK_GAME_CONTROL_SPIN_CLICK, ERecordStatus::NONE);
    CBlackBoardMode::setObjectStatus(ERecordObject::GAME_CONTROL_SPIN_LONG_PRESSURE_TRIGGER, ERecordStatus::NONE);
    CBlackBoardMode::setObjectStatus(ERecordObject::GAME_CONTROL_SPIN_CLICK_TRIGGER, ERecordStatus::NONE);
    // The control goes back to its own parent before MoveOn, as the next prompt may move the front
    // mask and would carry the control along. Clearing the saved parent also lets
    // followFocusObject work again.
    if (m_rectCurrentFocusObject && m_rftAutoSpinParent)
        m_rectCurrentFocusObject->object().setParent(&m_rftAutoSpinParent->object(), true);
    m_rftAutoSpinParent = {};
    MoveOn();
}

// ---- listen events ----

bool FocusObjectPrompt::once() {
    // Lets the first call through and turns later ones away while the flag is up, so a listen
    // event that is executed repeatedly does not arm its condition or restart its timer again.
    if (m_bProcess) return false;
    m_bProcess = true;
    return true;
}

void FocusObjectPrompt::CoverAllScreen() {
    GuiderObject* overlay = GuiderObject::_Instance();
    if (!overlay) return;
    if (m_CurrentFocusObject) overlay->PutBackAllFocusObjects();
    overlay->ShowAllMask(false);
}

// Takes the masks off for the big win and registers a click handler that puts them back. The
// overlay is looked up at click time because it may be gone by then.
void FocusObjectPrompt::uncoverBigWin() {
    CoverAllScreen();
    if (m_goFocusImage) m_goFocusImage->setActive(false);
    slot::CGameControlBigWin::AddClickEventForNoviceGuidance([] {
        if (GuiderObject* overlay = GuiderObject::_Instance()) overlay->ShowAllMask(true);
    });
}

// Some events are decided on the spot and go on, jump or send the lesson back. Others arm a test
// in CatchFoucsObject, so that the search moves the lesson on later. WaitGameOneSpinEnd waits for
// the board instead and ends in onSpinEnd.
void FocusObjectPrompt::ExcuteListenEvent(TeachingContents* prompt) {
    if (!prompt) return;
    engine::Object* focus = m_CurrentFocusObject.get();
    GuideProcess* process = lesson();
    GuideMgr* manager = GuideMgr::_Instance();
    CatchFoucsObject& condition = CatchFoucsObject::_Instance();
    const int32_t l = prompt->m_iReCoverLession, s = prompt->m_iReCoverStepIndex,
                  f = prompt->m_iReCoverFocusObjectIndex;
    auto goOn = [this] { MoveOn(); };
    auto jump = [process] {
        if (process) process->CanGotoNext(1);
    };
    switch (prompt->m_eListenEventType) {
        case EListenEventType::BUTTON_INTERACTABLE:
            // Tests the flag itself instead of calling once(), so it is raised only when a button
            // was found; a control without one can be tried again on the next call.
            if (!focus || m_bProcess) return;
            if (auto* button = focus->getComponent<engine::Button>()) {
                condition.InitIteractable(button);
                m_bProcess = true;
            }
            return;
        case EListenEventType::SCALE_SIZE:
            if (once()) condition.InitScale(m_rectCurrentFocusObject.get());
            return;
        case EListenEventType::NOT_PERCENT100_JUMP_STEP: {
            if (!focus || !once()) return;
            auto* bar = focus->getComponent<slot::UITaskBar>();
            if (bar && bar->_RunBar100Percent())
                goOn();
            else
                jump();
            return;
        }
        case EListenEventType::CHECK_POSITION:
            if (once()) condition.InitPoistion(m_rectCurrentFocusObject.get());
            return;
        case EListenEventType::STOP_ROTATING:
            if (once()) condition.InitRotate(m_rectCurrentFocusObject.get());
            return;
        case EListenEventType::CHECK_STRING: {
            auto* words = focus ? focus->getComponent<UITools::UIModifiedCharGenerator>() : nullptr;
            // The displayed text is compared, so it must read exactly 00:00. Anything else, a
            // missing control included, takes the prompt away with its frame and calls the finish
            // callback.
            if (words && words->_sWords() == kTimerAtZero) {
                goOn();
                return;
            }
            Hide(true);
            if (process && process->m_CallBackFinishLession) process->m_CallBackFinishLession(3);
            return;
        }
        case EListenEventType::CHECK_DIALOG_MGR_EMPTY:
            if (once()) condition.InitCheckDialogMgr(true);
            return;
        case EListenEventType::CHECK_DIALOG_MGR_NOT_EMPTY:
            if (once()) condition.InitCheckDialogMgr(false);
            return;
        case EListenEventType::SAVE_PROGRESS:
            GuideMgr::SaveGuideLevel(l, s, f);
            goOn();
            return;
        case EListenEventType::NOT_SATISFIED_JUMP_STEP: {
            if (!focus || !once()) return;
            auto* image = focus->getComponent<engine::Image>();
            if (!image)
                goOn();
            else if (process)
                process->CanGotoNext(image->fillAmount());
            return;
        }
        case EListenEventType::LOGO_BACK_HOME:
            if (LobbyMap::MountObjectMgr* mount = LobbyMap::MountObjectMgr::Instance()) mount->LogoBack(0);
            goOn();
            return;
        case EListenEventType::PASS_GAME_ONE: {
            LobbyMap::MapInfoMgr* map = LobbyMap::MapInfoMgr::Instance();
            if (map && map->iMaxLevel() > GuideMgr::MaxLevel && manager)
                manager->BackToLession(kPassGameOne);
            else
                goOn();
            return;
        }
        case EListenEventType::THRID_PARTY_LOGIN:
            // A player who is not logged in is sent to the place given by the three fields packed
            // into one number: 2, 3 and 1 make 231. The digits stay apart as long as the step and
            // the focus index are below 10.
            if (core::CPlayerMgr::instance()._bFacebookLogin())
                goOn();
            else if (manager)
                manager->BackToLession(100 * l + 10 * s + f);
            return;
        case EListenEventType::CHECK_INIT_MONEY: {
            auto* coins = focus ? focus->getComponent<UITools::UICharGenerator>() : nullptr;
            if (coins && coins->_sWork() == kStartingCoins)
                goOn();
            else if (manager)
                manager->StartGuiderLession(kRestartFirstLesson);
            return;
        }
        case EListenEventType::WAIT_FOR_SECOND:
            // Not gated by once(), so each call starts the second again from zero.
            condition.InitWaittingTime(kWaitSecond);
            return;
        case EListenEventType::WAIT_FOR_100_PERCENT:
            if (once()) condition.InitWait100Pecent(m_rectCurrentFocusObject.get());
            return;
        case EListenEventType::WAIT_REWARD_MESSAGE_FOR_SECOND:
            if (once()) condition.InitRewardMessageForTime(kRewardMessageSeconds);
            return;
        case EListenEventType::CHECK_HAVE_NEW_LEVEL_AINIMATION:
            if (once()) goOn();
            return;
        case EListenEventType::COVER_All_SCREEN:
            if (!once()) return;
            uncoverBigWin();
            condition.InitAllScreen(focus, {});
            goOn();
            return;
        case EListenEventType::Close_WheelGame:
            if (!once()) return;
            activities::CWheelGameMgr::Instance().sendExitMsg();
            activities::BonusEntranceView::closeForNoviceGuidance();
            goOn();
            return;
        case EListenEventType::GetSceneObjName:
            // The focus is tested before once(), so a call without a control does not use up the
            // single pass.
            if (focus && once()) goOn();
            return;
        case EListenEventType::SerachCanvasCloseOverringSorting:
            if (!focus || !once()) return;
            for (engine::Canvas* canvas : focus->getComponentsInChildren<engine::Canvas>(true))
                canvas->setOverrideSorting(false);
            goOn();
            return;
        case EListenEventType::WaitGameOneSpinEnd: {
            if (!once()) return;
            CBlackBoardMode::addDelegate(
                core::CBlackBoardMode::DelegateStatusUpdate::member(this, &FocusObjectPrompt::onSpinEnd));
            // A big win of that spin plays uncovered, as one during auto spin does.
            m_bBigWinWatch = true;
            return;
        }
        case EListenEventType::AUTO_SPIN_JUMP_STEP: {
            if (!focus || !once()) return;
            auto* block = focus->getComponent<slot::UIAllButton>();
            engine::Button* autoSpin = block ? block->autoSpinButton() : nullptr;
            // Jumps when the auto spin button is switched on; a missing block or button goes on.
            if (autoSpin && autoSpin->object().activeSelf())
                jump();
            else
                goOn();
            return;
        }
        // These types do nothing here. With no default label, a compiler can warn when a new type
        // has no case.
        case EListenEventType::NONE:
        case EListenEventType::WAIT_FOR_DESTROY:
        case EListenEventType::GOBACK_LESSION:
        case EListenEventType::OBJECT_BE_SHUT_DOWN:
            return;
    }
}

}  // namespace Guide
