#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "slot/game/SlotGameEntry.h"

namespace GameService006 {

class GameService006Controller;

/// Game 006's entry object: fifteen one-cell reels over nine lines, with scatters and a bonus line. It reads the
/// login board and each result's board (one byte a cell, row by row) and hands them to its controller, which runs
/// the whole spin.
class GameService006Main : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<GameService006Main>& type);
    static GameService006Main* Instance();
    static constexpr int32_t kGameNo = 6;
    static constexpr int MAX_UNIT = 15;
    static constexpr int MAX_ICONTYPE = 10;
    static constexpr int MIN_BET = 9;

    const slot::SlotGameInfo& info() const override;
    GameService006Controller* controller() const { return m_GameControl.get(); }

    engine::Ref<GameService006Controller> m_GameControl;

protected:
    void onWinEffect(engine::Object* go) override;
    void onBigWin(engine::Object* go) override;
    void onInitialBoard(const base::ByteArray& data) override;
    void onEnterGame() override;
    void onSpinStart() override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;
    void onBonusOver(int32_t win) override;

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace GameService006
