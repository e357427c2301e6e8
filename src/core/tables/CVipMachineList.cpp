#include "core/tables/CVipMachineList.h"

#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
enum E_ReadIndex { MachineNo, GameNO, GameService, OnOff, MinVipLV, Limit, ListBet, EventON, MachineText };
}

CVipMachineList::CVipMachineList(std::string_view sReadString) {
    const auto stop = forEachRow(sReadString, [&](const Fields& fields) {
        LobbyVipMachineData row;
        row.m_iMachineNo = fields.integer(MachineNo);
        row.m_iGameNo = fields.integer(GameNO);
        row.m_iServiceNo = fields.integer(GameService);
        row.m_bMachineON = fields.flag(OnOff);
        row.m_iMinVipLV = fields.integer(MinVipLV);
        row.m_iLimit = fields.integer(Limit);
        row.m_aryBet = readBetSlots(fields.text(ListBet));
        row.m_bEventON = fields.flag(EventON);
        row.m_sMachineText = fields.text(MachineText);
        m_rows.emplace(row.m_iGameNo, std::move(row));
    });
    if (stop) logStop("init Vip Machine Data failed", *stop);
}

}  // namespace ReadFile
