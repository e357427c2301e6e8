/*
 * Opens and closes one message-box record through the two delegates it was built with, and runs
 * the caller's action after the stop delegate.
 */
#include "ui/msgbox/MsgBoxData.h"

namespace ui {

MsgBoxData::MsgBoxData(SMsgBoxInfo info, delegateRunData run, delegateStopData stop)
    : m_delegateRunData(std::move(run)), m_delegateStopData(std::move(stop)), m_objMsg(std::move(info)) {
    m_state.m_eType = EDialogType::MSG_DIALOG;
}

void MsgBoxData::run() {
    if (m_delegateRunData) m_delegateRunData(*this);
}

void MsgBoxData::close() {
    if (m_delegateStopData) m_delegateStopData();
    // Taken and reset before the action runs, so closing again runs no action.
    const int clicked = m_objMsg.m_iClickIndex;
    m_objMsg.m_iClickIndex = kNoClick;
    if (clicked == kClickCancel && m_objMsg.m_CancelEvent)
        m_objMsg.m_CancelEvent();
    else if (clicked == kClickOk && m_objMsg.m_OkEvent)
        m_objMsg.m_OkEvent();
}

}  // namespace ui
