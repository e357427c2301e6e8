#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/timers/CDelatTimeUpdate.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Image;
class Object;
class ParticleSystem;
namespace gfx {
class Material;
struct Sprite;
}  // namespace gfx
}  // namespace engine

namespace UITools {
class UIModifiedCharGenerator;
}

namespace Lobby {

/// Registers the library pictures `prefix + character` of each of `characters` as the sprite font of `text`, sets
/// its alignment, blank spacing and interval, and shows `words`.
void setUICharGenerator(UITools::UIModifiedCharGenerator* text, const std::string& prefix,
                        const std::vector<std::string>& characters, const std::string& words, float blankSpacing,
                        float interval);

/// One row of the prize table: the rank word, six small balls (the matched places lit), the coin and the amount,
/// and the label.
class CLottoViewUnitAward : public engine::Component {
public:
    struct AwardData {
        int iWinningNumber = 0;  // 0: none
        std::string spriteWordBeginning;
        std::string spriteWordEnd;
        std::string sMoney;
        std::string sPeopleNumber;
    };
    static constexpr std::array<const char*, 7> kRankWords{"",
                                                           "lottery_prizes_word_sixth",
                                                           "lottery_prizes_word_fifth",
                                                           "lottery_prizes_word_fourth",
                                                           "lottery_prizes_word_third",
                                                           "lottery_prizes_word_second",
                                                           "lottery_prizes_word_regular"};

    static void describe(engine::Type<CLottoViewUnitAward>& type);
    static AwardData getAwardData(int iWinningNumber);

