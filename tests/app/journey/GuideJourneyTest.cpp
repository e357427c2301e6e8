// The novice guide in the real client against the practice server: a new guest is walked from the map into level
// 1, through a spin, auto spin and the level's reward, home to the map, through the bonus wheel and to the end of
// the guide, which the server then keeps; a player who left in the first machine's lesson is taken back into level
// 1 and starts that lesson again, and one who left in the lobby tour, past level 1, is shown the tour again. The dark
// background dims the map around what a step lifts; a big win of the guided single spin or auto spin plays uncovered.
// Every control a lesson lifts stands on centre point anchors with a size of its own, under a parent that does not lay
// out its children, and the bonus button keeps its place in the lower bar while lifted and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "core/player/CPlayerMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/gfx/Image.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "guide/lesson/PromptDB.h"
#include "guide/run/FocusObjectPrompt.h"
#include "guide/run/GuideMgr.h"
#include "guide/run/GuideProcess.h"
#include "guide/run/GuiderObject.h"
#include "guide/run/SearchFcousObject.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "server/store/Players.h"
#include "server/store/Store.h"
#include "slot/show/CGameControlBigWin.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace {

using app::Journey;
using Guide::GuideMgr;

constexpr double kBundleSeconds = 120;
constexpr double kAutoSpinSeconds = 600;  // the level's goals reached by auto spin
constexpr const char* kTap = "Guider/WholeScreenMask";
constexpr const char* kPress = "Guider/MaskFront";

