#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "slot/show/IFXAnis.h"

namespace GameService005 {

class SlotRoller;

/// How the cells of a win are marked: the slot framework's cell-effect set, by cell position, in this game's form.
/// The icon-effect object placed in the scene decides it: a frame effect, a sprite effect or the animated icons of
/// machine 47. A variant makes its objects per cell and says in `initFX`, `playFX` and `stopFX` what one cell does;
/// showing and closing the cells of a win is this class's.
class IIconFX : public slot::IFXAnis {
public:
    /// Before the cells: the number of cells and the reels, left to right. Ends in `initFX`.
    void init(int _iFrameNum, const std::vector<SlotRoller*>& _AryRoller);
    /// Once per cell, in cell order, with the cell's object at rest.
    virtual void instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) = 0;
    /// Plays each cell flagged in `_bAryResult` for its symbol on the board `_iAryResult`, and stops the others.
    virtual void ShowFlashFrame(std::span<const bool> _bAryResult, std::span<const int> _iAryResult);
    /// Stops every cell.
    virtual void CloseFlashFrame();

protected:
    int frameNum() const { return m_iFrameNum; }
    const std::vector<engine::Ref<engine::Object>>& rollers() const { return m_aryRoller; }
    /// The cell's entry of a per-cell list, none out of range.
    template <class T>
    static T* cellAt(const std::vector<engine::Ref<T>>& list, int cell) {
        return cell >= 0 && cell < static_cast<int>(list.size()) ? list[static_cast<size_t>(cell)].get() : nullptr;
    }

private:
    int m_iFrameNum = 0;
    std::vector<engine::Ref<engine::Object>> m_aryRoller;  // The reels' objects.
};

/// A copy of the prototype, named `name` + the cell's index, under `parent` where `cell` stands, at scale 1, raised by
/// `lift` local units; whether it shows is the caller's.
engine::Object& copyAtCell(const engine::Object& prototype, engine::Object& parent, const std::string& name, int index,
                           const engine::Object& cell, float lift = 0);

}  // namespace GameService005
