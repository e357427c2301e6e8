#include "games/016/DollPlate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/IWinEffect.h"

namespace GameService016 {

namespace {

/// Every count of the plate and its dolls runs on this step a frame.
constexpr float kFrame = 1.0f / 30.0f;

// The cell's place on the plate: column 0 on the right, row 0 on top.
constexpr float MAX_UNIT_WIDTH = -101;
constexpr float MAX_UNIT_HEIGHT = -83;

// The level doll's moves.
constexpr float GOAL_HEIGHT_PROPORTION = 1.06f;
constexpr float MIN_HEIGHT = 23;
constexpr float MIN_PROPORTION = 0.7f;
constexpr float MIX_STRETCH_X = 0.5f;
constexpr float UP_HEIGHT_SPEED = 20;
constexpr float DOWN_HEIGHT_SPEED = 15;
constexpr float MIN_STRETCH_HEIGHT = 100;
constexpr float MAX_STRETCH_HEIGHT = 200;
constexpr float ANGLE_SIZE_SPEED = 4;
constexpr float ANGLE_SPEED = 0.5f;
constexpr float HALF_ANGLE = 3.14159265f;
constexpr float kTickTime = 0.8f;
constexpr float kSquashX = -3, kSquashY = 3;
constexpr float kColorAlpha = 0.9f;
constexpr float DOLL_TURN_TIME = 0.2f;
constexpr float kBoomFrameTime = 0.04f;
constexpr float kPassOnDelay = 0.5f;

// The cell's jump.
constexpr float kJumpX = 0.1f, kJumpY = 0.11f, kStrecth = 15, kRetractBack = 45;
constexpr float MIN_PORPROTION = 0.8f, MAX_SIZE_PORPROTION_Y = 1.1f, MORE_POS_Y = 9;

constexpr float kRoundDelay = 0.5f;
constexpr int kBonusFrames = 20;
constexpr glm::vec2 kBonusCorner{-252, -150};

/// The order in which the cells of a new plate take their colours as the wave passes.
constexpr std::array<int, MAX_UNIT> kFillOrder{5,  4,  11, 3, 10, 17, 2,  9,  16, 23, 1,  8,  15, 22, 29, 0,  7,  14,
                                               21, 28, 35, 6, 13, 20, 27, 34, 12, 19, 26, 33, 18, 25, 32, 24, 31, 30};

int pictureIndex(int color, int level) {
    return color == BONUS_COLOR ? 4 * MAX_PERUNIT_COLOR + level : 4 * (color - 1) + level;
}

void setSize(engine::Image* image, glm::vec2 size) {
    if (image) image->object().transform().setSizeDelta(size);
}

void setY(engine::Image* image, float y) {
    if (!image) return;
    auto& t = image->object().transform();
    glm::vec3 p = t.localPosition();
    p.y = y;
    t.setLocalPosition(p);
}

float yOf(engine::Image* image) {
    return image ? image->object().transform().localPosition().y : 0;
}

glm::vec2 sizeOf(engine::Image* image) {
    return image ? image->object().transform().sizeDelta() : glm::vec2(0);
}

void setAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    glm::vec4 c = image->color();
    c.a = alpha;
    image->setColor(c);
}

glm::vec2 bezier(const std::array<glm::vec2, 4>& p, float t) {
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

}  // namespace

// ---- Sound ----

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<GameCommon::IndexedSound>();
}

void SoundMgr::PlayBGMusic() {
    if (auto clip = GetSound(BGM)) playMusic(clip);
}

std::shared_ptr<engine::gfx::Sprite> DollPictures::half(bool upper, int color, int level) const {
    const auto& list = upper ? up : down;
    const int i = pictureIndex(color, level);
    if (i < 0 || i >= int(list.size())) return nullptr;
    return list[size_t(i)].shared();
}

// ---- A cell ----

void DollUnit::describe(engine::Type<DollUnit>& type) {
    type.required("UpBody", &DollUnit::UpBody)
        .required("DownBody", &DollUnit::DownBody)
        .field("InnerUp", &DollUnit::InnerUp)
        .field("InnerDown", &DollUnit::InnerDown)
        .field("m_Glow", &DollUnit::m_Glow)
        .field("m_Boom", &DollUnit::m_Boom)
        .field("m_fSizeXSpeed", &DollUnit::m_fSizeXSpeed)
        .field("m_fSizeYSpeed", &DollUnit::m_fSizeYSpeed)
        .field("m_iGlowFrames", &DollUnit::m_iGlowFrames);
}

