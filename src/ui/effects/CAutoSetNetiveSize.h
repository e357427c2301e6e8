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

/// Sizes the image on its own object to its picture when it starts.
class CAutoSetNetiveSize : public engine::Component {
public:
    static void describe(engine::Type<CAutoSetNetiveSize>&);

protected:
    void Start() override {
        if (auto* image = object().getComponent<engine::Image>()) image->setNativeSize();
    }
};

}  // namespace ui
