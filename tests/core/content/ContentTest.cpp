// The packed data tables and language files: present, well formed, readable to their end, consistent with one
// another, and every system message that the tables or the code name has a text.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "base/NumberParse.h"
#include "core/CConfiguration.h"
#include "core/messages/CLanguageManagement.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CItemSetting.h"
#include "core/tables/CLoadingPoint.h"
#include "core/tables/TableText.h"
#include "testkit/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using core::CGameDataMgr;
using core::CMessageLibrary;

/// The requisite files: thirteen tables and the two language files.
const std::vector<std::string> kRequisite = {
    "readItemSetting.ver",    "readGameMachine.ver",  "readMaplevel.ver",
    "readAchievement.ver",    "readSystem.en_us.ver", "readForbiddenWord.en_us.ver",
    "readDailyChallenge.ver", "readMapmission.ver",   "readSocialGift.ver",
    "readQuestionBank.ver",   "readLobbys.ver",       "readGemLobby.ver",
    "readPlayerIcon.ver",     "readVip.ver",          "readgameSetting.ver"};

/// Each file to its reader, as the download manager hands them over.
void readDataFile(const std::string& name, std::string_view text) {
    // A requisite file without a branch of its own falls through to storeTable, so a new file that
    // has its own reader needs a branch here.
    if (name == "readSystem.en_us.ver") {
        // Clearing first leaves the library holding this file's messages alone.
        // EveryTableReadsToItsEnd compares its size with the line count, so leftovers from an
        // earlier reading would break that comparison.
        CMessageLibrary::ClearLibrary();
        CMessageLibrary::getInstance().SetLibraryTranslation(text, name);
    } else if (name == "readForbiddenWord.en_us.ver") {
        core::CLanguageManagement::getInstance().init(text, name);
    } else if (name == "readItemSetting.ver") {
        ReadFile::CItemSetting::_Instance().setData(text);
    } else {
        // EXPECT rather than ASSERT: a refused table is reported under its file name and the
        // remaining files are still read.
        EXPECT_TRUE(CGameDataMgr::instance().storeTable(name, text)) << name;
    }
}

// Binary mode keeps a carriage return visible to the check that forbids it. A file that can't be
// opened comes back as an empty string rather than as an error, so callers must test for emptiness
// themselves.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The file store delivers a text trimmed of blanks at both ends.
std::string_view trimmed(std::string_view text) {
    // The result is a view into the caller's text, so that text must outlive it. For " \tab\r\n"
    // first is 2 and the last kept position is 3, which gives length 3 - 2 + 1 = 2 and the view
    // "ab".
    const auto first = text.find_first_not_of(" \t\r\n");
    // A text of blanks alone ends here. Going on would use npos as a start position, and substr
    // throws for that.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Reads the packed files once for the whole suite into the game's own singletons. The tests then
// only look at that shared state and may run in any order, as long as none of them reloads or
// clears a table.
class PackedTables : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Without the variable it returns early and
    // leaves s_app empty, which is the sign SetUp looks for.
    static void SetUpTestSuite() {
        const char* packed = std::getenv("MARLOWEN_PACKED");
        if (!packed) return;
        s_app = fs::path(packed) / "app";
        // The capture ends with this function, so its warnings are copied into s_readWarnings
        // below for the test that judges them.
        testkit::LogCapture log;
        ReadFile::CItemSetting::reset();
        for (const std::string& name : kRequisite) {
            s_texts[name] = readFile(s_app / name);
            // The raw text stays in s_texts, where the tests can still find carriage returns,
            // while the reader gets the trimmed view. Views into these strings remain valid
            // because the map keeps them in place for the life of the suite.
            readDataFile(name, trimmed(s_texts[name]));
        }
        s_readWarnings = log.warnings();
    }
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test goes on to
        // query tables that were never loaded.
        if (s_app.empty()) GTEST_FAIL() << "MARLOWEN_PACKED is not set (./check sets it)";
    }
    static std::vector<std::string_view> lines(const std::string& name) {
        // Trimming before the split keeps the newline at the end of the file from counting as one
        // more, empty line. The counts taken from here are compared with row counts, so that one
        // line would matter. The views point into s_texts.
        return ReadFile::splitText(trimmed(s_texts[name]), '\n');
    }

    static inline fs::path s_app;
    static inline std::map<std::string, std::string> s_texts;
    static inline std::vector<std::string> s_readWarnings;
};

