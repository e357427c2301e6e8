#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"

namespace ReadFile {

/// One level of an achievement and its prize.
struct CAchievementData {
    int32_t m_iNo = 0;
    int32_t m_iSerialNumber = 0;
    int32_t m_iTotalLevel = 0;
    int32_t m_iTargetValue = 0;
    uint32_t m_iMoney = 0;
    uint32_t m_iDiamond = 0;
    int32_t m_iMapChip = 0;
    int32_t m_iMsgNo = 0;
    std::string m_sMsgArg;
    int32_t m_iMsgPrizeNo = 0;
    std::string m_sMsgPrizeArg;

    int32_t _iNo() const { return m_iNo; }
    int32_t _iSerialNumber() const { return m_iSerialNumber; }
    int32_t _iTotalLevel() const { return m_iTotalLevel; }
    int32_t _iTargetValue() const { return m_iTargetValue; }
    uint32_t _iMoney() const { return m_iMoney; }
    uint32_t _iDiamond() const { return m_iDiamond; }
    int32_t _iMapChip() const { return m_iMapChip; }
    /// The achievement's text, numbers with thousands separators.
    std::string _sMsg() const;
    /// The prize's text.
    std::string _sPrizeMsg() const;
};

/// "readAchievement.ver": number (key), serial, total level, target, coins, diamonds, map chips, message and its
/// argument, prize message and its argument. Lines of fewer than 11 fields are skipped.
class CAchievement {
public:
    static constexpr size_t kFields = 11;

    explicit CAchievement(std::string_view sReadString);
    const CAchievementData* getAchievement(int32_t index) const { return m_rows.get(index); }
    const base::OrderedMap<int32_t, CAchievementData>& rows() const { return m_rows; }

private:
    base::OrderedMap<int32_t, CAchievementData> m_rows;
};

}  // namespace ReadFile
