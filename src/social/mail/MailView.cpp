/*
 * Runs the mail dialog: its tabs, page buttons, tips and the two mail pages. Clicks either go
 * straight to the current page through IMailView or are raised as events for listeners to act on.
 * Initial must run first, as it finds the pages and wires the buttons; ShowView then picks the tab
 * and opens the dialog or, if it is open already, just switches. The page number here counts from
 * 1 and is shared by both tabs.
 */
#include "social/mail/MailView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "social/mail/CMissionRewardsScrollMgr.h"
#include "social/mail/CPostScrollMgr.h"
#include "ui/buttons/CTip.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Mail {

namespace {
constexpr const char* kRewardPath = "GuiderFrame/RewardscrollPanel/contectItem";
constexpr const char* kPostPath = "GuiderFrame/PostscrollPanel/contectItem";
using Sound = ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND;
}  // namespace

void MailView::describe(engine::Type<MailView>& type) {
    type.base<ui::CGenerallyDialogView>()
        .field("m_btnAllReceive", &MailView::m_btnAllReceive)
        .field("m_btnLastPage", &MailView::m_btnLastPage)
        .field("m_btnNextPage", &MailView::m_btnNextPage)
        .required("m_tMailCount", &MailView::m_tMailCount)
        .field("m_aryToggle", &MailView::m_aryToggle)
        .field("m_aryScroll", &MailView::m_aryScroll)
        .field("m_RewardTip", &MailView::m_RewardTip)
        .field("m_RequestTip", &MailView::m_RequestTip)
        .field("m_PostTip", &MailView::m_PostTip)
        .method("OnClickNextPage", &MailView::OnClickNextPage)
        .method("OnClickLastPage", &MailView::OnClickLastPage)
        .method("OnClickAllReceive", &MailView::OnClickAllReceive);
}

void MailView::Initial() {
    // The dialog is still inactive here (its before-show step): the finds reach inactive objects.
    if (engine::Object* reward = object().findChild(kRewardPath))
        m_RewardMgr = reward->getComponent<CMissionRewardsScrollMgr>();
    if (engine::Object* post = object().findChild(kPostPath)) m_PostMgr = post->getComponent<CPostScrollMgr>();
    // Initial may run again for the same view; wiring twice would make one click turn two pages.
    if (!m_bWired) {
        m_bWired = true;
        for (size_t i = 0; i < m_aryToggle.size(); ++i)
            if (engine::Toggle* toggle = m_aryToggle[i].get())
                toggle->onValueChanged().addListener(
                    base::Callback<bool>(lifetime(), [this, i](bool on) { OnToggle(on, static_cast<int>(i)); }));
        auto wire = [this](engine::Button* button, void (MailView::*handler)()) {
            if (button)
                button->onClick().addListener(base::Callback<>(lifetime(), [this, handler] { (this->*handler)(); }));
        };
        wire(m_btnAllReceive.get(), &MailView::OnClickAllReceive);
        wire(m_btnLastPage.get(), &MailView::OnClickLastPage);
        wire(m_btnNextPage.get(), &MailView::OnClickNextPage);
    }
    m_iPageIndex = 1;
}

CMissionRewardsScrollMgr* MailView::rewardPage() const {
    return m_RewardMgr.get();
}
CPostScrollMgr* MailView::postPage() const {
    return m_PostMgr.get();
}

// The post page if its tab is chosen and it was found, otherwise the reward page, which may be
// null; callers test the result.
IMailView* MailView::current() const {
    if (m_iCurrentPage == 1 && m_PostMgr) return m_PostMgr.get();
    return m_RewardMgr.get();
}

// Makes the same choice as current(), but on the concrete pages, because IMailView offers no box.
RewardBox* MailView::rewardBox() const {
    if (m_iCurrentPage == 1 && m_PostMgr) return m_PostMgr->box();
    return m_RewardMgr ? m_RewardMgr->box() : nullptr;
}

// Each toggle event puts the page number back to 1, but only switching on a different tab goes
// further. m_iToggleIndex changes after the event, so listeners still find the former tab in it.
void MailView::OnToggle(bool on, int index) {
    m_iPageIndex = 1;
    if (!on || index == m_iToggleIndex) return;
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_PAG);
    m_OnToggleEvent.raise(index);
    m_iToggleIndex = index;
}

