#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

/// The tip beside the spin button that counts the free spins left.
class UIFreeSpinTip : public engine::Component {
public:
    static void describe(engine::Type<UIFreeSpinTip>& type);
    void init();
    void setFreeMode(bool bOpen);
    void setFreeSpinCount(uint8_t byteSpinCount);
    void setShinyEffect(bool bOpen);
    bool _bShowView() const { return m_bShowView; }

private:
    engine::Ref<engine::Object> m_shinyEffect;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charFreeSpinCount;
    bool m_bShowView = false;
};

}  // namespace slot
