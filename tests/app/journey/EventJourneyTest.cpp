// The lobby's events in the real client against the practice server: a Valentine's festival from its banner to the
// gift on the map, the gift game and its prize in the wallet; the free-spin event's Play into its machine, where
// the machine spends the event's free spins; the machine trial's Play Now into the offered machine. Then the
// server's refusals of each, and the renewal without the diamonds: the player sees the reason, where there is one,
// and nothing stays locked. And the gift on every place of every page of the map, in a 16:9, a 4:3 and a 21:9
// window, and the server's gift on the page of a player further along.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <vector>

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
#include "engine/gfx/Vertex.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/buttons/LevelBtn.h"
#include "lobbymap/gifts/ActivitiesContainerMgr.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/LevelEnums.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "lobbymap/wheel/SectorController.h"
#include "lobbymap/wheel/SectorMap.h"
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
using Corners = std::array<glm::vec2, 4>;

/// How far apart two turned rectangles (their screen corners in turn) lie: the widest gap along the sides' normals,
/// zero or less where they touch or overlap.
float gapBetween(const Corners& a, const Corners& b) {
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

/// How far the rectangle reaches past the window's edges (0 when it lies wholly inside).
float pastTheEdge(const Corners& shape, glm::vec2 window) {
    float past = 0;
    for (const glm::vec2 corner : shape)
        past = std::max({past, -corner.x, corner.x - window.x, -corner.y, corner.y - window.y});
    return past;
}

/// Every picture drawn this frame (shown and not wholly transparent), with its screen rectangle.
std::vector<std::pair<const engine::Object*, Corners>> drawnPictures() {
    std::vector<std::pair<const engine::Object*, Corners>> pictures;
    std::vector<engine::CanvasElement> elements;
    for (engine::Canvas* canvas : engine::Canvas::all()) {
        if (!canvas->isRootCanvas()) continue;
        elements.clear();
        canvas->collect(elements);
        for (const engine::CanvasElement& e : elements) {
            const engine::Object& drawn = e.graphic->object();
            if (e.alpha <= 0 || e.graphic->tint().a <= 0) continue;
            if (e.clip) {  // wholly outside a mask above it, it shows nothing
                engine::gfx::Rect shape{glm::vec2(std::numeric_limits<float>::infinity()),
                                        glm::vec2(-std::numeric_limits<float>::infinity())};
                for (const glm::vec3 corner : drawn.transform().worldCorners())
                    shape = {glm::min(shape.min, glm::vec2(corner)), glm::max(shape.max, glm::vec2(corner))};
                if (shape.intersect(*e.clip).empty()) continue;
            }
            if (const auto corners = engine::EventSystem::screenCornersOf(drawn))
                pictures.emplace_back(&drawn, *corners);
        }
    }
    return pictures;
}

bool within(const engine::Object* part, const engine::Object& object) {
    return part && (&object == part || object.isChildOf(*part));
}

/// What a festival gift on the map must be, looked at over a whole bob of its box (it moves 14 points up and
/// down): wholly inside the window, its box taking a press at its centre, its box and its count-down plate clear of
/// everything the toolbar draws and of every level button's tap area and pictures. Each fault is reported once,
/// with the worst overlap seen. The box's and the plate's rectangles seen go to `seen` when given.
void expectGiftClear(Journey& game, const engine::Object& gift, glm::vec2 window,
                     std::vector<Corners>* seen = nullptr) {
    std::map<std::string, float> faults;
    const auto note = [&](const std::string& fault, float by) { faults[fault] = std::max(faults[fault], by); };
    engine::World& world = game.client().world();
    const engine::Object* toolbar = world.find("prelobbytoolbar");
    ASSERT_NE(toolbar, nullptr);
    for (int look = 0; look < 10; ++look) {
        game.frames(3);
        // The toolbar is all it draws; a level button its tap area and its pictures, not the halos around them, and
        // the place of its newest-level pin, which stands on whichever level of the page the player has reached and
        // bounces up to the marker's top.
        std::vector<std::pair<std::string, Corners>> bar, levels;
        const auto pictures = drawnPictures();
        for (const auto& [drawn, corners] : pictures)
            if (within(toolbar, *drawn)) bar.emplace_back(drawn->path(), corners);
        for (LobbyMap::LevelBtn* button : world.findObjectsOfType<LobbyMap::LevelBtn>()) {
            const engine::Object& shown = button->object();
            const auto area = engine::EventSystem::screenCornersOf(shown);
            ASSERT_TRUE(area);
            levels.emplace_back(shown.path(), *area);
            if (const engine::Object* pin = shown.findChild("State/Newest"))
                if (auto reach = engine::EventSystem::screenCornersOf(*pin)) {
                    const glm::vec2 bounce = ((*area)[3] - (*area)[0]) / shown.transform().rect().size.y *
                                             (LobbyMap::LevelBtn::kMarkerTopY - LobbyMap::LevelBtn::kMarkerRestY);
                    (*reach)[2] += bounce, (*reach)[3] += bounce;
                    levels.emplace_back(pin->path(), *reach);
                }
            const engine::Object* open = shown.findChild("State/Open");
            const engine::Object* selected = shown.findChild("State/Selected");
            for (const auto& [drawn, corners] : pictures)
                if (within(&shown, *drawn) && !within(open, *drawn) && !within(selected, *drawn))
                    levels.emplace_back(drawn->path(), corners);
        }
        for (const char* partName : {"Box", "Time"}) {
            const engine::Object* part = gift.findChild(partName);
            ASSERT_NE(part, nullptr) << gift.name() << "/" << partName;
            const auto shape = engine::EventSystem::screenCornersOf(*part);
            ASSERT_TRUE(shape);
            if (seen) seen->push_back(*shape);
            const std::string what = gift.name() + "/" + partName;
            if (const float past = pastTheEdge(*shape, window); past > 0) note(what + " past the window's edge", past);
            for (const auto& [path, picture] : bar)
                if (const float gap = gapBetween(*shape, picture); gap <= 0)
                    note(what + " on the toolbar's " + path, -gap);
            for (const auto& [path, picture] : levels)
                if (const float gap = gapBetween(*shape, picture); gap <= 0) note(what + " on " + path, -gap);
        }
        const auto centre = engine::EventSystem::screenCenterOf(*gift.findChild("Box"));
        const engine::Object* pressed = centre ? engine::EventSystem::clickTargetAt(*centre) : nullptr;
        if (!pressed || !pressed->isChildOf(gift))
            note(gift.name() + "/Box gives its press to " + (pressed ? pressed->path() : std::string("nothing")), 0);
    }
    for (const auto& [fault, by] : faults) ADD_FAILURE() << fault << " (by " << by << " px)";
}
}  // namespace

