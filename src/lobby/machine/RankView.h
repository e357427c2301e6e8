#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "lobby/machine/MachineRankMgr.h"
#include "lobby/machine/MachineViewSelector.h"

namespace Lobby {

class IRankPage;

/// A machine's ranking: its winners' podium, swapped for its leaderboard while the ranking is selected.
class RankView : public engine::Component, public ISelectView {
public:
    enum class RankType { WINNER_PLATFORM = 0, LEADERBOARD = 1, COUNT = 2 };
    static void describe(engine::Type<RankView>& type);

    void InitView();
    void SetData(const MachineRankMgr::Ranks* ranks);
    /// The leaderboard in, the podium out.
    void OpenView(std::function<void()> endCallback) override;
    /// The podium in, the leaderboard out.
    void CloseView(std::function<void()> endCallback) override;
    bool leaderboardOpen() const;

private:
    IRankPage* page(RankType type) const;
    void swap(RankType in, RankType out, std::function<void()> endCallback);

    std::vector<engine::Ref<engine::Object>> m_goRankPages;  // by RankType
    std::vector<IRankPage*> m_rankPages;                     // their pages, from InitView
    int m_iAniCount = 0;
    std::function<void()> m_endCallback;
};

}  // namespace Lobby
