#include "social/chat/DropdownWithMark.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace Social {

bool OptionComparer::marked(const engine::DropdownOption& option) const {
    return m_mark && option.m_image.shared() == m_mark;
}

int OptionComparer::Compare(const engine::DropdownOption& x, const engine::DropdownOption& y) const {
    // The option whose flag is false comes first.
    const bool fx = m_markFirst ? !marked(x) : marked(x);
    const bool fy = m_markFirst ? !marked(y) : marked(y);
    if (fx != fy) return fx ? 1 : -1;
    return x.m_text.compare(y.m_text);
}

void DropdownWithMark::describe(engine::Type<DropdownWithMark>& type) {
    type.field("m_dropdown", &DropdownWithMark::m_dropdown)
        .field("m_sprMark", &DropdownWithMark::m_sprMark)
        .required("m_sprNoMark", &DropdownWithMark::m_sprNoMark)
        .field("AutoSortList", &DropdownWithMark::AutoSortList)
        .field("IsMarkFirst", &DropdownWithMark::IsMarkFirst);
}

engine::Dropdown& DropdownWithMark::control() const {
    if (!m_dropdown) m_dropdown = object().getComponent<engine::Dropdown>();
    return *m_dropdown;
}

void DropdownWithMark::Awake() {
    control();
    m_optionComparer = OptionComparer(m_sprMark.shared(), IsMarkFirst);
}

void DropdownWithMark::configure(engine::AssetRef<engine::gfx::Sprite> mark,
                                 engine::AssetRef<engine::gfx::Sprite> noMark) {
    m_sprMark = std::move(mark);
    m_sprNoMark = std::move(noMark);
    m_optionComparer = OptionComparer(m_sprMark.shared(), IsMarkFirst);
}

const engine::AssetRef<engine::gfx::Sprite>& DropdownWithMark::pictureOf(bool mark) const {
    return mark && m_sprMark ? m_sprMark : m_sprNoMark;
}

bool DropdownWithMark::isMarked(const engine::DropdownOption& option) const {
    return m_sprMark && option.m_image.shared() == m_sprMark.shared();
}

void DropdownWithMark::ClearOptions() {
    control().clearOptions();
}

void DropdownWithMark::AddOption(const std::string& id, const std::string& text, bool mark) {
    if (FindOptionData(id)) {
        base::log::error("Option Can't ADD");
        return;
    }
    engine::DropdownOption option{text, pictureOf(mark), id};
    const bool first = options().empty();
    options().push_back(std::move(option));
    if (first)
        control().refreshShownValue();
    else
        SortOptionList();
}

int DropdownWithMark::SelectOption(const std::string& id) {
    auto& all = options();
    auto it = std::find_if(all.begin(), all.end(), [&](const engine::DropdownOption& o) { return o.m_id == id; });
    if (it == all.end()) return -1;
    const int index = static_cast<int>(it - all.begin());
    const std::string text = it->m_text;
    control().setValue(index);
    if (engine::Text* caption = control().captionText()) caption->setText(text);
    return index;
}

void DropdownWithMark::SetOptionMark(const std::string& id, bool mark) {
    auto& all = options();
    auto it = std::find_if(all.begin(), all.end(), [&](const engine::DropdownOption& o) { return o.m_id == id; });
    if (it == all.end()) {
        base::log::error("Option Can't Set");
        return;
    }
    it->m_image = pictureOf(mark);
    SortOptionList();
}

const engine::DropdownOption* DropdownWithMark::FindOptionData(const std::string& id) const {
    const auto& all = control().options();
    auto it = std::find_if(all.begin(), all.end(), [&](const engine::DropdownOption& o) { return o.m_id == id; });
    return it == all.end() ? nullptr : &*it;
}

void DropdownWithMark::SortOptionList() {
    if (!AutoSortList) return;
    m_optionComparer = OptionComparer(m_sprMark.shared(), IsMarkFirst);
    std::stable_sort(options().begin(), options().end(),
                     [this](const auto& x, const auto& y) { return m_optionComparer.Compare(x, y) < 0; });
}

}  // namespace Social
