/*
 * Moves the board's cells and keeps track of which cell stands in which row. A spin goes from the
 * manager to the columns to the cells; landings are counted the other way, cells to column and
 * columns to manager, which raises m_funFinish once for the whole board. In a cascade a column
 * reuses its blown cells as the new ones on top and then reorders its list, so the manager's table
 * and board are stale until ResetPlayUnit is called. In free rounds the outer columns hold their
 * top and bottom cells in place.
 */
#include "games/007/Reels.h"

#include <algorithm>

#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/007/SoundMgr.h"
#include "games/007/rules/GameRule.h"
#include "slot/reels/ReelRandom.h"

namespace GameService007 {

namespace {

// Bounce and speed of the short drops made by drop(); the landing of a spin uses the cell's own
// fields instead.
constexpr float kDropRestitution = 0.3f;
constexpr float kDropSpeed = 1.5f;

// Row 0 is the top row at y 0, and each further row lies one cell height lower: row 2 is at minus
// two heights.
float rowY(int row) {
    return -PlayUnit::UNIT_HEIGHT * float(row);
}

void stopRoll() {
    if (SoundMgr* sound = SoundMgr::GetInstance()) sound->PlayRollMusic(false);
}

}  // namespace

// ---- The cell ----

void PlayUnit::describe(engine::Type<PlayUnit>& type) {
    type.base<slot::CSlotUnit>()
        .field("m_GameNo", &PlayUnit::m_GameNo)
        .field("m_bCameraOrthoProjection", &PlayUnit::m_bCameraOrthoProjection)
        .field("m_fCoefficient_Of_Restitution", &PlayUnit::m_fCoefficient_Of_Restitution)
        .field("m_fSpeed", &PlayUnit::m_fSpeed)
        .field("m_fBounceTime", &PlayUnit::m_fBounceTime);
}

// Must run before the cell is used: it finds the skin that draws the symbol and adds the timer and
// bounce that the moves need.
void PlayUnit::Init() {
    engine::Component* skin = nullptr;
    switch (m_GameNo) {
        case GAMENO::GAME_07:
            skin = object().getComponent<AniUnit_07>();
            break;
        case GAMENO::GAME_26:
            skin = object().getComponent<AniUnit_26>();
            break;
        case GAMENO::GAME_31:
            skin = object().getComponent<AniUnit_31>();
            break;
        case GAMENO::GAME_38:
            skin = object().getComponent<AniUnit_38>();
            break;
    }
    // Used for a game number without a case as well as for a cell that lacks its special skin.
    if (!skin) skin = object().getComponent<AniUnit>();
    m_skinComponent = skin;
    m_AniUnit = dynamic_cast<IAniUnit*>(skin);
    if (m_AniUnit) {
        m_AniUnit->Init();
        m_AniUnit->OnAwake();
    }
    // Added only when missing, so a second call doesn't add them twice.
    if (!m_timerFake) m_timerFake = &object().addComponent<UTimer_Test::DelayTimer>();
    if (!m_Bounce) m_Bounce = &object().addComponent<Bounce::doBounce>();
}

void PlayUnit::setIcon(int index, bool) {
    // The skin draws the symbol; a value without a picture keeps the one shown.
    m_iIconIndex = index;
    if (m_AniUnit && m_skinComponent) m_AniUnit->setIcon(index);
}

// With relative set, y is a distance from the present place, otherwise the place itself. Without
// m_Bounce neither the move nor the callback happens.
void PlayUnit::drop(float y, float restitution, bool relative, EndCallBack callback) {
    if (!m_Bounce) return;
    engine::Ref<PlayUnit> self(this);
    m_Bounce->DoBounce(
        &transform(), y, restitution,
        [self, callback] {
            if (self && callback) callback();
        },
        relative, kDropSpeed);
}

void PlayUnit::StartFallDown(int row, EndCallBack callback, float delay) {
    m_iUnitNum = row;
    m_iFallCount = 0;
    // The callback is left with the skin and runs at the landing, when Update calls DoCallBack.
    if (m_AniUnit) m_AniUnit->SetCallBack(std::move(callback));
    const auto start = [this] {
        m_fTimer = 0;
        m_eState = ESTATE::FALLDOWN;
    };
    if (delay <= 0 || !m_timerFake)
        start();
    else
        m_timerFake->DelayTimeToDo(delay, base::Callback<>(lifetime(), start));
}

// Lets the cell fall past the bottom and re-enter at the top until its result is due, then bounces
// it into its row.
void PlayUnit::Update() {
    const float dt = world().clock().deltaTime();
    if (m_AniUnit && m_skinComponent) m_AniUnit->UpdateTick(dt);
    if (m_eState != ESTATE::FALLDOWN) return;
    m_fTimer += dt;
    glm::vec3 at = transform().localPosition();
    // The step grows with the time since the last wrap, so each pass speeds up. With a speed of
    // 100 and 0.1 s passed, the cell moves 11 units in this frame; the 1 moves it even at time 0.
    at.y -= m_fSpeed * m_fTimer + 1;
    if (at.y > kWrapY) {
        transform().setLocalPosition(at);
        return;
    }
    m_fTimer = 0;
    // Passes count only once the result is there, so the cells go on falling for as long as the
    // server takes. The first wrap after that still shows a random symbol, the second brings the
    // target.
    if (m_bGetData) ++m_iFallCount;
    transform().setLocalPosition({at.x, kUpY, at.z});
    if (m_iFallCount < 2) {
        setIcon(slot::reelRandomRange(0, 4));
        return;
    }
    setIcon(m_iTargetIcon);
    // Ends the fall in Update, which would otherwise pull against the bounce that starts here.
    m_eState = ESTATE::FINISH;
    engine::Ref<PlayUnit> self(this);
    m_Bounce->DoBounce(
        &transform(), rowY(m_iUnitNum), m_fCoefficient_Of_Restitution,
        [self] {
            if (self) {
                // The cell is idle before the column hears of it, as the last landing can set off
                // the next step at once.
                self->m_eState = ESTATE::IDLE;
                if (self->m_AniUnit) self->m_AniUnit->DoCallBack();
            }
        },
        false, m_fBounceTime);
}

// Drops the cell to a fixed row and reports its landing, unlike setDown, which moves it by a
// number of rows and reports nothing.
void PlayUnit::setPos(int row, EndCallBack callback) {
    stopRoll();
    drop(rowY(row), kDropRestitution, false, std::move(callback));
}

void PlayUnit::setDown(int rows) {
    stopRoll();
    drop(-PlayUnit::UNIT_HEIGHT * float(rows), kDropRestitution, true, {});
}

// Parks the cell above the board in its own column, ready to drop in.
void PlayUnit::setPosUp() {
    const glm::vec3 at = transform().localPosition();
    transform().setLocalPosition({at.x, kUpY, at.z});
}

void PlayUnit::setFreeGameUnit(int cell, EndCallBack callback) {
    setIcon(WILD_TYPE);
    UnitImageEnable(true);
    // Turns a board cell into its row for the first and last column only: 0 and 3 stay rows 0 and
    // 3, 12 and 15 become rows 0 and 3. Cells 4 to 11 would give rows that don't exist.
    drop(rowY(cell > 11 ? cell - 12 : cell), kDropRestitution, false, std::move(callback));
}

void PlayUnit::PlayFreeUnitEffect(bool on) {
    if (m_AniUnit) m_AniUnit->PlayFreeAni(on);
}

void PlayUnit::UnitImageEnable(bool on) {
    if (m_AniUnit) m_AniUnit->UnitImageEnable(on);
}

// This and the three effects below pass the callback to the skin; without a skin it is not called,
// so a caller that waits for it depends on Init having found one.
void PlayUnit::DoAni(float time, EndCallBack callback, bool free, bool held) {
    if (m_AniUnit) m_AniUnit->DoAni(time, std::move(callback), free, held);
}

void PlayUnit::PlayFreeze(float time, EndCallBack callback) {
    if (m_AniUnit) m_AniUnit->PlayFreeze(time, std::move(callback));
}

void PlayUnit::PlayBonus(float time, EndCallBack callback) {
    if (m_AniUnit) m_AniUnit->PlayBonus(time, std::move(callback));
}

void PlayUnit::PlayExpAni(float time, EndCallBack callback) {
    if (m_AniUnit) m_AniUnit->PlayExpAni(time, std::move(callback));
}

// ---- The column ----

void CBarUnit::describe(engine::Type<CBarUnit>& type) {
    type.field("m_pSlotUnit", &CBarUnit::m_pSlotUnit)
        .field("m_iUnitConut", &CBarUnit::m_iUnitConut)
        .field("m_iWidth", &CBarUnit::m_iWidth)
        .field("m_iHeight", &CBarUnit::m_iHeight);
}

void CBarUnit::init(CBarManager* manager, const slot::SpriteList& sprites) {
    m_mother = manager;
    m_sprites = sprites;
    if (!m_timerFake) m_timerFake = &object().addComponent<UTimer_Test::DelayTimer>();
    // Cells are cloned only once; a later call just refreshes the manager and the sprites.
    if (!m_pSlotUnit || !m_listSlotUnit.empty()) return;
    // Makes one cell more than the column has rows: for a count of 4, cells 0 to 4.
    for (int k = 0; k <= m_iUnitConut; ++k) {
        engine::Object& copy = world().clone(*m_pSlotUnit, &object(), false);
        copy.setActive(true);
        copy.setName(std::to_string(k));
        PlayUnit* unit = copy.getComponent<PlayUnit>();
        if (!unit) continue;
        // Finds the skin first, so that symbols set from here on can be drawn.
        unit->Init();
        unit->init(m_iWidth, m_iHeight, sprites, {});
        engine::placeAt(copy, {0, -float(m_iHeight) * float(k), 0});
        m_listSlotUnit.emplace_back(unit);
    }
    // Only the row cells enter this list; the extra one stays in m_listSlotUnit. The smaller size
    // is taken in case some clones had no PlayUnit.
    m_AryPlayUnit.assign(m_listSlotUnit.begin(),
                         m_listSlotUnit.begin() + std::min<size_t>(size_t(m_iUnitConut), m_listSlotUnit.size()));
    setRandom();
}

int CBarUnit::getRandomPic() {
    const int count = m_mother ? m_mother->symbolCount() : kSymbols;
    // With no symbols the range becomes 0 to 0 rather than 0 to -1.
    return slot::reelRandomRange(0, std::max(count, 1) - 1);
}

void CBarUnit::setRandom() {
    for (auto& unit : m_listSlotUnit)
        if (unit) unit->setIcon(getRandomPic());
}

PlayUnit* CBarUnit::getSlotUnit(int index) const {
    return index >= 0 && index < int(m_listSlotUnit.size()) ? m_listSlotUnit[size_t(index)].get() : nullptr;
}

void CBarUnit::ResetAssign(const std::vector<int>& targets) {
    // The values come bottom up and the rows count from the top: for 1, 2, 3, 4 the top row gets 4
    // and the bottom row 1. The cells are placed directly, without a drop.
    m_aryiTarget.assign(targets.rbegin(), targets.rend());
    for (int row = 0; row < int(m_aryiTarget.size()); ++row)
        if (PlayUnit* unit = cellAt(row)) {
            unit->setIcon(m_aryiTarget[size_t(row)]);
            unit->transform().setLocalPosition({0, rowY(row), 0});
        }
}

void CBarUnit::StartRun(float delay) {
    engine::Ref<CBarUnit> self(this);
    if (m_timerFake)
        m_timerFake->DelayTimeToDo(delay, base::Callback<>(lifetime(), [this] { setFallDown(); }));
    else
        setFallDown();
}

void CBarUnit::setFallDown() {
    m_aryiTarget.clear();
    // The bottom row starts at once and each row above 0.1 s later, up to 0.3 s for the top row,
    // so the cells don't run into each other.
    for (int row = 0; row < int(m_AryPlayUnit.size()); ++row)
        if (PlayUnit* unit = cellAt(row)) unit->StartFallDown(row, [this] { OnBarStop(); }, 0.1f * float(3 - row));
}

// Only tells the falling cells their targets; they land by themselves after their remaining
// passes. No cells are held in a normal spin, so the free-round mark is dropped.
void CBarUnit::setResult(const std::vector<int>& targets) {
    m_aryiTarget = targets;
    m_iDoneCount = 0;
    m_bFreeGame = false;
    for (int row = 0; row < int(m_AryPlayUnit.size()) && row < int(targets.size()); ++row)
        if (PlayUnit* unit = cellAt(row)) {
            unit->SetTarget(targets[size_t(row)]);
            unit->resultArrived();
        }
}

void CBarUnit::setFreeResult(const std::vector<int>& targets) {
    m_aryiTarget = targets;
    m_iDoneCount = 0;
    for (int row = 0; row < int(m_AryPlayUnit.size()) && row < int(targets.size()); ++row) {
        PlayUnit* unit = cellAt(row);
        if (!unit) continue;
        // The held cells of an outer column don't drop and so never report; they are counted as
        // landed here. With two counted, the two middle cells bring the count to four.
        if (m_bFreeGame && (row == 0 || row == BAR_UNIT - 1)) {
            ++m_iDoneCount;
            continue;
        }
        unit->setIcon(targets[size_t(row)]);
        unit->UnitImageEnable(true);
        unit->setPos(row, [this] { OnBarStop(); });
    }
    if (m_iDoneCount >= BAR_UNIT && m_mother) {
        m_iDoneCount = 0;
        m_mother->onBarStop();
    }
}

// Called by each landing cell; the last of the column passes it on. The count is reset first,
// because the manager may start the next step within that call.
void CBarUnit::OnBarStop() {
    if (++m_iDoneCount < BAR_UNIT) return;
    m_iDoneCount = 0;
    if (m_mother) m_mother->onBarStop();
}

// Lifts the whole column off the board before the first free round and marks the outer columns as
// those that hold their end cells.
void CBarUnit::RemoveAssign(int column) {
    for (auto& unit : m_AryPlayUnit)
        if (unit) unit->setPosUp();
    m_bFreeGame = column == 0 || column == BAR_COUNT - 1;
}

// Between free rounds the held cells stay where they are and only the others are lifted.
void CBarUnit::ContinueRemoveAssign(int) {
    for (int row = 0; row < int(m_AryPlayUnit.size()); ++row)
        if (!m_bFreeGame || (row != 0 && row != BAR_UNIT - 1))
            if (PlayUnit* unit = cellAt(row)) unit->setPosUp();
}

void PlayBarUnit::describe(engine::Type<PlayBarUnit>& type) {
    type.base<CBarUnit>();
}

int PlayBarUnit::getExplosion() const {
    int n = 0;
    for (const auto& unit : m_AryPlayUnit)
        if (unit && unit->bExplosion()) ++n;
    return n;
}

// Starts this column's part of a cascade: the cells left standing fall, the blown ones return on
// top with the values in fresh, and the callback runs when all of them have landed.
void PlayBarUnit::setDown(int column, const std::vector<int>& fresh, EndCallBack callback) {
    m_CallBack = std::move(callback);
    if (!fresh.empty()) m_iAryReData = fresh;
    m_iExploCount = getExplosion();
    // The last column goes first: at a rate of 1, column 3 waits 0.05 s and column 0 waits 0.2 s.
    const float delay = 0.05f * float(BAR_COUNT - column) * GameRule::g_Rate;
    if (m_timerFake)
        m_timerFake->DelayTimeToDo(delay, base::Callback<>(lifetime(), [this] { CheckUnit(BAR_UNIT - 1); }));
    else
        CheckUnit(BAR_UNIT - 1);
}

// Walks from the bottom up; m_iDownCount is the number of gaps below the cell looked at next. With
// rows 1 and 3 blown, row 2 falls by one into row 3, then row 0 falls by two into row 2.
void PlayBarUnit::CheckUnit(int position) {
    m_iDownCount = 0;
    for (int p = position; p >= 1; --p) {
        PlayUnit* unit = cellAt(p);
        if (!unit || (!unit->bExplosion() && !unit->bFallDown())) continue;
        ++m_iDownCount;
        // Row 0 is a held cell in free rounds and must not fall into the gap.
        if (m_bFreeGame && p == 1) continue;
        PlayUnit* above = cellAt(p - 1);
        if (!above || above->bExplosion()) continue;
        above->setDown(m_iDownCount);
        // A cell that fell leaves a gap of its own. It is taken off here and counted again on the
        // next pass through the bFallDown mark.
        --m_iDownCount;
        above->bFallDown(true);
    }
    RecurrenceUnit();
}

void PlayBarUnit::RecurrenceUnit() {
    m_blown.clear();
    // The full list is needed before the first drop, since RecurOver compares its count with the
    // list's size.
    for (auto& unit : m_AryPlayUnit)
        if (unit && unit->bExplosion()) m_blown.push_back(unit);
    if (m_blown.empty()) {
        OnComplete();
        return;
    }
    m_iFallCount = 0;
    const int offset = m_bFreeGame ? 1 : 0;
    for (size_t k = 0; k < m_blown.size(); ++k) {
        PlayUnit* unit = m_blown[k].get();
        if (!unit) continue;
        // The blown cells fill the rows from the top, one row lower when row 0 is held. A cell
        // with no value left for it becomes kEmpty.
        unit->setIcon(k < m_iAryReData.size() ? m_iAryReData[k] : kEmpty);
        unit->UnitImageEnable(true);
        unit->setPos(int(k) + offset, [this] { RecurOver(); });
    }
}

void PlayBarUnit::RecurOver() {
    // Waits for the last new cell; the cells moved by setDown are not counted.
    if (++m_iFallCount < int(m_blown.size())) return;
    // The column's cells in their new row order: the new cells, the cells that fell, then those that stayed.
    const int first = m_bFreeGame ? 1 : 0;
    const int last = m_bFreeGame ? BAR_UNIT - 2 : BAR_UNIT - 1;
    std::vector<engine::Ref<PlayUnit>> moved, stayed;
    for (int p = first; p <= last; ++p) {
        PlayUnit* unit = cellAt(p);
        if (!unit || unit->bExplosion()) continue;
        (unit->bFallDown() ? moved : stayed).emplace_back(unit);
    }
    // With rows 1 and 3 blown, the new order is old rows 1, 3, 0, 2, which matches where the cells
    // now stand.
    std::vector<engine::Ref<PlayUnit>> order;
    if (m_bFreeGame) order.push_back(m_AryPlayUnit[0]);
    order.insert(order.end(), m_blown.begin(), m_blown.end());
    order.insert(order.end(), moved.begin(), moved.end());
    order.insert(order.end(), stayed.begin(), stayed.end());
    if (m_bFreeGame) order.push_back(m_AryPlayUnit[BAR_UNIT - 1]);
    // The order is taken over only when complete; with a cell missing the old one stays.
    if (order.size() == m_AryPlayUnit.size()) m_AryPlayUnit = std::move(order);
    OnComplete();
}

void PlayBarUnit::Reset() {
    for (auto& unit : m_AryPlayUnit)
        if (unit) {
            unit->bExplosion(false);
            unit->bFallDown(false);
        }
    m_iExploCount = m_iDownCount = m_iFallCount = 0;
    m_blown.clear();
}

void PlayBarUnit::OnComplete() {
    // The marks are cleared before the callback, so that the next cascade step doesn't find cells
    // still marked as blown or fallen.
    Reset();
    if (m_CallBack) {
        // Runs a copy, because the callback may lead to setDown, which replaces m_CallBack while
        // it is running.
        auto callback = m_CallBack;
        callback();
    }
}

// ---- The manager ----

void CBarManager::describe(engine::Type<CBarManager>& type) {
    type.field("m_listBarUnit", &CBarManager::m_listBarUnit).field("m_arySprite", &CBarManager::m_arySprite);
}

void CBarManager::Initial() {
    const slot::SpriteList sprites = spritesOf(m_arySprite);
    m_listLineTarget.clear();
    for (auto& bar : m_listBarUnit) {
        if (bar) bar->init(this, sprites);
        m_listLineTarget.emplace_back(size_t(bar ? bar->m_iUnitConut : BAR_UNIT), 0);
    }
}

void CBarManager::onBarStop() {
    // The first column down sets off its hook once for each landing of the board, in free rounds
    // too.
    if (++m_iDoneCount == 1 && m_onFirstLanded) m_onFirstLanded();
    if (m_iDoneCount < int(m_listBarUnit.size())) return;
    // Reset before the event, whose handlers may already start the next drop.
    m_iDoneCount = 0;
    m_funFinish.raise();
}

void PlayBarManager::describe(engine::Type<PlayBarManager>& type) {
    type.base<CBarManager>().field("m_vMorePos", &PlayBarManager::m_vMorePos);
}

void PlayBarManager::Initial() {
    // Comes first, since AddUnit can only collect cells that have been made.
    CBarManager::Initial();
    AddUnit();
}

void PlayBarManager::SetBarPos() {
    for (int i = 0; i < int(m_listBarUnit.size()); ++i)
        if (CBarUnit* bar = m_listBarUnit[size_t(i)].get())
            bar->transform().setLocalPosition(glm::vec3(-261, 200, 0) + m_vMorePos * float(i));
    AddUnit();
}

// Fills the table in the order in which the cells were made. That equals the row order only until
// a cascade has reordered a column; after that ResetPlayUnit is the one to use.
void PlayBarManager::AddUnit() {
    for (int i = 0; i < BAR_COUNT; ++i) {
        PlayBarUnit* bar =
            i < int(m_listBarUnit.size()) ? dynamic_cast<PlayBarUnit*>(m_listBarUnit[size_t(i)].get()) : nullptr;
        m_AryBarUnit[size_t(i)] = bar;
        for (int row = 0; row < BAR_UNIT; ++row)
            m_AryPlayUnit[size_t(cellOf(i, row))] = bar ? bar->getSlotUnit(row) : nullptr;
    }
}

// Cells waiting for their start delay or bouncing at the end of the fall don't count as running.
bool PlayBarManager::running() const {
    for (PlayUnit* unit : m_AryPlayUnit)
        if (unit && unit->state() == PlayUnit::ESTATE::FALLDOWN) return true;
    return false;
}

void PlayBarManager::StartRun() {
    // The old result is cleared before the fall starts, or the cells would count their passes at
    // once and land on old symbols.
    for (PlayUnit* unit : m_AryPlayUnit)
        if (unit) unit->clearResult();
    m_iDoneCount = 0;
    for (int i = 0; i < BAR_COUNT; ++i)
        if (PlayBarUnit* bar = m_AryBarUnit[size_t(i)])
            bar->StartRun(DELAY_SET_BAR_TIME * float(BAR_COUNT - i) * GameRule::g_Rate);
}

void PlayBarManager::SetResult(const Board& board) {
    m_iAryResult = board;
    for (int i = 0; i < BAR_COUNT; ++i)
        if (PlayBarUnit* bar = m_AryBarUnit[size_t(i)])
            bar->setResult({board.begin() + i * BAR_UNIT, board.begin() + (i + 1) * BAR_UNIT});
}

void PlayBarManager::ResetAssign(const Board& values) {
    // The login board can arrive before the table has been filled.
    if (!m_AryBarUnit[0]) AddUnit();
    for (int i = 0; i < BAR_COUNT; ++i) {
        const std::vector<int> column(values.begin() + i * BAR_UNIT, values.begin() + (i + 1) * BAR_UNIT);
        if (PlayBarUnit* bar = m_AryBarUnit[size_t(i)]) bar->ResetAssign(column);
        // Reversed as in the column, so the stored board agrees with what the cells show.
        for (int row = 0; row < BAR_UNIT; ++row)
            m_iAryResult[size_t(cellOf(i, row))] = column[size_t(BAR_UNIT - 1 - row)];
    }
}

engine::Task PlayBarManager::freeColumnAfter(int column, float seconds) {
    co_await engine::seconds(seconds);
    // The board is read after the wait, so the column gets the one held at that time.
    if (PlayBarUnit* bar = m_AryBarUnit[size_t(column)])
        bar->setFreeResult({m_iAryResult.begin() + column * BAR_UNIT, m_iAryResult.begin() + (column + 1) * BAR_UNIT});
}

void PlayBarManager::SetFreeResult(const Board& board) {
    m_iAryResult = board;
    m_iDoneCount = 0;
    for (int i = 0; i < BAR_COUNT; ++i) {
        // Stops a drop still waiting from the round before, which would otherwise set its column a
        // second time.
        stopTask(m_freeTasks[size_t(i)]);
        m_freeTasks[size_t(i)] =
            startTask(freeColumnAfter(i, DELAY_SET_FREEBAR_TIME * GameRule::g_Rate * float(3 - i)));
    }
}

// Rebuilds the table and the board from the cells as they now stand in their rows. The symbols
// shown become the board for the next evaluation; a missing cell counts as kEmpty.
void PlayBarManager::ResetPlayUnit() {
    for (int i = 0; i < BAR_COUNT; ++i)
        for (int row = 0; row < BAR_UNIT; ++row) {
            PlayBarUnit* bar = m_AryBarUnit[size_t(i)];
            PlayUnit* unit = bar ? bar->cellAt(row) : nullptr;
            m_AryPlayUnit[size_t(cellOf(i, row))] = unit;
            m_iAryResult[size_t(cellOf(i, row))] = unit ? unit->iIconIndex() : kEmpty;
        }
}

}  // namespace GameService007
