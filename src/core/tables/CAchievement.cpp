#include "core/tables/CAchievement.h"

#include "core/messages/CMessageLibrary.h"
#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
enum E_ReadIndex {
    No,
    SerialNumber,
    TotalLevel,
    TargetValue,
    Money,
    Diamond,
    MapChip,
    MsgNo,
    MsgArg,
    PrizeNo,
    PrizeArg
};
}

std::string CAchievementData::_sMsg() const {
    return core::CMessageLibrary::GetSystemMsg(m_iMsgNo, m_sMsgArg, true);
}

std::string CAchievementData::_sPrizeMsg() const {
    return core::CMessageLibrary::GetSystemMsg(m_iMsgPrizeNo, m_sMsgPrizeArg, false);
}

CAchievement::CAchievement(std::string_view sReadString) {
    const auto stop = forEachRow(sReadString, [&](const Fields& fields) {
        if (fields.size() < kFields) return;
        CAchievementData row;
        row.m_iNo = fields.integer(No);
        row.m_iSerialNumber = fields.integer(SerialNumber);
        row.m_iTotalLevel = fields.integer(TotalLevel);
        row.m_iTargetValue = fields.integer(TargetValue);
        row.m_iMoney = fields.unsignedInteger(Money);
        row.m_iDiamond = fields.unsignedInteger(Diamond);
        row.m_iMapChip = fields.integer(MapChip);
        row.m_iMsgNo = fields.integer(MsgNo);
        row.m_sMsgArg = fields.text(MsgArg);
        row.m_iMsgPrizeNo = fields.integer(PrizeNo);
        row.m_sMsgPrizeArg = fields.text(PrizeArg);
        m_rows.emplace(row.m_iNo, std::move(row));
    });
    if (stop) logStop("readAchievement.ver stops early", *stop);
}

}  // namespace ReadFile
