/*
 * Fills the rows of the mail dialog from the mail packets: a reward row with up to three reward
 * cells and a get button, and a post row with an unread mark. Both rows take their text from
 * `mailText` and their picture from `showHead`, which also decides whether the head can be
 * pressed. `Awake` has to build the reward cells before `Fill` can show anything in them. Rows can
 * be filled again with another mail, so `Fill` sets their visible state anew. Each frame the
 * reward row also switches its text mask according to its height on screen.
 */
#include "social/mail/CMissionRewardItem.h"

#include "activities/rewardbox/CTrophyRewardItem.h"
#include "core/messages/CMessageLibrary.h"
#include "core/util/CTextCalculator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "social/mail/CMailMgr.h"
#include "ui/effects/CPublicUseResource.h"
#include "ui/text/UIScrolledTextMgr.h"

namespace Mail {

namespace {

constexpr int kButtonStates = 4;  // normal, highlighted, pressed, disabled
// Places in `m_SprRewardGroup`, whose order these must match; place 2 is not used by this row.
constexpr size_t kCoinIcon = 0, kDiamondIcon = 1, kTicketIcon = 3;
constexpr float kReferencePixelsPerUnit = 100;  // a camera canvas of 720 reference pixels is 7.2 units high

std::shared_ptr<engine::gfx::Sprite> spriteAt(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& sprites,
                                              size_t index) {
    // A list shorter than expected gives no sprite instead of a read past its end.
    return index < sprites.size() ? sprites[index].shared() : nullptr;
}

void showHead(engine::Image* head, engine::Button* button, const std::shared_ptr<engine::gfx::Sprite>& own,
              const std::shared_ptr<engine::gfx::Sprite>& player,
              const std::shared_ptr<engine::gfx::Sprite>& fallback) {
    // Off by default, so a sender with its own picture cannot be pressed; only the player path
    // below turns the button on again.
    if (button) button->setInteractable(false);
    if (!head) return;
    if (own) {
        head->setSprite(own);
        return;
    }
    // The order of choice is the player's own head, then the shared default, then the fallback
    // passed in by the caller.
    std::shared_ptr<engine::gfx::Sprite> shown = player ? player : ui::CPublicUseResource::getDefaultHead();
    head->setSprite(shown ? shown : fallback);
    if (button) button->setInteractable(true);
}

}  // namespace

// Exact, case-sensitive match. Null means that the sender is treated as a player, which `showHead`
// relies on.
std::shared_ptr<engine::gfx::Sprite> SenderSprites::of(const std::string& sender) const {
    if (sender == "SYS") return sys;
    if (sender == "CS") return cs;
    if (sender == "TOP") return top;
    if (sender == "LIKE") return like;
    return nullptr;
}

std::string mailText(uint32_t message, const std::string& param, bool customerService) {
    const auto number = static_cast<int32_t>(message);
    // A customer-service mail takes the plain message and leaves `param` unused.
    return customerService ? core::CMessageLibrary::GetSystemMsg(number)
                           : core::CMessageLibrary::GetSystemMsg(number, param, false);
}

// ---- Reward row ----

void CMissionRewardItem::describe(engine::Type<CMissionRewardItem>& type) {
    type.required("m_btnGetReward", &CMissionRewardItem::m_btnGetReward)
        .required("m_btnHead", &CMissionRewardItem::m_btnHead)
        .required("m_text", &CMissionRewardItem::m_text)
        .required("m_tDeadLine", &CMissionRewardItem::m_tDeadLine)
        .field("m_imgHead", &CMissionRewardItem::m_imgHead)
        .required("m_pRewardItem", &CMissionRewardItem::m_pRewardItem)
        .field("m_SprRewardGroup", &CMissionRewardItem::m_SprRewardGroup)
        .field("m_sprbtnGet", &CMissionRewardItem::m_sprbtnGet)
        .field("m_sprbtnRead", &CMissionRewardItem::m_sprbtnRead)
        .field("m_UIScrollMsg", &CMissionRewardItem::m_UIScrollMsg)
        .field("m_Mask", &CMissionRewardItem::m_Mask);
}

void CMissionRewardItem::Awake() {
    engine::Object* cells = object().findChild("Reward");
    if (!cells || !m_pRewardItem) return;
    // The template itself stays hidden; only its clones serve as cells.
    m_pRewardItem->object().setActive(false);
    for (int i = 0; i < REWARD_COUNT; ++i) {
        // A row cloned from a row that already woke has its cells.
        if (engine::Object* made = cells->findChild("Cell" + std::to_string(i))) {
            // Reuses the cell found by name; cloning again would leave two sets of cells on top of
            // each other.
            m_aryReward[size_t(i)] = made->getComponent<activities::CTrophyRewardItem>();
            continue;
        }
        engine::Object& cell = object().world().clone(m_pRewardItem->object(), cells);
        cell.setName("Cell" + std::to_string(i));
        // Cells stand side by side at x = 0, 162 and 324.
        cell.transform().setLocalPosition({kCellStep * float(i), 0, 0});
        cell.transform().setLocalScale({1, 1, 1});
        m_aryReward[size_t(i)] = cell.getComponent<activities::CTrophyRewardItem>();
    }
}

void CMissionRewardItem::Fill(const CMailRewardPacket& mail, int index, const SenderSprites& senders,
                              bool customerService) {
    object().setActive(true);
    uint32_t coins = 0, diamonds = 0, tickets = 0;
    // The amounts are gathered first, so the cells always appear as coins, diamonds, tickets
    // whatever the order in the mail. Other content types get no cell.
    for (const CMailContents& c : mail.m_listMailContents) {
        if (c.m_bytetemType == uint8_t(E_CONTENTS_TYPE::money)) coins = c.m_iValue;
        if (c.m_bytetemType == uint8_t(E_CONTENTS_TYPE::diamond)) diamonds = c.m_iValue;
        if (c.m_bytetemType == uint8_t(E_CONTENTS_TYPE::lotteryTicket)) tickets = c.m_iValue;
    }
    // Clears what the previous mail left, since this one may need fewer cells.
    for (const auto& cell : m_aryReward)
        if (cell) cell->object().setActive(false);
    m_iRewardCount = 0;
    auto fillCell = [&](size_t icon, uint32_t amount) {
        // A zero amount takes no cell, so there are no gaps: 0 coins, 5 diamonds and 2 tickets put
        // the diamonds in the first cell and the tickets in the second.
        if (amount == 0 || m_iRewardCount >= REWARD_COUNT) return;
        if (auto& cell = m_aryReward[size_t(m_iRewardCount)]) cell->setReward(spriteAt(m_SprRewardGroup, icon), amount);
        ++m_iRewardCount;
    };
    fillCell(kCoinIcon, coins);
    fillCell(kDiamondIcon, diamonds);
    fillCell(kTicketIcon, tickets);

    const std::string text = mailText(mail.m_iMsgNum, mail.m_sParam, customerService);
    if (m_UIScrollMsg)
        m_UIScrollMsg->Refresh(0, text);
    else if (m_text)
        m_text->setText(text);
    // The number and the sender id stay on the row, so code that holds only the row can get back
    // to its mail.
    m_iCurrentItemNo = index;
    if (m_tDeadLine) m_tDeadLine->setText(mail.m_sDate);
    m_sID = mail.m_sID;
    setButtonSprites(customerService ? m_sprbtnRead : m_sprbtnGet);
    // The name follows the kind of mail just as the pictures do and is set on every fill, because
    // a reused row may change kind.
    if (m_btnGetReward) m_btnGetReward->object().setName(customerService ? "btnGetRewardSYS" : "btnGetReward");
    core::SpritePtr friendHead;
    // Prefers the head the friend's record holds now, which may have finished loading after the
    // mail was read; the sprite stored with the mail is second choice.
    if (mail.m_Info) friendHead = mail.m_Info->m_friendInfo ? mail.m_Info->m_friendInfo->_spriteHead() : nullptr;
    if (!friendHead && mail.m_Info) friendHead = mail.m_Info->m_spriteHead;
    showHead(m_imgHead.get(), m_btnHead.get(), senders.of(mail.m_sID), friendHead, senders.defaultHead);
}

void CMissionRewardItem::setButtonSprites(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& sprites) {
    engine::Button* button = m_btnGetReward.get();
    // An incomplete set is ignored as a whole and the button keeps its present pictures, so the
    // four indexes below are in range.
    if (!button || sprites.size() < kButtonStates) return;
    if (auto* image = button->object().getComponent<engine::Image>()) image->setSprite(sprites[0].shared());
    button->setStateSprites(sprites[1].shared(), sprites[2].shared(), sprites[3].shared());
}

float CMissionRewardItem::textWorldY() const {
    if (!m_text) return 0;
    const engine::Transform& text = m_text->transform();
    auto* canvas = m_text->object().getComponentInParent<engine::Canvas>(true);
    engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) return text.position().y / kReferencePixelsPerUnit;
    // Measured in the root canvas's own space, so its position and scale do not matter. A local
    // height of 250 gives 2.5, which lies inside the clip band; 320 gives 3.2, which lies above
    // it.
    return root->transform().inverseTransformPoint(text.position()).y / kReferencePixelsPerUnit;
}

