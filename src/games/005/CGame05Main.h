#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/005/SlotMachine.h"
#include "games/005/rules/Board.h"
#include "slot/game/SlotGameEntry.h"

namespace GameService005 {

/// Game 005's entry object: five reels of 3, 4, 5, 4 and 3 rows paid by ways from both sides, a scatter that pays by
/// its count and a bonus pattern that starts a bonus game. It decodes the login and result boards and hands them to
/// its reel machine (`SlotMachine`). Its skins are machines of their own that share it: the scene's icon effect
/// decides how winning cells are marked.
class CGame05Main : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<CGame05Main>& type);
    /// The entry object of the scene, found on first use and forgotten when it goes.
    static CGame05Main* Instance();

    const slot::SlotGameInfo& info() const override;
    SlotMachine* slotmachine() const { return m_slotmachine.get(); }
    const Board& initResult() const { return m_initResult; }
    const Board& spinResult() const { return m_spinResult; }
    uint32_t serverTotalMoney() const { return m_serverTotalMoney; }
    uint32_t serverWinMoney() const { return m_serverWinMoney; }

protected:
    void onPanel(slot::CGameControlMgr& panel) override;
    void onWinEffect(engine::Object* go) override;
    void onInitialBoard(const base::ByteArray& data) override;
    void onSpinStart() override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;
    void onBonusOver(int32_t win) override;

private:
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<SlotMachine> m_slotmachine;
    bool m_bOffline = false;  // A test switch; always off in a running game.
    uint32_t m_serverTotalMoney = 0, m_serverWinMoney = 0;
    Board m_initResult = kDefaultBoard;
    Board m_spinResult = kDefaultBoard;
};

}  // namespace GameService005
