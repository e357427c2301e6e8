/*
 * Marks a win by swapping the reels for per-cell pictures: winning cells get an animated icon, the
 * others a still one. The copies are made once per cell and afterwards only switched on and off.
 * Both lists are indexed by cell position and sized in initFX, which therefore has to run before
 * any copy is made. Closing a win brings the reels back and clears both kinds of picture.
 */
#include "games/005/CGame47IconFX.h"

#include "engine/scene/Type.h"
#include "games/005/SlotRoller.h"
#include "games/005/SpriteCollection.h"
#include "games/005/rules/Board.h"

namespace GameService005 {

// ---- CGame47UnitIconFX ----

void CGame47UnitIconFX::describe(engine::Type<CGame47UnitIconFX>& type) {
    type.field("m_animator", &CGame47UnitIconFX::m_animator)
        .field("m_icon", &CGame47UnitIconFX::m_icon)
        .field("m_iconShadow", &CGame47UnitIconFX::m_iconShadow)
        .field("m_effect", &CGame47UnitIconFX::m_effect);
}

void CGame47UnitIconFX::initFX() {
    close();
}

void CGame47UnitIconFX::show(const std::shared_ptr<engine::gfx::Sprite>& icon) {
    for (engine::Image* image : {m_icon.get(), m_iconShadow.get()})
        if (image) {
            // Without a picture the image keeps the sprite it already has and is still shown.
            if (icon) image->setSprite(icon);
            image->setEnabled(true);
        }
    if (engine::Image* effect = m_effect.get()) effect->setEnabled(true);
    if (engine::Animator* animator = m_animator.get()) {
        // close() leaves the animator off, so it is turned on before the state is played.
        animator->setEnabled(true);
        animator->Play(kState, -1, 0);
    }
    m_shown = true;
}

void CGame47UnitIconFX::close() {
    if (engine::Animator* animator = m_animator.get()) animator->setEnabled(false);
    for (engine::Image* image : {m_icon.get(), m_iconShadow.get(), m_effect.get()})
        if (image) image->setEnabled(false);
    m_shown = false;
}

// ---- CGame47IconFX ----

void CGame47IconFX::describe(engine::Type<CGame47IconFX>& type) {
    type.field("m_templateUnitFX", &CGame47IconFX::m_templateUnitFX)
        .field("m_templateFakeIcon", &CGame47IconFX::m_templateFakeIcon)
        .field("m_tfFakeIconParent", &CGame47IconFX::m_tfFakeIconParent)
        .field("m_tfUnitFXParent", &CGame47IconFX::m_tfUnitFXParent);
}

void CGame47IconFX::initFX() {
    // Drops the references of an earlier setup and fixes the valid range: with 19 cells, indices 0
    // to 18 are accepted below, and before this call none are.
    m_aryUnitFX.assign(size_t(frameNum()), {});
    m_aryFakeIcon.assign(size_t(frameNum()), {});
}

void CGame47IconFX::instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) {
    if (_iFeameIndex < 0 || _iFeameIndex >= static_cast<int>(m_aryUnitFX.size())) return;
    const auto index = size_t(_iFeameIndex);
    if (m_templateFakeIcon) {
        engine::Object& parent = m_tfFakeIconParent ? *m_tfFakeIconParent : object();
        engine::Object& fake = copyAtCell(*m_templateFakeIcon, parent, "FakeIcon", _iFeameIndex, _goSlotUnit);
        // The prototype is inactive, so the copy is activated once here; from then on only its
        // image is switched, which is why that starts disabled.
        fake.setActive(true);
        m_aryFakeIcon[index] = fake.getComponent<engine::Image>();
        if (engine::Image* image = m_aryFakeIcon[index].get()) image->setEnabled(false);
    }
    if (m_templateUnitFX) {
        engine::Object& parent = m_tfUnitFXParent ? *m_tfUnitFXParent : object();
        engine::Object& unit = copyAtCell(*m_templateUnitFX, parent, "UnitFX", _iFeameIndex, _goSlotUnit);
        unit.setActive(true);
        // A copy without this component leaves an empty reference, and cellAt then yields null, so
        // playing or stopping that cell skips it.
        m_aryUnitFX[index] = unit.getComponent<CGame47UnitIconFX>();
        if (CGame47UnitIconFX* fx = m_aryUnitFX[index].get()) fx->initFX();
    }
}

namespace {

// The picture for a board symbol after shownSymbol has mapped it, or null when there is no sprite
// collection.
std::shared_ptr<engine::gfx::Sprite> pictureOf(int symbol) {
    SpriteCollection* collection = SpriteCollection::instance();
    return collection ? collection->icon(shownSymbol(symbol)) : nullptr;
}

}  // namespace

void CGame47IconFX::playFX(int position, int symbol) {
    if (CGame47UnitIconFX* fx = cellAt(m_aryUnitFX, position)) fx->show(pictureOf(symbol));
    // The still picture may be on from an earlier win and would share the cell with the animated
    // icon.
    if (engine::Image* fake = cellAt(m_aryFakeIcon, position)) fake->setEnabled(false);
}

void CGame47IconFX::stopFX(int position) {
    // Clears both kinds of picture, so it works whether the cell was part of the win or not.
    if (engine::Image* fake = cellAt(m_aryFakeIcon, position)) fake->setEnabled(false);
    if (CGame47UnitIconFX* fx = cellAt(m_aryUnitFX, position)) fx->close();
}

void CGame47IconFX::ShowFlashFrame(std::span<const bool> _bAryResult, std::span<const int> _iAryResult) {
    // Flags of another length are refused before anything changes, so the reels stay visible and
    // the indexing below stays in range.
    if (static_cast<int>(_bAryResult.size()) != frameNum()) return;
    for (int i = 0; i < frameNum(); ++i) {
        const auto at = static_cast<size_t>(i);
        // The board may be shorter than the flags; cells past its end get -1 instead of being
        // read.
        const int symbol = at < _iAryResult.size() ? _iAryResult[at] : -1;
        if (_bAryResult[at]) {
            playFX(i, symbol);
        } else if (engine::Image* fake = cellAt(m_aryFakeIcon, i)) {
            // A cell outside the win stands in for its reel, which hides.
            if (const auto picture = pictureOf(symbol)) fake->setSprite(picture);
            fake->setEnabled(true);
        }
    }
    hideRoller(true);
}

void CGame47IconFX::CloseFlashFrame() {
    // The base class knows nothing of the hidden reels, so they are brought back here before it
    // stops the cells.
    hideRoller(false);
    IIconFX::CloseFlashFrame();
}

void CGame47IconFX::hideRoller(bool hide) {
    // Switches the whole reel object, skipping reels that are null or gone.
    for (const auto& roller : rollers())
        if (engine::Object* o = roller.get()) o->setActive(!hide);
}

}  // namespace GameService005
