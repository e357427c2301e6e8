#include "social/SocialTypes.h"

#include "engine/scene/Type.h"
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

namespace Social {

void registerSocialTypes() {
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
    engine::registerType<InviteItem>("Social::InviteItem");
    engine::registerType<InvitePlayerItem>("Social::InvitePlayerItem");
    engine::registerType<RankView>("Social::RankView");
    engine::registerType<RankItem>("Social::RankItem");
}

}  // namespace Social