void CMissionRewardItem::Update() {
    if (!m_Mask) return;
    const float y = textWorldY();
    // Both limits are exclusive: a text at exactly 3.0 counts as outside.
    const bool inside = y > kClipBottom && y < kClipTop;
    // `bMaskSet` mirrors the mask's state, so `setEnabled` is called only when the text crosses a
    // limit and not on every frame.
    if (bMaskSet && !inside) {
        bMaskSet = false;
        m_Mask->setEnabled(false);
    } else if (!bMaskSet && inside) {
        bMaskSet = true;
        m_Mask->setEnabled(true);
    }
}

// ---- Post row ----

void CPostItem::describe(engine::Type<CPostItem>& type) {
    type.required("m_text", &CPostItem::m_text)
        .required("m_tDeadLine", &CPostItem::m_tDeadLine)
        .required("m_btnHead", &CPostItem::m_btnHead)
        .required("m_btnRead", &CPostItem::m_btnRead)
        .field("m_imgHead", &CPostItem::m_imgHead)
        .field("m_imgUnread", &CPostItem::m_imgUnread);
}

void CPostItem::Fill(const CMailPostPacket& mail, int index, const SenderSprites& senders) {
    object().setActive(true);
    // A post always passes its argument to the message, hence the fixed false.
    core::CTextCalculator::setShowTextLimit(mailText(mail.m_iMsgNum, mail.m_sParam, false), m_text.get());
    if (m_tDeadLine) m_tDeadLine->setText(mail.m_sDate);
    // Set both ways, so a reused row loses the mark of an unread post shown before.
    if (m_imgUnread) m_imgUnread->object().setActive(!mail.m_bView);
    m_iCurrentItemNo = index;
    m_sID = mail.m_sID;
    // Just these two senders keep their own picture here. Any other, "TOP" and "LIKE" included,
    // gets the default head and a head button that can be pressed, as no player head is passed.
    const bool ownPicture = mail.m_sID == "SYS" || mail.m_sID == "CS";
    showHead(m_imgHead.get(), m_btnHead.get(), ownPicture ? senders.of(mail.m_sID) : nullptr, nullptr,
             senders.defaultHead);
}

}  // namespace Mail
