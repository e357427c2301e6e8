// The log console in the real client: switched on by its preference, pressed through hit-testing like a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Journey.h"
#include "core/settings/Preferences.h"

namespace {

using app::Journey;

// Writes a preferences file that switches the console on, starts the client in the gallery scene
// on that home, then opens the console, turns its error filter off, reads an entry's detail and
// clears the list, checking labels along the way. The file must be written and reopened before the
// client starts, and the client must be gone before its home is deleted.
TEST(LogConsoleJourney, ItsPreferenceShowsTheConsoleAndItsButtonsWork) {
    const auto home = std::filesystem::temp_directory_path() /
                      ("marlowen-console-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(home / "data");
    std::ofstream(home / "data" / "preferences") << "marlowen-preferences 1\ni\tZRV.LogMessage.Show\t1\nend\t1\n";
    core::Preferences::reopen(home / "data" / "preferences");
    {
        Journey::Options options;
        options.client.home = home;
        options.startScene = "gallery";
        Journey game(options);
        game.waitFor("BtnDisplay");
        EXPECT_EQ(game.text("Control/BtnDisplay/Label"), "Display");

        game.press("BtnDisplay").waitFor("Filter");
        EXPECT_EQ(game.text("Control/BtnDisplay/Label"), "Close");
        const std::string firstEntry = "List/Viewport/Content/Entry(Clone)";
        EXPECT_EQ(game.text(firstEntry + "/Label"),
                  "<color=#FFFFFFFF>[Log]</color> log console on: 200 entries at most");
        // Only the prefix is compared, so the check does not depend on how many entries were
        // logged.
        EXPECT_EQ(game.text("Filter/BtnLog/Label").substr(0, 2), "L ");

        game.press("BtnError");
        EXPECT_EQ(game.text("Filter/BtnError/Label"), "<color=#FF0000FF>E 0</color> Off");

        // This entry is a [Log] one, so it can still be pressed with errors filtered off.
        game.press(firstEntry).waitFor("Detail");
        EXPECT_NE(game.text("Detail/Scroll/Viewport/Content/Text").find("log console on"), std::string::npos);
        game.press("Detail/BtnClose").waitFor("BtnClear");

        game.press("BtnClear").frames(2);
        // Clearing must leave the filter as it was pressed, still Off.
        EXPECT_EQ(game.text("Filter/BtnError/Label"), "<color=#FF0000FF>E 0</color> Off");
        EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
    }
    // Moves the process-wide preferences off the file in this home before the directory goes.
    core::Preferences::reopen();
    std::error_code ignored;
    // With an error code passed, a failed removal does not throw and fail the test.
    std::filesystem::remove_all(home, ignored);
}

}  // namespace
