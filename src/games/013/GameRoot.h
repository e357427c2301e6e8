#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/013/NormalGame.h"
#include "slot/game/SlotGameEntry.h"

namespace GameService013 {

class ScratchView;

/// Game 013's entry object: a scratch card bought with the panel's bet. It has no social panel; its count-up comes
/// as the win display's bundle; the purchase, the ticket's start and its final result are the game's own messages,
/// which it hands to its model (`NormalGame`).
class GameRoot : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<GameRoot>& type);
    static GameRoot* Instance();

    const slot::SlotGameInfo& info() const override;
    NormalGame* normalGame() const { return m_NormalGame.get(); }

    engine::Ref<NormalGame> m_NormalGame;

protected:
    void onPanel(slot::CGameControlMgr& panel) override;
    void onWinEffect(engine::Object* go) override;
    void onInitialBoard(const base::ByteArray& data) override;
    void onEnterGame() override;
    void onSpinStart() override;
    void onSpinResult(const slot::SpinResultHead&, const base::ByteArray&) override {}
    void onGameMessage(const base::ByteArray& data) override;

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace GameService013
