#pragma once
#include <memory>

#include "base/ByteArray.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "games/023/Bonus.h"
#include "games/023/GameData.h"
#include "games/023/SoundMgr.h"
#include "games/023/View.h"
#include "games/common/MvcFrame.h"
#include "games/common/MvcVideoEntry.h"

namespace GameService023 {

struct Frame023 {
    using Data = GameData;
    using View = GameServiceView;
    using Check = LineCheck;
};

/// Game 023's controller: the frame's, with the game's own wheel bonus in place of the bonus host's games.
class GameServiceController : public GameCommon::MvcController<Frame023> {
public:
    static void describe(engine::Type<GameServiceController>& type);

    void InitVideoUrl(const Videos& videos);
    BonusController* bonus() const { return m_Bonus.get(); }

    /// The wheel bonus's own bundle, loaded and made over the machine for each bonus.
    static constexpr const char* kBonusBundle = "Game66_Bonus";

    engine::Ref<SoundMgr> m_SoundMgr;

protected:
    void onInitial(slot::CGameControlMgr& panel) override;
    void CallBonus() override;
    void onReleased() override;

private:
    void CreateBonusGame(engine::Object* go);
    void BonusGameOver(int32_t win);
    void showPanel(bool shown);

    engine::Ref<BonusController> m_Bonus;
};

/// Game 023's entry: the frame's, with the free-game and bonus videos downloaded at the end of the loads (the
/// service does not wait for them), and the gem panel in gem-machine mode.
class GameServiceMain : public GameCommon::MvcVideoEntry<GameServiceController, GameServiceMain> {
public:
    static void describe(engine::Type<GameServiceMain>& type);

    const slot::SlotGameInfo& info() const override;

protected:
    ResultData decodeLogin(const base::ByteArray& data) const override;
};

}  // namespace GameService023
