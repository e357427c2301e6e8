#pragma once
#include <span>
#include <vector>

#include "engine/scene/Object.h"

namespace GameService005 {

class SlotRoller;

/// How the cells of a win are marked. The icon-effect object placed in the scene decides it: a frame effect, a sprite
/// effect or the animated icons of machine 47.
class IIconFX {
public:
    virtual ~IIconFX() = default;
    /// Before the cells: the number of cells and the reels, left to right.
    virtual void init(int _iFrameNum, const std::vector<SlotRoller*>& _AryRoller) = 0;
    /// Once per cell, in cell order, with the cell's object at rest.
    virtual void instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) = 0;
    /// Marks the cells flagged in `_bAryResult`; `_iAryResult` is the board.
    virtual void ShowFlashFrame(std::span<const bool> _bAryResult, std::span<const int> _iAryResult) = 0;
    virtual void CloseFlashFrame() = 0;
};

/// Puts `o` under `parent` where `cell` stands, at scale 1, raised by `lift` local units.
void placeAtCell(engine::Object& o, engine::Object* parent, const engine::Object& cell, float lift = 0);

}  // namespace GameService005
