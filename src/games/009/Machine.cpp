/*
 * Runs the reels and cells of game 009: it shows boards, plays wins and explosions, swaps in new
 * symbols and handles the multiplier badges. CBarMachine creates the cells and hands each its
 * arrow, which Arrow::Awake must have stored by then. A win goes from DoWinAni through startTimed
 * to the CellBlast part, which calls back into WinPart and, after a further wait, Explode. The
 * symbol swap runs on its own timer, set by ChangeIcon and counted in UpdateTick, so the two
 * delays have to be tuned together.
 */
#include "games/009/Machine.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/reels/CBarUnit.h"

namespace GameService009 {

// Cells are numbered reel by reel, each from the top down. With 3 rows on reel 0 and 4 on reel 1,
// cell 5 is row 2 of reel 1. A number past the last cell falls back to the top of the last reel.
ReelPlace reelOf(int cell) {
    int first = 0;
    for (int reel = 0; reel < GameRule::BAR_COUNT; ++reel) {
        const int rows = GameRule::BAR_UNIT[size_t(reel)];
        if (cell < first + rows) return {reel, cell - first};
        first += rows;
    }
    return {GameRule::BAR_COUNT - 1, 0};
}

// ---- Pictures ----

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.base<slot::SpritePool>()
        .field("m_Sprite", &SpriteGroup::m_Sprite)
        .field("m_SprEffect", &SpriteGroup::m_SprEffect)
        .field("m_SprExplosion", &SpriteGroup::m_SprExplosion)
        .field("m_SprRateNum", &SpriteGroup::m_SprRateNum)
        .field("m_SprRateX", &SpriteGroup::m_SprRateX);
}

// ---- A cell's two parts ----

void CellBlast::describe(engine::Type<CellBlast>& type) {
    (void)type;
}

// The part holds no animation itself; it passes the start on to the PlayUnit of the same object,
// and stopFX does the same for the end.
void CellBlast::playFX(int, int) {
    if (auto* unit = object().getComponent<PlayUnit>()) unit->WinPart(true);
}

void CellBlast::stopFX(int) {
    if (auto* unit = object().getComponent<PlayUnit>()) unit->WinPart(false);
}

void CellGlow::describe(engine::Type<CellGlow>& type) {
    (void)type;
}

void CellGlow::playFX(int, int) {
    if (auto* unit = object().getComponent<PlayUnit>()) unit->BonusPart(true);
}

// ---- Cells ----

void PlayUnit::describe(engine::Type<PlayUnit>& type) {
    type.base<slot::CSlotUnit>()
        .field("m_imgIcon", &PlayUnit::m_imgIcon)
        .field("m_imgIconFx", &PlayUnit::m_imgIconFx)
        .field("m_imgExplosion", &PlayUnit::m_imgExplosion)
        .field("m_RateAni", &PlayUnit::m_RateAni)
        .field("m_ImgRateX", &PlayUnit::m_ImgRateX)
        .field("m_ImgRateNum1", &PlayUnit::m_ImgRateNum1)
        .field("m_ImgRateNum2", &PlayUnit::m_ImgRateNum2)
        .field("AniSpeed", &PlayUnit::AniSpeed)
        .field("ExpSpeed", &PlayUnit::ExpSpeed)
        .field("ExpDelayTime", &PlayUnit::ExpDelayTime)
        .field("WinDelayTime", &PlayUnit::WinDelayTime)
        .field("AniDelayTime", &PlayUnit::AniDelayTime)
        .field("ChangeDelayTime", &PlayUnit::ChangeDelayTime)
        .field("ReJumpParse", &PlayUnit::ReJumpParse)
        .field("BounceSpeed", &PlayUnit::BounceSpeed)
        .field("m_bFakkDown", &PlayUnit::m_bFakkDown)
        .field("m_RateLeftPos", &PlayUnit::m_RateLeftPos);
}

