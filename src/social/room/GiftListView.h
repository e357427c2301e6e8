#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/room/PopupShow.h"

namespace Social {

class GiftData;
class GiftScrollMgr;

/// The pop-up that a seat's gift button opens: one row per gift with its price. Choosing a price sends the gift at
/// once and closes the pop-up; so does the close button, without sending.
class GiftListView : public engine::Component {
public:
    static void describe(engine::Type<GiftListView>& type);

    /// Loads the offered gifts; `onBuy` hears the seat the list was opened for and the gift number (from 1).
    void Initial(std::function<void(int seat, int gift)> onBuy);
    void Open(int seat, std::function<void()> onClose);
    void OnClickClose();
    void OnClickBuy(int gift);
    bool isOpen() const { return m_show.shown(); }

private:
    engine::Ref<GiftScrollMgr> m_GiftScrollMgr;
    GiftData* m_GiftData = nullptr;
    std::function<void()> m_OnClickCloseEvent;
    std::function<void(int, int)> m_OnClickBuyEvent;
    int m_iPlayerNo = -1;
    PopupShow m_show;
};

}  // namespace Social
