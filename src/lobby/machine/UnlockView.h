#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "lobby/machine/MachineData.h"
#include "lobby/machine/MachineViewSelector.h"

namespace engine {
class Button;
class Object;
class Text;
class Transform;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace Lobby {

/// A locked machine's unlock panel: the diamond price, the level at which play unlocks it, and the unlock button;
/// for a machine without a game on the server, the level alone.
class UnlockView : public engine::Component, public ISelectView {
public:
    static void describe(engine::Type<UnlockView>& type);

    void InitView(std::function<void()> onUnlock);
    void SetData(const MachineData& machine);
    void OpenView(std::function<void()> endCallback) override;
    void CloseView(std::function<void()> endCallback) override;
    bool isOpen() const { return m_bOpen; }

protected:
    void OnDestroy() override { m_tweenScale.kill(); }

private:
    engine::Ref<UITools::UIModifiedCharGenerator> m_textUnlockDia;
    engine::Ref<engine::Text> m_unlockMessage;
    engine::Ref<engine::Button> m_unlock;
    engine::Ref<engine::Transform> m_unlockPanel;
    std::vector<engine::Ref<engine::Object>> m_goForSale;  // The price and the button: shown when it can be bought.
    float m_fViewScaleTime = 0.25f;
    engine::Tween m_tweenScale;
    bool m_bOpen = false;
    bool m_bForSale = false;  // The machine shown has a game on the server: its unlock may be bought.
    std::function<void()> m_onUnlock;
};

}  // namespace Lobby
