/*
 * Draws the VIP page: six level cards, the progress towards the next level, the paged help and the
 * way into the diamond transfer. CVipView::Awake clones the cards from a template, Start numbers
 * and places them, and RefreshUI then hands the current level from CVipMgr to the cards and has
 * the progress and the transfer page redraw themselves. Enabling the page again repeats only that
 * refresh. The transfer page opens on a click only when CVipMgr already holds an allowance;
 * otherwise the click asks for one.
 */
#include "social/vip/CVipView.h"

#include <algorithm>

#include "base/NumberFormat.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CVipLv.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "social/vip/CVipMgr.h"
#include "social/vip/CVipTranser.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Vip {

namespace {

using Item = ReadFile::CVipData::E_ITEM;
using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;
constexpr int kNotVip = 249;
constexpr int kLevels = 6;
constexpr float kItemY = -41;
// One x for each card, indexed by card in CVipView::Start, so a change of kLevels needs a matching
// entry here. The gaps run from 104 to 113, so a fixed step would not give these places.
constexpr std::array<float, kLevels> kItemX{-191, -78, 30, 134, 243, 351};

// Past the end the result is null, which the callers take as "keep the present picture".
std::shared_ptr<engine::gfx::Sprite> at(const Sprites& sprites, size_t index) {
    return index < sprites.size() ? sprites[index].shared() : nullptr;
}

void show(UITools::UIModifiedCharGenerator* number, const std::string& text) {
    if (number) number->ShowWords(text);
}

}  // namespace

// ---- A level ----

void CVipLvItem::describe(engine::Type<CVipLvItem>& type) {
    type.field("m_arySpriteVipIcon", &CVipLvItem::m_arySpriteVipIcon)
        .field("m_imgVipLvIcon", &CVipLvItem::m_imgVipLvIcon)
        .field("m_aryImgNumber", &CVipLvItem::m_aryImgNumber)
        .field("m_imgSelectVip", &CVipLvItem::m_imgSelectVip);
}

void CVipLvItem::Awake() {
    if (m_imgSelectVip) m_imgSelectVip->setActive(false);
}

// The level is stored first, so the highlight works even for a level without a table row; the
// numbers of such a card stay as they were.
void CVipLvItem::SetVipLv(uint32_t level) {
    m_iVipLv = level;
    if (auto icon = at(m_arySpriteVipIcon, level); icon && m_imgVipLvIcon) m_imgVipLvIcon->setSprite(icon);
    const ReadFile::CVipData* row = CVipMgr::_instance().GetVipLvData(level);
    if (!row) return;
    auto number = [this](ITEM item) {
        // ITEM values are positions in m_aryImgNumber. A list too short for one gives null, and
        // show() passes over it.
        return size_t(item) < m_aryImgNumber.size() ? m_aryImgNumber[item].get() : nullptr;
    };
    show(number(VIP_EXP), base::formatNumber(uint64_t{row->GetItem(Item::LvEXP)}, "N0"));
    show(number(DiamondRebates), std::to_string(row->GetItem(Item::DiamondRebate)) + "%");
    show(number(TransferLimit), base::formatNumber(uint64_t{row->GetItem(Item::DiamondTransferLimit)}, "N0"));
    show(number(TransferCommission), std::to_string(row->GetItem(Item::TransferCommission)) + "%");
}

void CVipLvItem::CheckMatchVipLvAndLight(uint32_t level) {
    if (m_imgSelectVip) m_imgSelectVip->setActive(level == m_iVipLv);
}

// ---- Progress ----

void CVipLvUp::describe(engine::Type<CVipLvUp>& type) {
    type.field("m_arySpriteVipIcon", &CVipLvUp::m_arySpriteVipIcon)
        .field("m_spriteMaxVipIcon", &CVipLvUp::m_spriteMaxVipIcon)
        .required("m_imgVipIcon", &CVipLvUp::m_imgVipIcon)
        .required("m_imgNextVipIcon", &CVipLvUp::m_imgNextVipIcon)
        .required("m_imgExpPercent", &CVipLvUp::m_imgExpPercent)
        .required("m_imgNumber", &CVipLvUp::m_imgNumber);
}

