/*
 * Builds display text from integers, each function settling scale, suffix or padding itself and
 * leaving the digits to base::formatNumber or std::to_string, with no state shared between calls.
 */
#include "core/util/CStringConversionTool.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/NumberFormat.h"

namespace core {

std::string CStringConversionTool::convertThousandToKMG(int32_t value, int decimals) {
    float shown = static_cast<float>(value);
    const char* suffix = "";
    if (value >= 1'000'000'000) {
        shown = static_cast<float>(value) / 1e9f;
        suffix = "G";
    } else if (value >= 1'000'000) {
        shown = static_cast<float>(value) / 1e6f;
        suffix = "M";
    } else if (value >= 1000) {
        shown = static_cast<float>(value) / 1000.0f;
        suffix = "K";
    }
    // Two decimals give "0.00"; a negative count is raised to 0 first, because cast to size_t it
    // would ask for a huge string.
    const std::string format = "0." + std::string(static_cast<size_t>(std::max(decimals, 0)), '0');
    return base::formatNumber(shown, format) + suffix;
}

std::string CStringConversionTool::convertThousandToComma(int32_t value) {
    return base::formatNumber(value, "N0");
}

std::string CStringConversionTool::digitalZeroFilling(int64_t value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

std::string CStringConversionTool::BytesToString(int64_t byteCount) {
    static constexpr std::array<const char*, 5> kUnits = {"B", "KB", "MB", "GB", "TB"};
    // The logarithm below has no finite value for 0 and none at all for negatives.
    if (byteCount <= 0) return "0B";
    // In single precision, so that exact powers of 1024 land on their unit.
    const float power = static_cast<float>(std::log(static_cast<double>(byteCount)) / std::log(1024.0));
    // 1536 has power 1.06, so p is 1 and the text is "1.5KB"; the cap keeps p inside kUnits, so
    // 1024 TB and more stay in TB.
    const int p = std::min(static_cast<int>(std::floor(power)), 4);
    const double shown = static_cast<double>(byteCount) / std::pow(1024.0, p);
    return base::formatNumber(shown, "F" + std::to_string(std::min(p, 2))) + kUnits[static_cast<size_t>(p)];
}

}  // namespace core
