#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/room/SocialData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Social {

/// One player of a row of the invitation list: head (pressed to mark), nickname and the mark.
class InvitePlayerItem : public engine::Component {
public:
    using MarkCall = std::function<void(std::optional<std::string>)>;
    static void describe(engine::Type<InvitePlayerItem>& type);

    void Init();
    void SetBeSelected(MarkCall callback) { m_BeSelectedEvent = std::move(callback); }
    void Show(const std::shared_ptr<InvitedPlayerInfo>& player);
    void Close();
    /// Marked exactly when `id` is this player's.
    void CheckSelectState(const std::optional<std::string>& id);
    /// The head: flips the mark and reports this player (or none when the mark went off).
    void OnClickHead();

    const std::string& id() const { return m_sID; }
    bool marked() const;

protected:
    void OnDestroy() override;

private:
    void showHead();
    void unwatchHead();

    engine::Ref<engine::Button> m_btnHead;
    engine::Ref<engine::Text> m_tName;
    engine::Ref<engine::Object> m_Select;
    std::string m_sID;
    MarkCall m_BeSelectedEvent;
    std::shared_ptr<InvitedPlayerInfo> m_InvitedPlayerInfo;
    std::shared_ptr<Public::CFriendInfo> m_watchedHead;
    base::Callback<> m_headListener;
};

}  // namespace Social
