#pragma once
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "games/003/ServerData.h"
#include "games/003/SlotBar.h"
#include "games/003/rules/Board.h"
#include "slot/game/SlotGameEntry.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/IWinEffect.h"

namespace slot {
class CGameControlBigWin;
}

namespace GameService003 {

class NormalGame;

/// The machine's dress: its scenery and its two effect sets. Each machine of game 003 (03, 08, 30 and 31) is the same
/// machine in a dress of its own, from the scene of its own service.
struct MachineTheme {
    engine::Ref<engine::Object> m_goRoot;
    engine::Ref<engine::Object> m_templateSlotUnitFXs, m_templateWildFXs;  // Prototypes in the scene.
    static void describe(engine::Type<MachineTheme>& type);
};

/// Game 003's entry object: five reels of three rows paid by ways, with a scatter that starts the bonus and wild
/// reels. It decodes the login and result boards and hands each result to its spin (`NormalGame`).
class GameRoot : public slot::SlotGameEntry {
public:
    static void describe(engine::Type<GameRoot>& type);
    static GameRoot* Instance();
    static constexpr int32_t kGameNo = 3;

    const slot::SlotGameInfo& info() const override;

    /// A reel has landed (its sound).
    void onSlotShock(int column);
    SlotBar* reel(int column) const;
    const ServerData& serverData() const { return m_ServerData; }
    const Board& initialBoard() const { return m_iAryInitData; }
    bool _bFinish() const { return m_bFinish; }
    void clearFinish() { m_bFinish = false; }
    slot::CGameControlMgr* control() const { return m_GameControl.get(); }
    slot::IWinEffect* winEffect() const;
    engine::Object* lineFxParent() const { return m_tfForGame08LineFX.get(); }

protected:
    void onPanel(slot::CGameControlMgr& panel) override;
    void onWinEffect(engine::Object* go) override;
    void onInitialBoard(const base::ByteArray& data) override;
    void onEnterGame() override;
    void onSpinStart() override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;
    void onBonusOver(int32_t win) override;

private:
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<NormalGame> m_NormalGame;
    engine::Ref<engine::Object> m_DisplayObj;
    std::vector<engine::Ref<SlotBar>> m_SlotBar;
    engine::Ref<slot::CGameControlMgr> m_GameControl;
    engine::Ref<engine::Component> m_WinEffect;
    ServerData m_ServerData;
    engine::Ref<engine::Object> m_tfForWinEffect, m_tfForGame08LineFX;
    engine::AssetRef<engine::Template> m_SpecialSlotWin;
    engine::Ref<engine::Object> m_SpritePool;  // The library's prototype.
    std::vector<MachineTheme> m_Themes;        // The first is worn.
    Board m_iAryInitData{};
    bool m_bFinish = false;
};

}  // namespace GameService003
