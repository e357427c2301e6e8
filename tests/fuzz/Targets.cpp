/*
 * Builds the target list on first call, so static registrations may run in any order.
 */
#include "FuzzTarget.h"

namespace fuzz {

std::vector<Target>& targets() {
    static std::vector<Target> all;
    return all;
}

}  // namespace fuzz