TEST_F(PackedTables, FifteenRequisiteFilesAtTheRootFlaggedTwo) {
    const std::string list = readFile(s_app / "VersionAndroid.ver");
    for (const std::string& name : kRequisite) {
        SCOPED_TRACE(name);
        // The newline in front ties the name to the start of a line, so the same file name listed
        // behind a folder does not count. It also means that an entry on the very first line of
        // the list is not found.
        EXPECT_NE(list.find("\n" + name + ","), std::string::npos);
        // The inner replacement escapes the dots, turning readVip.ver into readVip\.ver, so that a
        // dot matches only a dot. A fitting row is "readVip.ver,0a1b2c3d,512,2," on a line of its
        // own: eight lower-case hex digits, a decimal number, then the flag 2 and a closing comma.
        const std::regex row("\n" + std::regex_replace(name, std::regex(R"(\.)"), R"(\.)") +
                             ",[0-9a-f]{8},[0-9]+,2,\n");
        EXPECT_TRUE(std::regex_search(list, row)) << "not flagged 2 at the root";
        const std::string& text = s_texts[name];
        // Fatal, because the checks below look at the lines and at the last character, which an
        // empty text does not have.
        ASSERT_FALSE(trimmed(text).empty());
        EXPECT_EQ(text.find('\r'), std::string::npos);
        for (std::string_view line : lines(name)) {
            EXPECT_FALSE(trimmed(line).empty()) << "a blank line";
            EXPECT_NE(line.front(), '#') << "a comment line";
        }
        EXPECT_NE(trimmed(text).back(), '\t') << "a last row ending in an empty field loses it to trimming";
    }
}

TEST_F(PackedTables, EveryTableReadsToItsEnd) {
    // The message after << is evaluated only when the expectation fails, so front() is reached
    // only with at least one warning in the list.
    EXPECT_TRUE(s_readWarnings.empty()) << s_readWarnings.front();
    const CGameDataMgr& data = CGameDataMgr::instance();
    // A reader that skips a line, or a keyed table that meets the same key twice, ends up with
    // fewer rows than the file has lines. Comparing the two counts catches both, even where the
    // reader logs nothing.
    EXPECT_EQ(data.m_gameMachine->_getGameMachine().size(), lines("readGameMachine.ver").size());
    EXPECT_EQ(data.m_machineModeList->_getGameMachine().size(), lines("readLobbys.ver").size());
    EXPECT_EQ(data.m_vipMachineModeList->_getGameMachine().size(), lines("readGemLobby.ver").size());
    EXPECT_EQ(static_cast<size_t>(data.m_mapStageSet->getMaxMapLevelCount()), lines("readMaplevel.ver").size());
    EXPECT_EQ(data.m_mapMission->size(), lines("readMapmission.ver").size());
    EXPECT_EQ(data.m_dailCallenge->rows().size(), lines("readDailyChallenge.ver").size());
    EXPECT_EQ(data.m_achievement->rows().size(), lines("readAchievement.ver").size());
    EXPECT_EQ(core::CLanguageManagement::getInstance().words().size(), lines("readForbiddenWord.en_us.ver").size());
    EXPECT_EQ(CMessageLibrary::getInstance().size(), lines("readSystem.en_us.ver").size());  // no line lost or doubled
}

