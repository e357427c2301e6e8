#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace ReadFile {

/// What a gift is paid with.
enum class EBUY_ITEM { MONEY = 1, DIAMOND = 2 };

/// A gift that players send one another in a machine room.
class SocialGiftData {
public:
    uint8_t _byteNo() const { return m_byteNo; }
    EBUY_ITEM _eBuyITEM() const { return m_eItemType; }
    int32_t _iMoney() const { return m_iMoney; }
    uint8_t byteSwitch() const { return m_byteSwitch; }
    /// Kind 2 is diamonds, any other coins.
    void setItemType(uint8_t kind) { m_eItemType = kind == 2 ? EBUY_ITEM::DIAMOND : EBUY_ITEM::MONEY; }

    uint8_t m_byteNo = 0;
    EBUY_ITEM m_eItemType = EBUY_ITEM::MONEY;
    int32_t m_iMoney = 0;      // the price, in the kind above
    uint8_t m_byteSwitch = 0;  // 1: the gift is offered
};

/// "readSocialGift.ver": gifts in file order. Field 1 is the kind and the price joined by a comma; a field without
/// the comma, or a line of fewer than three fields, ends the reading and keeps the rows before it.
class CSocialGiftList {
public:
    explicit CSocialGiftList(std::string_view text);

    /// The gifts on offer (switch 1), in file order.
    std::vector<SocialGiftData> _listSocialGiftData() const;
    /// The first row of that number, or null.
    const SocialGiftData* getSocialGiftDataByNo(uint8_t btNo) const;
    const std::vector<SocialGiftData>& rows() const { return m_rows; }

private:
    std::vector<SocialGiftData> m_rows;
};

}  // namespace ReadFile
