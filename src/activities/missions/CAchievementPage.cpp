/*
 * Shows the player's trophies and lets finished ones be claimed, working on one record list held
 * by the player manager. Waking the page empties that list and sends an inquiry; the reply refills
 * it and switches on the scroll list, which draws from its own sorted copy. Each copy carries its
 * position in the player's list, and that position, not the row's place on screen, travels with a
 * claim. The claim's reply overwrites the record at the remembered position, and the rows catch up
 * once the reward box is confirmed. Replies arrive in static functions that find the open page
 * through `s_page`.
 */
#include "activities/missions/CAchievementPage.h"

#include <fmt/core.h>

#include "activities/missions/CMissionMgr.h"
#include "activities/missions/CRewardItemMgr.h"
#include "activities/rewardbox/CUIRewardBox.h"
#include "base/ByteArray.h"
#include "base/NumberParse.h"
#include "core/player/CPlayerMgr.h"
#include "core/resources/CSpriteDownloadMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/dispatch/CClientToServer.h"
#include "ui/lists/UIScrollOptimize.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Lobby {

namespace {
constexpr int kMain = 14, kInquiry = 0, kClaim = 2;
// Two bytes of number, one of state and four of progress; it must change together with
// `readRecord`, since both reply readers test for this many bytes before reading a record.
constexpr int kRecordBytes = 7;
constexpr const char* kIconFolder = "achievementIcon";
constexpr glm::vec4 kCoinRange{-60, -30, 120, 60};

// A reference to the player's own list, not a copy: what is written through it outlives the page.
std::vector<CTrophyPacket>& records() {
    return core::CPlayerMgr::instance().m_listTrophyPacket;
}

// The reads must stay in wire order, as each one advances the array. `m_iNo` is not set here;
// `SortTrophy` assigns it.
CTrophyPacket readRecord(base::ByteArray& bt) {
    CTrophyPacket r;
    r.m_iTrophyNum = bt.readUInt(2);
    r.m_iState = static_cast<uint8_t>(bt.readUnsignedByte());
    r.m_iProgress = bt.readUInt(4);
    r.m_iIconNo = trophyIconNo(r.m_iTrophyNum);
    return r;
}
}  // namespace

// The first digit and all after the third are ignored, so 20700 gives 0 * 10 + 7 = 7. Callers must
// handle -1 before using the result as an index or in a file name.
int trophyIconNo(uint32_t trophyNumber) {
    const std::string digits = std::to_string(trophyNumber);
    if (digits.size() < 3) return -1;
    return (digits[1] - '0') * 10 + (digits[2] - '0');
}

// ---- A row ----

void CTrophyItem::describe(engine::Type<CTrophyItem>& type) {
    // The setters check their own part for null, so a row laid out without a picture or a text
    // still draws the rest.
    type.field("m_rewardItemMgr", &CTrophyItem::m_rewardItemMgr)
        .field("m_objComplete", &CTrophyItem::m_objComplete)
        .field("m_ImgTrophy", &CTrophyItem::m_ImgTrophy)
        .field("m_tAchievement", &CTrophyItem::m_tAchievement)
        .field("m_tProgress", &CTrophyItem::m_tProgress)
        .field("m_tStepValue", &CTrophyItem::m_tStepValue)
        .required("m_btnGetReward", &CTrophyItem::m_btnGetReward);
}

void CTrophyItem::Awake() {
    if (Mission::CRewardItemMgr* rewards = m_rewardItemMgr.get()) rewards->clearRewardItem();
}

void CTrophyItem::setImage(const std::shared_ptr<engine::gfx::Sprite>& _Sprite) {
    if (engine::Image* image = m_ImgTrophy.get(); image && _Sprite) image->setSprite(_Sprite);
}

// An empty string leaves the previous text standing; it does not clear it. The title and progress
// setters do the same.
void CTrophyItem::setStepStarValue(const std::string& _sStepValue) {
    if (UITools::UIModifiedCharGenerator* text = m_tStepValue.get(); text && !_sStepValue.empty())
        text->ShowWords(_sStepValue);
}

void CTrophyItem::setAchievementText(const std::string& _sAchievementTitle) {
    if (engine::Text* text = m_tAchievement.get(); text && !_sAchievementTitle.empty())
        text->setText(_sAchievementTitle);
}

void CTrophyItem::setProgress(const std::string& _sProgress) {
    if (UITools::UIModifiedCharGenerator* text = m_tProgress.get(); text && !_sProgress.empty())
        text->ShowWords(_sProgress);
}

