/*
 * Calls setNativeSize once, in Start, on the image it refers to; a picture assigned afterwards is
 * not measured again here.
 */
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace ui {

/// Sizes an image to its picture when it starts.
class CAutoBG : public engine::Component {
public:
    static void describe(engine::Type<CAutoBG>& type);

protected:
    void Start() override {
        // An empty reference is passed over without an effect.
        if (engine::Image* image = m_imgBG.get()) image->setNativeSize();
    }

private:
    engine::Ref<engine::Image> m_imgBG;
};

}  // namespace ui
