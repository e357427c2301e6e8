#pragma once
#include <string>

#include "base/ByteArray.h"
#include "engine/scene/TypeFwd.h"
#include "games/033/GameData.h"
#include "games/033/View.h"
#include "games/common/MvcFrame.h"

namespace GameService033 {

struct Frame033 {
    using Data = GameData;
    using View = GameServiceView;
    using Check = LineCheck;
};

/// Game 033's controller: the frame's; its view never asks for a bonus.
class GameServiceController : public GameCommon::MvcController<Frame033> {
public:
    static void describe(engine::Type<GameServiceController>& type);

protected:
    bool listensToBonus() const override { return false; }
};

/// Game 033's entry: the frame's, on either machine, for coins or (in gem-machine mode) diamonds; the login carries
/// the meter and the three cells.
class GameServiceMain : public GameCommon::MvcEntry<GameServiceController, GameServiceMain> {
public:
    static void describe(engine::Type<GameServiceMain>& type);

    const slot::SlotGameInfo& info() const override;
    /// The refused-spin trace names the machine's service number (25033 or 25088).
    std::string refusalTrace() const override;

protected:
    ResultData decodeLogin(const base::ByteArray& data) const override;
    /// The machine's service number goes with the login's board into the data.
    void onInitialBoard(const base::ByteArray& data) override;
};

}  // namespace GameService033
