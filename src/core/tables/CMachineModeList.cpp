#include "core/tables/CMachineModeList.h"

#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
enum E_ReadIndex { MachineNo, GameNO, GameService, OnOff, Dia_Unlock, ListBet, EventON, GameTitleNo, Unlock_Lv };
}

void LobbyMachineBase::readShared(const Fields& fields, size_t betColumn, size_t eventColumn) {
    m_iMachineNo = fields.integer(0);
    m_iGameNo = fields.integer(1);
    m_iServiceNo = fields.integer(2);
    m_bMachineON = fields.flag(3);
    m_aryBet = readBetSlots(fields.text(betColumn));
    m_bEventON = fields.flag(eventColumn);
}

CMachineModeList::CMachineModeList(std::string_view sReadString) {
    const auto stop = forEachRow(sReadString, [&](const Fields& fields) {
        LobbyMachineData row;
        row.readShared(fields, ListBet, EventON);
        row.m_iUnLockDiamond = fields.integer(Dia_Unlock);
        row.m_sUnLockLv = fields.text(Unlock_Lv);
        m_rows.emplace(row.m_iGameNo, std::move(row));
    });
    if (stop) logStop("initCGameDataMgr false", *stop);
}

}  // namespace ReadFile
