/*
 * Shows and animates a board of seven reels covered by 49 cells. The manager places the reels,
 * lays the cells over them and keeps the board as values. In a cell, an animation request goes
 * through start to the timed effect, which switches pictures on and off by way of AniPlay, and
 * raise runs the end callback. After explosions a reel gives its exploded cells new values through
 * SupplyIcon, counts their reports and clears their flags. ResetPlayUnit then reads the cells back
 * into the board. Effects and growth advance only while UpdateTick is called.
 */
#include "games/018/Reels.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/018/SoundMgr.h"
#include "slot/reels/ReelRandom.h"

namespace GameService018 {

// ---- Pictures ----

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.base<slot::SpritePool>()
        .field("m_Sprite", &SpriteGroup::m_Sprite)
        .field("m_SprEffect", &SpriteGroup::m_SprEffect)
        .field("m_SprLight", &SpriteGroup::m_SprLight)
        .field("m_SprExplosion", &SpriteGroup::m_SprExplosion)
        .field("m_SprWave", &SpriteGroup::m_SprWave)
        .field("m_SprWildAni", &SpriteGroup::m_SprWildAni);
}

// ---- The cell ----

namespace {

constexpr float kHighlightRate = 0.9f;
constexpr float kExplosionRate = 1.5f;

}  // namespace

void PlayUnit::describe(engine::Type<PlayUnit>& type) {
    type.field("m_img", &PlayUnit::m_img)
        .field("m_ImgEffect", &PlayUnit::m_ImgEffect)
        .field("m_ImgFrame", &PlayUnit::m_ImgFrame)
        .field("m_ImgWave", &PlayUnit::m_ImgWave)
        .field("m_tBg", &PlayUnit::m_tBg)
        .field("m_pExp", &PlayUnit::m_pExp);
}

void PlayUnit::Awake() {
    m_timerfake = &object().addComponent<UTimer_Test::DelayTimer>();
}

// Runs once, and looks up only the references that are still empty, so one set beforehand is kept.
// Any lookup may come back empty, which is why the other methods test their images, sprite group
// and player before use.
void PlayUnit::Init() {
    if (m_bInit) return;
    m_bInit = true;
    const auto child = [this](const char* name) -> engine::Image* {
        engine::Object* go = object().findChild(name);
        return go ? go->getComponent<engine::Image>() : nullptr;
    };
    if (!m_img) m_img = object().getComponent<engine::Image>();
    if (!m_ImgEffect) m_ImgEffect = child("Effect");
    if (!m_ImgFrame) m_ImgFrame = child("Frame");
    if (!m_ImgWave) m_ImgWave = child("Wave");
    if (!m_tBg) m_tBg = world().find("Snow(Clone)");
    if (!m_SpriteAni) m_SpriteAni = world().findObjectOfType<slot::SpriteAnim>(true);
    if (!m_SpriteGroup) m_SpriteGroup = world().findObjectOfType<SpriteGroup>(true);
    if (m_img) m_Vec2UnitSize = m_img->transform().sizeDelta();
    // The cell gets a particle system of its own, cloned under it and silenced until an explosion
    // plays it.
    if (m_pExp) {
        engine::Object& fx = world().clone(*m_pExp, &object(), false);
        fx.setActive(true);
        m_parExp = fx.getComponent<engine::ParticleSystem>();
        if (m_parExp) m_parExp->StopAndClear();
    }
    for (engine::Image* image : {m_ImgEffect.get(), m_ImgFrame.get(), m_ImgWave.get()})
        if (image) image->setEnabled(false);
}

slot::SpriteList PlayUnit::frames(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& list) const {
    return m_SpriteGroup ? m_SpriteGroup->shared(list) : slot::SpriteList{};
}

// The index is stored even when there is no image to show it, so the cell's value can still be
// read back into the board. With an empty sprite list the index becomes 0 and the picture stays as
// it was.
void PlayUnit::setIcon(int value) {
    const int count = m_SpriteGroup ? int(m_SpriteGroup->m_Sprite.size()) : 0;
    if (value < 0 || value >= count) value = count > 0 ? slot::reelRandomRange(0, count) : 0;
    m_iIconIndex = value;
    if (!m_img || count == 0) return;
    m_img->setSprite(m_SpriteGroup->m_Sprite[size_t(value)].shared());
    m_img->setNativeSize();
}

