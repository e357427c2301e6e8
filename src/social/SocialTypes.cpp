/*
 * Hands the engine one list of types from the social features, each paired with a text name, in a
 * single function with no branches and no state of its own. The C++ type is the template argument
 * and the name a separate literal, so only their standing on the same line ties them together. The
 * call has to come before anything looks up one of these types by name. The includes supply the
 * class declarations; there are far fewer headers than types, because some headers declare
 * several.
 */
#include "social/SocialTypes.h"

#include "engine/scene/Type.h"
#include "social/chat/ChatEnteranceMark.h"
#include "social/chat/ChatInfoView.h"
#include "social/chat/ChatInputView.h"
#include "social/chat/ChatItem.h"
#include "social/chat/ChatRoomView.h"
#include "social/chat/ChatTip.h"
#include "social/chat/DropdownWithMark.h"
#include "social/chat/PrivateChannelView.h"
#include "social/chat/PrivateChatMark.h"
#include "social/chat/WorldChannelView.h"
#include "social/friends/CLobbyPlayerInfoSocialMgr.h"
#include "social/friends/FriendLists.h"
#include "social/mail/CMissionRewardItem.h"
#include "social/mail/CMissionRewardsScrollMgr.h"
#include "social/mail/CPostScrollMgr.h"
#include "social/mail/MailView.h"
#include "social/mail/RewardBox.h"
#include "social/pairing/PatchHistory.h"
#include "social/pairing/PatchProfile.h"
#include "social/pairing/PatchResult.h"
#include "social/pairing/PatchView.h"
#include "social/profile/CLobbyPlayerInfoMgr.h"
#include "social/profile/CLobbyProFileCanvas.h"
#include "social/profile/CLobbyProfileHistory.h"
#include "social/profile/CModifyNickName.h"
#include "social/profile/COtherPlayerButtonMgr.h"
#include "social/profile/CPlayerHeadReplacement.h"
#include "social/profile/CPlayerProfileMgr.h"
#include "social/profile/CPublicOnlineShow.h"
#include "social/profile/UIOtherPlayerInfoPage.h"
#include "social/ranking/JPMgr.h"
#include "social/ranking/WorldRankView.h"
#include "social/room/GiftAni.h"
#include "social/room/GiftItem.h"
#include "social/room/GiftListView.h"
#include "social/room/GiftScrollMgr.h"
#include "social/room/InviteItem.h"
#include "social/room/InviteListView.h"
#include "social/room/InvitePlayerItem.h"
#include "social/room/InviteScrollMgr.h"
#include "social/room/RankItem.h"
#include "social/room/RankView.h"
#include "social/room/SocialController.h"
#include "social/room/SocialPlayerItem.h"
#include "social/room/SocialView.h"
#include "social/vip/CVipLevelUp.h"
#include "social/vip/CVipTranser.h"
#include "social/vip/CVipView.h"
#include "social/vip/GiveDiaView.h"

