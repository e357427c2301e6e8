/*
 * Copies a layer name and an order onto a referenced mesh renderer once, in Start, so later
 * changes to the fields do not reach the renderer.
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

/// Gives a mesh renderer its sorting layer and order when it starts.
class AutoSetMeshRander : public engine::Component {
public:
    static void describe(engine::Type<AutoSetMeshRander>& type);

protected:
    void Start() override {
        engine::MeshRenderer* target = m_meshRandererTarget.get();
        if (!target) return;
        target->setSortingLayerName(m_strLayer);
        target->setSortingOrder(m_iOrderInLayer);
    }

private:
    engine::Ref<engine::MeshRenderer> m_meshRandererTarget;
    // Left at their defaults, these two still replace the target's own sorting, with layer
    // "Default" and order 0.
    std::string m_strLayer = "Default";
    int32_t m_iOrderInLayer = 0;
};

}  // namespace ui
