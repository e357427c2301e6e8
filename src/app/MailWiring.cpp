// The mailbox: main 252 reaches the mail manager, the mail dialog is bound before it shows, and the per-login reset
// drops the manager and the reward source.
#include "app/MailWiring.h"

#include "core/registry/LoginResets.h"
#include "engine/scene/Object.h"
#include "flow/Hooks.h"
#include "social/mail/CMailMgr.h"
#include "social/mail/IMail.h"
#include "social/profile/CLobbyPlayerInfoMgr.h"
#include "social/profile/CModifyNickName.h"
#include "social/profile/CPlayerHeadReplacement.h"
#include "social/vip/CVipLevelUp.h"
#include "social/vip/CVipMgr.h"
#include "social/vip/CVipView.h"
#include "social/vip/GiveDiaView.h"
#include "ui/Hooks.h"

namespace app {

// Registers handlers and resets without a guard of its own, so a second call would run every `add`
// again. The handlers reach the managers through `_instance()` when they fire, which lets the
// resets drop a manager between two logins.
void connectMail() {
    using Mail::CMailMgr;
    flow::Hooks& main = flow::hooks();
    // The reader goes on by reference and not const: the manager works on the caller's own reader,
    // not on a copy.
    main.receiveMailCount.add([](base::ByteArray& reader) { CMailMgr::_instance().ReceiveMailCount(reader); });
    main.receivemMailListData.add([](base::ByteArray& reader) { CMailMgr::_instance().ReceivemMailListData(reader); });
    main.receivePostData.add([](base::ByteArray& reader) { CMailMgr::_instance().ReceivePostData(reader); });
    main.onMailGetReply.add([] { CMailMgr::_instance().OnGetReply(); });
    ui::hooks().prepareMail.add([](engine::Object* dialog) {
        // The hook passes a pointer that may be null, while `InitBundle` takes a reference, so the
        // check has to come first.
        if (dialog) CMailMgr::_instance().InitBundle(*dialog);
    });
    core::LoginResets& resets = core::LoginResets::instance();
    resets.set(core::LoginReset::CMailMgr, [] { CMailMgr::doDestroy(); });
    resets.set(core::LoginReset::CReward, [] { Mail::CReward::doDestroy(); });
    resets.set(core::LoginReset::CRequest, [] { Mail::CRequest::doDestroy(); });

    // The own profile and the VIP ladder: player data redraws them, main 2 answers the transfer.
    using Vip::CVipMgr;
    // The profile is redrawn through a static call, whereas the VIP view is redrawn only if
    // `open()` yields one.
    main.refreshPlayerInfo.add([] {
        Social::CLobbyPlayerInfoMgr::RefreshUI();
        if (Vip::CVipView* vip = Vip::CVipView::open()) vip->RefreshUI();
    });
    // This and the gift count below are plain writes into the manager: neither redraws anything
    // here, so a view shows them after its next refresh.
    main.setTransferAllowance.add([](uint32_t allowance) { CVipMgr::_instance()._iCanTranserDimoandNum = allowance; });
    main.setDiamondGiftCount.add([](uint32_t count) { CVipMgr::_instance()._iCanTranserDimoandCount = count; });
    // The old level is a static of CVipLevelUp and not part of CVipMgr, whose reset is registered
    // at the end.
    main.setVipOldLevel.add([](uint8_t level) { Vip::CVipLevelUp::g_OldLevel = level; });
    main.sendCoinToDimandOK.add([] { CVipMgr::SendCoinToDimandOK(); });
    main.revDiamondSendResult.add(
        [](const base::ByteArray& m) { Vip::GiveDiaData::_instance().RevDiamondSendResult(m); });
    main.openTransferPage.add([](bool open) { Vip::CVipView::OpenTransferPage(open); });
    main.setChangHeadNo.add([](uint8_t head) { Social::CPlayerHeadReplacement::setChangHeadNo(head); });
    main.setNewNickName.add([] { Social::CModifyNickName::setNewNickName(); });
    // Registered beside the handlers that write into CVipMgr, since a new login must not go on
    // with the manager of the previous one.
    resets.set(core::LoginReset::CVipMgr, [] { CVipMgr::DoDestory(); });
}

}  // namespace app
