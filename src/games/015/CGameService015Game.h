#pragma once
#include <cstdint>
#include <memory>

#include "base/ByteArray.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/015/CGameService015Model.h"
#include "games/015/CGameService015View.h"
#include "slot/game/SlotGameEntry.h"

namespace GameService015 {

/// Game 015's entry object: the 5 × 5 sushi bar of clusters with cascades on the model-and-view frame. The server
/// sends the first board with every symbol that drops in; the model replays the cascade and checks the win, the
/// view plays it step by step, and four bonus symbols on the last board play the server's bonus game.
class CGameService015Game : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<CGameService015Game>& type);
    static const slot::SlotGameInfo& description();
    const slot::SlotGameInfo& info() const override { return description(); }

    CGameService015View* view() const { return m_prefebView.get(); }
    const CGameService015Model* model() const { return m_SLotModel.get(); }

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
    void onBonusRewardShowEnd();
    void onTurnOver();

    engine::Ref<CGameService015View> m_prefebView;
    engine::Ref<CGameService15ResourceMgr> m_resMgr;
    std::shared_ptr<SlotGame> m_SlotGame;
    std::shared_ptr<SlotView> m_SlotView;
    std::shared_ptr<CGameService015Model> m_SLotModel;
    base::ByteArray m_btAryInitData;
    bool m_bHasInitData = false;
    bool m_bGameInit = false;
    int32_t m_iBet = 0;
};

}  // namespace GameService015
