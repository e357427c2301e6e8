#pragma once
// The machines' tables keep their pays in 32 bits: a table's factor times a bet, and the sums of pays, stop at the
// largest int rather than wrapping or leaving the range (only a bet far beyond the tables can reach it).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace base {

/// A table's factor times a bet, the product taken in float as the tables have it and cut to a whole number.
inline int32_t factorPay(float factor, int32_t bet) {
    const double value = std::trunc(factor * float(bet));
    return int32_t(std::clamp<double>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// Adds a pay to a total.
inline void addPay(int32_t& total, int64_t pay) {
    total = int32_t(std::clamp<int64_t>(int64_t(total) + pay, std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()));
}

}  // namespace base
