// The bonus wheel: its reply with short and long forms, the diamond spin's check against the client's figures, the
// amounts on the places, the start angles, and the speed-up page's offers and times.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "activities/ActivitiesTypes.h"
#include "activities/entrance/BonusEntranceView.h"
#include "activities/wheel/CSpecialBonusRoulette.h"
#include "activities/wheel/CWheelGameMgr.h"
#include "activities/wheel/CWheelSpeedUpMgr.h"
#include "assets/bundles/PackLoader.h"
#include "base/ByteArray.h"
#include "core/CoreTypes.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/report/ErrorLogReport.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/fx/FxTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "testkit/LoadingOverlay.h"
#include "testkit/PackedBundles.h"
#include "testkit/PackedScreen.h"
#include "testkit/ServiceLink.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/MsgBoxData.h"
#include "ui/sound/SoundTypes.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace {

using activities::CSpecialBonusRoulette;
using activities::CWheelGameMgr;
using activities::CWheelSpeedUpMgr;
using activities::EWheelItemType;

/// [251, 1, 1, items (type, amount)..., cost (3), odds (1), text].
base::ByteArray wheelReply(const std::vector<int>& amounts, int cost, int odds) {
    base::ByteArray m(base::Bytes{251, 1, 1});
    // Each item takes five bytes: one for the type, here 1 for every item, and four for the
    // amount.
    for (int amount : amounts) {
        m.writeI(1, 1);
        m.writeI(amount, 4);
    }
    // Cost, odds and text follow only a full list of 18 places. A shorter reply ends after its
    // items, so the cost and odds passed in are then not written at all.
    if (amounts.size() == 18) {
        m.writeI(cost, 3);
        m.writeI(odds, 1);
        // One text carries two values split at the comma: the cost as a string, "5", and the
        // banner's name, "wheel".
        m.writeS("5,wheel", true);
    }
    return base::ByteArray(m.bytes());
}

// Builds [251, 21, 1, 0, amount (4), index (1)]. The index has a single byte, which is still room
// enough for places that the wheel lacks, such as 18.
base::ByteArray diamondReply(uint32_t amount, int index) {
    base::ByteArray m(base::Bytes{251, 21, 1, 0});
    m.writeI(static_cast<int>(amount), 4);
    m.writeI(index, 1);
    return base::ByteArray(m.bytes());
}

// Sets up a world with the loading overlay and a link that records what the client sends. The
// managers are reached through static calls and outlive each test, so their state is cleared
// around every one.
class Wheel : public ::testing::Test {
protected:
    // Runs once, before the first test of this fixture, so the types are registered before any
    // world creates a component.
    static void SetUpTestSuite() {
        testkit::registerScreenTypes();
        core::registerCoreTypes();
        activities::registerActivitiesTypes();
    }
    Wheel() {
        testkit::installLoadingOverlay(world.createObject("Start"), shelf);
        world.step(false);
    }
    void SetUp() override {
        // Cleared here as well as in TearDown, so that a test starts without a wheel or a waiting
        // dialog whatever ran before it.
        CWheelGameMgr::resetForTests();
        ui::DialogMgr::Clear();
    }
    void TearDown() override {
        CWheelGameMgr::resetForTests();
        ui::DialogMgr::Clear();
        core::CPlayerMgr::instance().m_byteArraySpeedUpInfo = base::ByteArray();
        core::CMessageLibrary::ClearLibrary();
    }

    // Members are destroyed in reverse order, so the shelf handed to the overlay's installer
    // outlives the world in which the overlay lives.
    testkit::TemplateShelf shelf;
    engine::World world;
    testkit::ServiceLink link{std::nullopt};
    // An alias of the link's own list, so it must be declared after link. Clearing it clears the
    // record itself.
    std::vector<base::Bytes>& sent = link.sent;
};

/// [251, 10, n, days..., prices (2)..., sales...].
base::ByteArray offers(const std::vector<std::array<int, 3>>& list) {
    base::ByteArray m(base::Bytes{251, 10, static_cast<uint8_t>(list.size())});
    // The reply is laid out by column, not by offer. {{1, 10, 0}, {3, 25, 10}} gives the count 2,
    // then the days 1 and 3, then the prices 10 and 25 in two bytes each, then the sales 0 and 10.
    for (const auto& offer : list) m.writeI(offer[0], 1);
    for (const auto& offer : list) m.writeI(offer[1], 2);
    for (const auto& offer : list) m.writeI(offer[2], 1);
    return base::ByteArray(m.bytes());
}

