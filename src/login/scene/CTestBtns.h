#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Login {

/// The hidden test panel of the login scene: the device login, forgetting the guest account, and test mode.
class CTestBtns : public engine::Component {
public:
    static void describe(engine::Type<CTestBtns>& type);

    void Awake() override;
    /// The test-login button's one action from now on.
    void InitEvents(std::function<void()> onTestLogin);

private:
    void cleanAccount();

    engine::Ref<engine::Button> m_btnTestLogin;
    engine::Ref<engine::Button> m_btnCleanAccount;
    engine::Ref<engine::Toggle> m_togTestMode;
};

}  // namespace Login
