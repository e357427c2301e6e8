#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/PointerEvents.h"
#include "games/013/NormalGame.h"
#include "games/013/rules/Ticket.h"
#include "slot/sound/MachineSound.h"

namespace engine {
class Image;
class Animator;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}
namespace ui {
class AnimationEndCallBack;
}

/// The scratch game's win count-up: its clip calls `SetInitScore`, `RunWashScore` and `EndWashScore` by name.
class AirPort_Win : public engine::Component {
public:
    static void describe(engine::Type<AirPort_Win>& type);

    void Play(int64_t first, int64_t last, std::function<void()> end);
    void SetInitScore();
    void RunWashScore();
    void EndWashScore();

    int64_t iSourceScore = 20000, iTargetScore = 30000;
    int iNumOfSteps = 30;
    engine::Ref<UITools::UIModifiedCharGenerator> m_txtScore, m_txtShineyScore;
    engine::Ref<engine::Object> m_ShineyScore;
    bool bIsPlaying = false;
    int64_t m_CurrentScore = 20000, m_iDelta = 500;
    float m_fDeltaAlpha = 0.05f, m_fAlpha = 0;

private:
    engine::Task counting();
    void showValue(const std::string& text);
    std::function<void()> m_end;
    engine::TaskHandle m_task;
};

namespace GameService013 {

class ScratchCardLayout;

/// The scene's pictures: the cover pictures of both colours (colour 0 first: covered, inactive, two remnants each),
/// the table's and the card's digits 0 to 9, the table background and the special code's background.
class SpritePool : public engine::Component {
public:
    static void describe(engine::Type<SpritePool>& type);
    static SpritePool* Instance();

    std::vector<engine::AssetRef<engine::gfx::Sprite>> Scratch, BigNumber, SmallNumber;
    engine::AssetRef<engine::gfx::Sprite> Background, SpecialCodeBg, SpinBtn, Spin_Number;

private:
    void Awake() override;
    void OnDestroy() override;
};

/// One spot of the card: covered, scratched open onto its code, or shown by the final result.
class ScratchBtn : public engine::Component, public engine::IPointerClickHandler {
public:
    static void describe(engine::Type<ScratchBtn>& type);
    using GetScratchCode = std::function<int(int spot)>;

    static constexpr glm::vec4 DEPTH_BLUE{0, 0, 0.6f, 1}, LIGHT_GRAY{0.8f, 0.8f, 0.8f, 1}, GRAY{0.6f, 0.6f, 0.6f, 1};

    void Setup(int id, GetScratchCode callback, ScratchCardLayout* parent);
    void SetActive(bool active);
    /// Scratches the cover off: a remnant of it may stay.
    void Open();
    void SetNumberImgs(int code);
    /// The digits' colour: the player's for a code they uncovered, grey for one the final result shows.
    void GeneralCode(bool players);
    void SetSpecial(bool on);
    void OnPointerClick(engine::PointerEventData& data) override;
    bool open() const { return m_bOpen; }
    int id() const { return m_iID; }

    std::vector<engine::Ref<engine::Image>> m_imgNum;  // units, tens
    engine::Ref<engine::Image> m_imgCoverPic, m_imgSpecialBackground;
    engine::AssetRef<engine::gfx::Material> m_ScratchMaterial;
    GetScratchCode delegateGetScratchCode;
    bool m_bOpen = false, m_bActive = false, m_bSpecialCode = false;
    int m_OpenIndex = 0, m_iCurrentColorIndex = 0, m_iStartPos = 0;
    int m_iNumScratchPic = 3, m_iNumScratchColor = 2;
    int m_iID = 0, m_iAllTotal = iAllNumScratches;

private:
    void Start() override;
    void showCover(int index, bool shine);
    engine::Ref<ScratchCardLayout> m_Parent;
};

/// The card of 25 spots, laid on its position objects.
class ScratchCardLayout : public engine::Component {
public:
    static void describe(engine::Type<ScratchCardLayout>& type);

    int GetCode(int spot);
    void SetActive(bool active);
    ScratchBtn* spot(int i) const;
    /// Shows `code` on `spot`, opening it when covered, in the player's colour when `players` or already open.
    void ShowCode(int spot, int code, bool players);

    engine::Ref<engine::Object> m_ScratchBtnTemplate;  // prototypes, inactive among the scene's templates
    std::vector<engine::Ref<engine::Object>> AllObjectPositons;
    engine::Ref<engine::Object> ScratchArea;
    std::vector<engine::Ref<ScratchBtn>> m_ScratchBtn;
    int m_iCurrentOpenScratch = 0;
    std::array<int, iNumOfWiningCodes> m_iWiningPos{};
    int m_iNumOfAllObjects = iAllNumScratches;
    std::function<int(int spot, int& opened)> CB_OpenOneWiningCode;
    bool m_bAuto = false;  // auto play: clicks are refused

private:
    void Awake() override;
};

/// One cell of the number table.
class TableNum : public engine::Component {
public:
    static void describe(engine::Type<TableNum>& type);
    void ShowWiningCode(int code, const std::vector<engine::AssetRef<engine::gfx::Sprite>>& digits);
    void SetSpecial(bool on);
    void SetOutline(bool on);

