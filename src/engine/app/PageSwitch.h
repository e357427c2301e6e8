#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

class Object;

/// Shows one of several pages and hides the others: content wires a row of tabs to `Show(n)`.
class PageSwitch : public Component {
public:
    static void describe(Type<PageSwitch>& type);

    /// Shows page `index` alone; an index outside the list is logged and changes nothing.
    void Show(int index);

private:
    std::vector<Ref<Object>> m_pages;
};

}  // namespace engine
