#pragma once
#include "base/ByteArray.h"
#include "engine/scene/TypeFwd.h"
#include "games/017/GameData.h"
#include "games/017/View.h"
#include "games/017/rules/Rules.h"
#include "games/common/MvcFrame.h"

namespace GameService017 {

struct Frame017 {
    using Data = GameData;
    using View = GameSerivice17View;
    using Check = LineCheck;
    static constexpr bool kBetOfData = true;
};

/// Game 017's controller: the frame's, evaluating at the bet its data keeps; the view never asks for a bonus.
class GameService17Controller : public GameCommon::MvcController<Frame017> {
public:
    static void describe(engine::Type<GameService17Controller>& type);
};

/// Game 017's entry: the frame's, with the login board after its filler byte.
class GameService017Main : public GameCommon::MvcEntry<GameService17Controller, GameService017Main> {
public:
    static void describe(engine::Type<GameService017Main>& type);

    const slot::SlotGameInfo& info() const override;

protected:
    ResultData decodeLogin(const base::ByteArray& data) const override;
};

}  // namespace GameService017
