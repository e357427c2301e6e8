/*
 * Runs the win shows on a few hand-built objects instead of their packed screens and watches what
 * they report. Small subclasses fill inherited fields through wire() and are registered under a
 * test name before they are added as components. The tests then start a show, step frames and read
 * the counters raised by its end action, its state or the global coin hook. The counters are
 * captured by reference, so a show has to end, or its world stop stepping, before they go out of
 * scope.
 */
#include "ShowWorld.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "slot/show/BigWinRule.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/CGameControlWinEffect.h"
#include "slot/show/CGameUnlockLevelEffect.h"
#include "slot/show/ComboScore.h"
#include "slot/show/GameHelp.h"

using namespace slot;

namespace {

struct Popup : CGameControlWinEffect {
    void wire(engine::CanvasGroup& group) { m_cCanvasGroup = &group; }
};
struct Combo : ComboScore {
    void wire(std::shared_ptr<engine::Template> digit) { m_pNumber.set({}, std::move(digit)); }
};
struct BigWin : CGameControlBigWin {
    void wire(CBigWinFBShare& share) { m_FBShare = &share; }
};

}  // namespace

TEST_F(ShowWorld, TheWinPopupCountsFadesAndCallsBackOnceAndDropsAnOverlappingShow) {
    engine::registerType<Popup>("Test::Popup");
    engine::Object& o = child("Popup");
    auto& group = o.addComponent<engine::CanvasGroup>();
    auto& popup = o.addComponent<Popup>();
    popup.wire(group);
    std::vector<std::pair<int64_t, float>> bursts;
    hooks().showGameCoinEmissionAni.add([&](int64_t m, float s, glm::vec2) { bursts.push_back({m, s}); });

    int none = 0, first = 0, second = 0;
    popup.showEarnMoney(0, [&] { ++none; }, 2);
    popup.showEarnMoney(-5, [&] { ++none; }, 2);
    EXPECT_EQ(none, 2) << "nothing to show: at once";

    popup.showEarnMoney(1500, [&] { ++first; }, 2);
    // This call comes while the first show is still up. It neither queues nor replaces that show,
    // so its action must never run.
    popup.showEarnMoney(900, [&] { ++second; }, 2);
    // A single burst shows that neither the two calls with nothing to show nor the overlapping one
    // reached the hook.
    EXPECT_EQ(bursts, (std::vector<std::pair<int64_t, float>>{{1500, 1.5f}}));
    seconds(1.4f);
    EXPECT_FLOAT_EQ(group.alpha(), 1) << "still showing before the fade at 1.5 s";
    EXPECT_EQ(first, 0);
    // 1.4 + 0.7 = 2.1 s, just past the 2 s the show was given, so the fade is over, the action has
    // run and the object is inactive.
    seconds(0.7f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the overlapping show is dropped with its action";
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(ShowWorld, TheWinPopupsCoinsBurstFromWhereItStandsOnTheScreenNotFromItsPlaceUnderItsParent) {
    // A machine's stage sits 200 below the screen's centre at 0.6, its popup at the stage's origin; another popup
    // stands in the middle of a centred, scaled frame.
    engine::Object& stage = child("Stage");
    stage.transform().setLocalPosition({0, -200, 0});
    // The scale leaves the low popup's place alone, because it stands at the stage's own origin;
    // only the stage's shift of −200 shows in the burst.
    stage.transform().setLocalScale(glm::vec3(0.6f));
    engine::Object& frame = child("Frame");
    frame.transform().setLocalScale(glm::vec3(1.5f));
    engine::Object& low = child("Low", &stage);
    engine::Object& high = child("High", &frame);
    // The frame's scale of 1.5 turns this into 40 × 1.5 = 60 and 100 × 1.5 = 150, the place
    // expected below. An unscaled local position would give 40 and 100.
    high.transform().setLocalPosition({40, 100, 0});
    std::vector<glm::vec2> from;
    hooks().showGameCoinEmissionAni.add([&](int64_t, float, glm::vec2 at) { from.push_back(at); });
    for (engine::Object* o : {&low, &high}) {
        o->addComponent<engine::CanvasGroup>();
        o->addComponent<CGameControlWinEffect>().showEarnMoney(800, {}, 2);
    }
    ASSERT_EQ(from.size(), 2u);
    EXPECT_NEAR(from[0].x, 0, 1e-3);
    EXPECT_NEAR(from[0].y, -200, 1e-3) << "the stage's place, where the popup shows";
    EXPECT_NEAR(from[1].x, 60, 1e-3);
    EXPECT_NEAR(from[1].y, 150, 1e-3) << "its place scaled with its frame";
}

TEST_F(ShowWorld, AComboScoreMakesAPlacePerCharacterBeyondTheFirstTen) {
    engine::Object& o = child("Combo");
    // The object stays inactive until the digit template is wired, so the score first becomes
    // active with the template it makes its places from.
    o.setActive(false);
    engine::registerType<Combo>("Test::Combo");
    auto& combo = o.addComponent<Combo>();
    auto digit = templateOf(R"({"kind": "template", "name": "Digit", "root": {"name": "Digit",
        "components": [{"type": "engine::Image"}]}})");
    combo.wire(digit);
    o.setActive(true);

    combo.showEarnMoney(1'234'567, {}, 0);
    EXPECT_EQ(combo.places(), 10u);
    // Seven digits and two commas fill places 0 to 8, so place 9 exists but stays disabled.
    EXPECT_TRUE(combo.place(8)->enabled()) << "1,234,567 takes nine places";
    EXPECT_FALSE(combo.place(9)->enabled());

    // No frame has passed since the first show, yet this one takes over at once, unlike an
    // overlapping show of the win popup. Twelve digits and three commas need five places more than
    // the ten already there.
    combo.showEarnMoney(123'456'789'012, {}, 0);
    EXPECT_EQ(combo.places(), 15u) << "123,456,789,012: fifteen characters, fifteen places";
    for (size_t i = 0; i < 15; ++i) EXPECT_TRUE(combo.place(i)->enabled()) << i;
    frames(37);
    EXPECT_EQ(combo.state(), ComboScore::SCORESTATE::TICK);
    frames(2);
    EXPECT_EQ(combo.state(), ComboScore::SCORESTATE::IDLE) << "ends on its 39th tick";
    EXPECT_FALSE(combo.place(0)->enabled());

    int ends = 0;
    combo.showYouWin(500, [&] { ++ends; });
    EXPECT_EQ(ends, 1) << "without a you-win popup the end runs at once";
}

TEST_F(ShowWorld, BigWinTiersStartAtThirtyFiftyAndAHundredTimesTheBet) {
    struct Tier {
        int64_t win;
        int tier;
    };
    // Each threshold is tried at its exact value and just below it. With a bet of 1,000, a win of
    // 49,999 is 49.999 times the bet and stays in tier 1, so the ratio must not be rounded up.
    // Tier 3 has no upper end: 469 times the bet is still 3.
    for (const Tier& t : std::vector<Tier>{
             {28'999, 0}, {29'999, 0}, {30'000, 1}, {49'999, 1}, {50'000, 2}, {99'999, 2}, {100'000, 3}, {469'000, 3}})
        EXPECT_EQ(CGameControlBigWin::tierOf(t.win, 1000), t.tier) << t.win;
}

TEST_F(ShowWorld, ABigWinEndsOnATapAfterItsTiersOrThirtySecondsAfterItsCount) {
    engine::Object& o = child("BigWin");
    engine::registerType<BigWin>("Test::BigWin");
    auto& bigWin = o.addComponent<BigWin>();
    engine::Object& shareObject = child("Share", &o);
    auto& share = shareObject.addComponent<CBigWinFBShare>();
    bigWin.wire(share);
    // The static m_bigWin() is expected to return this overlay once a frame has run.
    frames(1);
    ASSERT_EQ(CGameControlBigWin::m_bigWin(), &bigWin);

    int ends = 0, guide = 0;
    bigWin.showBigWinMoney(29'000, 1000, [&] { ++ends; });
    EXPECT_EQ(ends, 1) << "below 30 times the bet: the end at once";

    bigWin.showBigWinMoney(30'000, 1000, [&] { ++ends; });
    // The guidance action is added while the show is running and serves one end only: it runs with
    // this show's end, and the count is still 1 after the next show has ended too.
    CGameControlBigWin::AddClickEventForNoviceGuidance([&] { ++guide; });
    EXPECT_EQ(bigWin.level(), 1);
    seconds(3.1f);
    EXPECT_TRUE(share.waiting()) << "the count-up of tier 1 lasts 3 s";
    // 3.1 + 29.8 = 32.9 s, just short of the 3 s count plus the 30 s wait. The next 0.3 s makes
    // 33.2 s and crosses it.
    seconds(29.8f);
    EXPECT_EQ(ends, 1);
    seconds(0.3f);
    EXPECT_EQ(ends, 2) << "30 s after the count";
    EXPECT_EQ(guide, 1);

    bigWin.showBigWinMoney(100'000, 1000, [&] { ++ends; });
    EXPECT_EQ(bigWin.level(), 3);
    // The tap ends the show and runs its action inside the call, with no frame stepped since the
    // show began.
    bigWin.skipShare();
    EXPECT_EQ(ends, 3);
    bigWin.skipShare();
    EXPECT_EQ(ends, 3) << "a second tap ends nothing";
    EXPECT_EQ(guide, 1);
}

TEST_F(ShowWorld, ASpinEndsWithTheBigWinOnlyWhereItsGamesRuleIsReached) {
    engine::Object& o = child("BigWin");
    engine::registerType<BigWin>("Test::BigWin");
    auto& bigWin = o.addComponent<BigWin>();
    engine::Object& shareObject = child("Share", &o);
    bigWin.wire(shareObject.addComponent<CBigWinFBShare>());
    frames(1);

    // A default rule means at least 30 times the bet. The flag makes the limit strict, so exactly
    // 30 times no longer counts.
    const BigWinRule atLeast30{}, above30{30, true}, atLeast50{50};
    struct Case {
        BigWinRule rule;
        int64_t win, bet;
        bool shows;
    };
    // With a bet of 1,000 the strict rule refuses 30,000 and takes 30,001. A bet of 0 must show
    // nothing, though 30 × 0 = 0 would be reached by any win.
    for (const Case& c : std::vector<Case>{{atLeast30, 29'999, 1000, false},
                                           {atLeast30, 30'000, 1000, true},
                                           {above30, 30'000, 1000, false},
                                           {above30, 30'001, 1000, true},
                                           {atLeast50, 49'999, 1000, false},
                                           {atLeast50, 50'000, 1000, true},
                                           {atLeast30, 30'000, 0, false}}) {
        int ends = 0;
        bigWinThen(&bigWin, c.rule, c.win, c.bet, [&] { ++ends; });
        // The end waits for the overlay, or comes at once.
        EXPECT_EQ(ends, c.shows ? 0 : 1) << c.rule.times << (c.rule.above ? " above, " : " at least, ") << c.win;
        // Closing the overlay runs the waiting end while this case's counter still exists and
        // frees the overlay for the next case.
        if (c.shows) bigWin.skipShare();
        EXPECT_EQ(ends, 1) << c.win;
    }
    int ends = 0;
    bigWinThen(nullptr, atLeast30, 100'000, 1000, [&] { ++ends; });
    EXPECT_EQ(ends, 1) << "without the overlay the spin ends at once";
}

TEST(GameHelpPages, PagesAreNamedByGameAndPageInTheLanguageFolder) {
    // The game number is padded to three digits and the page to two, so 5 and 12 become 005 and
    // 12, while 10 and 1 become 010 and 01.
    EXPECT_EQ(slot::GameHelp::fileName(5, 12), "game005help12.png");
    EXPECT_EQ(slot::GameHelp::fileName(10, 1), "game010help01.png");
    EXPECT_EQ(slot::GameHelp::subfolder(5), "gamehelp/game005/en_us");
}

TEST_F(ShowWorld, TheUnlockDialogShowsWithoutALogoTheHostLacks) {
    engine::Object& o = child("Unlock");
    o.setActive(false);
    auto& dialog = o.addComponent<CUnlockMahcineAni>();
    o.setActive(true);
    frames(1);  // Starts: asks for the logo of level 1's machine.
    EXPECT_FALSE(dialog.shown());
    // The failed picture's name is compared with the awaited logo, so a failure elsewhere must not
    // open the dialog early.
    dialog.onPictureFailed("icon_sphoto_99_999");
    EXPECT_FALSE(dialog.shown()) << "another picture";
    dialog.onPictureFailed(dialog.logo().substr(0, dialog.logo().size() - 4));  // Its name without ".png".
    EXPECT_TRUE(dialog.shown()) << "without its logo the dialog still opens, so that it can close";
    // Here the first number is padded to two digits and the second to three.
    EXPECT_EQ(CUnlockMahcineAni::logoFile(5, 5), "icon_sphoto_05_005.png");
}