    void init();
    void show(int iWinningNumber);
    void setIconCount(const AwardData& data);
    engine::Object* getMoneyRect() const;
    std::string moneyText() const;
    std::string labelText() const;
    /// The pictures of the six small balls, in order.
    std::vector<std::string> iconPictures() const;

private:
    engine::Ref<engine::Image> m_imageWordBeginning;
    std::vector<engine::Ref<engine::Image>> m_imageIcon;
    engine::Ref<engine::Image> m_imageImage;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uichargeneratorMoney;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uichargeneratorPeopleNumber;
};

/// The winning display over the ticket: the prize of the matches so far, popping from twice its size, with a burst
/// and a looping sparkle whose particles take the rank's material.
class CLottoViewUnitWinningCount : public engine::Component {
public:
    static constexpr float DELAT_TIME_SCALE = 0.2f;
    struct Rank {
        uint32_t amount;
        const char* label;
        const char* material;
        float smallest;
    };
    static constexpr std::array<Rank, 6> kRanks{{{50'000, "1 number match", "Dot_06", 1.0f},
                                                 {100'000, "2 numbers match", "Dot_01", 1.02f},
                                                 {250'000, "3 numbers match", "Dot_02", 1.04f},
                                                 {1'000'000, "4 numbers match", "Dot_03", 1.06f},
                                                 {10'000'000, "5 numbers match", "Dot_04", 1.08f},
                                                 {100'000'000, "6 numbers match", "Dot_05", 1.1f}}};

    static void describe(engine::Type<CLottoViewUnitWinningCount>& type);

    void init();
    void runUpdate(float deltaTime);
    void show(int iWinningNumber, bool bShowAction);
    void showAction(bool bShowAction, uint32_t iAmount, const std::string& sContent);
    void setActive(bool b);
    void setSwitchEffectsLoopActive(bool bStatus);
    void setEffectsMaterial(const std::string& name);
    engine::Object* getMoneyRect() const;

    std::string amountText() const;
    std::string labelText() const;
    float scale() const;
    bool popping() const { return m_updateScale && m_updateScale->_bRunStatus(); }

private:
    engine::Ref<UITools::UIModifiedCharGenerator> m_uichargeneratorContent;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uichargeneratorAmount;
    engine::Ref<engine::Image> m_imgBg;
    engine::Ref<engine::Object> m_tfEffectsWin;
    engine::Ref<engine::Object> m_tfEffectsLoop;
    engine::Ref<engine::Object> m_goEffectsWin;   // the library's "Dot_Win"
    engine::Ref<engine::Object> m_goEffectsLoop;  // the library's "Dot_loop"
    engine::Ref<engine::Object> m_tfActoin;
    bool m_bEffectsLoop = false;
    float m_fScaleMax = 1.5f;
    float m_fScaleMin = 1.0f;
    std::unique_ptr<core::CDelatTimeUpdate> m_updateScale;
};

/// The ticket: the player's six numbers, their glows for the matched ones, the status message and the prize logo.
class CLottoViewAwardLotteries : public engine::Component {
public:
    enum class EStatus { START = 0, WINNING = 1, END = 2 };
    static constexpr std::array<glm::vec3, 6> kNumberPlaces{
        {{-155, -77, 0}, {1, -77, 0}, {155, -77, 0}, {-155, -174, 0}, {1, -174, 0}, {155, -174, 0}}};

    /// One number of the ticket, with the glow behind it.
    struct RelatedData {
        int m_iValue = 0;
        engine::Ref<engine::Object> m_goNumber;
        engine::Ref<UITools::UIModifiedCharGenerator> m_uichargenerator;
        engine::Ref<engine::Image> m_imgGlowing;
        int iValue() const { return m_iValue; }
        void setActive(bool b);
        void setValue(int value);
        void setRotate(float degrees);
        void glowing(bool on);
        bool glowOn() const;
        std::string text() const;
    };

    static void describe(engine::Type<CLottoViewAwardLotteries>& type);

    void init();
    void runUpdate(float deltaTime);
    void switcherStartShow(bool bStatus);
    void switcherEndShow(bool bStatus);
    void setNumberValue(int iPosition, int iValue);
    void doActionStatus(EStatus eStatus);
    void show(int iWinningNumber);
    void glowing(int iValue);
    engine::Object* getMoneyRect() const;

    const RelatedData* number(int i) const;
    const std::string& statusPicture() const { return m_sStatusPicture; }
    bool statusShown() const;
    bool logoShown() const;
    CLottoViewUnitWinningCount* winningDisplay() const { return m_lottoawardStatus.get(); }

private:
    void setStatusPicture(const char* name);

    engine::Ref<engine::Image> m_imageBg;
    engine::Ref<engine::Image> m_imgLogo;
    engine::Ref<engine::Image> m_imgStatus;
    engine::Ref<engine::Object> m_goNumberTemplate;
    engine::Ref<engine::Object> m_goWinningTemplate;
    engine::Ref<CLottoViewUnitWinningCount> m_lottoawardStatus;
    std::vector<RelatedData> m_relateddataArr;
    std::string m_sStatusPicture;
    bool m_bRunStatus = false;
    bool m_bSwitchStatus = false;
    bool m_bRawimgMoney = false;
    float m_fRotate = 250;
    int m_iWanningCount = 0;
};

/// The award switch: a button that slides the award panel between its two places in 0.2 s, showing the winning
/// display when it comes to rest on, hiding it at once when it starts off.
class CLottoViewAwardSwitcher : public engine::Component {
public:
    static constexpr float START_POSITION = 0.0f;
    static constexpr float END_POSITION = 474.0f;
    static constexpr float DELAT_TIME_STATUS = 0.2f;
    using switchCallback = std::function<void(bool)>;

    static void describe(engine::Type<CLottoViewAwardSwitcher>& type);

    void init(switchCallback start, switchCallback end);
    void runUpdate(float deltaTime);
    void setSwitchInteractable(bool interactable);
    void openSwitch(bool bOpenSwicth, std::function<void()> callback);
    void onClickSwutch();

    bool on() const { return m_bStatus; }
    bool sliding() const { return m_updateStatus && m_updateStatus->_bRunStatus(); }

private:
    void setLabel(const char* name);

    engine::Ref<engine::Object> m_panel;
    engine::Ref<engine::Button> m_btnSwutch;
    engine::Ref<engine::Image> m_imgBG;
    engine::Ref<engine::Image> m_imgWord;
    bool m_bStatus = false;
    bool m_bOpenSwicth = false;
    float m_fMinValue = 0;
    float m_fMaxValue = 0;
    switchCallback m_onClickStartCallback;
    switchCallback m_onClickEndCallback;
    std::function<void()> m_switchCallback;
    std::unique_ptr<core::CDelatTimeUpdate> m_updateStatus;
};

/// The award area: the prize table, the ticket with the winning display, and the switch. The screen calls it alone.
class CLottoViewAwardMgr : public engine::Component {
public:
    static constexpr std::array<glm::vec3, 6> kRowPlaces{
        {{0, -38, 0}, {0, -116, 0}, {0, -194, 0}, {0, -272, 0}, {0, -350, 0}, {0, -428, 0}}};

    static void describe(engine::Type<CLottoViewAwardMgr>& type);

    void init();
    void runUpdate(float deltaTime);
    void show(int iWinningNumber);
    void doActionStatus(int iWinningNumberCount);
    void setNumberValue(int iPosition, int iValue);
    void glowing(int iValue);
    void setSwitchInteractable(bool bInteractable);
    void openSwitch(bool flag, std::function<void()> callback);
    engine::Object* getMoneyRect() const;
    void doStartSwitcher(bool on);
    void doEndSwitcher(bool on);

    CLottoViewAwardLotteries* ticket() const { return m_lottolotteries.get(); }
    CLottoViewAwardSwitcher* switcher() const { return m_lottoswitcher.get(); }
    CLottoViewUnitAward* row(int i) const;

private:
    engine::Ref<engine::Object> m_rowTemplate;
    engine::Ref<CLottoViewAwardLotteries> m_lottolotteries;
    engine::Ref<CLottoViewAwardSwitcher> m_lottoswitcher;
    engine::Ref<engine::Object> m_recttfAward;
    std::vector<engine::Ref<CLottoViewUnitAward>> m_lottoawardArr;
};

}  // namespace Lobby
