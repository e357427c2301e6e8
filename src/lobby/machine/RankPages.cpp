/*
 * Shows a machine's ranking in two forms, a table of rows and a page of heads, both filled by
 * index from the four rows MachineRankMgr keeps. InitView puts every row and head into the loading
 * state by passing a null rank, and SetRankData replaces that once a ranking exists; a null
 * ranking leaves the display as it is. Opening and closing by scale is shared through RankPage,
 * with the table starting closed and the heads starting open.
 */
#include "lobby/machine/RankPages.h"

#include <string>

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/effects/CPublicUseResource.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Lobby {

namespace {
constexpr const char* kLoadingName = "Loading...";

void showWords(const engine::Ref<UITools::UIModifiedCharGenerator>& text, const std::string& words) {
    if (text) text->ShowWords(words);
}
}  // namespace

// ---- heads ----

void RankPlayerHead::show(engine::Image* image, const RankData* rank, const base::Lifetime& owner) {
    // A rank without a player, or a player without a head number, keeps the default head.
    const bool hasHead = rank && rank->m_playerInfo->_playerData().hasID() && rank->m_playerInfo->_iHeadNo() >= 0;
    m_head.show(image, hasHead ? rank->m_playerInfo : nullptr, owner);
}

void RankPlayerHead::clear() {
    m_head.clear();
}

// ---- rows and heads ----

void LeaderboardItem::describe(engine::Type<LeaderboardItem>& type) {
    type.field("m_textRank", &LeaderboardItem::m_textRank)
        .field("m_imgPicFrame", &LeaderboardItem::m_imgPicFrame)
        .field("m_imgPic", &LeaderboardItem::m_imgPic)
        .field("m_textName", &LeaderboardItem::m_textName)
        .field("m_textScore", &LeaderboardItem::m_textScore);
}

void LeaderboardItem::InitView(std::shared_ptr<engine::gfx::Sprite> frame) {
    // Without a frame the picture already set on the image stays.
    if (m_imgPicFrame && frame) m_imgPicFrame->setSprite(std::move(frame));
    SetData(nullptr);
}

void LeaderboardItem::SetData(const RankData* rank) {
    // Comes before the null test because a null rank must also replace the head shown earlier.
    m_rankData.show(m_imgPic.get(), rank, lifetime());
    if (!rank) {
        showWords(m_textRank, "");
        if (m_textName) m_textName->setText(kLoadingName);
        showWords(m_textScore, "0");
        return;
    }
    // A rank of 0 or less is shown as a blank, not as a number.
    showWords(m_textRank, rank->iRank > 0 ? std::to_string(rank->iRank) : "");
    if (m_textName) m_textName->setText(rank->m_playerInfo->_sNickName());
    showWords(m_textScore, base::formatNumber(rank->iScore, "N0"));
}

void LeaderboardItem::OnDestroy() {
    m_rankData.clear();
}

void RankAvatar::describe(engine::Type<RankAvatar>& type) {
    type.field("m_imgAvater", &RankAvatar::m_imgAvater);
}

void RankAvatar::InitView() {
    SetData(nullptr);
}

void RankAvatar::SetData(const RankData* rank) {
    m_rankData.show(m_imgAvater.get(), rank, lifetime());
}

void RankAvatar::OnDestroy() {
    m_rankData.clear();
}

// ---- pages ----

void RankPage::describe(engine::Type<RankPage>& type) {
    type.field("m_fViewScaleTime", &RankPage::m_fViewScaleTime);
}

// Sets the state at once, without animation. The running tween is stopped first so that it cannot
// go on changing the scale set here.
void RankPage::SetPageState(bool open) {
    m_tweenScale.kill();
    m_bOpen = open;
    transform().setLocalScale(glm::vec3(open ? 1.0f : 0.0f));
    object().setActive(open);
}

void RankPage::Open(std::function<void()> endCallback) {
    // A page already open still runs the callback, so a caller waiting for the end is not left
    // waiting.
    if (m_bOpen) {
        if (endCallback) endCallback();
        return;
    }
    m_tweenScale.kill();
    // Scaled to zero before it is activated, so the page does not appear at full size before the
    // tween starts.
    transform().setLocalScale(glm::vec3(0.0f));
    object().setActive(true);
    engine::Ref<RankPage> self(this);
    m_tweenScale = engine::tween::scale(transform(), 1.0f, m_fViewScaleTime)
                       .setEase(engine::Ease::OutBack)
                       .onComplete([self, endCallback] {
                           // The flag changes when the tween has finished, so a page still growing
                           // counts as closed. The callback runs even if the page itself is gone
                           // by then.
                           if (self) self->m_bOpen = true;
                           if (endCallback) endCallback();
                       });
}

void RankPage::Close(std::function<void()> endCallback) {
    if (!m_bOpen) {
        if (endCallback) endCallback();
        return;
    }
    m_tweenScale.kill();
    engine::Ref<RankPage> self(this);
    m_tweenScale = engine::tween::scale(transform(), 0.0f, m_fViewScaleTime)
                       .setEase(engine::Ease::InCubic)
                       .onComplete([self, endCallback] {
                           if (self) {
                               self->m_bOpen = false;
                               // Deactivated after the shrinking, since an inactive page would not
                               // show it.
                               self->object().setActive(false);
                           }
                           if (endCallback) endCallback();
                       });
}

void Leaderboard::describe(engine::Type<Leaderboard>& type) {
    type.base<RankPage>()
        .field("m_leaderboardItems", &Leaderboard::m_leaderboardItems)
        .field("m_sprAryFrames", &Leaderboard::m_sprAryFrames);
}

void Leaderboard::InitView() {
    SetPageState(false);
    // Rows beyond the list of frames get null and keep their own picture: with 4 rows and 3
    // frames, row index 3 does.
    for (size_t i = 0; i < m_leaderboardItems.size(); ++i)
        if (LeaderboardItem* row = m_leaderboardItems[i].get())
            row->InitView(i < m_sprAryFrames.size() ? m_sprAryFrames[i].shared() : nullptr);
}

void Leaderboard::SetRankData(const MachineRankMgr::Ranks* ranks) {
    if (!ranks) return;
    // Stops at the shorter of the two lists. Indexes 0 to 2 are the top three, and a fourth row
    // shows the player's own place.
    for (size_t i = 0; i < m_leaderboardItems.size() && i < ranks->size(); ++i)
        if (LeaderboardItem* row = m_leaderboardItems[i].get()) row->SetData(&(*ranks)[i]);
}

void WinnerPlatform::describe(engine::Type<WinnerPlatform>& type) {
    type.base<RankPage>().field("m_rankAvatars", &WinnerPlatform::m_rankAvatars);
}

void WinnerPlatform::InitView() {
    SetPageState(true);
    for (const engine::Ref<RankAvatar>& head : m_rankAvatars)
        if (head) head->InitView();
}

void WinnerPlatform::SetRankData(const MachineRankMgr::Ranks* ranks) {
    if (!ranks) return;
    // With three heads just the top three appear; the own row at index 3 would need a fourth head.
    for (size_t i = 0; i < m_rankAvatars.size() && i < ranks->size(); ++i)
        if (RankAvatar* head = m_rankAvatars[i].get()) head->SetData(&(*ranks)[i]);
}

}  // namespace Lobby
