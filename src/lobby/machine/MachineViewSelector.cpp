/*
 * Holds the single open panel and refuses new selections until the panels involved have reported
 * their end through countDown.
 */
#include "lobby/machine/MachineViewSelector.h"

namespace Lobby {

std::function<void()> MachineViewSelector::countDown() {
    // Panels may hold the callback longer than the selector lives, hence the weak pointer.
    std::weak_ptr<MachineViewSelector> weak = weak_from_this();
    return [weak] {
        auto self = weak.lock();
        if (!self || self->m_iSwitchCount <= 0) return;
        if (--self->m_iSwitchCount == 0) self->m_bRankSwitching = false;
    };
}

void MachineViewSelector::SelectView(engine::Ref<ISelectView> view, int32_t gameNo) {
    if (m_bRankSwitching) return;
    ISelectView* open = m_NowSelectView.get();
    // One count per expected end: replacing an open panel gives 2, a first opening 1. It is set
    // before the calls because a panel may report back at once.
    m_iSwitchCount = open ? 2 : 1;
    m_NowSelectView = view;
    m_iSelectViewID = gameNo;
    m_bRankSwitching = true;
    if (open) open->CloseView(countDown());
    if (ISelectView* next = view.get()) {
        next->OpenView(countDown());
    } else {
        countDown()();
    }
}

void MachineViewSelector::UnSelectView() {
    ISelectView* open = m_NowSelectView.get();
    if (!open) return;
    m_iSwitchCount = 1;
    m_NowSelectView = {};
    m_iSelectViewID = -1;
    open->CloseView(countDown());
}

void MachineViewSelector::ResetSelectView() {
    m_iSelectViewID = -1;
    if (ISelectView* open = m_NowSelectView.get()) open->CloseView(nullptr);
    m_NowSelectView = {};
    m_iSwitchCount = 0;
    m_bRankSwitching = false;
}

void MachineViewSelector::OpenSelectedView() {
    if (ISelectView* open = m_NowSelectView.get()) open->OpenView(nullptr);
}

}  // namespace Lobby
