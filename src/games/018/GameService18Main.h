#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/018/GameService18Controller.h"
#include "games/common/MvcFrame.h"

namespace GameService018 {

/// Game 018's entry object: seven reels of seven slots checked along fourteen lines, whose winning runs explode with
/// their neighbours and are refilled in place, with a wild and bonus versions of every symbol. It shows the login
/// board, reads each result's values (the board, then the supply of every round) and hands them to its controller,
/// which runs the whole spin.
///
/// Its scene holds, under the entry's object: the controller `m_GameControl` with its `CBarManager` (seven
/// `CBarUnit` reels and the cell template `m_pPlayUnit`, a `PlayUnit` with the children "Effect", "Frame" and
/// "Wave"), the snow template `pSnow` (copied as "Snow(Clone)", where the cells' waves play) and the sprite group
/// `pSpriteGroup`; the scene's `slot::SpriteAnim` and the game's `SoundMgr`.
class GameService18Main : public GameCommon::ControllerEntry<GameService18Main, GameService18Controller> {
public:
    static void describe(engine::Type<GameService18Main>& type);
    static constexpr int32_t kGameNo = 18;

    const slot::SlotGameInfo& info() const override;
    GameService18Controller* controller() const { return m_GameControl.get(); }

    engine::Ref<GameService18Controller> m_GameControl;

protected:
    void onInitialBoard(const base::ByteArray& data) override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;
    void onBonusOver(int32_t win) override;
};

}  // namespace GameService018