// Page i is active exactly when toggle i exists and is on; a page without a toggle is hidden.
void MailView::followToggles() {
    for (size_t i = 0; i < m_aryScroll.size(); ++i) {
        engine::Object* page = m_aryScroll[i].get();
        engine::Toggle* toggle = i < m_aryToggle.size() ? m_aryToggle[i].get() : nullptr;
        if (page) page->setActive(toggle && toggle->isOn());
    }
}

// A tab other than 0 or 1, or tab 1 without a post page, leaves the current page as it was. In an
// open dialog the page is just enabled and shown. Otherwise the object is activated and the page
// filled before the show animation starts, and ShowDlg finishes the opening.
void MailView::ShowView(int tab) {
    if (tab == 0) m_iCurrentPage = 0;
    if (tab == 1 && m_PostMgr) m_iCurrentPage = 1;
    IMailView* page = current();
    if (m_bOpen) {
        if (page) {
            page->setRectEnable();
            page->Show(m_iPageIndex);
        }
        followToggles();
        return;
    }
    object().setActive(true);
    if (page) {
        page->Open();
        page->Show(m_iPageIndex);
    }
    startShowDialog(base::Callback<>(lifetime(), [this] { ShowDlg(); }));
}

// Runs from the callback given to startShowDialog. From here on ShowView takes its short path, and
// the page's scrolling is enabled.
void MailView::ShowDlg() {
    m_bOpen = true;
    followToggles();
    if (IMailView* page = current()) page->setRectEnable();
}

// Pulls the page number back when the total has shrunk: page 3 of a new total of 2 becomes 2, the
// text reads "2/2", next is disabled and last stays enabled.
void MailView::setPage(int total) {
    m_iTotalPage = total;
    if (m_iPageIndex > total) m_iPageIndex = total;
    if (m_tMailCount) m_tMailCount->setText(std::to_string(m_iPageIndex) + "/" + std::to_string(m_iTotalPage));
    if (m_btnNextPage) m_btnNextPage->setInteractable(m_iPageIndex < m_iTotalPage);
    if (m_btnLastPage) m_btnLastPage->setInteractable(m_iPageIndex > 1);
}

// Shows nothing itself: the higher page may need mails not fetched yet, so the listeners of
// m_CheckDataAndShow decide. Going back, in OnClickLastPage, shows the page directly.
void MailView::OnClickNextPage() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    ++m_iPageIndex;
    m_CheckDataAndShow.raise();
}

void MailView::OnClickLastPage() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    if (m_iPageIndex > 1) --m_iPageIndex;
    setPage(m_iTotalPage);
    if (IMailView* page = current()) page->Show(m_iPageIndex);
}

void MailView::OnClickAllReceive() {
    ui::CPublicSoundPlayMgr::playSound(Sound::CLICK_BUTTON);
    if (IMailView* page = current()) page->AllReceive(m_btnAllReceive.get());
}

void MailView::openAllReceive(bool enabled) {
    if (m_btnAllReceive) m_btnAllReceive->setInteractable(enabled);
}

void MailView::InitTip(bool reward, bool request, bool post) {
    if (m_RewardTip) m_RewardTip->initTip(reward);
    if (m_RequestTip) m_RequestTip->initTip(request);
    if (m_PostTip) m_PostTip->initTip(post);
}

void MailView::ShowTip(bool reward, bool request, bool post) {
    if (m_RewardTip) m_RewardTip->setTipOn(reward);
    if (m_RequestTip) m_RequestTip->setTipOn(request);
    if (m_PostTip) m_PostTip->setTipOn(post);
}

// Passes the server's acceptance to the current page and raises m_OnGetReplyOver when the page
// reports the end. The reward page does so after its animation, by which time the view may be
// gone, hence the tested reference; the post page does so at once.
void MailView::OnGetReply() {
    if (IMailView* page = current()) {
        engine::Ref<MailView> self(this);
        page->OnGetReply([self] {
            if (self) self->m_OnGetReplyOver.raise();
        });
    }
}

void MailView::Refresh() {
    if (IMailView* page = current()) page->Refresh();
}

}  // namespace Mail