namespace Social {

// The literals follow one rule: a type written without a qualifier gets `Social::` in front, and a
// type written with one keeps it as it stands. So `JPView` becomes "Social::JPView", while
// `Vip::CVipView` stays "Vip::CVipView". A new type needs its header above and a line here in the
// same form.
void registerSocialTypes() {
    // From here to the wheel cells the names begin with `PatchSystem::`, although the calls stand
    // inside namespace `Social`. Putting `Social::` in front would register a different name.
    engine::registerType<PatchSystem::PatchController>("PatchSystem::PatchController");
    engine::registerType<PatchSystem::PatchView>("PatchSystem::PatchView");
    engine::registerType<PatchSystem::PatchSwitchView>("PatchSystem::PatchSwitchView");
    engine::registerType<PatchSystem::PairPersonInfoView>("PatchSystem::PairPersonInfoView");
    engine::registerType<PatchSystem::PatchAnswerView>("PatchSystem::PatchAnswerView");
    engine::registerType<PatchSystem::QuestionPanelItem>("PatchSystem::QuestionPanelItem");
    engine::registerType<PatchSystem::QuestionScrollMgr>("PatchSystem::QuestionScrollMgr");
    engine::registerType<PatchSystem::PatchHistoryView>("PatchSystem::PatchHistoryView");
    engine::registerType<PatchSystem::HistoryScrollMgr>("PatchSystem::HistoryScrollMgr");
    engine::registerType<PatchSystem::HistoryPanelItem>("PatchSystem::HistoryPanelItem");
    engine::registerType<PatchSystem::PatchResultView>("PatchSystem::PatchResultView");
    engine::registerType<PatchSystem::PatchResultAni>("PatchSystem::PatchResultAni");
    engine::registerType<PatchSystem::PlayerInfoView>("PatchSystem::PlayerInfoView");
    engine::registerType<PatchSystem::SexMenu>("PatchSystem::SexMenu");
    engine::registerType<PatchSystem::StarSignMenu>("PatchSystem::StarSignMenu");
    engine::registerType<PatchSystem::BirthMenu>("PatchSystem::BirthMenu");
    engine::registerType<PatchSystem::AgeMenu>("PatchSystem::AgeMenu");
    engine::registerType<PatchSystem::PatchCondition>("PatchSystem::PatchCondition");
    // The wheel types carry both namespace levels in the literal. `ScrollView` and `Cell` are
    // common words, and the full path keeps them apart from other types with the same short name.
    engine::registerType<PatchSystem::Wheel::ScrollView>("PatchSystem::Wheel::ScrollView");
    engine::registerType<PatchSystem::Wheel::Cell>("PatchSystem::Wheel::Cell");
    engine::registerType<PatchSystem::Wheel::ImageCell>("PatchSystem::Wheel::ImageCell");
    // From this line on, most literals hold a `Social::` that the template argument does not show,
    // so copying the argument alone would give the wrong name.
    engine::registerType<WorldRankView>("Social::WorldRankView");
    // The doubled `d` belongs to the class name. Changing it in the template argument alone does
    // not compile, but changing it in the literal alone compiles and silently registers another
    // name.
    engine::registerType<CWorlddRankToggleItem>("Social::CWorlddRankToggleItem");
    engine::registerType<VRankScroll>("Social::VRankScroll");
    // `CRankItem`, `PlayerRankItem` below and `RankItem` at the end of the list are three separate
    // types, so a search for the shortest name finds all three.
    engine::registerType<CRankItem>("Social::CRankItem");
    engine::registerType<VTopThree>("Social::VTopThree");
    engine::registerType<TopItem>("Social::TopItem");
    engine::registerType<PlayerRankItem>("Social::PlayerRankItem");
    engine::registerType<JPView>("Social::JPView");
    engine::registerType<CLobbyPlayerInfoSocialMgr>("Social::CLobbyPlayerInfoSocialMgr");
    engine::registerType<CLobbyFriendsMgrFriends>("Social::CLobbyFriendsMgrFriends");
    // `Friend` is singular here and plural in the line before; both literals follow their class.
    engine::registerType<CLobbyFriendMgrRequest>("Social::CLobbyFriendMgrRequest");
    // This class is spelled `CSocia`, without the `l` that `CSocialSuggestionScrollMgr` has two
    // lines further down, so a search for one spelling misses the other.
    engine::registerType<CSociaSuggestionFriendMgr>("Social::CSociaSuggestionFriendMgr");
    engine::registerType<CFriendScrollMgr>("Social::CFriendScrollMgr");
    engine::registerType<CSocialSuggestionScrollMgr>("Social::CSocialSuggestionScrollMgr");
    engine::registerType<CRequestScrollMgr>("Social::CRequestScrollMgr");
    engine::registerType<CFriendsGroupItem>("Social::CFriendsGroupItem");
    engine::registerType<CSuggestionGroupItem>("Social::CSuggestionGroupItem");
    engine::registerType<CFriendsItem>("Social::CFriendsItem");
    engine::registerType<CRequestItem>("Social::CRequestItem");
    engine::registerType<CPublicOnlineShow>("Social::CPublicOnlineShow");
    // The other `Mail::` types come later, after the `Vip::` ones. The list is not sorted by
    // namespace, so look through all of it before adding a type, or it may end up registered
    // twice.
    engine::registerType<Mail::MailView>("Mail::MailView");
    // Not the same type as `CLobbyPlayerInfoSocialMgr` above, from which its name differs by one
    // word.
    engine::registerType<CLobbyPlayerInfoMgr>("Social::CLobbyPlayerInfoMgr");
    // `ProFile` has a capital `F` here, while `CLobbyProfileHistory` below does not; the case in
    // the literal follows the class.
    engine::registerType<CLobbyProFileCanvas>("Social::CLobbyProFileCanvas");
    engine::registerType<CModifyNickName>("Social::CModifyNickName");
    engine::registerType<CPlayerHeadReplacement>("Social::CPlayerHeadReplacement");
    engine::registerType<CHeadReplacementScroll>("Social::CHeadReplacementScroll");
    engine::registerType<CHeadItemGroup>("Social::CHeadItemGroup");
    engine::registerType<CHeadItem>("Social::CHeadItem");
    engine::registerType<CInputFieldNickNameMgr>("Social::CInputFieldNickNameMgr");
    engine::registerType<Vip::CVipView>("Vip::CVipView");
    engine::registerType<Vip::CVipLvItem>("Vip::CVipLvItem");
    // `CVipLvUp` and `CVipLevelUp` are two types, not two spellings of one, and each needs its
    // line.
    engine::registerType<Vip::CVipLvUp>("Vip::CVipLvUp");
    engine::registerType<Vip::CVipHelp>("Vip::CVipHelp");
    engine::registerType<Vip::CVipTranser>("Vip::CVipTranser");
    engine::registerType<Vip::CVipLevelUp>("Vip::CVipLevelUp");
    engine::registerType<Vip::GiveDiaView>("Vip::GiveDiaView");
    engine::registerType<Mail::CMissionRewardsScrollMgr>("Mail::CMissionRewardsScrollMgr");
    engine::registerType<Mail::CMissionRewardItem>("Mail::CMissionRewardItem");
    engine::registerType<Mail::CPostScrollMgr>("Mail::CPostScrollMgr");
    // No header above is named after `CPostItem`, nor after `RewardBoxItem` below. An include that
    // seems to match no line may therefore still be needed for a type with another name.
    engine::registerType<Mail::CPostItem>("Mail::CPostItem");
    engine::registerType<Mail::RewardBox>("Mail::RewardBox");
    engine::registerType<Mail::RewardBoxItem>("Mail::RewardBoxItem");
    engine::registerType<COtherPlayerButtonMgr>("Social::COtherPlayerButtonMgr");
    engine::registerType<CPlayerProfileMgr>("Social::CPlayerProfileMgr");
    engine::registerType<CLobbyProfileHistory>("Social::CLobbyProfileHistory");
    engine::registerType<UIOtherPlayerInfoPage>("Social::UIOtherPlayerInfoPage");
    engine::registerType<ChatInputView>("Social::ChatInputView");
    engine::registerType<DropdownWithMark>("Social::DropdownWithMark");
    engine::registerType<ChatItem>("Social::ChatItem");
    engine::registerType<ChatInfoView>("Social::ChatInfoView");
    engine::registerType<WorldChannelView>("Social::WorldChannelView");
    engine::registerType<PrivateChannelView>("Social::PrivateChannelView");
    engine::registerType<ChatRoomView>("Social::ChatRoomView");
    engine::registerType<ChatTip>("Social::ChatTip");
    engine::registerType<PrivateChatMark>("Social::PrivateChatMark");
    // `Enterance` is the spelling of the class and its header, and the literal repeats it.
    engine::registerType<ChatEnteranceMark>("Social::ChatEnteranceMark");
    engine::registerType<SocialController>("Social::SocialController");
    engine::registerType<SocialView>("Social::SocialView");
    engine::registerType<SocialPlayerItem>("Social::SocialPlayerItem");
    engine::registerType<GiftAni>("Social::GiftAni");
    engine::registerType<GiftListView>("Social::GiftListView");
    engine::registerType<GiftScrollMgr>("Social::GiftScrollMgr");
    engine::registerType<GiftItem>("Social::GiftItem");
    engine::registerType<GiftSpriteGroup>("Social::GiftSpriteGroup");
    engine::registerType<InviteListView>("Social::InviteListView");
    engine::registerType<InviteScrollMgr>("Social::InviteScrollMgr");
    // `InviteItem` and `InvitePlayerItem` are separate types with a header each, so neither line
    // stands in for the other.
    engine::registerType<InviteItem>("Social::InviteItem");
    engine::registerType<InvitePlayerItem>("Social::InvitePlayerItem");
    // Distinct from `WorldRankView` near the top of the `Social::` names; the full literal tells
    // them apart.
    engine::registerType<RankView>("Social::RankView");
    engine::registerType<RankItem>("Social::RankItem");
}

}  // namespace Social
