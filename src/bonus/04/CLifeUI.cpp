#include "bonus/04/CLifeUI.h"

#include "engine/scene/Type.h"

namespace BonusGame04 {

void CLifeUI::describe(engine::Type<CLifeUI>& type) {
    type.field("m_sprLifeNum", &CLifeUI::m_sprLifeNum).field("m_imgLifeNum", &CLifeUI::m_imgLifeNum);
}

}  // namespace BonusGame04
