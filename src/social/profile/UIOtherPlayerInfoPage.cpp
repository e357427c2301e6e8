/*
 * Fills another player's dialog from the record that COtherPlayerData holds and keeps the one page
 * that the static calls act on. Awake looks up the parts that were not set; Start registers the
 * page, hands over the record, opens the dialog and draws. From then on RefreshUI and closeUIPage
 * reach the page through m_otherPlayerPage, until OnDestroy clears it.
 */
#include "social/profile/UIOtherPlayerInfoPage.h"

#include "core/Hooks.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Toggle.h"
#include "social/profile/CLobbyProfileHistory.h"
#include "social/profile/COtherPlayerData.h"
#include "social/profile/CPlayerProfileMgr.h"
#include "social/vip/GiveDiaView.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/lists/UIBookMark.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Social {

void UIOtherPlayerInfoPage::describe(engine::Type<UIOtherPlayerInfoPage>& type) {
    // Start uses m_bookMark without a null test, so it is required; the other parts are tested
    // before use.
    type.required("m_bookMark", &UIOtherPlayerInfoPage::m_bookMark)
        .field("m_toggleGiveGem", &UIOtherPlayerInfoPage::m_toggleGiveGem)
        .field("m_proFileMgr", &UIOtherPlayerInfoPage::m_proFileMgr)
        .field("m_history", &UIOtherPlayerInfoPage::m_history)
        .field("m_dialogView", &UIOtherPlayerInfoPage::m_dialogView);
}

void UIOtherPlayerInfoPage::Awake() {
    if (!m_dialogView) m_dialogView = object().getComponent<ui::CGenerallyDialogView>();
    if (!m_proFileMgr) m_proFileMgr = object().getComponentInChildren<CPlayerProfileMgr>(true);
    if (!m_history) m_history = object().getComponentInChildren<CLobbyProfileHistory>(true);
}

void UIOtherPlayerInfoPage::Start() {
    m_otherPlayerPage = this;
    m_bookMark->InitBookMark([self = engine::Ref<UIOtherPlayerInfoPage>(this)](int index) {
        if (self) self->OnSelectPage(index);
    });
    // The profile part needs its record before the redraw at the end of Start, because redraw only
    // tells it to refresh.
    if (m_proFileMgr) m_proFileMgr->setProFileInfo(COtherPlayerData::_strPlayerInfo());
    if (m_dialogView) m_dialogView->startShowDialog();
    // The diamond-gift tab shows where the page holds the gift's view, and never inside a slot game.
    if (m_toggleGiveGem)
        m_toggleGiveGem->object().setActive(!core::hooks().inSlotGame() &&
                                            object().getComponentInChildren<Vip::GiveDiaView>(true));
    redraw();
}

void UIOtherPlayerInfoPage::OnDestroy() {
    // A newer page may have registered itself already, and its entry must stay.
    if (m_otherPlayerPage.get() == this) m_otherPlayerPage = {};
    COtherPlayerData::closePageAck();
}

void UIOtherPlayerInfoPage::OnSelectPage(int) {
    // The first selection passes without a sound; later ones click.
    if (m_bFristOpen) {
        m_bFristOpen = false;
        return;
    }
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_PAG);
}

void UIOtherPlayerInfoPage::redraw() {
    if (m_proFileMgr) m_proFileMgr->RefreshUI();
    // Without a record the history keeps what it shows.
    if (auto record = COtherPlayerData::_strPlayerInfo(); record && m_history) m_history->initData(record->history());
}

void UIOtherPlayerInfoPage::RefreshUI() {
    if (UIOtherPlayerInfoPage* page = m_otherPlayerPage.get()) page->redraw();
}

void UIOtherPlayerInfoPage::closeUIPage() {
    if (UIOtherPlayerInfoPage* page = m_otherPlayerPage.get())
        if (page->m_dialogView) page->m_dialogView->setCloseDialog();
}

}  // namespace Social
