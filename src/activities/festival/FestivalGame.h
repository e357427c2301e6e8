#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "activities/festival/CFestivalActivitesDataMgr.h"
#include "base/Callback.h"
#include "base/Event.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/dialog/CGenerallyDialogView.h"

namespace engine {
class Image;
class Object;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace activities {

/// The row of three gift boxes of a festival's gift game.
class IFestivalGiftBoxView {
public:
    virtual ~IFestivalGiftBoxView() = default;
    virtual void AddDelegateClickGiftEvent(base::Callback<engine::Object*> _event) = 0;
    virtual void setSelectGiftScore(uint32_t iScore) = 0;
    virtual void setBlackGiftScore(std::vector<uint32_t> listScore) = 0;
    /// The kind of each prize beside its amount, in the order of the prize list: the chosen box's first, then the
    /// others' in the order their amounts were shown.
    virtual void setGiftKinds(std::vector<flow::ERewardType> kinds) = 0;
    virtual engine::Object* getSelectTransform() = 0;
    virtual int _iClickIndex() const = 0;
    virtual void _iClickIndex(int index) = 0;
};

/// The effect that plays over the chosen box before it shows its prize.
class IFestivalGiftOpen {
public:
    virtual ~IFestivalGiftOpen() = default;
    virtual void setPlay(int index) = 0;
    virtual void AddDelegateAniEndCall(base::Callback<> _event) = 0;
    virtual void setObjectActive(bool b) = 0;
};

class CAbstractGiftBoxView : public engine::Component, public IFestivalGiftBoxView {
public:
    using DelegateClickGift = base::Callback<engine::Object*>;
    int _iClickIndex() const override { return m_iClickIndex; }
    void _iClickIndex(int index) override { m_iClickIndex = index; }

private:
    int m_iClickIndex = -1;
};

class CAbstractGiftOpenView : public engine::Component, public IFestivalGiftOpen {
public:
    using Delegate_AniEnd = base::Callback<>;
};

/// One gift box: its light turns while it is shown, its amount pops in. A set's box says which pictures it takes and
/// how its amount appears.
class CFestivalGiftBox : public engine::Component {
public:
    static void describe(engine::Type<CFestivalGiftBox>& type);
    static constexpr float GIFT_LIGHT_ROTATE_SPEED = 20;

    void setGiftBoxStatus(int eGift);
    void AddEventClickBtn(base::Callback<> _event);
    void setInteractable(bool on);
    /// The tapped box's own look while its effect plays.
    virtual void onTapped() {}
    virtual void showSelect(uint32_t amount) = 0;
    virtual void showBlack(uint32_t amount) = 0;

    bool lightShown() const;
    bool amountShown() const;
    int picture() const { return m_iPicture; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void showAmount(uint32_t amount);
    void setLight(bool on);

public:
    /// The picture of the prize's kind (coins, diamonds, lotto tickets) beside the amount.
    void showKind(flow::ERewardType kind);
    bool kindShown() const;

protected:
    engine::Ref<engine::Image> m_imgLight;
    engine::Ref<engine::Image> m_imgKind;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySpriteKind;
    engine::Ref<engine::Image> m_imgGift;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charGenerator;
    engine::Ref<engine::Button> m_btnClick;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySprite;
    engine::Tween m_tweenCharScale;
    /// The amount's resting size, which the chosen box's amount grows into.
    glm::vec3 m_vecAmountScale{1};
    glm::vec3 m_vector3Rotate{0, 0, 1};
    int m_iPicture = 0;
};

class CEasterGiftBox : public CFestivalGiftBox {
public:
    enum class E_GIFT_SPRITE {
        GIFT_BOX = 0,
        GIFT_OPENED = 1,
        GIFT_BLACK_BOX_OPENED = 2,
        GIFT_BLACK_BOX_CLOSE = 3,
        GIFT_PLAY_EGG_OPENING = 4
    };
    static void describe(engine::Type<CEasterGiftBox>& type);
    void onTapped() override;
    void showSelect(uint32_t amount) override;
    void showBlack(uint32_t amount) override;
};

class CValentineGiftBox : public CFestivalGiftBox {
public:
    enum class E_GIFT_SPRITE { GIFT_BOX = 0, GIFT_OPEN = 1, GIFT_BLACK_BOX = 2 };
    static void describe(engine::Type<CValentineGiftBox>& type);
    void setGiftStatus(bool bOPen);
    void showSelect(uint32_t amount) override;
    void showBlack(uint32_t amount) override;
};

/// The row of either set: three boxes made from the box template, side by side.
class CFestivalGiftRow : public CAbstractGiftBoxView {
public:
    static void describe(engine::Type<CFestivalGiftRow>& type);
    static constexpr float kBoxPitch = 366;
    static constexpr int kBoxes = 3;

    void AddDelegateClickGiftEvent(DelegateClickGift _event) override;
    void setSelectGiftScore(uint32_t iScore) override;
    void setBlackGiftScore(std::vector<uint32_t> listScore) override;
    void setGiftKinds(std::vector<flow::ERewardType> kinds) override;
    engine::Object* getSelectTransform() override;
    CFestivalGiftBox* box(size_t i) const { return i < m_aryGiftBox.size() ? m_aryGiftBox[i].get() : nullptr; }

protected:
    virtual float rowY() const = 0;
    void Awake() override;

private:
    void onTap(size_t index);

