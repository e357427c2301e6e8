/*
 * Holds the setup and the show and close passes that the icon effects share, plus the helper that
 * places a copy on a cell.
 */
#include "games/005/IIconFX.h"

#include <algorithm>

#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "games/005/SlotRoller.h"

namespace GameService005 {

engine::Object& copyAtCell(const engine::Object& prototype, engine::Object& parent, const std::string& name, int index,
                           const engine::Object& cell, float lift) {
    engine::Object& o = parent.world().clone(prototype, &parent, false);
    o.setName(name + std::to_string(index));
    engine::placeUnder(o, &parent);
    o.transform().setPosition(cell.transform().position());
    // Added after the world position is set, which would otherwise overwrite it; the lift counts
    // in the parent's units.
    o.transform().setLocalPosition(o.transform().localPosition() + glm::vec3(0, lift, 0));
    return o;
}

void IIconFX::init(int _iFrameNum, const std::vector<SlotRoller*>& _AryRoller) {
    m_iFrameNum = std::max(_iFrameNum, 0);
    m_aryRoller.clear();
    // A null reel keeps an empty entry, so list positions still match reel numbers.
    for (SlotRoller* roller : _AryRoller) m_aryRoller.emplace_back(roller ? &roller->object() : nullptr);
    // Comes last because the variants size their lists from frameNum().
    initFX();
}

void IIconFX::ShowFlashFrame(std::span<const bool> _bAryResult, std::span<const int> _iAryResult) {
    slot::showFX(*this, m_iFrameNum, _bAryResult, _iAryResult);
}

void IIconFX::CloseFlashFrame() {
    slot::stopAllFX(*this, m_iFrameNum);
}

}  // namespace GameService005
