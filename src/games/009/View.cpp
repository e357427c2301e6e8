/*
 * Drives a spin from running reels to the last win round. While the reels run, the overlay cells
 * are hidden; on landing they show round 0, and the sequence then plays one win entry after
 * another. Each step tells its cells to animate, counts their end callbacks, and moves on when the
 * last one arrives: wins if any, then bonus if any, then the score, whose handler in the view
 * calls back to start the next entry. The entry index moves only when the score is due, since the
 * next board and multipliers are read at index plus one.
 */
#include "games/009/View.h"

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService009 {

// ---- Badges ----

VRateAni* VRateAni::GetInstance() {
    GameSerivice09View* view = engine::SceneSingleton<GameSerivice09View>::get();
    return view ? &view->badges() : nullptr;
}

void VRateAni::Initial(std::vector<engine::Ref<PlayUnit>> cells) {
    m_AryPlayUnit = std::move(cells);
    for (int h = 0; h < kHeads / 2; ++h)
        if (PlayUnit* unit = head(h)) unit->SetRatePos();
}

PlayUnit* VRateAni::head(int index) const {
    // `index` must be below `kHeads`; a head whose cell is not in the list gives null, which the
    // loops below skip.
    const int cell = GameRule::m_LineHead[size_t(index)];
    return cell < static_cast<int>(m_AryPlayUnit.size()) ? m_AryPlayUnit[size_t(cell)].get() : nullptr;
}

void VRateAni::ShowRate() {
    for (int h = 0; h < kHeads; ++h)
        if (PlayUnit* unit = head(h)) unit->ShowRate();
}

void VRateAni::FateRate() {
    for (int h = 0; h < kHeads; ++h)
        if (PlayUnit* unit = head(h)) unit->FateRate();
}

void VRateAni::WinRate() {
    for (int h = 0; h < kHeads; ++h)
        if (PlayUnit* unit = head(h)) unit->JumpRate();
}

void VRateAni::SetRates(const Rates& rates) {
    for (int h = 0; h < kHeads; ++h)
        if (PlayUnit* unit = head(h)) unit->SetRate(rates[size_t(h)]);
}

// ---- The round sequence ----

PlayUnit* VAniMgr::cell(int index) const {
    return index >= 0 && index < static_cast<int>(m_AryPlayUnit.size()) ? m_AryPlayUnit[size_t(index)].get() : nullptr;
}

const Board* VAniMgr::nextBoard() const {
    const auto& boards = m_AllWinData->m_ResultData.m_listAryiIconData;
    return size_t(m_iDataCount + 1) < boards.size() ? &boards[size_t(m_iDataCount + 1)] : nullptr;
}

const Rates* VAniMgr::nextRates() const {
    const auto& rates = m_AllWinData->m_ResultData.m_listAryiRateData;
    return size_t(m_iDataCount + 1) < rates.size() ? &rates[size_t(m_iDataCount + 1)] : nullptr;
}

// `wins` must hold at least one entry, as `DoAni(0)` indexes the list unchecked. The shared
// pointer is kept for the whole run because `m_NowWinData` points into its list.
void VAniMgr::PlayAni(std::shared_ptr<AllWinData> wins, std::function<void()> done) {
    m_AllWinData = std::move(wins);
    m_AniCallBack = std::move(done);
    m_cellEnds.start();
    DoAni(0);
}

void VAniMgr::DoAni(int index) {
    m_NowWinData = &m_AllWinData->m_listWinData[size_t(index)];
    m_iDataCount = index;
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::ROUND);
    // A bonus without line wins has no cells to explode first, so it goes straight to the bonus
    // animation; with both, the wins play and `AniBack` leads on to the bonus.
    if (m_NowWinData->m_bBonus && m_NowWinData->m_listSingleWinData.empty())
        DoBonusAni();
    else
        DoWinAni();
}

// Marks cells rather than walking the wins directly, so a cell shared by two winning lines is
// animated and waited for once.
void VAniMgr::setWinUnit() {
    m_bUnitWin.fill(false);
    for (const SingleWinData& win : m_NowWinData->m_listSingleWinData)
        for (int c : win.m_listAryiWinUnit)
            if (c >= 0 && c < kCells) m_bUnitWin[size_t(c)] = true;
}

