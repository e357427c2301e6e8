#pragma once
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/010/ChangeBackground.h"
#include "games/010/DisplayObj.h"
#include "games/010/LinePosData.h"
#include "games/010/ServerData.h"
#include "games/010/SlotBar.h"
#include "games/010/rules/Board.h"
#include "slot/game/SlotGameEntry.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService010 {

class NormalGame;

/// Game 010's entry object: five reels of three rows over 20 lines, three multiplying wilds, free games whose
/// boards all come with the paid spin, and treasures that pay anywhere. It plays for coins, or for diamonds as a
/// gem machine. It reads the login and result boards and hands each result to the presentation (`NormalGame`).
class GameService010Main : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<GameService010Main>& type);
    static GameService010Main* Instance();

    const slot::SlotGameInfo& info() const override;

    bool _bServerAlready() const { return m_bServerAlready; }
    void _bServerAlready(bool on) { m_bServerAlready = on; }
    bool _bIntoFreeGame() const;
    bool _bOnAnimation() const;
    void setFreeGameCount(int count, int currentRound);
    void setFreeGameText(int totalCount);
    void fadeOutFreeGame();
    void onSlotShock();

    slot::CGameControlMgr* control() const { return m_GameControlMgr.get(); }
    SlotBar* reel(int column) const;
    ParticleMoving* particle(int column) const;
    DisplayObj* display() const { return m_displayObj.get(); }
    ChangeBackground* background() const { return m_changeBG.get(); }
    /// The cell object showing a board cell when the reels are at rest.
    SlotUnit* cellAt(int cell) const;
    bool reelsIdle() const;
    /// The board the reels stop on.
    const Board& targetBoard() const { return m_serverData.m_arrServerData; }
    void setTargetBoard(const Board& board) { m_serverData.m_arrServerData = board; }
    const Board& initialBoard() const { return m_initialBoard; }

    ServerData m_serverData;
    engine::Ref<LinePosData> m_LinePosData;

protected:
    void onPanel(slot::CGameControlMgr& panel) override;
    void onWinEffect(engine::Object* go) override;
    void onInitialBoard(const base::ByteArray& data) override;
    void onEnterGame() override;
    void onSpinStart() override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void showBoard(const Board& board);

    engine::Ref<slot::CGameControlMgr> m_GameControlMgr;
    std::vector<engine::Ref<SlotBar>> m_arrSlotBar;
    engine::Ref<NormalGame> m_normalGame;
    engine::Ref<DisplayObj> m_displayObj;
    std::vector<engine::Ref<ParticleMoving>> m_particleMoving;
    engine::Ref<ChangeBackground> m_changeBG;
    bool m_bServerAlready = false;
    Board m_initialBoard{};
};

}  // namespace GameService010
