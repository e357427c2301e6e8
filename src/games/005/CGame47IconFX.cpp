#include "games/005/CGame47IconFX.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"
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
            if (icon) image->setSprite(icon);
            image->setEnabled(true);
        }
    if (engine::Image* effect = m_effect.get()) effect->setEnabled(true);
    if (engine::Animator* animator = m_animator.get()) {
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

void CGame47IconFX::init(int _iFrameNum, const std::vector<SlotRoller*>& _AryRoller) {
    m_aryUnitFX.assign(size_t(std::max(_iFrameNum, 0)), {});
    m_aryFakeIcon.assign(size_t(std::max(_iFrameNum, 0)), {});
    m_aryRoller.clear();
    for (SlotRoller* roller : _AryRoller) m_aryRoller.emplace_back(roller ? &roller->object() : nullptr);
}

void CGame47IconFX::instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) {
    if (_iFeameIndex < 0 || _iFeameIndex >= static_cast<int>(m_aryUnitFX.size())) return;
    const auto index = size_t(_iFeameIndex);
    if (m_templateFakeIcon) {
        engine::Object* parent = m_tfFakeIconParent ? m_tfFakeIconParent.get() : &object();
        engine::Object& fake = world().clone(*m_templateFakeIcon, parent, false);
        fake.setName("FakeIcon" + std::to_string(_iFeameIndex));
        placeAtCell(fake, parent, _goSlotUnit);
        fake.setActive(true);
        m_aryFakeIcon[index] = fake.getComponent<engine::Image>();
        if (engine::Image* image = m_aryFakeIcon[index].get()) image->setEnabled(false);
    }
    if (m_templateUnitFX) {
        engine::Object* parent = m_tfUnitFXParent ? m_tfUnitFXParent.get() : &object();
        engine::Object& unit = world().clone(*m_templateUnitFX, parent, false);
        unit.setName("UnitFX" + std::to_string(_iFeameIndex));
        placeAtCell(unit, parent, _goSlotUnit);
        unit.setActive(true);
        m_aryUnitFX[index] = unit.getComponent<CGame47UnitIconFX>();
        if (CGame47UnitIconFX* fx = m_aryUnitFX[index].get()) fx->initFX();
    }
}

void CGame47IconFX::ShowFlashFrame(std::span<const bool> _bAryResult, std::span<const int> _iAryResult) {
    if (_bAryResult.size() != m_aryUnitFX.size()) return;
    SpriteCollection* collection = SpriteCollection::instance();
    for (size_t i = 0; i < m_aryUnitFX.size(); ++i) {
        const int symbol = i < _iAryResult.size() ? shownSymbol(_iAryResult[i]) : -1;
        const auto picture = collection ? collection->icon(symbol) : nullptr;
        if (_bAryResult[i]) {
            if (CGame47UnitIconFX* fx = m_aryUnitFX[i].get()) fx->show(picture);
            if (engine::Image* fake = m_aryFakeIcon[i].get()) fake->setEnabled(false);
        } else if (engine::Image* fake = m_aryFakeIcon[i].get()) {
            if (picture) fake->setSprite(picture);
            fake->setEnabled(true);
        }
    }
    hideRoller(true);
}

void CGame47IconFX::CloseFlashFrame() {
    hideRoller(false);
    for (auto& fake : m_aryFakeIcon)
        if (engine::Image* image = fake.get()) image->setEnabled(false);
    for (auto& unit : m_aryUnitFX)
        if (CGame47UnitIconFX* fx = unit.get()) fx->close();
}

void CGame47IconFX::hideRoller(bool hide) {
    for (auto& roller : m_aryRoller)
        if (engine::Object* o = roller.get()) o->setActive(!hide);
}

}  // namespace GameService005
