// The real client on the gallery, its packed bundles and the real renderer, played through the drive commands.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "app/Journey.h"
#include "base/Lifetime.h"
#include "engine/app/App.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/ScreenMapping.h"
#include "engine/gfx/Window.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"

namespace {

using app::Journey;

Journey::Options gallery(glm::ivec2 size = {1280, 720}) {
    return {.size = size, .startScene = "gallery"};
}

/// The picture a shot of the running client saved, read back; the file (named per process, as checks run side by
/// side) is removed.
std::optional<engine::gfx::Image> shotPicture(Journey& game, const std::string& name, std::string* error) {
    const auto png = std::filesystem::temp_directory_path() /
                     ("marlowen-gallery-" + name + "-" + std::to_string(::getpid()) + ".png");
    game.shot(png);
    std::ifstream in(png, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(png);
    return engine::gfx::Image::decode(bytes, error);
}

TEST(GalleryJourney, ControlsAnswerPressesAndTyping) {
    Journey game(gallery());
    EXPECT_EQ(game.text("MusicState"), "Music on");
    game.press("MusicToggle");
    EXPECT_EQ(game.text("MusicState"), "Music off");
    game.press("MusicToggle");
    EXPECT_EQ(game.text("MusicState"), "Music on");

    game.press("TabFriends");
    EXPECT_EQ(game.text("TabState"), "Friends tab");
    game.press("TabMail").press("TabLobby");
    EXPECT_EQ(game.text("TabState"), "Lobby tab");

    game.press("Nickname").type("Ada 你好").key("backspace");
    EXPECT_EQ(game.text("Nickname"), "Ada 你");
    // The bet field takes digits alone.
    game.press("BetField").type("1x2 3.4");
    EXPECT_EQ(game.text("BetField"), "1234");
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST(GalleryJourney, PressesThatAPlayerCouldNotMakeAreErrors) {
    Journey game(gallery());
    auto& driver = game.driver();
    const std::pair<engine::DriveReply, const char*> cases[] = {
        {driver.click("Controls/Caption"), "'Controls/Caption' takes no press at its centre"},
        {driver.click("NoSuchThing"), "no active object 'NoSuchThing'"},
        {driver.click("Machine/Template/Item"), "no active object 'Machine/Template/Item'"},
        {driver.wait("Machine/Template", 0.5), "'Machine/Template' was not on screen within 0.5 s"},
        {driver.text("Halo"), "'Halo' shows no text"},
        {driver.key("space"), "unknown key 'space'"},
    };
    for (const auto& [reply, reason] : cases) {
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.text, reason);
    }
    EXPECT_EQ(driver.failures(), int(std::size(cases)));

    // The open drop-down list lies over the friends list: its rows cannot be pressed through it.
    game.press("Machine").waitFor("Machine/Dropdown List", 1);
    const auto covered = driver.click("Friend1");
    EXPECT_FALSE(covered.ok);
    EXPECT_NE(covered.text.find("'Friend1' is covered by"), std::string::npos) << covered.text;
}

TEST(GalleryJourney, DragScrollsTheListAndEscapeIsTheBackKey) {
    Journey game(gallery());
    auto* list = game.client().world().find("Forms/Friends")->getComponent<engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f);
    game.drag("Friends", 0, 150).frames(30);
    EXPECT_LT(list->verticalNormalizedPosition(), 0.9f);

    base::Lifetime owner;
    int backs = 0;
    engine::Input::backKey().add(base::Callback<>(owner, [&] { ++backs; }));
    game.key("escape");
    EXPECT_EQ(backs, 1);
}

TEST(GalleryJourney, TheEffectsPageMovesAndItsButtonsReplayEffects) {
    Journey game(gallery());
    game.press("PageEffects").waitFor("Effects/Particles", 0);
    EXPECT_FALSE(game.driver().click("MusicToggle").ok);  // The first page is hidden.

    engine::World& world = game.client().world();
    auto* burst = world.find("Particles/Burst")->getComponent<engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    game.frames(60);
    EXPECT_FALSE(burst->isAlive(true));
    game.press("BtnBurst");
    EXPECT_TRUE(burst->isAlive(true));

    engine::Transform& coin = world.find("TweenMove/Icon")->transform();
    const glm::vec2 before = coin.anchoredPosition();
    game.frames(5);
    EXPECT_NE(coin.anchoredPosition(), before);

    game.press("PageWidgets");
    EXPECT_EQ(coin.anchoredPosition(), glm::vec2(0, 12)) << "a hidden page's motion is undone";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST(GalleryJourney, ShotsAreTheRealPicture) {
    Journey game(gallery());
    std::string error;
    const auto picture = shotPicture(game, "journey", &error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->size(), glm::ivec2(1280, 720));
    // The green Play button, left of its label: green above all.
    const auto centre = engine::EventSystem::screenCenterOf(*game.client().world().find("BtnNormal"));
    ASSERT_TRUE(centre);
    const auto pixel = picture->at(int(centre->x) - 45, 720 - 1 - int(centre->y));
    EXPECT_GT(pixel.g, pixel.r + 40);
    EXPECT_GT(pixel.g, pixel.b + 40);
}

TEST(GalleryJourney, TheLitStoneIsBrightOnTheSideOfItsLight) {
    Journey game(gallery());
    game.press("PageEffects").waitFor("TweenLit/Stone", 0);
    game.frames(20);
    std::string error;
    const auto picture = shotPicture(game, "lit", &error);
    ASSERT_TRUE(picture) << error;
    const auto centre = engine::EventSystem::screenCenterOf(*game.client().world().find("TweenLit/Stone"));
    ASSERT_TRUE(centre);
    // The light comes from the upper left: whichever way the stone has turned, the facet there is brighter than
    // the one facing away at the lower right, and both are the stone's green, not the panel behind it.
    auto at = [&](int dx, int dy) { return picture->at(int(centre->x) + dx, 720 - 1 - (int(centre->y) + dy)); };
    const auto lit = at(-16, 16), away = at(16, -16);
    EXPECT_GT(lit.g, lit.r + 30);
    EXPECT_GT(away.g, away.r + 20);
    EXPECT_GT(int(lit.r) + lit.g + lit.b, int(away.r) + away.g + away.b + 60);
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST(GalleryJourney, TheSnapshotShowsWhatItsCameraDrewIntoTheRenderTexture) {
    // The snapshot is taken once, a second after the page starts. Stepped time draws only for shots, so there the
    // camera has drawn nothing into the texture by then unless the snapshot has it draw first.
    for (const bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "stepped time");
        Journey::Options options = gallery();
        options.realTime = realTime;
        Journey game(options);
        game.frames(90);
        std::string error;
        const auto picture = shotPicture(game, "snap", &error);
        ASSERT_TRUE(picture) << error;
        const auto centre = engine::EventSystem::screenCenterOf(*game.client().world().find("MatSnapshot"));
        ASSERT_TRUE(centre);
        // A corner of the snapshot is the snapshot camera's teal background, which nothing on the page itself shows.
        const auto corner = picture->at(int(centre->x) - 40, 720 - 1 - (int(centre->y) + 40));
        EXPECT_GT(corner.b, corner.r + 50);
        EXPECT_GT(corner.g, corner.r + 40);
        EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
    }
}

// The window's own input route (SDL events in window points) hits what is drawn, whatever the shape of the window.
TEST(GalleryJourney, MouseHitsTrueAtEveryAspect) {
    const glm::ivec2 sizes[] = {{960, 720}, {1280, 720}, {1680, 720}};
    for (const glm::ivec2 size : sizes) {
        SCOPED_TRACE(size.x);
        Journey game(gallery(size));
        const auto& mapping = game.client().window().mapping();
        const glm::vec2 canvas = game.client().world().find("Gallery")->transform().rect().size;
        EXPECT_EQ(canvas, mapping.canvasSize());
        EXPECT_EQ(glm::min(canvas.x / 1280.0f, canvas.y / 720.0f), 1.0f);

        game.client().setWindowInput(true);
        const glm::vec2 point =
            mapping.screenToWindow(*engine::EventSystem::screenCenterOf(*game.client().world().find("MusicToggle")));
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = int(point.x);
            event.button.y = int(point.y);
            SDL_PushEvent(&event);
            game.client().frame(false);
        }
        EXPECT_EQ(game.text("MusicState"), "Music off");
    }
}

TEST(GalleryJourney, ClosingTheWindowEndsTheRun) {
    Journey game(gallery());
    game.client().setWindowInput(true);
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    EXPECT_EQ(game.client().run(), 0);
    EXPECT_TRUE(game.client().quitting());
}

}  // namespace
