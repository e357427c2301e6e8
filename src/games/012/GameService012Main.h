#pragma once
#include "base/ByteArray.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/012/GameData.h"
#include "games/012/SoundMgr.h"
#include "games/012/View.h"
#include "games/common/MvcFrame.h"

namespace GameService012 {

struct Frame012 {
    using Data = GameData;
    using View = GameSerivice12View;
    using Check = LineCheck;
};

/// Game 012's controller: the frame's, giving the view its sound manager; the view never asks for a bonus.
class GameService012Controller : public GameCommon::MvcController<Frame012> {
public:
    static void describe(engine::Type<GameService012Controller>& type);

    engine::Ref<SoundMgr> m_SoundMgr;

protected:
    void onInitial(slot::CGameControlMgr& panel) override;
};

/// Game 012's entry: the frame's, with the login board packed high nibble first.
class GameService012Main : public GameCommon::MvcEntry<GameService012Controller, GameService012Main> {
public:
    static void describe(engine::Type<GameService012Main>& type);

    const slot::SlotGameInfo& info() const override;

protected:
    ResultData decodeLogin(const base::ByteArray& data) const override;
    void onEnterGame() override {}
};

}  // namespace GameService012
