#include "app/LobbyDialogs.h"

#include <string>

#include "activities/missions/CMissionMgr.h"
#include "app/Journey.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/UIMsgBox.h"

namespace app {

namespace {
constexpr int kBackKeyTries = 8;  // tries of the back key alone, 20 frames apart
constexpr int kCloseTries = 40;
}  // namespace

const std::vector<LobbyDialog>& lobbyDialogs() {
    static const std::vector<LobbyDialog> all = {
        {"dialog_signin", {}, "Days/PrizeItem1", {"Window/BtnCollect"}},
        {"dialog_wheel",
         {"downBarDynamic/BonusPlace/BtnBonus", "BtnWheel"},
         "Normal/BtnSpin",
         {"Normal/BtnSpin", "Body/BtnClose"}},
        {"dialog_lotto", {"downBarDynamic/BonusPlace/BtnBonus", "Window/BtnLotto"}, "Buttons/BtnDraw"},
        // A new guest is below the missions' level: the dialog is opened as their button opens it at that level.
        {"dialog_missions", {}, "Window/Pages/DailyPage", {}, [] { CMissionMgr::Instance().loadMissionView({}); }},
        {"dialog_mailbox", {"BtnMail"}, "GuiderFrame/BtnClose"},
        {"dialog_profile", {"upBar/BtnPlayerInfo"}, "Window/Pages/Info/Card/BtnNickName"},
        {"dialog_social", {"downBarDynamic/BtnFriends"}, "Window/Tabs/TabFriends"},
        {"dialog_chat", {"BtnChat"}, "prechatroom/Panel/Pages/World/InputRow/BtnSend", {"prechatroom/Panel/BtnClose"}},
        {"dialog_ranking", {"upBar/Banner/Title/BtnWorldRank"}, "Window/Top/Card1/BtnHead"},
        {"dialog_pairing",
         {"downBarDynamic/BtnFriends", "Window/Tabs/TabPairing"},
         "Window/Pages/Pairing/Body/Me/Row0/Choose/BtnSex"},
    };
    return all;
}

void openLobbyDialog(Journey& game, const LobbyDialog& dialog) {
    for (const char* button : dialog.presses) game.readyFor(button, 120).press(button);
    if (dialog.open) dialog.open();
    game.waitFor(dialog.shown, 120);
}

void closeLobbyDialog(Journey& game, const LobbyDialog& dialog) {
    for (const char* button : dialog.closing) game.readyFor(button, 60).press(button).frames(20);
    const auto closed = [] { return ui::DialogMgr::DoesCloseAllDialogs() && !ui::UIMsgBox::IsShow(); };
    // The back key does nothing while the map turns or a dialog is still closing: a player tries again, and after
    // a few tries presses the window's close button instead.
    for (int tries = 0; tries < kCloseTries && !closed(); ++tries) {
        if (ui::UIMsgBox::IsShow())
            game.readyFor("BtnOk", 30).press("BtnOk").frames(20);
        else if (tries >= kBackKeyTries && tries % 2 == 1 && game.driver().click("Window/BtnClose").ok)
            game.frames(20);
        else
            game.key("escape").frames(20);
    }
    if (closed()) return;
    const auto open = ui::DialogMgr::_dlgCurrent();
    throw JourneyError(std::string(dialog.screen) + ": the dialog would not close (" +
                       (ui::UIMsgBox::IsShow() ? std::string("a message box")
                        : open                 ? "'" + open->_sBundleTemplateName() + "'"
                                               : std::string("no dialog")) +
                       " open; on screen: " + game.tree().substr(0, 1500) + ")");
}

}  // namespace app
