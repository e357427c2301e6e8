#pragma once
#include <cstdint>

#include "base/ByteArray.h"

namespace slot {

/// A gift bought in the room's social panel: its cost leaves the wallet at once during a spin, and the server's
/// final amount is applied once the spin's money check has run.
class CBuyGiftAmount {
public:
    enum class eItem : uint8_t { None = 0, Money = 1, Diamond = 2 };

    /// A main-service message 18; only [18, 2, 1, kind, final (4), cost (3)] counts, and a reply to a purchase that
    /// cannot be read asks for the counts again (the server may have taken the price).
    void RevPlayerGiftSuccess(const base::ByteArray& data);
    /// Applies a waiting final amount; clears the waiting flag and the cost in every case.
    void UpdateFinalAmount();
    void reset();

    eItem _Item() const { return m_byteBuyKind; }
    uint32_t _GiftCost() const { return m_iBuyGiftCost; }
    bool waiting() const { return m_bWaitFinalChage; }

private:
    eItem m_byteBuyKind = eItem::None;
    uint32_t m_iBuyGiftCost = 0;
    uint32_t m_iBuyGiftFinalAmount = 0;
    bool m_bWaitFinalChage = false;
};

}  // namespace slot
