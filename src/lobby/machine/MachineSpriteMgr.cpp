/*
 * Looks up machine titles by the ending of their asset name and VIP icons by their position in the
 * list, returning null when nothing fits.
 */
#include "lobby/machine/MachineSpriteMgr.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Type.h"

namespace Lobby {

void MachineSpriteMgr::describe(engine::Type<MachineSpriteMgr>& type) {
    type.field("m_spGameTitle", &MachineSpriteMgr::m_spGameTitle).field("m_spVip", &MachineSpriteMgr::m_spVip);
}

std::shared_ptr<engine::gfx::Sprite> MachineSpriteMgr::GetGameTitleSprite(int32_t gameNo) const {
    const std::string suffix = fmt::format("{:02}", gameNo);
    for (const auto& sprite : m_spGameTitle) {
        const std::string& name = sprite.name().name;
        // Just the ending counts, so for game 3 a name ending in "103" matches "03" too, and the
        // earlier sprite in the list wins.
        if (sprite && name.size() >= suffix.size() && name.ends_with(suffix)) return sprite.shared();
    }
    base::log::info("machine mode: no title picture for game {}", gameNo);
    return nullptr;
}

std::shared_ptr<engine::gfx::Sprite> MachineSpriteMgr::GetVipSprite(int32_t level) const {
    if (level < 0 || static_cast<size_t>(level) >= m_spVip.size()) return nullptr;
    return m_spVip[static_cast<size_t>(level)].shared();
}

}  // namespace Lobby
