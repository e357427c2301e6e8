/*
 * Builds widgets from template text instead of code, the way packed content reaches the game. The
 * JSON names component types, fields, child objects by path and methods to call; the tests
 * instantiate it and then work the widgets to see that those names were linked to live objects. A
 * second template with wrong values checks that each problem is reported with its field name.
 */
#include "UiFixture.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

// Sprites by name, each a small white picture.
class Sprites : public AssetResolver {
public:
    // Answers for sprites alone; other kinds of asset, such as fonts, come back as null. The
    // sprite keeps the name it was asked for.
    std::shared_ptr<void> resolve(const AssetKind& kind, const AssetName& name) override {
        if (kind.name != "sprites") return nullptr;
        return gfx::Sprite::whole(gfx::Texture::create(gfx::Image({12, 12}, gfx::Color32(255))), name.name);
    }
};

class Tally : public Component {
public:
    // Registering the method under "Set" is what lets the stored text "Tally.Set(7)" find it.
    static void describe(Type<Tally>& type) { type.method("Set", &Tally::Set); }
    void Set(int v) { value = v; }
    // The stored calls send 7 and 0, so -1 means that none has arrived yet.
    int value = -1;
};

using Content = UiTest;

// What the packer writes for a kit button, a check box and an input field.
constexpr const char* kPanel = R"json({"kind": "template", "name": "Panel", "root": {
  "name": "Panel", "rect": {"size": [600, 400]},
  "components": [{"type": "Test::Tally", "fields": {}},
                 {"type": "engine::VerticalLayout", "fields": {"m_spacing": 10, "m_fitHeight": true}}],
  "children": [
    {"name": "BtnOk", "rect": {"size": [232, 100]}, "components": [
      {"type": "engine::Image", "fields": {"m_sprite": "kit:button-green", "m_type": "Sliced", "m_color": "#ffcc00"}},
      {"type": "engine::Button", "fields": {"m_target": "BtnOk", "m_interactable": true,
        "m_pressedSprite": "kit:button-green-pressed", "m_onClick": "Tally.Set(7)"}}],
     "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [
      {"type": "engine::Text", "fields": {"m_text": "OK", "m_font": "LeagueSpartan-ExtraBold", "m_fontSize": 40,
       "m_color": "#ffffff", "m_outlineColor": "#1a0838", "m_outlineWidth": 4, "m_shadowColor": "#00000080",
       "m_shadowOffset": [0, -3], "m_alignment": "MiddleCenter", "m_bestFit": true, "m_raycastTarget": false}}]}]},
    {"name": "Check", "rect": {"size": [320, 72]}, "components": [
      {"type": "engine::Image", "fields": {}},
      {"type": "engine::Toggle", "fields": {"m_isOn": true, "m_graphic": "Check/Mark", "m_onValueChanged": "Tally.Set"}}],
     "children": [{"name": "Mark", "components": [{"type": "engine::Image", "fields": {"m_raycastTarget": false}}]}]},
    {"name": "Input", "rect": {"size": [480, 72]}, "components": [
      {"type": "engine::Image", "fields": {}},
      {"type": "engine::InputField", "fields": {"m_textComponent": "Input/Text", "m_password": true, "m_characterLimit": 8}}],
     "children": [{"name": "Text", "components": [{"type": "engine::Text", "fields": {}}]}]}
  ]}})json";

TEST_F(Content, KitTemplatesBuildWorkingWidgets) {
    // The template refers to this name, so the type has to be registered before an instance is
    // made.
    registerType<Tally>("Test::Tally");
    const Template panel(Document::parse(kPanel, "test"), std::make_shared<Sprites>());
    Object& o = world.instantiate(panel, root);
    // The frame lets the column lay itself out; the height checked further down is read without
    // another one.
    frame();
    auto* tally = o.getComponent<Tally>();
    auto* image = o.findChild("BtnOk")->getComponent<Image>();
    EXPECT_EQ(image->imageType(), ImageType::Sliced);
    // The green part of #ffcc00 is cc, and 204 / 255 = 0.8.
    EXPECT_NEAR(image->color().g, 0.8f, 1e-3f);
    EXPECT_TRUE(image->sprite());
    EXPECT_EQ(o.findChild("BtnOk/Label")->getComponent<Text>()->alignment(), TextAnchor::MiddleCenter);

    o.findChild("BtnOk")->getComponent<Button>()->click();
    // The button's stored call carries its own argument. The toggle's has none written, so it
    // passes on the toggle's value, and false arrives as 0.
    EXPECT_EQ(tally->value, 7);
    auto* check = o.findChild("Check")->getComponent<Toggle>();
    EXPECT_TRUE(o.findChild("Check/Mark")->getComponent<Image>()->enabled());
    check->setIsOn(false);
    EXPECT_EQ(tally->value, 0) << "the toggle's value goes to a method that takes an integer";
    // The toggle shows its state by enabling and disabling the image named in m_graphic.
    EXPECT_FALSE(o.findChild("Check/Mark")->getComponent<Image>()->enabled());
    auto* field = o.findChild("Input")->getComponent<InputField>();
    field->setText("longer than eight");
    // The limit of 8 also cuts text set from code: "longer t" is eight characters with the space.
    // The field keeps the real text, and its text component shows one star for each character.
    EXPECT_EQ(field->text(), "longer t");
    EXPECT_EQ(o.findChild("Input/Text")->getComponent<Text>()->text(), "********");
    // This makes 264: the fitted height replaces the 400 that the template gives.
    EXPECT_FLOAT_EQ(o.transform().rect().size.y, 100 + 72 + 72 + 2 * 10) << "the column fits its children";

    Object& copy = world.clone(o, root);
    copy.findChild("BtnOk")->getComponent<Button>()->click();
    // The original stands at 0 since its toggle was switched off, so a 7 here can come only from
    // the copy's own button reaching the copy's own Tally.
    EXPECT_EQ(copy.getComponent<Tally>()->value, 7) << "stored calls survive cloning and act on the copy";
}

TEST_F(Content, BadValuesAreNamed) {
    constexpr const char* kBad = R"json({"kind": "template", "name": "Bad", "root": {"name": "Bad", "components": [
      {"type": "engine::Image", "fields": {"m_color": "#12"}},
      {"type": "engine::Button", "fields": {"m_onClick": "no method"}}]}})json";
    const Template bad(Document::parse(kBad, "test"), std::make_shared<Sprites>());
    try {
        // The check gathers the problems of the whole template and throws once, so the bad colour
        // does not hide the bad call.
        world.check(bad);
        FAIL() << "accepted";
    } catch (const LoadError& e) {
        // Asserted rather than expected, because the lines below index into the list.
        ASSERT_EQ(e.problems().size(), 2u);
        EXPECT_NE(e.problems()[0].find("m_color"), std::string::npos);
        EXPECT_NE(e.problems()[1].find("m_onClick"), std::string::npos);
    }
}

}  // namespace
}  // namespace uitest
