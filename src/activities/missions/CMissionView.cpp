/*
 * Builds the tabbed mission dialog and keeps its tabs, pages and notice tips in step with one
 * selected index. initView clones a page from each tab's template and hooks up the toggles; from
 * then on a tap on a tab and a call from code both go through switchPageState. The pages, tabs and
 * notice flags share the tab index, so initView has to run before a page can be selected or a
 * notice stored. The title strip gets its seconds separately, through initDailyTimer.
 */
#include "activities/missions/CMissionView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "ui/buttons/CTip.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Mission {

void CTogglePage::describe(engine::Type<CTogglePage>& type) {
    type.field("templatePage", &CTogglePage::templatePage)
        .field("togglePageLabel", &CTogglePage::togglePageLabel)
        .field("tipPageNotice", &CTogglePage::tipPageNotice);
}

void CDailyTitle::describe(engine::Type<CDailyTitle>& type) {
    type.field("m_rtfDailyLOGO", &CDailyTitle::m_rtfDailyLOGO)
        .field("m_goTimer", &CDailyTitle::m_goTimer)
        .field("m_textDailyTimer", &CDailyTitle::m_textDailyTimer);
}

void CDailyTitle::initDailyTitle(uint32_t _iInitSec, bool) {
    m_CountdownSec.emplace(_iInitSec);
    m_bTimerOn = false;
    layout();
}

void CDailyTitle::switchPage(bool) {
    // Until initDailyTitle has stored a count-down the strip is left as it is. That is the case
    // when initView selects page 0 before initDailyTimer was called.
    if (!m_CountdownSec) return;
    m_bTimerOn = false;
    layout();
}

// The reset's count-down is never shown: the logo stands alone in the strip.
void CDailyTitle::layout() {
    if (engine::Transform* logo = m_rtfDailyLOGO.get()) logo->setAnchoredPosition({0, 0});
    if (engine::Object* timer = m_goTimer.get()) timer->setActive(m_bTimerOn);
}

void CMissionView::describe(engine::Type<CMissionView>& type) {
    type.base<ui::CGenerallyDialogView>()
        .field("m_canvasMissionView", &CMissionView::m_canvasMissionView)
        .field("m_pageAry", &CMissionView::m_pageAry)
        .required("m_tfPageContent", &CMissionView::m_tfPageContent)
        .field("m_dailyTitle", &CMissionView::m_dailyTitle);
}

void CMissionView::initView(std::vector<bool> _bAryPageNotice) {
    const size_t tabs = m_pageAry.size();
    m_aryTogglePage.assign(tabs, nullptr);
    // A list whose length differs from the number of tabs is dropped whole: three flags for two
    // tabs give false, false. The stored vector thus fits every tab index.
    m_bAryPageNotice = _bAryPageNotice.size() == tabs ? std::move(_bAryPageNotice) : std::vector<bool>(tabs, false);
    for (size_t i = 0; i < tabs; ++i) {
        CTogglePage* tab = m_pageAry[i].get();
        // An empty tab reference keeps its index, with a null page, so later tabs stay aligned
        // with their flags.
        if (!tab) continue;
        if (engine::Object* prototype = tab->templatePage.get(); prototype && m_tfPageContent) {
            engine::Object& made = world().clone(*prototype, &m_tfPageContent->object());
            made.setName(prototype->name());  // the guide points at the pages by name
            made.setActive(false);
            // The page is found by its interface, whatever its concrete class; if several
            // components implement it, the last one is kept.
            for (const std::unique_ptr<engine::Component>& c : made.components())
                if (auto* page = dynamic_cast<ITogglePage*>(c.get())) m_aryTogglePage[i] = page;
            // The page's object is still inactive during initPage.
            if (ITogglePage* page = m_aryTogglePage[i]) page->initPage();
        }
        if (UITools::CTip* tip = tab->tipPageNotice.get()) tip->initTip(m_bAryPageNotice[i]);
        if (engine::Toggle* toggle = tab->togglePageLabel.get()) {
            // The listener keeps its own copy of the index, since i moves on with the loop.
            const int index = static_cast<int>(i);
            toggle->onValueChanged().addListener(
                base::Callback<bool>(lifetime(), [this, index](bool on) { switchPageState(index, on); }));
        }
    }
    // m_iIndexPage starts at 0, so this first selection plays no click sound.
    switchPageState(0, true);
}

void CMissionView::switchPageState(int _iPageIndex, bool _bOn) {
    // A change of tab can also report the toggle that goes off; only the one that goes on does the
    // work.
    if (!_bOn) return;
    if (_iPageIndex != m_iIndexPage)
        ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_PAG);
    m_iIndexPage = _iPageIndex;
    for (size_t j = 0; j < m_pageAry.size(); ++j) {
        CTogglePage* tab = m_pageAry[j].get();
        ITogglePage* page = j < m_aryTogglePage.size() ? m_aryTogglePage[j] : nullptr;
        const bool selected = static_cast<int>(j) == _iPageIndex;
        if (page) page->setPageState(selected);
        engine::Toggle* toggle = tab ? tab->togglePageLabel.get() : nullptr;
        if (selected) {
            // The selected tab can't be tapped again, which would otherwise switch it off and
            // leave no tab on.
            if (toggle) toggle->setInteractable(false);
            continue;
        }
        // Only unselected tabs get their tip back from the stored flags; the selected tab's tip is
        // not touched here.
        if (UITools::CTip* tip = tab ? tab->tipPageNotice.get() : nullptr)
            tip->setTipOn(j < m_bAryPageNotice.size() && m_bAryPageNotice[j]);
        if (toggle) {
            // Switching off without notifying keeps the toggle's listener from calling back into
            // this loop.
            toggle->setIsOnWithoutNotify(false);
            toggle->setInteractable(true);
        }
    }
    if (CDailyTitle* title = m_dailyTitle.get()) title->switchPage(_iPageIndex == 0);
}

void CMissionView::initDailyTimer(uint32_t _iDailyInitSec) {
    if (CDailyTitle* title = m_dailyTitle.get()) title->initDailyTitle(_iDailyInitSec, false);
}

void CMissionView::setPageNotic(int _iPageIndex, bool _bPageNotice) {
    // The flags are empty until initView has run. After that they are as long as m_pageAry, so the
    // one range check covers both vectors.
    if (_iPageIndex < 0 || static_cast<size_t>(_iPageIndex) >= m_pageAry.size() || m_bAryPageNotice.empty()) return;
    m_bAryPageNotice[static_cast<size_t>(_iPageIndex)] = _bPageNotice;
    if (CTogglePage* tab = m_pageAry[static_cast<size_t>(_iPageIndex)].get())
        if (UITools::CTip* tip = tab->tipPageNotice.get()) tip->setTipOn(_bPageNotice);
}

void CMissionView::close() {
    // The dialog does nothing else here: whoever set the callback decides what closing means, and
    // without one the call has no effect.
    if (m_uaMissionClose) m_uaMissionClose();
}

}  // namespace Mission
