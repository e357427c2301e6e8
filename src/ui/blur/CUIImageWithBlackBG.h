#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// Turns the image on its object into a translucent black backdrop: the shared black picture, tinted white at
/// `m_fAlphaValue`.
class CUIImageWithBlackBG : public engine::Component {
public:
    static void describe(engine::Type<CUIImageWithBlackBG>& type);

    float m_fAlphaValue = 0.4f;

protected:
    void Start() override;
};

}  // namespace ui
