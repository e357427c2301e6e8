#include "activities/lotto/CLottoViewMachine.h"

#include <fmt/core.h>

#include "activities/lotto/LottoLibrary.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace Lobby {

namespace {

using Ball = CLottoViewMachine::ELottoMachineBall;

void setPicture(engine::Image* image, std::string_view name, bool native = false) {
    if (!image) return;
    if (auto sprite = lottoSprite(name)) image->setSprite(std::move(sprite));
    if (native) image->setNativeSize();
}

void turn(engine::Object* object, float degrees) {
    if (!object) return;
    engine::Transform& t = object->transform();
    t.setLocalEulerAngles(t.localEulerAngles() + glm::vec3(0, 0, -degrees));
}

}  // namespace

// ---- The machine ----

void CLottoViewMachine::describe(engine::Type<CLottoViewMachine>& type) {
    type.required("m_imgLottoMachineFloor", &CLottoViewMachine::m_imgLottoMachineFloor)
        .required("m_imgLottoMachineRotatingFrame", &CLottoViewMachine::m_imgLottoMachineRotatingFrame)
        .required("m_imgLottoMachineFrame", &CLottoViewMachine::m_imgLottoMachineFrame)
        .required("m_imgLottoMachineBase", &CLottoViewMachine::m_imgLottoMachineBase)
        .required("m_imgLottoMachineBall", &CLottoViewMachine::m_imgLottoMachineBall)
        .required("m_recttfAnumationBall", &CLottoViewMachine::m_recttfAnumationBall)
        .field("m_goEffectsAnchor", &CLottoViewMachine::m_goEffectsAnchor)
        .required("m_goEffects", &CLottoViewMachine::m_goEffects);
}

void CLottoViewMachine::init(std::function<void()> endOfTurn) {
    m_endOfTurn = std::move(endOfTurn);
    setPicture(m_imgLottoMachineFloor.get(), "lottery_glass_0");
    setPicture(m_imgLottoMachineRotatingFrame.get(), "lottery_glass_2");
    setPicture(m_imgLottoMachineFrame.get(), "lottery_glass_1");
    setPicture(m_imgLottoMachineBase.get(), "lottery_base");
    m_spriteArrLottoMachineBallCycle.clear();
    for (int i = 0; i < LOTTO_MACHINE_BALL_CYCLE_COUNT; ++i)
        m_spriteArrLottoMachineBallCycle.push_back(lottoSprite(fmt::format("RollingBall_{:04}", i)));
    m_spriteArrLottoMachineStartBallCycle.clear();
    for (int i = 0; i < LOTTO_MACHINE_START_BALL_CYCLE_COUNT; ++i)
        m_spriteArrLottoMachineStartBallCycle.push_back(lottoSprite(fmt::format("RollingBall_standby__{:05}", i)));
    // The electric effect: the library's template, placed on the machine and hidden until an again draw.
    if (engine::Object* effects = m_goEffects.get()) {
        engine::placeUnder(*effects, m_goEffectsAnchor ? m_goEffectsAnchor.get() : &object());
        effects->setActive(false);
    }
    m_iLottoMachineBallCyclePosition = 0;
    showFrame(m_spriteArrLottoMachineStartBallCycle, 0);
}

void CLottoViewMachine::showEffect(bool bStatus) {
    if (engine::Object* effects = m_goEffects.get()) effects->setActive(bStatus);
}

glm::vec3 CLottoViewMachine::getAnumationBallPosition() const {
    return m_recttfAnumationBall ? m_recttfAnumationBall->transform().position() : glm::vec3(0);
}

glm::vec3 CLottoViewMachine::getMachinePosition() const {
    return m_imgLottoMachineBall ? m_imgLottoMachineBall->object().transform().position() : glm::vec3(0);
}

const engine::gfx::Sprite* CLottoViewMachine::ballPicture() const {
    return m_imgLottoMachineBall ? m_imgLottoMachineBall->sprite().get() : nullptr;
}

void CLottoViewMachine::showFrame(const std::vector<std::shared_ptr<engine::gfx::Sprite>>& frames, int index) {
    if (index < 0 || index >= static_cast<int>(frames.size()) || !m_imgLottoMachineBall) return;
    if (frames[index]) m_imgLottoMachineBall->setSprite(frames[index]);
}

