#pragma once
#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "bonus/05/rules/CRichMapData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Bonus {
class BonusSoundMgr;
}

namespace BonusGame05 {

/// One value label over a cell: "+3" for a cell that adds, "X3" for one that multiplies. It pops up over its cell,
/// grows while the plane flies to it and closes when the plane leaves or lands.
class CGridNum : public engine::Component {
public:
    static void describe(engine::Type<CGridNum>& type);

    void init(engine::Ref<Bonus::BonusSoundMgr> sound);
    void setGridInfo(EStarType kind, int value);
    void showGridNum(glm::vec2 position, float delay, base::Callback<> callback);
    void scaleGridNum(base::Callback<> callback);
    void closeGridNum(base::Callback<> callback);

protected:
    void OnDestroy() override;

private:
    engine::Transform* textTransform() const;

    engine::Ref<engine::Transform> m_rtfNum;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiMCGNum;
    engine::Ref<engine::Transform> m_rtfPop;  // What pops and closes: the text with its backing.
    engine::Ref<engine::Object> m_goAddBG, m_goMultBG;
    float m_fShowNumTime = 0.2f;
    engine::Sequence m_seqNumShow;
    engine::Tween m_twNumScale;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
};

}  // namespace BonusGame05