class GuideJourney : public ::testing::Test {
protected:
    GuideJourney() {
        ui::DialogMgr::DoDestroy();
        core::CBlackBoardMode::doDestroy();
        LobbyMap::MapMgr::doDestroy();
        LobbyMap::MapInfoMgr::resetClassValues();
        LobbyMap::GameUnitManager::doDestroy();
    }
    std::unique_ptr<Journey> signIn(int progress) {
        Journey::Options options;
        options.client.home = m_home.path();
        options.guide = progress;
        auto game = std::make_unique<Journey>(options);
        EXPECT_TRUE(game->until([] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }, 100));
        game->waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
        game->waitFor("BtnAccept").frames(12).press("BtnAccept");
        EXPECT_TRUE(game->until(app::signedIn, 100));
        return game;
    }
    /// How much the guide's dark background dims the screen around `at` (a point of the 1280 x 720 window, from the
    /// top left): the drawn colour over the colour drawn with the background made clear, the same frame after.
    static float dimmingAt(Journey& game, glm::ivec2 at) {
        const auto brightness = [at](const engine::gfx::Image& image) {
            int sum = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const auto c = image.at(at.x + dx, at.y + dy);
                    sum += c.r + c.g + c.b;
                }
            return float(sum);
        };
        Guide::GuiderObject* overlay = Guide::GuiderObject::_Instance();
        if (!overlay) return 0.0f;
        const float dimmed = brightness(game.client().capture());
        overlay->SetBlackBG(false);
        const float clear = brightness(game.client().capture());
        overlay->SetBlackBG(true);
        return clear > 0 ? dimmed / clear : 0.0f;
    }
    static int lesson() { return GuideMgr::_Instance() ? GuideMgr::_iLessionIndex() : -1; }
    /// A tap on the screen once the prompt shows its tap hint: a tap before that is swallowed by the mask.
    static void tap(Journey& game) {
        ASSERT_TRUE(game.until([] { return prompt() && prompt()->_bUnLock(); }, 30)) << "no tap hint";
        game.press(kTap);
    }
    /// A press on the front mask once the prompt waits for it (until then the mask may still lie where the last
    /// prompt left it, and a press there does nothing), where the player sees the control the host points at: a
    /// press at the control's centre must reach the mask laid over it, once the control's dialog has opened.
    static void pressFocus(Journey& game) {
        ASSERT_TRUE(game.until([] { return prompt() && prompt()->_bUnLockButton(); }, 30)) << "no press awaited";
        game.readyFor(kPress, 30);
        std::string reached = "nothing";
        const bool over = game.until(
            [&reached] {
                engine::Object* control = prompt() ? prompt()->currentFocusObject() : nullptr;
                engine::Object* mask = engine::World::current()->find(kPress);
                const auto centre = control ? engine::EventSystem::screenCenterOf(*control) : std::nullopt;
                engine::Object* taker = centre ? engine::EventSystem::clickTargetAt(*centre) : nullptr;
                reached = taker ? taker->path() : "nothing";
                return mask && taker && (taker == mask || taker->isChildOf(*mask));
            },
            5);
        ASSERT_TRUE(over) << "a press on " << focused() << " reaches " << reached << ", not the front mask over it";
        game.press(kPress);
    }
    /// What a control found for a lift was like just before the guide lifted it.
    struct Found {
        std::string faults;      // empty for a control the guide can lift
        glm::vec2 place{-1.0f};  // its centre on the screen
    };
    /// From now on, every frame, each control the guide's search has found and not lifted yet is held to what a
    /// lifted control must be: centre point anchors and a size of its own (a control stretched over its parent or
    /// anchored elsewhere changes size or place when lifted into the guide's layer), under a parent that does not
    /// lay out its children (which would close up its place and slide its neighbours under it while it is lifted).
    /// What each one was like is kept by its name, the first time it is found.
    void watchLifts(Journey& game) {
        game.driver().setSteppedFrame([this, &game] {
            game.client().frame(false);
            Guide::GuiderObject* overlay = Guide::GuiderObject::_Instance();
            const engine::Transform* layer = overlay ? overlay->_FocusObjectParent() : nullptr;
            if (!layer || !Guide::SearchFcousObject::_Instance()._bSceneObject()) return;
            for (const engine::Ref<engine::Object>& found : overlay->_FocusObject()) {
                const engine::Object* control = found.get();
                if (!control || !control->parent() || control->parent() == &layer->object() ||
                    m_found.count(control->name()))
                    continue;
                const engine::Transform& t = control->transform();
                Found& seen = m_found[control->name()];
                if (!t.isRect() || t.anchorMin() != glm::vec2(0.5f) || t.anchorMax() != glm::vec2(0.5f))
                    seen.faults += " anchors off its parent's centre;";
                if (t.sizeDelta().x <= 0.0f || t.sizeDelta().y <= 0.0f) seen.faults += " no size of its own;";
                if (control->parent()->getComponent<engine::ILayoutGroup>())
                    seen.faults += " a parent that lays out its children;";
                seen.place = engine::EventSystem::screenCenterOf(*control).value_or(glm::vec2(-1.0f));
            }
        });
    }
    /// The names of the controls that the guide's lessons lift.
    static std::set<std::string> liftedByTheLessons() {
        std::set<std::string> names;
        const GuideMgr* guide = GuideMgr::_Instance();
        if (!guide) return names;
        for (const auto* line : {&guide->m_AllGuideLessions, &guide->m_JumpToGameRoom})
            for (const auto& lesson : *line)
                for (const Guide::TeachingCourse& course : lesson->m_listTeachingCourse)
                    for (const Guide::FocusObjectInScene& object : course.m_listFocusObjectInScene)
                        names.insert(object.m_Name.substr(object.m_Name.find_last_of('/') + 1));
        return names;
    }
    /// Each of `names` was found for a lift, and could be lifted.
    void expectLiftedWell(const std::set<std::string>& names) const {
        for (const std::string& name : names) {
            const auto found = m_found.find(name);
            if (found == m_found.end())
                ADD_FAILURE() << name << " was never lifted";
            else
                EXPECT_EQ(found->second.faults, "") << name << ", lifted by the guide, has";
        }
    }
    /// Where the lower bar's buttons stand on the screen.
    static std::vector<glm::vec2> barPlaces() {
        std::vector<glm::vec2> places;
        for (const char* button : {"downBarDynamic/ModeSwitch", "downBarDynamic/BtnMissions",
                                   "downBarDynamic/BtnFriends", "downBarDynamic/BtnMail"}) {
            const engine::Object* found = engine::World::current()->find(button);
            const auto centre = found ? engine::EventSystem::screenCenterOf(*found) : std::nullopt;
            places.push_back(centre.value_or(glm::vec2(-1.0f)));
        }
        return places;
    }
    /// A new guest from the greeting through level 1, its reward and Home, until the host speaks again on the map
    /// once level 2's opening has played.
    static void walkToTheLobbyTour(Journey& game) {
        game.readyFor("FocusObjectParent/imageMoney", kBundleSeconds);
        game.waitFor("Guider/MsgEva/Group/Text", 5);
        EXPECT_EQ(game.text("Guider/MsgEva/Group/Text").substr(0, 22), "Welcome to Marlowen! I");
        tap(game);
        game.frames(3);
        // The grass right of the map's middle, clear of the bubble, the coin counter and the level button.
        constexpr glm::ivec2 kGrass{1100, 420};
        EXPECT_NEAR(dimmingAt(game, kGrass), 0.3f, 0.03f) << "the map beside the coin counter";
        tap(game);
        ASSERT_TRUE(game.until([] { return lesson() == 1; }, 10)) << "the starting coins were read, 200 saved";

        // The level's button, then its dialog's Play through the front mask: 300 is saved and the machine entered.
        game.waitFor("FocusObjectParent/Level00", 20).waitFor("Guider/Arrow", 20);
        EXPECT_NEAR(dimmingAt(game, kGrass), 0.3f, 0.03f) << "the map beside level 1";
        pressFocus(game);
        game.waitFor("FocusObjectParent/Window/BtnPlay", 20);
        pressFocus(game);
        game.waitFor("FocusObjectParent/Buttons", kBundleSeconds);
        EXPECT_EQ(lesson(), 2);
        tap(game);  // the reels, then one spin
        pressFocus(game);
        game.waitFor("MaskFront/Buttons/BtnSpin", 60).frames(10).hold("BtnSpin", 2);
        ASSERT_TRUE(game.until([] { return Guide::GuideProcess::_Instance() && GuideMgr::_iStageIndex() >= 1; }, 10));
        game.waitFor("prerewardboxbundle/Body/Window/BtnCollect", kAutoSpinSeconds);
        pressFocus(game);
        game.waitFor("FocusObjectParent/BtnHome", 30);
        pressFocus(game);  // back to the map

        // Back on the map, once level 2's opening has played.
        game.waitFor("FocusObjectParent/BtnBonus", kBundleSeconds);
        ASSERT_TRUE(
            game.until([] { return !engine::World::current()->find("prenew_level") && !ui::UILoading::IsShow(); }, 60))
            << "level 2's opening did not end";
    }
    /// The newest player's progress as the practice server stored it (the client and its server closed).
    int guideOnServer() const {
        server::store::Store store(m_home.path() / "data" / "server" / server::store::Store::kFileName);
        const auto row = store.queryOne("SELECT MAX(id) FROM players");
        if (!row || row->isNull(0)) return -1;
        const auto player = server::store::Players(store).find(row->integer(0));
        return player ? player->guide : -1;
    }
    /// The name of the object that the current prompt points at.
    static std::string focused() {
        const Guide::TeachingComponents* focus =
            Guide::GuideProcess::_Instance() ? Guide::GuideProcess::_Instance()->_TeachingComponents() : nullptr;
        if (!focus) return {};
        const std::string& path = focus->m_strFocusObjectName;
        return path.substr(path.find_last_of('/') + 1);
    }
    static Guide::FocusObjectPrompt* prompt() { return Guide::FocusObjectPrompt::_Instance(); }
    const testkit::TempDir m_home;
    std::map<std::string, Found> m_found;
};

}  // namespace

