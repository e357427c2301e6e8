#pragma once
#include <cstdint>
#include <string>

namespace core {

/// Texts of numbers and sizes as the screens show them.
class CStringConversionTool {
public:
    /// 1,000 and more as K, 1,000,000 as M, 1,000,000,000 as G, with exactly `decimals` decimals ("1.2K" for 1234
    /// at one); smaller and negative numbers keep their value and get no suffix ("999.00" at two).
    static std::string convertThousandToKMG(int32_t value, int decimals);
    /// "1,234,567".
    static std::string convertThousandToComma(int32_t value);
    /// The number padded on the left with zeros to `width` ("007"); a longer one unchanged.
    static std::string digitalZeroFilling(int64_t value, int width);
    /// A byte count in the largest binary unit up to TB, with as many decimals as the unit's power up to two: "512B",
    /// "1.5KB", "3.25MB"; "0B" for 0 or less.
    static std::string BytesToString(int64_t byteCount);
};

}  // namespace core
