#include "core/tables/CMachineModeList.h"

#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
enum E_ReadIndex { MachineNo, GameNO, GameService, OnOff, Dia_Unlock, ListBet, EventON, GameTitleNo, Unlock_Lv };
}

CMachineModeList::CMachineModeList(std::string_view sReadString) {
    const auto stop = forEachRow(sReadString, [&](const Fields& fields) {
        LobbyMachineData row;
        row.m_iMachineNo = fields.integer(MachineNo);
        row.m_iGameNo = fields.integer(GameNO);
        row.m_iServiceNo = fields.integer(GameService);
        row.m_bMachineON = fields.flag(OnOff);
        row.m_iUnLockDiamond = fields.integer(Dia_Unlock);
        row.m_aryBet = readBetSlots(fields.text(ListBet));
        row.m_bEventON = fields.flag(EventON);
        row.m_sUnLockLv = fields.text(Unlock_Lv);
        m_rows.emplace(row.m_iGameNo, std::move(row));
    });
    if (stop) logStop("initCGameDataMgr false", *stop);
}

}  // namespace ReadFile