void DollUnit::Awake() {
    m_upPos = UpBody ? UpBody->object().transform().localPosition() : glm::vec3(0);
    m_downPos = DownBody ? DownBody->object().transform().localPosition() : glm::vec3(0);
    m_upSize = sizeOf(UpBody.get());
    m_downSize = sizeOf(DownBody.get());
    m_fGoalHeight = GOAL_HEIGHT_PROPORTION * m_upPos.y;
    m_fPorportion = m_upSize.y / MIN_HEIGHT;
    if (m_Glow) m_Glow->object().setActive(false);
    if (m_Boom) m_Boom->object().setActive(false);
    showInner(-1);
}

void DollUnit::setup(const DollPictures* pictures, int cell, std::function<void(int, Report, int)> report) {
    m_pictures = pictures;
    m_iCell = cell;
    m_report = std::move(report);
}

void DollUnit::setHome(glm::vec3 home) {
    m_home = home;
    object().transform().setLocalPosition(home);
    m_restScale = object().transform().localScale();
}

void DollUnit::showLevel(int level) {
    if (!m_pictures) return;
    if (UpBody) UpBody->setSprite(m_pictures->half(true, m_iCurrentColor, level));
    if (DownBody) DownBody->setSprite(m_pictures->half(false, m_iCurrentColor, level));
}

void DollUnit::showInner(int level) {
    const bool on = m_pictures && level >= 0 && level <= MIN_STAGE;
    for (engine::Image* image : {InnerUp.get(), InnerDown.get()}) {
        if (!image) continue;
        image->object().setActive(on);
        if (on) image->setSprite(m_pictures->half(image == InnerUp.get(), m_iCurrentColor, level));
    }
}

void DollUnit::restHalves() {
    if (UpBody) {
        UpBody->object().transform().setLocalPosition(m_upPos);
        setSize(UpBody.get(), m_upSize);
        setAlpha(UpBody.get(), 1);
    }
    if (DownBody) {
        DownBody->object().transform().setLocalPosition(m_downPos);
        setSize(DownBody.get(), m_downSize);
        setAlpha(DownBody.get(), 1);
    }
}

void DollUnit::setCurrentDoll(int color) {
    m_iCurrentColor = color;
    m_iCurrentStage = 0;
    m_eState = EState::IDLE;
    m_eAction = EAction::NONE;
    m_fTimer = 0;
    m_glowLeft = 0;
    if (m_Glow) m_Glow->object().setActive(false);
    restHalves();
    showLevel(0);
    showInner(-1);
}

void DollUnit::ShowColor(float dt) {
    m_fShowDoll += dt;
    if (m_fShowDoll < DOLL_TURN_TIME) return;
    m_fShowDoll = 0;
    m_iCurrentColor = m_iCurrentColor % MAX_PERUNIT_COLOR + 1;
    showLevel(m_iCurrentStage);
}

void DollUnit::Tick() {
    m_glowLeft = m_iGlowFrames;
    if (m_Glow) {
        m_Glow->object().setActive(true);
        setAlpha(m_Glow.get(), 0);
    }
    m_eState = EState::BLING;
}

void DollUnit::TickNotSplash() {
    m_bWobbleSplash = false;
    m_fTimer = 0;
    m_eState = EState::TICKNOTSPLASH;
}

void DollUnit::NextStage(bool burst) {
    if (m_iCurrentStage >= MIN_STAGE) return;
    restHalves();
    if (burst) {
        showInner(MIN_STAGE);
    } else {
        ++m_iCurrentStage;
        showInner(m_iCurrentStage);
    }
    m_eState = EState::OPEN;
    m_eAction = EAction::RETRACT;
}

void DollUnit::Jump(int report) {
    m_nCallBack = report;
    m_eJump = EJump::RETRACT;
}

void DollUnit::step(float dt) {
    stepJump();
    stepDoll(dt);
    stepBoom(dt);
}