void CTrophyItem::setReward(uint32_t _iMoney, uint32_t _iDiamond) {
    if (Mission::CRewardItemMgr* rewards = m_rewardItemMgr.get())
        rewards->setRewardItem({Mission::CRewardItem(Mission::EItemType::COIN, _iMoney),
                                Mission::CRewardItem(Mission::EItemType::DIAMOND, _iDiamond)});
}

void CTrophyItem::setComplete(bool _bEnable) {
    if (engine::Object* mark = m_objComplete.get()) mark->setActive(_bEnable);
}

// ---- The list ----

void CTrothyScrollMgr::describe(engine::Type<CTrothyScrollMgr>& type) {
    type.field("m_scrollOptimize", &CTrothyScrollMgr::m_scrollOptimize)
        .field("m_rectTransform", &CTrothyScrollMgr::m_rectTransform)
        .field("m_SprTrophyGroup", &CTrothyScrollMgr::m_SprTrophyGroup);
}

// Digits are cut off, not rounded: 1999 gives "1K", 12345 gives "12K" and 1234567 gives "1M".
std::string CTrothyScrollMgr::ThousandToKMG(int32_t value) {
    std::string text = std::to_string(value);
    if (text.size() > 9) return text.substr(0, text.size() - 9) + "G";
    if (text.size() > 6) return text.substr(0, text.size() - 6) + "M";
    if (text.size() >= 4) return text.substr(0, text.size() - 3) + "K";
    return text;
}

// Numbers the caller's list in place before copying, so that each copy knows which record it came
// from. Two passes keep the order within each group: states 0, 1, 2, 1 come out as records 1, 3,
// 0, 2.
std::vector<CTrophyPacket> CTrothyScrollMgr::SortTrophy(std::vector<CTrophyPacket>& list) {
    std::vector<CTrophyPacket> shown;
    for (size_t i = 0; i < list.size(); ++i) list[i].m_iNo = static_cast<int32_t>(i);
    for (const CTrophyPacket& r : list)
        if (r.m_iState == 1) shown.push_back(r);
    for (const CTrophyPacket& r : list)
        if (r.m_iState != 1) shown.push_back(r);
    return shown;
}

void CTrothyScrollMgr::OnPostSetupItems() {
    m_listItemInfo = SortTrophy(records());
    UITools::UIScrollOptimize* list =
        m_scrollOptimize ? m_scrollOptimize.get() : getComponent<UITools::UIScrollOptimize>();
    // Kept because `refreshDraw` and `updateContentSize` look only at this field and do not search
    // for the component again.
    m_scrollOptimize = list;
    if (!list) return;
    for (const engine::Ref<engine::Object>& item : list->items()) {
        auto* row = item ? item->getComponent<CTrophyItem>() : nullptr;
        // An item's name is its index in the list; one whose name is not a number is neither
        // filled nor given a click listener.
        const auto index = item ? base::parseInt32(item->name()) : std::nullopt;
        if (!row || !index) continue;
        OnupdateItem(*index, item.get());
        if (engine::Button* button = row->btnGetReward()) {
            engine::Ref<CTrophyItem> held(row);
            button->onClick().addListener(base::Callback<>(lifetime(), [this, held] {
                // `iNo` is read at the press, not when the listener is added, because
                // `OnupdateItem` can bind the same row to another record in between.
                if (held) getRewad(held->btnGetReward(), held->iNo);
            }));
        }
    }
    updateContentSize();
}

