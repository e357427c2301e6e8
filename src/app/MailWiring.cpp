// The mailbox: main 252 reaches the mail manager, the mail dialog is bound before it shows, and the per-login reset
// drops the manager and the reward source.
#include "app/MailWiring.h"

#include "core/registry/LoginResets.h"
#include "engine/scene/Object.h"
#include "flow/Hooks.h"
#include "social/mail/CMailMgr.h"
#include "social/mail/IMail.h"
#include "ui/Hooks.h"

namespace app {

void connectMail() {
    using Mail::CMailMgr;
    flow::Hooks& main = flow::hooks();
    main.receiveMailCount.add([](base::ByteArray& reader) { CMailMgr::_instance().ReceiveMailCount(reader); });
    main.receivemMailListData.add([](base::ByteArray& reader) { CMailMgr::_instance().ReceivemMailListData(reader); });
    main.receivePostData.add([](base::ByteArray& reader) { CMailMgr::_instance().ReceivePostData(reader); });
    main.onMailGetReply.add([] { CMailMgr::_instance().OnGetReply(); });
    ui::hooks().prepareMail.add([](engine::Object* dialog) {
        if (dialog) CMailMgr::_instance().InitBundle(*dialog);
    });
    core::LoginResets& resets = core::LoginResets::instance();
    resets.set(core::LoginReset::CMailMgr, [] { CMailMgr::doDestroy(); });
    resets.set(core::LoginReset::CReward, [] { Mail::CReward::doDestroy(); });
    resets.set(core::LoginReset::CRequest, [] { Mail::CRequest::doDestroy(); });
}

}  // namespace app
