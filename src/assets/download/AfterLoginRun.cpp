/*
 * Makes shared registry entries whose own action ends at once, leaving only the stop callback.
 */
#include "assets/download/AfterLoginRun.h"

namespace assets {

std::shared_ptr<AfterLoginRun> AfterLoginRun::create(std::function<void()> stopped) {
    return std::shared_ptr<AfterLoginRun>(new AfterLoginRun(std::move(stopped)));
}

engine::Task AfterLoginRun::runAction() {
    co_return;
}

}  // namespace assets
