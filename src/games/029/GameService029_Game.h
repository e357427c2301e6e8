#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/ByteArray.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/029/CSlotIcon.h"
#include "games/029/GameService029_Model.h"
#include "games/029/GameService029_View.h"
#include "slot/game/SlotGameEntry.h"

namespace GameService029 {

/// Game 029's entry object: the hunt, fifteen lines paid from the left with the left bet and from the right with the
/// right bet, on the model-and-view frame and the two-part-bet panel. It sends its own spin request with both bets
/// and reads a refusal's message number from the packet's first byte on. Machines 29 and 45 wear it.
///
/// The scene finds by name: the view (`m_GameService029View`) with its reel machine, sound manager, bet buttons and
/// win-display parent; the symbol list (`m_SlotIcon`); the camera and the help panel.
class GameService029_Game : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<GameService029_Game>& type);
    static const slot::SlotGameInfo& description();
    const slot::SlotGameInfo& info() const override { return description(); }

    GameService029_View* view() const { return m_GameService029View.get(); }
    const GameService029_Model* model() const { return m_GameModel.get(); }
    bool gameInit() const { return m_bGameInit; }
    Bets bets() const { return {m_iBet_L, m_iBet_R}; }
    int32_t betUnitCombine() const { return m_iBetUnitCombine; }

protected:
    void onTwoPartPanel(slot::UIGameControlDoubleBetting& panel) override;
    void onWinEffect(engine::Object* go) override;
    void onInitialBoard(const base::ByteArray& data) override;
    void onSpinStart() override;
    void sendSpinRequest() override;
    std::optional<int32_t> refusalNumber(const base::ByteArray& data) const override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;
    void onBonusOver(int32_t win) override;

private:
    void Awake() override;
    void startFrame();
    void onStartGame(std::vector<int32_t> bets);
    void onSpinStop();
    void onGetBonus();
    void onTurnOver();

    engine::Ref<GameService029_View> m_GameService029View;
    engine::Ref<CSlotIcon> m_SlotIcon;
    std::shared_ptr<SlotGame> m_SlotGame;
    std::shared_ptr<SlotView> m_GameView;
    std::shared_ptr<GameService029_Model> m_GameModel;
    base::ByteArray m_btAryInitData;
    bool m_bHasInitData = false;
    bool m_bGameInit = false;
    int32_t m_iBet_L = 0, m_iBet_R = 0;
    int32_t m_iBetUnitCombine = 0;
};

}  // namespace GameService029