// `a` and `b` are the thresholds of this level and the next in whole units, `c` the experience in
// hundredths. For a = 100, b = 300, c = 15,000: p = 5,000, d = 20,000, the bar is a quarter full
// and the text reads "50/200", both counted from the start of the level.
CVipLvUp::Progress CVipLvUp::progressOf(uint32_t a, uint32_t b, uint32_t c, bool top) {
    // At the top there is no next step, so the bar is full and the text sets the whole experience
    // against the level's own threshold: c = 45,000 and a = 300 give "450/300".
    if (top) return {1.0f, base::formatNumber(uint64_t{c / 100}, "N0") + "/" + base::formatNumber(uint64_t{a}, "N0")};
    // Widened to 64 bits before the product: a threshold of 50,000,000 becomes 5,000,000,000
    // hundredths.
    const int64_t p = int64_t{c} - int64_t{a} * 100;
    const int64_t d = (int64_t{b} - int64_t{a}) * 100;
    // No distance between the thresholds, as when the next row is absent and b equals a, means a
    // full bar and avoids a division by zero.
    const float fill = d <= 0 ? 1.0f : std::min(1.0f, float(double(p) / double(d)));
    return {fill, base::formatNumber(p / 100, "N0") + "/" + base::formatNumber(d / 100, "N0")};
}

void CVipLvUp::setStatus() {
    CVipMgr& vip = CVipMgr::_instance();
    const uint32_t level = vip.GetVipLv();
    // Without a table both levels are 0, so this is true then as well.
    const bool top = vip._IsMaxVipLV();
    if (auto icon = at(m_arySpriteVipIcon, level)) m_imgVipIcon->setSprite(icon);
    // At the top without a special picture, the branch below still tries level + 1, and an index
    // past the list leaves the picture alone.
    if (top && m_spriteMaxVipIcon) {
        m_imgNextVipIcon->setSprite(m_spriteMaxVipIcon.shared());
        m_imgNextVipIcon->setNativeSize();
    } else if (auto next = at(m_arySpriteVipIcon, level + 1)) {
        m_imgNextVipIcon->setSprite(next);
    }
    const ReadFile::CVipData* here = vip.GetVipLvData(level);
    const ReadFile::CVipData* there = vip.GetVipLvData(top ? level : level + 1);
    const uint32_t a = here ? here->GetItem(Item::LvEXP) : 0;
    const uint32_t b = there ? there->GetItem(Item::LvEXP) : a;
    const Progress progress = progressOf(a, b, vip._iCurrentTotalExp(), top);
    m_imgExpPercent->setFillAmount(progress.fill);
    m_imgNumber->ShowWords(progress.text);
}

// ---- Help ----

void CVipHelp::describe(engine::Type<CVipHelp>& type) {
    type.required("m_btnPrevious", &CVipHelp::m_btnPrevious)
        .required("m_btnNext", &CVipHelp::m_btnNext)
        .required("m_btnClose", &CVipHelp::m_btnClose)
        .field("m_Title", &CVipHelp::m_Title)
        .required("m_imgPage", &CVipHelp::m_imgPage)
        .field("m_sprTabOn", &CVipHelp::m_sprTabOn)
        .field("m_sprTabClose", &CVipHelp::m_sprTabClose)
        .field("m_aryTab", &CVipHelp::m_aryTab)
        .field("m_aryPageTitle", &CVipHelp::m_aryPageTitle)
        .field("m_aryPage", &CVipHelp::m_aryPage)
        .method("OnTabBtnClick", &CVipHelp::OnTabBtnClick);
}

void CVipHelp::Init() {
    m_btnPrevious->onClick().addListener(base::Callback<>::member(this, &CVipHelp::OnBtnPreviousClick));
    m_btnNext->onClick().addListener(base::Callback<>::member(this, &CVipHelp::OnBtnNextClick));
    m_btnClose->onClick().addListener(base::Callback<>::member(this, &CVipHelp::OnBtnCloseClick));
    // The pages set the count, not the tabs: a tab beyond the last page is turned away in
    // OnTabBtnClick.
    m_iMaxPageCount = static_cast<int>(m_aryPage.size());
    ResetVipHelp();
}

void CVipHelp::draw() {
    for (size_t i = 0; i < m_aryTab.size(); ++i)
        if (engine::Image* tab = m_aryTab[i].get())
            tab->setSprite(int(i) == m_iPageIndex ? m_sprTabOn.shared() : m_sprTabClose.shared());
    if (auto page = at(m_aryPage, size_t(m_iPageIndex))) m_imgPage->setSprite(page);
    if (auto title = at(m_aryPageTitle, size_t(m_iPageIndex)); title && m_Title) m_Title->setSprite(title);
}

// Registered by name in describe, so the index comes from outside this code. It is checked before
// the sound, and a bad one changes nothing and stays silent.
void CVipHelp::OnTabBtnClick(int index) {
    if (index < 0 || index >= m_iMaxPageCount) return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_PAG);
    m_iPageIndex = index;
    draw();
}