void DollUnit::stepJump() {
    if (m_eJump == EJump::IDLE) return;
    auto& t = object().transform();
    glm::vec3 s = t.localScale();
    glm::vec3 p = t.localPosition();
    const auto squash = [&] { s.x += kJumpX, s.y -= kJumpY; };
    const auto stretch = [&] { s.x -= kJumpX, s.y += kJumpY; };
    switch (m_eJump) {
        case EJump::RETRACT:
            if (s.y > MIN_PORPROTION * m_restScale.y)
                squash();
            else
                m_eJump = EJump::STRECTH;
            break;
        case EJump::STRECTH:
            if (s.y < MAX_SIZE_PORPROTION_Y * m_restScale.y) stretch();
            if (p.y < m_home.y + MORE_POS_Y) {
                p.y += kJumpY * kStrecth;
            } else {
                m_eJump = EJump::RETRECTBACK;
                if (m_report) m_report(m_iCell, Report::JumpTop, m_nCallBack);
            }
            break;
        case EJump::RETRECTBACK:
            if (s.y > m_restScale.y) squash();
            if (p.y > m_home.y) {
                p.y -= kJumpY * kRetractBack;
            } else {
                p = m_home;
                m_eJump = EJump::RETRACT2;
            }
            break;
        case EJump::RETRACT2:
            if (s.y > MIN_PORPROTION * m_restScale.y)
                squash();
            else
                m_eJump = EJump::STRECTH2;
            break;
        case EJump::STRECTH2:
            if (s.y < m_restScale.y) {
                stretch();
            } else {
                s = m_restScale;
                m_eJump = EJump::IDLE;
            }
            break;
        case EJump::IDLE:
            break;
    }
    t.setLocalScale(s);
    t.setLocalPosition(p);
}

void DollUnit::stepDoll(float dt) {
    engine::Image* up = UpBody.get();
    engine::Image* down = DownBody.get();
    if (!up || !down) return;
    switch (m_eState) {
        case EState::BLING: {
            // The glow swells and fades once; it has stopped when its frames are spent.
            if (m_glowLeft > 0) {
                --m_glowLeft;
                const float share = 1 - float(m_glowLeft) / float(std::max(m_iGlowFrames, 1));
                setAlpha(m_Glow.get(), std::sin(share * HALF_ANGLE));
            }
            if (glowStopped()) {
                if (m_Glow) m_Glow->object().setActive(false);
                m_bWobbleSplash = true;
                m_fTimer = 0;
                m_eState = EState::TICK;
            }
            break;
        }
        case EState::TICK:
        case EState::TICKNOTSPLASH: {
            if (m_fTimer > kTickTime && sizeOf(up).y >= m_fGoalHeight) {
                restHalves();
                const bool splash = m_eState == EState::TICK;
                m_eState = EState::IDLE;
                m_fTimer = 0;
                if (m_report) m_report(m_iCell, splash ? Report::GlowDone : Report::WobbleDone, 0);
            } else {
                m_fTimer += dt;
                setSize(up,
                        m_upSize + ANGLE_SIZE_SPEED * glm::vec2(std::sin(m_fAngle), std::sin(m_fAngle - HALF_ANGLE)));
                setSize(down,
                        m_downSize + ANGLE_SIZE_SPEED * glm::vec2(std::sin(m_fAngle), std::sin(m_fAngle - HALF_ANGLE)));
                setY(up, m_upPos.y + ANGLE_SIZE_SPEED * std::sin(m_fAngle - HALF_ANGLE));
            }
            m_fAngle += ANGLE_SPEED;
            break;
        }
        case EState::OPEN: {
            glm::vec2 us = sizeOf(up), ds = sizeOf(down);
            if (m_eAction == EAction::RETRACT) {
                us += glm::vec2(-kSquashX, -kSquashY) * m_fPorportion;
                ds += glm::vec2(-kSquashX * m_fPorportion, -kSquashY);
                setSize(up, us);
                setSize(down, ds);
                setY(up, yOf(up) - kSquashY);
                if (us.y < MIN_PROPORTION * m_upSize.y) m_eAction = EAction::RETRACTBACK;
            } else if (m_eAction == EAction::RETRACTBACK) {
                us -= glm::vec2(-kSquashX, -kSquashY) * m_fPorportion;
                ds -= glm::vec2(-kSquashX * m_fPorportion, -kSquashY);
                setSize(up, us);
                setSize(down, ds);
                setY(up, yOf(up) + kSquashY);
                if (us.y > m_upSize.y) {
                    m_eAction = EAction::STRETCH;
                    if (m_report) m_report(m_iCell, Report::OpenStarted, 0);
                }
            } else if (m_eAction == EAction::STRETCH) {
                if (us.x > MIX_STRETCH_X * m_upSize.x) {
                    setSize(up, us - glm::vec2(m_fSizeXSpeed, m_fSizeYSpeed));
                    setSize(down, ds - glm::vec2(m_fSizeXSpeed, m_fSizeYSpeed));
                }
                setY(up, yOf(up) + UP_HEIGHT_SPEED);
                setY(down, yOf(down) - DOWN_HEIGHT_SPEED);
                const float alpha = yOf(up) < MIN_STRETCH_HEIGHT ? kColorAlpha : 0;
                setAlpha(up, alpha);
                setAlpha(down, alpha);
                if (yOf(up) >= MAX_STRETCH_HEIGHT) {
                    // The level beneath is the shown doll now.
                    restHalves();
                    showLevel(m_bSplash ? MIN_STAGE : m_iCurrentStage);
                    showInner(-1);
                    m_eState = EState::END;
                    m_eAction = EAction::NONE;
                    if (m_report) m_report(m_iCell, Report::Opened, 0);
                }
            }
            break;
        }
        case EState::IDLE:
        case EState::END:
            break;
    }
}

