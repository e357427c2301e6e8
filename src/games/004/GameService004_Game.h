#pragma once
#include <cstdint>
#include <memory>

#include "base/ByteArray.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/004/CSlotIcon.h"
#include "games/004/GameService004_Model.h"
#include "games/004/GameService004_View.h"
#include "slot/game/SlotGameEntry.h"

namespace GameService004 {

/// Game 004's entry object: a three-by-three fruit machine with eight lines on the model-and-view frame. The
/// server decides the board and a code for each line; the model evaluates them, the view runs the reels and shows
/// the win, a bonus line plays the server's bonus game. Every machine of the game (each dress on its own service)
/// wears this entry.
class GameService004_Game : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<GameService004_Game>& type);
    static constexpr int32_t UNIT_BET = 80;

    /// What the framework knows of the game; its view judges the big win by it.
    static const slot::SlotGameInfo& description();
    const slot::SlotGameInfo& info() const override { return description(); }

    GameService004_View* view() const { return m_GameService004View.get(); }
    const GameService004_Model* model() const { return m_GameModel.get(); }
    bool gameInit() const { return m_bGameInit; }

protected:
    void onPanel(slot::CGameControlMgr& panel) override;
    void onWinEffect(engine::Object* go) override;
    void onInitialBoard(const base::ByteArray& data) override;
    void onSpinStart() override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;
    void onBonusOver(int32_t win) override;

private:
    void Awake() override;
    void startFrame();
    void onStartGame(std::vector<int32_t> bets);
    void onSpinStop();
    void onGetBonus();
    void onTurnOver();

    engine::Ref<GameService004_View> m_GameService004View;
    engine::Ref<CSlotIcon> m_SlotIcons;
    std::shared_ptr<SlotGame> m_SlotGame;
    std::shared_ptr<SlotView> m_GameView;
    std::shared_ptr<GameService004_Model> m_GameModel;
    base::ByteArray m_btAryInitData;
    bool m_bHasInitData = false;
    bool m_bGameInit = false;
    int32_t m_iBet = 0;
};

}  // namespace GameService004
