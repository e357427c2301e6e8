#pragma once
#include <vector>

#include "base/Lifetime.h"
#include "core/board/CBlackBoardMode.h"
#include "slot/core/WaitWork.h"

namespace slot {

class CGameControlStructure;

/// The work that waits for the end of a spin: messages, animation bundles and the level mission's idle step that
/// reached the machine during a spin, played one after another when it ends. Exits run last and in order; of the
/// other items the newest runs first. The list is shared by the class, so that work queued between slot scenes
/// waits for the next core; each core runs it through its own queue object. It also keeps the return to the lobby
/// that a dialog confirmed during play (the status board's `WAIT_GAME_END_GOBACK_LOBBY`): the machine leaves when
/// it is idle.
class CWaitWorkQueue {
public:
    /// Seconds after which an animation item without a bundle leaves the machine.
    static constexpr float kNoAnimationExitSeconds = 3.0f;

    explicit CWaitWorkQueue(CGameControlStructure& core) : m_core(core) {}

    static void add(WaitWork work);
    static const std::vector<WaitWork>& items() { return m_waitworkListData; }
    static void clear() { m_waitworkListData.clear(); }

    /// Takes the next item off and shows it.
    void runNext();
    /// An item has played out: an exit leaves the machine; otherwise the next item runs, and after the last the
    /// spin that it held open ends.
    void processEnd(EProcessType type);
    /// Advances the delayed exit that stands in for an animation the machine cannot show.
    void tick(float delta);

    /// A return to the lobby has been confirmed and waits for the end of the spin.
    static bool exitWaiting();
    /// The status board's listener: a return to the lobby confirmed while the machine is idle leaves at once.
    void DelegateStatusUpdate(core::BoardKey key);
    /// Owns the listener: it goes quiet with the queue.
    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    void showAnimation(const WaitWork& work);
    void showUIMassage(const WaitWork& work);

    CGameControlStructure& m_core;
    bool m_bNoAnimationDelay = false;
    float m_fNoAnimationDelayTime = 0;
    base::Lifetime m_lifetime;
    static inline std::vector<WaitWork> m_waitworkListData;
};

}  // namespace slot
