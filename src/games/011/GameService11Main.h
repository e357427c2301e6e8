#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/011/GameService11Controler.h"
#include "games/common/MvcFrame.h"

namespace GameService011 {

/// Game 011's entry object: five reels of three rows over fifteen lines, whose wins explode and cascade, with a
/// wild and a bonus game for three bonus symbols. It shows the login board, reads each result's stream of symbols
/// (the board, then every refill of the cascades) and hands them to its controller, which runs the whole spin.
class GameService11Main : public GameCommon::ControllerEntry<GameService11Main, GameService11Controler> {
public:
    static void describe(engine::Type<GameService11Main>& type);
    static constexpr int32_t kGameNo = 11;

    const slot::SlotGameInfo& info() const override;
    GameService11Controler* controller() const { return m_Game11Control.get(); }

    engine::Ref<GameService11Controler> m_Game11Control;

protected:
    void onInitialBoard(const base::ByteArray& data) override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;
    void onBonusOver(int32_t win) override;
};

}  // namespace GameService011
