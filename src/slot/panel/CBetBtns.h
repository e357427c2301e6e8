/*
 * Puts a scene component's two bet buttons and their background behind a small interface, so that
 * a panel can use them without knowing the component's type.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"

namespace slot {

/// A game's left and right bet buttons, as the two-part-bet panel keeps them.
class IDoubleBet {
public:
    virtual ~IDoubleBet() = default;
    virtual engine::Button* _btnLeft() const = 0;
    virtual engine::Button* _btnRight() const = 0;
    virtual engine::Transform* _recttfBg() const = 0;
};

class CBetBtns : public engine::Component, public IDoubleBet {
public:
    static void describe(engine::Type<CBetBtns>& type);
    // The getters pass on whatever the reference holds. None of the three is registered as
    // required, so a caller checks for null.
    engine::Button* _btnLeft() const override { return m_btnLeft.get(); }
    engine::Button* _btnRight() const override { return m_btnRight.get(); }
    engine::Transform* _recttfBg() const override { return m_recttfBg.get(); }

private:
    engine::Ref<engine::Button> m_btnLeft;
    engine::Ref<engine::Button> m_btnRight;
    engine::Ref<engine::Transform> m_recttfBg;
};

}  // namespace slot
