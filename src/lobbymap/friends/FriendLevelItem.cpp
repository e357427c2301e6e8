/*
 * Ties one friend entry to a head button: the entry supplies the picture, and a press hands its id
 * to the player-page hook. The picture is read once when the entry is set, so a head that arrives
 * later shows only after the entry or sprite is set again. The entry is shared with the friend
 * store and stays readable here after the store is emptied.
 */
#include "lobbymap/friends/FriendLevelItem.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "lobbymap/Hooks.h"
#include "ui/effects/CPublicUseResource.h"

namespace LobbyMap {

void FriendLevelItem::describe(engine::Type<FriendLevelItem>& type) {
    type.required("m_btnFriendHead", &FriendLevelItem::m_btnFriendHead)
        .method("OnClickHead", &FriendLevelItem::OnClickHead);
}

void FriendLevelItem::Start() {
    if (!m_btnFriendHead) return;
    m_btnFriendHead->onClick().addListener(base::Callback<>::member(this, &FriendLevelItem::OnClickHead));
    // Without the player pages there is nothing to open: the head only shows, in its own colours.
    m_btnFriendHead->setEnabled(!hooks().showPlayerPage.empty());
}

// A null entry is valid: it brings back the default head and makes presses do nothing.
void FriendLevelItem::SetFriendLevelInfo(FriendLevelInfoPtr entry) {
    m_FriendLevelInfo = std::move(entry);
    SetHead(m_FriendLevelInfo ? m_FriendLevelInfo->m_playerInfo._spriteHead() : nullptr);
}

void FriendLevelItem::SetHead(std::shared_ptr<engine::gfx::Sprite> sprite) {
    if (!m_btnFriendHead) return;
    engine::Image* image = m_btnFriendHead->object().getComponent<engine::Image>();
    if (!image) return;
    image->setSprite(sprite ? std::move(sprite) : ui::CPublicUseResource::getDefaultHead());
}

void FriendLevelItem::OnClickHead() {
    if (m_FriendLevelInfo) hooks().showPlayerPage(m_FriendLevelInfo->m_playerInfo._sID());
}

}  // namespace LobbyMap