// Finds or adds what the cell depends on, keeping the helpers it already has, so a second call
// adds no second timer or bounce. It must run before SetEffect, which needs m_tBg, and before the
// animations, which need m_blast and m_glow.
void PlayUnit::Init() {
    if (!m_SpriteGroup) m_SpriteGroup = world().findObjectOfType<SpriteGroup>(true);
    if (!m_SpriteAni) m_SpriteAni = world().findObjectOfType<slot::SpriteAnim>(true);
    if (!m_timerfake) m_timerfake = &object().addComponent<UTimer_Test::DelayTimer>();
    if (!m_Bounce) m_Bounce = &object().addComponent<Bounce::doBounce>();
    if (!m_tBg) m_tBg = world().find("Effect");
    m_blast = object().getComponent<CellBlast>();
    if (!m_blast) m_blast = &object().addComponent<CellBlast>();
    m_glow = object().getComponent<CellGlow>();
    if (!m_glow) m_glow = &object().addComponent<CellGlow>();
    // RunChange uses this height as the distance a new symbol drops.
    if (m_imgIcon) m_fIconHeight = m_imgIcon->transform().sizeDelta().y;
    if (m_imgIconFx) m_imgIconFx->setEnabled(false);
    if (m_imgExplosion) m_imgExplosion->setEnabled(false);
}

// Moves the two overlay pictures out of the cell and under the shared "Effect" object. Without
// that object they stay where they are.
void PlayUnit::SetEffect() {
    if (!m_tBg) return;
    for (engine::Image* image : {m_imgIconFx.get(), m_imgExplosion.get()}) {
        if (!image) continue;
        // The position is read before the change of parent and written back after it, so the
        // picture stays over its cell. The scale comes from the cell, not from the picture.
        const glm::vec3 position = image->transform().position();
        const glm::vec3 scale = transform().localScale();
        engine::placeUnder(image->object(), m_tBg.get());
        image->transform().setLocalScale(scale);
        image->transform().setPosition(position);
    }
}

void PlayUnit::setIcon(int index, bool) {
    if (!m_SpriteGroup || !m_imgIcon) return;
    const auto& sprites = m_SpriteGroup->m_Sprite;
    // An index without a sprite leaves both the old picture and m_iIconIndex unchanged.
    if (index < 0 || index >= static_cast<int>(sprites.size())) return;
    m_iIconIndex = index;
    m_imgIcon->setSprite(sprites[size_t(index)].shared());
}

void PlayUnit::UpdateTick(float deltaTime) {
    // The running effect is ticked before the early return, since it must advance even when no
    // symbol change is pending.
    m_effect.tick(deltaTime);
    if (!m_bChangeIcon) return;
    // With a delay of 0.5 and ticks of 0.2 the change happens on the third tick, at 0.6. A delay
    // of 0 changes on the next tick.
    if (m_fDelayTimer < m_fDelayTime) {
        m_fDelayTimer += deltaTime;
        if (m_fDelayTimer < m_fDelayTime) return;
    }
    m_fDelayTimer = 0;
    m_bChangeIcon = false;
    RunChange();
}

// Schedules the swap to a new symbol. The boom callback is not tied to this timer: Explode calls
// it. A second call before the swap replaces the symbol and the callback and starts the wait
// again.
void PlayUnit::ChangeIcon(float delay, int symbol, std::function<void()> boom) {
    m_BoomEvent = std::move(boom);
    m_iChangeIndex = symbol;
    m_fDelayTime = delay + ChangeDelayTime + AniDelayTime;
    m_fDelayTimer = 0;
    m_bChangeIcon = true;
}

