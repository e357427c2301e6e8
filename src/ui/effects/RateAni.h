#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace ui {

/// Hands `m_fff` (animated from outside, by a clip) to the image's material as "_ControlValue" every frame.
class RateAni : public engine::Component {
public:
    static void describe(engine::Type<RateAni>& type);

protected:
    void Update() override {
        engine::Image* image = m_imgBattle.get();
        if (image && image->material()) image->material()->setFloat("_ControlValue", m_fff);
    }

private:
    engine::Ref<engine::Image> m_imgBattle;
    float m_fff = 0;
};

}  // namespace ui
