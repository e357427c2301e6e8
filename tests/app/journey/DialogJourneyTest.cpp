// The dialogs' gallery in the real client: message boxes, a dialog from its bundle and the loading overlay, pressed
// through hit-testing like a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "app/Journey.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/TemplateLoad.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace {

using app::Journey;

// The bundle job asks the asset host on another thread before it opens the packed copy; stepped frames do not wait
// for that thread, so a busy machine needs more frames than the default wait holds.
constexpr double kBundleSeconds = 120;

/// A home whose settings open the dialogs' gallery first.
class DialogJourney : public ::testing::Test {
protected:
    DialogJourney() {
        std::filesystem::create_directories(home / "config");
        std::ofstream(home / "config" / "settings.ini") << "start-scene = dialogGallery\n";
        ui::DialogMgr::DoDestroy();  // The manager lives for a run; each journey is a run of its own.
    }
    Journey::Options options() const {
        Journey::Options o;
        o.client.home = home;
        return o;
    }
    const testkit::TempDir m_home;  // This run's own, removed with the fixture.
    const std::filesystem::path home = m_home.path();
};

TEST_F(DialogJourney, QuestionsAnswerWithTheirButtonAndEscape) {
    Journey game(options());
    game.waitFor("BtnQuestion").press("BtnQuestion").waitFor("BtnCancel").frames(8);
    game.press("BtnCancel").frames(8);
    EXPECT_EQ(game.text("Message/Content/Text"), "You chose Cancel.") << "the Cancel action runs after the close";
    EXPECT_FALSE(game.driver().run("wait BtnCancel 0.1").ok) << "an OK box has no Cancel";
    game.press("BtnOk").frames(8);
    EXPECT_FALSE(ui::UIMsgBox::IsShow());

    game.press("BtnQuestion").waitFor("BtnCancel").frames(8).key("escape").frames(8);
    EXPECT_FALSE(ui::UIMsgBox::IsShow()) << "the back key closes a question, without an answer";
    EXPECT_TRUE(ui::DialogMgr::DoesCloseAllDialogs());
    EXPECT_TRUE(game.loggedErrors().empty());
}

namespace {

engine::gfx::Image picture(Journey& game, const std::filesystem::path& png) {
    game.shot(png);
    std::ifstream file(png, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    auto image = engine::gfx::Image::decode(bytes);
    if (!image) throw std::runtime_error("unreadable shot " + png.string());
    return *image;
}

/// The leftmost gold pixel of the middle row: the left rim of the box's frame.
int leftRim(const engine::gfx::Image& image) {
    const int y = image.height() / 2;
    for (int x = 0; x < image.width() / 2; ++x) {
        const auto c = image.at(x, y);
        if (c.r > 200 && c.g > 150 && c.b < 130) return x;
    }
    return image.width() / 2;
}

}  // namespace

TEST_F(DialogJourney, TheBoxGrowsInWithItsFinishedLook) {
    Journey game(options());
    game.waitFor("BtnQuestion").press("BtnQuestion").frames(1);
    const auto opening = picture(game, home / "opening.png");
    game.frames(8);
    const auto open = picture(game, home / "open.png");
    EXPECT_GT(leftRim(opening), leftRim(open) + 60) << "smaller while it grows";
    std::set<uint32_t> shades;
    for (int y = 200; y < 520; y += 3)
        for (int x = 300; x < 980; x += 3) {
            const auto c = open.at(x, y);
            shades.insert(uint32_t(c.r / 8) << 10 | uint32_t(c.g / 8) << 5 | uint32_t(c.b / 8));
        }
    EXPECT_GT(shades.size(), 200u) << "gradients, outlines and gloss, not flat boxes";
    game.press("BtnCancel").frames(8).press("BtnOk").frames(8);
}

TEST_F(DialogJourney, ADialogLoadsBehindItsSpinnerAndClosesOnce) {
    Journey game(options());
    game.waitFor("BtnDialog").press("BtnDialog").frames(3);
    EXPECT_TRUE(ui::UILoading::IsShow()) << "the spinner while the dialog prepares";
    game.waitFor("BtnCollect", kBundleSeconds).frames(8);
    EXPECT_FALSE(ui::UILoading::IsShow());
    EXPECT_EQ(game.text("Amount"), "25,000");
    game.press("BtnCollect").frames(10);
    EXPECT_TRUE(ui::DialogMgr::DoesCloseAllDialogs());
    game.press("BtnDialog").waitFor("BtnCollect", kBundleSeconds).frames(8).key("escape").frames(10);
    EXPECT_TRUE(ui::DialogMgr::DoesCloseAllDialogs()) << "the back key closes it too";
    EXPECT_TRUE(game.loggedErrors().empty());
}

TEST_F(DialogJourney, ADialogIsMadeWithItsPicturesAlreadyUp) {
    Journey game(options());
    game.waitFor("BtnDialog");
    // The account window has a page of its own. Checked as it is made, before any frame draws it: a page not up yet
    // would go up whole in that frame.
    std::optional<int> pictures, up;
    ui::TemplateLoad::start("accountwindow", ui::UILoading::ELoadType::Transparent, [&](engine::Object* made) {
        ui::UILoading::Cancel();
        pictures = up = 0;
        if (!made) return;
        for (const engine::Image* image : made->getComponentsInChildren<engine::Image>(true)) {
            if (!image->sprite() || !image->sprite()->texture) continue;
            ++*pictures;
            if (image->sprite()->texture->resident()) ++*up;
        }
        engine::destroy(made);
    });
    // Its bundle comes from the asset host, is written to the disk and opened on other threads, at the wall clock's
    // pace; a quiet stepped frame takes a fraction of a millisecond, so a count of frames alone runs out under load.
    ASSERT_TRUE(game.until([&] { return pictures.has_value(); }, kBundleSeconds)) << "the dialog never came";
    EXPECT_GT(*pictures, 0);
    EXPECT_EQ(*up, *pictures);
    EXPECT_TRUE(game.loggedErrors().empty());
}

}  // namespace
