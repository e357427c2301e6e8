// The mailbox without its dialog: counts and red dots, lists appended as they come (also before the first count and
// with no mailbox open), senders and friends, the posts' read flags in the preference store, the page count, and
// the reward page's claims: each starts from nothing pending, and a page of customer-service mails sends nothing.
#include <gtest/gtest.h>

#include "activities/rewardbox/CUIRewardBox.h"
#include "base/ByteArray.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "social/SocialTypes.h"
#include "social/friends/CFriendsMgr.h"
#include "social/mail/CMailMgr.h"
#include "social/mail/CMissionRewardsScrollMgr.h"
#include "social/mail/IMail.h"
#include "testkit/TempDir.h"
#include "ui/loading/UILoading.h"

using Mail::CMailMgr;
using Mail::CMailRewardPacket;

namespace {

// One mail as a test describes it. The defaults make a system mail without contents, so a test
// names only the fields it is about.
struct Letter {
    uint64_t number = 1;
    uint32_t message = 5001;
    // Pairs of type and amount, written as one byte and four bytes.
    std::vector<std::pair<int, uint32_t>> contents;
    std::string sender = "SYS";
    std::string param;
};

/// A list or post message from its count on.
base::ByteArray mails(std::initializer_list<Letter> letters) {
    base::ByteArray m;
    // The count is a single byte, so one message holds at most 255 mails.
    m.writeI(static_cast<int>(letters.size()), 1);
    for (const Letter& l : letters) {
        // The mail number takes six bytes, highest first: 11 goes out as 0 0 0 0 0 11. A number
        // must therefore fit in 48 bits.
        for (int shift = 40; shift >= 0; shift -= 8) m.writeByte(static_cast<int>(l.number >> shift));
        m.writeI(static_cast<int>(l.message), 3);
        m.writeI(static_cast<int>(l.contents.size()), 1);
        for (const auto& [type, amount] : l.contents) {
            m.writeI(type, 1);
            m.writeI(static_cast<int>(amount), 4);
        }
        m.writeI(86'400, 4);
        m.writeS(l.sender, true);
        m.writeS(l.param, true);
    }
    return base::ByteArray(m.bytes());
}

base::ByteArray count(int n) {
    base::ByteArray m;
    m.writeI(n, 2);
    return base::ByteArray(m.bytes());
}

bool toolbarDot() {
    return Lobby::CLobbyToolbarPingingTipMgr::getToolBarUpTip(Lobby::E_LOBBY_PINYING::MAIL);
}

// Gives the player's own list, not a copy, so erasing from it in a test changes what the mailbox
// holds.
std::vector<CMailRewardPacket>& rewards() {
    return core::CPlayerMgr::instance().MailData().m_listRewardPacket;
}

class Mailbox : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        Social::registerSocialTypes();
    }
    Mailbox() {
        // The posts' read flags are written to the preferences. A file in a temporary directory
        // keeps them away from the default store and from the next test.
        core::Preferences::reopen(m_home.path() / "prefs.json");
        reset();
    }
    ~Mailbox() override {
        reset();
        // Runs before m_home is destroyed, as members go after the destructor's body, so the store
        // has turned from the temporary file by then.
        core::Preferences::reopen();
    }
    // Used before and after each test, since counts, pending claims and dots are held by objects
    // that outlive the fixture.
    static void reset() {
        core::CGameMgr::_instacne().clear();
        CMailMgr::doDestroy();
        Mail::CReward::doDestroy();
        Mail::CReward::_instance().Reset();
        Lobby::CLobbyToolbarPingingTipMgr::doDestroy();
        activities::CUIRewardBox::reset();
    }
    // The message is taken by value because the entries want a reference they can change, while
    // count() and mails() return temporaries.
    static void receive(base::ByteArray m, void (CMailMgr::*entry)(base::ByteArray&)) {
        (CMailMgr::_instance().*entry)(m);
    }

    testkit::TempDir m_home;
};

}  // namespace

