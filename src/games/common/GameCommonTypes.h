#pragma once

namespace GameCommon {

/// Registers the components the games share (games/common).
void registerGameCommonTypes();

}  // namespace GameCommon
