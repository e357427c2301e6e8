// The server banners' model: the settings row and the server's message, the names it refuses, the order of showing,
// the permanent banner's countdown, and a picture that cannot be read.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "activities/banners/Banner.h"
#include "base/ByteArray.h"
#include "core/Hooks.h"
#include "engine/scene/World.h"
#include "testkit/LogCapture.h"
#include "ui/dialog/DialogMgr.h"

namespace {

using activities::Banner;
using activities::BannerDataFormat;
using activities::BannerPtr;
using activities::EBannerDataType;

// One banner as a test writes it into a server message. `picture` is also the name that a test
// later passes to answer(), and `seconds` reaches the message for type 3 alone, so a value given
// with another type is lost.
struct Entry {
    int type;
    std::string picture;
    std::string parameter;
    int seconds = 0;
};

// Lays the entries end to end behind the two leading bytes with no count in front, so a reader has
// to find where each one ends from its own fields. An empty list gives just {251, 13}.
base::ByteArray bannerMessage(const std::vector<Entry>& entries) {
    base::ByteArray m(base::Bytes{251, 13});
    for (const Entry& e : entries) {
        m.writeI(e.type, 1);
        m.writeS(e.picture, true);
        m.writeS(e.parameter, true);
        // A timed entry is three bytes longer than the others, so the type decides where the next
        // entry starts. Three bytes hold up to 16,777,215 seconds; 45 * 60 = 2700 fits easily.
        if (e.type == 3) m.writeI(e.seconds, 3);
    }
    return base::ByteArray(m.bytes());
}

/// Holds back every download the model asks for, so that a test answers each when it likes.
class Banners : public ::testing::Test {
protected:
    // Some tests call this again halfway to get a new model. The hooks are emptied before the
    // handler is added, because a second handler beside the first would note each request twice.
    // `shown` and `nothingLeft` keep their values.
    void SetUp() override {
        Banner::doDestroy();
        ui::DialogMgr::Clear();
        asked.clear();
        pending.clear();
        core::hooks() = {};
        core::hooks().downloadHostFile.add(
            [this](std::string file, std::string folder, base::Callback<core::HostFile> done) {
                asked.push_back(folder + "/" + file);
                // Keyed by the file name alone and kept in the order of asking, since one picture
                // can be asked for twice: when its banner is received and again when it is about
                // to be shown.
                pending[file].push_back(std::move(done));
            });
    }
    // The download handler points at this fixture, so the hooks must let go of it before the
    // fixture is gone.
    void TearDown() override {
        Banner::doDestroy();
        ui::DialogMgr::Clear();
        core::hooks() = {};
    }
    /// Answers the oldest download of `file`; an error when `bytes` is empty.
    void answer(const std::string& file, std::vector<uint8_t> bytes) {
        // A name that was not asked for gets an empty list here, and the assertion then fails with
        // that name. The failure leaves answer() but not the test that called it.
        auto& waiting = pending[file];
        ASSERT_FALSE(waiting.empty()) << file;
        // Copied and taken off the list before it is called, because the model may ask for another
        // picture from inside the callback and so change `pending` meanwhile.
        auto done = waiting.front();
        waiting.erase(waiting.begin());
        // The members of a braced list are worked out in the order written, so `bytes.empty()` is
        // read before `bytes` is moved away.
        core::HostFile reply{.fileName = file, .error = bytes.empty() ? "404" : "", .bytes = std::move(bytes)};
        done(reply);
    }
    /// The model with a view listener that records what it is given to show and when nothing is left.
    void listen() {
        // Stands for the dialog's view waking. If banners are ready by then, adding the listener
        // also starts the first read for display, which is why tests can answer a picture a second
        // time straight after listen().
        Banner::_instance().addDelegateBannerView(
            base::Callback<BannerPtr>(lifetime, [this](BannerPtr b) { shown.push_back(b ? b->m_sImageUrl : "none"); }),
            base::Callback<>(lifetime, [this] { ++nothingLeft; }));
    }