void CVipHelp::OnBtnPreviousClick() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_PAG);
    m_iPageIndex = wrap(m_iPageIndex, -1, m_iMaxPageCount);
    draw();
}

void CVipHelp::OnBtnNextClick() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_PAG);
    m_iPageIndex = wrap(m_iPageIndex, 1, m_iMaxPageCount);
    draw();
}

void CVipHelp::OnBtnCloseClick() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLOSE_BUTTON);
    object().setActive(false);
    // Back to the first page on closing, since onClickVipHelp only switches the object on and
    // would otherwise show the page left last.
    ResetVipHelp();
}

void CVipHelp::ResetVipHelp() {
    m_iPageIndex = 0;
    draw();
}

// ---- The page ----

void CVipView::describe(engine::Type<CVipView>& type) {
    type.required("m_lvUp", &CVipView::m_lvUp)
        .required("m_transer", &CVipView::m_transer)
        .required("m_VipHelpInfo", &CVipView::m_VipHelpInfo)
        .required("m_btnTranserPage", &CVipView::m_btnTranserPage)
        .required("m_btnVip", &CVipView::m_btnVip)
        .required("m_objVipLvItem", &CVipView::m_objVipLvItem)
        .required("m_transItemParent", &CVipView::m_transItemParent);
}

void CVipView::Awake() {
    // Lets the static OpenTransferPage find the live page.
    m_vipView = this;
    // The template goes dark so that it does not show beside its copies; each clone is switched on
    // by itself below.
    m_objVipLvItem->object().setActive(false);
    for (int i = 0; i < kLevels; ++i) {
        engine::Object& item = world().clone(m_objVipLvItem->object(), &m_transItemParent->object());
        item.setName("Level" + std::to_string(i + 1));
        item.setActive(true);
        m_aryVipLvItem.emplace_back(item.getComponent<CVipLvItem>());
    }
}

void CVipView::Start() {
    m_bStarted = true;
    m_transer->object().setActive(false);
    m_btnTranserPage->onClick().addListener(base::Callback<>::member(this, &CVipView::onClickTranser));
    m_btnVip->onClick().addListener(base::Callback<>::member(this, &CVipView::onClickVipHelp));
    // Init adds click listeners, so it belongs in Start: from OnEnable each opening would add
    // another set, and one press of Next would turn several pages.
    m_VipHelpInfo->Init();
    m_VipHelpInfo->object().setActive(false);
    for (size_t i = 0; i < m_aryVipLvItem.size(); ++i) {
        CVipLvItem* item = m_aryVipLvItem[i].get();
        if (!item) continue;
        // Card 0 stands for level 1. Level 0 has no card, so a player who is not VIP sees none
        // lit.
        item->SetVipLv(static_cast<uint32_t>(i + 1));
        item->transform().setLocalScale({1, 1, 1});
        item->transform().setAnchoredPosition({kItemX[i], kItemY});
    }
    RefreshUI();
}

void CVipView::OnEnable() {
    // Before Start the cards have no levels yet; Start ends with its own refresh.
    if (m_bStarted) RefreshUI();
}

void CVipView::OnDestroy() {
    // Only the registered page clears the reference, so if a newer page has taken its place, the
    // old one's end leaves that one reachable.
    if (m_vipView.get() == this) m_vipView = {};
}

void CVipView::RefreshUI() {
    const uint32_t level = CVipMgr::_instance().GetVipLv();
    for (const auto& item : m_aryVipLvItem)
        if (item) item->CheckMatchVipLvAndLight(level);
    m_lvUp->setStatus();
    m_transer->refreshUI();
}

// Static, so it can be called without holding the page; with no page alive it does nothing.
void CVipView::OpenTransferPage(bool open) {
    if (CVipView* view = m_vipView.get()) view->m_transer->object().setActive(open);
}

void CVipView::onClickTranser() {
    CVipMgr& vip = CVipMgr::_instance();
    // The test is for an allowance that is unknown, not for one of 0: a known 0 still opens the
    // page. After asking, this click is over, and the page needs a later OpenTransferPage(true) or
    // another click.
    if (vip._isVip() && !vip._iCanTranserDimoandNum) {
        ui::UILoading::ShowCircle();
        CVipMgr::AskCanTranserDimandNumber();
        return;
    }
    if (vip._isVip()) {
        OpenTransferPage(true);
        return;
    }
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kNotVip));
}

void CVipView::onClickVipHelp() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    m_VipHelpInfo->object().setActive(true);
}

}  // namespace Vip
