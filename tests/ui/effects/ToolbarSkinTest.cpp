/*
 * Checks that the toolbar's pictures, digits and button states change together with the gem mode,
 * and that shared resources are found by name and type. The first test builds a bar from plain
 * boxes, hands its widgets and sprite lists to the skin, then switches the mode and reads sprite
 * names back from the widgets. The second fills a library through the resource manager and reads
 * it through static lookups. Both touch state that outlives a test, the hooks and the manager, so
 * each clears what it set before it ends.
 */
#include "../common/WidgetWorld.h"
#include "core/resources/ResourceLibrary.h"
#include "core/resources/ResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/Hooks.h"
#include "ui/effects/CPublicUseResource.h"
#include "ui/effects/CToolbarUIChange.h"

using namespace widgettest;

using ToolbarSkin = WidgetWorld;

namespace {

// The order of the names matters: a skin list is read by position, so {"bar", "bar-gem"} gives the
// normal picture first and the gem picture second.
std::vector<AssetRef<gfx::Sprite>> sprites(std::initializer_list<const char*> names) {
    std::vector<AssetRef<gfx::Sprite>> out;
    for (const char* name : names) out.emplace_back(AssetName{}, WidgetWorld::glyph(name, 20));
    return out;
}

}  // namespace

TEST_F(ToolbarSkin, GemModeSwapsEveryPictureOfTheBar) {
    Object& bar = box("Toolbar", nullptr, {0, 0}, {1280, 80});
    Image& left = box("Left", &bar, {0, 0}, {10, 10}).addComponent<Image>();
    Image& right = box("Right", &bar, {0, 0}, {10, 10}).addComponent<Image>();
    Image& plate = box("Plate", &bar, {0, 0}, {10, 10}).addComponent<Image>();
    Object& home = box("BtnHome", &bar, {0, 0}, {10, 10});
    Image& homeImage = home.addComponent<Image>();
    Button& button = home.addComponent<Button>();
    button.setTargetGraphic(&homeImage);
    auto& level = box("Level", &bar, {0, 0}, {10, 10}).addComponent<UITools::UIModifiedCharGenerator>();
    level._ArrSpriteWords(sprites({"lv_1", "lv_2"}));
    level.ShowWords("12");

    auto& skin = bar.addComponent<ui::CToolbarUIChange>();
    // In the two button lists the first sprite is the idle picture and the third the disabled one,
    // as the checks on homeImage show.
    skin.configure({left, right, plate, level, button},
                   {sprites({"bar", "bar-gem"}), sprites({"plate", "plate-gem"}), sprites({"lv_1", "lv_2"}),
                    sprites({"gem_1", "gem_2"}), sprites({"home", "home-down", "home-off"}),
                    sprites({"home-gem", "home-gem-down", "home-gem-off"})});
    frames(1);
    skin.SetUpBarBg(false);
    EXPECT_EQ(left.sprite(), nullptr) << "the mode it has changes nothing";

    skin.SetUpBarBg(true);
    EXPECT_EQ(left.sprite()->name, "bar-gem");
    EXPECT_EQ(right.sprite()->name, "bar-gem");
    EXPECT_EQ(plate.sprite()->name, "plate-gem");
    EXPECT_EQ(homeImage.sprite()->name, "home-gem");
    EXPECT_EQ(level.object().child(0)->getComponent<Image>()->sprite()->name, "gem_1") << "the digits redrawn";

    button.setInteractable(false);
    frames(1);
    EXPECT_EQ(homeImage.sprite()->name, "home-gem-off");
    button.setInteractable(true);
    skin.testNormalMode();
    frames(1);
    EXPECT_EQ(homeImage.sprite()->name, "home");

    ui::hooks().gemMachineMode.connect([] { return true; });
    EXPECT_TRUE(ui::CToolbarUIChange::bGemMode());
    // Hooks are global: a handler left connected would go on reporting gem mode to later tests in
    // the same process.
    ui::hooks() = {};
}

TEST_F(ToolbarSkin, SharedResourcesAnswerByNameAndKind) {
    auto& manager = core::ResourceManager::getInstance();
    Object& holder = world.createObject("UITOOL_BAR");
    auto& library = holder.addComponent<core::ResourceLibrary>();
    manager.AddResourceLibrary("UITOOL_BAR", library);
    manager.AddResource("UITOOL_BAR", "icon_friend", {WidgetWorld::glyph("icon_friend", 10), typeid(gfx::Sprite)});
    EXPECT_EQ(ui::CPublicUseResource::getDefaultHead()->name, "icon_friend");
    EXPECT_EQ(ui::CPublicUseResource::getAudioClip("icon_friend"), nullptr) << "a picture is no clip";
    // Nothing was added under this name, so a miss gives null.
    EXPECT_EQ(ui::CPublicUseResource::getSprite("Clickbutton"), nullptr);
    manager.doDestroy();
}
