/*
 * Holds the one game state behind a function-local pointer; references from Instance dangle after
 * Destroy, and the next call builds anew.
 */
#include "bonus/01/DiceGameData.h"

namespace Bonus01 {

namespace {
std::unique_ptr<DiceGameData>& slot() {
    static std::unique_ptr<DiceGameData> data;
    return data;
}
}  // namespace

DiceGameData& DiceGameData::Instance() {
    if (!slot()) slot() = std::make_unique<DiceGameData>();
    return *slot();
}

void DiceGameData::Destroy() {
    slot().reset();
}

}  // namespace Bonus01
