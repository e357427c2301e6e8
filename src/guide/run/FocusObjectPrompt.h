#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/board/CBlackBoardMode.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Guide {

struct TeachingComponents;
struct TeachingContents;
struct TeachingObjects;
class MaskClick;

/// The talk bubble: a framed text that widens with it, mirrored when it stands on the other side.
class MsgEvaSay : public engine::Component {
public:
    static void describe(engine::Type<MsgEvaSay>& type);
    static constexpr float OldWidth = 276;  // the frame's width beyond the text
    static constexpr float MinTextWidth = 100;

    void setMsg(const std::string& text);
    void setReverseFrameMsg(bool reverse) { m_bReverseFrameMsg = reverse; }
    bool _bReverseFrameMsg() const { return m_bReverseFrameMsg; }
    void SetPosition(glm::vec3 position);
    /// The width given to the text by the last `setMsg`.
    float textWidth() const { return m_fTextWidth; }

    engine::Ref<engine::Text> m_textMsg;
    engine::Ref<engine::Image> m_imageFrameMsg;
    engine::Ref<engine::Transform> m_rfGroup;

protected:
    void Start() override;

private:
    void remember();
    float m_floatOldTextPosX = 0;
    bool m_bRemembered = false;
    bool m_bReverseFrameMsg = false;
    float m_fTextWidth = 0;
};

/// The note banner: one of its pictures, closed by its button.
class NoteBannerMgr : public engine::Component {
public:
    static void describe(engine::Type<NoteBannerMgr>& type);
    void openBanner(bool show);
    void setNoteNumber(int32_t n);
    void AddClickEvent(std::function<void()> callback) { m_eventCallback = std::move(callback); }

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_aryNoteInfo;
    engine::Ref<engine::Image> m_imageNote;
    engine::Ref<engine::Button> m_btnClick;

protected:
    void Start() override;

private:
    std::function<void()> m_eventCallback;
    bool m_bOpenAsked = false;  // opened before its first start: a banner kept inactive starts when it is opened
};

/// The finger's arrow, stretched to the pointer's height by `ReSize`.
class PromptPointer : public engine::Component {
public:
    static void describe(engine::Type<PromptPointer>& type);
    void ReSize();
    engine::Ref<engine::Transform> m_rectArrow;
};

/// Shows each prompt of the lesson process: looks its focus object up (again every second frame until it shows),
/// lays the front mask over it, shows the talk bubble, the finger or the tap hint, performs the click on the real
/// object, runs the long press on the auto-spin button and the note banner, and starts the listen events.
class FocusObjectPrompt : public engine::Component {
public:
    static void describe(engine::Type<FocusObjectPrompt>& type);
    static FocusObjectPrompt* _Instance() { return s_instance.get(); }
    static void doDestroy() { s_instance = {}; }
    static constexpr int NextSearchTick = 2;
    static constexpr int kHoldEffectChild = 4;
    static constexpr int kHoldEffectSortingOrder = 73;
    static constexpr float kHoldHandRise = 98;

    void Init(MsgEvaSay* bubble, engine::Transform* frontMask, engine::Transform* focusFrame, NoteBannerMgr* banner);
    bool PromptDlgWork();
    void GetNextFocusObject(TeachingComponents* focus, engine::Object* handed);
    void SetupFocusObject(TeachingObjects* step, TeachingContents* prompt, int32_t textIndex);
    void ShowPromptMsg(TeachingContents* prompt, int32_t textIndex);
    void ExecutePromptEvent(TeachingContents* prompt);
    void ExcuteListenEvent(TeachingContents* prompt);
    void Hide(bool hideFrame);
    void HidePrompt();
    void ResetMaskStatus();
    void ReStartProcess() { m_bProcess = false; }
    void MoveOn();
    void OnClick(TeachingContents* prompt);
    /// The two masks' presses, as the player makes them.
    void onPressObject();
    void onTapScreen();

    MsgEvaSay* _MsgEva();
    engine::Transform* _rectMaskFront() const { return m_rectMaskFront.get(); }
    bool _bUnLockButton() const { return m_bUnLockButton; }
    bool _bUnLock() const { return m_bUnLock; }
    bool _bProcess() const { return m_bProcess; }
    engine::Object* currentFocusObject() const { return m_CurrentFocusObject.get(); }

    /// Raised when the focus object has been found: (focus object record, handed object).
    std::function<void(TeachingComponents*, engine::Object*)> m_eventGetNewFocusObjectForNextLession;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void lookUp(TeachingComponents* focus, engine::Object* handed);
    void layMask(int32_t focusImageIndex);
    void followFocusObject();
    void ShowTap();
    void HideTap();
    void ShowFingerPointer(TeachingContents* prompt);
    void RegisterAutoSpin();
    void onSpinStatus(core::BoardKey key);
    void onSpinEnd(core::BoardKey key);
    void CoverAllScreen();
    /// A big win plays uncovered, as it would without the guide: what the guide lifted goes back, its masks and the
    /// focus frame go off, and the masks come back when the big win ends.
    void uncoverBigWin();
    bool once();

    engine::Ref<MsgEvaSay> m_msgEva;
    engine::Ref<NoteBannerMgr> m_noteBaner;
    engine::Ref<engine::Transform> m_rectMaskFront;
    engine::Ref<engine::Image> m_imgMaskFront;
    engine::Ref<engine::Object> m_goMask;
    engine::Ref<engine::Transform> m_rectFocusImage;
    engine::Ref<engine::Object> m_goFocusImage;
    engine::Ref<MaskClick> m_FocusObjectMask;
    engine::Ref<MaskClick> m_WholeScreenMask;
    engine::Ref<engine::Image> m_imgWholeScreenMask;
    engine::Ref<engine::Object> m_CurrentFocusObject;
    engine::Ref<engine::Transform> m_rectCurrentFocusObject;
    bool m_bUnLock = false;
    bool m_bUnLockButton = false;
    bool m_bProcess = false;
    bool m_bReSearchObject = false;
    TeachingComponents* m_tempTeachingComponents = nullptr;
    engine::Ref<engine::Object> m_tempGoFocusObject;
    int m_tickCount = 0;
    int32_t m_iLaidFocusImage = -1;
    engine::Ref<engine::Transform> m_rftAutoSpinParent;
    bool m_bSpinWatch = false;
    bool m_bBigWinWatch = false;  // the guided single spin's wait for its end: a big win that shows is uncovered
    static inline engine::Ref<FocusObjectPrompt> s_instance;
};

}  // namespace Guide
