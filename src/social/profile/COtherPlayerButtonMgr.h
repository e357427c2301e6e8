#pragma once
#include <memory>
#include <string>

#include "core/player/CFriendInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
}

namespace Social {

/// The add-friend and remove-friend buttons of another player's page.
class COtherPlayerButtonMgr : public engine::Component {
public:
    static void describe(engine::Type<COtherPlayerButtonMgr>& type);
    static constexpr int kMessageAskRemove = 1107;

    /// Binds the buttons to a record and redraws them: hidden for the own record; otherwise remove for a friend,
    /// add for anyone else, usable only while the friends manager lets the id be invited.
    void initData(const std::shared_ptr<Public::CFriendInfo>& record);

protected:
    void Awake() override;

private:
    void refresh();
    void onAdd();
    void onRemove();

    engine::Ref<engine::Button> m_btnAddFriend;
    engine::Ref<engine::Button> m_btnRemove;
    std::string m_PlayerId;
    std::shared_ptr<Public::CFriendInfo> m_friendInfo;
};

}  // namespace Social
