// The daily pairing's protocol and data without a screen: the requests byte by byte, what each is refused with when
// the service is missing, the readers of the answers, the question list from the bank, and where each answer goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerInfo.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CPatchQuestionList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "social/pairing/PatchData.h"
#include "social/pairing/RevPatchData.h"
#include "testkit/LogCapture.h"
#include "testkit/ServiceLink.h"
#include "ui/dialog/DialogMgr.h"

namespace {

using base::Bytes;
using PatchSystem::PatchData;
using PatchSystem::RevPatchData;

// Text with no count in front, two bytes a character and the low byte first: "A1" gives 65, 0, 49,
// 0. Such a text carries no length of its own, so the requests that use it put it last.
Bytes utf16(const std::string& s) {
    base::ByteArray m;
    m.writeS(s, false);
    return m.bytes();
}
// Text with its count written first. The answers use this form, and so does a request with two
// texts in a row, since a reader could not tell otherwise where the first one stops.
Bytes counted(const std::string& s) {
    base::ByteArray m;
    m.writeS(s, true);
    return m.bytes();
}
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// The player block that the profile answer and the pairing records share. The second text is the
// id behind "1@", so "900001" also goes in as "1@900001".
Bytes player(const std::string& id, const std::string& name) {
    return concat({counted(id), counted("1@" + id), counted(name), {3, 0, 255, 1}});
}
// A pairing record: number (6), date (4), the partner, level (2), coins (4), sex, birthday (4), star sign, area,
// introduction, own flag, partner's flag, match.
Bytes record(uint8_t number, uint32_t date, const std::string& id, uint8_t mine, uint8_t theirs) {
    // Numbers go high byte first. Only the last of the six number bytes is filled, so a test can
    // use pairing numbers up to 255. The result is a body without the leading 19, the sub number
    // and the result or count byte. The caller puts those in front, which lets several records
    // follow one history count.
    return concat({{0, 0, 0, 0, 0, number},
                   {uint8_t(date >> 24), uint8_t(date >> 16), uint8_t(date >> 8), uint8_t(date)},
                   player(id, "N" + id),
                   {0, 12, 0, 0, 0x30, 0x39, 2, 0x01, 0x31, 0x1A, 0x1C, 5},  // level 12, 12345 coins, 19995164
                   counted("Porto"),
                   counted("Hi"),
                   {mine, theirs, 60}});
}
// Unlike record(), this is a whole answer that starts with 19, 8 and the result 1. The flag after
// the number follows `mine` alone: it is 0 for an empty text, and stays 1 when only `theirs` is
// empty.
Bytes questions(uint8_t number, const std::string& numbers, const std::string& mine, const std::string& theirs) {
    return concat({{19, 8, 1, 0, 0, 0, 0, 0, number, uint8_t(mine.empty() ? 0 : 1), 40},
                   counted(numbers),
                   counted(mine),
                   counted(theirs)});
}

// Counts what reached it, as the pairing page's controller would.
class FakeController : public engine::Component, public PatchSystem::IPatchController {
public:
    static void describe(engine::Type<FakeController>&) {}
    // Each override adds the sub number of the message it stands for, so the list shows both which
    // handler ran and in what order.
    std::vector<std::string> calls;
    void SetPatchInfoResult(base::ByteArray&) override { calls.push_back("1"); }
    void SetPatchConditionResult(base::ByteArray&) override { calls.push_back("2"); }
    void SetPatchSwitchResult(base::ByteArray&) override { calls.push_back("3"); }
    void ReceivePersonalPatchInfo(base::ByteArray&) override { calls.push_back("4"); }
    void ReceiveTodayPatchResult(base::ByteArray&) override { calls.push_back("5"); }
    void ReceivePatchHistory(base::ByteArray&) override { calls.push_back("6"); }
    void SendAnswerResult(base::ByteArray&) override { calls.push_back("7"); }
    // Also notes where the reader stands. A handler gets the message from byte 0, with the 19 and
    // the sub number still ahead of it.
    void ReceiveQuestionAndResult(base::ByteArray& r) override { calls.push_back("8@" + std::to_string(r.position())); }
    void SetPatchNoticeIsReadResult(base::ByteArray&) override { calls.push_back("9"); }
    void SetAnswerNoticeIsReadResult(base::ByteArray&) override { calls.push_back("10"); }
    void ReceivePatchCondition(base::ByteArray&) override { calls.push_back("11"); }
    void ReceiveAnswerNotice(base::ByteArray&) override { calls.push_back("12"); }
    void ReceiveTodayPatchComplete(base::ByteArray&) override { calls.push_back("14"); }
};

// The data, the dispatcher and the dialogs are singletons, so each test starts from newly dropped
// ones. The tests reach the code at two levels: receive() sends a message through the dispatcher,
// and reader() makes one to hand straight to a PatchData reader.
class PairingProtocol : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::registerType<FakeController>("Test::FakeController"); }
    void SetUp() override {
        // The bank behind the question lists: number, a flag, the question, then its three
        // answers, parted by tabs. Questions 1 to 5 are just enough for one full list, and there
        // is no 99, which a later case relies on.
        core::CGameDataMgr::instance().storeTable(
            "readQuestionBank.ver",
            "1\t0\tTea or coffee?\tTea\tCoffee\tNeither\n2\t0\tPick a pet.\tDog\tCat\tFish\n3\t0\tQ3\ta\tb\tc\n"
            "4\t0\tQ4\ta\tb\tc\n5\t0\tQ5\ta\tb\tc\n6\t1\tRetired.\ta\tb\tc\n");
        PatchData::doDestroy();
        RevPatchData::doDestroy();
        Lobby::CLobbyToolbarPingingTipMgr::doDestroy();
        ui::DialogMgr::DoDestroy();
        // The text that the busy box is looked up by. It has to be loaded before a request is
        // refused.
        core::CMessageLibrary::getInstance().SetLibraryTranslation("1149\tThe service is busy.\n");
    }
    void TearDown() override {
        ui::DialogMgr::DoDestroy();
        PatchData::doDestroy();
        RevPatchData::doDestroy();
    }
    static void receive(const Bytes& m) { RevPatchData::Instance().RevPatchSystemData(base::ByteArray(m)); }
    static base::ByteArray reader(const Bytes& m) { return base::ByteArray(m); }
    // Members are built before SetUp and anew for each test, so the link and the log are in place
    // before the first singleton is touched.
    testkit::ServiceLink link;
    // Refers into `link`, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    std::vector<Bytes>& sent = link.sent;
    testkit::LogCapture log;
};

