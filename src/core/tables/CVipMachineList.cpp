/*
 * Builds the table of VIP gem machines row by row from the file's text, ending early at a row that
 * cannot be built and logging why.
 */
#include "core/tables/CVipMachineList.h"

#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
enum E_ReadIndex { MachineNo, GameNO, GameService, OnOff, MinVipLV, Limit, ListBet, EventON, MachineText };
}

CVipMachineList::CVipMachineList(std::string_view sReadString) {
    const auto stop = forEachRow(sReadString, [&](const Fields& fields) {
        LobbyVipMachineData row;
        row.readShared(fields, ListBet, EventON);
        row.m_iMinVipLV = fields.integer(MinVipLV);
        row.m_iLimit = fields.integer(Limit);
        // The last column is read before the row is stored, so a line of fewer than nine fields
        // stores nothing.
        row.m_sMachineText = fields.text(MachineText);
        m_rows.emplace(row.m_iGameNo, std::move(row));
    });
    if (stop) logStop("init Vip Machine Data failed", *stop);
}

}  // namespace ReadFile
