#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "lobby/notice/NotificationLogger.h"

namespace Lobby {

/// The view that the notice queue drives: it shows one notice and tells the queue when it is done.
class ANoticeView : public engine::Component {
public:
    static void describe(engine::Type<ANoticeView>&);
    virtual void runActive(const NotificationLogger::Data& data) = 0;
    /// The notice on screen is done: the queue may start the next.
    void closeActive() { NotificationLogger::_instance().closeActive(); }
};

}  // namespace Lobby
