#include "core/tables/CSocialGiftList.h"

#include "base/Log.h"
#include "base/NumberParse.h"
#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
uint8_t toByte(std::string_view field) {
    return base::parseInteger<uint8_t>(field).value_or(0);
}
}  // namespace

CSocialGiftList::CSocialGiftList(std::string_view text) {
    for (std::string_view line : splitLines(text)) {
        const auto fields = splitFields(line);
        const auto price = fields.size() >= 3 ? splitText(fields[1], ',') : std::vector<std::string_view>{};
        if (price.size() < 2) {
            base::log::warn("readSocialGift: line '{}' has no kind and price; the table ends there", line);
            return;
        }
        SocialGiftData row;
        row.m_byteNo = toByte(fields[0]);
        row.setItemType(toByte(price[0]));
        row.m_iMoney = toInt(price[1]);
        row.m_byteSwitch = toByte(fields[2]);
        m_rows.push_back(row);
    }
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
