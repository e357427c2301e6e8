/*
 * Puts a player's head on an image, with a listener on the player's record bringing in the picture
 * when its download ends.
 */
#include "ui/effects/PlayerHeadPicture.h"

#include <utility>

#include "core/player/CPlayerInfo.h"
#include "engine/ui/Image.h"
#include "ui/effects/CPublicUseResource.h"

namespace ui {

void PlayerHeadPicture::show(engine::Image* image, std::shared_ptr<Public::CPlayerInfo> player,
                             const base::Lifetime& owner) {
    // Takes the listener off the previous player first, so that a late download of theirs cannot
    // replace the new picture.
    clear();
    // Without the shared default head the picture the screen gives stays.
    if (auto fallback = CPublicUseResource::getDefaultHead(); image && fallback) image->setSprite(std::move(fallback));
    if (!image || !player) return;
    m_player = std::move(player);
    engine::Ref<engine::Image> target(image);
    // The record holds the listener, so a shared pointer in it would keep the record alive through
    // itself.
    std::weak_ptr<Public::CPlayerInfo> weak = m_player;
    m_listener = base::Callback<>(owner, [target, weak] {
        auto shown = weak.lock();
        if (target && shown && shown->_spriteHead()) target->setSprite(shown->_spriteHead());
    });
    // Added before the download is requested, so that an end reported at once is not missed.
    m_player->AddEventLoadingHeadEnd(m_listener);
    m_player->getHeadDownload();
    if (m_player->_spriteHead()) image->setSprite(m_player->_spriteHead());
}

void PlayerHeadPicture::clear() {
    // Needs the record, so it comes before the reset.
    if (m_player) m_player->RemoveLoadingHeadEnd(m_listener);
    m_player.reset();
    m_listener = {};
}

}  // namespace ui
