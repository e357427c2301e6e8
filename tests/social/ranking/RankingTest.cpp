// The world ranking's cache and replies, the jackpot pushes and counters, and the time-left texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "social/ranking/CWorldRankMgr.h"
#include "social/ranking/JPMgr.h"
#include "social/ranking/WorldRankView.h"
#include "testkit/LoadingOverlay.h"
#include "testkit/LogCapture.h"
#include "testkit/ServiceLink.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace {

using base::Bytes;
using Social::CWorldRankMgr;
using Social::JPMgr;
using Social::JPView;
using Social::WorldRankView;

// A player record as every list carries it: id, account, nickname (counted texts), head, frame, online, VIP.
void record(base::ByteArray& m, const std::string& id) {
    m.writeS(id, true);
    m.writeS("1@" + id, true);
    m.writeS("P" + id, true);
    for (int b : {3, 0, 255, 1}) m.writeByte(b);
}
// Writes the lowest `bytes` bytes of the value, most significant first: put(m, 3600, 3) appends 0,
// 14, 16. Higher bytes are dropped without notice, so the width must match the field the reader
// expects.
void put(base::ByteArray& m, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) m.writeByte(int((value >> (8 * i)) & 0xff));
}

// [253, 100 + page, 1, seconds left, count, entries (rank, record, score, prize), own standing].
base::ByteArray pageReply(int page, uint32_t left, int count, int ownRank) {
    // The second byte carries the page as 100 + page, and the third is the kind of reply, where 1
    // means page data.
    base::ByteArray m(Bytes{253, uint8_t(100 + page), 1});
    put(m, left, 3);
    m.writeByte(count);
    for (int i = 0; i < count; ++i) {
        m.writeByte(i + 1);
        record(m, std::to_string(900 + i));
        // Scores start at 10^12, too large for 32 bits, so a reader that narrows the six-byte
        // field fails. Both score and prize fall by one per place: the fifth entry has prize 4996.
        put(m, 1'000'000'000'000ull - uint64_t(i), 6);
        put(m, 5'000u - uint32_t(i), 4);
    }
    // An empty page carries no own standing at all, and an own rank of 0 is not followed by a
    // score or prize. The reader must make the same two choices or it runs past the end.
    if (count) {
        m.writeByte(ownRank);
        if (ownRank) {
            put(m, 77, 6);
            put(m, 8, 4);
        }
    }
    return base::ByteArray(m.bytes());
}

// Thirty world steps count as one second; the counter tests below depend on this rate.
void seconds(engine::World& world, int n) {
    for (int i = 0; i < n * 30; ++i) world.step(false);
}

// The ranking manager, the jackpot manager and the dialogs are singletons that outlive a test, so
// they are destroyed both before and after each one. Every test thus starts with an empty cache
// and cleared flags.
class Ranking : public ::testing::Test {
protected:
    void SetUp() override {
        CWorldRankMgr::DoDestroy();
        JPMgr::doDestroy();
        ui::DialogMgr::DoDestroy();
        core::CMessageLibrary::getInstance().SetLibraryTranslation("255\tThe ranking is being settled.\n");
    }
    void TearDown() override {
        ui::DialogMgr::DoDestroy();
        CWorldRankMgr::DoDestroy();
        JPMgr::doDestroy();
    }
    testkit::ServiceLink link;
    // A reference into link, not a copy: link must stay declared above it, since members are
    // initialised in order of declaration.
    std::vector<Bytes>& sent = link.sent;
    testkit::LogCapture log;
};

TEST_F(Ranking, PagesAreReadIntoTheCacheWithTheirTopThreeAndOwnStanding) {
    CWorldRankMgr& ranking = CWorldRankMgr::_instance();
    // A reply with no players still creates the page's data, with an own rank of 0 and three null
    // slots, so the cache can tell an empty page from one that was never received.
    ranking.ReceiveData(pageReply(1, 0, 0, 0));
    auto empty = ranking.data().m_LastDayData;
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->m_listWorldRankPacket.empty());
    EXPECT_EQ(empty->m_PlayerData.m_iRank, 0);
    EXPECT_EQ(empty->m_PlayerData.m_ulScore, 0u);
    for (const auto& slot : empty->m_AryTopThreeData) EXPECT_FALSE(slot);

    ranking.ReceiveData(pageReply(0, 3'600, 5, 2));
    auto today = ranking.data().m_ToDayData;
    ASSERT_TRUE(today);
    ASSERT_EQ(today->m_listWorldRankPacket.size(), 5u);
    EXPECT_EQ(today->m_listWorldRankPacket[4]->m_sPlayerID(), "904");
    EXPECT_EQ(today->m_listWorldRankPacket[0]->m_iScore, 1'000'000'000'000ull) << "48-bit scores";
    EXPECT_EQ(today->m_listWorldRankPacket[1]->m_iPrize, 4'999u);
    // The slot and the list hold the same shared entry, so this compares pointers, not contents.
    EXPECT_EQ(today->m_AryTopThreeData[2], today->m_listWorldRankPacket[2]);
    EXPECT_EQ(today->m_PlayerData.m_iRank, 2);
    EXPECT_EQ(today->m_PlayerData.m_ulScore, 77u);
    EXPECT_EQ(today->m_PlayerData.m_uiPrize, 8u);
    EXPECT_EQ(ranking.data().m_dailyDataCountdown._iCountdownSec(), 3'600u);
    EXPECT_EQ(ranking.data().m_NowRankData, today) << "the last page received is the one shown";

    ranking.ReceiveData(pageReply(4, 10, 2, 0));  // a sub past the four pages changes none
    EXPECT_EQ(ranking.data().m_NowRankData, today);
}

TEST_F(Ranking, OnlyPagesMissingOrRunOutAreAskedAndUpdatesDropTheCacheWhenNothingShowsIt) {
    CWorldRankMgr& ranking = CWorldRankMgr::_instance();
    ranking.OnChangePageEvent(1);
    EXPECT_EQ(sent, (std::vector<Bytes>{{253, 101}}));
    ranking.ReceiveData(pageReply(1, 0, 1, 0));
    // Both replies carry zero seconds left, yet that makes today's page alone out of date;
    // yesterday's has no period still running and stays valid.
    ranking.ReceiveData(pageReply(0, 0, 1, 0));  // today's period has already run out
    sent.clear();
    ranking.OnChangePageEvent(1);
    ranking.OnChangePageEvent(0);
    EXPECT_EQ(sent, (std::vector<Bytes>{{253, 100}})) << "yesterday cached; today asked again";
    EXPECT_EQ(ranking.m_iType, 0);

    // Kind 2 announces new data and has no body. What happens to the cache depends on
    // m_bShowRanking: it is dropped at once when false, and marked through m_bClearFlag when true.
    ranking.ReceiveData(base::ByteArray(Bytes{253, 100, 2}));
    EXPECT_FALSE(ranking.data().m_LastDayData) << "not shown: the cache goes at once";
    ranking.ReceiveData(pageReply(1, 0, 1, 0));
    // The flag is set by hand, without a view, because the handling of the update looks at the
    // flag alone.
    ranking.m_bShowRanking = true;
    ranking.ReceiveData(base::ByteArray(Bytes{253, 100, 2}));
    EXPECT_TRUE(ranking.data().m_LastDayData) << "shown: kept until the next opening";
    EXPECT_TRUE(ranking.m_bClearFlag);
}

TEST_F(Ranking, ASettledRankingRefusesToOpenAndTheFlagDoesNotOutliveTheView) {
    CWorldRankMgr& ranking = CWorldRankMgr::_instance();
    // With settlement on, openRank returns before it sets m_bShowRanking, so the refusal leaves no
    // half-open state behind.
    ranking.m_bRankingSettlement = true;
    ranking.openRank();
    EXPECT_FALSE(ranking.m_bShowRanking);

    ranking.m_bRankingSettlement = false;
    ranking.openRank();
    EXPECT_TRUE(ranking.m_bShowRanking) << "asked for";
    EXPECT_FALSE(ranking.bIsShowRank()) << "but not on screen until its view exists: the home button leaves";

    engine::World world;
    engine::Object& root = world.createObject("Ranking");
    auto* view = &root.addComponent<WorldRankView>();
    // Two steps make the ranking count as shown: openRank sets the request flag, and viewCreated
    // registers the view. bIsShowRank turns true after the second.
    ranking.viewCreated(view);
    EXPECT_TRUE(ranking.bIsShowRank());
    // The view is destroyed directly, without a close call on the manager, so the clearing of both
    // states must come from the view's own end.
    world.destroyImmediate(root);
    EXPECT_FALSE(ranking.bIsShowRank());
    EXPECT_FALSE(ranking.m_bShowRanking) << "a view that goes however it goes clears the flag";
}

TEST_F(Ranking, RepliesOfAnyOtherKindEndTheWaitAndAreReportedWhenUnexpected) {
    CWorldRankMgr& ranking = CWorldRankMgr::_instance();
    ranking.ReceiveData(base::ByteArray(Bytes{253, 100, 7}));
    EXPECT_FALSE(ranking.data().m_ToDayData);
    EXPECT_TRUE(log.contains("unknown kind"));
}

TEST_F(Ranking, AReplyThatCannotBeReadStillEndsTheWaitOfItsRequest) {
    engine::registerSceneTypes();
    engine::registerGfxTypes();
    engine::registerUiTypes();
    ui::registerWidgetTypes();
    ui::registerDialogTypes();
    testkit::TemplateShelf shelf;
    engine::World world;
    testkit::installLoadingOverlay(world.createObject("Start"), shelf);
    world.step(false);
    CWorldRankMgr& ranking = CWorldRankMgr::_instance();
    const Bytes page = pageReply(0, 3'600, 5, 2).bytes();
    // The 12-byte cut keeps the 8 bytes up to the first entry's rank and ends inside that player's
    // record; the single byte lacks even the page number. The wait must end both when reading
    // fails in the middle and when it fails at the start.
    for (const Bytes& cut : {Bytes(page.begin(), page.begin() + 12), Bytes{253}}) {
        ui::UILoading::ShowSimple(0);  // as the page's request put it up
        ASSERT_TRUE(ui::UILoading::IsShow());
        // Whether ReceiveData throws is left open here; what counts is that the overlay is down
        // afterwards on either path.
        try {
            ranking.ReceiveData(base::ByteArray(cut));
        } catch (const std::exception&) {
            // the reading's error: the dispatcher drops the message
        }
        EXPECT_FALSE(ui::UILoading::IsShow()) << cut.size() << " bytes";
    }
}

TEST_F(Ranking, JackpotPushesWaitForAPanelAndSetTheSettlingFlag) {
    // After the kind byte come two six-byte amounts, weekly then daily: 0x12D687 is 1,234,567, and
    // the second is 0.
    base::ByteArray amounts(Bytes{253, 99, 1, 0, 0, 0, 0x12, 0xD6, 0x87, 0, 0, 0, 0, 0, 0});
    JPMgr::_instance().ReceiveData(amounts);
    EXPECT_FALSE(CWorldRankMgr::_instance().m_bRankingSettlement);
    base::ByteArray settling(Bytes{253, 99, 0});
    JPMgr::_instance().ReceiveData(settling);
    EXPECT_FALSE(CWorldRankMgr::_instance().m_bRankingSettlement) << "no panel yet: dropped";

    // Initial is what makes the manager accept pushes, even with a null view: the same settling
    // message that was dropped above now takes effect.
    JPMgr::_instance().Initial(nullptr);
    JPMgr::_instance().ReceiveData(settling);
    EXPECT_TRUE(CWorldRankMgr::_instance().m_bRankingSettlement);
    EXPECT_FALSE(JPMgr::_instance().data()->m_JPMoneyData);
    // An amounts push ends the settling state, so the two kinds of push switch the ranking
    // manager's flag on and off.
    JPMgr::_instance().ReceiveData(amounts);
    EXPECT_FALSE(CWorldRankMgr::_instance().m_bRankingSettlement);
    ASSERT_TRUE(JPMgr::_instance().data()->m_JPMoneyData);
    EXPECT_EQ(JPMgr::_instance().data()->m_JPMoneyData->m_lWeeklyJP, 1'234'567);
    EXPECT_EQ(JPMgr::_instance().data()->m_JPMoneyData->m_lDailyJP, 0);
    EXPECT_EQ(JPView::amountText(1'234'567), "1,234,567");
    // Zero has a text of its own, the single letter s, and is not formatted as a digit.
    EXPECT_EQ(JPView::amountText(0), "s");
}

TEST_F(Ranking, CountersRunInWholeCoinsAndRestartFromTheAmountOnShow) {
    engine::World world;
    engine::Object& host = world.createObject("Panel");
    auto* panel = &host.addComponent<JPView>();
    // The weekly amount lies just under 2^48, where neighbouring float values are 16,777,216
    // apart. A counter kept in float would lose the whole climb of 600 that follows.
    panel->SetUp(Social::JPMoneyData{281'474'976'710'000, 5});
    EXPECT_EQ(panel->weeklyShown(), 281'474'976'710'000) << "the first amounts show at once";
    // Both counters climb by 600 over sixty seconds, so after thirty they should have gained 300:
    // the daily one goes from 5 to about 305.
    panel->UpdateJP(281'474'976'710'600, 605);
    seconds(world, 30);
    EXPECT_NEAR(double(panel->weeklyShown() - 281'474'976'710'000), 300, 2) << "halfway, to the coin";
    EXPECT_NEAR(double(panel->dailyShown()), 305, 2);
    const int64_t shown = panel->dailyShown();
    // The target drops back to 5 while about 305 is on show. The new run starts from there, so
    // thirty seconds later the counter should stand near (305 + 5) / 2 = 155.
    panel->UpdateJP(281'474'976'710'000, 5);
    seconds(world, 30);
    EXPECT_NEAR(double(panel->dailyShown()), double(shown + 5) / 2, 2)
        << "a new push runs a full minute from what was on show";
    // With the thirty seconds before, this makes 61, one past the end of the run, so the amounts
    // must match exactly and no longer within a tolerance.
    seconds(world, 31);
    EXPECT_EQ(panel->dailyShown(), 5);
    EXPECT_EQ(panel->weeklyShown(), 281'474'976'710'000);
}

TEST(RankingTimes, TheWeekShowsDaysAndTheDayFourPairsOfDigits) {
    EXPECT_EQ(WorldRankView::weekTimeText(3 * 86'400 + 4 * 3'600 + 5 * 60 + 6), "3d:04:05:06");
    // The day text keeps a leading pair for the days, so 47,109 seconds reads 00:13:05:09, whereas
    // the week text writes the days as a plain number with a d.
    EXPECT_EQ(WorldRankView::dayTimeText(13 * 3'600 + 5 * 60 + 9), "00:13:05:09");
    EXPECT_EQ(WorldRankView::weekTimeText(0), "0d:00:00:00");
}

}  // namespace