void DollUnit::PlayBoom() {
    if (!m_Boom || !m_pictures || m_pictures->boom.empty()) return;
    m_Boom->object().setActive(true);
    m_Boom->setSprite(m_pictures->boom.front().shared());
    m_boomFrame = 0;
    m_boomTimer = 0;
}

void DollUnit::stepBoom(float dt) {
    if (m_boomFrame < 0 || !m_Boom || !m_pictures) return;
    m_boomTimer += dt;
    if (m_boomTimer < kBoomFrameTime) return;
    m_boomTimer = 0;
    if (++m_boomFrame >= int(m_pictures->boom.size())) {
        m_boomFrame = -1;
        m_Boom->object().setActive(false);
        return;
    }
    m_Boom->setSprite(m_pictures->boom[size_t(m_boomFrame)].shared());
}

// ---- The bonus doll ----

void BonusDoll::describe(engine::Type<BonusDoll>& type) {
    type.field("UpBody", &BonusDoll::UpBody).field("DownBody", &BonusDoll::DownBody);
}

void BonusDoll::MoveDollPos(glm::vec2 start, int cell, std::function<void()> done) {
    const float h = start.y + (cell < 30 ? 300.0f : 500.0f);
    const float m = (start.x + kBonusCorner.x) / 2;
    const int column = cell % MAX_PLATE_WIDTH;
    float x1 = m, x2 = start.x;
    if (column == 2) x1 = -227, x2 = -202;
    if (column == 3) x1 = -306, x2 = -280;
    if (column >= 4) x1 = start.x, x2 = m;
    m_path = {start, glm::vec2(x1, h), glm::vec2(x2, h), kBonusCorner};
    m_done = std::move(done);
    m_iCount = 0;
    object().setActive(true);
    object().transform().setLocalPosition(glm::vec3(start, 0));
}

void BonusDoll::hide() {
    m_iCount = -1;
    object().setActive(false);
}

void BonusDoll::step() {
    if (m_iCount < 0) return;
    ++m_iCount;
    object().transform().setLocalPosition(glm::vec3(bezier(m_path, float(m_iCount) / kBonusFrames), 0));
    if (m_iCount < kBonusFrames) return;
    m_iCount = -1;
    if (auto done = std::exchange(m_done, {})) done();
}

// ---- The plate ----

void DollPlate::describe(engine::Type<DollPlate>& type) {
    type.required("m_pDoll", &DollPlate::m_pDoll)
        .field("m_BonusDoll", &DollPlate::m_BonusDoll)
        .field("m_LineShower", &DollPlate::m_LineShower)
        .field("m_aHorizontal", &DollPlate::m_aHorizontal)
        .field("m_aOblique", &DollPlate::m_aOblique)
        .field("m_SoundMgr", &DollPlate::m_SoundMgr)
        .field("m_sprDollUpbody", &DollPlate::m_sprDollUpbody)
        .field("m_sprDollDownBody", &DollPlate::m_sprDollDownBody)
        .field("m_Line", &DollPlate::m_Line)
        .field("m_Boom", &DollPlate::m_Boom);
}