TEST_F(Mailbox, ACountThatDiffersRaisesTheDotsAndAListLongerThanTheCountRaisesThem) {
    receive(count(3), &CMailMgr::ReceiveMailCount);
    EXPECT_TRUE(toolbarDot());
    // Lowered by hand, as if the rewards had been looked at, so that a dot seen after the next
    // count must have been raised by that count.
    CMailMgr::_instance().m_bRewardTip = false;
    receive(count(3), &CMailMgr::ReceiveMailCount);
    EXPECT_FALSE(toolbarDot()) << "an equal count changes nothing";
    receive(count(1), &CMailMgr::ReceiveMailCount);
    EXPECT_TRUE(toolbarDot()) << "a lower count is news too";
    CMailMgr::_instance().m_bRewardTip = false;

    // No mailbox is open: the lists are kept and the counts follow them.
    receive(mails({{1}, {2}}), &CMailMgr::ReceivemMailListData);
    // Two mails against a count of 1: the list is longer than announced, so the count rises to 2
    // and the dots come back.
    EXPECT_EQ(rewards().size(), 2u);
    EXPECT_EQ(CMailMgr::_instance().m_iRewardCount(), 2u);
    EXPECT_TRUE(toolbarDot());
    receive(mails({{3}}), &CMailMgr::ReceivemMailListData);
    EXPECT_EQ(rewards().size(), 3u) << "appended, never merged";
    EXPECT_TRUE(Mail::CReward::_instance().IsGetData());
    // Equal to the three mails held, so it brings no news, yet the mark that the data was fetched
    // is taken back.
    receive(count(3), &CMailMgr::ReceiveMailCount);
    EXPECT_FALSE(Mail::CReward::_instance().IsGetData()) << "every count asks again on the next visit";
}

TEST_F(Mailbox, AListBeforeAnyCountIsKeptInThePlayersMailData) {
    receive(mails({{7, 5001, {{1, 500}}}}), &CMailMgr::ReceivemMailListData);
    ASSERT_EQ(rewards().size(), 1u);
    EXPECT_EQ(rewards()[0].m_listMailContents[0].m_iValue, 500u);
    // rfind from position 0 can match only at the start, so this checks the label and leaves the
    // date after it open.
    EXPECT_EQ(rewards()[0].m_sDate.rfind("到期日：", 0), 0u);
}

TEST_F(Mailbox, SendersSplitAtTheColonAndAFriendsMailShowsTheFriendsNickname) {
    // The sender has to be a friend before the mail arrives, because the nickname is looked up
    // while the list is read.
    base::ByteArray friends(base::Bytes{12, 11, 1});
    friends.writeS("900001", true);
    friends.writeS("1@900001", true);
    friends.writeS("Rosa", true);
    for (int b : {4, 0, 255, 2, 1}) friends.writeByte(b);
    ASSERT_TRUE(Social::CFriendsMgr::onRevFriendInfo(friends));

    // "900001:1@900001" splits into the id 900001 and the account 1@900001. The second sender has
    // no colon, so its account stays empty.
    receive(mails({{1, 5002, {}, "900001:1@900001", "whatever"}, {2, 5002, {}, "900002"}, {3, 5001, {}, "SYS"}}),
            &CMailMgr::ReceivemMailListData);
    ASSERT_EQ(rewards().size(), 3u);
    EXPECT_EQ(rewards()[0].m_sID, "900001");
    EXPECT_EQ(rewards()[0].m_sAccount, "1@900001");
    EXPECT_EQ(rewards()[0].m_sParam, "Rosa") << "the friend's nickname, whatever the server sent";
    ASSERT_TRUE(rewards()[0].m_Info);
    EXPECT_EQ(rewards()[0].m_Info->m_sID, "900001");
    EXPECT_EQ(rewards()[1].m_sAccount, "");
    EXPECT_FALSE(rewards()[1].m_Info) << "a stranger is no friend";
    EXPECT_EQ(core::CPlayerMgr::instance().MailData().m_iDownloadCount, 1);
}

TEST_F(Mailbox, PostsReadTheirFlagsFromThePreferenceStoreAndStoreAnUnknownOneAsUnread) {
    auto& store = core::Preferences::store();
    // The key is the mail number in decimal, and 1 stands for read. Post 12 gets no entry, which
    // is the unknown case.
    store.setInt("11", 1);
    receive(mails({{11, 5101}, {12, 5102}}), &CMailMgr::ReceivePostData);
    auto& posts = core::CPlayerMgr::instance().MailData().m_listPostPacket;
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_TRUE(posts[0].m_bView);
    EXPECT_FALSE(posts[1].m_bView);
    EXPECT_TRUE(store.hasKey("12"));
    // The fallback 7 tells a stored 0 from a missing entry: had nothing been stored, 7 would come
    // back.
    EXPECT_EQ(store.getInt("12", 7), 0);
    EXPECT_TRUE(CMailMgr::_instance().m_bPostTip);
    EXPECT_TRUE(toolbarDot());
    EXPECT_EQ(CMailMgr::_instance().m_iPostCount(), 2u);

    Mail::MailReading::markRead(posts[1]);
    EXPECT_EQ(store.getInt("12"), 1);
    receive(mails({}), &CMailMgr::ReceivePostData);
    EXPECT_EQ(CMailMgr::_instance().m_iPostCount(), 0u) << "an empty push still sets the count";
    // The tip is worked out from the posts held, not from the empty message: 11 was stored as read
    // and 12 has just been marked.
    EXPECT_FALSE(CMailMgr::_instance().m_bPostTip) << "every post held is read";
}