/// Every gift place of every page of the map, in a window of the parameter's size: a player with every page open
/// turns the wheel back page by page from the last, as a player does, and on each page at rest the festival's gift
/// hangs on each of its places in turn.
class GiftPlaces : public EventJourney, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    GiftPlaces() { windowSize = GetParam(); }
};

TEST_P(GiftPlaces, EveryPlaceOfEveryPageShowsTheWholeGiftClearOfTheToolbarAndTheLevels) {
    constexpr int kPages = 18;
    auto game = open("practice-festival = 2\npractice-start-level = 108\n");
    game->readyFor("BtnGo", kServerSeconds);
    const std::string number = activities::CFestivalActivitesDataMgr::_instance().activities().front()->m_sPrizeNumber;
    game->press("BtnGo");
    ASSERT_NE(giftOnMap(*game, number), nullptr);
    const auto page = [] { return LobbyMap::SectorController::_Instance()->_iCurrentMapIndex(); };
    ASSERT_EQ(page(), kPages - 1) << "level 108 lies on the last page";
    const Lobby::CLobbyGameToolbar* toolbar = Lobby::CLobbyGameToolbar::m_toolbar();
    ASSERT_NE(toolbar, nullptr);
    // Both festivals' gifts are made from one template, their pictures alike in size.
    const auto gift = toolbar->templateEvent(activities::CFestivalActivitesDataMgr::_getEventIndex());
    ASSERT_TRUE(gift);
    const auto atRest = [] {
        const auto* wheel = LobbyMap::SectorController::_Instance();
        const auto* map = LobbyMap::SectorMap::_Instance();
        return wheel && !wheel->IsRolling() && map && !map->_MapLoading() && !ui::UILoading::IsShow();
    };
    const int places = LobbyMap::ActivitiesContainer::kPlacesPerMap;
    for (int shown = kPages - 1; shown >= 0; --shown) {
        SCOPED_TRACE("page " + std::to_string(shown + 1));
        // The gift comes off the map while the wheel turns, so that the drag starts on the map itself.
        LobbyMap::hooks().festivalGiftClosed(number);
        if (page() != shown) game->drag("ScrolledMap", 320, 0);
        ASSERT_TRUE(game->until([&] { return page() == shown && atRest(); }, kServerSeconds)) << "the wheel turns";
        game->frames(10);
        ASSERT_GE(LobbyMap::MapInfoMgr::Instance()->GetNumOfDescorations(shown), places);
        std::vector<std::vector<Corners>> seen(places);
        for (int place = 0; place < places; ++place) {
            SCOPED_TRACE("place " + std::to_string(place));
            LobbyMap::hooks().festivalGiftClosed(number);
            game->frames(2);
            LobbyMap::ActivitiesContainerMgr::setRandomSource([place] { return place; });
            LobbyMap::hooks().festivalGiftShown(shown + 1, number, gift);
            const LobbyMap::ActivitiesContainer* held = giftOnMap(*game, number);
            ASSERT_NE(held, nullptr);
            ASSERT_EQ(held->giftLocationIndex(), place);
            expectGiftClear(*game, *held->gift(), GetParam(), &seen[place]);
            game->shot(
                shotPath(fmt::format("gift-page{:02d}-place{}-{}x{}", shown + 1, place, GetParam().x, GetParam().y)));
        }
        // Two festivals at once show two gifts, each whole beside the other.
        for (int one = 0; one < places; ++one)
            for (int other = one + 1; other < places; ++other) {
                float overlap = 0;
                for (const Corners& a : seen[one])
                    for (const Corners& b : seen[other]) overlap = std::max(overlap, -gapBetween(a, b));
                EXPECT_EQ(overlap, 0) << "places " << one << " and " << other << " overlap";
            }
    }
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

INSTANTIATE_TEST_SUITE_P(Windows, GiftPlaces,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{960, 720}, glm::ivec2{1680, 720}),
                         [](const auto& info) { return fmt::format("w{}x{}", info.param.x, info.param.y); });