void VAniMgr::DoWinAni() {
    setWinUnit();
    m_cellEnds.start();
    const Board* next = nextBoard();
    engine::Ref<SoundMgr> sound = m_SoundMgr;
    const auto boom = [sound] {
        if (sound) sound->PlaySound(SoundMgr::BOOM);
    };
    int a = 0;
    for (int c = 0; c < kCells; ++c) {
        if (!m_bUnitWin[size_t(c)]) continue;
        PlayUnit* unit = cell(c);
        if (!unit) continue;
        // The stagger counts winning cells, not cell numbers: the first is given 1.25 for its win
        // and 1.75 for its symbol change, the second 1.30 and 1.80. The change thus trails the win
        // by 0.5 for every cell.
        ++a;
        unit->DoWinAni(1.2f + 0.05f * float(a), 0.8f, [this] { AniBack(); });
        // Without a next board the cell plays its win but gets no new symbol.
        if (next) unit->ChangeIcon(1.7f + 0.05f * float(a), (*next)[size_t(c)], boom);
        m_cellEnds.expect();
    }
    if (m_RateAni) m_RateAni->WinRate();
    // No cell to wait for (a machine without its cells): the round goes on at once.
    m_cellEnds.started([this] { AniBack(); });
}

void VAniMgr::AniBack() {
    if (!m_cellEnds.arrive()) return;
    if (VRateAni* badges = m_RateAni) {
        // The shown badges are told to fade before the next multipliers replace theirs; they are
        // called back only if another entry follows.
        badges->FateRate();
        if (const Rates* rates = nextRates()) badges->SetRates(*rates);
        if (m_iDataCount + 1 < static_cast<int>(m_AllWinData->m_listWinData.size())) badges->ShowRate();
    }
    // Returning before the index moves lets `DoBonusExplosion` still read this entry's next board;
    // the score is then added once, in `BonusExplosionBack`.
    if (m_NowWinData->m_bBonus) {
        DoBonusAni();
        return;
    }
    // Must precede `m_AddScore`: the view's handler calls `OnAddScoreEnd` within the same call,
    // which takes the new index as the entry to play.
    m_iDataCount += 1;
    if (m_AddScore) m_AddScore(m_NowWinData->iWinScore, m_iDataCount);
}

void VAniMgr::DoBonusAni() {
    m_cellEnds.start();
    for (int c : m_NowWinData->m_listAryiBonusUnit)
        if (PlayUnit* unit = cell(c)) {
            m_cellEnds.expect();
            unit->DoBonusAni(0, 2, [this] { BonusAniBack(); });
        }
    m_cellEnds.started([this] { BonusAniBack(); });
}

void VAniMgr::BonusAniBack() {
    if (!m_cellEnds.arrive()) return;
    if (m_BonusCallBack) m_BonusCallBack();
}

void VAniMgr::DoBonusExplosion() {
    // Returning when no entry is loaded keeps a bonus end that arrives outside a sequence from
    // reading null data.
    if (!m_AllWinData || !m_NowWinData) return;
    const Board* next = nextBoard();
    engine::Ref<SoundMgr> sound = m_SoundMgr;
    const auto boom = [sound] {
        if (sound) sound->PlaySound(SoundMgr::BOOM);
    };
    m_cellEnds.start();
    int k = 0;
    for (int c : m_NowWinData->m_listAryiBonusUnit) {
        PlayUnit* unit = cell(c);
        if (!unit) continue;
        ++k;
        m_cellEnds.expect();
        unit->DoBonusExplosion(0.05f * float(k), 0.8f, [this] { BonusExplosionBack(); });
        if (next) unit->ChangeIcon(0.5f + 0.05f * float(k), (*next)[size_t(c)], boom);
    }
    m_cellEnds.started([this] { BonusExplosionBack(); });
}

void VAniMgr::BonusExplosionBack() {
    if (!m_cellEnds.arrive()) return;
    m_iDataCount += 1;
    // A bonus entry that won nothing skips the score step, and with it the win sound and the
    // panel's total, and goes on to the next entry.
    if (m_NowWinData->iWinScore <= 0 || !m_AddScore)
        OnAddScoreEnd();
    else
        m_AddScore(m_NowWinData->iWinScore, m_iDataCount);
}

void VAniMgr::OnAddScoreEnd() {
    if (!m_AllWinData) return;
    if (m_iDataCount < static_cast<int>(m_AllWinData->m_listWinData.size())) {
        DoAni(m_iDataCount);
        return;
    }
    // State is cleared and the callback moved to a local before it runs, so `running()` is already
    // false and the callback may start another `PlayAni` without overwriting the function being
    // executed.
    m_AllWinData = nullptr;
    m_NowWinData = nullptr;
    if (auto done = std::move(m_AniCallBack)) done();
}

// ---- The view ----

void GameSerivice09View::describe(engine::Type<GameSerivice09View>& type) {
    type.base<GameCommon::MvcView<ResultData, AllWinData>>()
        .field("m_pBgCreater", &GameSerivice09View::m_pBgCreater)
        .field("m_pArrow", &GameSerivice09View::m_pArrow)
        .field("m_pEffect", &GameSerivice09View::m_pEffect)
        .field("m_SoundMgr", &GameSerivice09View::m_SoundMgr);
}

