#pragma once
#include <deque>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/Lifetime.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Ref.h"

namespace Lobby {

class ANoticeView;

/// The queue of short sliding notices (a friend's invitation, a completed mission, an achievement, another player's
/// big win), shown one at a time by the one notice view. Each type is gated by one of the player's push switches;
/// notices that would disturb a spin wait for its win to be counted in, and nothing starts while the scene changes.
/// Per login (`doDestroy`); engine thread.
class NotificationLogger {
public:
    enum class E_PUSH_TYPE { MSG = 0, Congratulation = 1 };

    /// One notice.
    struct Data {
        E_PUSH_TYPE m_eType = E_PUSH_TYPE::MSG;
        std::string m_sMainMessage;
        std::string m_sSecondaryInformation;  // carried, never shown
        std::shared_ptr<engine::gfx::Sprite> m_spriteHead;

        Data() = default;
        Data(std::string mainMessage, E_PUSH_TYPE type, std::shared_ptr<engine::gfx::Sprite> head,
             std::string secondary = {})
            : m_eType(type),
              m_sMainMessage(std::move(mainMessage)),
              m_sSecondaryInformation(std::move(secondary)),
              m_spriteHead(std::move(head)) {}
    };

    static NotificationLogger& _instance();
    static void doDestroy();
    static bool exists() { return s_logger != nullptr; }

    /// Held until the running spin's win is counted in, when a spin runs; otherwise as `addData`.
    void addWaitQueueData(Data data, E_PUSH_TYPE type);
    /// Joins the show queue (dropped when the type's push switch is off).
    void addData(Data data, E_PUSH_TYPE type);
    /// Every notice held for the spin joins the show queue, in order.
    void waitQueueToDataQueue();
    /// The notice on screen is done.
    void closeActive();
    void setView(ANoticeView* view);
    void destroyView();
    bool getInprogress() const { return m_bOpenActive; }

    size_t queued() const { return m_dataQueue.size(); }
    size_t waitingForSpin() const { return m_queueDataWaitGameEnd.size(); }

private:
    static bool isPushMaching(E_PUSH_TYPE type);
    void rumActive();
    void waitSceneChange();

    static inline std::unique_ptr<NotificationLogger> s_logger;
    std::deque<Data> m_dataQueue;
    std::deque<Data> m_queueDataWaitGameEnd;
    bool m_bOpenActive = false;
    engine::Ref<ANoticeView> m_view;
    bool m_bWaitRumActicve = false;
    base::Lifetime m_lifetime;
    base::Callback<> m_waitCallback;
};

}  // namespace Lobby
