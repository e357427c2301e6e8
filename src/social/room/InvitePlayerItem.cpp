/*
 * Shows one player in a place that is reused for others as the list scrolls. Show moves the head
 * listener from the former player to the new one, and a finished head download comes back through
 * showHead. A press flips the mark locally and reports it; the list then answers through
 * CheckSelectState, which settles the mark by id.
 */
#include "social/room/InvitePlayerItem.h"

#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/effects/CPublicUseResource.h"

namespace Social {

void InvitePlayerItem::describe(engine::Type<InvitePlayerItem>& type) {
    type.field("m_btnHead", &InvitePlayerItem::m_btnHead)
        .field("m_tName", &InvitePlayerItem::m_tName)
        .field("m_Select", &InvitePlayerItem::m_Select);
    type.method("OnClickHead", &InvitePlayerItem::OnClickHead);
}

void InvitePlayerItem::Init() {
    if (m_Select) m_Select->setActive(false);
}

bool InvitePlayerItem::marked() const {
    return m_Select && m_Select->activeSelf();
}

void InvitePlayerItem::Show(const std::shared_ptr<InvitedPlayerInfo>& player) {
    // This must run before m_headListener is replaced, since removal needs the listener that was
    // registered with the former player.
    unwatchHead();
    m_InvitedPlayerInfo = player;
    m_sID = player ? player->sID() : std::string();
    if (player) {
        m_watchedHead = player->m_friendInfo;
        m_headListener = base::Callback<>(lifetime(), [this] { showHead(); });
        // Listening starts before the download is requested, so an end reported during the request
        // is not missed.
        m_watchedHead->AddEventLoadingHeadEnd(m_headListener);
        m_watchedHead->getHeadDownload();
    }
    if (m_tName) m_tName->setText(player ? player->sNickName() : std::string());
    // Draws at once: a head already loaded appears now, otherwise the default one replaces the
    // former player's picture.
    showHead();
    object().setActive(true);
}

void InvitePlayerItem::Close() {
    unwatchHead();
    m_InvitedPlayerInfo.reset();
    m_sID.clear();
    object().setActive(false);
}

void InvitePlayerItem::showHead() {
    auto* image = m_btnHead ? dynamic_cast<engine::Image*>(m_btnHead->targetGraphic()) : nullptr;
    if (!image) return;
    const auto& head = m_InvitedPlayerInfo ? m_InvitedPlayerInfo->m_friendInfo->_spriteHead() : nullptr;
    image->setSprite(head ? head : ui::CPublicUseResource::getDefaultHead());
}

void InvitePlayerItem::unwatchHead() {
    if (m_watchedHead) m_watchedHead->RemoveLoadingHeadEnd(m_headListener);
    m_watchedHead.reset();
}

void InvitePlayerItem::OnDestroy() {
    unwatchHead();
}

void InvitePlayerItem::CheckSelectState(const std::optional<std::string>& id) {
    // A closed place has an empty id and therefore stays unmarked, even if an empty id is passed
    // in.
    if (m_Select) m_Select->setActive(id && !m_sID.empty() && *id == m_sID);
}

void InvitePlayerItem::OnClickHead() {
    if (m_sID.empty()) return;
    const bool on = !marked();
    if (m_Select) m_Select->setActive(on);
    // Taking the mark off reports nullopt, which the list takes as nobody marked.
    if (m_BeSelectedEvent) m_BeSelectedEvent(on ? std::optional<std::string>(m_sID) : std::nullopt);
}

}  // namespace Social