void PlayUnit::RunChange() {
    if (m_imgIconFx) {
        // The win picture is stopped first, so the old symbol's effect does not play on over the
        // new one.
        if (m_SpriteAni) m_SpriteAni->Stop(m_imgIconFx.get(), true);
        m_imgIconFx->setEnabled(false);
    }
    // Without the drop setting, or without the picture or bounce it needs, the symbol is replaced
    // in place.
    if (!m_bFakkDown || !m_imgIcon || !m_Bounce) {
        setIcon(m_iChangeIndex, false);
        return;
    }
    // The new symbol drops in from a cell's height above and bounces to rest.
    engine::Transform& icon = m_imgIcon->transform();
    glm::vec3 at = icon.localPosition();
    // The height is added to the icon's present position, so the drop starts exactly one cell up
    // when the icon is at rest.
    at.y += m_fIconHeight;
    icon.setLocalPosition(at);
    setIcon(m_iChangeIndex, false);
    m_Bounce->DoBounce(&icon, 0, ReJumpParse, [] {}, false, BounceSpeed);
}

// Waits `after` seconds, then runs the given part for `length` seconds through m_effect. Without a
// timer it begins at once.
void PlayUnit::startTimed(float after, float length, slot::IFXAnis* part, std::function<void()> done) {
    engine::Ref<PlayUnit> self(this);
    // The cell and the part are held as references that are tested again after the wait, because
    // either may be gone by then. With the part gone, done is called straight away so that a
    // caller waiting on it can go on; with the cell gone, nothing is called.
    auto begin = [self, length, part = engine::Ref<slot::IFXAnis>(part), done = std::move(done)]() mutable {
        if (!self) return;
        if (slot::IFXAnis* fx = part.get())
            self->m_effect.start(length, *fx, 0, self->m_iIconIndex, std::move(done));
        else if (done)
            done();
    };
    if (m_timerfake)
        m_timerfake->DelayTimeToDo(after, base::Callback<>(lifetime(), std::move(begin)));
    else
        begin();
}

void PlayUnit::DoWinAni(float delay, float length, std::function<void()> done) {
    // JumpRate reads this mark to tell which badges took part in the win.
    m_bWin = true;
    if (m_imgIconFx && m_SpriteGroup && m_SpriteAni) {
        m_imgIconFx->setEnabled(true);
        m_SpriteAni->Play(m_imgIconFx.get(), m_SpriteGroup->getSprEffect(), AniSpeed, false);
    }
    // The glow above starts at once, while the blast waits AniDelayTime + delay, and the explosion
    // follows ExpDelayTime after that.
    startTimed(AniDelayTime + delay, length + WinDelayTime, m_blast.get(), std::move(done));
}

void PlayUnit::DoBonusAni(float delay, float length, std::function<void()> done) {
    startTimed(delay, length, m_glow.get(), std::move(done));
}

// Uses the same blast part as a win, so the arrow, the explosion and the boom callback follow too,
// but it starts no glow and does not set m_bWin.
void PlayUnit::DoBonusExplosion(float delay, float length, std::function<void()> done) {
    startTimed(delay, length, m_blast.get(), std::move(done));
}

void PlayUnit::WinPart(bool on) {
    if (on) {
        if (m_objArrow) m_objArrow->setActive(true);
        engine::Ref<PlayUnit> self(this);
        // The reference is checked when the timer fires, as the cell may have been destroyed
        // during the wait.
        const auto explode = [self] {
            if (self) self->Explode();
        };
        if (m_timerfake)
            m_timerfake->DelayTimeToDo(ExpDelayTime, base::Callback<>(lifetime(), explode));
        else
            Explode();
        return;
    }
    // The effect's length has to outlast ExpDelayTime; otherwise the explosion picture would come
    // on after this branch has hidden it.
    if (m_objArrow) m_objArrow->setActive(false);
    if (m_imgExplosion) {
        if (m_SpriteAni) m_SpriteAni->Stop(m_imgExplosion.get(), true);
        m_imgExplosion->setEnabled(false);
    }
}

void PlayUnit::Explode() {
    if (m_imgExplosion) m_imgExplosion->setEnabled(true);
    // The callback is kept after the call, so another explosion calls it again unless ChangeIcon
    // has replaced it.
    if (m_BoomEvent) m_BoomEvent();
    if (m_imgExplosion && m_SpriteGroup && m_SpriteAni)
        m_SpriteAni->Play(m_imgExplosion.get(), m_SpriteGroup->getSprExplosion(), ExpSpeed, false);
    FateRate("Disappear");
}

