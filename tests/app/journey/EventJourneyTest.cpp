// The lobby's events in the real client against the practice server: a Valentine's festival from its banner to the
// gift on the map, the gift game and its prize in the wallet; the free-spin event's Play into its machine, where
// the machine spends the event's free spins; the machine trial's Play Now into the offered machine. Then the
// server's refusals of each, and the renewal without the diamonds: the player sees the reason, where there is one,
// and nothing stays locked. And the gift on every place of the player's map block, in a 16:9, a 4:3 and a 21:9 window.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "FreshRun.h"
#include "activities/festival/CFestivalActivitesDataMgr.h"
#include "activities/festival/FestivalGame.h"
#include "activities/freespin/CLobbyFreeSpinMgr.h"
#include "activities/freespin/FreeSpinViews.h"
#include "activities/trial/GameExperience.h"
#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/gifts/ActivitiesContainerMgr.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/LevelEnums.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "login/scene/CLoginMainProcess.h"
#include "slot/core/CGameControlStructure.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace {

using app::Journey;
using app::signedIn;
using Step = activities::CFestivalActiviteControl::E_STEP;

constexpr double kServerSeconds = 120;
constexpr const char* kOk = "UIMsgBox(Clone)/Body/Ok/BtnOk";

std::string boxText() {
    ui::UIMsgBox* box = ui::UIMsgBox::_Instance();
    return box && box->object().activeInHierarchy() && box->currentRecord()
               ? box->currentRecord()->_SMsgBoxInfo().m_sMessage
               : std::string();
}

std::string shotPath(const std::string& name) {
    return testing::TempDir() + "event-" + name + ".png";
}

class EventJourney : public FreshRun {
protected:
    EventJourney() {
        LobbyMap::ActivitiesContainerMgr::setRandomSource([] { return 2; });  // a decoration in sight
    }
    ~EventJourney() override { LobbyMap::ActivitiesContainerMgr::setRandomSource(nullptr); }
    glm::ivec2 windowSize{1280, 720};
    std::unique_ptr<Journey> open(const std::string& lines, std::vector<std::string> serverArguments = {}) {
        std::ofstream(home / "config" / "settings.ini") << lines;
        Journey::Options o = options();
        o.client.serverArguments = std::move(serverArguments);
        o.size = windowSize;
        auto game = std::make_unique<Journey>(o);
        EXPECT_TRUE(guestSignsIn(*game, signedIn));
        return game;
    }
    /// The map's holder of activity `number` once it shows its gift; none within 30 s.
    static const LobbyMap::ActivitiesContainer* giftOnMap(Journey& game, const std::string& number) {
        const LobbyMap::ActivitiesContainer* held = nullptr;
        const bool shown = game.until(
            [&] {
                const auto* holder = LobbyMap::ActivitiesContainerMgr::Instance();
                held = holder ? holder->find(number) : nullptr;
                return held && held->gift() && held->gift()->activeInHierarchy();
            },
            30);
        return shown ? held : nullptr;
    }
    /// The message box shows `message`'s text; its OK closes it.
    static void answerBox(Journey& game, int message, const std::string& shot) {
        game.readyFor(kOk, kServerSeconds);
        EXPECT_EQ(boxText(), core::CMessageLibrary::GetSystemMsg(message));
        EXPECT_EQ(game.text("UIMsgBox(Clone)/Body/Message/Content/Text"), boxText()) << "the reason on screen";
        EXPECT_FALSE(ui::UILoading::IsShow()) << "no overlay over the box";
        game.frames(10).shot(shotPath(shot));
        game.press(kOk);
    }
    /// Nothing stays locked: the overlay and every dialog are gone, the map takes presses again, level 1's Play
    /// enters its machine and home brings the player back to the map.
    static void expectLobbyFree(Journey& game) {
        ASSERT_TRUE(game.until([] { return !ui::UILoading::IsShow() && ui::DialogMgr::DoesCloseAllDialogs(); }, 20))
            << "no overlay or dialog left";
        EXPECT_EQ(ui::DialogMgr::_eCurrentScene(), ui::EExcutedScene::LOBBYMAP) << "the player stays in the lobby";
        const LobbyMap::GM* map = LobbyMap::GM::_Instance();
        ASSERT_NE(map, nullptr);
        EXPECT_FALSE(map->paused()) << "the map is not locked";
        const bool dialog = !LobbyMap::hooks().openMissionDialog.empty();
        if (!dialog)
            LobbyMap::hooks().openMissionDialog.add([](LobbyMap::ELevelType) {
                LobbyMap::LobbyMapMessageCenter::_Instance().SendLobbyMapMessage(LobbyMap::eCommandType::ENTER_GAME,
                                                                                 "");
            });
        game.waitFor("Level00", kServerSeconds).frames(15).press("Level00");
        if (dialog) game.readyFor("BtnPlay", kServerSeconds).press("BtnPlay");
        ASSERT_TRUE(
            game.until([] { return ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::GAME; }, kServerSeconds))
            << "level 1's machine";
        game.readyFor("upBar/BtnHome", kServerSeconds).press("upBar/BtnHome");
        ASSERT_TRUE(
            game.until([] { return ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::LOBBYMAP; }, kServerSeconds))
            << "home leads back to the map";
        game.waitFor("Level00", kServerSeconds);
        EXPECT_EQ(slot::CGameControlStructure::_gamecontrolstructure(), nullptr);
    }
};

