#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Ref.h"

namespace Lobby {

/// A panel of a machine item that opens over it and closes again: its ranking or its unlock panel. An empty end
/// callback means "at once, without animation".
class ISelectView {
public:
    virtual ~ISelectView() = default;
    virtual void OpenView(std::function<void()> endCallback) = 0;
    virtual void CloseView(std::function<void()> endCallback) = 0;
};

/// The one open panel among all machines of a view: selecting another closes the open one first, and presses made
/// while a switch animates are ignored. Panels belong to recycled items, so the selector remembers the machine by
/// its game number and the panel by a handle.
class MachineViewSelector : public std::enable_shared_from_this<MachineViewSelector> {
public:
    /// Ignored while switching. The open panel (when any) closes, the new one opens; both animated.
    void SelectView(engine::Ref<ISelectView> view, int32_t gameNo);
    /// The open panel closes animated; none is selected.
    void UnSelectView();
    /// Nothing selected: the open panel closes at once.
    void ResetSelectView();
    bool CheckViewSelected(int32_t gameNo) const { return m_iSelectViewID == gameNo; }
    /// Opens the selected panel at once (a recycled item shows its machine's open panel again).
    void OpenSelectedView();
    /// The selected panel becomes this one (the item now showing the selected machine).
    void rebind(engine::Ref<ISelectView> view) { m_NowSelectView = std::move(view); }

    int32_t m_iSelectViewID = -1;
    int32_t m_iSwitchCount = 0;
    bool m_bRankSwitching = false;

private:
    std::function<void()> countDown();

    engine::Ref<ISelectView> m_NowSelectView;
};

}  // namespace Lobby