void PlayUnit::BonusPart(bool on) {
    // Switching off does nothing here; the picture stays on until RunChange stops it.
    if (!on || !m_imgIconFx) return;
    m_imgIconFx->setEnabled(true);
    if (m_SpriteGroup && m_SpriteAni)
        m_SpriteAni->Play(m_imgIconFx.get(), m_SpriteGroup->getSprEffect(), AniSpeed, false);
}

// ---- The badge ----

void PlayUnit::SetRatePos() {
    if (m_RateAni) m_RateAni->transform().setLocalPosition(m_RateLeftPos);
    // SetRateImg reads this flag to lay out single digits, so the position must be set before
    // SetRate.
    m_bLeft = true;
}

void PlayUnit::SetRate(int rate) {
    m_iRate = rate;
    SetRateImg();
}

void PlayUnit::SetRateImg() {
    // A multiplier below 2 has no badge, so the pictures are left as they were; ShowRate and
    // FateRate skip it as well.
    if (m_iRate < 2 || !m_SpriteGroup) return;
    const slot::SpriteList digits = m_SpriteGroup->getSprRateNum();
    const auto digit = [&](int d) {
        return d >= 0 && d < static_cast<int>(digits.size()) ? digits[size_t(d)] : nullptr;
    };
    // Hides a picture by scaling it to 0 and leaves it enabled. A null sprite keeps the previous
    // one.
    const auto show = [](engine::Image* image, std::shared_ptr<engine::gfx::Sprite> picture, bool shown) {
        if (!image) return;
        if (picture) image->setSprite(std::move(picture));
        image->transform().setLocalScale(shown ? glm::vec3(1) : glm::vec3(0));
    };
    // The badge holds two digits: a multiplier from 100 shows 99 (it pays as it is).
    const int rate = std::min(m_iRate, 99);
    // The three pictures read from left to right: 25 fills them with X, 2, 5. A 7 becomes X, 7,
    // blank on a left badge and blank, X, 7 on the others.
    if (rate >= 10) {
        show(m_ImgRateX.get(), m_SpriteGroup->getSprRateX(), true);
        show(m_ImgRateNum1.get(), digit(rate / 10), true);
        show(m_ImgRateNum2.get(), digit(rate % 10), true);
    } else if (m_bLeft) {
        show(m_ImgRateX.get(), m_SpriteGroup->getSprRateX(), true);
        show(m_ImgRateNum1.get(), digit(rate), true);
        show(m_ImgRateNum2.get(), nullptr, false);
    } else {
        show(m_ImgRateX.get(), nullptr, false);
        show(m_ImgRateNum1.get(), m_SpriteGroup->getSprRateX(), true);
        show(m_ImgRateNum2.get(), digit(rate), true);
    }
    // Sizes are taken last, once each picture has its final sprite.
    for (engine::Image* image : {m_ImgRateX.get(), m_ImgRateNum1.get(), m_ImgRateNum2.get()})
        if (image) image->setNativeSize();
}

void PlayUnit::ShowRate(const char* state) {
    if (m_iRate <= 1) return;
    m_bRateShown = true;
    if (m_RateAni) m_RateAni->Play(state);
}

void PlayUnit::FateRate(const char* state) {
    // A badge that has gone already stays gone (its explosion faded it before the round's end does).
    if (m_iRate <= 1 || !m_bRateShown) return;
    m_bRateShown = false;
    if (m_RateAni) m_RateAni->Play(state ? state : "Disappear");
}

// Plays on a badge that won and is still showing, so it has to come before the explosion fades it.
// The win mark is cleared in either case, which leaves the cell ready for the next round.
void PlayUnit::JumpRate(const char* state) {
    if (m_iRate > 1 && m_bWin && m_bRateShown && m_RateAni) m_RateAni->Play(state);
    m_bWin = false;
}