void DollPlate::Awake() {
    m_pictures = {m_sprDollUpbody, m_sprDollDownBody, m_Line, m_Boom};
    // The wave's groups: the diagonals from the top-right cell to the bottom-left, each listed from the bottom up.
    m_JaggedArray.assign(MAX_PLATE_WIDTH + MAX_PLATE_HEIGHT - 1, {});
    for (int row = MAX_PLATE_HEIGHT - 1; row >= 0; --row)
        for (int column = 0; column < MAX_PLATE_WIDTH; ++column)
            m_JaggedArray[size_t(MAX_PLATE_WIDTH - 1 - column + row)].push_back(row * MAX_PLATE_WIDTH + column);
    for (auto& group : m_JaggedArray)
        std::ranges::sort(group, [](int a, int b) { return a / MAX_PLATE_WIDTH > b / MAX_PLATE_WIDTH; });
    if (!m_pDoll) return;
    engine::Ref<DollPlate> self(this);
    for (int cell = 0; cell < MAX_UNIT; ++cell) {
        engine::Object& go = world().clone(*m_pDoll, &object(), false);
        go.setActive(true);
        engine::placeUnder(go, &object());
        auto* unit = go.getComponent<DollUnit>();
        if (!unit) continue;
        unit->setup(&m_pictures, cell, [self](int c, Report r, int v) {
            if (self) self->onReport(c, r, v);
        });
        unit->setHome(glm::vec3(MAX_UNIT_WIDTH * float(cell % MAX_PLATE_WIDTH),
                                MAX_UNIT_HEIGHT * float(cell / MAX_PLATE_WIDTH), 0));
        m_DollUnit.emplace_back(unit);
    }
    // The bonus doll and the runs draw over every cell.
    if (m_LineShower) engine::placeUnder(*m_LineShower, &object(), engine::KeepPlace{});
    if (m_BonusDoll) {
        engine::placeUnder(m_BonusDoll->object(), &object(), engine::KeepPlace{});
        if (auto* up = m_BonusDoll->UpBody.get()) up->setSprite(m_pictures.half(true, BONUS_COLOR, 0));
        if (auto* down = m_BonusDoll->DownBody.get()) down->setSprite(m_pictures.half(false, BONUS_COLOR, 0));
        m_BonusDoll->hide();
    }
}

DollUnit* DollPlate::unit(int cell) const {
    if (cell < 0 || cell >= int(m_DollUnit.size())) return nullptr;
    return m_DollUnit[size_t(cell)].get();
}

void DollPlate::initSlotView(const CGameService016InitData& init, ISlot::SpinClickCallback) {
    for (int cell = 0; cell < MAX_UNIT; ++cell)
        if (auto* u = unit(cell)) u->setCurrentDoll(init.plate[size_t(cell)]);
    m_arriParse = init.plate;
    m_bLogin = true;
    m_ePlateState = EPlateState::IDLE;
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic();
}

void DollPlate::OnDestroy() {
    if (m_SoundMgr) m_SoundMgr->DestroyBGMusic();
}

void DollPlate::after(float delay, std::function<void()> then) {
    m_waits.push_back({delay, std::move(then)});
}

void DollPlate::spinSlot(const SpinDataPtr& spin, ISlot::SlotSpinStopCallback stop) {
    // A result that cannot be played brings no record: the entry ends the spin.
    if (!spin || spin->boards.empty()) return;
    m_spin = spin;
    m_stop = std::move(stop);
    if (m_SoundMgr) m_SoundMgr->PlaySound(RESULT);
    m_iComboCount = 0;
    Reset();
    m_arriParse = m_spin->boards.front();
    m_iWaveFrame = 0;
    m_ePlateState = EPlateState::SHOW;
}

