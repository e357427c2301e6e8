/*
 * Fills one line of the rank board from a rank entry and follows that player's head download.
 * SetData swaps the watched player, stores the id for the page button and draws what is known
 * already; SetHead runs again when the download ends. Initial decides whether the head can be
 * pressed at all.
 */
#include "social/room/RankItem.h"

#include "base/NumberFormat.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/Hooks.h"
#include "ui/effects/CPublicUseResource.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Social {

namespace {
constexpr uint64_t kThousand = 1000;
constexpr uint64_t kMillion = 1'000'000;
}  // namespace

void RankItem::describe(engine::Type<RankItem>& type) {
    type.field("m_btnHead", &RankItem::m_btnHead)
        .field("m_tName", &RankItem::m_tName)
        .field("m_uScore", &RankItem::m_uScore);
    type.method("OpenPlayerInfoView", &RankItem::OpenPlayerInfoView);
}

// The unit is chosen before rounding: 999 stays plain, 1500 gives 1.5K, and 999999 is still below
// a million, so it rounds to 1000.0K.
std::string RankItem::ScoreText(uint64_t score) {
    if (score < kThousand) return std::to_string(score);
    if (score < kMillion) return base::formatNumber(float(score) / float(kThousand), "0.0") + "K";
    return base::formatNumber(float(score) / float(kMillion), "0.0") + "M";
}

void RankItem::Initial() {
    // The head opens the player's page: without pages it is a picture alone.
    if (m_btnHead) m_btnHead->setInteractable(!hooks().showPlayerPage.empty());
}

void RankItem::SetData(const Lobby::RankData& entry) {
    // Must come before m_RankData and m_headListener are replaced, as it removes the old listener
    // from the old player.
    unwatchHead();
    m_RankData = entry.m_playerInfo;
    m_headListener = base::Callback<>(lifetime(), [this] { SetHead(); });
    // Registered ahead of the request, so a download that ends immediately still reaches SetHead.
    m_RankData->AddEventLoadingHeadEnd(m_headListener);
    m_RankData->getHeadDownload();
    // An entry without an id leaves this empty, and pressing its head then does nothing.
    m_sPlayerID = m_RankData->_playerData().hasID() ? m_RankData->_sID() : std::string();
    if (m_tName) m_tName->setText(m_RankData->_sNickName());
    if (m_uScore) m_uScore->ShowWords(ScoreText(entry.iScore));
    SetHead();
}

void RankItem::SetHead() {
    auto* image = m_btnHead ? dynamic_cast<engine::Image*>(m_btnHead->targetGraphic()) : nullptr;
    if (!image) return;
    const auto& head = m_RankData ? m_RankData->_spriteHead() : nullptr;
    // The default head stands in until the player's own is loaded, which also clears the picture
    // of the line's former player.
    image->setSprite(head ? head : ui::CPublicUseResource::getDefaultHead());
}

void RankItem::OpenPlayerInfoView() {
    // An empty place has no id; the local player's own line opens nothing.
    if (m_sPlayerID.empty() || m_sPlayerID == Lobby::MachineRankMgr::NOBODY ||
        m_sPlayerID == core::CPlayerMgr::instance()._sID())
        return;
    hooks().showPlayerPage(m_sPlayerID);
}

void RankItem::unwatchHead() {
    if (m_RankData) m_RankData->RemoveLoadingHeadEnd(m_headListener);
}

void RankItem::OnDestroy() {
    // The player data is shared and can outlive this line, so the listener is taken off here.
    unwatchHead();
}

}  // namespace Social
