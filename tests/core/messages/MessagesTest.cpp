/*
 * Checks how the message library and the forbidden-word list read tab-separated text and answer
 * questions from it. Both are singletons shared by the whole program: the message tests clear the
 * library before and after themselves, while each word test loads its own list with init before
 * asking. A message that is unknown or can't be filled comes back as its number in text form. The
 * word checks look at a text piece by piece or as a whole, depending on the comparison mode, and
 * replacement puts one star for each character of a match.
 */
#include <gtest/gtest.h>

#include "core/messages/CLanguageManagement.h"
#include "core/messages/CMessageLibrary.h"
#include "testkit/LogCapture.h"

namespace {

using core::CLanguageManagement;
using core::CMessageLibrary;
using core::EComparisonMode;
using core::EForbiddenWordType;

class Messages : public ::testing::Test {
protected:
    void SetUp() override { CMessageLibrary::ClearLibrary(); }
    void TearDown() override { CMessageLibrary::ClearLibrary(); }
};

TEST_F(Messages, ANumberItDoesNotHoldReadsAsTheNumber) {
    EXPECT_EQ(CMessageLibrary::GetSystemMsg(2003), "2003");  // no library yet
    CMessageLibrary::getInstance().SetLibraryTranslation("1\tOne");
    EXPECT_EQ(CMessageLibrary::GetSystemMsg(2003), "2003");
    EXPECT_EQ(CMessageLibrary::GetSystemMsg(-5), "-5");
}

TEST_F(Messages, ReadsTheLinesItCanAndSkipsTheRest) {
    // "\\n" in the text is a backslash and an n, which the reader turns into a line break, and the
    // carriage return at the line's end is dropped. The second line for 7 loses to the first.
    // Number 8 has a field too many and is skipped, while " +9 " is accepted with its blanks and
    // sign and has an empty text. The last line counts even without a newline.
    CMessageLibrary::getInstance().SetLibraryTranslation(
        "12\tA\\nB\r\n"
        "7\tfirst\n"
        "7\tsecond\n"
        "8\tA\tB\n"
        " +9 \t\n"
        "x\tnot a number\n"
        "no tab\n"
        "99999999999\ttoo big\n"
        "10\tlast line");
    const std::pair<int32_t, std::string_view> cases[] = {
        {12, "A\nB"}, {7, "first"}, {8, "8"}, {9, ""}, {10, "last line"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(CMessageLibrary::GetSystemMsg(number), text) << number;
    // The four are 12, 7, 9 and 10. Message 8 read as "8" above only because an absent number is
    // its own text; message 9 is held, with nothing in it.
    EXPECT_EQ(CMessageLibrary::getInstance().size(), 4u);
}

TEST_F(Messages, ClearingStartsAnEmptyLibrary) {
    CMessageLibrary::getInstance().SetLibraryTranslation("5\tbuilt in");
    CMessageLibrary::ClearLibrary();
    CMessageLibrary::getInstance().SetLibraryTranslation("6\tfrom the file");
    // Back to the bare number: clearing dropped the built-in text, and loading the file did not
    // bring it back.
    EXPECT_EQ(CMessageLibrary::GetSystemMsg(5), "5");
    EXPECT_EQ(CMessageLibrary::GetSystemMsg(6), "from the file");
}

TEST_F(Messages, FillsPlacesFromCommaSeparatedArguments) {
    // In message 2 the doubled braces print as single ones around {0}, and {0,6} pads on the left
    // to six characters, so "ab" gets four spaces in front. The 00 format leaves 7 as it is.
    CMessageLibrary::getInstance().SetLibraryTranslation(
        "1\t{0} won {1} coins\n2\t{{{0}}} {0,6}|{1:00}\n3\tplace {2} missing\n4\tbrace } alone\n5\tno places");
    // arg is split at its commas, so an amount must be passed without separators. With comma set,
    // whole numbers are grouped afterwards, the sign kept: 25000 becomes 25,000. A fraction such
    // as 2.5 is left alone.
    struct Case {
        int32_t number;
        std::string_view arg;
        bool comma;
        std::string_view text;
    } cases[] = {
        {1, "Ann,25000", true, "Ann won 25,000 coins"},
        {1, "Ann,25000", false, "Ann won 25000 coins"},
        {1, "Ann,-1234567", true, "Ann won -1,234,567 coins"},
        {1, "Ann,2.5", true, "Ann won 2.5 coins"},
        {2, "ab,7", false, "{ab}     ab|7"},
        {3, "a,b", false, "3"},  // a place beyond the arguments
        {4, "", false, "4"},     // malformed
        {5, "", false, "no places"},
        {6, "x", false, "6"},  // unknown number: the number is its own text, which has no places
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CMessageLibrary::GetSystemMsg(c.number, c.arg, c.comma), c.text);
    }
}

TEST_F(Messages, AFormattingFaultIsLoggedAsAWarning) {
    testkit::LogCapture log;
    // Two places but only one argument: filling fails, the caller gets the number instead of an
    // exception, and exactly one warning names the message.
    CMessageLibrary::getInstance().SetLibraryTranslation("3\t{0} and {1}");
    EXPECT_EQ(CMessageLibrary::GetSystemMsg(3, "only one", false), "3");
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("system message 3"), std::string::npos);
}

class ForbiddenWords : public ::testing::Test {
protected:
    // Chat looks for individual words contained anywhere in a piece of the text, so a word hidden
    // inside a longer one is refused too.
    static bool chatRefuses(std::string_view text) {
        return words().IsForbiddenWord(EComparisonMode::SEMANTICS_BLURRY, EForbiddenWordType::INDEVENT, text);
    }
    // A nickname is refused only when a whole piece equals a word, but here words of any type
    // count, system words included.
    static bool nicknameRefuses(std::string_view text) {
        return words().IsForbiddenWord(EComparisonMode::SEMANTICS_COMPLETE, EForbiddenWordType::ALL, text);
    }
    // The fixture does not clear this shared list, so a test must call init before it asks
    // anything.
    static CLanguageManagement& words() { return CLanguageManagement::getInstance(); }
};

TEST_F(ForbiddenWords, ReadsEntriesWithANumberedTypeAndLowersTheWord) {
    // Two lines are skipped: one has a type that is no number, the other has no tab. A third
    // column does no harm. The repeated "bad" is kept as an entry of its own, which makes three in
    // all.
    words().init("1\tBaD\textra\nx\tnot typed\nlonely\n2\tAdmin\n1\tbad\n");
    ASSERT_TRUE(words()._bInit());
    ASSERT_EQ(words().words().size(), 3u);
    EXPECT_EQ(words().words()[0].m_sWord, "bad");
    EXPECT_EQ(words().words()[1].m_eForbiddenWordType, 2);
    // init replaces the list rather than adding to it, so an empty text leaves no word to refuse.
    words().init("");
    EXPECT_FALSE(chatRefuses("bad"));
}

TEST_F(ForbiddenWords, ChatAndNicknameChecks) {
    // Type 1 is an individual word and type 2 a system word. The last line has a type but an empty
    // word, and neither the empty piece in "good  words" nor the empty text may match it.
    words().init("1\tbad\n1\tx\n2\tadmin\n1\t\n");
    struct Case {
        std::string_view text;
        bool chat, nickname;
    } cases[] = {
        {"so BADly done", true, false},  // chat: a piece contains an individual word
        {"so Bad done", true, true},     // nickname: a piece equals a word of any type
        {"an x here", true, true},       // chat: a one-letter word only on its own, as written
        {"xylophone", false, false},    {"an X here", false, true},
        {"the ADMIN", false, true},  // a system word is no individual one
        {"good  words", false, false},  {"", false, false},
    };
    // "xylophone" and "an X here" show the special treatment of one-letter words in chat: not
    // searched for inside longer pieces, and compared without folding case. The nickname check
    // does fold case and so refuses the capital X.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(chatRefuses(c.text), c.chat);
        EXPECT_EQ(nicknameRefuses(c.text), c.nickname);
    }
}

