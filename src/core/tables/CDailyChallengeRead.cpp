#include "core/tables/CDailyChallengeRead.h"

#include "core/messages/CMessageLibrary.h"
#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
enum E_ReadIndex {
    No,
    Sort,
    FrontMission,
    MissionType,
    MissionValue,
    MissionTarget,
    CompleteCoin,
    CompleteGem,
    MsgNo,
    MsgArg,
    MissonIcon,
    MissonLimit
};
}

std::string CDailyChallengeData::_sMsg() const {
    return core::CMessageLibrary::GetSystemMsg(_iMsgNo, _iMsgArg, false);
}

CDailyChallengeRead::CDailyChallengeRead(std::string_view sReadString) {
    const auto stop = forEachRow(sReadString, [&](const Fields& fields) {
        CDailyChallengeData row;
        row._iNo = fields.integer(No);
        row._iSort = fields.integer(Sort);
        row._iMissionType = fields.integer(MissionType);
        row._iMissionValue = fields.integer(MissionValue);
        row._iMissionTarget = fields.integer(MissionTarget);
        row._iCompleteCoin = fields.integer(CompleteCoin);
        row._iCompleteGem = fields.integer(CompleteGem);
        row._iMsgNo = fields.integer(MsgNo);
        row._iMsgArg = fields.text(MsgArg);
        row._sMssionIcon = fields.text(MissonIcon);
        row._iMissionLimit = fields.integer(MissonLimit);
        m_rows.emplace(row._iNo, std::move(row));
    });
    if (stop) logStop("readDailyChallenge.ver stops early", *stop);
}

}  // namespace ReadFile
