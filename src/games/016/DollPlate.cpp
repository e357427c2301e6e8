/*
 * Plays a spin on the plate as a chain of boards: a wave of jumps brings in the first board, its
 * lines are judged, winning dolls burst, the others open by a level, and the cells used up take
 * their dolls from the next board. Update drives the timed states, but from the moment the lines
 * are shown the dolls' own reports, counted in NonSplashGoNext and RunStop, move the step on.
 * Those counts must match the number of dolls set going, or the step stands still. Reset starts
 * each step and advances m_iComboCount, the index of the board to come. The chain ends in
 * COMPLETE, which calls the stop callback given to spinSlot.
 */
#include "games/016/DollPlate.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/016/SpriteGroup.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/IWinEffect.h"

namespace GameService016 {

namespace {

/// Every count of the plate and its dolls runs on this step a frame.
constexpr float kFrame = 1.0f / 30.0f;

// The cell's place on the plate: column 0 on the right, row 0 on top.
constexpr float MAX_UNIT_WIDTH = -101;
constexpr float MAX_UNIT_HEIGHT = -83;

constexpr float kRoundDelay = 0.5f;
constexpr int kBonusFrames = 20;
constexpr glm::vec2 kBonusCorner{-252, -150};

/// The order in which the cells of a new plate take their colours as the wave passes.
constexpr std::array<int, MAX_UNIT> kFillOrder{5,  4,  11, 3, 10, 17, 2,  9,  16, 23, 1,  8,  15, 22, 29, 0,  7,  14,
                                               21, 28, 35, 6, 13, 20, 27, 34, 12, 19, 26, 33, 18, 25, 32, 24, 31, 30};

// A cubic Bezier curve: t = 0 gives p[0] and t = 1 gives p[3], while the two middle points only
// pull the path towards them.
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

// ---- The wave ----

void PlateChangeEffect::describe(engine::Type<PlateChangeEffect>&) {}

// Groups the cells by diagonal, starting at row 0 in the last column. With 6 by 6 cells there are
// 11 groups: cell 5 alone, then 11 and 4, then 17, 10 and 3, and at the end cell 30 alone.
void PlateChangeEffect::setArray(int width, int height) {
    JaggedArray.assign(size_t(width + height - 1), {});
    for (int row = height - 1; row >= 0; --row)
        for (int column = 0; column < width; ++column)
            JaggedArray[size_t(width - 1 - column + row)].push_back(row * width + column);
    Reset();
}

bool PlateChangeEffect::Show(float dt, std::span<const engine::Ref<JumpEffect>> jumps) {
    if (m_iJumpCount >= int(JaggedArray.size())) return false;
    // A diagonal jumps on the call after the timer has filled, so the first one waits as well.
    if (m_fTimer < m_fTurnTimer) {
        m_fTimer += dt;
        return true;
    }
    for (const int cell : JaggedArray[size_t(m_iJumpCount)])
        if (cell < int(jumps.size()) && jumps[size_t(cell)]) jumps[size_t(cell)]->Jump(0);
    m_fTimer = 0;
    // The result turns false with the last diagonal, and further calls do nothing until Reset.
    ++m_iJumpCount;
    return m_iJumpCount < int(JaggedArray.size());
}

// ---- The bonus doll ----

void BonusDoll::describe(engine::Type<BonusDoll>& type) {
    type.field("UpBody", &BonusDoll::UpBody).field("DownBody", &BonusDoll::DownBody);
}

void BonusDoll::Awake() {
    // The bonus doll's outermost level.
    if (const SpriteGroup* group = SpriteGroup::Find(object())) {
        if (UpBody) UpBody->setSprite(group->half(true, BONUS_COLOR, 0));
        if (DownBody) DownBody->setSprite(group->half(false, BONUS_COLOR, 0));
    }
}

// Sets up the flight from the cell to the fixed corner, with both middle points 300 above the
// cell, or 500 from cell 30 on. The column decides how the arc leans. From cell 0 at (0, 0) the
// points are (0, 0), (-126, 300), (0, 300) and (-252, -150), so after 10 of 20 frames the doll is
// at (-78.75, 206.25).
void BonusDoll::MoveDollPos(float x, float y, int cell) {
    const float h = y + (cell < 30 ? 300.0f : 500.0f);
    const float m = (x + kBonusCorner.x) / 2;
    const int column = cell % MAX_PLATE_WIDTH;
    float x1 = m, x2 = x;
    if (column == 2) x1 = -227, x2 = -202;
    if (column == 3) x1 = -306, x2 = -280;
    if (column >= 4) x1 = x, x2 = m;
    m_path = {glm::vec2(x, y), glm::vec2(x1, h), glm::vec2(x2, h), kBonusCorner};
    m_iCount = 0;
    m_eState = BONUS_STATE::JUMP;
    object().setActive(true);
    object().transform().setLocalPosition(glm::vec3(x, y, 0));
}

void BonusDoll::hide() {
    m_eState = BONUS_STATE::IDLE;
    m_iCount = 0;
    object().setActive(false);
}

void BonusDoll::step() {
    if (m_eState != BONUS_STATE::JUMP) return;
    ++m_iCount;
    object().transform().setLocalPosition(glm::vec3(bezier(m_path, float(m_iCount) / kBonusFrames), 0));
    if (m_iCount < kBonusFrames) return;
    m_iCount = 0;
    // The state leaves JUMP before the report, so the flight is reported once and the listener may
    // already hide the doll or send it off again.
    m_eState = BONUS_STATE::COMPLETE;
    if (m_EndCallBack) m_EndCallBack(0);
}

// ---- The plate ----

void DollPlate::describe(engine::Type<DollPlate>& type) {
    type.required("m_pDoll", &DollPlate::m_pDoll)
        .field("m_pBgCreater", &DollPlate::m_pBgCreater)
        .field("m_imgBlack", &DollPlate::m_imgBlack)
        .field("m_Main", &DollPlate::m_Main)
        .field("m_BonusDoll", &DollPlate::m_BonusDoll)
        .field("m_LineShower", &DollPlate::m_LineShower)
        .field("m_LineCheck", &DollPlate::m_LineCheck)
        .field("m_LineCheckRule", &DollPlate::m_LineCheckRule)
        .field("m_SoundMgr", &DollPlate::m_SoundMgr);
}

void DollPlate::Awake() {
    if (!m_Main) m_Main = object().parent();
    if (!m_PlateChange) {
        m_PlateChange = object().getComponent<PlateChangeEffect>();
        if (!m_PlateChange) m_PlateChange = &object().addComponent<PlateChangeEffect>();
    }
    m_PlateChange->setArray(MAX_PLATE_WIDTH, MAX_PLATE_HEIGHT);
    engine::Ref<DollPlate> self(this);
    if (m_pDoll) {
        for (int cell = 0; cell < MAX_UNIT; ++cell) {
            engine::Object& go = world().clone(*m_pDoll, &object(), false);
            // Both spacings are negative, so cells run leftwards and down: with six columns, cell
            // 8 is column 2, row 1 and stands at (-202, -83).
            engine::placeUnder(go, &object(),
                               glm::vec3(MAX_UNIT_WIDTH * float(cell % MAX_PLATE_WIDTH),
                                         MAX_UNIT_HEIGHT * float(cell / MAX_PLATE_WIDTH), 0));
            go.setActive(true);
            auto* jump = go.getComponent<JumpEffect>();
            if (!jump) jump = &go.addComponent<JumpEffect>();
            jump->setRest();
            jump->setCallBack([self](int report) {
                if (self) self->RunStop(report);
            });
            m_arrJumpEffect.emplace_back(jump);
            engine::Object* child = go.findChild("DollUnit");
            auto* unit = child ? child->getComponent<DollUnit>() : nullptr;
            if (unit)
                unit->setCallBack([self](int report) {
                    if (self) self->NonSplashGoNext(report);
                });
            // An entry is added even when the clone has no DollUnit, so that the index in this
            // list stays the cell number; unit() then returns null for that cell.
            m_DollUnit.emplace_back(unit);
        }
    }
    // The runs and the bonus doll: on the plate's line layer when not set.
    if (engine::Object* shower = m_Main ? m_Main->findChild("LineShower") : nullptr) {
        if (!m_LineShower) m_LineShower = shower->getComponent<LineShower>();
        if (!m_LineCheck) m_LineCheck = shower->getComponent<LineCheck>();
        if (!m_LineCheckRule) m_LineCheckRule = shower->getComponent<LineCheckRule>();
    }
    if (m_LineShower) m_LineShower->initLineShower();
    if (!m_BonusDoll)
        if (engine::Object* bonus = object().findChild("BonusDoll")) m_BonusDoll = bonus->getComponent<BonusDoll>();
    if (m_BonusDoll) {
        m_BonusDoll->setCallBack([self](int report) {
            if (self) self->BonusAniOver(report);
        });
        m_BonusDoll->hide();
    }
    // The tray under the plate's layer, below everything the layer holds.
    if (engine::Object* grand = object().parent() ? object().parent()->parent() : nullptr; grand && m_pBgCreater) {
        engine::Object& bg = world().clone(*m_pBgCreater, grand, false);
        engine::placeUnder(bg, grand, engine::KeepPlace{});
        bg.setActive(true);
        bg.setAsFirstSibling();
    }
    if (m_imgBlack && m_imgBlack->sprite()) m_imgBlack->setNativeSize();
}

// Null stands both for a cell outside the list and for a cell without a doll, so callers test the
// result before using it.
DollUnit* DollPlate::unit(int cell) const {
    if (cell < 0 || cell >= int(m_DollUnit.size())) return nullptr;
    return m_DollUnit[size_t(cell)].get();
}

void DollPlate::initSlotView(const CGameService016InitData& init, ISlot::SpinClickCallback) {
    for (int cell = 0; cell < MAX_UNIT; ++cell)
        if (auto* u = unit(cell)) u->setCurrentDoll(init.plate[size_t(cell)]);
    m_arriParse = init.plate;
    m_arybSplashBall.fill(false);
    // While this is set, the idle plate runs ShowColor on its dolls every frame; the Reset of the
    // first spin clears it.
    m_bLogin = true;
    m_ePlateState = EPlateState::IDLE;
    if (m_PlateChange) m_PlateChange->setArray(MAX_PLATE_WIDTH, MAX_PLATE_HEIGHT);
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic();
}

void DollPlate::OnDestroy() {
    if (m_SoundMgr) m_SoundMgr->DestroyBGMusic();
}

void DollPlate::after(float delay, std::function<void()> then) {
    m_waits.push_back({delay, std::move(then)});
}

// Lets one sound stand for a whole group of dolls that report together. The first caller uses up
// the flag, and it is raised again for each phase: by JudgeLine for the bursts, AddScoreEnd for
// the openings and searchBonus for the replacements.
void DollPlate::playOnce(int clip) {
    if (m_bPlaySound && m_SoundMgr) m_SoundMgr->PlaySound(clip);
    m_bPlaySound = false;
}

void DollPlate::spinSlot(const SpinDataPtr& spin, ISlot::SlotSpinStopCallback stop) {
    // A result that cannot be played brings no record: the entry ends the spin.
    if (!spin || spin->boards.empty()) return;
    m_spin = spin;
    m_stop = std::move(stop);
    if (m_SoundMgr) m_SoundMgr->PlaySound(RESULT);
    // Zero must be set before Reset, which raises it to 1: boards[0] is played now and boards[1]
    // is the next to come.
    m_iComboCount = 0;
    Reset();
    m_arriParse = m_spin->boards.front();
    m_ePlateState = EPlateState::SHOW;
}

// The moving parts are stepped before the state is looked at, so a report made during their steps
// can change the state that this same frame then handles.
void DollPlate::Update() {
    for (auto& jump : m_arrJumpEffect)
        if (jump) jump->step();
    for (auto& u : m_DollUnit)
        if (u) u->step(kFrame);
    if (m_BonusDoll) m_BonusDoll->step();
    for (auto& wait : m_waits) wait.left -= kFrame;
    // Waits that have run out are moved to their own list before they are called, since a callback
    // may add a new wait through after() and so change m_waits. The stable partition keeps them in
    // the order they were added.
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
            // The result of Show is not needed here: the plate leaves this state when RunStop has
            // counted a report for every cell.
            if (m_PlateChange) m_PlateChange->Show(kFrame, m_arrJumpEffect);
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
            // Idle here means waiting for the dolls: the next state is set by RunStop after a
            // replacement or by searchBonus when no board follows.
            m_ePlateState = EPlateState::IDLE;
            break;
        case EPlateState::COMPLETE:
            // Set before RunBigWin, because the stop callback may start another spin and its SHOW
            // state must not be overwritten.
            m_ePlateState = EPlateState::IDLE;
            RunBigWin();
            break;
    }
}

// Takes one report per jump, 0 for the wave and any other number for a replacement. The cell to
// change comes from the running count and not from the jump that reported, so the changes follow
// the prepared order.
void DollPlate::RunStop(int report) {
    if (report == 0) {
        // The wave: the cells take the new plate's colours in the fill order.
        if (m_iChangedDoll >= MAX_UNIT) return;
        const int next = kFillOrder[size_t(m_iChangedDoll)];
        if (auto* target = unit(next)) target->setCurrentDoll(m_arriParse[size_t(next)]);
        if (++m_iChangedDoll == MAX_UNIT) {
            m_iChangedDoll = 0;
            m_fDelayTIme = 0;
            m_ePlateState = EPlateState::ROUNDSTART;
        }
        return;
    }
    playOnce(REPLACE);
    // The list is empty once Reset has run, so a report beyond the last replacement changes no
    // cell.
    if (m_iChangedDoll >= int(m_arrNextUnit.size())) return;
    const int next = m_arrNextUnit[size_t(m_iChangedDoll)];
    if (auto* target = unit(next)) target->setCurrentDoll(m_arriNextParse[size_t(next)]);
    if (++m_iChangedDoll == int(m_arrNextUnit.size())) {
        m_arriParse = m_arriNextParse;
        // This also empties m_arrNextUnit, so it has to wait until the last cell has taken its
        // doll. It raises m_iComboCount too, so the following step looks one board further.
        Reset();
        m_fDelayTIme = 0;
        m_ePlateState = EPlateState::ROUNDSTART;
    }
}

void DollPlate::NonSplashGoNext(int report) {
    switch (report) {
        case 0:
            // An opening (or a closing wobble) has passed on.
            if (++m_iNonCloseSplashCount + m_iOpenOverCount == MAX_UNIT - m_iSplashCount) closeCells();
            break;
        case 1:
            searchBonus();
            break;
        case 2:
            // All the plain wobbles may end with this report, but only the first of a step starts
            // the opening.
            if (!m_bOpened) startOpening();
            break;
        case 3:
            if (++m_iStretchOverCount == m_iSplashCount) {
                m_iStretchOverCount = 0;
                if (m_SoundMgr) m_SoundMgr->PlaySound(OPENED, 0.7f);
                AddScoreEnd();
            }
            break;
        case 6:
            playOnce(BURST);
            break;
        case 7:
            playOnce(OPEN);
            break;
        default:
            break;
    }
}

void DollPlate::AddLine(const Line& run) {
    m_aryShowLine.push_back(run);
    ++m_iLineIndex;
    m_iWinScore += run.m_iScore;
}

void DollPlate::setSplashUnit(int cell) {
    if (cell < 0 || cell >= MAX_UNIT) return;
    // A cell shared by two runs must count once, because case 3 of NonSplashGoNext waits for
    // exactly this many bursts. Two runs of three that cross in one cell give 5, not 6.
    if (!m_arybSplashBall[size_t(cell)]) ++m_iSplashCount;
    m_arybSplashBall[size_t(cell)] = true;
    if (auto* u = unit(cell)) {
        u->m_bSplash = true;
        u->Tick();
    }
    m_ePlateState = EPlateState::DOANIMATION;
}

void DollPlate::SetNextResult(int n) {
    // A number past the last board leaves the old contents in place; searchBonus makes the same
    // range test and ends the spin before they could be used.
    if (m_spin && n >= 0 && n < int(m_spin->boards.size())) m_arriNextParse = m_spin->boards[size_t(n)];
}

void DollPlate::JudgeLine() {
    if (m_LineCheck) {
        if (m_ControllerMgr) m_LineCheck->m_iBet = int32_t(m_ControllerMgr->_iBetMoney());
    }
    const auto& rule = m_LineCheckRule ? m_LineCheckRule->m_LineRule : lineRule();
    for (const LineRow& row : rule) {
        if (m_LineCheck) {
            m_LineCheck->CheckLine(row, *this);
            continue;
        }
        // A plate without its line layer reads the lines with the panel's bet itself.
        Judgement runs;
        checkLine(row, m_arriParse, m_ControllerMgr ? int32_t(m_ControllerMgr->_iBetMoney()) : 0, runs);
        for (const Line& run : runs.runs) AddLine(run);
        for (int cell = 0; cell < MAX_UNIT; ++cell)
            if (runs.winning[size_t(cell)]) setSplashUnit(cell);
    }
    // With a winning run, setSplashUnit has already moved the state on to DOANIMATION, so only a
    // board without runs is settled here.
    if (m_iLineIndex == 0) m_ePlateState = EPlateState::COMPLETE;
    // Every step's first burst is heard, not only the spin's first.
    m_bPlaySound = true;
}

void DollPlate::ShowLine() {
    if (m_SoundMgr) m_SoundMgr->PlaySound(LINES);
    if (!m_LineShower) return;
    m_LineShower->Hide();
    for (const Line& run : m_aryShowLine)
        m_LineShower->Show(run.m_iLinePos, run.m_iStartPos, run.m_iAmount, run.m_iColor);
}

void DollPlate::AddScoreEnd() {
    // Every winning doll has opened: the step's win counts, and the rest of the plate wobbles.
    if (m_ControllerMgr) m_ControllerMgr->setTotalWin(m_iWinScore);
    if (m_LineShower) m_LineShower->Hide();
    m_bPlaySound = true;
    m_bOpened = false;
    bool any = false;
    for (auto& u : m_DollUnit)
        if (u && !u->m_bSplash && !u->m_bCloseSplash) {
            u->TickNotSplash();
            any = true;
        }
    // With all 36 cells winning no wobble is left to move the step on: every cell takes the next plate.
    if (!any) {
        // startOpening normally fetches the next board, but it is started by a plain wobble, and
        // here there is none.
        SetNextResult(m_iComboCount);
        NonSplashGoNext(1);
    }
}

void DollPlate::startOpening() {
    // The first plain wobble to end opens every doll that is neither winning nor closing by one level; the opening
    // stops the others' wobbles.
    m_bOpened = true;
    m_iCloseSplashCount = 0;
    int opening = 0;
    for (auto& u : m_DollUnit) {
        if (!u || u->m_bSplash || u->m_bCloseSplash || u->stage() >= MIN_STAGE) continue;
        if (u->stage() == MIN_STAGE - 1) ++m_iCloseSplashCount;
        u->NextStage(u->stage());
        ++opening;
    }
    // Cells that did not open have nothing to pass on.
    m_iOpenOverCount = MAX_UNIT - m_iSplashCount - opening;
    m_iNonCloseSplashCount = 0;
    SetNextResult(m_iComboCount);
    if (opening == 0) closeCells();
}

// Runs again after each round of reports until no doll is left to close. Say 31 dolls have passed
// on and 4 of them close: m_iOpenOverCount becomes 27, the 4 wobbles bring the sum back to 31, and
// the second pass finds none and goes on to searchBonus.
void DollPlate::closeCells() {
    // The dolls that have opened to their innermost level close: they wobble and are replaced.
    int closing = 0;
    for (auto& u : m_DollUnit)
        if (u && !u->m_bSplash && !u->m_bCloseSplash && u->stage() >= MIN_STAGE) {
            u->TickNotSplash();
            u->m_iCurrentStage = 0;
            // Keeps the next pass from picking this doll again and marks its cell for replacement
            // in searchBonus.
            u->m_bCloseSplash = true;
            ++closing;
        }
    m_iOpenOverCount += m_iNonCloseSplashCount - closing;
    m_iNonCloseSplashCount = 0;
    if (closing == 0) NonSplashGoNext(1);
}

// Sends off one bonus doll at a time. While one is flying the step stands still; showBonusReward
// calls this again, and the replacement begins only when no closing doll of the bonus colour is
// left.
void DollPlate::searchBonus() {
    for (int cell = 0; cell < MAX_UNIT; ++cell) {
        DollUnit* u = unit(cell);
        if (!u || !u->m_bCloseSplash || u->color() != BONUS_COLOR) continue;
        // Moving the cell from closing to splashing hides it from the next search, yet still has
        // it replaced with the others.
        u->m_bCloseSplash = false;
        u->m_bSplash = true;
        if (!m_BonusDoll || cell >= int(m_arrJumpEffect.size())) break;
        const glm::vec3 at = m_arrJumpEffect[size_t(cell)]->object().transform().localPosition();
        m_BonusDoll->MoveDollPos(at.x, at.y, cell);
        return;
    }
    // The replacement: every bursting or closing cell, in cell order, jumps and takes a fresh doll at the top.
    m_bPlaySound = true;
    m_arrNextUnit.clear();
    m_iChangedDoll = 0;
    for (int cell = 0; cell < MAX_UNIT; ++cell)
        if (auto* u = unit(cell); u && (u->m_bSplash || u->m_bCloseSplash)) m_arrNextUnit.push_back(cell);
    // m_iComboCount is the index of the next board, so with 3 boards the values 1 and 2 go on and
    // 3 ends the spin.
    if (!m_spin || m_iComboCount >= int(m_spin->boards.size()) || m_arrNextUnit.empty()) {
        // No plate follows: the model lets no such result through, but the spin still ends.
        m_ePlateState = EPlateState::COMPLETE;
        return;
    }
    for (const int cell : m_arrNextUnit)
        if (cell < int(m_arrJumpEffect.size())) m_arrJumpEffect[size_t(cell)]->Jump(1);
}

// The music stays off until showBonusReward, which the listener's side has to call for the step to
// go on.
void DollPlate::BonusAniOver(int) {
    if (m_SoundMgr) m_SoundMgr->DestroyBGMusic();
    if (m_EndCallBack) m_EndCallBack();
}

void DollPlate::showBonusReward(int32_t win, ISlot::BonusRewardEndCallBack end) {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic();
    // Must come before searchBonus, which may send the same doll on its next flight; hiding it
    // afterwards would cancel that flight.
    if (m_BonusDoll) m_BonusDoll->hide();
    if (m_ControllerMgr) m_ControllerMgr->setTotalWin(win);
    if (end) end();
    searchBonus();
}

// Clears what belongs to a single step, both when a spin begins and after each replacement. The
// boards, the state and the pending waits are left alone, so the callers set the state themselves.
void DollPlate::Reset() {
    m_iWinScore = 0;
    m_arrNextUnit.clear();
    m_aryShowLine.clear();
    m_iLineIndex = 0;
    m_bLogin = false;
    m_iChangedDoll = 0;
    m_iStretchOverCount = m_iOpenOverCount = m_iNonCloseSplashCount = m_iCloseSplashCount = 0;
    m_iSplashCount = 0;
    ++m_iComboCount;
    if (m_PlateChange) m_PlateChange->Reset();
    m_bOpened = false;
    m_arybSplashBall.fill(false);
    for (auto& u : m_DollUnit)
        if (u) u->m_bSplash = u->m_bCloseSplash = false;
}

void DollPlate::RunBigWin() {
    // The callback is taken out before it is called, so it runs once per spin and may itself store
    // a new one through spinSlot.
    if (auto stop = std::exchange(m_stop, {})) stop();
}

void DollPlate::showSlotReward(const RewardDataPtr& reward, ISlot::ShowRewardEndCallback end) {
    const int64_t total = reward ? reward->getTotalWinMoney(true) : 0;
    // A win has its own display, so the pause after it is shorter: about 15 frames against 45
    // without a win.
    m_fEndDelay = total > 0 ? 0.5f : 1.5f;
    if (total <= 0 && m_SoundMgr) m_SoundMgr->PlaySound(NO_WIN);
    if (!m_entry) return;
    engine::Ref<DollPlate> self(this);
    const int64_t bet = m_ControllerMgr ? m_ControllerMgr->_iBetMoney() : 0;
    if (m_entry->info().bigWin.reached(total, bet)) {
        // The big win, then the same pause before the spin is handed back.
        m_entry->endSpin(total, [self] {
            if (self) self->RunBigWinOver();
        });
        return;
    }
    // Held by a shared pointer so that the nested callbacks, which may be copied on the way, all
    // refer to the one `end`.
    auto shared = std::make_shared<ISlot::ShowRewardEndCallback>(std::move(end));
    m_entry->endReward(total, m_ShowScore.get(), [self, shared] {
        // The pause runs on the plate's own waits, so `end` is called from Update and not from
        // within the reward display.
        if (self)
            self->after(self->m_fEndDelay, [shared] {
                if (*shared) (*shared)();
            });
    });
}

void DollPlate::RunBigWinOver() {
    engine::Ref<DollPlate> self(this);
    after(m_fEndDelay, [self] {
        if (self) self->setReadyToSpin();
    });
}

void DollPlate::setReadyToSpin() {
    if (m_ControllerMgr) m_ControllerMgr->startWashPoint();
}

void DollPlate::setWinEffect(engine::Object* go) {
    if (!go) return;
    engine::placeUnder(*go, m_Main ? m_Main.get() : object().parent());
    // The effect is found by its interface but kept as a component, hence the cast across; without
    // such an effect the result is null.
    m_ShowScore = dynamic_cast<engine::Component*>(go->getComponent<slot::IComboWinEffect>());
}

void DollPlate::setCGameControlMgr(engine::Object* panel) {
    // A null panel leaves the current one in place.
    if (!panel) return;
    m_ControllerMgr = panel->getComponent<slot::CGameControlMgr>();
}

}  // namespace GameService016
