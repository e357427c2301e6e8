// The help panel of a mini-game: the first help starts play as it begins to close and pauses nothing; a later one
// freezes the game's pausable parts and takes back its idle wait, which its close arms afresh at full length.
#include <gtest/gtest.h>

#include "bonus/BonusHelp.h"
#include "bonus/BonusTypes.h"
#include "bonus/common/IdleAutoPlay.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/anim/AnimTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"

namespace {

/// A part of the game that counts its pauses.
class PausablePart : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<PausablePart>&) {}
    // Both overrides only count, so a test can tell a missing call from a repeated one as well as
    // check that a pause was followed by its resume.
    void pauseAnimation() override { ++pauses; }
    void unPauseAnimation() override { ++resumes; }
    int pauses = 0, resumes = 0;
};

/// The view as the help sees it, with the game's idle wait.
class FakeView : public engine::Component, public Bonus::IBonusTimer {
public:
    static void describe(engine::Type<FakeView>&) {}
    void onHelpOpen() override {
        ++opens;
        // The view passes the help's opening on to the idle wait. Nothing here checks the pointer,
        // so `wait` must be set before any help opens; the fixture's constructor does that.
        wait->suspendForHelp();
    }
    void onHelpClose() override {
        ++closes;
        wait->resumeAfterHelp();
    }
    Bonus::IdleAutoPlay* wait = nullptr;
    int opens = 0, closes = 0;
};

class BonusHelpPanel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        // These names must match the "type" strings in the template below, so they are registered
        // before any fixture parses it.
        engine::registerType<PausablePart>("test::PausablePart");
        engine::registerType<FakeView>("test::FakeView");
        Bonus::registerBonusTypes();
    }
    BonusHelpPanel() {
        static const char* json = R"({"kind": "template", "name": "Game", "root": {
            "name": "Game", "components": [{"type": "test::FakeView", "fields": {}}],
            "children": [
              {"name": "Part", "components": [{"type": "test::PausablePart", "fields": {}}]},
              {"name": "Help", "components": [
                 {"type": "engine::Canvas", "fields": {}},
                 {"type": "Bonus::BonusHelp", "fields": {"m_goBonusGameInstance": "", "m_canvsHelp": "Help",
                                                         "m_rtfGameHelp": "Help/Panel"}}],
               "children": [{"name": "Panel", "components": []}]}]}})";
        m_template = std::make_shared<engine::Template>(engine::Document::parse(json, "test"), nullptr);
        root = &world.instantiate(*m_template, nullptr);
        view = root->getComponent<FakeView>();
        // The idle wait is not in the template. It is added to the same object as the view and
        // linked by hand, while the help gets the view later, through `init` in each test.
        view->wait = &root->addComponent<Bonus::IdleAutoPlay>();
        part = root->findChild("Part")->getComponent<PausablePart>();
        help = root->findChild("Help")->getComponent<Bonus::BonusHelp>();
        world.step(false);
    }
    void seconds(float s) {
        // Thirty steps count as one second, and adding 0.5 rounds to the nearest step instead of
        // cutting down: 0.2 s gives 6 steps, 5.5 s gives 165.
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5f); ++i) world.step(false);
    }
    core::CSysSettingsMgr& settings() { return core::CGameMgr::_instacne()._sysSettingMgr(); }

    engine::World world;
    std::shared_ptr<engine::Template> m_template;
    // The world owns the objects and components behind these raw pointers, so they are valid only
    // while their objects live in it.
    engine::Object* root = nullptr;
    FakeView* view = nullptr;
    PausablePart* part = nullptr;
    Bonus::BonusHelp* help = nullptr;
};

}  // namespace

TEST_F(BonusHelpPanel, TheFirstHelpStartsPlayAsItClosesAndALaterOnePausesTheGame) {
    // The settings belong to a shared instance that outlives the fixture, so each test sets the
    // switch it needs and does not rely on what an earlier test left.
    settings().bShowBonusHelp(true);
    help->init(nullptr, view);
    int started = 0;
    help->openOnGameReady([&] { ++started; });
    EXPECT_TRUE(help->m_bHelpON());
    EXPECT_EQ(started, 0) << "play waits for the first help";
    help->showGameHelp(false);
    EXPECT_EQ(started, 1) << "play starts as the close begins";
    seconds(0.2f);
    // The sum is 0 only if neither count moved, so this also catches a resume that had no pause
    // before it.
    EXPECT_EQ(part->pauses + part->resumes, 0) << "the first help pauses nothing";

    // Play runs its idle wait; 4 s later the player opens the help.
    int idle = 0;
    view->wait->start([&] { ++idle; });
    seconds(4);
    help->showGameHelp(true);
    help->showGameHelp(true);  // already open: nothing more
    // The first help counts as one opening for the view and this one as the second; the repeated
    // call adds none. The part saw only one pause, since the first help paused nothing.
    EXPECT_EQ(view->opens, 2);
    EXPECT_EQ(part->pauses, 1);
    // Ten seconds is longer than the whole wait, so a wait that merely kept running, or was
    // started over at the opening, would have fired by now.
    seconds(10);
    EXPECT_EQ(idle, 0) << "the wait is taken back while the help is open";
    help->showGameHelp(false);
    seconds(0.2f);
    EXPECT_EQ(part->resumes, 1);
    // With the 0.2 s above, 171 steps have passed since the close, short of the 180 that make 6 s.
    // The 18 steps that follow bring it to 189, so the wait has to fire between the two checks.
    seconds(5.5f);
    EXPECT_EQ(idle, 0) << "a full 6 s wait, not the 2 s that were left";
    seconds(0.6f);
    EXPECT_EQ(idle, 1);
}

TEST_F(BonusHelpPanel, AFirstHelpLeftAloneClosesAfterTheIdleWait) {
    settings().bShowBonusHelp(true);
    help->init(nullptr, view);
    int started = 0;
    help->openOnGameReady([&] { ++started; });
    // The two checks stand on either side of 6 s: 174 steps here, then 12 more for 186. Nobody
    // calls `showGameHelp(false)`, so the close can come only from the help itself.
    seconds(5.8f);
    EXPECT_EQ(started, 0);
    seconds(0.4f);
    EXPECT_EQ(started, 1) << "a game nobody plays still plays itself";
    EXPECT_FALSE(help->m_bHelpON());
}

TEST_F(BonusHelpPanel, WithTheHelpSwitchedOffPlayStartsAtOnce) {
    settings().bShowBonusHelp(false);
    help->init(nullptr, view);
    int started = 0;
    help->openOnGameReady([&] { ++started; });
    // No step is run between the call and this check, so play must start inside `openOnGameReady`
    // itself.
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(help->m_bHelpON());
    // Puts the shared switch back on for whatever runs next in the same process.
    settings().bShowBonusHelp(true);
}