TEST_F(GuideJourney, ANewGuestIsWalkedThroughTheFirstLevelTheRewardAndTheBonusWheel) {
    auto game = signIn(1);
    watchLifts(*game);
    walkToTheLobbyTour(*game);
    if (HasFatalFailure()) return;
    // The big win's overlay is lifted only when a big win shows (the next journey).
    std::set<std::string> lessonsLift = liftedByTheLessons();
    EXPECT_EQ(lessonsLift.erase("Overlay"), 1u);
    // The bonus button is lifted out of its own place in the row, where it stood; the row's other buttons stay
    // where they stood.
    game->frames(3);
    const std::vector<glm::vec2> lifted = barPlaces();
    const auto bonusAt = [](const char* path) {
        const engine::Object* bonus = engine::World::current()->find(path);
        return bonus ? engine::EventSystem::screenCenterOf(*bonus).value_or(glm::vec2(-1.0f)) : glm::vec2(-1.0f);
    };
    ASSERT_TRUE(m_found.count("BtnBonus"));
    const glm::vec2 bonusPlace = m_found["BtnBonus"].place;
    EXPECT_GE(bonusPlace.x, 0.0f) << "the bonus button was not on screen before it was lifted";
    EXPECT_LT(glm::distance(bonusAt("FocusObjectParent/BtnBonus"), bonusPlace), 1.0f) << "it moved when lifted";
    // The bonus button, the entrance's wheel and its spin, then the bar's other buttons.
    tap(*game);
    pressFocus(*game);
    game->waitFor("prelobbybonusentrance/Window/BtnWheel", 60);
    pressFocus(*game);
    game->waitFor("prelobbywheelgamecanvas/Body/Normal/BtnSpin", 60);
    pressFocus(*game);
    // The bar's buttons one by one, each framed while the host speaks of it; the note banner; the goodbye.
    game->waitFor("FocusObjectParent/downBarDynamic", 120);
    for (const char* button : {"BtnMissions", "BtnFriends", "BtnMail"}) {
        ASSERT_TRUE(game->until([button] { return focused() == button; }, 10)) << button << " was not framed";
        tap(*game);
    }
    game->readyFor("Guider/NoteBanner/BtnOk", 20).press("Guider/NoteBanner/BtnOk");
    tap(*game);
    ASSERT_TRUE(game->until([] { return GuideMgr::_Instance() == nullptr; }, 10)) << "the guide has ended";
    EXPECT_EQ(core::CPlayerMgr::instance().m_iNoviceGuideLevel, 500u);
    EXPECT_TRUE(ui::DialogMgr::DoesFinishCourse());
    game->frames(3);
    const std::vector<glm::vec2> back = barPlaces();
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_GE(back[i].x, 0.0f) << "bar button " << i << " is not on screen";
        EXPECT_NEAR(lifted[i].x, back[i].x, 1.0f) << "bar button " << i << " moved while the bonus button was lifted";
    }
    EXPECT_LT(glm::distance(bonusAt("downBarDynamic/BonusPlace/BtnBonus"), bonusPlace), 1.0f)
        << "the bonus button is not back in its place";
    expectLiftedWell(lessonsLift);
    // The lobby is the player's again: the mail opens.
    game->readyFor("BtnMail", 20).press("BtnMail");
    EXPECT_TRUE(game->until([] { return !ui::DialogMgr::DoesCloseAllDialogs(); }, 30)) << "the mail did not open";
    game.reset();
    EXPECT_EQ(guideOnServer(), 500) << "the server keeps the guide finished";
}

