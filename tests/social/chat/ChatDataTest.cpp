// The chat's data without a screen: the wrapping of lines, markup kept through it, the refusal texts, and what
// received messages do to the channels, the partners and the waiting own messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Utf.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "social/chat/ChatItemData.h"
#include "social/chat/ChatRoomData.h"

using Social::ChatItemData;
using Social::ChatItemPtr;
using Social::ChatRoomData;

namespace {

// A received message: [242, channel, 2, sender record, type, text, date (6)].
base::ByteArray line(uint8_t channel, const std::string& id, const std::string& nickname, const std::string& text,
                     int64_t serverSeconds) {
    base::ByteArray m(base::Bytes{242, channel, 2});
    m.writeS(id, true);
    m.writeS("1@" + id, true);
    m.writeS(nickname, true);
    for (int b : {3, 0, 255, 1}) m.writeByte(b);
    m.writeByte(3);
    m.writeS(text, true);
    // The date goes out as six bytes, highest first: the shift runs from 40 bits down to 0.
    for (int i = 5; i >= 0; --i) m.writeByte(static_cast<int>((serverSeconds >> (8 * i)) & 0xFF));
    return m;
}

TEST(ChatWrap, LinesBreakAtTwentyOneWidthUnitsAndShortLinesNever) {
    struct Case {
        std::string text;
        std::string wrapped;
        int lines;
    };
    // A wide character counts two units. Ten make 20 and an eleventh would make 22, past the limit
    // of 21, so the 22 characters split into 10, 10 and 2.
    const std::string chinese22 = "一二三四五六七八九十一二三四五六七八九十一二";
    const Case cases[] = {
        {std::string(30, 'a'), std::string(21, 'a') + "\n" + std::string(9, 'a'), 2},
        {"一二三四五六七八九十一二", "一二三四五六七八九十一二", 1},  // 12 wide characters: short, never broken
        {chinese22, "一二三四五六七八九十\n一二三四五六七八九十\n一二", 3},
        {"one\ntwo", "one\ntwo", 2},
        {"", "", 1},
        // Blanks and punctuation are wide: 11 of them make 22 units after ten letters.
        {"abcdefghij k l m n o p", "abcdefghij k l m \nn o p", 2},
    };
    // In the last case the ten letters count 10, and the blanks at two units and letters at one
    // reach exactly 21 with the blank after m, so n opens the second line. The blank stays at the
    // end of the first line. An empty text still counts as one line.
    for (const Case& c : cases) {
        const auto [wrapped, lines] = ChatItemData::CutOverMsg(c.text);
        EXPECT_EQ(wrapped, c.wrapped) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST(ChatWrap, AWrapInsideASurrogatePairKeepsBothHalves) {
    // Nineteen letters, then two faces: the break falls after the first face's high half (19 + 2 = 21 units).
    const std::string text = std::string(19, 'x') + "😀😀";
    const auto [wrapped, lines] = ChatItemData::CutOverMsg(text);
    EXPECT_EQ(lines, 2);
    // Each side of the break now holds half a face. Both conversions have to carry a lone half
    // through unchanged, or the face could not be put together again. The 24 units are 19 letters,
    // two faces of two units each and the line break.
    const std::u16string units = base::utf8ToUtf16(wrapped);
    ASSERT_EQ(units.size(), 24u);
    EXPECT_EQ(units[19], 0xD83D);
    EXPECT_EQ(units[20], u'\n');
    EXPECT_EQ(units[21], 0xDE00) << "a lone low half survives the text";
    EXPECT_EQ(base::utf16ToUtf8(units), wrapped);
}

TEST(ChatWrap, MarkupIsKeptAndOnlyTheTextBetweenTagsCounts) {
    ChatItemData item("Ann", "", true);
    // Only the 30 letters are measured, so the break falls after the 21st. If the opening tag were
    // counted as well, the break would come earlier.
    item.SetHtmlMsg("<color=#ff0000>" + std::string(30, 'b') + "</color>");
    EXPECT_EQ(item.sMsg(), "<color=#ff0000>" + std::string(21, 'b') + "\n" + std::string(9, 'b') + "</color>");
    EXPECT_EQ(item.iMsgLine(), 2);
}

// Records what the chat data reports through its three callbacks. Along with each received line it
// notes how many partners are listed at that moment, which shows whether the listing came first.
// The player's id is set to 100001, so a line from that id is the player's own. The message
// library is shared, so it is emptied before and after each test.
class ChatData : public ::testing::Test {
protected:
    ChatData()
        : data([this](const ChatItemPtr& m) { verified.push_back(m); },
               [this](const ChatItemPtr& m) {
                   received.push_back(m);
                   partnersWhenReceived.push_back(data.GetAllPrivateChatTargets().size());
               },
               [this] { ++newTargets; }) {
        core::CPlayerMgr::instance().set_sID("100001");
        core::CMessageLibrary::ClearLibrary();
        // Each entry is a number, a tab and a text, with {0} as the place for an argument.
        core::CMessageLibrary::getInstance().SetLibraryTranslation(
            "1230\tWait {0} seconds.\n1231\tNot sent.\n1232\tSilent until {0}.");
    }
    ~ChatData() override { core::CMessageLibrary::ClearLibrary(); }

    // Declared before the vectors its callbacks fill, so it is built before them and destroyed
    // after them. The callbacks may therefore run only between construction and destruction, never
    // during either.
    ChatRoomData data;
    std::vector<ChatItemPtr> verified, received;
    std::vector<size_t> partnersWhenReceived;
    int newTargets = 0;
};

TEST_F(ChatData, APrivateLineFromSomeoneNewListsThemUnreadBeforeTheLineIsOffered) {
    data.UnpackChatData(line(3, "900003", "Mia", "hi", 1'700'000'000));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(partnersWhenReceived[0], 1u) << "listed before the message is offered";
    EXPECT_EQ(newTargets, 1);
    const auto targets = data.GetAllPrivateChatTargets();
    ASSERT_TRUE(targets.get("900003"));
    EXPECT_TRUE((*targets.get("900003"))->bUnReaded);
    EXPECT_EQ((*targets.get("900003"))->sNickName, "Mia");
    EXPECT_EQ(data.GetPrivateChatData("900003").size(), 1u);
    EXPECT_FALSE(received[0]->bSelf);
    // The date in a message runs eight hours ahead, 8 × 3,600 = 28,800 s, and unpacking takes that
    // off.
    EXPECT_EQ(received[0]->dateTime.time_since_epoch().count(), 1'700'000'000 - 28'800) << "the servers' clock";

    // A listed partner who comes back under another nickname keeps the one first listed, and the other Mia is a
    // partner of her own.
    data.SetPrivateChannelRead("900003");
    data.UnpackChatData(line(3, "900003", "Mia2", "again", 1'700'000'100));
    data.UnpackChatData(line(3, "900008", "Mia", "me too", 1'700'000'200));
    const auto after = data.GetAllPrivateChatTargets();
    EXPECT_EQ((*after.get("900003"))->sNickName, "Mia");
    EXPECT_TRUE((*after.get("900003"))->bUnReaded);
    EXPECT_EQ(after.size(), 2u);
    // Two reports for three lines: the first line of each id adds a partner, while the second line
    // from 900003 adds none, whatever nickname it carries.
    EXPECT_EQ(newTargets, 2);
    EXPECT_EQ(data.GetPrivateChatData("900003").size(), 2u);
    EXPECT_EQ(data.GetPrivateChatData("900008").size(), 1u);
}

TEST_F(ChatData, WorldLinesAreKeptByDateAndRaiseTheUnreadFlag) {
    // The line with the later date arrives first, so keeping the lines in order of arrival would
    // fail the check below.
    data.UnpackChatData(line(4, "900001", "Rosa", "later", 1'700'000'500));
    data.UnpackChatData(line(4, "100001", "Me", "sooner", 1'700'000'100));
    const auto world = data.GetWorldChatData();
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world[0]->sMsg(), "sooner");
    EXPECT_TRUE(world[0]->bSelf) << "the player's own echo";
    EXPECT_TRUE(data.GetWorldChatDataUnRead());
    EXPECT_TRUE(data.GetPrivateChatData("900001").empty()) << "nothing private";
}

TEST_F(ChatData, AVerdictWithNothingWaitingChangesNothing) {
    // A received line has 2 as its third byte; these three have 1, 0 and 7. No own message was
    // sent beforehand, so none of them has anything to confirm or refuse, and the channel must
    // stay empty.
    data.UnpackChatData(base::ByteArray(base::Bytes{242, 4, 1}));
    data.UnpackChatData(base::ByteArray(base::Bytes{242, 4, 0, 0, 0, 98}));
    data.UnpackChatData(base::ByteArray(base::Bytes{242, 4, 7}));
    EXPECT_TRUE(verified.empty());
    EXPECT_TRUE(data.GetWorldChatData().empty());
}

TEST_F(ChatData, RefusalTexts) {
    struct Case {
        base::Bytes after;  // the bytes after the code
        int code;
        std::string text;
    };
    // 2024-03-05 09:07 on the servers' clock, which is what the player reads.
    const int64_t date = 1'709'629'620 + 28'800;
    base::Bytes dateBytes;
    for (int i = 5; i >= 0; --i) dateBytes.push_back(static_cast<uint8_t>((date >> (8 * i)) & 0xFF));
    // Code 98 gives the library's text 1231, while 1230 and 1232 give the texts under their own
    // numbers and fill {0} from the bytes after the code: one byte for the wait, six for the date.
    // The library loaded here has no entry 57, and that code comes back as a coloured line with
    // the number in it.
    const Case cases[] = {
        {{}, 98, "Not sent."},
        {{7}, 1230, "Wait 7 seconds."},
        {dateBytes, 1232, "Silent until 05/03/2024 9:07."},
        {{}, 57, "<color=#ff0000>發送失敗。ErrorCode = 57.</color>"},
    };
    for (const Case& c : cases) {
        base::Bytes bytes = c.after;
        base::ByteArray reader(bytes);
        EXPECT_EQ(ChatRoomData::errorText(c.code, reader), c.text) << c.code;
    }
}

}  // namespace
