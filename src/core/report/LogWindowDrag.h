#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/PointerEvents.h"

namespace core {

/// Lets a window of the log console be dragged about by the pointer.
class LogWindowDrag : public engine::Component, public engine::IDragHandler {
public:
    static void describe(engine::Type<LogWindowDrag>&);
    void OnDrag(engine::PointerEventData& data) override;
};

}  // namespace core