void PlayUnit::setEnable(bool on) {
    if (m_img) m_img->setEnabled(on);
}

// Init has to come first, because it finds the wave among the cell's children and this call moves
// it away. The position is read before the move and written back after it. Dividing the scales
// cancels the new parent's: a cell at scale 2 under a parent at 0.5 gives the wave a local scale
// of 4.
void PlayUnit::setEffect(engine::Object& parent) {
    if (!m_ImgWave) return;
    engine::Transform& wave = m_ImgWave->transform();
    const glm::vec3 at = wave.position();
    const glm::vec3 scale = transform().lossyScale();
    m_ImgWave->object().setParent(&parent, true);
    wave.setPosition(at);
    const glm::vec3 parentScale = parent.transform().lossyScale();
    wave.setLocalScale({scale.x / parentScale.x, scale.y / parentScale.y, 1});
}

void PlayUnit::start(Kind kind, float seconds, std::function<void()> done) {
    // The running animation is dropped without its end; only its pictures are put away.
    if (m_effect.running()) AniPlay(m_kind, false);
    // Replaced only now, since putting the old pictures away needs the old kind.
    m_kind = kind;
    m_bDoAni = true;
    m_CallBack = std::move(done);
    m_effect.start(seconds, *this, kind, m_iIconIndex, [this] { raise(); });
}

// The flag drops first, so the callback finds the cell idle and may start the next animation. It
// runs from a copy because that start assigns m_CallBack, which would otherwise destroy the
// function being run. m_CallBack stays set afterwards, and PlayWildAni relies on this when it is
// given no callback.
void PlayUnit::raise() {
    m_bDoAni = false;
    if (auto done = m_CallBack) done();
}

void PlayUnit::PlayAni(float seconds, std::function<void()> done) {
    start(WIN, seconds, std::move(done));
}

void PlayUnit::PlayWildAni(float seconds, std::function<void()> done) {
    start(WILD, seconds, done ? std::move(done) : m_CallBack);
}

void PlayUnit::PlayExpAni(float seconds, std::function<void()> done) {
    start(EXPLODE, seconds, std::move(done));
}

// The explosion flag is set only when the animation switches on, so during the wait bExplosion()
// is not yet raised by this request. The callback is tied to the cell's lifetime because it uses
// the cell when the delay ends. Without a timer the animation starts at once.
void PlayUnit::PlaySmallExpAni(float seconds, std::function<void()> done) {
    const auto begin = [this, seconds, done = std::move(done)] { start(SMALL_EXPLODE, seconds, done); };
    if (!m_timerfake) return begin();
    m_timerfake->DelayTimeToDo(kSmallDelay, base::Callback<>(lifetime(), begin));
}

void PlayUnit::PlayBonus(float seconds, std::function<void()> done) {
    start(BONUS, seconds, std::move(done));
}

// setIcon comes before the size is read, because it gives the image the new symbol's native size,
// which is the target of the growth. Only then is the image shrunk to 0 and shown again after the
// explosion hid it.
void PlayUnit::Supply(int value, std::function<void()> done) {
    m_CallBack = std::move(done);
    setIcon(value);
    if (m_img) {
        m_Vec2UnitSize = m_img->transform().sizeDelta();
        m_img->transform().setSizeDelta({0, 0});
    }
    setEnable(true);
    fRate = kGrowth;
    m_bSupplyBall = true;
}

void PlayUnit::UpdateTick(float deltaTime) {
    m_effect.tick(deltaTime);
    if (!m_bSupplyBall) return;
    // With no image to grow, the end is reported at once, so a reel counting reports does not wait
    // for this cell.
    if (!m_img) {
        m_bSupplyBall = false;
        return raise();
    }
    // The growth counts frames, not seconds: 0.3 / 0.033 of them.
    glm::vec2 size = m_img->transform().sizeDelta() + m_Vec2UnitSize * fRate;
    // Only the width is compared. A symbol 100 wide gains 11 a frame: nine frames bring it to 99,
    // the tenth would make 110, so the native size is set instead and the end is raised.
    if (size.x < m_Vec2UnitSize.x) return m_img->transform().setSizeDelta(size);
    m_bSupplyBall = false;
    m_img->setNativeSize();
    raise();
}

