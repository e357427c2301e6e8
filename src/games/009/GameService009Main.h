#pragma once
#include "base/ByteArray.h"
#include "engine/scene/TypeFwd.h"
#include "games/009/GameData.h"
#include "games/009/View.h"
#include "games/common/MvcFrame.h"

namespace GameService009 {

struct Frame009 {
    using Data = GameData;
    using View = GameSerivice09View;
    using Check = LineCheck;
    static constexpr bool kBetOfData = true;
    static constexpr bool kDataPerVisit = true;
};

/// Game 009's controller: the frame's, showing the login board before keeping it and evaluating at the data's bet.
class GameService09Controller : public GameCommon::MvcController<Frame009> {
public:
    static void describe(engine::Type<GameService09Controller>& type);

protected:
    bool viewBeforeData() const override { return true; }
};

/// Game 009's entry: the frame's, with the login board of 19 nibbles in cell order, its win shown on the combo
/// score's display.
class GameService009Main : public GameCommon::MvcEntry<GameService09Controller, GameService009Main> {
public:
    static void describe(engine::Type<GameService009Main>& type);

    const slot::SlotGameInfo& info() const override;

protected:
    ResultData decodeLogin(const base::ByteArray& data) const override;
};

}  // namespace GameService009
