#pragma once
#include "base/Callback.h"
#include "bonus/BonusMgr.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace Bonus {

/// The idle wait of a mini-game: when the player has not chosen within the wait (6 s by default), the game chooses
/// and plays on by itself. One wait at a time, on game time. It can be cancelled (a choice came), paused where it
/// stands and resumed, and, for the help panel, taken back and armed afresh when the panel closes.
class IdleAutoPlay : public engine::Component {
public:
    static void describe(engine::Type<IdleAutoPlay>&);

    /// Arms the wait, replacing one that is pending.
    void start(base::Callback<> onIdle, float seconds = BonusMgr::BONUS_WAIT_FOR_AUTO_TIME);
    /// Drops the pending wait without its callback.
    void cancel();
    /// The same wait again from its full length.
    void restart();
    void pause() { m_bPaused = true; }
    void resume() { m_bPaused = false; }

    /// The help opens: a pending wait is taken back and marked.
    void suspendForHelp();
    /// The help closes: a marked wait is armed afresh, a full idle wait long. True when it was.
    bool resumeAfterHelp();

    bool pending() const { return m_bPending; }
    bool paused() const { return m_bPaused; }
    float remaining() const { return m_bPending ? m_fSeconds - m_fElapsed : 0.0f; }

protected:
    void Update() override;

private:
    base::Callback<> m_onIdle;
    float m_fSeconds = BonusMgr::BONUS_WAIT_FOR_AUTO_TIME;
    float m_fElapsed = 0;
    bool m_bPending = false;
    bool m_bPaused = false;
    bool m_bReCount = false;
};

}  // namespace Bonus
