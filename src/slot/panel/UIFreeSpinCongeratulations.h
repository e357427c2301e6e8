#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace engine {
class Button;
}
namespace ui {
class CGenerallyDialogView;
}  // namespace ui

namespace slot {

/// The dialog after the last free spin: the free spins' total win, and a button back to the lobby.
class UIFreeSpinCongeratulations : public engine::Component {
public:
    static void describe(engine::Type<UIFreeSpinCongeratulations>& type);
    /// Keeps the total and opens the dialog unless it is open.
    static void openUIFreeSpinCongeratulation(uint32_t iScore);
    /// The dialog while it is open, or null.
    static UIFreeSpinCongeratulations* open() { return engine::SceneSingleton<UIFreeSpinCongeratulations>::live(); }
    static uint32_t wonScore() { return m_iWonScore; }
    void goTOLobby();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> m_btnOk;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charWon;
    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    static inline uint32_t m_iWonScore = 0;
};

}  // namespace slot
