#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/room/PopupShow.h"

namespace engine {
class Button;
}

namespace Social {

class RankItem;

/// The rank board of the machine being played, in machine mode: its best three players and the local player's own
/// place. The ranks come from the machine rank manager, which this view asks once; later answers only show again.
class RankView : public engine::Component {
public:
    static void describe(engine::Type<RankView>& type);

    void Initial();
    void OpenRank();
    void CloseRank();
    /// The rank manager's update callback.
    void UpdateRank();
    bool requested() const { return m_bRequested; }
    bool boardOpen() const { return m_board.shown(); }

protected:
    void OnDestroy() override;

private:
    void fetch();

    engine::Ref<engine::Button> m_BtnOpen;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Object> m_Rank;
    std::vector<engine::Ref<RankItem>> m_RankItem;
    bool m_bRequested = false;
    bool m_bListening = false;
    PopupShow m_board;
};

}  // namespace Social
