#pragma once
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Dropdown.h"

namespace Social {

/// The order of a marked drop-down: marked options first (`IsMarkFirst`) or last, then by text.
class OptionComparer {
public:
    OptionComparer() = default;
    OptionComparer(std::shared_ptr<engine::gfx::Sprite> mark, bool markFirst)
        : m_mark(std::move(mark)), m_markFirst(markFirst) {}
    /// Below 0 when x comes first.
    int Compare(const engine::DropdownOption& x, const engine::DropdownOption& y) const;

private:
    bool marked(const engine::DropdownOption& option) const;
    std::shared_ptr<engine::gfx::Sprite> m_mark;
    bool m_markFirst = true;
};

/// A drop-down whose options carry a mark picture (the private chat marks partners with unread messages) and may be
/// kept sorted with the marked ones first. Each option carries its owner's key (a partner's player id), by which it
/// is added, found, marked and selected: two options may show the same text.
class DropdownWithMark : public engine::Component {
public:
    static void describe(engine::Type<DropdownWithMark>& type);

    /// The two option pictures, where content does not set them.
    void configure(engine::AssetRef<engine::gfx::Sprite> mark, engine::AssetRef<engine::gfx::Sprite> noMark);
    void ClearOptions();
    /// Adds an option under a key not yet listed (else logs "Option Can't ADD").
    void AddOption(const std::string& id, const std::string& text, bool mark);
    /// Selects the first option of that key: the control's value (which reports a change) and caption; -1 and no
    /// change when there is none.
    int SelectOption(const std::string& id);
    void SetOptionMark(const std::string& id, bool mark);
    const engine::DropdownOption* FindOptionData(const std::string& id) const;
    /// Sorts the options when `AutoSortList` is set; the selected index and caption stay as they were.
    void SortOptionList();

    engine::Dropdown* dropdown() const { return &control(); }
    bool isMarked(const engine::DropdownOption& option) const;

    bool AutoSortList = false;
    bool IsMarkFirst = true;

protected:
    void Awake() override;

private:
    const engine::AssetRef<engine::gfx::Sprite>& pictureOf(bool mark) const;
    std::vector<engine::DropdownOption>& options() { return control().optionList(); }
    /// The control on the same object, also before this component has woken (its page may not have been shown).
    engine::Dropdown& control() const;

    mutable engine::Ref<engine::Dropdown> m_dropdown;
    engine::AssetRef<engine::gfx::Sprite> m_sprMark;
    engine::AssetRef<engine::gfx::Sprite> m_sprNoMark;
    OptionComparer m_optionComparer;
};

}  // namespace Social
