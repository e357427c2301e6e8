#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/004/CSlotColumn.h"

namespace GameService004 {

/// The reel frame the machine makes from its template: its columns, left to right, and the parent of the cell
/// effects (above the reels' mask).
class CSlotRoot : public engine::Component {
public:
    static void describe(engine::Type<CSlotRoot>& type);

    void init();
    const std::vector<engine::Ref<CSlotColumn>>& getSlotColumn() const { return m_arySlotColumn; }
    engine::Object* getBonusFxTransform() const { return m_tfBonusFx.get(); }

private:
    glm::vec3 m_v3initPosition{0, 0, 0};
    std::vector<engine::Ref<CSlotColumn>> m_arySlotColumn;
    engine::Ref<engine::Object> m_tfBonusFx;
};

}  // namespace GameService004
