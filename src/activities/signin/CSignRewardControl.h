#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "activities/rewardbox/RewardTypes.h"
#include "base/Event.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Object;
class Text;
class Transform;
namespace gfx {
struct Sprite;
}
}  // namespace engine
namespace ui {
class CGenerallyDialogView;
}
namespace UITools {
class UIModifiedCharGenerator;
}

namespace activities {

/// One day slot of the sign-in: its value, the stamp that slams onto a collected day, and the grey mask over it.
class CSignPrizeItemView : public engine::Component {
public:
    static void describe(engine::Type<CSignPrizeItemView>& type);
    static constexpr float kStampSeconds = 0.2f;
    static constexpr int kDayLabel = 1217;  // "Day {0}"

    void reset();
    void setItemRewardItem(const UIRewardBox::SRewardItem& item);
    /// The card's day heading; the last day's card wears the big card.
    void setDay(int day, bool last);
    void setMarkOn();
    void CloseMarkOn();
    void setMaskOn();
    void CloseMask();
    /// The stamp flies in from the canvas's centre, shrinking to its place; then the mask and the end listeners.
    void playSequenceTweenMarkOn();
    void AddEventEndMarkOnAni(base::Callback<> listener);
    void removePlayTween() { m_sequenceTween.kill(); }
    void onSendEvent() { m_eventEndMarkOnAni.raise(); }

    bool markShown() const;
    bool maskShown() const;
    bool stamping() const { return m_sequenceTween.active(); }

protected:
    void OnDestroy() override { removePlayTween(); }

private:
    engine::Ref<engine::Object> m_mask;
    engine::Ref<engine::Object> m_markOn;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charGenerator;
    engine::Ref<engine::Text> m_textDay;
    engine::Ref<engine::Image> m_imgKind;  // the prize's kind, by reward type
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySpriteKind;
    engine::AssetRef<engine::gfx::Sprite> m_sprBigCard;
    // The stamp's first size: large enough to read as thrown at the screen from above it.
    glm::vec3 m_v3StampStartScale{200, 200, 0};
    engine::Sequence m_sequenceTween;
    base::Event<> m_eventEndMarkOnAni;
};

/// The day-5 mystery box: it comes in with a tap hint, stands by, and opens on a tap to show its prize on the
/// background of the prize's kind.
class CSignMyseryBoxView : public engine::Component {
public:
    enum class E_BOX { BOX_IN = 0, BOX_STANDBY = 1, BOX_OPEN = 2 };
    static void describe(engine::Type<CSignMyseryBoxView>& type);

    void init();
    void reset();
    void setMyeryBoxAni(E_BOX box);
    void openDay5TipEffect();
    void closeDay5TipEffect();
    void addDelegateAniPlayEnd(base::Callback<> listener);
    engine::Transform* getTransFormBigPrizeKindBg() const;
    void setRewardItem(const UIRewardBox::SRewardItem& item) { m_rewardItem = item; }
    const UIRewardBox::SRewardItem& rewardItem() const { return m_rewardItem; }
    void onAniPlayEndAndSendEvent() { m_eventAniEnd.raise(); }

    // The marks of the box clips: the box-in's end, the opening's "End" (the prize shows) and its
    // "AppearOtherObject" (the opening is over).
    void onBoxInEnd();
    void onBoxOpenEnd();
    void onBoxOpenAppearOther();

    bool prizeShown() const;
    bool tapHintShown() const;

protected:
    void Awake() override { init(); }

private:
    void showPrize();

    engine::Ref<engine::Object> m_day5TipEffect;
    engine::Ref<engine::Object> m_tapToOpen;
    engine::Ref<engine::Object> m_boxIn, m_boxStandby, m_boxOpen;
    engine::Ref<engine::Image> m_imagePrizeBg;
    std::vector<engine::Ref<UITools::UIModifiedCharGenerator>> m_aryCharGenerator;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySpritePrizeKind;
    engine::Ref<engine::Image> m_imagePrizeIcon;                              // on the background: what was won
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySpritePrizeIcon;  // by kind: coins, diamonds, tickets
    UIRewardBox::SRewardItem m_rewardItem{UIRewardBox::ERewardType::WORLD_MONEY, 0};
    base::Event<> m_eventAniEnd;
};

/// On each of the box's animated pictures: a clip's event reaches only the components of the object it animates, so
/// this hands the box-in and box-open marks to the box up the tree.
class CSignBoxAniRelay : public engine::Component {
public:
    static void describe(engine::Type<CSignBoxAniRelay>& type);
    void onBoxInEnd();
    void onBoxOpenEnd();
    void onBoxOpenAppearOther();

private:
    CSignMyseryBoxView* box() const;
};

/// The sign-in dialog: a step machine ticked once a frame (30 a second) that stamps today's slot, waits for Collect,
/// and credits today's prize through the reward box; on day 5 the prize comes out of the mystery box first.
class CSignRewardControl : public engine::Component {
public:
    enum class E_STEP {
        IDLE = 0,
        INIT = 1,
        MARK_ON = 2,
        OPEN_CLICK_COLLECT_BTN = 3,
        GET_PRIZE = 4,
        END_SIGN_REWARD = 5,
        WAIT_DAY5_TIP = 6,
        DISPLAY_MYSERY_BOX_ANI_AND_CLOSE_FRAME = 7,
        OPEN_BTN_MYERYBOX_COLLIDER = 8,
        OPEN_MYSERY_BOX = 9,
    };
    enum class E_AUDIO_SORECE { MARK_ON = 0, DISPLAY_MYSERY = 1, OPEN_MYERYBOX = 2 };
    static constexpr int MAX_DAYS = 5;
    static constexpr int MAX_DISKPLAY_ITEM = 4;
    static constexpr uint32_t kInitFrames = 8;
    static constexpr uint32_t kDay5TipFrames = 61;
    static constexpr float kSlotStartX = -292, kSlotStepX = 146, kSlotY = -172;

    static void describe(engine::Type<CSignRewardControl>& type);

    void tickStep();
    void setStep(E_STEP step);
    void onClickCollect();
    void onWaitAniEnd() { m_bWaitAniEnd = true; }
    void closeSignReward();

    E_STEP step() const { return m_eStep; }
    CSignPrizeItemView* slot(int index) const;
    CSignMyseryBoxView* box() const { return m_myseryBoxView.get(); }
    engine::Transform* flyStart() const { return m_transRunScorePos; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override { tickStep(); }
    void OnDestroy() override;

private:
    void enter(E_STEP step);
    void showPrizes();
    void showPastDays();
    void showPrizeProcess();
    void play(E_AUDIO_SORECE clip);

    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    engine::Ref<CSignMyseryBoxView> m_myseryBoxView;
    engine::Ref<engine::Object> m_transFormPrizeItemParent;
    engine::Ref<engine::Object> m_prizeItemTemplate;
    engine::Ref<engine::Button> m_btnCollect;
    engine::Ref<engine::Button> m_btnMyeryBoxCollider;
    std::vector<engine::AssetRef<engine::AudioClip>> m_aryAudioSource;
    std::array<engine::Ref<CSignPrizeItemView>, MAX_DAYS> m_aryPrizeItem;
    engine::Transform* m_transRunScorePos = nullptr;
    E_STEP m_eStep = E_STEP::IDLE;
    bool m_bClickCollect = false;
    bool m_bWaitAniEnd = false;
    uint32_t m_iTimeCount = 0;
    engine::Tween m_shake;
};

/// The value text of a reward: group separators, no decimals, "$" before coins.
std::string signRewardText(const UIRewardBox::SRewardItem& item);

}  // namespace activities
