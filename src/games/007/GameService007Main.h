#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/007/GameService007Controller.h"
#include "games/common/MvcFrame.h"

namespace GameService007 {

/// Game 007's entry object: four columns of four falling cells that cascade, with free rounds and a bonus line. It
/// shows the login board at once, hands each result's boards to its data and the first of them to its controller,
/// which runs the whole spin.
class GameService007Main : public GameCommon::ControllerEntry<GameService007Main, GameService007Controller> {
public:
    static void describe(engine::Type<GameService007Main>& type);

    const slot::SlotGameInfo& info() const override;
    GameService007Controller* controller() const { return m_GameControl.get(); }
    /// The board the login showed, in board numbering (the fallback of a result without a whole board).
    const Board& initialBoard() const { return m_initialBoard; }

    engine::Ref<GameService007Controller> m_GameControl;

protected:
    void onPanel(slot::CGameControlMgr& panel) override;
    void onInitialBoard(const base::ByteArray& data) override;
    void onEnterGame() override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;
    void onBonusOver(int32_t win) override;

private:
    Board m_initialBoard{};
    Board m_loginValues{};
};

}  // namespace GameService007
