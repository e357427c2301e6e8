#include "core/tables/CVipLv.h"

#include "base/Log.h"
#include "base/NumberParse.h"
#include "core/tables/TableText.h"

namespace ReadFile {

CVipLv::CVipLv(std::string_view text) {
    for (std::string_view line : splitText(text, '\n')) {
        const auto fields = splitText(line, '\t');
        if (fields.size() > CVipData::kItemCount) {
            base::log::warn("readVip: a line of {} fields ends the table", fields.size());
            return;
        }
        CVipData row;
        for (size_t column = 0; column < fields.size(); ++column) {
            if (const auto value = base::parseUInt32(fields[column])) {
                row.m_aryData[column] = *value;
            } else {
                base::log::info("CVipData tryParseError:{}", column);
            }
        }
        m_rows.push_back(row);
    }
}

uint32_t CVipLv::GetVipLevel(uint32_t iVipExp) const {
    uint32_t level = 0;
    for (const CVipData& row : m_rows) {
        if (iVipExp < row.GetItem(CVipData::E_ITEM::LvEXP)) break;
        level = row.GetItem(CVipData::E_ITEM::VipLv);
    }
    return level;
}

const CVipData* CVipLv::GetVipData(int iVipLv) const {
    if (iVipLv < 0 || static_cast<size_t>(iVipLv) >= m_rows.size()) {
        base::log::info("GetVipData fail Lv OverRange{}", iVipLv);
        return nullptr;
    }
    return &m_rows[static_cast<size_t>(iVipLv)];
}

uint32_t CVipLv::_MaxVipLv() const {
    return m_rows.empty() ? 0 : m_rows.back().GetItem(CVipData::E_ITEM::VipLv);
}

}  // namespace ReadFile
