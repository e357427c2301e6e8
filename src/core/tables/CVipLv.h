#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ReadFile {

/// One rung of the VIP ladder ("readVip.ver", one line each).
class CVipData {
public:
    enum class E_ITEM {
        SerialNumber,
        VipLv,
        LvEXP,  // VIP experience needed for this level
        CoinRebate,
        DiamondRebate,
        DiamondTransferLimit,
        TransferCommission,
    };
    static constexpr int kItemCount = 7;

    uint32_t GetItem(E_ITEM eType) const { return m_aryData[static_cast<int>(eType)]; }

    std::array<uint32_t, kItemCount> m_aryData{};
};

/// The VIP ladder, keyed by the 0-based line number. Every line is a row, an empty one too (a row of zeros); a line
/// of more than seven fields ends the reading and keeps the rows before it.
class CVipLv {
public:
    explicit CVipLv(std::string_view text);

    /// The level that `iVipExp` reaches: rows are walked in line order while the experience is at least their
    /// `LvEXP`; the last row passed gives its `VipLv` (0 when none is passed).
    uint32_t GetVipLevel(uint32_t iVipExp) const;
    /// The row of line `iVipLv`, or null (logged) outside the table.
    const CVipData* GetVipData(int iVipLv) const;
    /// The `VipLv` of the last row; 0 for an empty table.
    uint32_t _MaxVipLv() const;
    size_t size() const { return m_rows.size(); }

private:
    std::vector<CVipData> m_rows;
};

}  // namespace ReadFile