void GameSerivice09View::Initial(slot::CGameControlMgr* panel) {
    m_ControllerMgr = panel;
    if (m_pBgCreater) {
        engine::Object& bg = world().clone(*m_pBgCreater, &object(), false);
        bg.setActive(true);
    }
    // The reel machine stands under the view's "Bar"; the arrows find it as they wake.
    if (engine::Object* bar = object().findChild("Bar")) m_Bar = bar->getComponentInChildren<CBarMachine>(true);
    if (m_pArrow) {
        engine::Object& arrows = world().clone(*m_pArrow, &object(), false);
        engine::placeUnder(arrows, &object());
        arrows.setActive(true);
    }
    if (m_pEffect) {
        engine::Object& effect = world().clone(*m_pEffect, &object(), false);
        engine::placeUnder(effect, &object());
        effect.setActive(true);
    }
    std::vector<engine::Ref<PlayUnit>> cells;
    if (CBarMachine* machine = m_Bar.get()) {
        machine->m_funFinish.add(barStopCallBack());
        machine->SetBarPos();
        // The cells must be created before the loop below collects them; their order makes the
        // list index the board's cell number.
        machine->CreatePlayUnit();
        machine->setPlayUnitActive(false);
        machine->SetSoundMgr(m_SoundMgr.get());
        for (int c = 0; c < machine->cellCount(); ++c) cells.emplace_back(machine->cell(c));
    }
    m_AniMgr.m_AryPlayUnit = cells;
    m_AniMgr.m_SoundMgr = m_SoundMgr;
    m_RateAni.Initial(cells);
    m_AniMgr.m_RateAni = &m_RateAni;
    engine::Ref<GameSerivice09View> self(this);
    m_AniMgr.m_AddScore = [self](int32_t score, int round) {
        if (self) self->AddScore(score, round);
    };
    m_AniMgr.m_BonusCallBack = [self] {
        if (self) self->CallBonus();
    };
    m_timerFake = &object().addComponent<UTimer_Test::DelayTimer>();
}

void GameSerivice09View::OnEnterGame() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic();
}

void GameSerivice09View::InitBarData(const ResultData& board) {
    if (m_Bar && !board.m_listAryiIconData.empty()) m_Bar->ResetAssign(board.m_listAryiIconData.front());
}

void GameSerivice09View::Update() {
    if (!m_Bar) return;
    const float dt = world().clock().deltaTime();
    for (int c = 0; c < m_Bar->cellCount(); ++c)
        if (PlayUnit* unit = m_Bar->cell(c)) unit->UpdateTick(dt);
}

void GameSerivice09View::StartRun() {
    if (CBarMachine* machine = m_Bar.get()) {
        machine->setPlayUnitActive(false);
        machine->BarStartRun();
    }
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(true, 0);
}

bool GameSerivice09View::stopReelsOn(const ResultData& result) {
    m_ResulitData = result;
    return stopOnFirstBoard(m_Bar.get(), result.m_listAryiIconData);
}

void GameSerivice09View::reelsStopped() {
    if (m_Bar) m_Bar->setPlayUnitActive(true);
    const auto& boards = m_ResulitData.m_listAryiIconData;
    // The reels, hidden under the cells, rest on the last round's board for the next spin.
    if (m_Bar && !boards.empty()) {
        // This also writes the last board onto the cells, so the loop below must follow it: with
        // three rounds the reels keep board 2 and the cells return to board 0.
        m_Bar->ResetAssign(boards.back());
        // The cells show round 0, on which the reels stopped.
        for (int c = 0; c < kCells; ++c)
            if (PlayUnit* unit = m_Bar->cell(c)) unit->setIcon(boards.front()[size_t(c)], false);
    }
    if (!m_ResulitData.m_listAryiRateData.empty()) m_RateAni.SetRates(m_ResulitData.m_listAryiRateData.front());
    m_RateAni.ShowRate();
}

void GameSerivice09View::rollMusicOff() {
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(false, 0);
}

void GameSerivice09View::bonusMusic() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic();
}

void GameSerivice09View::OnWinAniOver() {
    // A final bonus entry without line wins never passes `AniBack`, so its badges have not been
    // faded yet.
    m_RateAni.FateRate();
    winAniOver();
}

void GameSerivice09View::CallBonus() {
    if (m_SoundMgr) m_SoundMgr->DestroyBGMusic();
    callBonus();
}

void GameSerivice09View::AddScore(int32_t score, int) {
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::WIN, 0.7f);
    if (m_ControllerMgr) m_ControllerMgr->setTotalWin(score);
    // Starts the next entry inside this call, or runs the end callback after the last one.
    m_AniMgr.OnAddScoreEnd();
}

void GameSerivice09View::SetBigWin(engine::Object* go) {
    // The entry has placed it over the whole machine.
    m_BigWin = go ? go->getComponentInChildren<slot::CGameControlBigWin>(true) : nullptr;
}

}  // namespace GameService009
