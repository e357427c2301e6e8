/*
 * Writes a star count as sprite text, with the number between two fixed letters: 30 stars are
 * passed on as "c30s".
 */
#include "ui/entrance/CHeadLockTip.h"

#include <string>

#include "engine/scene/Type.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace ui {

void CHeadLockTip::describe(engine::Type<CHeadLockTip>& type) {
    type.required("m_charUnlockStar", &CHeadLockTip::m_charUnlockStar);
}

void CHeadLockTip::setUnlockStarValue(int stars) {
    if (UITools::UIModifiedCharGenerator* text = m_charUnlockStar.get())
        text->ShowWords("c" + std::to_string(stars) + "s");
}

}  // namespace ui