TEST_F(EventJourney, AValentinesGiftIsFoundOnTheMapAndItsPrizeLandsInTheWallet) {
    auto game = open("practice-festival = 2\n");
    game->readyFor("BtnGo", kServerSeconds);
    EXPECT_EQ(activities::CFestivalActivitesDataMgr::_getEventIndex(), 2);
    const std::string number = activities::CFestivalActivitesDataMgr::_instance().activities().front()->m_sPrizeNumber;
    game->press("BtnGo");
    // The map's holder hangs the gift on a decoration of the player's map block.
    const LobbyMap::ActivitiesContainer* held = giftOnMap(*game, number);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->mapIndex(), 0);
    const std::string gift = held->gift()->name() + "/Box";
    game->waitFor(gift, 30).frames(30).press(gift);  // it bobs, so it never stands still
    game->readyFor("giftBox2/BtnClick", kServerSeconds).press("giftBox2/BtnClick");
    auto* control = game->client().world().findObjectOfType<activities::CFestivalActiviteControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(game->until([&] { return control->step() == Step::WAIT_CLICK_ACCEPT; }, 10));
    game->frames(90).shot(shotPath("gift-game-chosen"));
    auto* view = game->client().world().findObjectOfType<activities::CFestivalGameView>();
    ASSERT_TRUE(view && view->activity());
    const UIRewardBox::SRewardItem prize = *view->activity()->getPrizeRewardItem();
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    const uint32_t coins = player._iMoney(), diamonds = player._iGamePoint();
    const uint16_t tickets = player._iLotteryTicket();
    game->readyFor("BtnAccept", 10).press("BtnAccept");
    ASSERT_TRUE(game->until(
        [&] {
            switch (prize.type) {
                case UIRewardBox::ERewardType::DIAMOND:
                    return player._iGamePoint() == diamonds + prize.value;
                case UIRewardBox::ERewardType::LOTTERY_TICKET:
                    return player._iLotteryTicket() == tickets + prize.value;
                default:
                    return player._iMoney() == coins + prize.value;
            }
        },
        kServerSeconds))
        << "the prize is in the wallet";
    ASSERT_TRUE(game->until(
        [&] { return game->client().world().findObjectOfType<activities::CFestivalGameView>() == nullptr; }, 10))
        << "accepting closes the gift game";
    EXPECT_TRUE(activities::CFestivalActivitesDataMgr::_instance().activities().empty());
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

namespace {
/// How far apart two turned rectangles (their screen corners in turn) lie: the widest gap along the sides' normals,
/// zero or less where they touch or overlap.
float gapBetween(const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b) {
    float gap = -std::numeric_limits<float>::infinity();
    for (const auto* shape : {&a, &b}) {
        for (size_t i = 0; i < 4; ++i) {
            const glm::vec2 side = (*shape)[(i + 1) % 4] - (*shape)[i];
            if (glm::length(side) == 0) continue;
            const glm::vec2 normal = glm::normalize(glm::vec2(-side.y, side.x));
            float aLow = std::numeric_limits<float>::infinity(), aHigh = -aLow, bLow = aLow, bHigh = -aLow;
            for (size_t k = 0; k < 4; ++k) {
                aLow = std::min(aLow, glm::dot(a[k], normal)), aHigh = std::max(aHigh, glm::dot(a[k], normal));
                bLow = std::min(bLow, glm::dot(b[k], normal)), bHigh = std::max(bHigh, glm::dot(b[k], normal));
            }
            gap = std::max(gap, std::max(bLow - aHigh, aLow - bHigh));
        }
    }
    return gap;
}
}  // namespace

