#pragma once
#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace Bonus {

/// The last wait of a mini-game, over its win display: it ends after its time or at once when the player touches
/// the screen (`Skip`, bound to a touch area), and calls its end exactly once either way.
class EndWait : public engine::Component {
public:
    static void describe(engine::Type<EndWait>& type);

    /// Waits `seconds` (0 or less: until the next frame), then calls `done`; replaces a pending wait.
    void wait(float seconds, base::Callback<> done);
    /// Ends a pending wait at once.
    void Skip();
    void cancel() { m_bPending = false; }
    /// Holds a pending wait where it stands (the help panel is open) and lets it run on.
    void pause() { m_bPaused = true; }
    void resume() { m_bPaused = false; }
    bool pending() const { return m_bPending; }

protected:
    void Update() override;

private:
    void finish();

    base::Callback<> m_done;
    float m_fLeft = 0;
    bool m_bPending = false;
    bool m_bPaused = false;
};

}  // namespace Bonus
