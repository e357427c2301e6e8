#include "core/tables/CSocialGiftList.h"

#include <fmt/format.h>

#include "base/NumberParse.h"
#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
uint8_t toByte(std::string_view field) {
    return base::parseInteger<uint8_t>(field).value_or(0);
}
}  // namespace

CSocialGiftList::CSocialGiftList(std::string_view text) {
    const auto stop = forEachRow(text, [this](const Fields& fields) {
        SocialGiftData row;
        row.m_byteNo = toByte(fields.text(0));
        const auto price = splitText(fields.text(1), ',');
        if (price.size() < 2) throw RowFault(fmt::format("'{}' is no kind and price", fields.text(1)));
        row.setItemType(toByte(price[0]));
        row.m_iMoney = base::parseInt32(price[1]).value_or(0);
        row.m_byteSwitch = toByte(fields.text(2));
        m_rows.push_back(row);
    });
    if (stop) logStop("readSocialGift ends early", *stop);
}

std::vector<SocialGiftData> CSocialGiftList::_listSocialGiftData() const {
    std::vector<SocialGiftData> offered;
    for (const SocialGiftData& row : m_rows) {
        if (row.m_byteSwitch == 1) offered.push_back(row);
    }
    return offered;
}

const SocialGiftData* CSocialGiftList::getSocialGiftDataByNo(uint8_t btNo) const {
    for (const SocialGiftData& row : m_rows) {
        if (row.m_byteNo == btNo) return &row;
    }
    return nullptr;
}

}  // namespace ReadFile