/// The festival gift on each place of the player's map block in turn, in a window of the parameter's size.
class GiftPlaces : public EventJourney, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    GiftPlaces() { windowSize = GetParam(); }
};

TEST_P(GiftPlaces, EveryPlaceOfTheMapBlockShowsTheWholeGiftWhereItCanBePressed) {
    auto game = open("practice-festival = 2\n");
    game->readyFor("BtnGo", kServerSeconds);
    const std::string number = activities::CFestivalActivitesDataMgr::_instance().activities().front()->m_sPrizeNumber;
    game->press("BtnGo");
    ASSERT_NE(giftOnMap(*game, number), nullptr);
    const Lobby::CLobbyGameToolbar* toolbar = Lobby::CLobbyGameToolbar::m_toolbar();
    ASSERT_NE(toolbar, nullptr);
    const auto gift = toolbar->templateEvent(activities::CFestivalActivitesDataMgr::_getEventIndex());
    ASSERT_TRUE(gift);
    // The holder picks among the first five decorations of the block.
    const int places = LobbyMap::ActivitiesContainer::kPlacesPerMap;
    ASSERT_GE(LobbyMap::MapInfoMgr::Instance()->GetNumOfDescorations(0), places);
    const glm::vec2 window(GetParam());
    const auto inside = [&](glm::vec2 point) {
        return point.x >= 0 && point.y >= 0 && point.x < window.x && point.y < window.y;
    };
    for (int place = 0; place < places; ++place) {
        SCOPED_TRACE("place D" + std::to_string(place));
        // The same activity's gift, taken off the map and hung on the next place.
        LobbyMap::hooks().festivalGiftClosed(number);
        game->frames(2);
        LobbyMap::ActivitiesContainerMgr::setRandomSource([place] { return place; });
        LobbyMap::hooks().festivalGiftShown(1, number, gift);
        const LobbyMap::ActivitiesContainer* held = giftOnMap(*game, number);
        ASSERT_NE(held, nullptr);
        ASSERT_EQ(held->giftLocationIndex(), place);
        engine::Object& shown = *held->gift();
        game->frames(20);
        // A place beyond the window's edge is brought in the way a player would: by dragging the map.
        for (int drags = 0; drags < 4; ++drags) {
            const auto centre = engine::EventSystem::screenCenterOf(*shown.findChild("Box"));
            ASSERT_TRUE(centre);
            const float off = centre->x < 80              ? 80 - centre->x
                              : centre->x > window.x - 80 ? window.x - 80 - centre->x
                                                          : 0;
            if (off == 0) break;
            game->drag("ScrolledMap", std::clamp(off, -400.0f, 400.0f), 0).frames(45);
        }
        const std::string name = shown.name();
        // It bobs, so it never stands still for the driver's readiness: its centre takes the press instead.
        const auto box = engine::EventSystem::screenCenterOf(*shown.findChild("Box"));
        ASSERT_TRUE(box);
        EXPECT_TRUE(inside(*box)) << name << " is in the window";
        const engine::Object* pressed = engine::EventSystem::clickTargetAt(*box);
        EXPECT_TRUE(pressed && pressed->isChildOf(shown))
            << name << " takes the press, not " << (pressed ? pressed->path() : std::string());
        // Its count-down shows whole, over nothing of the toolbars.
        const auto time = engine::EventSystem::screenCenterOf(*shown.findChild("Time"));
        ASSERT_TRUE(time);
        EXPECT_TRUE(inside(*time)) << "the count-down is in the window";
        const engine::Object* under = engine::EventSystem::clickTargetAt(*time);
        const engine::Object* bar = game->client().world().find("prelobbytoolbar");
        EXPECT_FALSE(under && bar && (under == bar || under->isChildOf(*bar)))
            << "the count-down lies under " << (under ? under->path() : std::string());
        // And no level button lies under the gift, nor touches its count-down plate.
        const auto plate = engine::EventSystem::screenCornersOf(*shown.findChild("Time"));
        ASSERT_TRUE(plate);
        for (int level = 0; level < 6; ++level) {
            const engine::Object* button = game->client().world().find(fmt::format("Level{:02d}", level));
            if (!button || !button->activeInHierarchy()) continue;
            const auto centre = engine::EventSystem::screenCenterOf(*button);
            if (!centre || !inside(*centre)) continue;
            const engine::Object* top = engine::EventSystem::clickTargetAt(*centre);
            EXPECT_FALSE(top && (top == &shown || top->isChildOf(shown))) << button->name() << " is under the gift";
            const auto lock = engine::EventSystem::screenCornersOf(*button);
            ASSERT_TRUE(lock);
            EXPECT_GT(gapBetween(*plate, *lock), 0.0f)
                << "the count-down plate touches " << button->name() << " by " << -gapBetween(*plate, *lock) << " px";
        }
        game->shot(shotPath(fmt::format("gift-place{}-{}x{}", place, GetParam().x, GetParam().y)));
    }
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

INSTANTIATE_TEST_SUITE_P(Windows, GiftPlaces,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{960, 720}, glm::ivec2{1680, 720}),
                         [](const auto& info) { return fmt::format("w{}x{}", info.param.x, info.param.y); });

