#pragma once

namespace GameService011 {

void registerGame011Types();

}  // namespace GameService011
