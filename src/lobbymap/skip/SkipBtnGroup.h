#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace LobbyMap {

/// A panel of three buttons that a dialog can place on itself: diamonds with the player's count, tickets with a
/// "tickets/friends" count, and a time-limited button that covers the ticket button while its count-down (hours,
/// minutes, seconds) runs. It shows state and enables buttons only; their actions are the host dialog's.
class SkipBtnGroup : public engine::Component {
public:
    static void describe(engine::Type<SkipBtnGroup>& type);

    /// Moves the panel under `parent` at `offset` (scale 1) and sets the count-down up; host and work are unused.
    void Show(engine::Component* host, engine::Transform* parent, glm::vec2 offset, bool work);
    void Countdown();
    void SetNumOfDiamondsAndFriends(int32_t diamonds, int32_t tickets, int32_t friends, bool work);
    void SetCurrentTime(int64_t seconds);
    void ConvertToTime(int64_t seconds);

    static std::string formatTime(int32_t hours, int32_t minutes, int32_t seconds);
    bool countingDown() const { return bCountDown; }
    int32_t iCurrentTime = 0;  // the seconds left, authored on the panel

protected:
    void Update() override;

private:
    void showTime();
    void endCountdown();

    engine::Ref<engine::Button> m_DiamondBtn;
    engine::Ref<engine::Button> m_TicketBtn;
    engine::Ref<engine::Object> m_TimeLimitedBtn;
    engine::Ref<UITools::UIModifiedCharGenerator> m_NumDiamonds;
    engine::Ref<UITools::UIModifiedCharGenerator> m_NumFriends;
    engine::Ref<UITools::UIModifiedCharGenerator> m_LimitedTime;
    engine::Ref<engine::Transform> m_rtfBy;
    engine::Ref<engine::Transform> m_rtfFriend;
    engine::Ref<engine::Transform> m_rtfSelf;
    int32_t m_iHours = 0;
    int32_t m_iMinutes = 0;
    int32_t m_iSeconds = 0;
    float fTime = 0.0f;
    bool bCountDown = false;
};

}  // namespace LobbyMap