TEST_F(GuideJourney, APlayerWhoLeftInTheLobbyTourIsTakenBackToIt) {
    {
        auto game = signIn(1);
        walkToTheLobbyTour(*game);
        if (HasFatalFailure()) return;
        tap(*game);
        pressFocus(*game);  // the bonus entrance opens, and the player leaves
        game->waitFor("prelobbybonusentrance/Window/BtnWheel", 60);
        core::CSysSettingsMgr::LoadSettings().eAutoLogin(core::EAutoLogin::AUTO);
    }
    ASSERT_EQ(guideOnServer(), 400) << "level 1's reward was the last save";
    Journey::Options options;
    options.client.home = m_home.path();
    Journey game(options);
    ASSERT_TRUE(game.until(app::signedIn, 100));
    // Past level 1 on the map, and still the guide: the lobby tour starts again at its first course.
    game.waitFor("FocusObjectParent/BtnBonus", kBundleSeconds).waitFor("Guider/MsgEva/Group/Text", 5);
    EXPECT_EQ(lesson(), 3);
    EXPECT_EQ(GuideMgr::_iStageIndex(), 0);
    EXPECT_FALSE(ui::DialogMgr::DoesFinishCourse());
    EXPECT_EQ(game.text("Guider/MsgEva/Group/Text").substr(0, 21), "Welcome back to the m");
}

