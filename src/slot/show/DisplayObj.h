#pragma once
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "slot/show/IFXAnis.h"

namespace slot {

/// The machine's effect host: the winning-cell set and the wild-reel set chosen by its templates (the machine's
/// theme picks them). One per scene.
class DisplayObj : public engine::Component {
public:
    static void describe(engine::Type<DisplayObj>& type);
    static DisplayObj* Instance();

    /// The effect sets of the machine's theme, before `init`.
    void setTemplates(engine::Ref<engine::Object> slotUnitFXs, engine::Ref<engine::Object> wildFXs) {
        if (slotUnitFXs) m_templateSlotUnitFXs = std::move(slotUnitFXs);
        if (wildFXs) m_templateWildFXs = std::move(wildFXs);
    }
    void init();
    void openLine(int position, int symbol);
    void closeLine(int position);
    void openWild(int column);
    void closeWild(int column);

private:
    void OnDestroy() override;

    engine::Ref<engine::Object> m_templateSlotUnitFXs, m_templateWildFXs;  // Prototypes of the two sets.
    IFXAnis* m_SlotUnitFXs = nullptr;
    IFXAnis* m_WildFXs = nullptr;
    engine::Ref<engine::Object> m_slotUnitFXObject, m_wildFXObject;
};

}  // namespace slot
