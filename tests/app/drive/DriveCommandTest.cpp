/*
 * Checks how one line of a drive script becomes a command, with no client or window started. One
 * table holds lines that must parse and the exact fields they give; the other holds lines that
 * must be refused and the exact message for each. Both tests walk their table in one loop, so a
 * new case is one more row. The line itself is put in the failure trace, which tells the rows
 * apart.
 */
#include <gtest/gtest.h>

#include "engine/app/DriveCommand.h"

namespace {

using engine::DriveCommand;
using Verb = DriveCommand::Verb;

// Rows are filled by position, so the member order is the tables' column order. The defaults are
// expectations too: a click row that stops after its name still demands zero seconds, no delta, no
// frames and empty text.
struct Good {
    const char* line;
    Verb verb;
    const char* name;
    double seconds = 0.0;
    glm::vec2 delta{0.0f};
    int frames = 0;
    const char* text = "";
};

TEST(DriveCommand, ReadsEveryCommand) {
    const Good cases[] = {
        {"tree", Verb::Tree, ""},
        {"tree Settings/List", Verb::Tree, "Settings/List"},
        {"click BtnPlay", Verb::Click, "BtnPlay"},
        {"  click   \"Btn Two\"  ", Verb::Click, "Btn Two"},
        {"hold BtnSpin 1.5", Verb::Hold, "BtnSpin", 1.5},
        {"drag List 0 -240.5", Verb::Drag, "List", 0.0, {0.0f, -240.5f}},
        {"wait Lobby", Verb::Wait, "Lobby", DriveCommand::kDefaultWaitSeconds},
        {"wait Lobby 2", Verb::Wait, "Lobby", 2.0},
        {"ready BtnOk", Verb::Ready, "BtnOk", DriveCommand::kDefaultWaitSeconds},
        {"text Coins", Verb::Text, "Coins"},
        {"frames 0", Verb::Frames, "", 0.0, {}, 0},
        {"frames 90", Verb::Frames, "", 0.0, {}, 90},
        {"key escape", Verb::Key, "escape"},
        {"shot out/gallery.png", Verb::Shot, "out/gallery.png"},
        {"quit", Verb::Quit, ""},
        // Everything after "type " is typed, blanks and quotes included.
        {"type  two  words \"q\"", Verb::Type, "", 0.0, {}, 0, " two  words \"q\""},
        {"type 你好", Verb::Type, "", 0.0, {}, 0, "你好"},
    };
    for (const Good& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const auto command = DriveCommand::parse(c.line, &error);
        // Parsing must have succeeded before the command is dereferenced below, so a refused line
        // ends the whole test with its reason.
        ASSERT_TRUE(command) << error;
        EXPECT_EQ(command->verb, c.verb);
        EXPECT_EQ(command->name, c.name);
        EXPECT_DOUBLE_EQ(command->seconds, c.seconds);
        EXPECT_EQ(command->delta, c.delta);
        EXPECT_EQ(command->frames, c.frames);
        EXPECT_EQ(command->text, c.text);
    }
}

TEST(DriveCommand, RefusesWithTheReason) {
    // The limits are probed just outside: 601 against 600, 18001 against 18000. The word nan has a
    // row of its own because it compares false with both ends of a range, so a test for "below 0
    // or above 600" alone would let it in.
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty command"},
        {"   ", "empty command"},
        {"press BtnPlay", "unknown command 'press'"},
        {"Click BtnPlay", "unknown command 'Click'"},
        {"click", "usage: click NAME"},
        {"click A B", "usage: click NAME"},
        {"click \"Btn", "unclosed quote"},
        {"hold BtnSpin", "usage: hold NAME SECONDS"},
        {"hold BtnSpin -1", "'-1' is no number of seconds from 0 to 600"},
        {"hold BtnSpin 1s", "'1s' is no number of seconds from 0 to 600"},
        {"wait Lobby nan", "'nan' is no number of seconds from 0 to 600"},
        {"wait Lobby 601", "'601' is no number of seconds from 0 to 600"},
        {"drag List 10", "usage: drag NAME DX DY"},
        {"drag List x 10", "usage: drag NAME DX DY"},
        {"frames -1", "'-1' is no frame count from 0 to 18000"},
        {"frames 2.5", "'2.5' is no frame count from 0 to 18000"},
        {"frames 18001", "'18001' is no frame count from 0 to 18000"},
        {"key space", "unknown key 'space'"},
        {"key", "usage: key KEY"},
        {"type", "usage: type TEXT"},
        {"shot gallery.jpg", "a shot is saved as FILE.png"},
        {"shot .png", "a shot is saved as FILE.png"},
        {"quit now", "usage: quit"},
        {"tree A B", "usage: tree [NAME]"},
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line);
        // A fresh string for each row, so the reason of an earlier row cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(DriveCommand::parse(line, &error));
        EXPECT_EQ(error, reason);
    }
}

}  // namespace