// Returns the first waiting dialog record that is a message box, or null if there is none. The
// shared pointer keeps the box's data alive while a test calls its events.
std::shared_ptr<ui::MsgBoxData> waitingBox() {
    for (const auto& record : ui::DialogMgr::waiting())
        if (auto found = std::dynamic_pointer_cast<ui::MsgBoxData>(record)) return found;
    return nullptr;
}

TEST_F(Wheel, AFullReplyGivesTheDiamondWheelItsOddsAndShortRepliesDrawFromAFullPoolEachTime) {
    CWheelGameMgr& mgr = CWheelGameMgr::Instance();
    std::vector<int> amounts;
    for (int i = 0; i < 18; ++i) amounts.push_back(100 * (i + 1));
    mgr.initWheelData(wheelReply(amounts, 5, 2));
    const auto& wheel = *mgr.m_nomalWheelData();
    EXPECT_EQ(wheel.m_iDiamondWheelCost, 5);
    EXPECT_EQ(wheel.m_sSpecalCostFormServer, "5");
    EXPECT_EQ(wheel.m_sBanerNameFormServer, "wheel");
    // The money is the odds times the place's amount: place 3 holds 400, which gives 800.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(wheel.getDiamondWheelMoney(i), 2 * 100 * (i + 1));

    // Short replies: the missing places come from the fallback pool, drawn without repeats within a reply, and the
    // pool is full again for every reply (the 19th draw of a run does not fail).
    for (int reply = 0; reply < 3; ++reply) {
        mgr.initWheelData(wheelReply({777}, 0, 0));
        std::set<int> seen;
        const auto& shortWheel = *mgr.m_nomalWheelData();
        EXPECT_EQ(shortWheel.m_listDataItem[0].m_iVaule, 777);
        // Place 0 is left out because it holds the 777 that was sent. A set drops duplicates, so
        // 17 values from 17 places mean that no draw was repeated. Three replies take 51 draws,
        // and the 19th falls within the second.
        for (int i = 1; i < 18; ++i) seen.insert(shortWheel.m_listDataItem[i].m_iVaule);
        EXPECT_EQ(seen.size(), 17u) << "reply " << reply;
        EXPECT_EQ(shortWheel.getDiamondWheelMoney(3), 0) << "odds read as 0";
    }
}

TEST_F(Wheel, AReplyThatCannotBeReadOpensNoWheelAndAsksForTheCountsItPaid) {
    CWheelGameMgr& mgr = CWheelGameMgr::Instance();
    std::vector<int> amounts(18, 100);
    // A good wheel is loaded first, so that the null check below shows the old one being dropped
    // and not merely a wheel that never was.
    mgr.initWheelData(wheelReply(amounts, 5, 2));
    base::Bytes spoilt = wheelReply(amounts, 5, 2).bytes();
    for (size_t i = 3; i < spoilt.size(); ++i) spoilt[i] = 0xFF;  // its text now longer than the reply
    // The overlay as the entrance's request put it up.
    ui::UILoading::ShowSimple();
    // Emptied so that the comparison at the end covers just what the failed read sends.
    sent.clear();
    // The exception still reaches the caller, so the wheel, the overlay and the request for the
    // counts must all be dealt with before it leaves initWheelData.
    EXPECT_ANY_THROW(mgr.initWheelData(base::ByteArray(spoilt)));
    EXPECT_EQ(mgr.m_nomalWheelData(), nullptr) << "no wheel of the reply before";
    EXPECT_FALSE(ui::UILoading::IsShow());
    EXPECT_EQ(sent, std::vector<base::Bytes>{base::Bytes({10, 255})});
}

