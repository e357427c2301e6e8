/*
 * Registers the spark's animator as a required part and its end handler by name.
 */
#include "bonus/05/CSpark.h"

#include "engine/scene/Type.h"

namespace BonusGame05 {

void CSpark::describe(engine::Type<CSpark>& type) {
    type.required("m_aniSparkFX", &CSpark::m_aniSparkFX).method("onShowSparkEnd", &CSpark::onShowSparkEnd);
}

}  // namespace BonusGame05
