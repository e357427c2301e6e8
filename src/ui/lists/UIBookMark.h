#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace UITools {

/// One page tab: its toggle and the page it shows.
struct BookMark {
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Object> page;
    static void describe(engine::Type<BookMark>& type);
};

/// Tabs made of toggles in one group, each showing its own page; the page-selected callback hears the tab that
/// comes on.
class UIBookMark : public engine::Component {
public:
    static void describe(engine::Type<UIBookMark>& type);

    /// Stores the callback and applies the toggles' states at once (the callback hears the tab that is on).
    void InitBookMark(std::function<void(int)> onSelectPage);
    /// The tabs content sets with the scene (before the component wakes).
    void configure(std::vector<BookMark> marks) { bookMarks = std::move(marks); }
    /// Turns tab `i` on and the others off; an index outside the tabs changes nothing.
    void ChangePage(int i);
    void SetBookMarkInteractable(int i, bool interactable);
    int nowPage() const { return iNowPage; }

protected:
    void Awake() override;

private:
    void apply();
    void onToggle(bool on);

    engine::Ref<engine::ToggleGroup> bookMarkGroup;
    std::vector<BookMark> bookMarks;
    std::function<void(int)> m_OnSelectPage;
    int iNowPage = -1;
};

}  // namespace UITools
