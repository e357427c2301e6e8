#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/timers/CDelatTimeUpdate.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Image;
class Object;
namespace gfx {
class Material;
struct Sprite;
}  // namespace gfx
}  // namespace engine

namespace Lobby {

/// The draw machine: a glass drum whose frame turns while a draw runs and whose ball image rolls frame by frame. A
/// draw starts it (`START`: the standby frames forward, then the rolling frames in a loop) and the screen stops it
/// (`OPERATION_END`: rolling on to frame 0, then the standby frames backward), after which it reports the end of the
/// turn once. One frame step every 0.03 s of game time, at most one a frame.
class CLottoViewMachine : public engine::Component {
public:
    enum class ELottoMachineBall { START = 0, IN_OPERATION = 1, OPERATION_END = 2, READY_END = 3, END = 4 };
    static constexpr int LOTTO_MACHINE_BALL_CYCLE_COUNT = 19;
    static constexpr int LOTTO_MACHINE_START_BALL_CYCLE_COUNT = 10;
    static constexpr float ROTATING_ANGLE_TATE = 250.0f;  // degrees a second
    static constexpr float kFrameStep = 0.03f;

    static void describe(engine::Type<CLottoViewMachine>& type);

    void init(std::function<void()> endOfTurn);
    void showEffect(bool bStatus);
    glm::vec3 getAnumationBallPosition() const;
    glm::vec3 getMachinePosition() const;
    void runUpdateLottoMachineRotatingFrameRotate(float deltaTime);
    void runUpdateLottoMachineBallCycle(float deltaTime);
    void runUpdate(float deltaTime);

    bool _bRunLottoMachineRotatingFrameRotate() const { return m_bRunLottoMachineRotatingFrameRotate; }
    void _bRunLottoMachineRotatingFrameRotate(bool on) { m_bRunLottoMachineRotatingFrameRotate = on; }
    ELottoMachineBall _eLottoMachineBall() const { return m_eLottoMachineBall; }
    void _eLottoMachineBall(ELottoMachineBall state) { m_eLottoMachineBall = state; }
    int frameIndex() const { return m_iLottoMachineBallCyclePosition; }
    float gatheredTime() const { return m_fLottoMachineBallCycleTime; }
    /// The picture the ball image shows now (tests and the look).
    const engine::gfx::Sprite* ballPicture() const;

private:
    void showFrame(const std::vector<std::shared_ptr<engine::gfx::Sprite>>& frames, int index);

    engine::Ref<engine::Image> m_imgLottoMachineFloor;
    engine::Ref<engine::Image> m_imgLottoMachineRotatingFrame;
    engine::Ref<engine::Image> m_imgLottoMachineFrame;
    engine::Ref<engine::Image> m_imgLottoMachineBase;
    engine::Ref<engine::Image> m_imgLottoMachineBall;
    engine::Ref<engine::Object> m_recttfAnumationBall;
    engine::Ref<engine::Object> m_goEffectsAnchor;
    std::vector<std::shared_ptr<engine::gfx::Sprite>> m_spriteArrLottoMachineBallCycle;
    std::vector<std::shared_ptr<engine::gfx::Sprite>> m_spriteArrLottoMachineStartBallCycle;
    float m_fLottoMachineBallCycleTime = 0;
    int m_iLottoMachineBallCyclePosition = 0;
    bool m_bRunLottoMachineRotatingFrameRotate = false;
    ELottoMachineBall m_eLottoMachineBall = ELottoMachineBall::END;
    std::function<void()> m_endOfTurn;
    engine::Ref<engine::Object> m_goEffects;
};

/// One numbered ball, coloured by its number: yellow to 10, green to 20, red to 30, blue to 40, purple above.
class CLottoViewUnitBall : public engine::Component {
public:
    struct Colour {
        const char* ball;
        glm::vec4 digits;
    };
    /// The ball picture and digit colour of a number.
    static Colour colourOf(int number);

    static void describe(engine::Type<CLottoViewUnitBall>& type);

    int iNumber() const { return m_iNumber; }
    /// A number of one or two digits ("07"); any other keeps the digits and colours the ball had.
    void setNumber(int iNumber);
    void setColor();
    void setBallSprite(const std::string& sKey);
    void setNumberColor(glm::vec4 colour);
    /// Puts `material` on the ball and its digits; none gives them their own back.
    void showShineBall(const std::shared_ptr<engine::gfx::Material>& material);
    void showShadowBall(bool bShow);
    void setActive(bool bActive);
    void setWinningTicket(bool bShow);
    void setScale(glm::vec3 scale);
    void doDestroy();

    const std::string& ballSprite() const { return m_sBallSprite; }
    std::string digits() const;

private:
    engine::Ref<engine::Image> m_imageBall;
    engine::Ref<engine::Image> m_imageNum1;
    engine::Ref<engine::Image> m_imageNum10;
    engine::Ref<engine::Image> m_imageShadow;
    int m_iNumber = 0;
    std::string m_sBallSprite;
    char m_cOnes = 0, m_cTens = 0;
};

/// The six slots the drawn balls fly into, and the smaller strip that keeps the draw before during an again draw.
class CLottoViewWinningNumber : public engine::Component {
public:
    static constexpr float SCALE = 0.4f;
    static constexpr float DELAT_TIME_POSITITON = 0.2f;
    static constexpr std::array<glm::vec3, 6> kSlots{
        {{-310, 5, 0}, {-200, 5, 0}, {-90, 5, 0}, {20, 5, 0}, {130, 5, 0}, {240, 5, 0}}};
    static constexpr glm::vec3 kLastTimeFrom{-268, 0, 0};
    static constexpr glm::vec3 kLastTimeTo{-490, 74, 0};

    static void describe(engine::Type<CLottoViewWinningNumber>& type);

    void init();
    void runUpdate(float deltaTime);
    void setLottoData(const std::array<int, 6>& winningNumbers);
    void setAllWinningBallActiveFalse();
    void setAllWinningBallLastTimeActiveFalse();
    void showAllBall(const std::function<void(CLottoViewUnitBall&)>& lotteryBallCallback);
    void recordingBall();
    CLottoViewUnitBall* getBall(int iIndex) const;
    CLottoViewUnitBall* getLastTimeBall(int iIndex) const;
    glm::vec3 getBallLocalPosition(int iIndex) const;

private:
    engine::Ref<engine::Object> m_ballTemplate;
    engine::Ref<engine::Object> m_recttfWinningNumberBall;
    engine::Ref<engine::Object> m_recttfWinningNumberBallLastTime;
    engine::Ref<engine::Image> m_imgBg;
    engine::Ref<engine::Image> m_imgWinningNumberBg;
    engine::Ref<engine::Image> m_imgWinningNumberWord;
    std::vector<engine::Ref<CLottoViewUnitBall>> m_lottoballArrWinning;
    std::vector<engine::Ref<CLottoViewUnitBall>> m_lottoballArrWinningLastTime;
    std::unique_ptr<core::CDelatTimeUpdate> m_updateMoveAndScale;
};

}  // namespace Lobby