void DollPlate::Update() {
    for (auto& u : m_DollUnit)
        if (u) u->step(kFrame);
    if (m_BonusDoll) m_BonusDoll->step();
    for (auto& wait : m_waits) wait.left -= kFrame;
    std::vector<Wait> due;
    auto ready = std::stable_partition(m_waits.begin(), m_waits.end(), [](const Wait& w) { return w.left > 0; });
    std::move(ready, m_waits.end(), std::back_inserter(due));
    m_waits.erase(ready, m_waits.end());
    for (auto& wait : due)
        if (wait.then) wait.then();
    switch (m_ePlateState) {
        case EPlateState::IDLE:
            if (m_bLogin)
                for (auto& u : m_DollUnit)
                    if (u) u->ShowColor(kFrame);
            break;
        case EPlateState::SHOW:
            showWave();
            break;
        case EPlateState::ROUNDSTART:
            m_fDelayTIme += kFrame;
            if (m_fDelayTIme >= kRoundDelay) m_ePlateState = EPlateState::CHECKLINE;
            break;
        case EPlateState::CHECKLINE:
            JudgeLine();
            break;
        case EPlateState::DOANIMATION:
            ShowLine();
            m_ePlateState = EPlateState::IDLE;
            break;
        case EPlateState::COMPLETE:
            m_ePlateState = EPlateState::IDLE;
            RunBigWin();
            break;
    }
}

void DollPlate::showWave() {
    // One group of the wave starts its jumps every second frame.
    if (m_iJumpCount >= int(m_JaggedArray.size())) return;
    if (m_iWaveFrame++ % 2 == 0) return;
    for (const int cell : m_JaggedArray[size_t(m_iJumpCount)])
        if (auto* u = unit(cell)) u->Jump(0);
    ++m_iJumpCount;
}

void DollPlate::onReport(int cell, Report report, int value) {
    DollUnit* u = unit(cell);
    if (!u) return;
    switch (report) {
        case Report::JumpTop:
            if (value == 0) {
                // The wave: the cells take the new plate's colours in the fill order.
                if (m_iChangedDoll >= MAX_UNIT) return;
                const int next = kFillOrder[size_t(m_iChangedDoll)];
                if (auto* target = unit(next)) target->setCurrentDoll(m_arriParse[size_t(next)]);
                if (++m_iChangedDoll == MAX_UNIT) {
                    m_iChangedDoll = 0;
                    m_fDelayTIme = 0;
                    m_ePlateState = EPlateState::ROUNDSTART;
                }
            } else {
                if (m_bPlaySound && m_SoundMgr) m_SoundMgr->PlaySound(REPLACE);
                m_bPlaySound = false;
                if (m_iReplaced >= int(m_arrNextUnit.size())) return;
                const int next = m_arrNextUnit[size_t(m_iReplaced)];
                if (auto* target = unit(next)) target->setCurrentDoll(m_arriNextParse[size_t(next)]);
                if (++m_iReplaced == int(m_arrNextUnit.size())) {
                    m_arriParse = m_arriNextParse;
                    Reset();
                    m_fDelayTIme = 0;
                    m_ePlateState = EPlateState::ROUNDSTART;
                }
            }
            break;
        case Report::GlowDone:
            if (u->m_bSplash && u->stage() < MIN_STAGE) {
                u->NextStage(true);
                return;
            }
            [[fallthrough]];
        case Report::Opened:
            if (u->m_bSplash) {
                if (++m_iStretchOverCount == m_judgement.splashCount()) {
                    m_iStretchOverCount = 0;
                    if (m_SoundMgr) m_SoundMgr->PlaySound(OPENED, 0.7f);
                    AddScoreEnd();
                }
            } else if (u->m_bOpening) {
                // A plain opening passes on half a second after its halves have flown.
                u->m_bOpening = false;
                engine::Ref<DollPlate> self(this);
                after(kPassOnDelay, [self] {
                    if (self && ++self->m_iOpenOverCount == MAX_UNIT - self->m_judgement.splashCount())
                        self->afterOpening();
                });
            }
            break;
        case Report::OpenStarted:
            if (u->m_bSplash) {
                if (m_bPlaySound && m_SoundMgr) m_SoundMgr->PlaySound(BURST);
                m_bPlaySound = false;
                u->PlayBoom();
            } else {
                if (m_bPlaySound && m_SoundMgr) m_SoundMgr->PlaySound(OPEN);
                m_bPlaySound = false;
            }
            break;
        case Report::WobbleDone:
            if (u->m_bCloseSplash) {
                if (++m_iClosing == 0) searchBonus();
            } else if (!m_bOpened) {
                startOpening();
            }
            break;
    }
}