TEST_F(PackedTables, NineteenGamesAndTheirSkinsOnTheirServices) {
    const auto& machines = CGameDataMgr::getGameMachine();
    // These games must be present, but the list is not a limit: further rows in the machine table
    // are allowed and go through the loop below like the rest.
    for (const int game : {3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 23, 29, 32, 33})
        EXPECT_NE(machines.get(game), nullptr) << game;
    for (const auto& [game, row] : machines) {
        SCOPED_TRACE(game);
        // This table holds the service number in its short form, equal to the game number. The
        // lobby and VIP tables hold the full form, so their rows are compared with
        // getGameNoToServiceNo instead.
        EXPECT_EQ(row.m_iServiceNo, game);  // offsets in the machine table
        EXPECT_EQ(row.m_listBet.size(), 4u);
        // Checks the chain 0 < minimum <= default <= maximum in one go. Equal neighbours are
        // accepted; a minimum of zero is not.
        EXPECT_TRUE(row._iMinBet() > 0 && row._iMinBet() <= row._iDefaultBet() && row._iDefaultBet() <= row._iMaxBet());
        EXPECT_FALSE(row._sMachineName().empty());
        // The number is padded to three digits: game 3 gives GameService003 and game 33 gives
        // GameService033.
        EXPECT_EQ(CGameDataMgr::getGameNoToStringGameServiceNo(game), fmt::format("GameService{:03}", game));
    }
    for (const auto& [game, row] : CGameDataMgr::getLobbyMachine()) {
        EXPECT_EQ(row._iServiceNo(), CGameDataMgr::getGameNoToServiceNo(game)) << game;  // full numbers
        EXPECT_LE(row._iMinBet(), row._iDefaultBet()) << game;
    }
    for (const auto& [game, row] : CGameDataMgr::getVipMachine())
        EXPECT_EQ(row._iServiceNo(), CGameDataMgr::getGameNoToServiceNo(game)) << game;
}

TEST_F(PackedTables, StagesFromOneSixPerMapEachWithItsMissions) {
    const int count = CGameDataMgr::getMaxMapLevelCount();
    // Both totals are fixed on purpose and belong together: 108 stages at six per map make 18
    // maps. Adding stages to the table means changing both.
    EXPECT_EQ(count, 108);
    EXPECT_EQ(CGameDataMgr::getMaxMapCount(), 18);
    for (int stage = 1; stage <= count; ++stage) {
        SCOPED_TRACE(stage);
        const auto* row = CGameDataMgr::getStageData(stage);
        ASSERT_NE(row, nullptr);
        // Stages count from 1, hence the shift before dividing. Stage 6 gives 5 / 6 + 1 = 1, stage
        // 7 gives 6 / 6 + 1 = 2, and stage 108 gives 107 / 6 + 1 = 18.
        EXPECT_EQ(row->_iMapNo(), (stage - 1) / 6 + 1);
        EXPECT_EQ(row->_iServiceNo(), CGameDataMgr::getGameNoToServiceNo(row->_iGameNo()));
        // Every difficulty carries four bets, the same number that the machine table has to list
        // for a game.
        for (auto level : {ReadFile::E_BetLv::Easy, ReadFile::E_BetLv::Normal, ReadFile::E_BetLv::Hard})
            EXPECT_EQ(row->getBetLv(level).size(), 4u);
        for (int star = 1; star <= 3; ++star) {
            const auto* mission = CGameDataMgr::getMapMission(stage, star);
            ASSERT_NE(mission, nullptr) << "star " << star;
            // The message numbers, their arguments and the icons are parallel lists, so one entry
            // too few in any of them would leave a mission line without its counterpart.
            EXPECT_EQ(mission->_listMissionMsgIdx().size(), mission->_listMissionMsgArg().size());
            EXPECT_EQ(mission->_listMissionMsgIdx().size(), mission->_listIcon().size());
        }
    }
}

TEST_F(PackedTables, NoEmptyForbiddenWord) {
    for (const auto& entry : core::CLanguageManagement::getInstance().words()) EXPECT_FALSE(entry.m_sWord.empty());
    // The table has to work as well as load: the complete comparison takes the text piece by piece
    // and ignores case, so "Admin" must equal an entry of some type.
    EXPECT_TRUE(core::CLanguageManagement::getInstance().IsForbiddenWord(core::EComparisonMode::SEMANTICS_COMPLETE,
                                                                         core::EForbiddenWordType::ALL, "the Admin"));
}

