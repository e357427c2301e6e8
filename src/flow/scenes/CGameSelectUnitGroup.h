#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace flow {

/// One row of the lobby's test list of games: the row's item objects, and the index of the data row it shows, which
/// the list sets when it lays the rows out and when it scrolls.
class CGameSelectUnitGroup : public engine::Component {
public:
    static void describe(engine::Type<CGameSelectUnitGroup>& type);

    const std::vector<engine::Ref<engine::Object>>& items() const { return m_aryItem; }
    int m_iCurrentBarIdx = 0;

private:
    std::vector<engine::Ref<engine::Object>> m_aryItem;
};

}  // namespace flow
