#pragma once
#include <deque>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lists/IUIScrollSetup.h"
#include "ui/lists/ScrollingMenuRing.h"

namespace UITools {

/// A recycling list of a fixed number of item objects cloned from one prototype, moved from one end of the list to
/// the other as the player scrolls. It knows nothing of the data: `onUpdateItem` tells the owner (the list's
/// `IUIScrollSetup`) which index an item object now shows, also indexes outside the data, which the owner hides.
class UIScrollOptimize : public engine::Component {
public:
    using OnItemPostionChange = base::Event<int, engine::Object*>;
    static void describe(engine::Type<UIScrollOptimize>& type);

    /// Back to the top before the owner fills the list again.
    void Init() {
        m_iCurrentItemNo = 0;
        m_fDiffPreFramePos = 0;
    }
    /// Back to the top with the items in order: the content at its start, item i at index i (told to the owner
    /// through `onUpdateItem`), as a list shows a new page.
    void Rewind();
    /// The step between items; -1 while neither set nor readable from the prototype.
    float _fItemSize();
    void setItemSize(float size) { m_fItemSize = size; }
    void setPrototype(engine::Transform& prototype) { m_itemPtototype = prototype; }
    /// The scroll position: the content's x (horizontal) or minus its y (vertical).
    float _fAnchorePostion() const;
    const std::deque<engine::Ref<engine::Object>>& items() const { return m_listItem; }
    OnItemPostionChange& onUpdateItem() { return m_onUpdateItem; }
    int currentItemNo() const { return m_iCurrentItemNo; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void onScrolled(glm::vec2 value);
    void place(engine::Object& item, float along);

    engine::Ref<engine::Transform> m_itemPtototype;
    int m_instantateItemCount = 9;
    bool m_bEnableScrollVect = true;
    std::deque<engine::Ref<engine::Object>> m_listItem;
    E_DIRECTION m_eDirection = E_DIRECTION::VERTICAL;
    float m_fDiffPreFramePos = 0;
    float m_fTempPos = 0;
    int m_iCurrentItemNo = 0;
    IUIScrollSetup* m_uiScrollStep = nullptr;  // On the same object: it lives as long as this.
    float m_fItemSize = -1;
    OnItemPostionChange m_onUpdateItem;
    engine::Ref<engine::ScrollRect> m_scrollRect;
};

}  // namespace UITools
