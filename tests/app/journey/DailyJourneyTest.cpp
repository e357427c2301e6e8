// The lobby's daily round in the real client against the practice server: the sign-in stamps day 1, its coins land
// in the wallet, and the next day's arrival after a restart stamps day 2 over the kept day 1; the bonus wheel opens
// from the toolbar's bonus button, turns to its prize, and its diamond stage is left through the question box.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "FreshRun.h"
#include "KeptPlayer.h"
#include "activities/banners/Banner.h"
#include "activities/banners/BannerView.h"
#include "activities/rewardbox/CUIRewardBox.h"
#include "activities/signin/CSignRewardControl.h"
#include "activities/signin/CSignRewardMgr.h"
#include "activities/wheel/CSpecialBonusRoulette.h"
#include "activities/wheel/CWheelGameMgr.h"
#include "activities/wheel/CWheelSpeedUpMgr.h"
#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "core/player/CPlayerMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/System.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/UIMsgBox.h"

namespace {

using app::Journey;

constexpr double kBundleSeconds = 120;

// The limit counts frames at 30 a second: the default 3000 is 100 seconds, and 30 * 120 is two
// minutes. Running out of time only returns false, so the caller has to check the result.
template <class F>
bool frameUntil(Journey& game, F done, int limit = 3000) {
    return game.until(done, limit / 30.0);
}

using app::signedIn;

class DailyJourney : public FreshRun {
protected:
    // ASSERT_TRUE returns from the function it stands in, which must therefore be void. It leaves
    // this helper, not the test that called it.
    void firstLogin(Journey& game) { ASSERT_TRUE(guestSignsIn(game, signedIn)); }
};

// Two clients run one after the other on the same home. The inner block ends the first before the
// second starts, so day 2 can only build on what was saved.
TEST_F(DailyJourney, DayOneIsStampedAndPaidAndTheNextDaysArrivalKeepsIt) {
    settings("practice-sign-in = on\npractice-day-seconds = 1\n");
    Journey::Options options;
    options.client.home = home;
    {
        Journey game(options);
        firstLogin(game);
        game.waitFor("Days/PrizeItem1", kBundleSeconds);
        EXPECT_EQ(activities::CSignRewardMgr::_instance()._byteLoginDays(), 1);
        // Read before the press, so the check is on the gain and does not depend on what a new
        // guest starts with.
        const uint32_t before = core::CPlayerMgr::instance()._iMoney();
        game.waitFor("Window/BtnCollect", 20).frames(6).press("Window/BtnCollect");
        ASSERT_TRUE(frameUntil(game, [&] { return core::CPlayerMgr::instance()._iMoney() == before + 5'000; }))
            << "day 1's 5,000 coins land in the wallet";
        // The block's end closes the client, so the collection has to be settled first.
        ASSERT_TRUE(frameUntil(game, [] { return !activities::CSignRewardMgr::_instance().sent(); }));
        EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
        // The second run has no guest steps and only waits to be signed in; it gets there through
        // this setting, which is kept in the home.
        core::CSysSettingsMgr::LoadSettings().eAutoLogin(core::EAutoLogin::AUTO);
    }
    // A practice day of one second is every login's own: the next arrival is the next day however soon it comes.
    Journey again(options);
    ASSERT_TRUE(frameUntil(again, signedIn));
    again.waitFor("Days/PrizeItem2", kBundleSeconds);
    EXPECT_EQ(activities::CSignRewardMgr::_instance()._byteLoginDays(), 2) << "the server kept day 1";
    auto* dialog = again.client().world().findObjectOfType<activities::CSignRewardControl>();
    ASSERT_NE(dialog, nullptr);
    // Slots count from 0, days from 1: slot(0) is day 1.
    EXPECT_TRUE(dialog->slot(0)->markShown()) << "day 1 shows its stamp";
    EXPECT_TRUE(again.loggedErrors().empty()) << again.loggedErrors().front();
}

// Each pass of the loop is a whole client run on the same home, closed at the end of the pass, and
// each login is a new day. The fifth run, after the loop, meets the box.
TEST_F(DailyJourney, FiveDaysInARowBringTheMysteryBoxWhichOpensToItsPrize) {
    settings("practice-sign-in = on\npractice-day-seconds = 1\n");
    Journey::Options options;
    options.client.home = home;
    for (int day = 1; day <= 4; ++day) {
        Journey game(options);
        if (day == 1) {
            firstLogin(game);
        } else {
            ASSERT_TRUE(frameUntil(game, signedIn)) << "day " << day;
        }
        game.waitFor("Days/PrizeItem" + std::to_string(day), kBundleSeconds);
        // An ASSERT, because every later day builds on this count; one day missed would make the
        // following failures misleading.
        ASSERT_EQ(activities::CSignRewardMgr::_instance()._byteLoginDays(), day);
        // Copied before the press, so the reward box below is compared with what the dialog
        // offered.
        const UIRewardBox::SRewardItem prize = activities::CSignRewardMgr::_instance().getSignRewardItem();
        game.readyFor("Window/BtnCollect", 20).press("Window/BtnCollect");
        ASSERT_TRUE(frameUntil(game, [] { return !activities::CSignRewardMgr::_instance().sent(); })) << "day " << day;
        if (prize.type == UIRewardBox::ERewardType::LOTTERY_TICKET) {
            // Day 4's lotto tickets come through the reward box.
            game.readyFor("Body/Window/BtnCollect", kBundleSeconds);
            const auto pending = activities::CUIRewardBox::pending();
            // The tickets are expected in the entry at index 2. Both the box's contents and that
            // entry are checked before the value is read through them.
            ASSERT_TRUE(pending && (*pending)[2]);
            EXPECT_EQ((*pending)[2]->value, prize.value);
            game.press("Body/Window/BtnCollect");
            // The box must be gone before the pass ends and the client with it.
            ASSERT_TRUE(frameUntil(game, [] { return activities::CUIRewardBox::g_UIRewardBox() == nullptr; }));
        }
        EXPECT_TRUE(game.loggedErrors().empty()) << "day " << day << ": " << game.loggedErrors().front();
        // Once is enough: the setting is saved in the home that all later runs share.
        if (day == 1) core::CSysSettingsMgr::LoadSettings().eAutoLogin(core::EAutoLogin::AUTO);
    }
    Journey game(options);
    ASSERT_TRUE(frameUntil(game, signedIn));
    game.waitFor("Days/PrizeItem5", kBundleSeconds);
    ASSERT_EQ(activities::CSignRewardMgr::_instance()._byteLoginDays(), 5);
    auto* dialog = game.client().world().findObjectOfType<activities::CSignRewardControl>();
    ASSERT_NE(dialog, nullptr);
    // Slots 0 to 3 are days 1 to 4. Day 5 is the box itself and is followed step by step below.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(dialog->slot(i)->markShown()) << "day " << i + 1 << " shows its stamp";
    // The box comes in, waits under its hint, and opens at a tap to the prize the server drew.
    game.readyFor("Window/Box/Tap", 30);
    EXPECT_EQ(dialog->step(), activities::CSignRewardControl::E_STEP::OPEN_BTN_MYERYBOX_COLLIDER);
    // The server's draw is random, so the test cannot name the prize. It reads it here and lets it
    // choose both the picture and the balance to expect.
    const UIRewardBox::SRewardItem prize = activities::CSignRewardMgr::_instance().getSignRewardItem();
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    // Both balances are taken before the tap, since either may be the one that grows.
    const uint32_t coins = player._iMoney(), diamonds = player._iGamePoint();
    game.press("Window/Box/Tap");
    game.readyFor("Window/BtnCollect", 30);
    // The prize stands on its kind's background with its kind's picture.
    const engine::Object* icon = game.client().world().find("Window/Box/PrizeBg/Icon");
    ASSERT_NE(icon, nullptr);
    const auto picture = icon->getComponent<engine::Image>()->sprite();
    ASSERT_NE(picture, nullptr);
    // Only a part of the picture's name is compared, the word for the prize's kind, so the rest of
    // the name may change freely.
    EXPECT_NE(picture->name.find(prize.type == UIRewardBox::ERewardType::DIAMOND ? "diamond" : "coin"),
              std::string::npos)
        << picture->name;
    game.press("Window/BtnCollect");
    if (prize.type == UIRewardBox::ERewardType::DIAMOND) {
        EXPECT_TRUE(frameUntil(game, [&] { return player._iGamePoint() == diamonds + prize.value; }))
            << "the box's " << prize.value << " diamonds land in the wallet";
    } else {
        EXPECT_TRUE(frameUntil(game, [&] { return player._iMoney() == coins + prize.value; }))
            << "the box's " << prize.value << " coins land in the wallet";
    }
    ASSERT_TRUE(frameUntil(game, [] { return !activities::CSignRewardMgr::_instance().sent(); }));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(DailyJourney, TheWheelTurnsToItsPrizeAndItsDiamondStageIsLeftThroughTheQuestion) {
    // With a wait of 0 the wheel is ready again as soon as it has been turned, which the last
    // checks of this test rely on.
    settings("practice-wheel-seconds = 0\n");
    Journey game(options());
    firstLogin(game);
    // The button stands on screen under the lobby's loading overlay for a while: it takes presses once uncovered.
    game.readyFor("downBarDynamic/BonusPlace/BtnBonus", kBundleSeconds).press("downBarDynamic/BonusPlace/BtnBonus");
    game.waitFor("BtnWheel", 20).frames(10).press("BtnWheel");
    game.waitFor("Normal/BtnSpin", 20).frames(40);
    // Taken before the spin and used to the end of the test: prize below refers into this data's
    // list.
    const auto wheel = activities::CWheelGameMgr::Instance().m_nomalWheelData();
    ASSERT_NE(wheel, nullptr);
    // The balance before the spin; place 0's coins are checked as a gain over it.
    const uint32_t before = core::CPlayerMgr::instance()._iMoney();
    game.press("Normal/BtnSpin");
    const auto& prize = wheel->m_listDataItem[0];
    // The kind of prize varies from run to run, so the coin balance is awaited only when place 0
    // holds coins; waiting for it with a diamond prize would run into the time limit.
    if (prize.m_eItemType == activities::EWheelItemType::GLOD_COIN)
        ASSERT_TRUE(frameUntil(game, [&] {
            return core::CPlayerMgr::instance()._iMoney() == before + static_cast<uint32_t>(prize.m_iVaule);
        })) << "place 0's coins land in the wallet";
    activities::CSpecialBonusRoulette* view = activities::CWheelGameMgr::Instance().view();
    ASSERT_NE(view, nullptr);
    // The diamond buttons come alive only after the free turn, so this also waits for the turn to
    // end.
    ASSERT_TRUE(frameUntil(game, [&] { return view->diamondButtonsEnabled(); })) << "the diamond stage comes";
    // Without diamonds the diamond spin sends nothing; leaving asks first. A new player has no diamonds, unless the
    // wheel's own prize (drawn at random by the server) paid enough of them for a diamond spin.
    const bool prizePaysADiamondSpin =
        prize.m_eItemType == activities::EWheelItemType::DIAMOND && prize.m_iVaule >= wheel->m_iDiamondWheelCost;
    if (!prizePaysADiamondSpin) {
        game.press("Body/BtnDiamondSpin").frames(10);
        // Buttons that are still enabled ten frames after the press show that no spin began.
        EXPECT_TRUE(view->diamondButtonsEnabled());
    }
    // The close button does not close the wheel at once: it brings up a question, and its OK does.
    game.press("Body/BtnClose").waitFor("BtnOk", 20).frames(10).press("BtnOk");
    ASSERT_TRUE(frameUntil(game, [] { return activities::CWheelGameMgr::Instance().view() == nullptr; }))
        << "the wheel slides away and closes";
    EXPECT_EQ(core::CPlayerMgr::instance()._iNextWheelSec(), 0u) << "ready again at once (practice)";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

// Needs a guest with diamonds, which a new one lacks. So a first run creates the guest, its stored
// record is changed while no client runs, and a second run signs in as the same player.
TEST_F(DailyJourney, ADiamondSpinIsPaidAtTheServersPriceAndItsPrizeLands) {
    settings("practice-wheel-seconds = 0\n");
    Journey::Options options;
    options.client.home = home;
    {
        Journey first(options);
        firstLogin(first);
        // Lets the second run come back as this guest without going through the guest login again.
        core::CSysSettingsMgr::LoadSettings().eAutoLogin(core::EAutoLogin::AUTO);
    }
    // The guest, as the practice server keeps it, has diamonds for a spin.
    journey::changeNewestPlayer(home, [](server::store::PlayerRecord& guest) { guest.diamonds = 40; });
    Journey game(options);
    ASSERT_TRUE(frameUntil(game, signedIn));
    game.readyFor("downBarDynamic/BonusPlace/BtnBonus", kBundleSeconds).press("downBarDynamic/BonusPlace/BtnBonus");
    game.waitFor("BtnWheel", 20).frames(10).press("BtnWheel");
    game.waitFor("Normal/BtnSpin", 20).frames(40).press("Normal/BtnSpin");
    activities::CSpecialBonusRoulette* view = activities::CWheelGameMgr::Instance().view();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(frameUntil(game, [&] { return view->diamondButtonsEnabled(); })) << "the diamond stage comes";
    const auto wheel = activities::CWheelGameMgr::Instance().m_nomalWheelData();
    EXPECT_EQ(game.text("Body/BtnDiamondSpin/Label"), "Spin for " + std::to_string(wheel->m_iDiamondWheelCost))
        << "the button names the price of the server's reply";

    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    // Read after the free turn and just before the paid one, so the sums below concern the diamond
    // spin.
    const uint32_t coins = player._iMoney(), diamonds = player._iGamePoint();
    // Guards the unsigned subtraction below: with fewer diamonds than the price, the expected rest
    // would wrap round to a huge number.
    ASSERT_GE(diamonds, static_cast<uint32_t>(wheel->m_iDiamondWheelCost));
    game.press("Body/BtnDiamondSpin");
    // The result stays negative until the server has answered; from 0 up it is the place the wheel
    // stops at.
    ASSERT_TRUE(frameUntil(game, [&] { return view->diamondResult() >= 0; })) << "the server's item turns the wheel";
    const int place = view->diamondResult();
    const auto& item = wheel->m_listDataItem[static_cast<size_t>(place)];
    // The amount comes from the diamond stage's own reckoning for that place, not from the item's
    // plain value that the free turn pays.
    const auto amount = static_cast<uint32_t>(wheel->getDiamondWheelMoney(place));
    // With 40 diamonds and a price of 10, for example, 30 remain. A prize of 5 diamonds must then
    // give 35, while a coin prize must leave 30 and raise the coins.
    const uint32_t paid = diamonds - static_cast<uint32_t>(wheel->m_iDiamondWheelCost);
    // Price and prize are awaited as one final state. Their order of arrival does not matter, and
    // a prize that lands without the price being paid fails.
    if (item.m_eItemType == activities::EWheelItemType::DIAMOND)
        EXPECT_TRUE(frameUntil(game, [&] { return player._iGamePoint() == paid + amount; }))
            << "place " << place << "'s " << amount << " diamonds land, the price paid";
    else
        EXPECT_TRUE(
            frameUntil(game, [&] { return player._iMoney() == coins + amount && player._iGamePoint() == paid; }))
            << "place " << place << "'s " << amount << " coins land, the price paid";
    ASSERT_TRUE(frameUntil(game, [] { return activities::CWheelGameMgr::Instance().view() == nullptr; }))
        << "the wheel closes by itself after the diamond prize";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(DailyJourney, WhileTheWheelWaitsItsButtonOpensTheSpeedUpOffersAndAPurchaseWithoutDiamondsSaysWhy) {
    // An hour is far longer than the test runs, so after the free turn the wheel is certain to be
    // still waiting when its button is pressed again.
    settings("practice-wheel-seconds = 3600\n");
    Journey game(options());
    firstLogin(game);
    // The free turn first; then the wheel waits an hour.
    game.readyFor("downBarDynamic/BonusPlace/BtnBonus", kBundleSeconds).press("downBarDynamic/BonusPlace/BtnBonus");
    game.waitFor("BtnWheel", 20).frames(10).press("BtnWheel");
    game.waitFor("Normal/BtnSpin", 20).frames(40).press("Normal/BtnSpin");
    // Leaves the diamond stage without a paid spin: first the close button, then the OK of its
    // question.
    game.readyFor("Body/BtnClose", 60).press("Body/BtnClose").readyFor("BtnOk", 20).press("BtnOk");
    ASSERT_TRUE(frameUntil(game, [] { return activities::CWheelGameMgr::Instance().view() == nullptr; }));
    // The rest depends on the wheel waiting; if it were ready, the same button would open the
    // wheel and not the offers.
    ASSERT_GT(core::CPlayerMgr::instance()._iNextWheelSec(), 0u);

    // The wheel opened over the entrance, which is still there when it has gone.
    game.readyFor("BtnWheel", 20).press("BtnWheel");
    // The page may exist before its offers do, so both are awaited: the page and its three items.
    ASSERT_TRUE(frameUntil(game, [] {
        auto* page = activities::CWheelSpeedUpMgr::instance();
        return page && page->items().size() == 3;
    })) << "the offers are asked for once and open the page";
    game.readyFor("Offer(Clone)/BtnBuy", 20);
    const auto& offers = activities::CWheelSpeedUpMgr::instance()->items();
    // The order is part of the check: the shortest offer comes first and the week last, and the
    // purchase below counts on the first being the one-day offer.
    EXPECT_EQ(offers[0]->days(), 1);
    EXPECT_EQ(offers[2]->days(), 7);
    auto dayWord = [&](std::size_t i) {
        const auto* label = offers[i]->object().findChild("DaysLabel");
        // A missing label gives a word that shows up in the failure message, where following a
        // null pointer would end the whole test program.
        return label ? label->getComponent<engine::Text>()->text() : std::string("(none)");
    };
    EXPECT_EQ(dayWord(0), "day") << "one day";
    EXPECT_EQ(dayWord(1), "days");
    EXPECT_FALSE(activities::CWheelSpeedUpMgr::instance()->timeTipShown()) << "no speed-up runs yet";
    // The question has its OK under OkCancel and the refusal has its own under Ok. Naming the
    // parent keeps the two apart, so the press cannot land on the wrong box.
    game.press("Offer(Clone)/BtnBuy").readyFor("OkCancel/BtnOk", 20);
    // The figures belong to the first offer: the "1 day" here matches the days() of 1 checked
    // above.
    EXPECT_EQ(game.text("Message/Content/Text"), "Buy this offer for 10 diamonds? It lasts 1 day.");
    game.press("OkCancel/BtnOk");
    game.readyFor("Ok/BtnOk", 30);
    EXPECT_EQ(game.text("Message/Content/Text"), "You do not have enough diamonds.");
    game.press("Ok/BtnOk").frames(10);
    ASSERT_NE(activities::CWheelSpeedUpMgr::instance(), nullptr) << "the page stays after a refusal";
    // The bonus entrance waits under the page with a close button of the same name.
    const std::string close = activities::CWheelSpeedUpMgr::instance()->object().name() + "/Window/BtnClose";
    game.readyFor(close, 10).press(close);
    ASSERT_TRUE(frameUntil(game, [] { return activities::CWheelSpeedUpMgr::instance() == nullptr; }));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(DailyJourney, TheServersBannersShowInTurnAndTheLastTimedOrLikeOneStaysOnTheLobbysButton) {
    settings("practice-banners = on\n");
    // Declared before the guard below and therefore destroyed after it: the launcher that writes
    // here is taken out while the list still exists.
    std::vector<std::string> opened;
    // Stands in for the system's opener, so no browser starts. It keeps the last argument, which
    // is the address, and reports success.
    engine::platform::setLauncher([&](const std::vector<std::string>& arguments) {
        opened.push_back(arguments.back());
        return true;
    });
    // A shared_ptr runs its deleter even when it holds null, so the launcher is reset however the
    // test ends, also when an ASSERT returns early.
    const std::shared_ptr<void> restore(nullptr, [](void*) { engine::platform::setLauncher({}); });
    Journey game(options());
    firstLogin(game);
    // Gives an empty string both without a dialog and while the dialog has no banner to show, so
    // waiting for a picture's name covers both.
    const auto shown = [&game]() -> std::string {
        auto* view = game.client().world().findObjectOfType<activities::BannerView>();
        return view && view->shown() ? view->shown()->m_sImageUrl : "";
    };
    // The settings' own banner, the daily bonus's advertisement, joins the server's in the order the pictures came:
    // it is closed wherever it shows, once.
    int dailyShown = 0;
    // Waits for the expected banner and closes the daily one if it comes first. If daily-bonus.png
    // shows before welcome.png, the first pass counts and closes it, and the second finds
    // welcome.png and returns true. The time limit holds for each pass.
    const auto reach = [&](const std::string& expected) {
        for (;;) {
            if (!frameUntil(game, [&] { return shown() == expected || shown() == "daily-bonus.png"; }, 30 * 120))
                return false;
            if (shown() == expected) return true;
            // Counted before the comparison: the first showing makes it 1 and is closed, a second
            // makes it 2 and fails the wait.
            if (++dailyShown > 1) return false;
            game.readyFor("Body/BtnClose", 20).press("Body/BtnClose");
            // The daily banner must be gone before the next pass looks, or one showing would be
            // counted twice.
            if (!frameUntil(game, [&] { return shown() != "daily-bonus.png"; })) return false;
        }
    };
    ASSERT_TRUE(reach("welcome.png")) << "the server's first banner";
    game.readyFor("Body/BtnAction", 20).press("Body/BtnAction");
    EXPECT_EQ(opened, std::vector<std::string>{"https://marlowen.example.org/news"}) << "its link opens";
    // An address of any other kind from the server is never handed to the opener.
    auto* view = game.client().world().findObjectOfType<activities::BannerView>();
    // The address is written into the banner on show, so the press takes the same path as a real
    // one. The rows cover two other schemes, a web address with a blank in it and a word shaped
    // like a command-line option.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "https://x.org/a b", "-h"}) {
        view->shown()->m_sParameter = address;
        game.frames(10).press("Body/BtnAction");
    }
    // Still just the news link from the first press; none of the four addresses added an entry.
    EXPECT_EQ(opened.size(), 1u);

    game.readyFor("Body/BtnClose", 20).press("Body/BtnClose");
    ASSERT_TRUE(reach("wheel-rush.png")) << "the timed offer, in the same dialog";
    game.waitFor("downBarDynamic/BtnBanner", 20);
    // The lobby's button keeps one banner, here the timed offer; later in the round the like
    // invitation takes its place.
    const activities::BannerPtr timed = activities::Banner::_instance().permanent();
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->m_eType, activities::EBannerDataType::LIMITED_TIME);
    const int counted = timed->m_iTiming();
    // At 30 frames a second this is 1.5 seconds of game time. The number is expected to rise, not
    // to fall.
    game.frames(45);
    EXPECT_GT(timed->m_iTiming(), counted) << "its countdown ticks";

    game.readyFor("Body/BtnClose", 20).press("Body/BtnClose");
    ASSERT_TRUE(reach("community.png"));
    game.readyFor("Body/BtnClose", 20).press("Body/BtnClose");
    // The daily banner may come anywhere in the round. If reach() has not met and closed it by
    // now, it must be the last one left, and it is counted here by hand.
    if (dailyShown == 0) {
        ASSERT_TRUE(frameUntil(game, [&] { return shown() == "daily-bonus.png"; })) << "the settings' banner, last";
        ++dailyShown;
        game.readyFor("Body/BtnClose", 20).press("Body/BtnClose");
    }
    EXPECT_EQ(dailyShown, 1) << "the settings' banner shows once";
    ASSERT_TRUE(frameUntil(game, [&] { return !game.client().world().findObjectOfType<activities::BannerView>(); }))
        << "the last one closes the dialog";
    ASSERT_NE(activities::Banner::_instance().permanent(), nullptr);
    // The kept banner is now the like invitation and no longer the timed offer: the later of the
    // two replaced the earlier.
    EXPECT_EQ(activities::Banner::_instance().permanent()->m_eType, activities::EBannerDataType::FB_PRESS_LIKE);

    // The lobby's button shows the like invitation again.
    game.readyFor("downBarDynamic/BtnBanner", 20).press("downBarDynamic/BtnBanner");
    ASSERT_TRUE(frameUntil(game, [&] { return shown() == "community.png"; }));
    game.readyFor("Body/BtnAction", 20).press("Body/BtnAction");
    // Only the newest entry is of interest here, as the list still begins with the news link.
    EXPECT_EQ(opened.back(), "https://marlowen.example.org/community") << "the like invitation opens the page";
    game.readyFor("Body/BtnClose", 20).press("Body/BtnClose");
    ASSERT_TRUE(frameUntil(game, [&] { return !game.client().world().findObjectOfType<activities::BannerView>(); }));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

// Closes every banner the login brings, in turn, and returns the pictures in the order they showed.
std::vector<std::string> closeEveryBanner(Journey& game) {
    std::vector<std::string> pictures;
    const auto view = [&game] { return game.client().world().findObjectOfType<activities::BannerView>(); };
    // With no banner inside two minutes the list comes back empty, and the caller's count fails
    // instead of the test hanging.
    if (!frameUntil(game, [&] { return view() && view()->shown(); }, 30 * 120)) return pictures;
    while (view() && view()->shown()) {
        const activities::BannerPtr banner = view()->shown();
        pictures.push_back(banner->m_sImageUrl);
        game.readyFor("Body/BtnClose", 20).press("Body/BtnClose");
        // Compares the banner itself and not its picture, so two banners with the same picture in
        // a row count as two showings. That is how a daily banner shown twice would be found.
        if (!frameUntil(game, [&] { return !view() || view()->shown() != banner; }, 30 * 30)) break;
        // The next banner may still wait for its picture: the dialog stays until the last one has shown.
        frameUntil(game, [&] { return !view() || view()->shown(); }, 30 * 30);
    }
    return pictures;
}

TEST_F(DailyJourney, TheSettingsBannerShowsOnceAlsoWhenItsPictureIsAlreadySaved) {
    settings("practice-banners = on\n");
    Journey::Options options;
    options.client.home = home;
    // Counts how often the daily banner is in the list; 0 is as wrong as 2.
    const auto dailyShows = [](const std::vector<std::string>& pictures) {
        return std::count(pictures.begin(), pictures.end(), std::string("daily-bonus.png"));
    };
    {
        Journey game(options);
        firstLogin(game);
        const auto pictures = closeEveryBanner(game);
        EXPECT_EQ(dailyShows(pictures), 1) << "first login, pictures downloading";
        // The second run gets past the login by itself and uses the same home, where the first run
        // left its pictures.
        core::CSysSettingsMgr::LoadSettings().eAutoLogin(core::EAutoLogin::AUTO);
    }
    Journey again(options);
    ASSERT_TRUE(frameUntil(again, signedIn));
    const auto pictures = closeEveryBanner(again);
    // The total and the count below work together: four pictures could also be two daily ones and
    // a server banner too few, which only the second check would notice.
    EXPECT_EQ(pictures.size(), 4u) << "the server's three and the settings' one";
    EXPECT_EQ(dailyShows(pictures), 1) << "second login, every picture on disk";
    EXPECT_TRUE(again.loggedErrors().empty()) << again.loggedErrors().front();
}

}  // namespace