// Switches one kind of animation on or off. Both explosions hide the symbol and set the explosion
// flag, and switching them off restores neither: Supply shows the symbol again and the reel clears
// the flag once its refill is complete. Without a sprite group nothing is switched, flags
// included.
void PlayUnit::AniPlay(Kind kind, bool on) {
    slot::SpriteAnim* player = m_SpriteAni.get();
    // The image is enabled before the frames are checked, so with no player or no frames it still
    // appears, showing the picture it already has.
    const auto show = [&](engine::Image* image, const slot::SpriteList& list, float rate, bool loop) {
        if (!image) return;
        image->setEnabled(true);
        if (!player || list.empty()) return;
        if (loop)
            player->Play(image, list, rate, false);
        else
            player->PlayOnce(image, list, rate, false, false, {});
    };
    const auto hide = [&](engine::Image* image) {
        if (!image) return;
        if (player) player->Stop(image, true);
        image->setEnabled(false);
    };
    // Exactly 6 counts here; the bonus wild, 14, has no frames of its own played.
    const bool wild = m_iIconIndex == WILD_TYPE;
    // The flourish runs on the symbol's own image, so its end must put the still picture and its
    // native size back.
    const auto wildOff = [&] {
        if (!wild || !m_img) return;
        if (player) player->Stop(m_img.get(), false);
        setIcon(WILD_TYPE);
    };
    if (!m_SpriteGroup) return;
    switch (kind) {
        case WIN:
            if (on) {
                show(m_ImgFrame.get(), frames(m_SpriteGroup->m_SprEffect), kHighlightRate, true);
                if (wild) show(m_img.get(), frames(m_SpriteGroup->m_SprWildAni), 1, false);
            } else {
                hide(m_ImgFrame.get());
                wildOff();
            }
            return;
        case WILD:
            if (on && wild)
                show(m_img.get(), frames(m_SpriteGroup->m_SprWildAni), 1, false);
            else if (!on)
                wildOff();
            return;
        case EXPLODE:
            if (on) {
                setEnable(false);
                m_bExplosion = true;
                show(m_ImgWave.get(), frames(m_SpriteGroup->m_SprWave), kExplosionRate, false);
                if (m_parExp) m_parExp->Play();
            } else {
                hide(m_ImgWave.get());
                if (m_parExp) m_parExp->Stop();
            }
            return;
        case SMALL_EXPLODE:
            if (on) {
                setEnable(false);
                m_bExplosion = true;
                show(m_ImgEffect.get(), frames(m_SpriteGroup->m_SprExplosion), kExplosionRate, true);
            } else {
                hide(m_ImgEffect.get());
            }
            return;
        case BONUS:
            if (on)
                show(m_ImgEffect.get(), frames(m_SpriteGroup->m_SprEffect), kHighlightRate, true);
            else
                hide(m_ImgEffect.get());
            return;
    }
}

// ---- One reel ----

void CBarUnit::describe(engine::Type<CBarUnit>& type) {
    type.base<slot::CBarUnit>()
        .field("m_fDelayExpAniTime", &CBarUnit::m_fDelayExpAniTime)
        .field("m_fPlayExpAniTime", &CBarUnit::m_fPlayExpAniTime);
}

void CBarUnit::Awake() {
    m_timerFake = &object().addComponent<UTimer_Test::DelayTimer>();
}

int CBarUnit::getRandomPic() {
    // Now and then a wild or a bonus version flashes past among the plain symbols.
    if (slot::reelRandomRange(0, 20) == 0) return slot::reelRandomRange(WILD_TYPE, 12);
    return slot::reelRandomRange(0, WILD_TYPE);
}

void CBarUnit::playStopSound() {
    if (SoundMgr* s = SoundMgr::GetInstance()) s->PlaySound(SoundMgr::STOP);
}