void CLottoViewMachine::runUpdateLottoMachineRotatingFrameRotate(float deltaTime) {
    if (!m_bRunLottoMachineRotatingFrameRotate || !m_imgLottoMachineRotatingFrame) return;
    turn(&m_imgLottoMachineRotatingFrame->object(), ROTATING_ANGLE_TATE * deltaTime);
}

void CLottoViewMachine::runUpdateLottoMachineBallCycle(float deltaTime) {
    if (m_eLottoMachineBall == Ball::END) return;
    m_fLottoMachineBallCycleTime += deltaTime;
    if (m_fLottoMachineBallCycleTime < kFrameStep) return;
    m_fLottoMachineBallCycleTime -= kFrameStep;
    int& i = m_iLottoMachineBallCyclePosition;
    switch (m_eLottoMachineBall) {
        case Ball::START:
            showFrame(m_spriteArrLottoMachineStartBallCycle, i);
            if (++i > LOTTO_MACHINE_START_BALL_CYCLE_COUNT - 1) {
                m_eLottoMachineBall = Ball::IN_OPERATION;
                i = 0;
            }
            break;
        case Ball::IN_OPERATION:
            showFrame(m_spriteArrLottoMachineBallCycle, i);
            i = (i + 1) % LOTTO_MACHINE_BALL_CYCLE_COUNT;
            break;
        case Ball::OPERATION_END:
            showFrame(m_spriteArrLottoMachineBallCycle, i);
            if (i == 0) {
                m_eLottoMachineBall = Ball::READY_END;
                i = LOTTO_MACHINE_START_BALL_CYCLE_COUNT - 1;
            } else {
                i = (i + 1) % LOTTO_MACHINE_BALL_CYCLE_COUNT;
            }
            break;
        case Ball::READY_END:
            showFrame(m_spriteArrLottoMachineStartBallCycle, i);
            if (i > 0) {
                --i;
            } else {
                showEffect(false);
                m_eLottoMachineBall = Ball::END;
                if (m_endOfTurn) m_endOfTurn();
            }
            break;
        case Ball::END:
            break;
    }
}

void CLottoViewMachine::runUpdate(float deltaTime) {
    runUpdateLottoMachineRotatingFrameRotate(deltaTime);
    runUpdateLottoMachineBallCycle(deltaTime);
}

// ---- One ball ----

CLottoViewUnitBall::Colour CLottoViewUnitBall::colourOf(int number) {
    auto rgb = [](float r, float g, float b) { return glm::vec4(r / 255, g / 255, b / 255, 1); };
    if (number <= 10) return {"lottery_ball_yellow", rgb(134, 108, 0)};
    if (number <= 20) return {"lottery_ball_green", rgb(73, 114, 0)};
    if (number <= 30) return {"lottery_ball_red", rgb(154, 14, 11)};
    if (number <= 40) return {"lottery_ball_blue", rgb(11, 63, 154)};
    return {"lottery_ball_purple", rgb(154, 11, 113)};
}

void CLottoViewUnitBall::describe(engine::Type<CLottoViewUnitBall>& type) {
    type.required("m_imageBall", &CLottoViewUnitBall::m_imageBall)
        .required("m_imageNum1", &CLottoViewUnitBall::m_imageNum1)
        .required("m_imageNum10", &CLottoViewUnitBall::m_imageNum10)
        .required("m_imageShadow", &CLottoViewUnitBall::m_imageShadow);
}

void CLottoViewUnitBall::setNumber(int iNumber) {
    object().transform().setLocalEulerAngles({0, 0, 0});
    showShadowBall(false);
    m_iNumber = iNumber;
    const std::string text = fmt::format("{:0>2}", iNumber);
    if (text.size() != 2 || iNumber < 0) return;
    m_cTens = text[0];
    m_cOnes = text[1];
    setPicture(m_imageNum10.get(), std::string("lottery_ball_number_") + m_cTens);
    setPicture(m_imageNum1.get(), std::string("lottery_ball_number_") + m_cOnes);
    setColor();
}

