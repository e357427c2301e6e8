#pragma once
#include <memory>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "lobbymap/friends/FriendLevelData.h"

namespace LobbyMap {

/// The friend's head on a level button: shows the friend's head picture (the default head until it has arrived) and
/// opens the friend's player page when pressed.
class FriendLevelItem : public engine::Component {
public:
    static void describe(engine::Type<FriendLevelItem>& type);

    void SetFriendLevelInfo(FriendLevelInfoPtr entry);
    void SetHead(std::shared_ptr<engine::gfx::Sprite> sprite);
    void OnClickHead();

    const FriendLevelInfoPtr& entry() const { return m_FriendLevelInfo; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> m_btnFriendHead;
    FriendLevelInfoPtr m_FriendLevelInfo;
};

}  // namespace LobbyMap