    engine::World world;
    base::Lifetime lifetime;
    // Notes first downloads and reads for display alike, and answer() does not shorten it, so its
    // size shows whether a read for display has begun.
    std::vector<std::string> asked;
    std::map<std::string, std::vector<base::Callback<core::HostFile>>> pending;
    std::vector<std::string> shown;
    int nothingLeft = 0;
};

// A 1 x 1 PNG, so that a read picture decodes.
const std::vector<uint8_t> kPng{0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                                0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                                0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
                                0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
                                0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(BannerData, TheTimeLeftIsMinutesAndSecondsWithMinutesUnbounded) {
    BannerDataFormat timed(EBannerDataType::LIMITED_TIME, "b.png", "", 90);
    // 90 s is 1 * 60 + 30, and one second on leaves 89 s, shown as 01:29. 7200 s is 120 full
    // minutes, since there is no hours part to carry into.
    EXPECT_EQ(timed.m_sTiming, "01:30");
    timed.m_iTiming(1);
    EXPECT_EQ(timed.m_sTiming, "01:29");
    EXPECT_EQ(BannerDataFormat(EBannerDataType::LIMITED_TIME, "b.png", "", 7200).m_sTiming, "120:00");
    EXPECT_EQ(BannerDataFormat(EBannerDataType::ADVERTISING, "a.png", "", 600).m_iTimeLeft, 0)
        << "only a timed banner has seconds";
}

TEST_F(Banners, TheSettingsRowGivesItsEntriesInOrderWithOrWithoutATrailingComma) {
    // The list splits into 0,a.png,x then 3,b.png,y,600 then 6,c.png,u. The timed entry has a
    // fourth field; taken for the next entry's type, it would lose c.png.
    for (const std::string list : {"0,a.png,x,3,b.png,y,600,6,c.png,u", "0,a.png,x,3,b.png,y,600,6,c.png,u,"}) {
        SetUp();
        Banner::_instance().receive(std::vector<std::string>{"banner", list});
        // The settings' pictures are asked for at once, with no call of
        // CheckRevBannerDataAndOpen() as the server's message needs.
        EXPECT_EQ(asked, (std::vector<std::string>{"Banner/a.png", "Banner/b.png", "Banner/c.png"})) << list;
        EXPECT_EQ(Banner::_instance().waiting(), 3u);
    }
    // A short row, or a list that starts with no number, adds nothing.
    SetUp();
    Banner::_instance().receive(std::vector<std::string>{"banner"});
    Banner::_instance().receive(std::vector<std::string>{"banner", "x,a.png,p"});
    EXPECT_TRUE(asked.empty());
}

TEST_F(Banners, TheServersListWaitsForTheArrivalAndDropsNamesThatLeaveTheFolder) {
    testkit::LogCapture log;
    Banner& model = Banner::_instance();
    model.receive(base::ByteArray(base::Bytes{251, 13, 0}));
    model.CheckRevBannerDataAndOpen();
    EXPECT_FALSE(model.hasStoredMessage()) << "a message of 3 bytes is dropped unread";
    EXPECT_TRUE(asked.empty());

    // Two of the eight entries survive. Climbing out, a leading slash, a subfolder, ".." and an
    // empty name are each refused, but their other fields must still be read past, or rush.png
    // behind them would not be found.
    model.receive(bannerMessage({{6, "welcome.png", "https://example.org/news"},
                                 {0, "../../config/settings.ini", ""},
                                 {0, "/etc/passwd", ""},
                                 {0, "sub/inner.png", ""},
                                 {0, "..", ""},
                                 {0, "", ""},
                                 {3, "rush.png", "", 45 * 60},
                                 {6, "welcome.png", "https://example.org/again"}}));
    EXPECT_TRUE(asked.empty()) << "nothing is read before the lobby's arrival";
    model.CheckRevBannerDataAndOpen();
    EXPECT_FALSE(model.hasStoredMessage());
    EXPECT_EQ(asked, (std::vector<std::string>{"Banner/welcome.png", "Banner/rush.png"}))
        << "unsafe names and a second entry of a waiting picture are dropped";
}

TEST_F(Banners, BannersShowInTheOrderTheirPicturesArriveOnceAllHaveArrived) {
    Banner& model = Banner::_instance();
    model.receive(bannerMessage({{0, "a.png", ""}, {5, "b.png", ""}}));
    model.CheckRevBannerDataAndOpen();
    listen();  // The dialog is open already (as after a second arrival).
    answer("b.png", kPng);
    EXPECT_TRUE(shown.empty()) << "a.png still waits";
    answer("a.png", kPng);
    // Two first downloads and one read for display make three. The read is for b.png because it
    // arrived first, although a.png stands first in the message.
    ASSERT_EQ(asked.size(), 3u) << "the first ready banner is read for display";
    EXPECT_EQ(asked.back(), "Banner/b.png");
    answer("b.png", kPng);
    EXPECT_EQ(shown, std::vector<std::string>{"b.png"});
    ASSERT_NE(model.permanent(), nullptr) << "a like invitation becomes the permanent banner";
    EXPECT_FALSE(model.countingDown()) << "it has no countdown";
    // Showing one banner does not start the next: a.png is read again only after this call, and
    // its answer then reaches the listener.
    model.openViewBanner();
    answer("a.png", kPng);
    EXPECT_EQ(shown, (std::vector<std::string>{"b.png", "a.png"}));
    EXPECT_FALSE(model.isNextData());
}

TEST_F(Banners, BannersReadyBeforeTheDialogWakesJoinTheOneDialogOnItsWay) {
    Banner& model = Banner::_instance();
    model.receive(std::vector<std::string>{"banner", "0,a.png,"});
    answer("a.png", kPng);
    ASSERT_EQ(ui::DialogMgr::waiting().size(), 1u) << "the settings' banner asks for the dialog";
    model.receive(bannerMessage({{0, "b.png", ""}}));
    model.CheckRevBannerDataAndOpen();
    answer("b.png", kPng);
    EXPECT_EQ(ui::DialogMgr::waiting().size(), 1u) << "the server's banner waits for the same dialog";
    // The listener arrives after both pictures, so the first read for display starts here, with
    // a.png, which was ready first.
    listen();  // its view wakes
    answer("a.png", kPng);
    EXPECT_EQ(shown, std::vector<std::string>{"a.png"});
    EXPECT_EQ(model.ready(), 1u) << "b.png follows in the same dialog";
}

TEST_F(Banners, AFailedDownloadHoldsEveryBannerBack) {
    Banner& model = Banner::_instance();
    model.receive(bannerMessage({{0, "a.png", ""}, {0, "b.png", ""}}));
    model.CheckRevBannerDataAndOpen();
    listen();
    answer("a.png", kPng);
    // Empty bytes make answer() send an error. b.png then stays among the waiting, and a.png stays
    // ready but unread, as display starts once nothing waits.
    answer("b.png", {});
    EXPECT_EQ(model.waiting(), 1u);
    EXPECT_EQ(model.ready(), 1u);
    EXPECT_EQ(asked.size(), 2u) << "nothing is read for display while a picture is missing";
}

TEST_F(Banners, APictureThatCannotBeReadGivesWayToTheNextAndTheLastOneClosesTheDialog) {
    testkit::LogCapture log;
    Banner& model = Banner::_instance();
    model.receive(bannerMessage({{0, "a.png", ""}, {0, "b.png", ""}}));
    model.CheckRevBannerDataAndOpen();
    answer("a.png", kPng);
    answer("b.png", kPng);
    listen();
    answer("a.png", {1, 2, 3});  // not a picture
    EXPECT_EQ(model.beingRead() ? model.beingRead()->m_sImageUrl : "", "b.png") << "the next one is read at once";
    EXPECT_EQ(nothingLeft, 0);
    answer("b.png", {});
    EXPECT_EQ(model.beingRead(), nullptr);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(nothingLeft, 1) << "with none left the dialog is told to go";
}

TEST_F(Banners, ThePermanentCountdownRunsOutAndStartsAfreshForEachNewBanner) {
    Banner& model = Banner::_instance();
    std::vector<std::string> button;
    // Writes down what the button is told: the time as text, with " like" added for a like
    // invitation, or "none" when there is no permanent banner.
    model.addDelegateBannerUpdata(base::Callback<BannerPtr>(lifetime, [&](BannerPtr b) {
        button.push_back(b ? b->m_sTiming + (b->m_eType == EBannerDataType::FB_PRESS_LIKE ? " like" : "") : "none");
    }));
    EXPECT_EQ(button, std::vector<std::string>{"none"}) << "a new listener hears the current banner at once";
    model.receive(bannerMessage({{3, "one.png", "", 90}, {3, "two.png", "", 90}, {5, "like.png", ""}}));
    model.CheckRevBannerDataAndOpen();
    for (const char* file : {"one.png", "two.png", "like.png"}) answer(file, kPng);

    // Takes the next ready banner directly, without a view listener or a second read of its
    // picture, so this test deals with the countdown alone.
    model.getNextData();
    EXPECT_EQ(button.back(), "01:30");
    model.countdownStep(1.0f);
    EXPECT_EQ(button.back(), "01:29");
    // 1.0 + 29.5 = 30.5 s have passed; whole seconds count, so 90 - 30 = 60 s are left, 01:00.
    model.countdownStep(29.5f);
    EXPECT_EQ(button.back(), "01:00");

    model.getNextData();  // the second timed banner replaces the first
    EXPECT_EQ(button.back(), "01:30") << "the new banner starts from its own full time";
    model.countdownStep(0.4f);
    // Had the first banner's 30.5 s been kept, this would be 30. From zero, 0.4 s is not yet a
    // whole second.
    EXPECT_EQ(model.permanent()->m_iTiming(), 0) << "no seconds of the first banner carry over";

    model.getNextData();  // a like invitation replaces the timed one
    EXPECT_FALSE(model.countingDown());
    model.countdownStep(5.0f);
    ASSERT_NE(model.permanent(), nullptr) << "a like invitation is never counted down";
    EXPECT_EQ(button.back(), "00:00 like");

    // A timed banner alone runs out after its seconds and the button hides.
    SetUp();
    // SetUp() has destroyed the earlier model, so `model` must not be used from here on, and the
    // button's listener has to be added to the new one.
    Banner& fresh = Banner::_instance();
    button.clear();
    fresh.addDelegateBannerUpdata(
        base::Callback<BannerPtr>(lifetime, [&](BannerPtr b) { button.push_back(b ? b->m_sTiming : "none"); }));
    fresh.receive(bannerMessage({{3, "one.png", "", 90}}));
    fresh.CheckRevBannerDataAndOpen();
    answer("one.png", kPng);
    fresh.getNextData();
    // Ninety steps bring the text to 00:00 with the banner still there. It takes one step more to
    // remove it, tell the listener and set the timer back to 0.
    for (int s = 0; s < 90; ++s) fresh.countdownStep(1.0f);
    EXPECT_EQ(button.back(), "00:00");
    fresh.countdownStep(1.0f);
    EXPECT_EQ(button.back(), "none");
    EXPECT_EQ(fresh.permanent(), nullptr);
    EXPECT_FALSE(fresh.countingDown());
    EXPECT_EQ(fresh.timer(), 0.0f);
}

}  // namespace
