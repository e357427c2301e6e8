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

/// Sorting data that templates carry for their effects; it has no behaviour of its own.
class CAutoOrderParticle : public engine::Component {
public:
    struct SOrderInLayer {
        int32_t index = 0;
        engine::Ref<engine::Object> sorter;
        std::string sortingLayer;
        int32_t order = 0;
        static void describe(engine::Type<SOrderInLayer>& type);
    };
    static void describe(engine::Type<CAutoOrderParticle>& type);

private:
    int32_t m_iBaseOrder = 0;  // The base order the entries count from.
    std::vector<SOrderInLayer> m_listOrderState;
    std::vector<engine::Ref<engine::Canvas>> m_canvInChildren;
    engine::Ref<engine::Canvas> m_canvOfThis;
    std::vector<engine::Ref<engine::BaseRenderer>> m_renderOfObj;
    std::vector<int32_t> m_iAryObjCounter;
};

}  // namespace ui
