/*
 * Runs the reels and the effects on their cells. StartRun sets the reels going and SetResult gives
 * them their targets, while SetSpecialRun does both for the cells that are not locked. One index k
 * stands for a board entry, its reel and its PlayUnit. The units stay hidden while reels run;
 * landings and stops are counted against m_iRunCount, and the last of them ends the rolling sound,
 * shows the units and raises m_Finish or m_RunFinish. A unit's flash and win effects start through
 * play, with pictures taken from SpriteGroup.
 */
#include "games/012/Machine.h"

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "slot/reels/CBarUnit.h"

namespace GameService012 {

// ---- Pictures ----

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.base<slot::SpritePool>()
        .field("m_Sprite", &SpriteGroup::m_Sprite)
        .field("m_SprFrameEffect", &SpriteGroup::m_SprFrameEffect)
        .field("m_SprIcon_00", &SpriteGroup::m_SprIcon_00)
        .field("m_SprIcon_01", &SpriteGroup::m_SprIcon_01)
        .field("m_SprIcon_02", &SpriteGroup::m_SprIcon_02)
        .field("m_SprIcon_03", &SpriteGroup::m_SprIcon_03)
        .field("m_SprIcon_09", &SpriteGroup::m_SprIcon_09);
}

// Symbols without frames of their own give an empty list, which playFX takes as nothing to
// animate.
slot::SpriteList SpriteGroup::getSprIcon(int symbol) const {
    switch (symbol) {
        case 0:
            return shared(m_SprIcon_00);
        case 1:
            return shared(m_SprIcon_01);
        case 2:
            return shared(m_SprIcon_02);
        case 3:
            return shared(m_SprIcon_03);
        case kScatter:
            return shared(m_SprIcon_09);
        default:
            return {};
    }
}

// ---- A cell's effects ----

void CellFlash::describe(engine::Type<CellFlash>& type) {
    type.field("m_imgFlash", &CellFlash::m_imgFlash).field("m_Animator", &CellFlash::m_Animator);
}

void CellFlash::PlayFlashAni(bool on) {
    if (m_imgFlash) m_imgFlash->object().setActive(on);
    if (m_Animator) {
        m_Animator->setEnabled(on);
        if (on) m_Animator->Play("Flash", -1, 0);
    }
}

void CellWinFX::describe(engine::Type<CellWinFX>& type) {
    type.field("m_imgIcon", &CellWinFX::m_imgIcon)
        .field("m_ImgEffect", &CellWinFX::m_ImgEffect)
        .field("m_bAniUnit", &CellWinFX::m_bAniUnit)
        .field("m_iLoopTIme", &CellWinFX::m_iLoopTIme)
        .field("m_fSlowSpeed", &CellWinFX::m_fSlowSpeed);
}

// References already set are kept; the search only fills gaps. The frame effect stays hidden until
// playFX.
void CellWinFX::initFX() {
    if (!m_SpriteAni) m_SpriteAni = world().findObjectOfType<slot::SpriteAnim>();
    if (!m_SpriteGroup) m_SpriteGroup = world().findObjectOfType<SpriteGroup>(true);
    if (m_ImgEffect) m_ImgEffect->setEnabled(false);
}

// Needs both the animator and the pictures, else nothing plays. The frame effect runs for any
// symbol; the icon moves only when m_bAniUnit is set and its symbol has frames.
void CellWinFX::playFX(int, int symbol) {
    if (!m_SpriteAni || !m_SpriteGroup) return;
    if (m_ImgEffect) {
        m_ImgEffect->setEnabled(true);
        m_SpriteAni->PlayWithLoopTime(m_ImgEffect.get(), m_SpriteGroup->getSprFrameEffect(), m_iLoopTIme, m_fSlowSpeed,
                                      true, true, {});
    }
    if (m_bAniUnit && m_imgIcon) {
        const slot::SpriteList frames = m_SpriteGroup->getSprIcon(symbol);
        if (!frames.empty())
            m_SpriteAni->PlayWithLoopTime(m_imgIcon.get(), frames, m_iLoopTIme, m_fSlowSpeed, false, true, {});
    }
}

void CellWinFX::stopFX(int) {
    // The symbol's frames run out by themselves. The frame effect may have played out already: it is hidden either way.
    if (!m_ImgEffect) return;
    if (m_SpriteAni) m_SpriteAni->Stop(m_ImgEffect.get(), true);
    m_ImgEffect->setEnabled(false);
}

