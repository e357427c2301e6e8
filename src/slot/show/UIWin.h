#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

/// The control panel's win counter: the running win of the spin, with thousands separators.
class UIWin : public engine::Component {
public:
    static void describe(engine::Type<UIWin>& type);

    void init(int32_t iWin) { setTxtMoney(iWin); }
    void setTxtMoney(int32_t iWin);
    UITools::UIModifiedCharGenerator* charMoney() const { return m_charMoney.get(); }

private:
    engine::Ref<UITools::UIModifiedCharGenerator> m_charMoney;
};

}  // namespace slot
