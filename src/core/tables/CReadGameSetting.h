#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ReadFile {

/// "readgameSetting.ver": numbered game settings, line n (from 1) holding setting n in its field 2. A line of fewer
/// than three fields ends the reading and keeps the lines before it.
class CReadGameSetting {
public:
    enum class E_ITEM {
        ModifyNickNameDiamond = 1,  // diamonds to change the nickname
        DailyGiftCount,
        WheelCD_Time,
        DiamondWheelDiamond,
        WheelTimesGetLottoTicket,
        NormalFriendLimit,
        BindingFriendLimit,
        BindingSuccessBonus,
        InitalGameMoney,
        NoviceFinishBonus,
        MachineModeUnlockLv,        // map level that opens machine mode
        GemMahcineModeUnlockLV,     // map level that opens the gem machines
        MoneyToDiamondRatio,        // coins per diamond in the VIP transfer
        FriendsUnlockLv = 15,       // map level that opens the friends' button
        DailyMissionUnlockLv = 16,  // map level that opens the daily missions
    };

    explicit CReadGameSetting(std::string_view text);

    /// The setting as a number; 0, logged, when its line is absent or its value is empty or no number.
    int32_t GetItemToInt(E_ITEM e_ITEM) const;

private:
    std::vector<std::string> m_values;  // index n - 1 holds setting n
};

}  // namespace ReadFile
