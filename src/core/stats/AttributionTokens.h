#pragma once
#include <string_view>

namespace core::AttributionTokens {

/// The statistics service's application token.
inline constexpr std::string_view AppToken = "mrl2wn7kx4qa";

/// The events the statistics service counts; each token is the service's name for one event.
namespace EventTokens {
inline constexpr std::string_view ClickTeachingOpenWheel = "t1wh0p";
inline constexpr std::string_view ClickideTeachingWheelSpin = "t1wsp2";
inline constexpr std::string_view ClickGuideTeachingAutoSpinReady = "t1ar3d";
inline constexpr std::string_view GuideTeachingAutoSpinPush = "t1ap4s";
inline constexpr std::string_view UnLockMachineMode = "u2mm5k";
inline constexpr std::string_view CountdownClickMachineMode = "c2mm6t";
inline constexpr std::string_view UnLockVipMachineMode = "u2vm7k";
inline constexpr std::string_view CountdownClickVipMachineMode = "c2vm8t";
inline constexpr std::string_view MachineMode_UnLockClick = "m2uc9l";
inline constexpr std::string_view MachineMode_UnlockDiamond = "m2ud0d";
inline constexpr std::string_view UnlockDailyMission = "u3dm1k";
inline constexpr std::string_view CountdownClickDailyMission = "c3dm2t";
inline constexpr std::string_view ClickNickNameModify = "p4nm3c";
inline constexpr std::string_view PlayerNicknameModify = "p4nm4d";
inline constexpr std::string_view ClickPlayerHeadChange = "p4hc5c";
inline constexpr std::string_view PlayerHeadChange = "p4hc6d";
inline constexpr std::string_view ClickVipCoinTrans = "v5ct7c";
inline constexpr std::string_view VipCoinTrans = "v5ct8d";
inline constexpr std::string_view PatchFriend_In = "f6in9e";
inline constexpr std::string_view PatchFriend_InputInfoDone = "f6ii0d";
inline constexpr std::string_view PatchFriend_ClickSwitch = "f6cs1w";
inline constexpr std::string_view PatchFriend_PatchComplete = "f6pc2m";
inline constexpr std::string_view PatchFriend_PatchResultOpen = "f6pr3o";
inline constexpr std::string_view PatchFriend_ClickAnswer = "f6ca4a";
inline constexpr std::string_view PatchFriend_AnswerComplete = "f6ac5m";
inline constexpr std::string_view PatchFriend_ConditionClick = "f6cc6k";
inline constexpr std::string_view PatchFriend_ChangeCondition = "f6ch7g";
inline constexpr std::string_view SocialSystem_ClickTool = "s7ct8l";
inline constexpr std::string_view SocialSystem_ClickLike = "s7cl9k";
inline constexpr std::string_view SocialSystem_ClickGift = "s7cg0f";
inline constexpr std::string_view SocialSystem_SendGift = "s7sg1f";
}  // namespace EventTokens

}  // namespace core::AttributionTokens
