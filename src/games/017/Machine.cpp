/*
 * Runs nine one-cell reels with a still cell and a lock over each. While reels turn, the still
 * cells are hidden; once the last running reel has stopped they are shown again and one of two
 * events is raised, depending on whether the run was normal or special. Landings and stops are
 * counted separately against the same number of running reels. Cell wins and locks are timed
 * effects, which advance when UpdateTick is called and report their end through a callback.
 */
#include "games/017/Machine.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/coins/CCoinAniMgr.h"

namespace GameService017 {

// ---- Pictures ----

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.base<slot::SpritePool>().field("m_Sprite", &SpriteGroup::m_Sprite);
}

// ---- Cells ----

void PlayUnit::describe(engine::Type<PlayUnit>& type) {
    type.base<slot::CSlotUnit>().field("m_imgIcon", &PlayUnit::m_imgIcon).field("m_Animator", &PlayUnit::m_Animator);
}

// Parts already assigned are kept. A cell without an animator gets an empty one, which is why
// playFX and stopFX ask for a state before they play it.
void PlayUnit::Init() {
    if (!m_imgIcon) m_imgIcon = object().getComponent<engine::Image>();
    if (!m_Animator) m_Animator = object().getComponent<engine::Animator>();
    if (!m_Animator) m_Animator = &object().addComponent<engine::Animator>();
    if (!m_SpriteGroup) m_SpriteGroup = world().findObjectOfType<SpriteGroup>(true);
}

void PlayUnit::setIcon(int index, bool) {
    if (index < 0) return;
    // Mapped before the range check, so that the held seven is looked up as a 7 and not under its
    // own number.
    index = shownSymbol(index);
    if (!m_SpriteGroup || !m_imgIcon) return;
    const auto& sprites = m_SpriteGroup->m_Sprite;
    if (index >= static_cast<int>(sprites.size())) return;
    // Set only once a picture is found, so a refused index leaves the number and the picture on
    // show in agreement; PlayAni hands this number to the effect.
    m_iIconIndex = index;
    m_imgIcon->setSprite(sprites[size_t(index)].shared());
}

void PlayUnit::SetUnitEnable(bool on) {
    if (m_imgIcon) m_imgIcon->setEnabled(on);
}

void PlayUnit::PlayAni(float seconds, slot::IFXAnis& effect, std::function<void()> done) {
    m_effect.start(seconds, effect, 0, m_iIconIndex, std::move(done));
}

void PlayUnit::DoWinAni(float seconds, std::function<void()> done) {
    PlayAni(seconds, *this, std::move(done));
}

void PlayUnit::playFX(int, int) {
    if (m_Animator && m_Animator->hasState("Win")) m_Animator->Play("Win", -1, 0);
}

void PlayUnit::stopFX(int) {
    if (m_Animator && m_Animator->hasState("Idle")) m_Animator->Play("Idle", -1, 0);
    if (m_imgIcon) m_imgIcon->setNativeSize();
}

// ---- Locks ----

void Lock::describe(engine::Type<Lock>& type) {
    type.field("m_imgLock", &Lock::m_imgLock)
        .field("m_Animator", &Lock::m_Animator)
        .field("m_bFreeLock", &Lock::m_bFreeLock)
        .field("m_bPlayAni", &Lock::m_bPlayAni);
}

void Lock::DoLock(float seconds, std::function<void()> done, bool bPlayAni, bool bFree) {
    // Stored before the effect starts, because playFX reads it to decide on the stamp.
    m_bPlayAni = bPlayAni;
    if (!m_bFreeLock) m_effect.start(seconds, *this, 0, 0, std::move(done));
    // Set after the start, so the lock that asks for it still runs and reports its end; from the
    // next call on, nothing starts and `done` is dropped.
    if (bFree) m_bFreeLock = true;
}

void Lock::PlayAni(float seconds, slot::IFXAnis& effect, std::function<void()> done) {
    m_effect.start(seconds, effect, 0, 0, std::move(done));
}

void Lock::playFX(int, int) {
    // CloseLock switches the whole object off, so a new lock has to switch it on again first.
    object().setActive(true);
    if (!m_bPlayAni && m_Animator && m_Animator->hasState("LockSoon")) m_Animator->Play("LockSoon", -1, 0);
}

void Lock::stopFX(int) {
    if (m_imgLock) {
        m_imgLock->setEnabled(true);
        m_imgLock->transform().setLocalScale({1, 1, 1});
    }
}

void Lock::CloseLock() {
    object().setActive(false);
}

bool Lock::shown() const {
    return object().activeSelf();
}

// ---- Lines ----

void LineMgr::describe(engine::Type<LineMgr>& type) {
    type.field("m_imgLine", &LineMgr::m_imgLine);
}

// An empty entry in the list counts as no line, so ShowLine and shown can take a number from
// outside the range without harm.
bool LineMgr::CkeckLine(int index) const {
    return index >= 0 && index < static_cast<int>(m_imgLine.size()) && m_imgLine[size_t(index)];
}

void LineMgr::ShowLine(int line) {
    if (CkeckLine(line)) m_imgLine[size_t(line)]->object().setActive(true);
}

void LineMgr::ShowLine(const std::vector<int>& lines) {
    for (const int line : lines) ShowLine(line);
}

void LineMgr::CloseAllLine() {
    for (auto& image : m_imgLine)
        if (image) image->object().setActive(false);
}