TEST_F(GuideJourney, APlayerWhoLeftInTheFirstMachineGoesStraightBackIntoLevelOne) {
    auto game = signIn(300);
    game->readyFor("FocusObjectParent/Buttons", kBundleSeconds).waitFor("Guider/MsgEva/Group/Text", 5);
    EXPECT_EQ(lesson(), 2);
    EXPECT_EQ(GuideMgr::_iStageIndex(), 0) << "the game lesson starts again at its first course";
    EXPECT_FALSE(GuideMgr::_Instance()->inGameRoomLine());
    EXPECT_EQ(ui::DialogMgr::_eCurrentScene(), ui::EExcutedScene::GAME);
    EXPECT_EQ(game->text("Guider/MsgEva/Group/Text").substr(0, 27), "This is your first machine.");
}

TEST_F(GuideJourney, ABigWinOfTheGuidedSpinsPlaysUncoveredAndTakesItsTap) {
    std::filesystem::create_directories(m_home.path() / "config");
    std::ofstream(m_home.path() / "config" / "settings.ini") << "practice-big-wins = on\n";
    auto game = signIn(300);
    watchLifts(*game);
    game->readyFor("FocusObjectParent/Buttons", kBundleSeconds);
    const auto masked = [] {
        const engine::Object* mask = engine::World::current()->find("Guider/WholeScreenMask");
        const auto* image = mask ? mask->getComponent<engine::Image>() : nullptr;
        return image && image->enabled();
    };
    const auto bigWin = [] {
        const slot::CGameControlBigWin* overlay = slot::CGameControlBigWin::m_bigWin();
        return overlay && overlay->showing();
    };
    // Uncovered in the guided course `course`: what the guide lifted is back in its place, under the big win,
    // which takes the tap that ends it, and the masks come back with its end.
    const auto uncovered = [&](int course) {
        ASSERT_TRUE(game->until([&] { return bigWin() && !masked(); }, 120)) << "no big win was uncovered";
        EXPECT_EQ(GuideMgr::_iStageIndex(), course);
        EXPECT_TRUE(engine::World::current()->find("preuigamecontrol/Bar/Buttons"));
        EXPECT_TRUE(engine::World::current()->find("preuibigwin/Overlay"));
        game->readyFor("preuibigwin/Overlay/Dark", 30).press("preuibigwin/Overlay/Dark");
        EXPECT_FALSE(bigWin());
        EXPECT_TRUE(masked()) << "the masks came back with the big win's end";
    };
    tap(*game);
    pressFocus(*game);  // the single guided spin
    {
        SCOPED_TRACE("the single spin");
        uncovered(0);
    }
    if (HasFatalFailure()) return;
    // Then the hold on Spin, as after a spin without a big win.
    game->waitFor("MaskFront/Buttons/BtnSpin", 120).frames(10).hold("BtnSpin", 2);
    // Every spin is a big win: the watch of each one comes round again after the level's goal was looked at.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        uncovered(2);
        if (HasFatalFailure()) return;
    }
    expectLiftedWell({"Buttons", "Overlay"});
    EXPECT_TRUE(game->loggedErrors().empty());
}
