/*
 * Moves the symbol cells that lie over the reels and turns their final order back into a board. In
 * a cascade step a reel counts its cells flagged as exploded, lets the others fall, reuses the
 * flagged ones as new symbols dropping in from above, then sorts its cell array and reports
 * through the callback. Once the reels are done, ResetPlayUnit reads the symbols back, so array
 * order must match screen order by then. Row 0 is the top row, and heights go down by UNIT_HEIGHT
 * per row.
 */
#include "games/011/Reels.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "games/011/SoundMgr.h"

namespace GameService011 {

// ---- The cell ----

void PlayUnit::describe(engine::Type<PlayUnit>& type) {
    type.field("m_fx", &PlayUnit::m_fx).field("m_GameNo", &PlayUnit::m_GameNo);
}

namespace {

// A skin already on the cell is reused, so calling Init again does not add a second one.
template <class Skin>
IAniUnit* skinOf(engine::Object& cell) {
    Skin* skin = cell.getComponent<Skin>();
    return skin ? skin : &cell.addComponent<Skin>();
}

}  // namespace

void PlayUnit::Init() {
    engine::Object& cell = object();
    switch (m_GameNo) {
        case GAMENO::GAME_11:
            m_AniUnit = skinOf<AniUnit_11>(cell);
            break;
        case GAMENO::GAME_22:
            m_AniUnit = skinOf<AniUnit_22>(cell);
            break;
        case GAMENO::GAME_33:
            m_AniUnit = skinOf<AniUnit>(cell);
            break;
        case GAMENO::GAME_52:
            m_AniUnit = skinOf<AniUnit_52>(cell);
            break;
        case GAMENO::GAME_76:
            m_AniUnit = skinOf<AniUnit_76>(cell);
            break;
        default:
            // No skin is added here, so m_AniUnit may stay null.
            m_AniUnit = cell.getComponent<SkinUnit>();
            break;
    }
    // m_AniUnit is a raw interface pointer and cannot tell whether its component still exists; the
    // Ref can, which is why the calls below test both.
    m_skinRef = dynamic_cast<engine::Component*>(m_AniUnit);
    if (m_AniUnit) m_AniUnit->Init();
}

void PlayUnit::setIcon(int symbol) {
    // Kept even without a skin, since ResetPlayUnit builds the board from this value.
    m_iIconIndex = symbol;
    if (m_skinRef && m_AniUnit) m_AniUnit->setIcon(symbol);
}

void PlayUnit::setEnable(bool on) {
    if (m_skinRef && m_AniUnit) m_AniUnit->setEnable(on);
}

void PlayUnit::setPosUp() {
    // A move still running would overwrite the height set below.
    m_move.kill();
    glm::vec3 at = transform().localPosition();
    at.y = UNIT_HEIGHT;
    transform().setLocalPosition(at);
}

void PlayUnit::setDown(int rows) {
    // Counted from where the cell is now: from row 0 at y = 0, two rows down gives −332, the
    // height of row 2. The time is m_fx however many rows it falls.
    const float to = transform().localPosition().y - UNIT_HEIGHT * float(rows);
    m_move = engine::tween::moveLocalAxis(transform(), 1, to, m_fx).setEase(engine::Ease::Linear);
}

void PlayUnit::setPos(int row, float seconds, float delay, std::function<void()> done) {
    // The target is absolute, unlike in setDown: row 1 is y = −166 wherever the cell starts.
    m_move = engine::tween::moveLocalAxis(transform(), 1, -UNIT_HEIGHT * float(row), seconds)
                 .setEase(engine::Ease::Linear)
                 .setDelay(delay)
                 .onComplete(std::move(done));
}

// The skin receives `done`; without a live skin nothing plays and `done` is not called. The same
// holds for PlayBonus and PlayExpAni.
void PlayUnit::DoWinAni(float seconds, std::function<void()> done) {
    if (m_skinRef && m_AniUnit) m_AniUnit->DoWinAni(seconds, std::move(done));
}

void PlayUnit::PlayBonus(float seconds, std::function<void()> done) {
    if (m_skinRef && m_AniUnit) m_AniUnit->PlayBonus(seconds, std::move(done));
}

void PlayUnit::PlayExpAni(float seconds, std::function<void()> done) {
    if (m_skinRef && m_AniUnit) m_AniUnit->PlayExpAni(seconds, std::move(done));
}

void PlayUnit::UpdateTick(float deltaTime) {
    if (m_skinRef && m_AniUnit) m_AniUnit->UpdateTick(deltaTime);
}

// ---- One reel ----

void CBarUnit::describe(engine::Type<CBarUnit>& type) {
    type.base<slot::CBarUnit>();
}

void CBarUnit::Awake() {
    m_funOnStop.add(base::Callback<>(lifetime(), [this] { OnStop(); }));
    m_timerfake = &object().addComponent<UTimer_Test::DelayTimer>();
}

void CBarUnit::OnStop() {
    if (SoundMgr* s = SoundMgr::GetInstance()) s->PlaySound(SoundMgr::STOP);
}

void CBarUnit::setPlayUnit(int index, PlayUnit* cell) {
    if (index >= 0 && index < BAR_UNIT) m_AryPlayUnit[size_t(index)] = cell;
}

int CBarUnit::getExplosion() {
    // Counted afresh on each call, so repeated calls do not add up.
    m_iExploCount = 0;
    for (const auto& cell : m_AryPlayUnit)
        if (cell && cell->bExplosion()) ++m_iExploCount;
    return m_iExploCount;
}

void CBarUnit::setDown(int index, const std::array<int, BAR_UNIT>& symbols, EndCallBack done) {
    // Callback and symbols are stored first, because without a timer fall runs at once. With one,
    // the reels start in turn: reel 0 after 0 s, reel 4 after 0.2 s.
    m_CallBack = std::move(done);
    m_iAryReData = symbols;
    getExplosion();
    const float delay = float(index) * kReelDelay;
    if (!m_timerfake) return fall();
    m_timerfake->DelayTimeToDo(delay, base::Callback<>(lifetime(), [this] { fall(); }));
}

void CBarUnit::fall() {
    // The survivors, from the bottom up, fall by the removed cells below them.
    m_iDownCount = 0;
    // Going upwards, the count at each survivor is the number of gaps below it. With rows 0 and 2
    // removed, row 2 makes it 1, the cell in row 1 falls one row, and row 0 makes it 2.
    for (int row = BAR_UNIT - 1; row >= 0; --row) {
        PlayUnit* cell = m_AryPlayUnit[size_t(row)].get();
        if (!cell) continue;
        if (cell->bExplosion()) {
            ++m_iDownCount;
        } else if (m_iDownCount > 0) {
            cell->setDown(m_iDownCount);
            cell->bFallDown(true);
        }
    }
    // With nothing removed no drop would ever call arrived, so the step is completed here.
    if (m_iExploCount == 0) return OnComplete();
    // The removed cells, top first, drop in to rows 0 to e − 1 and arrive together.
    m_iFallCount = 0;
    int d = 0;
    const float fx = m_AryPlayUnit[0] ? m_AryPlayUnit[0]->m_fx : 0.1f;
    for (const auto& ref : m_AryPlayUnit) {
        PlayUnit* cell = ref.get();
        if (!cell || !cell->bExplosion()) continue;
        // `d` is both the symbol's index and the landing row, so the first removed cell from the
        // top takes symbol 0 and lands in row 0.
        cell->setIcon(m_iAryReData[size_t(d)]);
        cell->setEnable(true);
        // From one row above the reel, row d is d + 1 rows away, so the cells drop at equal speed.
        // With two removed and fx = 0.1, the first waits 0.1 s and falls 0.1 s, the second falls
        // 0.2 s at once; both land at 0.2 s.
        cell->setPos(d, fx * float(d + 1), fx * float(m_iExploCount - d - 1), [self = engine::Ref<CBarUnit>(this)] {
            if (self) self->arrived();
        });
        ++d;
    }
}

void CBarUnit::arrived() {
    // Only the last cell to land goes on to the sorting.
    if (++m_iFallCount < m_iExploCount) return;
    // Top to bottom: the new cells, then those that fell, then those that stayed.
    const auto rank = [](const PlayUnit* cell) {
        // With A, B, C from the top and A and C removed, the order becomes A, C, B: the new cells
        // in rows 0 and 1, B fallen to row 2. Null cells rank 3, which the loop leaves out, so
        // empty slots end up last.
        return !cell ? 3 : cell->bExplosion() ? 0 : cell->bFallDown() ? 1 : 2;
    };
    std::array<engine::Ref<PlayUnit>, BAR_UNIT> order{};
    size_t k = 0;
    for (int r = 0; r < 3; ++r)
        for (const auto& cell : m_AryPlayUnit)
            if (rank(cell.get()) == r) order[k++] = cell;
    m_AryPlayUnit = order;
    OnComplete();
}

void CBarUnit::OnComplete() {
    // Counts and flags are cleared only now, since the sorting in arrived still reads the flags.
    m_iExploCount = m_iDownCount = m_iFallCount = 0;
    for (const auto& cell : m_AryPlayUnit)
        if (cell) {
            cell->bExplosion(false);
            cell->bFallDown(false);
        }
    // Moved to a local before the call, so `done` may start another step and store its own
    // callback.
    if (auto done = std::move(m_CallBack)) done();
}

// ---- The reel set ----

void CBarManager::describe(engine::Type<CBarManager>& type) {
    type.base<CoveredReels>()
        .field("m_vMorePos", &CBarManager::m_vMorePos)
        .field("m_iAutoStopTick", &CBarManager::m_iAutoStopTick)
        .field("m_iMoreTick", &CBarManager::m_iMoreTick);
}

void CBarManager::SetBarPos() {
    for (size_t k = 0; k < m_listBarUnit.size(); ++k)
        if (slot::CBarUnit* reel = m_listBarUnit[k].get())
            reel->transform().setLocalPosition(kFirstReel + float(k) * m_vMorePos);
    // The reels are placed again on each call, but the cells are laid only once.
    if (!m_bPlaced) Init();
}

void CBarManager::Init() {
    m_bPlaced = true;
    layCells([](int, PlayUnit& cell) { cell.Init(); });
}

void CBarManager::StartRun() {
    startReels(m_iAutoStopTick, m_iMoreTick);
}

void CBarManager::ResetAssign(const Board& board) {
    m_iAryResult = board;
    assignBoard(board, BAR_UNIT);
}

void CBarManager::ResetPlayUnit() {
    const auto reels = AryBarUnit();
    for (int reel = 0; reel < BAR_COUNT; ++reel) {
        if (!reels[size_t(reel)]) continue;
        for (int k = 0; k < BAR_UNIT; ++k) {
            PlayUnit* cell = reels[size_t(reel)]->cells()[size_t(k)].get();
            // Reel 2, row 1 goes to index 7. A missing cell gives kEmpty, while a missing reel
            // keeps its old entries.
            m_AryPlayUnit[size_t(reel * BAR_UNIT + k)] = cell;
            m_iAryResult[size_t(reel * BAR_UNIT + k)] = cell ? cell->iIconIndex() : kEmpty;
        }
    }
    ResetAssign(m_iAryResult);
}

}  // namespace GameService011
