#pragma once
#include "base/ByteArray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "slot/game/GameInstance.h"

namespace slot {

class GameInstance;

/// The scene component beside a machine's entry object: it starts the game when the scene wakes, joins the game
/// service once every loading step is in, and handles the game login's answer.
class GameFramework : public engine::Component {
public:
    /// The system message of a refused game login.
    static constexpr int32_t kLoginRefusedMessage = 2007;
    static void describe(engine::Type<GameFramework>& type);

    void createService();
    void NetworkHandle(const base::ByteArray& Data);
    GameInstance* gameInstance() const { return m_gameInstance.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RcvGameLoginSuccess(const base::ByteArray& data);
    void RcvGameLoginFail(const base::ByteArray& data);

    engine::Ref<GameInstance> m_gameInstance;
};

}  // namespace slot
