#pragma once
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace UTimer_Test {

/// One delay of a `DelayTimer`.
struct TimeDelay {
    float m_fTimer = 0;  // seconds so far
    float m_fDelayTime = 0;
    bool m_bDestroy = false;  // fired; removed on the next frame
    base::Callback<> m_Callback;

    bool bDestroy() const { return m_bDestroy; }
};

/// A list of delays ticked every frame on the frame clock, with pause and resume of all of them. An entry fires on
/// the first tick that finds its time at or past its delay (a delay of 0 on its first tick), once, and goes on the
/// next frame. Entries added by a callback are ticked in the same pass.
class DelayTimer : public engine::Component {
public:
    static void describe(engine::Type<DelayTimer>& type);

    /// Appends a delay; never refuses.
    void DelayTimeToDo(float seconds, base::Callback<> callback);
    void AllPause() { m_bAllPause = true; }
    void CancelAllPause() { m_bAllPause = false; }
    /// Drops every entry; none fires.
    void CancelDelay();

    bool paused() const { return m_bAllPause; }
    size_t count() const { return m_listTimeDelay.size(); }
    /// The entry added last, or null.
    const TimeDelay* last() const { return m_TimeDelay.get(); }

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<TimeDelay>> m_listTimeDelay;
    std::shared_ptr<TimeDelay> m_TimeDelay;
    bool m_bAllPause = false;
};

}  // namespace UTimer_Test
