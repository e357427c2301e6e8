// The dialogs' gallery in the real client: message boxes, a dialog from its bundle and the loading overlay, pressed
// through hit-testing like a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Journey.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace {

using app::Journey;

/// A home whose settings open the dialogs' gallery first.
class DialogJourney : public ::testing::Test {
protected:
    DialogJourney() {
        home = std::filesystem::temp_directory_path() /
               ("marlowen-dialogs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(home / "config");
        std::ofstream(home / "config" / "settings.ini") << "start-scene = dialogGallery\n";
    }
    ~DialogJourney() override {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    Journey::Options options() const {
        Journey::Options o;
        o.client.home = home;
        return o;
    }
    std::filesystem::path home;
};

TEST_F(DialogJourney, QuestionsAnswerWithTheirButtonAndEscape) {
    Journey game(options());
    game.waitFor("BtnQuestion").press("BtnQuestion").waitFor("BtnCancel").frames(8);
    game.press("BtnCancel").frames(8);
    EXPECT_EQ(game.text("Message/Content/Text"), "You chose Cancel.") << "the Cancel action runs after the close";
    EXPECT_FALSE(game.driver().run("wait BtnCancel 0.1").ok) << "an OK box has no Cancel";
    game.press("BtnOk").frames(8);
    EXPECT_FALSE(ui::UIMsgBox::IsShow());

    game.press("BtnQuestion").waitFor("BtnCancel").frames(8).key("escape").frames(8);
    EXPECT_FALSE(ui::UIMsgBox::IsShow()) << "the back key closes a question, without an answer";
    EXPECT_TRUE(ui::DialogMgr::DoesCloseAllDialogs());
    EXPECT_TRUE(game.loggedErrors().empty());
}

TEST_F(DialogJourney, ADialogLoadsBehindItsSpinnerAndClosesOnce) {
    Journey game(options());
    game.waitFor("BtnDialog").press("BtnDialog").frames(3);
    EXPECT_TRUE(ui::UILoading::IsShow()) << "the spinner while the dialog prepares";
    game.waitFor("BtnCollect").frames(8);
    EXPECT_FALSE(ui::UILoading::IsShow());
    EXPECT_EQ(game.text("Amount"), "25,000");
    game.press("BtnCollect").frames(10);
    EXPECT_TRUE(ui::DialogMgr::DoesCloseAllDialogs());
    game.press("BtnDialog").waitFor("BtnCollect").frames(8).key("escape").frames(10);
    EXPECT_TRUE(ui::DialogMgr::DoesCloseAllDialogs()) << "the back key closes it too";
    EXPECT_TRUE(game.loggedErrors().empty());
}

}  // namespace