void DollPlate::JudgeLine() {
    const int32_t bet = m_ControllerMgr ? m_ControllerMgr->_iBetMoney() : (m_spin ? m_spin->bet : 0);
    m_judgement = judgeLine(m_arriParse, bet);
    for (int cell = 0; cell < MAX_UNIT; ++cell)
        if (auto* u = unit(cell)) u->m_bSplash = false;
    if (m_judgement.splashCount() == 0) {
        m_ePlateState = EPlateState::COMPLETE;
        return;
    }
    for (int cell = 0; cell < MAX_UNIT; ++cell)
        if (m_judgement.winning[size_t(cell)])
            if (auto* u = unit(cell)) {
                u->m_bSplash = true;
                u->Tick();
            }
    m_ePlateState = EPlateState::DOANIMATION;
}

void DollPlate::ShowLine() {
    if (m_SoundMgr) m_SoundMgr->PlaySound(LINES);
    HideLine();
    if (!m_LineShower) return;
    for (const Line& run : m_judgement.runs) {
        const bool diagonal = run.m_iLinePos >= 12;
        engine::Object* shape = diagonal ? m_aOblique.get() : m_aHorizontal.get();
        if (!shape) continue;
        engine::Object& copy = world().clone(*shape, m_LineShower.get(), false);
        copy.setActive(true);
        engine::placeUnder(copy, m_LineShower.get());
        const float r = float(run.m_iStartPos % MAX_PLATE_WIDTH), q = float(run.m_iStartPos / MAX_PLATE_WIDTH);
        const float h = float(run.m_iAmount - 3) / 2 + 1;
        glm::vec3 at{0};
        auto& t = copy.transform();
        if (run.m_iLinePos < 6) {
            at = {MAX_UNIT_WIDTH * (r + h), MAX_UNIT_HEIGHT * float(run.m_iLinePos), 0};
        } else if (run.m_iLinePos < 12) {
            t.setLocalScale({0.82f, 1, 1});
            t.setLocalEulerAngles({0, 0, -90});
            at = {606 + MAX_UNIT_WIDTH * float(run.m_iLinePos), MAX_UNIT_HEIGHT * (q + h), 0};
        } else if (run.m_iLinePos < 19) {
            at = {101 * (h - r), MAX_UNIT_HEIGHT * (q + h), 0};
        } else {
            t.setLocalScale({1, -1, 1});
            at = {MAX_UNIT_WIDTH * (r + h), MAX_UNIT_HEIGHT * (q + h), 0};
        }
        t.setLocalPosition(at);
        const int index = 8 * (run.m_iColor - 1) + (run.m_iAmount - 3) + (diagonal ? 4 : 0);
        if (auto* image = copy.getComponent<engine::Image>(); image && index >= 0 && index < int(m_Line.size())) {
            image->setSprite(m_Line[size_t(index)].shared());
            if (image->sprite()) image->setNativeSize();
        }
        m_drawn.push_back(&copy);
    }
}

void DollPlate::HideLine() {
    for (engine::Object* drawn : m_drawn) world().destroy(*drawn);
    m_drawn.clear();
}

void DollPlate::AddScoreEnd() {
    // Every winning doll has opened: the step's win counts, and the rest of the plate wobbles.
    if (m_ControllerMgr) m_ControllerMgr->setTotalWin(m_judgement.win);
    HideLine();
    m_bPlaySound = true;
    m_bOpened = false;
    bool any = false;
    for (auto& u : m_DollUnit)
        if (u && !u->m_bSplash && !u->m_bCloseSplash) {
            u->TickNotSplash();
            any = true;
        }
    // With all 36 cells winning no wobble is left to move the step on: every cell takes the next plate.
    if (!any) searchBonus();
}

void DollPlate::startOpening() {
    // The first plain wobble to end opens every doll that is neither winning nor closing by one level.
    m_bOpened = true;
    m_iOpenOverCount = 0;
    int opening = 0;
    for (auto& u : m_DollUnit) {
        if (!u || u->m_bSplash || u->m_bCloseSplash) continue;
        if (u->stage() < MIN_STAGE) {
            u->m_bOpening = true;
            u->NextStage();
            ++opening;
        }
    }
    m_iOpenOverCount = MAX_UNIT - m_judgement.splashCount() - opening;
    if (m_spin && m_iComboCount < int(m_spin->boards.size())) m_arriNextParse = m_spin->boards[size_t(m_iComboCount)];
    if (opening == 0) afterOpening();
}