void CTrothyScrollMgr::OnupdateItem(int iItemIdx, engine::Object* obj) {
    auto* row = obj ? obj->getComponent<CTrophyItem>() : nullptr;
    if (!row) return;
    if (iItemIdx < 0 || static_cast<size_t>(iItemIdx) >= m_listItemInfo.size()) {
        obj->setActive(false);
        // -1 marks the row as unbound, and `refreshDraw` passes over it.
        row->iCurrentItemNo = -1;
        return;
    }
    obj->setActive(true);
    CTrophyPacket& r = m_listItemInfo[static_cast<size_t>(iItemIdx)];
    if (engine::Button* button = row->btnGetReward()) {
        // State 1 can be claimed, 2 is already claimed. Any other state but 0 leaves the button as
        // it was.
        if (r.m_iState == 1) button->setInteractable(true);
        if (r.m_iState == 0 || r.m_iState == 2) button->setInteractable(false);
    }
    row->iCurrentItemNo = iItemIdx;
    row->iNo = r.m_iNo;
    const ReadFile::CAchievementData* data = core::CGameDataMgr::getAchievement(static_cast<int32_t>(r.m_iTrophyNum));
    if (!data) {
        // With no table entry there is no title or target, so the row shows the record's raw
        // number, state and progress.
        row->setAchievementText(fmt::format("編號:{} 狀態:{} 進度:{}", r.m_iTrophyNum, r.m_iState, r.m_iProgress));
        return;
    }
    const int32_t target = data->_iTargetValue();
    // Progress is capped at the target, and a claimed record counts as full whatever progress it
    // carries: with a target of 1000, 1500 shows as "1K/1K". The result is also written back to
    // the player's record, because the sorted copy is rebuilt from there.
    if (static_cast<int32_t>(r.m_iProgress) >= target || r.m_iState == 2) {
        r.m_iProgress = static_cast<uint32_t>(target);
        std::vector<CTrophyPacket>& list = records();
        if (r.m_iNo >= 0 && static_cast<size_t>(r.m_iNo) < list.size()) list[static_cast<size_t>(r.m_iNo)] = r;
    }
    const bool below = static_cast<int32_t>(r.m_iProgress) < target;
    row->setProgress(ThousandToKMG(static_cast<int32_t>(r.m_iProgress)) + "/" + ThousandToKMG(target));
    // The current level counts only once its target is reached: level 3 of 5 reads "2/5" before
    // that and "3/5" after.
    row->setStepStarValue(
        fmt::format("{}/{}", below ? data->_iSerialNumber() - 1 : data->_iSerialNumber(), data->_iTotalLevel()));
    row->setAchievementText(data->_sMsg());
    row->setReward(data->_iMoney(), data->_iDiamond());
    row->setComplete(r.m_iState == 2);
    if (r.m_iIconNo >= 0 && static_cast<size_t>(r.m_iIconNo) < m_SprTrophyGroup.size())
        row->setImage(m_SprTrophyGroup[static_cast<size_t>(r.m_iIconNo)].shared());
}

// Sorting again can move a record to another row, so every bound row is redrawn from its index in
// the new order.
void CTrothyScrollMgr::refreshDraw() {
    m_listItemInfo = SortTrophy(records());
    if (UITools::UIScrollOptimize* list = m_scrollOptimize.get())
        for (const engine::Ref<engine::Object>& item : list->items())
            if (auto* row = item ? item->getComponent<CTrophyItem>() : nullptr; row && row->iCurrentItemNo >= 0)
                OnupdateItem(row->iCurrentItemNo, item.get());
    updateContentSize();
}

// The height is the item step times the record count, so 8 records at a step of 120 give 960; the
// width is kept. Without an assigned content transform the component's own is resized.
void CTrothyScrollMgr::updateContentSize() {
    engine::Transform* content = m_rectTransform ? m_rectTransform.get() : &transform();
    UITools::UIScrollOptimize* list = m_scrollOptimize.get();
    const float step = list ? std::max(0.0f, list->_fItemSize()) : 0;
    content->setSizeDelta({content->sizeDelta().x, step * static_cast<float>(m_listItemInfo.size())});
}

void CTrothyScrollMgr::getRewad(engine::Button* button, int index) {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    // Disabled at once so that a second press cannot send the same claim; `OnupdateItem` enables
    // it again if the record it draws is in state 1.
    if (button) button->setInteractable(false);
    if (CLobbyPlayerInfoAchievementMgr* page = CLobbyPlayerInfoAchievementMgr::m_Trophy())
        page->claim(index, button ? &button->object() : nullptr);
}

// ---- The page ----

void CLobbyPlayerInfoAchievementMgr::describe(engine::Type<CLobbyPlayerInfoAchievementMgr>& type) {
    type.required("m_TrophyInfo", &CLobbyPlayerInfoAchievementMgr::m_TrophyInfo);
}

void CLobbyPlayerInfoAchievementMgr::Awake() {
    s_page = this;
    InquiryTrophy();
}

void CLobbyPlayerInfoAchievementMgr::OnDestroy() {
    // Clears the pointer only if it still names this page, so a page that woke later stays
    // registered.
    if (s_page.get() == this) s_page = {};
}

void CLobbyPlayerInfoAchievementMgr::InquiryTrophy() {
    ui::UILoading::ShowSimple();
    // The reply appends its records, so the old ones must go first or they would appear twice.
    records().clear();
    if (CTrothyScrollMgr* list = m_TrophyInfo.get()) list->object().setActive(false);
    flow::CClientToServer::sendMessage(base::Bytes{kMain, kInquiry});
}

