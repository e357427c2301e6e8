#pragma once
#include "base/ResultReading.h"

namespace GameService017 {

/// How these rules read what the game service sends: a whole spin result [121, ...] at a bet, as the machine reads
/// it (its own feature: a lock and respin), none when it holds no whole record, a symbol out of range, or breaks the
/// server's promises (one record a game; a respin's first board holds a 9 and its second keeps every 7, 8 and 9;
/// the free games' boards hold the seven in the centre column and nowhere else; as many free games as the lines of
/// 8s on the spin's last board give); and a login message [11, ...], whole with nine symbols.
extern const base::ResultReading kReading;

}  // namespace GameService017