TEST_F(Wheel, TheDiamondSpinTurnsOnlyWhenTheServersAmountIsTheClientsOwnFigure) {
    auto& reporter = world.createObject("Reports").addComponent<core::ErrorLogReport>();
    auto& view = world.createObject("Wheel").addComponent<CSpecialBonusRoulette>();
    CWheelGameMgr& mgr = CWheelGameMgr::Instance();
    std::vector<int> amounts(18, 1000);
    // Place 3 differs from all the others, so a figure taken from a neighbouring place would be
    // 2000 and not 600.
    amounts[3] = 300;
    mgr.initWheelData(wheelReply(amounts, 5, 2));
    mgr.registerView(&view);
    const auto reportedAs = [&](const std::string& content) {
        // Compares the end of the entry, so whatever the reporter puts in front of the content
        // does not matter.
        for (const std::string& entry : reporter.reports())
            if (entry.ends_with(" " + content + "\tCWheelGameMgr")) return true;
        return false;
    };

    mgr.setDiamondSpinData(diamondReply(601, 3));
    EXPECT_EQ(view.diamondResult(), -1) << "a figure that differs turns nothing";
    EXPECT_TRUE(reportedAs("鑽石輪盤封包比對錯誤!! C : 600 ,S : 601"));
    // The places run from 0 to 17, so 18 is the first one past the end. With the amount 0, a
    // missing place counted as worth nothing would seem to match, yet it must be refused too.
    mgr.setDiamondSpinData(diamondReply(0, 18));
    EXPECT_EQ(view.diamondResult(), -1) << "a place the wheel lacks is a mismatch, never an item";
    // The index from the reply is kept even when the spin is refused.
    EXPECT_EQ(mgr.m_iDiamondResultIndex(), 18);
    EXPECT_EQ(reporter.reported(), 2u);

    mgr.setDiamondSpinData(diamondReply(600, 3));
    EXPECT_EQ(view.diamondResult(), 3) << "odds 2 on place 3's 300";
    EXPECT_EQ(reporter.reported(), 2u) << "and nothing is reported";

    // Too few diamonds: nothing goes out.
    core::CPlayerMgr::instance().set_iGamePoint(4);
    // The wheel costs 5 and the player has 4. The overlay must stay down as well, since no reply
    // would come to a request that was not sent.
    mgr.onDiamondSpin();
    EXPECT_FALSE(ui::UILoading::IsShow());
    EXPECT_TRUE(sent.empty());
    // The view was registered by its address and goes with the world, while the manager stays.
    mgr.unRegisterView();
}

TEST_F(Wheel, TheSpeedUpPageRowsTheOffersAndBuysTheOneConfirmed) {
    ASSERT_NE(std::getenv("MARLOWEN_PACKED"), nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
    auto assets = engine::BundleAssets::create();
    for (const char* name : {"kit", "prewheelspeedup"})
        if (auto bundle = testkit::openPacked(name)) assets->add(bundle);
    auto pageTemplate = assets->templateOf("prewheelspeedup");
    ASSERT_TRUE(pageTemplate);
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    // Set before the page is created, because its first rows come from these bytes without any
    // pushed list.
    player.m_byteArraySpeedUpInfo = offers({{1, 10, 0}, {3, 25, 10}, {7, 50, 20}});
    // Each line is a number, a tab and the text. A single day takes message 1218, and more days
    // take 1219.
    core::CMessageLibrary::getInstance().SetLibraryTranslation("1218\tday\n1219\tdays");
    world.instantiate(*pageTemplate);
    world.step(false);
    CWheelSpeedUpMgr* page = CWheelSpeedUpMgr::instance();
    ASSERT_NE(page, nullptr);
    const auto words = [](const engine::Object& row, const char* path) {
        return row.findChild(path)->getComponent<UITools::UIModifiedCharGenerator>()->_sWords();
    };
    struct Row {
        int days, price;
        const char *sale, *dayWord;
        float y;
    };
    // The rows hang 90 units apart, so row i stands at -90 * i.
    const Row rows[] = {{1, 10, "0%", "day", 0}, {3, 25, "10%", "days", -90}, {7, 50, "20%", "days", -180}};
    ASSERT_EQ(page->items().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const engine::Object& row = page->items()[i]->object();
        EXPECT_EQ(words(row, "Days"), std::to_string(rows[i].days)) << "row " << i;
        EXPECT_EQ(words(row, "BtnBuy/Price"), std::to_string(rows[i].price)) << "row " << i;
        EXPECT_EQ(words(row, "Sale/Value"), rows[i].sale) << "row " << i;
        EXPECT_EQ(row.findChild("DaysLabel")->getComponent<engine::Text>()->text(), rows[i].dayWord);
        EXPECT_FLOAT_EQ(row.transform().localPosition().y, rows[i].y) << "row " << i;
    }

    // A pushed list of two rewrites the first two rows and leaves the third.
    CWheelSpeedUpMgr::revSpeedUpInfo(offers({{2, 15, 5}, {14, 90, 30}}));
    ASSERT_EQ(page->items().size(), 3u);
    EXPECT_EQ(page->items()[1]->days(), 14);
    EXPECT_EQ(words(page->items()[1]->object(), "Sale/Value"), "30%");
    EXPECT_EQ(page->items()[2]->days(), 7);

    // Buying asks first: cancel sends nothing, OK sends the row's days.
    page->items()[2]->object().findChild("BtnBuy")->getComponent<engine::Button>()->click();
    auto question = waitingBox();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->_SMsgBoxInfo().m_eType, ui::EMsgBoxType::MsgBoxType_OkCancel);
    // The cancel event may be empty and is tested before the call, whereas a box that asks to buy
    // must have an OK event.
    if (question->_SMsgBoxInfo().m_CancelEvent) question->_SMsgBoxInfo().m_CancelEvent();
    EXPECT_TRUE(sent.empty());
    question->_SMsgBoxInfo().m_OkEvent();
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{251, 11, 7}}));

    // The time a running speed-up has left, and its tip gone once it has run out.
    player.set_iEndSpeedUpSec(3725);
    CWheelSpeedUpMgr::updateEndtime();
    EXPECT_TRUE(page->timeTipShown());
    EXPECT_EQ(page->object().findChild("Window/Left/Time")->getComponent<UITools::UIModifiedCharGenerator>()->_sWords(),
              "01:02:05");
    player.set_iEndSpeedUpSec(0);
    CWheelSpeedUpMgr::updateEndtime();
    EXPECT_FALSE(page->timeTipShown());
}

