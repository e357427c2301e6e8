#include "core/tables/CReadGameSetting.h"

#include "base/Log.h"
#include "base/NumberParse.h"
#include "core/tables/TableText.h"

namespace ReadFile {

namespace {
constexpr size_t kValueField = 2;

const char* itemName(CReadGameSetting::E_ITEM item) {
    using E = CReadGameSetting::E_ITEM;
    switch (item) {
        case E::ModifyNickNameDiamond:
            return "ModifyNickNameDiamond";
        case E::DailyGiftCount:
            return "DailyGiftCount";
        case E::WheelCD_Time:
            return "WheelCD_Time";
        case E::DiamondWheelDiamond:
            return "DiamondWheelDiamond";
        case E::WheelTimesGetLottoTicket:
            return "WheelTimesGetLottoTicket";
        case E::NormalFriendLimit:
            return "NormalFriendLimit";
        case E::BindingFriendLimit:
            return "BindingFriendLimit";
        case E::BindingSuccessBonus:
            return "BindingSuccessBonus";
        case E::InitalGameMoney:
            return "InitalGameMoney";
        case E::NoviceFinishBonus:
            return "NoviceFinishBonus";
        case E::MachineModeUnlockLv:
            return "MachineModeUnlockLv";
        case E::GemMahcineModeUnlockLV:
            return "GemMahcineModeUnlockLV";
        case E::MoneyToDiamondRatio:
            return "MoneyToDiamondRatio";
        case E::FriendsUnlockLv:
            return "FriendsUnlockLv";
        case E::DailyMissionUnlockLv:
            return "DailyMissionUnlockLv";
    }
    return "?";
}
}  // namespace

CReadGameSetting::CReadGameSetting(std::string_view text) {
    const auto stop =
        forEachRow(text, [this](const Fields& fields) { m_values.emplace_back(fields.text(kValueField)); });
    if (stop) logStop("readgameSetting ends early", *stop);
}

int32_t CReadGameSetting::GetItemToInt(E_ITEM e_ITEM) const {
    const size_t index = static_cast<size_t>(e_ITEM) - 1;
    if (index < m_values.size()) {
        if (const auto value = base::parseInt32(m_values[index])) return *value;
    }
    base::log::info("GetItemToInt:{} false", itemName(e_ITEM));
    return 0;
}

}  // namespace ReadFile
