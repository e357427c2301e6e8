#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

/// Shows what lies below it only where the graphic on its object is drawn (where the picture's alpha is above 0),
/// through the stencil. Needs a graphic on the same object; masks nest. Hits outside its rectangle miss what it masks.
class Mask : public Component {
public:
    static void describe(Type<Mask>& type);

    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void setShowMaskGraphic(bool on) { m_showMaskGraphic = on; }

private:
    bool m_showMaskGraphic = true;
};

}  // namespace engine