// ---- Cells ----

void PlayUnit::describe(engine::Type<PlayUnit>& type) {
    type.base<slot::CSlotUnit>()
        .field("m_imgIcon", &PlayUnit::m_imgIcon)
        .field("m_tEffect", &PlayUnit::m_tEffect)
        .field("m_tBg", &PlayUnit::m_tBg);
}

// Has to run before setEffect, which does nothing until the effect object and Bg are found.
void PlayUnit::Init() {
    if (!m_imgIcon) m_imgIcon = object().getComponent<engine::Image>();
    if (!m_SpriteGroup) m_SpriteGroup = world().findObjectOfType<SpriteGroup>(true);
    if (!m_tEffect) m_tEffect = object().findChild("Effect");
    if (!m_tBg) m_tBg = world().find("Bg");
    m_flash = object().getComponentInChildren<CellFlash>(true);
    m_win = object().getComponentInChildren<CellWinFX>(true);
    if (m_flash) m_flash->initFX();
    if (m_win) {
        // Handed over before initFX so that the win effect can animate the cell's own icon.
        if (!m_win->m_imgIcon) m_win->m_imgIcon = m_imgIcon;
        m_win->initFX();
    }
}

void PlayUnit::setEffect(const engine::Transform& at) {
    if (!m_tEffect || !m_tBg) return;
    const glm::vec3 position = at.position();
    const glm::vec3 scale = at.localScale();
    // Position and scale are written after the move, because a local scale counts against the
    // parent the effect then has.
    engine::placeUnder(*m_tEffect, m_tBg.get());
    m_tEffect->transform().setLocalScale(scale);
    m_tEffect->transform().setPosition(position);
}

void PlayUnit::setIcon(int index, bool) {
    // Kept even when no picture can be shown, since play passes it to the effect as the symbol. An
    // index outside the sprites leaves the old picture standing.
    m_iIconIndex = index;
    if (!m_SpriteGroup || !m_imgIcon) return;
    const auto& sprites = m_SpriteGroup->m_Sprite;
    if (index < 0 || index >= static_cast<int>(sprites.size())) return;
    m_imgIcon->setSprite(sprites[size_t(index)].shared());
}

void PlayUnit::StopEffects() {
    if (m_flash) m_flash->stopFX(0);
    if (m_win) m_win->stopFX(0);
}

// Without the effect component nothing starts and done is dropped, so a caller must look at the
// result before waiting for it.
bool PlayUnit::play(float seconds, slot::IFXAnis* fx, std::function<void()> done) {
    if (!fx) return false;
    m_effect.start(seconds, *fx, 0, m_iIconIndex, std::move(done));
    return true;
}

bool PlayUnit::DoFlashAni(float seconds, std::function<void()> done) {
    return play(seconds, m_flash.get(), std::move(done));
}

bool PlayUnit::DoWinAni(float seconds, std::function<void()> done) {
    return play(seconds, m_win.get(), std::move(done));
}

// ---- Reels ----

void CBarMachine::describe(engine::Type<CBarMachine>& type) {
    type.base<slot::CBarManager>()
        .field("m_pPlayUnit", &CBarMachine::m_pPlayUnit)
        .field("m_BarPos", &CBarMachine::m_BarPos)
        .field("m_sprBlurAll", &CBarMachine::m_sprBlurAll)
        .field("m_fDelay", &CBarMachine::m_fDelay)
        .field("m_fSpecialDelay", &CBarMachine::m_fSpecialDelay);
}

void CBarMachine::Init() {
    if (m_sprBlurAll)
        for (auto& reel : m_listBarUnit)
            if (reel) reel->ChangeBlurSpr(m_sprBlurAll.shared(), true);
    // Comes before the cells are made, because setEffect copies each cell's position at that
    // moment.
    SetBarPos();
    CreatePlayUnit();
}

// Hiding the cells also stops their effects; showing them starts none.
void CBarMachine::setPlayUnitActive(bool on) {
    m_cells.setActive(on);
    if (on) return;
    for (int i = 0; i < m_cells.count(); ++i)
        if (PlayUnit* unit = cell(i)) unit->StopEffects();
}

void CBarMachine::SetBarPos() {
    engine::placeAt(object(), m_BarPos);
}

