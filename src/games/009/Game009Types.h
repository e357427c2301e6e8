#pragma once

namespace GameService009 {

void registerGame009Types();

}  // namespace GameService009