TEST_F(PairingProtocol, RequestsAreWrittenByteByByte) {
    PatchData::ConditionInfo condition;  // any sex, 16 to 55, any sign
    RevPatchData::SetPatchCondition(condition);
    RevPatchData::QueryPersonalPatchInfo("A1");
    RevPatchData::SendAnswer(5, "1,3,2,1,3");
    RevPatchData::QueryQuestionAndResult(0x0102030405ull);
    // The birthday 19990704 is 0x013108B0 and goes out as 01 31 08 B0, between the sex and the
    // star sign. Both texts are counted here because one follows the other.
    RevPatchData::SetPatchInfo({2, 19'990'704, 5, "Ab", "C"});
    RevPatchData::SetPatchSwitch(false);
    RevPatchData::QueryPatchCondition("7");
    // With the service present the refusal step is not needed, so a null one is accepted and the
    // request still goes out.
    RevPatchData::QueryTodayPatchComplete(nullptr);
    // An assertion that ends the test, because the lines below index `sent` up to 7.
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent[0], (Bytes{19, 2, 0, 55, 16, 0})) << "the highest age before the lowest";
    EXPECT_EQ(sent[1], (Bytes{19, 4, 65, 0, 49, 0}));
    EXPECT_EQ(sent[2], concat({{19, 7, 0, 0, 0, 0, 0, 5}, utf16("1,3,2,1,3")}));
    // Two bytes of header and six of pairing number make 8. The nine characters of "1,3,2,1,3"
    // take two bytes each, which makes 18, so there is no room for a count.
    EXPECT_EQ(sent[2].size(), 8u + 18u);
    // The number fills five bytes and the field has six, so a 0 leads.
    EXPECT_EQ(sent[3], (Bytes{19, 8, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(sent[4], concat({{19, 1, 2, 0x01, 0x31, 0x08, 0xB0, 5}, counted("Ab"), counted("C")}));
    EXPECT_EQ(sent[5], (Bytes{19, 3, 0}));
    EXPECT_EQ(sent[6], concat({{19, 11}, utf16("7")}));
    EXPECT_EQ(sent[7], (Bytes{19, 14}));
}

TEST_F(PairingProtocol, WithoutTheServiceTheHistoryAndDayStateRunTheCallersStepAndTheRestAreBusyOrDropped) {
    // Dropping the status list is what makes the service count as missing for the four requests
    // below.
    flow::GameServiceStatusList::DoDestory();
    int refused = 0;
    RevPatchData::QueryPatchHistory([&] { ++refused; });
    RevPatchData::QueryTodayPatchComplete([&] { ++refused; });
    // Read right after the calls, with no frame or answer between: the caller's step runs inside
    // the request itself, once for each of the two.
    EXPECT_EQ(refused, 2);
    RevPatchData::QueryTodayPatchResult();  // dropped without a word
    RevPatchData::SetPatchSwitch(true);     // the busy message
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(ui::DialogMgr::CheckMessage("The service is busy.")) << "the busy box of [19, 3]";
}

TEST_F(PairingProtocol, ReadersFillTheRecordsAndARefusalKeepsWhatWasHeld) {
    PatchData& data = PatchData::Instance();
    // After the result 1 and the player come level 7 (0, 7), coins 0x03E8 = 1000, sex 1, the
    // birthday 0x013108B0 = 19990704 and star sign 5, then area and introduction, and last the
    // switch.
    auto profile = reader(concat({{19, 4, 1},
                                  player("100001", "Me"),
                                  {0, 7, 0, 0, 3, 0xE8, 1, 0x01, 0x31, 0x08, 0xB0, 5},
                                  counted("Lisbon"),
                                  counted("Hello"),
                                  {1}}));
    data.ReceivePersonalPatchInfo(profile);
    ASSERT_TRUE(data.m_PlayerInfo && data.m_PlayerIntro);
    EXPECT_EQ(data.m_PlayerInfo->sNickName(), "Me");
    EXPECT_EQ(data.m_PlayerInfo->NowLevel, 7u);
    EXPECT_EQ(data.m_PlayerInfo->Money, 1000u);
    EXPECT_EQ(data.m_PlayerInfo->Switch, 1);
    EXPECT_EQ(data.m_PlayerIntro->Birthday, 19'990'704u);
    EXPECT_EQ(data.m_PlayerIntro->sIntro, "Hello");
    // A result of 0 with no player behind it. The reader has to stop at the result, or it would
    // replace the held profile with bytes that are not one.
    auto refusedProfile = reader({19, 4, 0, 0, 7, 0xDA});
    data.ReceivePersonalPatchInfo(refusedProfile);
    EXPECT_EQ(data.m_PlayerInfo->sNickName(), "Me") << "kept";

    auto today = reader(concat({{19, 5, 1}, record(9, 20'260'101, "900001", 0, 1)}));
    data.ReceiveTodayPatchResult(today);
    ASSERT_TRUE(data.m_TodayPatchInfo);
    EXPECT_EQ(data.m_TodayPatchInfo->RecordNumber, 9u);
    EXPECT_EQ(data.m_TodayPatchInfo->PlayerInfo.sID(), "900001");
    EXPECT_EQ(data.m_TodayPatchInfo->PlayerInfo.Money, 12'345u);
    EXPECT_EQ(data.m_TodayPatchInfo->PlayerIntro.sArea, "Porto");
    // The record was built with 0 for the own flag and 1 for the partner's, so a reader that
    // swapped the two would show 0 here.
    EXPECT_EQ(data.m_TodayPatchInfo->PairHasAnswer, 1);
    EXPECT_EQ(data.m_TodayPatchInfo->PatchValue, 60);

    // The byte after 19, 6 is a count, not a result. The records arrive as 1, 2, 3 with dates
    // 20250120, 20260101 and 20251231, so sorting by date from the newest gives 2, 3, 1.
    auto history = reader(concat({{19, 6, 3},
                                  record(1, 20'250'120, "900002", 1, 1),
                                  record(2, 20'260'101, "900003", 0, 1),
                                  record(3, 20'251'231, "900004", 1, 0)}));
    data.ReceivePatchHistory(history);
    ASSERT_EQ(data.m_PatchHistoryInfo.size(), 3u);
    EXPECT_EQ(data.m_PatchHistoryInfo[0]->RecordNumber, 2u) << "newest date first";
    EXPECT_EQ(data.m_PatchHistoryInfo[2]->RecordNumber, 1u);
    // A count of 0 is a valid answer and empties the list, unlike a refusal, which keeps what was
    // held.
    auto empty = reader({19, 6, 0});
    data.ReceivePatchHistory(empty);
    EXPECT_TRUE(data.m_PatchHistoryInfo.empty());

    // The highest age comes before the lowest, as in the request that sets the condition.
    auto condition = reader(concat({{19, 11, 1}, counted("100001"), {2, 40, 20, 7}}));
    data.ReceivePatchCondition(condition);
    ASSERT_TRUE(data.m_ConditionInfo);
    EXPECT_EQ(data.m_ConditionInfo->MaxAge, 40);
    EXPECT_EQ(data.m_ConditionInfo->MinAge, 20);
    // State 2, then four bytes of time, high byte first: 0x0E8D = 14 * 256 + 141 = 3725.
    auto state = reader({19, 14, 2, 0, 0, 0x0E, 0x8D});
    data.ReceiveTodayPatchComplete(state);
    EXPECT_EQ(data.m_PatchCompleteInfo->Result, 2);
    EXPECT_EQ(data.m_PatchCompleteInfo->NextTime, 3725u);
}

TEST_F(PairingProtocol, QuestionRecordsAreStoredOnlyWithAnswersAndOnlyTheLastOne) {
    PatchData& data = PatchData::Instance();
    auto unanswered = reader(questions(4, "1,2,3,4,5", "", ""));
    data.ReceiveQuestionAndResult(unanswered);
    ASSERT_TRUE(data.m_QuestionResultInfo);
    // Index 1 is the second number of the list, question 2 of the bank, and its second answer is
    // "Cat". The numbers have thus been turned into bank entries while reading.
    EXPECT_EQ(data.m_QuestionResultInfo->QuestionList.m_QuestionItem[1]->m_sAnswer[1], "Cat");
    // Two places hold records: m_QuestionResultInfo is the latest one read, answered or not, while
    // the dictionary takes only one with answers.
    EXPECT_TRUE(data.m_dicQuestionResult.empty());

    auto first = reader(questions(4, "1,2,3,4,5", "1,3,2,1,3", "1,3,2,1,3"));
    auto second = reader(questions(5, "5,4,3,2,1", "1,1,1,1,1", "2,2,2,2,2"));
    data.ReceiveQuestionAndResult(first);
    data.ReceiveQuestionAndResult(second);
    // Storing pairing 5 replaces pairing 4, so looking up 4 below finds nothing.
    EXPECT_EQ(data.m_dicQuestionResult.size(), 1u);
    EXPECT_EQ(data.GetQuestionResultInfo(4), nullptr);
    ASSERT_NE(data.GetQuestionResultInfo(5), nullptr);

    // A refusal stores nothing new and keeps the record held.
    auto refused = reader({19, 8, 0, 0, 7, 0xDB});
    data.ReceiveQuestionAndResult(refused);
    EXPECT_EQ(data.m_QuestionResultInfo->RecordNumber, 5u);
}

TEST_F(PairingProtocol, AStoredRecordIsHandedOutOnlyWhenWhole) {
    // In place of an invented record with no partner's answers: none, with a warning.
    struct Case {
        const char* numbers;
        const char* mine;
        const char* theirs;
        bool whole;
    };
    // The first row is whole and each later one breaks a single rule. A whole record has five
    // questions known to the bank and five answers from each side, each answer from 1 to 3.
    const Case cases[] = {
        {"1,2,3,4,5", "1,3,2,1,3", "3,2,1,3,2", true},
        {"1,2,3,4,5", "1,3,2,1,3", "", false},            // the partner has not answered
        {"1,2,3,4,99", "1,3,2,1,3", "1,1,1,1,1", false},  // a number the bank lacks
        {"1,2,3,4", "1,3,2,1", "1,1,1,1", false},         // four questions
        {"1,2,3,4,5", "1,3,2,1,4", "1,1,1,1,1", false},   // an answer 4
        {"1,2,3,4,5", "1,3,2,1,x", "1,1,1,1,1", false},
    };
    for (const Case& c : cases) {
        // Every case uses number 6 and the whole one comes first, so the later rows also show that
        // its record is not handed out again in their place.
        auto m = reader(questions(6, c.numbers, c.mine, c.theirs));
        PatchData::Instance().ReceiveQuestionAndResult(m);
        EXPECT_EQ(PatchData::Instance().GetQuestionResultInfo(6) != nullptr, c.whole) << c.numbers << " " << c.mine;
    }
    EXPECT_EQ(PatchData::Instance().GetQuestionResultInfo(77), nullptr);
    EXPECT_TRUE(log.contains("no stored questions and answers of pairing 77"));
    // Places with no answer are filled with 0 up to five, and those given keep their position.
    EXPECT_EQ(PatchData::GetAnswer("3,1"), (std::array<int, 5>{3, 1, 0, 0, 0}));
}

TEST_F(PairingProtocol, NoticesLightTheDotWithoutAPageAndAnswersReachOnlyALiveController) {
    // Handled without a controller: it sets the dispatcher's own tip as well as the toolbar's dot,
    // so the notice shows before the page has been opened.
    receive({19, 13});
    EXPECT_TRUE(RevPatchData::Instance().PatchTip());
    EXPECT_TRUE(Lobby::CLobbyToolbarPingingTipMgr::getToolBarUpTip(Lobby::E_LOBBY_PINYING::PATCH_FRIEND));
    receive({19, 14, 0, 0, 0, 0, 1});  // no controller: dropped

    engine::World world;
    engine::Object& page = world.createObject("Page");
    auto& controller = page.addComponent<FakeController>();
    RevPatchData::Instance().Init(controller);
    // Sixteen messages and thirteen calls: 0, 15 and 99 have no handler and are passed over. 13 is
    // left out because it goes to the dot and not to the controller.
    for (uint8_t sub : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 0, 15, 99}) receive({19, sub, 1});
    EXPECT_EQ(controller.calls,
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8@0", "9", "10", "11", "12", "14"}));
    // The page is gone: a controller destroyed counts as unbound.
    world.destroyImmediate(page);
    // `controller` refers to a destroyed component from here on, so the test asks the dispatcher
    // instead of reading `calls`.
    receive({19, 8, 1});
    EXPECT_EQ(RevPatchData::Instance().controller(), nullptr);

    // The tip lit by the first message has lasted through binding and losing the page. Only
    // dropping the singleton clears it, so one player's notice does not carry over to the next
    // login.
    RevPatchData::doDestroy();  // the per-login reset
    EXPECT_FALSE(RevPatchData::Instance().PatchTip());
}

}  // namespace
