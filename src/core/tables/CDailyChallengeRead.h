#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"

namespace ReadFile {

/// One daily mission.
struct CDailyChallengeData {
    int32_t _iNo = 0;
    int32_t _iSort = 0;
    int32_t _iMissionType = 0;
    int32_t _iMissionValue = 0;
    int32_t _iMissionTarget = 0;
    int32_t _iCompleteCoin = 0;
    int32_t _iCompleteGem = 0;
    int32_t _iMsgNo = 0;
    std::string _iMsgArg;  // the message's argument text
    std::string _sMssionIcon;
    int32_t _iMissionLimit = 0;

    /// The mission's text: message `_iMsgNo` filled from `_iMsgArg`.
    std::string _sMsg() const;
};

/// "readDailyChallenge.ver": number (key), sort, -, type, value, target, coins, diamonds, message, its argument,
/// icon, limit.
class CDailyChallengeRead {
public:
    explicit CDailyChallengeRead(std::string_view sReadString);
    const CDailyChallengeData* getDailyChallengeData(int32_t index) const { return m_rows.get(index); }
    const base::OrderedMap<int32_t, CDailyChallengeData>& rows() const { return m_rows; }

private:
    base::OrderedMap<int32_t, CDailyChallengeData> m_rows;
};

}  // namespace ReadFile