    engine::AssetRef<engine::Template> m_prefGiftBox;
    std::vector<engine::Ref<CFestivalGiftBox>> m_aryGiftBox;
    base::Event<engine::Object*> m_onEventClickGift;
};

class CEasterGiftMgr : public CFestivalGiftRow {
public:
    static void describe(engine::Type<CEasterGiftMgr>& type);

protected:
    float rowY() const override { return -10; }
};

class CValentineGiftMgr : public CFestivalGiftRow {
public:
    static void describe(engine::Type<CValentineGiftMgr>& type);

protected:
    float rowY() const override { return 0; }
};

/// The opening effect of either set: its animation objects, their sounds and the mark that ends the opening.
class CFestivalGiftOpen : public CAbstractGiftOpenView {
public:
    static void describe(engine::Type<CFestivalGiftOpen>& type);
    void AddDelegateAniEndCall(Delegate_AniEnd _event) override;
    void setObjectActive(bool b) override;
    /// Marks of the animations (through `CGiftOpenAniRelay`): the one whose end closes the opening, and a shot.
    virtual void onAniEnd(engine::Object& animation) = 0;
    virtual void onAniAppear(engine::Object&) {}
    engine::Object* animation(size_t i) const;

protected:
    void Awake() override;
    void playSound(size_t sound) const;

    std::vector<engine::Ref<engine::Object>> m_aryTemplateAni;
    std::vector<engine::AssetRef<engine::AudioClip>> m_aryAudioClip;
    base::Event<> m_onEventEnd;
};

class CEasterGiftOpenView : public CFestivalGiftOpen {
public:
    enum class E_SOUND { BOOM = 0 };
    static void describe(engine::Type<CEasterGiftOpenView>& type);
    void setPlay(int index) override;
    void onAniEnd(engine::Object& animation) override;
};

class CValentineGiftOpenView : public CFestivalGiftOpen {
public:
    enum class E_SOUND { CHERUB = 0, SHOOT = 1, BOOM = 2 };
    static void describe(engine::Type<CValentineGiftOpenView>& type);
    void setPlay(int index) override;
    void onAniEnd(engine::Object& animation) override;
    void onAniAppear(engine::Object& animation) override;
};

/// On an animation object of an opening effect: its clip's marks "onAniEnd" and "onAniAppear" reach the effect.
class CGiftOpenAniRelay : public engine::Component {
public:
    static void describe(engine::Type<CGiftOpenAniRelay>& type);
    void onAniEnd();
    void onAniAppear();
};

/// The gift game's dialog ("preLobbyEventGame" + event index): it takes the oldest unplayed activity with its
/// prizes and builds the box row and the opening effect under its body.
class CFestivalGameView : public ui::CGenerallyDialogView {
public:
    static void describe(engine::Type<CFestivalGameView>& type);

    IFestivalGiftBoxView* giftBox() const { return m_giftBox.get(); }
    IFestivalGiftOpen* giftOpen() const { return m_giftOpenAni.get(); }
    engine::Button* acceptButton() const { return m_btnAccept.get(); }
    const CFestivalActivitesDataMgr::ActivityPtr& activity() const { return m_activteData; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::AssetRef<engine::Template> m_templateGiftBox;
    engine::AssetRef<engine::Template> m_templateGiftOpenEffect;
    engine::Ref<CAbstractGiftBoxView> m_giftBox;
    engine::Ref<CAbstractGiftOpenView> m_giftOpenAni;
    engine::Ref<engine::Button> m_btnAccept;
    CFestivalActivitesDataMgr::ActivityPtr m_activteData;
};

/// The gift game's steps, one check a frame (30 a second): tap, opening effect, the chosen box's prize, 60 frames
/// later the other two, then accept, which flies the prize to the toolbar and closes the dialog.
class CFestivalActiviteControl : public engine::Component {
public:
    enum class E_STEP {
        GAME_START = 0,
        CLICK_GIFT_BOX = 1,
        WAIT_SHOW_PRIZE_BOX_OPEN_EFFECT = 2,
        OPEN_GIFT_BOX = 3,
        SHOW_OTHER_PRIZE_SCORE = 4,
        WAIT_CLICK_ACCEPT = 5,
        RUN_SCORE = 6,
        GAME_END = 7
    };
    static constexpr uint32_t kOtherPrizeFrames = 60;
    static void describe(engine::Type<CFestivalActiviteControl>& type);

    void setStep(E_STEP eStep);
    void onClickGift(engine::Object* obj);
    void onEndOpenBoxAni();
    void onClickAccept();
    void onCollectPrize();
    E_STEP step() const { return m_eStep; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<CFestivalGameView> m_gameView;
    E_STEP m_eStep = E_STEP::GAME_START;
    uint32_t m_iTimeCount = 0;
};

}  // namespace activities
