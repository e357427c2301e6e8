#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "lobby/machine/MachineRankMgr.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace Social {

/// One line of the machine's rank board: head (pressed for the player's page), nickname and score.
class RankItem : public engine::Component {
public:
    static void describe(engine::Type<RankItem>& type);

    /// "999", "1.5K", "1000.0K", "1.0M": thousands and millions with one decimal in the current culture.
    static std::string ScoreText(uint64_t score);

    void Initial();
    void SetData(const Lobby::RankData& entry);
    void SetHead();
    void OpenPlayerInfoView();
    const std::string& playerId() const { return m_sPlayerID; }

protected:
    void OnDestroy() override;

private:
    void unwatchHead();

    engine::Ref<engine::Button> m_btnHead;
    engine::Ref<engine::Text> m_tName;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uScore;
    std::shared_ptr<Public::CPlayerInfo> m_RankData;  // the entry's player
    std::string m_sPlayerID;
    base::Callback<> m_headListener;
};

}  // namespace Social
