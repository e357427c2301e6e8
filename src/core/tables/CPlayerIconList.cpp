#include "core/tables/CPlayerIconList.h"

#include "base/Log.h"
#include "base/NumberParse.h"
#include "core/tables/TableText.h"

namespace ReadFile {

CPlayerIconList::CPlayerIconList(std::string_view text) {
    const auto stop = forEachRow(text, [this](const Fields& fields) {
        playerIconData row;
        row.m_byteIconNo = base::parseInteger<uint8_t>(fields.text(0)).value_or(0);
        row.m_iUnlockStar = fields.integer(1);
        m_icons.emplace(row.m_byteIconNo, row);
    });
    if (stop) logStop("initCGameDataMgr false", *stop);
}

}  // namespace ReadFile