TEST_F(Mailbox, PagesHoldTwentyMails) {
    // The cases sit on both sides of each limit: 20 mails still fill one page, 21 need a second,
    // and 45 make 20 + 20 + 5. No mails at all still give one page.
    const std::pair<uint32_t, int> cases[] = {{0, 1}, {1, 1}, {20, 1}, {21, 2}, {40, 2}, {45, 3}};
    for (const auto& [mails, pages] : cases) EXPECT_EQ(CMailMgr::pagesOf(mails), pages) << mails;
}

TEST_F(Mailbox, EveryClaimStartsFromNothingPendingAndAPageOfCustomerServiceMailsSendsNothing) {
    engine::World world;
    engine::Object& object = world.createObject("contectItem");
    auto& page = object.addComponent<Mail::CMissionRewardsScrollMgr>();
    // Page 1: three mails, the second from customer service.
    receive(mails({{1, 5001, {{1, 100}}}, {2, 40001, {{2, 5}}}, {3, 5001, {{1, 300}, {1, 40}}}}),
            &CMailMgr::ReceivemMailListData);
    page.Show(1);

    // A page claim that is never answered, then a single claim: its acceptance removes that mail alone.
    page.AllReceive(nullptr);
    // Three mails on the page less the one from customer service, message 40001, leaves two to
    // claim.
    EXPECT_EQ(page.pendingPage(), 2u);
    ui::UILoading::Cancel();
    // The argument is a position counted from 0, not a mail number: 2 is the third mail, number 3.
    // That is why numbers 1 and 2 are left after the reply.
    page.Claim(2, nullptr);
    EXPECT_EQ(page.pendingPage(), 0u) << "the unanswered page claim is forgotten";
    EXPECT_EQ(page.pendingSingle(), 2);
    page.OnGetReply(nullptr);
    ASSERT_EQ(rewards().size(), 2u);
    EXPECT_EQ(rewards()[0].m_longMailNum, 1u);
    EXPECT_EQ(rewards()[1].m_longMailNum, 2u);
    // -1 stands for no claim, as 0 would be the first mail.
    EXPECT_EQ(page.pendingSingle(), -1);

    // Only the customer-service mail is left on the page: claiming the page sends nothing and holds nothing.
    page.Show(1);
    // Takes mail 1 straight out of the list, so the page is shown again afterwards to work from
    // what is left.
    rewards().erase(rewards().begin());
    page.Show(1);
    page.AllReceive(nullptr);
    EXPECT_EQ(page.pendingPage(), 0u);
    // No request went out, so no reply would come to end a wait; the loading overlay must not be
    // up.
    EXPECT_FALSE(ui::UILoading::IsShow());
    // An acceptance with nothing pending takes nothing away.
    page.OnGetReply(nullptr);
    EXPECT_EQ(rewards().size(), 1u);
}

TEST_F(Mailbox, AClaimAcceptedAfterTheMailboxClosedTakesTheClaimedMailsFromTheListAndTheCount) {
    receive(count(3), &CMailMgr::ReceiveMailCount);
    receive(mails({{1, 5001, {{1, 100}}}, {2, 5001, {{2, 5}}}, {3, 5001, {{1, 300}}}}),
            &CMailMgr::ReceivemMailListData);
    {
        // The world lives only in this block. Its end destroys the page with the claim still
        // unanswered.
        engine::World world;
        auto& page = world.createObject("contectItem").addComponent<Mail::CMissionRewardsScrollMgr>();
        page.Show(1);
        // Position 1 is the second mail, number 2, the one that must be missing later.
        page.Claim(1, nullptr);
    }  // the mailbox closes before the reply
    // The manager must have let go of the destroyed page, or the reply below would reach for it.
    ASSERT_EQ(CMailMgr::_instance().view(), nullptr);
    // With no page to pass the reply to, the manager removes the mail itself, so the pending claim
    // has to be held outside the page.
    CMailMgr::_instance().OnGetReply();
    EXPECT_FALSE(ui::UILoading::IsShow());
    ASSERT_EQ(rewards().size(), 2u) << "the claimed mail never shows again, to be refused";
    EXPECT_EQ(rewards()[0].m_longMailNum, 1u);
    EXPECT_EQ(rewards()[1].m_longMailNum, 3u);
    EXPECT_EQ(CMailMgr::_instance().m_iRewardCount(), 2u);
    // The first reply used up the claim. Were it still pending, position 1 would now remove mail
    // 3.
    CMailMgr::_instance().OnGetReply();
    EXPECT_EQ(rewards().size(), 2u) << "a second acceptance takes nothing more";
}
