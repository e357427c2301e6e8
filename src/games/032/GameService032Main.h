#pragma once
#include <memory>

#include "base/ByteArray.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "games/032/Gamble.h"
#include "games/032/GameData.h"
#include "games/032/SoundMgr.h"
#include "games/032/View.h"
#include "games/common/MvcFrame.h"
#include "games/common/MvcVideoEntry.h"

namespace GameService032 {

struct Frame032 {
    using Data = GameData;
    using View = GameSerivice32View;
    using Check = LineCheck;
};

/// Game 032's controller: the frame's, with the double-up gamble between the win presentation and the settlement.
class GameService032Controller : public GameCommon::MvcController<Frame032> {
public:
    static void describe(engine::Type<GameService032Controller>& type);

    void InitVideoUrl(const Videos& videos);
    void onGameMessage(const base::ByteArray& data) override;

    engine::Ref<SoundMgr> m_SoundMgr;
    engine::Ref<RateMgr> m_RateMgr;

protected:
    void onInitial(slot::CGameControlMgr& panel) override;
    void PlayWinAniOver() override;

private:
    void FixRateScore(int32_t money);
    void RateGameOver(int32_t finalMoney, int32_t finalWin);
};

/// Game 032's entry: the frame's, with the gamble's videos downloaded before the service is joined.
class GameService032Main : public GameCommon::MvcVideoEntry<GameService032Controller, GameService032Main> {
public:
    static void describe(engine::Type<GameService032Main>& type);

    const slot::SlotGameInfo& info() const override;

protected:
    ResultData decodeLogin(const base::ByteArray& data) const override;
    void onEnterGame() override {}
    bool waitsForVideos() const override { return true; }
};

}  // namespace GameService032