// Records are stored even when no page is open. A tail shorter than a record is ignored: 15 bytes
// give two records. A reply without records closes the loading display but leaves the list hidden
// and the notice unchanged.
void CLobbyPlayerInfoAchievementMgr::ReceiveInquiryData(base::ByteArray& bt) {
    bool any = false;
    while (bt.available() >= kRecordBytes) {
        records().push_back(readRecord(bt));
        any = true;
    }
    CLobbyPlayerInfoAchievementMgr* page = s_page.get();
    if (!page) return;
    ui::UILoading::Cancel();
    if (!any) return;
    page->ShowTrophy();
    CMissionMgr::Instance().updateNotice(CMissionMgr::EMissionPage::ACHIEVEMENT, false);
}

void CLobbyPlayerInfoAchievementMgr::ShowTrophy() {
    if (CTrothyScrollMgr* list = m_TrophyInfo.get()) {
        // Taken before `setActive`, since only a list that was already active is redrawn here; a
        // hidden one is just switched on, leaving its rows to `OnPostSetupItems`.
        const bool woke = list->object().activeSelf();
        list->object().setActive(true);
        if (woke) list->refreshDraw();
    }
}

void CLobbyPlayerInfoAchievementMgr::claim(int index, engine::Object* button) {
    const std::vector<CTrophyPacket>& list = records();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    // The reply handler needs this position to know which record to replace. Only one is
    // remembered, so a later claim overwrites it. An index outside the list returns before
    // anything is stored or sent.
    m_iRevTrophyNo = index;
    m_tfCoinPoint = button;
    ui::UILoading::ShowSimple();
    base::ByteArray m(base::Bytes{kMain, kClaim});
    m.writeI(static_cast<int>(list[static_cast<size_t>(index)].m_iTrophyNum), 2);
    flow::CClientToServer::sendMessage(m);
}

// The reply holds the claimed number, a state byte and a flag, followed by a full record when the
// flag is 1. That record takes the claimed one's slot; otherwise the slot keeps the number and
// becomes claimed.
void CLobbyPlayerInfoAchievementMgr::ReceiveGetRewardData(base::ByteArray& bt) {
    CLobbyPlayerInfoAchievementMgr* page = s_page.get();
    if (!page) {
        ui::UILoading::Cancel();
        return;
    }
    const uint32_t number = bt.readUInt(2);
    bt.readUnsignedByte();  // the claimed state
    const bool next = bt.readUnsignedByte() == 1;
    page->ShowReward(number);
    CTrophyPacket replacing;
    if (next && bt.available() >= kRecordBytes) {
        replacing = readRecord(bt);
    } else {
        replacing.m_iTrophyNum = number;
        replacing.m_iState = 2;
        replacing.m_iIconNo = trophyIconNo(number);
    }
    std::vector<CTrophyPacket>& list = records();
    if (page->m_iRevTrophyNo >= 0 && static_cast<size_t>(page->m_iRevTrophyNo) < list.size())
        list[static_cast<size_t>(page->m_iRevTrophyNo)] = replacing;
}

void CLobbyPlayerInfoAchievementMgr::ShowReward(uint32_t iTrophyNum) {
    if (const ReadFile::CAchievementData* data = core::CGameDataMgr::getAchievement(static_cast<int32_t>(iTrophyNum))) {
        using activities::CUIRewardBox;
        CUIRewardBox::setTitleType(UIRewardBox::ETitleType::NORMAL);
        // Amounts of zero are left out of the box.
        if (data->_iMoney() > 0) CUIRewardBox::addItem(1, data->_iMoney());
        if (data->_iDiamond() > 0) CUIRewardBox::addItem(2, data->_iDiamond());
        engine::Object* from = m_tfCoinPoint.get();
        engine::Ref<CLobbyPlayerInfoAchievementMgr> self(this);
        CUIRewardBox::showJustWashAni(
            [self] {
                // The box may be confirmed after the page is gone, hence the check.
                if (self) self->onRewardBoxOk();
            },
            from ? &from->transform() : nullptr, nullptr, kCoinRange, std::nullopt, nullptr);
    }
    // Outside the table check, so the loading display started by `claim` closes even when the
    // number has no entry and no box appears.
    ui::UILoading::Cancel();
}

void CLobbyPlayerInfoAchievementMgr::onRewardBoxOk() {
    if (CTrothyScrollMgr* list = m_TrophyInfo.get()) list->refreshDraw();
}

// Requests the picture by its number: 20700 asks for "icon_acht7.png". Negative numbers are raised
// to 0, which has too few digits and ends the call.
void CLobbyPlayerInfoAchievementMgr::ReviceCompleteAchievement(int iNumber) {
    const int icon = trophyIconNo(static_cast<uint32_t>(std::max(0, iNumber)));
    if (icon < 0) return;
    core::CSpriteDownloadMgr::getInstance().getSpriteDownload(fmt::format("icon_acht{}.png", icon), kIconFolder);
}

}  // namespace Lobby