TEST_F(ForbiddenWords, ReplacementStarsEachMatch) {
    words().init("1\tbad\n");
    // One entry replaces one match, the first, so the second "Bad" survives. With the word listed
    // twice, as below, each entry takes one match and all six letters become stars.
    EXPECT_EQ(words().getForbiddenWordReplace(EComparisonMode::BLURRY, EForbiddenWordType::ALL, "BadBad"), "***Bad");
    words().init("1\tbad\n1\tbad\n");
    EXPECT_EQ(words().getForbiddenWordReplace(EComparisonMode::BLURRY, EForbiddenWordType::ALL, "BadBad"), "******");
    // The piece is "Bad," but only the matched letters are starred. The comma and the double space
    // come through unchanged, so splitting into pieces must not rebuild the text with single
    // spaces.
    EXPECT_EQ(words().getForbiddenWordReplace(EComparisonMode::SEMANTICS_BLURRY, EForbiddenWordType::ALL, "a  Bad, b"),
              "a  ***, b");
    EXPECT_EQ(words().getForbiddenWordReplace(EComparisonMode::SEMANTICS_COMPLETE, EForbiddenWordType::ALL, "a  b"),
              "a  b");
    words().init("2\tN\xC3\x84H\n2\t\xD0\x97\xD0\x9B\xD0\x9E\n");  // NÄH, ЗЛО: three characters in four and six bytes
    // Stars count characters, not bytes: the four bytes of the first word and the six of the
    // second both become three stars. Case is folded beyond ASCII as well. The last text shares
    // only its two final letters with the word and stays whole.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"N\xC3\xA4h", "***"},                                    // näh
        {"xN\xC3\x84Hx", "x***x"},                                // xNÄHx: the letters after it stay where they were
        {"\xC3\x9C \xD0\xB7\xD0\x9B\xD0\xBE!", "\xC3\x9C ***!"},  // Ü зЛо!
        {"\xC3\xB1\xC3\xA4h", "\xC3\xB1\xC3\xA4h"},               // ñäh
    };
    for (const auto& [text, replaced] : cases)
        EXPECT_EQ(words().getForbiddenWordReplace(EComparisonMode::BLURRY, EForbiddenWordType::ALL, text), replaced);
    EXPECT_EQ(words().words()[1].m_sWord, "\xD0\xB7\xD0\xBB\xD0\xBE");  // stored in lower case
}

}  // namespace
