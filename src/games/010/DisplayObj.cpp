/*
 * Shows and hides two kinds of animated overlay: a frame for each winning cell and a glow for a
 * reel. Init clones the images from prototypes and leaves them inactive, and the open and close
 * methods then only toggle them and start or stop their sprite animation. Before Init has made the
 * images, opening and closing do nothing. Both classes find the same shared player and sprite
 * group through findShared.
 */
#include "games/010/DisplayObj.h"

#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/010/rules/Board.h"

namespace GameService010 {

namespace {

constexpr float kLoopSlow = 1.5f;   // Without an intro.
constexpr float kIntroSlow = 2.0f;  // After an intro.

// Only empty references are looked up, so a repeated Init keeps what it already found.
void findShared(engine::World& world, engine::Ref<slot::SpriteAnim>& anim, engine::Ref<SpriteGroup>& group) {
    if (!group) group = SpriteGroup::Instance();
    if (!anim) anim = world.findObjectOfType<slot::SpriteAnim>();
}

// The clone is made inactive and keeps the prototype's name. The result is null if the prototype
// carries no Image, which is why the callers' open and close methods test it.
engine::Image* make(engine::Object& prototype, engine::Object& parent, glm::vec3 at) {
    engine::Object& o = parent.world().clone(prototype, &parent, false);
    o.setName(prototype.name());
    engine::placeUnder(o, &parent, at);
    o.setActive(false);
    return o.getComponent<engine::Image>();
}

}  // namespace

void DisplayObj::describe(engine::Type<DisplayObj>& type) {
    type.field("m_Line", &DisplayObj::m_Line).field("m_Par", &DisplayObj::m_Par);
}

void DisplayObj::Init() {
    findShared(world(), m_SpriteAni, m_SpriteGroup);
    // Frames that already exist are kept, so a second Init does not stack another set on the
    // first.
    if (!m_listImage.empty() || !m_Line) return;
    for (int cell = 0; cell < kCells; ++cell) {
        // Cells are numbered row by row. The frame of reel 2 in row 1 lands at x = -346 + 2 × 172
        // = -2 and y = 165 - 168 = -3.
        const int reel = cell % kColumns, row = cell / kColumns;
        m_listImage.emplace_back(
            make(*m_Line, object(), {kLeft + kPitchX * float(reel), kTop - kPitchY * float(row), 0}));
    }
    // The move comes after the frames are made; as children of this object they go along with it.
    if (m_SpriteGroup && m_SpriteGroup->reparents() && m_Par) object().setParent(m_Par.get(), false);
}

void DisplayObj::openLine(int cell) {
    if (cell < 0 || cell >= static_cast<int>(m_listImage.size()) || !m_listImage[size_t(cell)]) return;
    engine::Image* frame = m_listImage[size_t(cell)].get();
    frame->object().setActive(true);
    // Without a player or a sprite group the frame still appears, just without animation.
    if (!m_SpriteAni || !m_SpriteGroup) return;
    const SpriteList intro = m_SpriteGroup->getInitWinEffect();
    if (intro.empty()) {
        m_SpriteAni->Play(frame, m_SpriteGroup->getSprWinEffect(), kLoopSlow, false);
        return;
    }
    m_SpriteAni->PlayWithInit(frame, intro, m_SpriteGroup->getSprWinEffect(), kIntroSlow);
    frame->setNativeSize();
}

// The animation is stopped before the frame is hidden, so the player does not go on driving an
// inactive image. closeAll also calls this for frames that were never opened.
void DisplayObj::closeLine(int cell) {
    if (cell < 0 || cell >= static_cast<int>(m_listImage.size()) || !m_listImage[size_t(cell)]) return;
    engine::Image* frame = m_listImage[size_t(cell)].get();
    if (m_SpriteAni) m_SpriteAni->Stop(frame, false);
    frame->object().setActive(false);
}

void DisplayObj::closeAll() {
    for (int cell = 0; cell < static_cast<int>(m_listImage.size()); ++cell) closeLine(cell);
}

// No separate state is kept: the active flag set by openLine and closeLine is the answer, and an
// index out of range counts as closed.
bool DisplayObj::isOpen(int cell) const {
    return cell >= 0 && cell < static_cast<int>(m_listImage.size()) && m_listImage[size_t(cell)] &&
           m_listImage[size_t(cell)]->object().activeSelf();
}

void ParticleMoving::describe(engine::Type<ParticleMoving>& type) {
    type.field("m_goParticle", &ParticleMoving::m_goParticle).field("m_Par", &ParticleMoving::m_Par);
}

void ParticleMoving::Init() {
    findShared(world(), m_SpriteAni, m_SpriteGroup);
    if (m_image || !m_goParticle) return;
    m_image = make(*m_goParticle, object(), {0, 0, 0});
    if (m_SpriteGroup && m_SpriteGroup->reparents() && m_Par) object().setParent(m_Par.get(), true);
}

// Follows the same choice as openLine: with an intro the player gets both sprite lists and the
// slower factor, without one the loop alone.
void ParticleMoving::openParticle() {
    if (!m_image) return;
    m_image->object().setActive(true);
    if (!m_SpriteAni || !m_SpriteGroup) return;
    const SpriteList intro = m_SpriteGroup->getInitEffect();
    if (intro.empty())
        m_SpriteAni->Play(m_image.get(), m_SpriteGroup->getSprEffect(), kLoopSlow, false);
    else
        m_SpriteAni->PlayWithInit(m_image.get(), intro, m_SpriteGroup->getSprEffect(), kIntroSlow);
}

void ParticleMoving::closeParticle() {
    if (!m_image) return;
    if (m_SpriteAni) m_SpriteAni->Stop(m_image.get(), false);
    m_image->object().setActive(false);
}

bool ParticleMoving::isOpen() const {
    return m_image && m_image->object().activeSelf();
}

}  // namespace GameService010