std::string CLottoViewUnitBall::digits() const {
    return m_cTens ? std::string{m_cTens, m_cOnes} : std::string();
}

void CLottoViewUnitBall::setColor() {
    const Colour colour = colourOf(m_iNumber);
    setBallSprite(colour.ball);
    setNumberColor(colour.digits);
}

void CLottoViewUnitBall::setBallSprite(const std::string& sKey) {
    m_sBallSprite = sKey;
    if (engine::Image* ball = m_imageBall.get()) {
        ball->setEnabled(true);
        setPicture(ball, sKey);
    }
}

void CLottoViewUnitBall::setNumberColor(glm::vec4 colour) {
    for (engine::Image* digit : {m_imageNum1.get(), m_imageNum10.get()})
        if (digit) digit->setColor(colour);
}

void CLottoViewUnitBall::showShineBall(const std::shared_ptr<engine::gfx::Material>& material) {
    for (engine::Image* image : {m_imageBall.get(), m_imageNum1.get(), m_imageNum10.get()})
        if (image) image->setMaterial(material);
}

void CLottoViewUnitBall::showShadowBall(bool bShow) {
    engine::Image* shadow = m_imageShadow.get();
    if (!shadow) return;
    if (bShow) {
        setPicture(shadow, "lottery_ball_bg", true);
        shadow->setColor({1, 1, 1, 0.6f});
    }
    shadow->object().setActive(bShow);
}

void CLottoViewUnitBall::setActive(bool bActive) {
    object().setActive(bActive);
}

void CLottoViewUnitBall::setWinningTicket(bool bShow) {
    if (bShow) return setColor();
    setNumberColor({129.0f / 255, 129.0f / 255, 129.0f / 255, 1});
    if (engine::Image* ball = m_imageBall.get()) ball->setEnabled(false);
}

void CLottoViewUnitBall::setScale(glm::vec3 scale) {
    object().transform().setLocalScale(scale);
}

void CLottoViewUnitBall::doDestroy() {
    engine::destroy(&object());
}

// ---- The strip ----

void CLottoViewWinningNumber::describe(engine::Type<CLottoViewWinningNumber>& type) {
    type.required("m_ballTemplate", &CLottoViewWinningNumber::m_ballTemplate)
        .required("m_recttfWinningNumberBall", &CLottoViewWinningNumber::m_recttfWinningNumberBall)
        .required("m_recttfWinningNumberBallLastTime", &CLottoViewWinningNumber::m_recttfWinningNumberBallLastTime)
        .field("m_imgBg", &CLottoViewWinningNumber::m_imgBg)
        .field("m_imgWinningNumberBg", &CLottoViewWinningNumber::m_imgWinningNumberBg)
        .field("m_imgWinningNumberWord", &CLottoViewWinningNumber::m_imgWinningNumberWord);
}

void CLottoViewWinningNumber::init() {
    setPicture(m_imgBg.get(), "lottery_strip_mask");
    setPicture(m_imgWinningNumberBg.get(), "lottery_strip_bg");
    setPicture(m_imgWinningNumberWord.get(), "lottery_strip");
    engine::Object* prototype = m_ballTemplate.get();
    if (!prototype || !m_lottoballArrWinning.empty()) return;
    auto make = [&](engine::Object* parent, int i) {
        engine::Object& made = world().clone(*prototype, parent);
        engine::placeUnder(made, parent, kSlots[i]);
        made.setName(fmt::format("Ball{}", i));
        CLottoViewUnitBall* ball = made.getComponent<CLottoViewUnitBall>();
        if (ball) ball->setNumber(i);
        made.setActive(false);
        return engine::Ref<CLottoViewUnitBall>(ball);
    };
    for (int i = 0; i < static_cast<int>(kSlots.size()); ++i) {
        m_lottoballArrWinning.push_back(make(m_recttfWinningNumberBall.get(), i));
        m_lottoballArrWinningLastTime.push_back(make(m_recttfWinningNumberBallLastTime.get(), i));
    }
    engine::Ref<CLottoViewWinningNumber> self(this);
    m_updateMoveAndScale = std::make_unique<core::CDelatTimeUpdate>(
        DELAT_TIME_POSITITON,
        [self](float t) {
            if (!self || !self->m_recttfWinningNumberBallLastTime) return;
            engine::Transform& strip = self->m_recttfWinningNumberBallLastTime->transform();
            strip.setLocalScale(glm::vec3(1 + (SCALE - 1) * t));
            strip.setLocalPosition(kLastTimeFrom + (kLastTimeTo - kLastTimeFrom) * t);
        },
        [self] {
            if (!self || !self->m_recttfWinningNumberBallLastTime) return;
            engine::Transform& strip = self->m_recttfWinningNumberBallLastTime->transform();
            strip.setLocalScale(glm::vec3(SCALE));
            strip.setLocalPosition(kLastTimeTo);
            for (const auto& ball : self->m_lottoballArrWinningLastTime)
                if (ball) ball->showShadowBall(true);
        },
        true, false);
}

