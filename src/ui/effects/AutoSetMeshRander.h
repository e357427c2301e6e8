#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace ui {

/// Gives a mesh renderer its sorting layer and order when it starts.
class AutoSetMeshRander : public engine::Component {
public:
    static void describe(engine::Type<AutoSetMeshRander>& type) {
        type.field("m_meshRandererTarget", &AutoSetMeshRander::m_meshRandererTarget)
            .field("m_strLayer", &AutoSetMeshRander::m_strLayer)
            .field("m_iOrderInLayer", &AutoSetMeshRander::m_iOrderInLayer);
    }

protected:
    void Start() override {
        engine::MeshRenderer* target = m_meshRandererTarget.get();
        if (!target) return;
        target->setSortingLayerName(m_strLayer);
        target->setSortingOrder(m_iOrderInLayer);
    }

private:
    engine::Ref<engine::MeshRenderer> m_meshRandererTarget;
    std::string m_strLayer = "Default";
    int32_t m_iOrderInLayer = 0;
};

}  // namespace ui