TEST_F(EventJourney, TheFreeSpinEventsPlayEntersItsMachineWhichSpendsTheEventsFreeSpins) {
    auto game = open("practice-free-spin-event = 3\n");
    game->readyFor("BtnPlay", kServerSeconds);
    EXPECT_EQ(Lobby::FreeSpin::CLobbyFreeSpinMgr::_instaince()._byteFreeSpin(), 10);
    game->press("BtnPlay");
    ASSERT_TRUE(game->until([] { return ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::GAME; }, kServerSeconds));
    EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._eGameMode(), LobbyMap::CGameMissionInfo::EGameMode::TestMode);
    ASSERT_TRUE(game->until([] { return Lobby::FreeSpin::CLobbyFreeSpinMgr::_instaince()._byteFreeSpin() < 10; },
                            kServerSeconds))
        << "the machine spends them";
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

TEST_F(EventJourney, TheTrialsPlayNowEntersTheOfferedMachineAtThreeStars) {
    auto game = open("practice-trial = 5\n");
    game->readyFor("BtnPlayNow", kServerSeconds).press("BtnPlayNow");
    ASSERT_TRUE(game->until([] { return ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::GAME; }, kServerSeconds));
    EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._iCurrentGameNo(), 5);
    EXPECT_EQ(LobbyMap::MapInfoMgr::iCurrentNumStar(), 3);
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

