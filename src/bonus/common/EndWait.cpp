/*
 * Counts a delay down in Update and then calls a callback, which Skip can bring forward.
 */
#include "bonus/common/EndWait.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace Bonus {

void EndWait::describe(engine::Type<EndWait>& type) {
    type.method("Skip", &EndWait::Skip);
}

void EndWait::wait(float seconds, base::Callback<> done) {
    m_done = std::move(done);
    m_fLeft = seconds;
    m_bPending = true;
}

void EndWait::Skip() {
    if (m_bPending) finish();
}

void EndWait::Update() {
    if (!m_bPending || m_bPaused) return;
    m_fLeft -= world().clock().deltaTime();
    // The tolerance spares an extra frame when rounding leaves a tiny remainder.
    if (m_fLeft <= 1e-4f) finish();
}

void EndWait::finish() {
    m_bPending = false;
    // Moved out first, so the callback may start a new wait.
    base::Callback<> done = std::move(m_done);
    m_done = {};
    done();
}

}  // namespace Bonus