void CLottoViewWinningNumber::runUpdate(float deltaTime) {
    if (m_updateMoveAndScale && m_updateMoveAndScale->_bRunStatus()) m_updateMoveAndScale->runUpdate(deltaTime);
}

void CLottoViewWinningNumber::setLottoData(const std::array<int, 6>& winningNumbers) {
    for (size_t i = 0; i < m_lottoballArrWinning.size() && i < winningNumbers.size(); ++i) {
        CLottoViewUnitBall* ball = m_lottoballArrWinning[i].get();
        if (!ball) continue;
        ball->showShineBall(nullptr);
        ball->setNumber(winningNumbers[i]);
        ball->setActive(false);
    }
    if (engine::Image* word = m_imgWinningNumberWord.get()) word->object().setActive(false);
}

void CLottoViewWinningNumber::setAllWinningBallActiveFalse() {
    for (const auto& ball : m_lottoballArrWinning)
        if (ball) ball->setActive(false);
}

void CLottoViewWinningNumber::setAllWinningBallLastTimeActiveFalse() {
    for (const auto& ball : m_lottoballArrWinningLastTime)
        if (ball) ball->setActive(false);
}

void CLottoViewWinningNumber::showAllBall(const std::function<void(CLottoViewUnitBall&)>& lotteryBallCallback) {
    for (size_t i = 0; i < m_lottoballArrWinning.size(); ++i) {
        CLottoViewUnitBall* ball = m_lottoballArrWinning[i].get();
        if (!ball) continue;
        ball->setActive(true);
        ball->object().transform().setLocalPosition(kSlots[i]);
        ball->setScale({1, 1, 1});
        if (lotteryBallCallback) lotteryBallCallback(*ball);
    }
}

void CLottoViewWinningNumber::recordingBall() {
    engine::Object* last = m_recttfWinningNumberBallLastTime.get();
    engine::Object* current = m_recttfWinningNumberBall.get();
    if (!last || !current) return;
    last->transform().setLocalPosition(current->transform().localPosition());
    for (size_t i = 0; i < m_lottoballArrWinningLastTime.size() && i < m_lottoballArrWinning.size(); ++i) {
        CLottoViewUnitBall* ball = m_lottoballArrWinningLastTime[i].get();
        if (!ball || !m_lottoballArrWinning[i]) continue;
        ball->setNumber(m_lottoballArrWinning[i]->iNumber());
        ball->setActive(true);
    }
    if (m_updateMoveAndScale) m_updateMoveAndScale->startUpdate();
}

CLottoViewUnitBall* CLottoViewWinningNumber::getBall(int iIndex) const {
    return iIndex >= 0 && iIndex < static_cast<int>(m_lottoballArrWinning.size()) ? m_lottoballArrWinning[iIndex].get()
                                                                                  : nullptr;
}

CLottoViewUnitBall* CLottoViewWinningNumber::getLastTimeBall(int iIndex) const {
    return iIndex >= 0 && iIndex < static_cast<int>(m_lottoballArrWinningLastTime.size())
               ? m_lottoballArrWinningLastTime[iIndex].get()
               : nullptr;
}

glm::vec3 CLottoViewWinningNumber::getBallLocalPosition(int iIndex) const {
    return iIndex >= 0 && iIndex < static_cast<int>(kSlots.size()) ? kSlots[iIndex] : glm::vec3(0);
}

}  // namespace Lobby
