#include "core/tables/CPlayerIconList.h"

#include "base/Log.h"
#include "base/NumberParse.h"
#include "core/tables/TableText.h"

namespace ReadFile {

CPlayerIconList::CPlayerIconList(std::string_view text) {
    for (std::string_view line : splitLines(text)) {
        const auto fields = splitFields(line);
        if (fields.size() < 2) {
            base::log::warn("initCGameDataMgr false");
            return;
        }
        playerIconData row;
        row.m_byteIconNo = base::parseInteger<uint8_t>(fields[0]).value_or(0);
        row.m_iUnlockStar = toInt(fields[1]);
        m_icons.emplace(row.m_byteIconNo, row);
    }
}

}  // namespace ReadFile
