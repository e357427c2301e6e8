#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/004/CSlotIcon.h"
#include "games/004/GameService004_Model.h"
#include "games/004/GameService004_View.h"
#include "slot/frame/FrameEntry.h"

namespace GameService004 {

/// Game 004's entry object: a three-by-three fruit machine with eight lines on the model-and-view frame. The
/// server decides the board and a code for each line; the model evaluates them, the view runs the reels and shows
/// the win, a bonus line plays the server's bonus game. Every machine of the game (each dress on its own service)
/// wears this entry.
class GameService004_Game : public ISlot::FrameEntry<GameService004_Model, GameService004_View, CGameService004InitData,
                                                     SpinDataPtr, RewardDataPtr> {
public:
    static void describe(engine::Type<GameService004_Game>& type);
    static constexpr int32_t UNIT_BET = 80;

    /// What the framework knows of the game; its view judges the big win by it.
    static const slot::SlotGameInfo& description();
    const slot::SlotGameInfo& info() const override { return description(); }

protected:
    /// The login comes once every shared bundle is in, the big win too: the view takes it.
    void onFrameStart() override;

private:
    engine::Ref<CSlotIcon> m_SlotIcons;
};

}  // namespace GameService004