/// A festival for a player further along the map, on an even and an odd page past the first: the server's gift
/// hangs on the player's own page, whole and clear, and a press on it opens the gift game.
class GiftOnLaterPages : public EventJourney, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(GiftOnLaterPages, TheFestivalsGiftHangsOnThePlayersPageWhereItIsPressed) {
    const auto [level, place] = GetParam();
    LobbyMap::ActivitiesContainerMgr::setRandomSource([place] { return place; });
    auto game = open(fmt::format("practice-festival = 2\npractice-start-level = {}\n", level));
    game->readyFor("BtnGo", kServerSeconds);
    const std::string number = activities::CFestivalActivitesDataMgr::_instance().activities().front()->m_sPrizeNumber;
    game->press("BtnGo");
    const LobbyMap::ActivitiesContainer* held = giftOnMap(*game, number);
    ASSERT_NE(held, nullptr);
    const int page = (level - 1) / 6;
    EXPECT_EQ(LobbyMap::SectorController::_Instance()->_iCurrentMapIndex(), page) << "the map shows the player's page";
    EXPECT_EQ(held->mapIndex(), page) << "the gift hangs on it";
    EXPECT_EQ(held->gift()->name(), fmt::format("gift{:05d}", place + 5 * page));
    expectGiftClear(*game, *held->gift(), glm::vec2(windowSize));
    game->shot(shotPath(fmt::format("gift-on-page{}", page + 1)));
    const std::string box = held->gift()->name() + "/Box";
    game->press(box);
    EXPECT_TRUE(
        game->until([&] { return game->client().world().findObjectOfType<activities::CFestivalGameView>(); }, 30))
        << "the press asks for the prize and the gift game opens";
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

// Level 10 on page 2, with the place between its third and fourth levels; level 14 on page 3, with its first
// place, between its first and second levels: each beside the newest level's pin.
INSTANTIATE_TEST_SUITE_P(Pages, GiftOnLaterPages, ::testing::Values(std::pair{10, 2}, std::pair{14, 0}),
                         [](const auto& info) { return fmt::format("level{}", info.param.first); });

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
