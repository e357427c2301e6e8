#pragma once

namespace GameService014 {

void registerGame014Types();

}  // namespace GameService014