// A slot outside 0 to 6 is ignored.
void CBarUnit::setPlayUnit(int slot, PlayUnit* cell) {
    if (slot >= 0 && slot < BAR_UNIT) m_AryPlayUnit[size_t(slot)] = cell;
}

int CBarUnit::getExplosion() {
    m_iExploCount = 0;
    for (const auto& cell : m_AryPlayUnit)
        if (cell && cell->bExplosion()) ++m_iExploCount;
    return m_iExploCount;
}

// Expects one value for each exploded cell, the number getExplosion returns, because the end waits
// for as many reports as there are values. The counters are reset before any cell starts growing.
// Cells that did not explode are passed over without using up a value.
void CBarUnit::SupplyIcon(const std::vector<int>& values, EndCallBack done) {
    m_CallBack = std::move(done);
    m_iAniCount = int(values.size());
    m_iAniBackCount = 0;
    if (m_iAniCount == 0) return reported();
    size_t next = 0;
    for (const auto& ref : m_AryPlayUnit) {
        PlayUnit* cell = ref.get();
        if (!cell || !cell->bExplosion() || next >= values.size()) continue;
        // The callback holds a reference to the reel and tests it, since the reel may be gone by
        // the time the growth ends.
        cell->Supply(values[next++], [self = engine::Ref<CBarUnit>(this)] {
            if (self) {
                ++self->m_iAniBackCount;
                self->reported();
            }
        });
    }
}

void CBarUnit::reported() {
    // Counted by equality: a cell whose explosion still ran when its growth began reports twice, and only the
    // report that makes the count reach the number of values ends the reel's supply.
    if (m_iAniBackCount != m_iAniCount) return;
    // The flags are cleared before the callback runs, so explosions it starts are not wiped out
    // afterwards.
    for (const auto& cell : m_AryPlayUnit)
        if (cell) {
            cell->bExplosion(false);
            cell->bWin(false);
        }
    if (auto done = m_CallBack) done();
}

// ---- The reel set ----

void CBarManager::describe(engine::Type<CBarManager>& type) {
    type.base<CoveredReels>()
        .field("m_vFirstPos", &CBarManager::m_vFirstPos)
        .field("m_vMorePos", &CBarManager::m_vMorePos)
        .field("m_iAutoStopTick", &CBarManager::m_iAutoStopTick)
        .field("m_iMoreTick", &CBarManager::m_iMoreTick);
}

// Reels are placed on every call, the cells laid only once. With the default offsets reel 2 stands
// at x = -324 + 2 × 108 = -108.
void CBarManager::SetBarPos() {
    for (size_t k = 0; k < m_listBarUnit.size(); ++k)
        if (slot::CBarUnit* reel = m_listBarUnit[k].get())
            reel->transform().setLocalPosition(m_vFirstPos + float(k) * m_vMorePos);
    // Without a cell template the mark stays unset, so a later call can still lay the cells.
    if (m_bPlaced || !m_pPlayUnit) return;
    m_bPlaced = true;
    engine::Object* snow = world().find("Snow(Clone)");
    layCells([this, snow](int i, PlayUnit& cell) {
        // Init goes first: setIcon needs the image and sprite group it finds, and setEffect needs
        // the wave.
        cell.Init();
        cell.setIcon(m_iAryResult[size_t(i)]);
        if (snow) cell.setEffect(*snow);
    });
}

void CBarManager::StartRun() {
    startReels(m_iAutoStopTick, m_iMoreTick);
}

// The argument may be m_iAryResult itself, as it is when ResetPlayUnit calls; the assignment then
// changes nothing.
void CBarManager::ResetAssign(const Board& board) {
    m_iAryResult = board;
    assignBoard(board, BAR_UNIT);
    setIcons(board);
}

// A position without a cell keeps its former value. Where setIcon had to pick a random symbol, the
// board takes the symbol picked.
void CBarManager::ResetPlayUnit() {
    for (int i = 0; i < MAX_UNIT; ++i)
        if (PlayUnit* cell = m_AryPlayUnit[size_t(i)]) m_iAryResult[size_t(i)] = cell->iIconIndex();
    ResetAssign(m_iAryResult);
}

}  // namespace GameService018