bool LineMgr::shown(int line) const {
    return CkeckLine(line) && m_imgLine[size_t(line)]->object().activeSelf();
}

// ---- Reels ----

void CBarMachine::describe(engine::Type<CBarMachine>& type) {
    type.base<slot::CBarManager>()
        .field("m_pPlayUnit", &CBarMachine::m_pPlayUnit)
        .field("m_AryLock", &CBarMachine::m_AryLock)
        .field("m_fDelay", &CBarMachine::m_fDelay)
        .field("m_fSpecialDelay", &CBarMachine::m_fSpecialDelay)
        .field("m_fStopTime", &CBarMachine::m_fStopTime)
        .field("m_fSpecialStopTime", &CBarMachine::m_fSpecialStopTime);
}

void CBarMachine::CreatePlayUnit() {
    // The landing callback holds a reference that it tests, so a reel that lands after the machine
    // is gone does nothing.
    engine::Ref<CBarMachine> self(this);
    const auto landed = [self] {
        if (self) self->BarTouchGround();
    };
    m_cells.setUp<PlayUnit>(*this, m_pPlayUnit.get(), 1, landed, [](int, PlayUnit& unit) { unit.Init(); });
    setPlayUnitActive(false);
    for (auto& lock : m_AryLock)
        if (lock) lock->CloseLock();
}

void CBarMachine::StartRun() {
    m_bSpecialRun = false;
    m_iRunCount = int(m_listBarUnit.size());
    m_iBarDown = 0;
    m_iDoneCount = 0;
    setPlayUnitActive(false);
    for (size_t k = 0; k < m_listBarUnit.size(); ++k)
        if (auto* reel = m_listBarUnit[k].get()) {
            // The reels start one after another: at the default 0.1 seconds, reel 0 starts at once
            // and reel 8 waits 0.8.
            reel->m_fDelayTime = m_fDelay * float(k);
            reel->m_fStopTime = m_fStopTime;
        }
    BarStartRun();
}

void CBarMachine::SetResult(const Board& board) {
    m_bSpecialRun = false;
    m_iBarDown = 0;
    m_iRunCount = int(m_listBarUnit.size());
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(kCells); ++k) {
        m_targets[k] = {shownSymbol(board[k])};
        if (PlayUnit* unit = cell(int(k))) unit->setIcon(board[k]);
        // The reel is given the address of its target, so the targets are kept in a member and not
        // in a local.
        if (auto* reel = m_listBarUnit[k].get()) reel->setTarget(&m_targets[k]);
    }
}

void CBarMachine::SetSprcial(bool special, const std::array<bool, kCells>& locks, const Board&) {
    m_iRunCount = kCells;
    if (!special) return;
    // A held cell counts as 1, so three locks leave six reels to wait for.
    for (const bool locked : locks) m_iRunCount -= locked;
}

// The hidden still cells already take the new board's symbols here, the locked ones too, so they
// are right when finishRun shows them. A locked reel is neither turned nor given a new picture: it
// has to show its symbol beforehand.
void CBarMachine::SetSpecialRun(const std::array<bool, kCells>& locks, const Board& board) {
    Lobby::CCoinAniMgr::Instance().setCoinFadeOut();
    m_iBarDown = 0;
    m_iDoneCount = 0;
    m_iRunCount = 0;
    m_bSpecialRun = true;
    setPlayUnitActive(false);
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(kCells); ++k) {
        m_targets[k] = {shownSymbol(board[k])};
        if (PlayUnit* unit = cell(int(k))) unit->setIcon(board[k]);
        if (locks[k]) continue;
        if (auto* reel = m_listBarUnit[k].get()) {
            reel->m_fStopTime = m_fSpecialStopTime;
            // The delay uses the count before it is raised, so locked cells leave no gap: with
            // cells 0 and 2 locked, reels 1, 3 and 4 wait 0, 0.12 and 0.24 seconds at the default
            // delay.
            reel->m_fDelayTime = m_fSpecialDelay * float(m_iRunCount);
            ++m_iRunCount;
            reel->setRun(&m_targets[k]);
        }
    }
    if (m_iRunCount > 0) return;
    // Every cell held: nothing turns, and the run is over at once.
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(false, 0);
    finishRun();
}

void CBarMachine::ResetAssign(const Board& board) {
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(kCells); ++k) {
        m_targets[k] = {shownSymbol(board[k])};
        if (auto* reel = m_listBarUnit[k].get()) reel->ResetAssign(m_targets[k]);
    }
}

// Counts landings. With seven reels running the first six return here, and the seventh plays the
// landing sound and stops the roll loop.
void CBarMachine::BarTouchGround() {
    if (++m_iBarDown < m_iRunCount) return;
    m_iBarDown = 0;
    if (m_SoundMgr) {
        m_SoundMgr->PlaySound(SoundMgr::LAND);
        m_SoundMgr->PlayRollMusic(false, 0);
    }
}

// Counts stops, apart from the landings above; the last running reel to stop ends the run.
void CBarMachine::onBarStop() {
    if (++m_iDoneCount < m_iRunCount) return;
    finishRun();
}

void CBarMachine::finishRun() {
    // The count is cleared and the cells are shown before the event, since a listener may start
    // the next special run from inside it.
    m_iDoneCount = 0;
    setPlayUnitActive(true);
    if (m_bSpecialRun)
        m_RunFinish.raise();
    else
        m_Finish.raise();
}

}  // namespace GameService017
