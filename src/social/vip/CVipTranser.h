#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace Vip {

/// The coin-to-diamond transfer page of the VIP page: the allowance, the diamonds chosen (at most the allowance)
/// and their cost at the settings' ratio; Confirm asks before it sends.
class CVipTranser : public engine::Component {
public:
    static void describe(engine::Type<CVipTranser>& type);

    /// Redraws the allowance.
    void refreshUI();
    /// The end of an edit of the amount field.
    void onEndEdit(const std::string& text);
    void onConfirm();
    void onCancel();
    uint32_t chosen() const { return m_iTransferDiamond; }
    /// The coins `diamonds` cost at `ratio`, exact.
    static uint64_t costOf(uint32_t diamonds, int32_t ratio);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void showChosen();

    engine::Ref<engine::Button> m_btnConfirm;
    engine::Ref<engine::Button> m_btnCancel;
    engine::Ref<UITools::UIModifiedCharGenerator> m_canTransferDiamond;
    engine::Ref<UITools::UIModifiedCharGenerator> m_transerDiamond;
    engine::Ref<UITools::UIModifiedCharGenerator> m_spendCoinNumber;
    engine::Ref<engine::InputField> m_inputField;
    uint32_t m_iTransferDiamond = 0;
    bool m_bStarted = false;
};

}  // namespace Vip
