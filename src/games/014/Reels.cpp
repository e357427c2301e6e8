/*
 * Holds the moving reels and the still cells that replace them once they rest. A board is written
 * to both: each reel gets a column of symbols to land on, and each cell gets its picture while it
 * is still hidden. StartRun hides the cells, and the spin controller shows them again when the
 * reels have finished. A cell plays its win either as a list of pictures or as an animator state,
 * and HideEffect brings it back to its resting look. The columns kept in m_targets are also what
 * the win evaluation reads.
 */
#include "games/014/Reels.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "games/014/SoundMgr.h"
#include "slot/reels/SpriteAnim.h"

namespace GameService014 {

// ---- The effect frames ----

void UnitEffect::describe(engine::Type<UnitEffect>& type) {
    type.field("m_img", &UnitEffect::m_img)
        .field("arr_sprEffect", &UnitEffect::arr_sprEffect)
        .field("m_fFPS", &UnitEffect::m_fFPS);
}

void UnitEffect::Awake() {
    if (!m_img) m_img = object().getComponent<engine::Image>();
}

void UnitEffect::Update() {
    if (arr_sprEffect.empty() || !m_img) return;
    // Despite its name, m_fFPS is the time that must add up before the next picture, so a larger
    // value runs slower. The timer restarts from zero and drops any excess, and the index wraps:
    // with 8 pictures, 7 is followed by 0.
    if (m_ftimer < m_fFPS) {
        m_ftimer += world().clock().deltaTime();
        return;
    }
    index = (index + 1) % int(arr_sprEffect.size());
    m_img->setSprite(arr_sprEffect[size_t(index)].shared());
    m_ftimer = 0;
}

// ---- The cell ----

void PlayUnit::describe(engine::Type<PlayUnit>& type) {
    type.field("m_img", &PlayUnit::m_img)
        .field("m_IconAni", &PlayUnit::m_IconAni)
        .field("m_SprIcon_wild", &PlayUnit::m_SprIcon_wild)
        .field("m_SprIcon_00", &PlayUnit::m_SprIcon_00)
        .field("m_SprIcon_01", &PlayUnit::m_SprIcon_01)
        .field("m_SprIcon_02", &PlayUnit::m_SprIcon_02)
        .field("m_SprIcon_03", &PlayUnit::m_SprIcon_03)
        .field("m_SprIcon_04", &PlayUnit::m_SprIcon_04)
        .field("m_SprIcon_05", &PlayUnit::m_SprIcon_05)
        .field("m_SprIcon_06", &PlayUnit::m_SprIcon_06)
        .field("m_SprIcon_07", &PlayUnit::m_SprIcon_07)
        .field("m_SprIcon_scatter", &PlayUnit::m_SprIcon_scatter)
        .field("m_SprIcon_bonus", &PlayUnit::m_SprIcon_bonus);
}

void PlayUnit::Awake() {
    if (!m_img) m_img = object().getComponent<engine::Image>();
    if (engine::Object* dark = object().findChild("Dark")) m_imgDark = dark->getComponent<engine::Image>();
    // The effect is found while it is still a child of the cell; setEffect later moves it under
    // the front layer, and m_tEffect stays the way to reach it.
    if (!m_tEffect) m_tEffect = object().findChild("Effect");
    if (!m_tBg) m_tBg = world().find("Front_Bg");
    if (!m_IconAni) m_IconAni = object().getComponent<engine::Animator>();
    if (!m_SpriteAni) m_SpriteAni = world().findObjectOfType<slot::SpriteAnim>();
    ShowDark(false);
    if (m_tEffect) m_tEffect->setActive(false);
}

void PlayUnit::setIcon(const Sprites& pictures, int symbol) {
    m_ArySprite = pictures;
    m_iNowIndex = symbol;
    // A number without a picture is still remembered in m_iNowIndex, but the image keeps the one
    // it had.
    if (m_img && symbol >= 0 && symbol < int(pictures.size())) m_img->setSprite(pictures[size_t(symbol)].shared());
}

void PlayUnit::setEffect(const engine::Object& source) {
    // Without a front layer the effect stays where it is, under the cell.
    if (!m_tEffect || !m_tBg) return;
    engine::placeUnder(*m_tEffect, m_tBg.get(), engine::Over{source});
}

const Sprites* PlayUnit::framesOf(int symbol) const {
    // The position in this list is the symbol number, so the order must not change: 0 is the wild,
    // 1 to 8 are m_SprIcon_00 to m_SprIcon_07, 9 is the scatter and 10 the bonus. Symbol 3
    // therefore reads m_SprIcon_02, one lower than its number.
    static const std::array<Sprites PlayUnit::*, MAX_ICONTYPE> kLists{
        &PlayUnit::m_SprIcon_wild, &PlayUnit::m_SprIcon_00,      &PlayUnit::m_SprIcon_01,   &PlayUnit::m_SprIcon_02,
        &PlayUnit::m_SprIcon_03,   &PlayUnit::m_SprIcon_04,      &PlayUnit::m_SprIcon_05,   &PlayUnit::m_SprIcon_06,
        &PlayUnit::m_SprIcon_07,   &PlayUnit::m_SprIcon_scatter, &PlayUnit::m_SprIcon_bonus};
    return isSymbol(symbol) ? &(this->*kLists[size_t(symbol)]) : nullptr;
}

void PlayUnit::PlayEffect() {
    if (m_tEffect) m_tEffect->setActive(true);
    if (framesMode()) {
        const Sprites* frames = framesOf(m_iNowIndex);
        if (!frames || frames->empty() || !m_SpriteAni || !m_img) return;
        slot::SpriteList list;
        for (const auto& frame : *frames) list.push_back(frame.shared());
        // A scatter plays once and rests on its last frame; every other symbol plays twice and rests on its first.
        if (m_iNowIndex == SCATTER_TYPE)
            m_SpriteAni->PlayOnce(m_img.get(), list, 1, false, false, {});
        else
            m_SpriteAni->PlayWithLoopTime(m_img.get(), list, 2, 1, false, true, {});
        return;
    }
    if (m_IconAni && isSymbol(m_iNowIndex)) {
        // State names carry two digits: symbol 3 plays "IconAni_03" and symbol 10 plays
        // "IconAni_10".
        const std::string state = "IconAni_" + std::string(m_iNowIndex < 10 ? "0" : "") + std::to_string(m_iNowIndex);
        m_IconAni->Play(state);
    }
}

void PlayUnit::HideEffect() {
    if (m_tEffect) m_tEffect->setActive(false);
    if (framesMode()) {
        // The animation is stopped before the still picture is put back, as it may have left
        // another frame on the image and would go on drawing over it.
        if (m_SpriteAni && m_img) m_SpriteAni->Stop(m_img.get(), false);
        setIcon(m_ArySprite, m_iNowIndex);
    } else if (m_IconAni) {
        m_IconAni->Play("Idle");
    }
    // ShowResult chooses its cells by this mark; one left set would light this cell up with the
    // next win too.
    m_bPlayEffect = false;
    ShowDark(false);
}

void PlayUnit::ShowDark(bool on) {
    if (m_imgDark) m_imgDark->setEnabled(on);
}

bool PlayUnit::dark() const {
    return m_imgDark && m_imgDark->enabled();
}

bool PlayUnit::effectShown() const {
    return m_tEffect && m_tEffect->activeSelf();
}

// ---- One reel ----

void CBarUnit::describe(engine::Type<CBarUnit>& type) {
    type.base<slot::CBarUnit>();
}

void CBarUnit::Awake() {
    // Each reel adds its own listener, so the stop sound is heard reel by reel.
    m_funOnStop.add(base::Callback<>(lifetime(), [] {
        if (SoundMgr* s = SoundMgr::GetInstance()) s->PlaySound(SoundMgr::STOP, 1.0f);
    }));
}

// ---- The reel set ----

void CBarManager::describe(engine::Type<CBarManager>& type) {
    type.base<slot::CBarManager>()
        .field("m_pPlayUnit", &CBarManager::m_pPlayUnit)
        .field("m_vMorePos", &CBarManager::m_vMorePos)
        .field("m_iAutoStopTick", &CBarManager::m_iAutoStopTick)
        .field("m_iMoreTick", &CBarManager::m_iMoreTick)
        .field("m_iStopTick", &CBarManager::m_iStopTick);
}

void CBarManager::SetBarPos() {
    for (size_t k = 0; k < m_listBarUnit.size(); ++k)
        if (slot::CBarUnit* reel = m_listBarUnit[k].get())
            reel->transform().setLocalPosition(kFirstReel + float(k) * m_vMorePos);
    // The panel may be set up more than once; the positions are then written again, but the cells
    // are built only the first time.
    if (!m_bPlaced) Init();
}

void CBarManager::Init() {
    m_bPlaced = true;
    AddUnit();
}

void CBarManager::AddUnit() {
    if (!m_pPlayUnit) return;
    m_cells.build(*this, *m_pPlayUnit, kRows);
    for (int i = 0; i < MAX_UNIT; ++i) {
        PlayUnit* cell = m_cells.cellAs<PlayUnit>(i);
        m_AryPlayUnit[size_t(i)] = cell;
        // The cell passes its own object as the place to cover, so its effect lies over it on the
        // front layer.
        if (cell) cell->setEffect(cell->object());
    }
    // The cells wait hidden until the reels have come to rest.
    m_cells.setActive(false);
}

void CBarManager::setPlayUnitActive(bool on) {
    m_cells.setActive(on);
}

void CBarManager::StartRun() {
    if (SoundMgr* s = SoundMgr::GetInstance()) s->PlayRollMusic(true, false);
    setPlayUnitActive(false);
    for (size_t k = 0; k < m_listBarUnit.size(); ++k)
        if (slot::CBarUnit* reel = m_listBarUnit[k].get())
            reel->m_iAutoStopTick = m_iAutoStopTick + int(k) * m_iMoreTick;
    m_iDoneCount = 0;
    BarStartRun();
}

void CBarManager::OnbtnStop() {
    for (size_t k = 0; k < m_listBarUnit.size(); ++k)
        if (slot::CBarUnit* reel = m_listBarUnit[k].get()) reel->m_iAutoStopTick = m_iStopTick + int(k);
}

void CBarManager::BonusAniOver() {
    if (m_BonusCallBack) m_BonusCallBack();
}

void CBarManager::SetResult(const Board& board) {
    m_iAryResult = board;
    // Bounded by both counts, so a scene with fewer reels than the board is filled as far as it
    // goes.
    for (size_t reel = 0; reel < m_listBarUnit.size() && reel < size_t(BAR_COUNT); ++reel) {
        const int rows = kRows[reel];
        m_targets[reel].assign(size_t(rows), 0);
        for (int row = 0; row < rows; ++row) {
            const int cell = cellOf(int(reel), row);
            m_targets[reel][size_t(row)] = board[size_t(cell)];
            if (PlayUnit* unit = m_AryPlayUnit[size_t(cell)]) unit->setIcon(m_arySprite, board[size_t(cell)]);
        }
        // The reel is handed the address of the column, which therefore has to stay in m_targets
        // while the reel uses it.
        if (slot::CBarUnit* r = m_listBarUnit[reel].get()) r->setTarget(&m_targets[reel]);
    }
}

// Unlike SetResult, this gives the symbols to the reels directly instead of as a target to land
// on, and it leaves the still cells' pictures alone.
void CBarManager::ResetAssign(const Board& board) {
    m_iAryResult = board;
    for (size_t reel = 0; reel < m_listBarUnit.size() && reel < size_t(BAR_COUNT); ++reel) {
        const int rows = kRows[reel];
        m_targets[reel].assign(size_t(rows), 0);
        for (int row = 0; row < rows; ++row) m_targets[reel][size_t(row)] = board[size_t(cellOf(int(reel), row))];
        if (slot::CBarUnit* r = m_listBarUnit[reel].get()) r->ResetAssign(m_targets[reel]);
    }
}

// Builds a separate copy, one list per reel with the first reel first; a reel that has had no
// board yet gives whatever its column holds.
Reels CBarManager::targets() const {
    Reels reels;
    for (int reel = 0; reel < BAR_COUNT; ++reel) reels[size_t(reel)] = m_targets[size_t(reel)];
    return reels;
}

}  // namespace GameService014