// ---- Reels ----

void CBarMachine::describe(engine::Type<CBarMachine>& type) {
    type.base<slot::CBarManager>()
        .field("m_pPlayUnit", &CBarMachine::m_pPlayUnit)
        .field("m_BarPos", &CBarMachine::m_BarPos);
}

void CBarMachine::SetBarPos() {
    engine::placeAt(object(), m_BarPos);
}

void CBarMachine::CreatePlayUnit() {
    engine::Ref<CBarMachine> self(this);
    const auto landed = [self] {
        if (self) self->BarTouchGround();
    };
    // Init comes before SetEffect because it finds the "Effect" object. The arrow is copied from
    // m_objArrow at this moment, so an arrow stored later would not reach the cell.
    m_cells.setUp<PlayUnit>(*this, m_pPlayUnit.get(), GameRule::BAR_UNIT, landed, [this](int i, PlayUnit& unit) {
        unit.Init();
        unit.SetEffect();
        unit.m_objArrow = m_objArrow[size_t(i)];
    });
}

void CBarMachine::SetResult(const Board& board) {
    m_targets.assign(m_listBarUnit.size(), {});
    for (int c = 0; c < kCells; ++c) {
        const ReelPlace place = reelOf(c);
        if (size_t(place.reel) < m_targets.size()) m_targets[size_t(place.reel)].push_back(board[size_t(c)]);
        if (PlayUnit* unit = cell(c)) unit->setIcon(board[size_t(c)], false);
    }
    // The reels receive pointers into m_targets. Being a member, it outlives this call, but the
    // next assign replaces the lists, so no reel may still be reading them then.
    for (size_t r = 0; r < m_listBarUnit.size(); ++r)
        if (auto* reel = m_listBarUnit[r].get()) reel->setTarget(&m_targets[r]);
}

void CBarMachine::ResetAssign(const Board& board) {
    std::vector<std::vector<int>> lists(m_listBarUnit.size());
    // A reel holding cells 0, 1 and 2 is given the symbols of 2, 1, 0, the reverse of the order
    // SetResult uses.
    for (int c = kCells - 1; c >= 0; --c) {  // each reel's cells from the bottom up
        const ReelPlace place = reelOf(c);
        if (size_t(place.reel) < lists.size()) lists[size_t(place.reel)].push_back(board[size_t(c)]);
        if (PlayUnit* unit = cell(c)) unit->setIcon(board[size_t(c)], false);
    }
    for (size_t r = 0; r < m_listBarUnit.size(); ++r)
        if (auto* reel = m_listBarUnit[r].get()) reel->ResetAssign(lists[r]);
}

void CBarMachine::BarTouchGround() {
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::LAND);
}

// ---- Arrows ----

void Arrow::describe(engine::Type<Arrow>& type) {
    type.field("m_objArrow", &Arrow::m_objArrow).field("m_pArrow", &Arrow::m_pArrow);
}

void Arrow::Awake() {
    for (auto& holder : m_objArrow) {
        if (!holder) continue;
        if (m_pArrow) {
            engine::Object& arrow = world().clone(*m_pArrow, holder.get(), false);
            // The arrow itself stays active and its holder is switched off below, so WinPart shows
            // or hides it through the holder alone.
            arrow.setActive(true);
            engine::placeUnder(arrow, holder.get());
        }
        holder->setActive(false);
    }
    CBarMachine* machine = world().findObjectOfType<CBarMachine>(true);
    if (!machine) return;
    // Holders are matched to cells by index, and the shorter of the two counts ends the copy. An
    // empty holder is passed on as it is, and WinPart tests for it.
    for (size_t c = 0; c < m_objArrow.size() && c < size_t(kCells); ++c) machine->m_objArrow[c] = m_objArrow[c];
}

}  // namespace GameService009
