#pragma once
#include "base/ResultReading.h"

namespace GameService016 {

/// How these rules read what the game service sends: a whole result [121, ...] at a bet, its plates played out as
/// the machine plays them (one bonus game for every bonus doll that closes), and a login [11, ...].
extern const base::ResultReading kReading;

}  // namespace GameService016
