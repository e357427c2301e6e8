#pragma once

namespace GameService018 {

void registerGame018Types();

}  // namespace GameService018
