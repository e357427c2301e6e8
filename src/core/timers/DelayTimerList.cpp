#include "core/timers/DelayTimerList.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace UTimer_Test {

void DelayTimer::describe(engine::Type<DelayTimer>& type) {
    type.method("AllPause", &DelayTimer::AllPause)
        .method("CancelAllPause", &DelayTimer::CancelAllPause)
        .method("CancelDelay", &DelayTimer::CancelDelay);
}

void DelayTimer::DelayTimeToDo(float seconds, base::Callback<> callback) {
    auto entry = std::make_shared<TimeDelay>();
    entry->m_fDelayTime = seconds;
    entry->m_Callback = std::move(callback);
    m_listTimeDelay.push_back(entry);
    m_TimeDelay = std::move(entry);
}

void DelayTimer::CancelDelay() {
    m_listTimeDelay.clear();
    m_TimeDelay.reset();
}

void DelayTimer::Update() {
    if (m_listTimeDelay.empty()) return;
    std::erase_if(m_listTimeDelay, [](const auto& entry) { return entry->m_bDestroy; });
    if (m_bAllPause) return;
    const float delta = world().clock().deltaTime();
    // The length is read afresh each step: entries added by a callback are ticked in this pass. A callback may also
    // cancel the list, which ends the pass.
    for (size_t i = 0; i < m_listTimeDelay.size(); ++i) {
        const std::shared_ptr<TimeDelay> entry = m_listTimeDelay[i];
        if (entry->m_fTimer < entry->m_fDelayTime) {
            entry->m_fTimer += delta;
            continue;
        }
        if (entry->m_bDestroy) continue;
        entry->m_bDestroy = true;
        entry->m_Callback();
    }
}

}  // namespace UTimer_Test