void CBarMachine::CreatePlayUnit() {
    // The callback holds a Ref and tests it, so a landing reported once the Ref is empty does
    // nothing.
    engine::Ref<CBarMachine> self(this);
    const auto landed = [self] {
        if (self) self->BarTouchGround();
    };
    m_cells.setUp<PlayUnit>(*this, m_pPlayUnit.get(), GameRule::BAR_INSIDE_UNIT, landed, [](int, PlayUnit& unit) {
        unit.Init();
        unit.setEffect(unit.transform());
    });
    if (m_pPlayUnit) setPlayUnitActive(false);
}

void CBarMachine::StartRun() {
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(true, 0.8f);
    setPlayUnitActive(false);
    for (size_t k = 0; k < m_listBarUnit.size(); ++k)
        if (auto* reel = m_listBarUnit[k].get()) {
            // Staggers the starts: with a delay of 0.1, reel 0 gets 0 and reel 3 gets 0.3.
            reel->m_fDelayTime = m_fDelay * float(k);
            reel->m_fStopTime = 1.0f;
        }
    BarStartRun();
}

void CBarMachine::SetResult(const Board& board) {
    m_bSpecialRun = false;
    // Every reel counts again, since a special run may have left a smaller number. StartRun does
    // not set it, so the result must be given before the reels land.
    m_iRunCount = int(m_listBarUnit.size());
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(kCells); ++k) {
        m_targets[k] = {board[k]};
        if (PlayUnit* unit = cell(int(k))) unit->setIcon(board[k], false);
        // The reel gets a pointer, so its target is kept in m_targets and not in a local.
        if (auto* reel = m_listBarUnit[k].get()) reel->setTarget(&m_targets[k]);
    }
}

void CBarMachine::SetSpecialRun(const std::array<bool, kCells>& locks, const Board& board, bool specialDelay,
                                float stopTime) {
    Lobby::CCoinAniMgr::Instance().setCoinFadeOut();
    if (m_SoundMgr) m_SoundMgr->PlayRollMusic(true, 0.8f);
    // Counted up in the loop below, where it serves both as the number of stops to wait for and as
    // the place in the stagger.
    m_iRunCount = 0;
    m_bSpecialRun = true;
    setPlayUnitActive(false);
    const float delay = specialDelay ? m_fSpecialDelay : m_fDelay;
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(kCells); ++k) {
        m_targets[k] = {board[k]};
        if (PlayUnit* unit = cell(int(k))) unit->setIcon(board[k], false);
        // A locked reel does not run, but its target and its hidden unit's icon are already up to
        // date for when the units are shown again.
        if (locks[k]) continue;
        if (auto* reel = m_listBarUnit[k].get()) {
            reel->m_fStopTime = stopTime;
            // Locked cells leave no gap: with cells 0 and 2 locked, reel 1 starts at once and reel
            // 3 one delay later.
            reel->m_fDelayTime = delay * float(m_iRunCount);
            ++m_iRunCount;
            reel->setRun(&m_targets[k]);
        }
    }
}

// Puts a board on the reels without a run: counts, sounds and the finish events are left alone.
void CBarMachine::ResetAssign(const Board& board) {
    for (size_t k = 0; k < m_listBarUnit.size() && k < size_t(kCells); ++k) {
        m_targets[k] = {board[k]};
        if (PlayUnit* unit = cell(int(k))) unit->setIcon(board[k], false);
        if (auto* reel = m_listBarUnit[k].get()) reel->ResetAssign(m_targets[k]);
    }
}

void CBarMachine::BarTouchGround() {
    // With three reels running, the first two landings are only counted; the third clears the
    // count for the next run and goes on to the sound.
    if (++m_iBarDown < m_iRunCount) return;
    m_iBarDown = 0;
    if (m_SoundMgr) {
        m_SoundMgr->PlayRollMusic(false, 0);
        m_SoundMgr->PlaySound(SoundMgr::LAND);
    }
}

// Stops have a counter of their own, apart from the landings, so neither event disturbs the
// other's count.
void CBarMachine::onBarStop() {
    if (++m_iDoneCount < m_iRunCount) return;
    m_iDoneCount = 0;
    // The count is cleared and the units are shown before the event is raised, so a handler that
    // starts the next run finds the count at zero and its hiding of the units is not undone.
    setPlayUnitActive(true);
    if (m_bSpecialRun)
        m_RunFinish.raise();
    else
        m_Finish.raise();
}

}  // namespace GameService012
