/*
 * Takes a dialog view from hidden loading to shown and closed. `run` activates it with the body
 * parked out of sight, `startShowDialog` only raises a flag, and the next `LateUpdate` brings the
 * body home and passes the record to `DialogMgr`. The record must be set before `startShowDialog`,
 * which hooks `afterOpen` onto it.
 */
#include "ui/dialog/CGenerallyDialogView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace ui {

void CGenerallyDialogView::describe(engine::Type<CGenerallyDialogView>& type) {
    type.required("m_moveBody", &CGenerallyDialogView::m_moveBody)
        .field("m_btnClose", &CGenerallyDialogView::m_btnClose)
        .field("m_eLoadtype", &CGenerallyDialogView::m_eLoadtype)
        .field("m_bcanBeForcedOff", &CGenerallyDialogView::m_bcanBeForcedOff)
        .field("m_bPlayClickSound", &CGenerallyDialogView::m_bPlayClickSound)
        .method("setCloseDialog", &CGenerallyDialogView::setCloseDialog);
}

void CGenerallyDialogView::Awake() {
    // Saves the home position that `LateUpdate` restores. It has to be read before `run` moves the
    // body, or 9999 would be kept as home.
    if (m_moveBody) m_tempVector2Pos = glm::vec2(m_moveBody->localPosition());
    if (m_btnClose)
        m_btnClose->onClick().addListener(base::Callback<>::member(this, &CGenerallyDialogView::setCloseDialog));
}

void CGenerallyDialogView::run() {
    UILoading::ShowLoad(m_eLoadtype);
    object().setActive(true);
    if (m_moveBody) m_moveBody->setLocalPosition({kOutOfSight, 0});
}

void CGenerallyDialogView::startShowDialog(base::Callback<> afterOpen) {
    if (!m_bFirstOpen) return;
    m_bFirstOpen = false;
    m_bShowDialog = true;
    if (afterOpen && m_DlgInfo) {
        m_DlgInfo->_actionAnimation_AfterOpen().remove(afterOpen);
        m_DlgInfo->_actionAnimation_AfterOpen().add(afterOpen);
    }
}

void CGenerallyDialogView::LateUpdate() {
    if (!m_bShowDialog) return;
    // Lowered first, so one request leads to one `ShowDlg` call.
    m_bShowDialog = false;
    if (!m_DlgInfo) return;
    m_DlgInfo->set_tfDialog(m_moveBody);
    if (m_moveBody) m_moveBody->setLocalPosition({m_tempVector2Pos, 0});
    DialogMgr::ShowDlg(m_DlgInfo);
}

void CGenerallyDialogView::closeFeedback() {
    if (m_bPlayClickSound) CPublicSoundPlayMgr::playSound(CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLOSE_BUTTON);
    m_onEventClickReturnAndCloseButton.raise();
}

void CGenerallyDialogView::setCloseDialog() {
    if (m_bClosedDialog) return;
    // Set before the listeners run, so a listener that calls this again returns at once.
    m_bClosedDialog = true;
    closeFeedback();
    DialogMgr::CloseDialog(m_DlgInfo);
}

void CGenerallyDialogView::onCloseDialogByReturnButton() {
    // Gives the sound and the listeners only: it neither calls `CloseDialog` nor sets
    // `m_bClosedDialog`.
    closeFeedback();
}

void CGenerallyDialogView::AddEventOnClickReturnAndCloseButton(base::Callback<> listener) {
    // Removing first makes a repeated registration of the same listener count once.
    m_onEventClickReturnAndCloseButton.remove(listener);
    m_onEventClickReturnAndCloseButton.add(std::move(listener));
}

}  // namespace ui