void DollPlate::afterOpening() {
    // The dolls that have opened to their innermost level close: they wobble and are replaced.
    m_iClosing = 0;
    for (auto& u : m_DollUnit)
        if (u && !u->m_bSplash && u->stage() >= MIN_STAGE) {
            u->m_bCloseSplash = true;
            u->m_iCurrentStage = 0;
            u->TickNotSplash();
            --m_iClosing;
        }
    if (m_iClosing == 0) searchBonus();
}

void DollPlate::searchBonus() {
    for (int cell = 0; cell < MAX_UNIT; ++cell) {
        DollUnit* u = unit(cell);
        if (!u || !u->m_bCloseSplash || u->color() != BONUS_COLOR) continue;
        u->m_bCloseSplash = false;
        u->m_bSplash = true;
        if (!m_BonusDoll) break;
        const glm::vec3 at = u->object().transform().localPosition();
        engine::Ref<DollPlate> self(this);
        m_BonusDoll->MoveDollPos(glm::vec2(at), cell, [self] {
            if (!self) return;
            if (self->m_SoundMgr) self->m_SoundMgr->DestroyBGMusic();
            if (self->m_EndCallBack) self->m_EndCallBack();
        });
        return;
    }
    replaceCells();
}

void DollPlate::showBonusReward(int32_t win, ISlot::BonusRewardEndCallBack end) {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic();
    if (m_BonusDoll) m_BonusDoll->hide();
    if (m_ControllerMgr) m_ControllerMgr->setTotalWin(win);
    if (end) end();
    searchBonus();
}

void DollPlate::replaceCells() {
    m_bPlaySound = true;
    m_arrNextUnit.clear();
    m_iReplaced = 0;
    for (int cell = 0; cell < MAX_UNIT; ++cell)
        if (auto* u = unit(cell); u && (u->m_bSplash || u->m_bCloseSplash)) m_arrNextUnit.push_back(cell);
    if (!m_spin || m_iComboCount >= int(m_spin->boards.size())) {
        // No plate follows: the model lets no such result through, but the spin still ends.
        m_ePlateState = EPlateState::COMPLETE;
        return;
    }
    m_arriNextParse = m_spin->boards[size_t(m_iComboCount)];
    for (const int cell : m_arrNextUnit) unit(cell)->Jump(1);
}

void DollPlate::Reset() {
    m_arrNextUnit.clear();
    m_bLogin = false;
    m_iChangedDoll = 0;
    m_iStretchOverCount = m_iOpenOverCount = m_iClosing = m_iReplaced = 0;
    ++m_iComboCount;
    m_iJumpCount = 0;
    m_bOpened = false;
    m_judgement = {};
    for (auto& u : m_DollUnit)
        if (u) u->m_bSplash = u->m_bCloseSplash = u->m_bOpening = false;
}

void DollPlate::RunBigWin() {
    if (auto stop = std::exchange(m_stop, {})) stop();
}

void DollPlate::showSlotReward(const RewardDataPtr& reward, ISlot::ShowRewardEndCallback end) {
    const int64_t total = reward ? reward->getTotalWinMoney(true) : 0;
    m_fEndDelay = total > 0 ? 0.5f : 1.5f;
    if (total <= 0 && m_SoundMgr) m_SoundMgr->PlaySound(NO_WIN);
    if (!m_entry) return;
    engine::Ref<DollPlate> self(this);
    auto shared = std::make_shared<ISlot::ShowRewardEndCallback>(std::move(end));
    m_entry->endReward(total, m_ShowScore.get(), [self, shared] {
        if (self)
            self->after(self->m_fEndDelay, [shared] {
                if (*shared) (*shared)();
            });
    });
}

void DollPlate::setReadyToSpin() {
    if (m_ControllerMgr) m_ControllerMgr->startWashPoint();
}

void DollPlate::setWinEffect(engine::Object* go) {
    if (!go) return;
    engine::placeUnder(*go, object().parent());
    m_ShowScore = dynamic_cast<engine::Component*>(go->getComponent<slot::IComboWinEffect>());
}

void DollPlate::setCGameControlMgr(engine::Object* panel) {
    if (!panel) return;
    m_ControllerMgr = panel->getComponent<slot::CGameControlMgr>();
}

}  // namespace GameService016