TEST_F(Wheel, TheSpeedUpOffersAreAskedForOnceALoginUnderTheOverlay) {
    // With no offers held, entering has to ask the server for them.
    core::CPlayerMgr::instance().m_byteArraySpeedUpInfo = base::ByteArray();
    activities::BonusEntranceView::onEnterWheelSpeedUp();
    EXPECT_TRUE(ui::UILoading::IsShow()) << "up until the reply opens the page";
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{251, 10, 0}}));
}

TEST_F(Wheel, TheDialogsPicturesLeaveTheCacheOnceItIsGone) {
    ASSERT_NE(std::getenv("MARLOWEN_PACKED"), nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
    auto assets = engine::BundleAssets::create();
    for (const char* name : {"kit", "prelobbywheelgamecanvas"})
        if (auto bundle = testkit::openPacked(name)) assets->add(bundle);
    AssetBundles::PackLoader::attach(nullptr, assets);
    engine::Object* dialog = nullptr;
    {
        // The template's handle ends with this block, so that afterwards the test itself refers to
        // nothing but the dialog.
        auto made = assets->templateOf("prelobbywheelgamecanvas");
        ASSERT_TRUE(made);
        dialog = &world.instantiate(*made);
    }
    world.step(false);
    // Asks the cache anew at each call, so the same check serves before and after the dialog is
    // destroyed.
    const auto held = [&] { return assets->built("prelobbywheelgamecanvas", "sprites", "wheel-normal"); };
    ASSERT_TRUE(held());
    AssetBundles::PackLoader::bundleAssets().unloadUnused();
    EXPECT_TRUE(held()) << "the open dialog keeps its pictures";
    world.destroy(*dialog);
    // There is no call of unloadUnused this time: the steps after the destruction must clear the
    // pictures by themselves.
    for (int i = 0; i < 3; ++i) world.step(false);
    EXPECT_FALSE(held()) << "nothing uses them once the dialog has gone";
    // The loader is static, so it is detached here and does not carry this test's assets into the
    // next.
    AssetBundles::PackLoader::attach(nullptr, nullptr);
}

TEST(WheelText, AmountsInThousandsAndMillions) {
    // The unit follows from the amount before rounding: 999999 is still below a million, so its
    // 999.999 thousands round to "1,000.0K" and not to "1M". Whole thousands and millions show no
    // decimal.
    const std::pair<int, const char*> cases[] = {{999, "999"},         {1000, "1K"},    {1500, "1.5K"},
                                                 {999999, "1,000.0K"}, {1000000, "1M"}, {2500000, "2.5M"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(activities::wheelAmountText(amount), text) << amount;
}

TEST(SpeedUpText, RemainingTimes) {
    // 90061 s is one day (86400), one hour, one minute and one second. From a day upwards the
    // seconds are left out.
    EXPECT_EQ(CWheelSpeedUpMgr::endTimeText(90'061), "1d:01:01");
    EXPECT_EQ(CWheelSpeedUpMgr::endTimeText(3725), "01:02:05");
    // Below an hour the hours are left out: 125 s is 2 min and 5 s.
    EXPECT_EQ(CWheelSpeedUpMgr::endTimeText(125), "02:05");
    EXPECT_EQ(CWheelSpeedUpMgr::endTimeText(0), "00:00");
}

}  // namespace