/// Message numbers the code names: the first argument of a call whose name holds "Message" or "Msg"
/// (`GetSystemMsg(2003)`, `showFileMessage(kMessageFileFailed, ...)`), a number or a constant `kName = N`.
std::set<int32_t> messagesNamedByTheCode() {
    std::set<int32_t> numbers;
    const char* source = std::getenv("MARLOWEN_SOURCE");
    // Without MARLOWEN_SOURCE the set stays empty, and the message test then covers only the
    // numbers that the tables and the loading tips name.
    if (!source) return numbers;
    // Matches, for example, "kMessageFileFailed = 2003;" and captures the name and the digits. The
    // value must be a plain decimal literal; an expression or a hex number is passed over.
    const std::regex constant(R"(\b(k\w+)\s*=\s*(\d+)\s*;)");
    // The first argument must be a single word followed by a comma or a closing bracket.
    // GetSystemMsg(2003) yields "2003", while GetSystemMsg(row.number) yields nothing because of
    // the dot.
    const std::regex call(R"(\w*(?:Message|Msg)\w*\(\s*(\w+)\s*[,)])");
    // Arguments are collected first and resolved after the walk. The directory order is
    // unspecified, so a constant may be defined in a file visited later than the one that uses it.
    std::map<std::string, int32_t> constants;
    std::set<std::string> arguments;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(source) / "src")) {
        if (!entry.is_regular_file()) continue;
        const std::string text = readFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
            if (const auto value = base::parseInt32((*it)[2].str())) constants[(*it)[1]] = *value;
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) arguments.insert((*it)[1]);
    }
    // An argument is tried as a number, then as a known constant. Whatever is neither, such as a
    // variable or a parameter type in a declaration, drops out silently.
    for (const std::string& argument : arguments) {
        if (const auto value = base::parseInt32(argument))
            numbers.insert(*value);
        else if (const auto it = constants.find(argument); it != constants.end())
            numbers.insert(it->second);
    }
    return numbers;
}

TEST_F(PackedTables, EveryMessageNamedHasAnEnglishText) {
    // One entry per number, and a later source overwrites the label of an earlier one. A failure
    // therefore names the last source that uses the message, not necessarily the only one.
    std::map<int32_t, std::string> named;  // number, who names it
    for (int32_t number : messagesNamedByTheCode()) named[number] = "the code";
    // A stage without a mission is skipped here, since StagesFromOneSixPerMapEachWithItsMissions
    // already reports it.
    for (const auto& [stage, row] : CGameDataMgr::instance().m_mapStageSet->getMapStageData())
        for (int star = 1; star <= 3; ++star)
            if (const auto* mission = CGameDataMgr::getMapMission(stage, star))
                for (uint32_t number : mission->_listMissionMsgIdx()) named[int32_t(number)] = "readMapmission.ver";
    for (const auto& [no, row] : CGameDataMgr::instance().m_dailCallenge->rows())
        named[row._iMsgNo] = "readDailyChallenge.ver";
    for (const auto& [no, row] : CGameDataMgr::instance().m_achievement->rows()) {
        named[row.m_iMsgNo] = "readAchievement.ver";
        named[row.m_iMsgPrizeNo] = "readAchievement.ver";
    }
    for (int32_t tip : ReadFile::CLoadingPoint::_Instance().m_iListSystemId()) named[tip] = "the loading tips";
    // A lower bound on the numbers collected, so that the loop below can't pass merely because it
    // had next to nothing to check.
    EXPECT_GT(named.size(), 20u);
    for (const auto& [number, who] : named) {
        SCOPED_TRACE(who);
        // Both halves are needed. For an unknown number GetSystemMsg returns the number itself as
        // text, which is not empty, so contains has to be asked as well.
        EXPECT_TRUE(CMessageLibrary::getInstance().contains(number) && !CMessageLibrary::GetSystemMsg(number).empty())
            << "message " << number << " has no text";
    }
    // Filled the way the game fills them, none is malformed.
    EXPECT_EQ(CMessageLibrary::GetSystemMsg(1136, "3.25MB", false),
              "The game needs to download 3.25MB of new content. Download now?");
    // The achievement fills its own text, and the target amount appears with thousands separators.
    EXPECT_EQ(CGameDataMgr::getAchievement(10205)->_sMsg(), "Win 1,000,000,000 coins in total");
}

}  // namespace
