/*
 * Puts a logo sprite on an image, either looked up by level in the map-info object or handed in by
 * the caller; without a bound image or that object the picture stays as it was.
 */
#include "lobbymap/buttons/LogoSetters.h"

#include "engine/scene/Type.h"
#include "lobbymap/levels/MapInfoMgr.h"

void LevelLogo::describe(engine::Type<LevelLogo>& type) {
    type.field("imgLogo", &LevelLogo::imgLogo);
}

void LevelLogo::Init(int32_t level) {
    LobbyMap::MapInfoMgr* map = LobbyMap::MapInfoMgr::Instance();
    if (imgLogo && map) imgLogo->setSprite(map->GetGameLogoSprite(level));
}

void SetuplevelLogo::describe(engine::Type<SetuplevelLogo>& type) {
    type.field("m_spriteLogo", &SetuplevelLogo::m_spriteLogo);
}

void SetuplevelLogo::SetLogoImage(const std::shared_ptr<engine::gfx::Sprite>& sprite) {
    if (m_spriteLogo) m_spriteLogo->setSprite(sprite);
}
