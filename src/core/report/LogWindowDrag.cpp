#include "core/report/LogWindowDrag.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"

namespace core {

void LogWindowDrag::describe(engine::Type<LogWindowDrag>&) {}

void LogWindowDrag::OnDrag(engine::PointerEventData& data) {
    auto* canvas = object().getComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    transform().setAnchoredPosition(transform().anchoredPosition() + data.delta / scale);
}

}  // namespace core
