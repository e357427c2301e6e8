#include "core/tables/CGameMachine.h"

#include "base/Log.h"
#include "core/CConfiguration.h"
#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
enum E_ITEM { GameNO, GameService, ListBet, Name };
}

int32_t GameMachineData::_iServiceNo() const {
    return core::CConfiguration::SERVICE_MAIN + m_iServiceNo;
}

int32_t GameMachineData::bet(E_BetType type) const {
    const auto index = static_cast<size_t>(type);
    return index < m_listBet.size() ? m_listBet[index] : 0;
}

CGameMachine::CGameMachine(std::string_view sReadString) {
    const auto stop = forEachRow(sReadString, [&](const Fields& fields) {
        GameMachineData row;
        row.m_iGameNo = fields.integer(GameNO);
        row.m_iServiceNo = fields.integer(GameService);
        row.m_listBet = readBetList(fields.text(ListBet));
        row.m_sMachineName = fields.text(Name);
        m_rows.emplace(row.m_iGameNo, std::move(row));
    });
    if (stop) logStop("readGameMachine.ver stops early", *stop);
}

int32_t CGameMachine::_getGameNoToServceNo(int32_t iGameNo) const {
    if (const GameMachineData* row = m_rows.get(iGameNo)) return row->_iServiceNo();
    base::log::info("遊戲館:{{{}}} 取不到對應服務編號", iGameNo);  // the number stands in braces
    return -1;
}

}  // namespace ReadFile
