#include "assets/download/AfterLoginRun.h"

namespace assets {

std::shared_ptr<AfterLoginRun> AfterLoginRun::create(std::function<void()> stopped) {
    return std::shared_ptr<AfterLoginRun>(new AfterLoginRun(std::move(stopped)));
}

engine::Task AfterLoginRun::runAction() {
    co_return;
}

void AfterLoginRun::stopWorking() {
    if (!m_bInOperation) return;
    m_bInOperation = false;
    if (m_stopped) m_stopped();
}

}  // namespace assets