TEST_F(EventJourney, ARefusedGiftPrizeOpensNoGiftGameAndUnlocksTheMap) {
    auto game = open("practice-festival = 1\npractice-refuse = festival-prize\n");
    game->readyFor("BtnGo", kServerSeconds).press("BtnGo");
    const std::string number = activities::CFestivalActivitesDataMgr::_instance().activities().front()->m_sPrizeNumber;
    const LobbyMap::ActivitiesContainer* held = giftOnMap(*game, number);
    ASSERT_NE(held, nullptr);
    const std::string gift = held->gift()->name() + "/Box";
    game->waitFor(gift, 30).frames(30).press(gift);
    EXPECT_TRUE(ui::UILoading::IsShow()) << "asked";
    ASSERT_NE(LobbyMap::GM::_Instance(), nullptr);
    EXPECT_TRUE(LobbyMap::GM::_Instance()->paused()) << "the map waits for the answer";
    ASSERT_TRUE(game->until([] { return !ui::UILoading::IsShow(); }, kServerSeconds)) << "the refusal came";
    game->frames(30).shot(shotPath("prize-refused"));
    EXPECT_EQ(game->client().world().findObjectOfType<activities::CFestivalGameView>(), nullptr) << "no gift game";
    EXPECT_EQ(activities::CFestivalActivitesDataMgr::_instance().activities().size(), 1u) << "the activity stays";
    expectLobbyFree(*game);
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

TEST_F(EventJourney, ARefusedFreeSpinEntryTellsWhyAndKeepsThePlayerInTheLobby) {
    auto game = open("practice-free-spin-event = 3\npractice-refuse = free-spin-entry\n");
    game->readyFor("BtnPlay", kServerSeconds).press("BtnPlay");
    answerBox(*game, 2060, "free-spin-entry-refused");
    ASSERT_TRUE(game->until([] { return Lobby::FreeSpin::CLobbyFreeSpinView::instance() == nullptr; }, 10))
        << "OK closes the event's dialog";
    expectLobbyFree(*game);
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

TEST_F(EventJourney, ARefusedRenewalTakesNoDiamondsAndLeavesTheDialogWaiting) {
    auto game = open(
        "practice-free-spin-event = 3\npractice-free-spin-event-spent = on\n"
        "practice-refuse = free-spin-renewal\n",
        {"--start-diamonds", "50"});
    game->readyFor("BtnReSpin", kServerSeconds);
    using Mode = Lobby::FreeSpin::CLobbyFreeSpinMgr::E_FREE_SPIN_MODE;
    Lobby::FreeSpin::CLobbyFreeSpinMgr& model = Lobby::FreeSpin::CLobbyFreeSpinMgr::_instaince();
    EXPECT_EQ(model._eType(), Mode::WIAT_FREE_SPIN_COUNDOWN);
    EXPECT_EQ(model.reSpinDiamond(), 5);
    ASSERT_EQ(core::CPlayerMgr::instance()._iGamePoint(), 50u);
    game->frames(10).shot(shotPath("renewal-offered"));
    // Clicked in place (it took presses above), so that the overlay is seen before a frame can let a quick reply in.
    engine::Object* renew = game->client().world().find("BtnReSpin");
    ASSERT_NE(renew, nullptr);
    ASSERT_TRUE(renew->getComponent<engine::Button>()->click());
    EXPECT_TRUE(ui::UILoading::IsShow()) << "asked";
    ASSERT_TRUE(game->until([] { return !ui::UILoading::IsShow(); }, kServerSeconds)) << "the refusal came";
    game->frames(10).shot(shotPath("renewal-refused"));
    EXPECT_EQ(boxText(), "") << "a refused renewal says nothing";
    EXPECT_EQ(model._eType(), Mode::WIAT_FREE_SPIN_COUNDOWN);
    EXPECT_EQ(core::CPlayerMgr::instance()._iGamePoint(), 50u);
    game->readyFor("BtnReSpin", 10).press("Body/BtnClose");
    expectLobbyFree(*game);
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

TEST_F(EventJourney, ARenewalWithoutTheDiamondsSaysSoAndSendsNothing) {
    auto game = open("practice-free-spin-event = 3\npractice-free-spin-event-spent = on\n");
    game->readyFor("BtnReSpin", kServerSeconds);
    ASSERT_LT(core::CPlayerMgr::instance()._iGamePoint(), 5u) << "a new player holds no diamonds";
    game->press("BtnReSpin");
    EXPECT_FALSE(ui::UILoading::IsShow()) << "nothing asked of the server";
    answerBox(*game, Lobby::FreeSpin::CLobbyFreeSpinMgr::kTooFewDiamonds, "renewal-no-diamonds");
    game->readyFor("BtnReSpin", 10).press("Body/BtnClose");
    expectLobbyFree(*game);
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

TEST_F(EventJourney, ARefusedTrialTellsWhyAndClosesItsDialog) {
    auto game = open("practice-trial = 5\npractice-refuse = trial\n");
    game->readyFor("BtnPlayNow", kServerSeconds);
    ASSERT_NE(Lobby::GameExperience::GameExperienceView::instance(), nullptr);
    engine::Object* machine =
        Lobby::GameExperience::GameExperienceView::instance()->object().findChild("Body/Window/Machine");
    ASSERT_NE(machine, nullptr);
    const auto logo = LobbyMap::MapInfoMgr::GetGameLogoSpriteByRoomIndex(5);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(machine->getComponent<engine::Image>()->sprite(), logo) << "the offered machine's logo";
    game->frames(10).shot(shotPath("trial-offered"));
    game->press("BtnPlayNow");
    answerBox(*game, 2061, "trial-refused");
    ASSERT_TRUE(game->until([] { return Lobby::GameExperience::GameExperienceView::instance() == nullptr; }, 10))
        << "OK closes the trial's dialog";
    expectLobbyFree(*game);
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

}  // namespace