    std::vector<engine::Ref<engine::Image>> imgNum;  // units, tens
    engine::Ref<engine::Object> imgColorOutline, SpecialCodeMark;
    int m_iHalfFontWidth = 10;
};

/// The 3 × 3 table of winning codes: its cells, the shuffle at a purchase, the stamp on a matched cell.
class ScrachNumManager : public engine::Component {
public:
    static void describe(engine::Type<ScrachNumManager>& type);

    void ShowAllWiningCode();
    void ShowSpecialMark();
    void ChangeWiningCode(std::function<void()> end);
    void SetMatch(int cell);
    void ClearMarks();
    bool shuffling() const { return m_State == 1; }
    TableNum* cell(int t) const;

    std::vector<engine::Ref<engine::Object>> AllObjectPositons;
    engine::Ref<engine::Object> m_TableNumTemplate;
    engine::Ref<engine::Object> NumberArea;
    engine::Ref<engine::Image> Background;
    std::vector<engine::Ref<TableNum>> m_scriptTableNum;
    int m_State = -1, m_PlayTimes = 0, m_MaxPlayTimes = 10, m_CurrentIndex = -1;

private:
    void Awake() override;
    void Update() override;
    std::function<void()> m_end;
};

/// The game's sounds: 0 the music, 1 a spot chosen, 2 the card's last spot open, 3 a win.
class SoundMgr : public slot::MachineSound {
public:
    static void describe(engine::Type<SoundMgr>& type);
    static SoundMgr* Instance();
    enum eSoundKind { BGM = 0, CHOOSE = 1, OPEN = 2, WIN = 3 };
    void Play(eSoundKind kind);

    std::vector<engine::AssetRef<engine::AudioClip>> m_audioSound;

private:
    void Awake() override;
    void OnDestroy() override;
};

/// The screen's hub: the card, the table, its lines, the ticket animation, the stamp, the count-up and the finger
/// hint, and the cover's shine. One per scene.
class ScratchView : public engine::Component {
public:
    static void describe(engine::Type<ScratchView>& type);
    static ScratchView* Instance();

    void SetMaterialShine();
    void StartShine();
    void StopShine();
    void SetActiveScratchArea(bool on);
    void ShowCanScratchCount(int opened);
    int OpenOneWiningCode(int spot, int& opened, bool& finished);
    void DisplayOneNumberCode(const UserCode& code, bool players);
    void DisplayAllNumberCodes(const std::vector<UserCode>& codes);
    void AutoDisplayOpenedNumberCode(const std::vector<UserCode>& codes, int count);
    void ShowAllWiningCode();
    void ShowSpecialMark();
    void SetMatch(int cell, int type);
    void ChangeWiningCode(std::function<void()> end);
    void StartTicketAnimation();
    void ShowResult(int64_t win);
    void PlayWinAnimation(int64_t first, int64_t last, std::function<void()> end);
    bool IsPlayingAirAnimation() const;
    /// The count-up's object has loaded: it goes under its place.
    void SetWinAnimation(engine::Object* go);
    void setAuto(bool on);

    engine::Ref<ScratchCardLayout> m_ScratchCardLayout;
    engine::Ref<ScrachNumManager> m_ScrachNumManager;
    engine::Ref<LinesManager> m_LinesManager;
    engine::Ref<engine::Object> m_templateStamp, m_templateTicketRotation, m_templateFingerPointer;
    engine::Ref<engine::Object> m_tfStampParent, m_tfTicketRotationParent, m_tfWinAnimationParent,
        m_tfFingerPointerParent, m_goScaled;
    engine::Ref<engine::Object> m_goAirportStamp, m_goTicketRotation, m_goWinAnimation, m_goFingerPointer;
    engine::Ref<::AirPort_Win> m_AirPort_Win;
    engine::Ref<ui::AnimationEndCallBack> m_AnimationEndCallBack, m_StampAnimationEndCallBack;
    engine::AssetRef<engine::gfx::Material> m_ScratchMaterial;
    bool m_bShine = false;
    float m_fShiney = 0, m_fShineySpeed = 0.5f;
    int m_iMatchCount = 0;
    bool m_bAuto = false;

private:
    void Awake() override;
    void OnDestroy() override;
    void fitScreen();
    engine::Task result(int64_t win);
    engine::TaskHandle m_resultTask;
    float m_fitAspect = 0;
};

/// The cover material's shine value, 0 to 1, that `ScratchView` moves to and fro.
inline constexpr const char* kShineValue = "_BeShiney";
/// Defines the cover's shader: a band of light that the shine value sweeps across the silver.
void defineScratchShader();

}  // namespace GameService013
