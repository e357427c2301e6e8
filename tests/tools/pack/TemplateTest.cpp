// use: with parameters, repetition, references and shorthand keys, on a small content folder.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Fixture.h"
#include "Packer.h"

namespace pack::test {
namespace {

using nlohmann::json;

// A shared bundle that the tests copy and extend with their own files. Later checks rest on its
// numbers: b.svg is 60 by 30, which becomes the size of objects that give none, and the repeat in
// pictures.yaml yields the two assets button-green and button-ruby. The positions of lines inside
// the templates matter too, because the source map checks name them.
const std::map<std::string, std::string> kKit = {
    {"kit/bundle.yaml", "name: kit\nmain: main.yaml\n"},
    {"kit/main.yaml", "name: Kit\n"},
    {"kit/pictures.yaml",
     "- name: button-${tint}\n  svg: b.svg\n  border: [10, 8, 10, 8]\n"
     "  repeat: {each: [{tint: green, c: '#0f0'}, {tint: ruby, c: '#f00'}]}\n"},
    {"kit/b.svg",
     "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='30'><rect width='60' height='30' "
     "fill='${c}'/></svg>"},
    {"kit/templates/button.yaml",
     "params: {label: '', tint: green, onClick: '', widths: {green: 1, ruby: 2}}\n"
     "name: Button\n"
     "engine::Image: {m_sprite: 'kit:button-${tint}'}\n"
     "engine::Button: {m_target: '@Label', m_onClick: '${onClick}', m_weight: '${widths[tint]}'}\n"
     "children:\n"
     "  - {name: Label, anchor: stretch, size: [-20, -10], engine::Text: {m_text: '${label}!'}}\n"},
    {"kit/templates/row.yaml",
     "params: {count: 2, labels: [A, B]}\n"
     "name: Row\n"
     "children:\n"
     "  - name: Btn${i}\n"
     "    repeat: {count: '${count}', as: i}\n"
     "    use: kit/button\n"
     "    label: 'L${i}'\n"
     "    at: ['${i * 100 - 50}', 0]\n"},
};

// Packs the fixture's content, then reads main.json back out of the archive written for the
// bundle. The argument is the name given in bundle.yaml, not the folder: the files under login/
// are read back as "prelogin".
json packedMain(const Fixture& fixture, const std::string& bundle) {
    packContent({fixture.content(), fixture.out(), 2, true});
    std::string zip = readFile(fixture.out() / "host" / "Android" / bundle);
    return json::parse(zipEntry(zip, "main.json"));
}

TEST(Templates, UseSubstitutesParametersAndRepeatMakesNamedCopies) {
    auto files = kKit;
    files["screen/bundle.yaml"] = "name: screen\nmain: screen.yaml\napp: false\n";
    // BtnSkip must stay on the third line of this text, since the source map check at the end
    // expects screen.yaml:3.
    files["screen/screen.yaml"] =
        "name: Screen\n"
        "children:\n"
        "  - {name: BtnSkip, use: kit/button, label: Skip, tint: ruby, at: [0, -90], onClick: WinCounter.Skip}\n"
        "  - {name: Row, use: kit/row, count: 3, anchor: top-left, engine::Extra: {m_x: 1}}\n"
        "  - {name: Pic, engine::Image: {m_sprite: 'kit:button-green'}}\n";
    Fixture fixture(files);
    json main = packedMain(fixture, "screen");
    ASSERT_EQ(main["kind"], "template");
    const json& skip = main["root"]["children"][0];
    EXPECT_EQ(skip["name"], "BtnSkip");
    EXPECT_EQ(skip["rect"]["pos"], json::array({0, -90}));
    EXPECT_EQ(skip["rect"]["size"], json::array({60, 30})) << "the picture's own size when none is given";
    // The user's tint ruby replaces the template's default green before the sprite name is built.
    EXPECT_EQ(skip["components"][0]["fields"]["m_sprite"], "kit:button-ruby");
    EXPECT_EQ(skip["components"][1]["fields"]["m_onClick"], "WinCounter.Skip");
    // widths[tint] with tint ruby picks 2 from {green: 1, ruby: 2}. An expression that fills the
    // whole string keeps its type, so a packed "2" would fail here.
    EXPECT_EQ(skip["components"][1]["fields"]["m_weight"], 2) << "map lookup keeps the number";
    // The template writes '@Label' without knowing where it will be used. Packing puts the path of
    // the using object in front and leaves out the root's own name, Screen.
    EXPECT_EQ(skip["components"][1]["fields"]["m_target"], "BtnSkip/Label") << "@ paths become paths from the root";
    EXPECT_EQ(skip["children"][0]["components"][0]["fields"]["m_text"], "Skip!");
    EXPECT_EQ(skip["children"][0]["rect"]["anchorMax"], json::array({1, 1}));
    EXPECT_EQ(skip["children"][0]["rect"]["size"], json::array({-20, -10}));

    const json& row = main["root"]["children"][1];
    // The vertical axis points up, so top-left is x 0 and y 1, and the pivot follows the anchor.
    EXPECT_EQ(row["rect"]["anchorMin"], json::array({0, 1}));
    EXPECT_EQ(row["rect"]["pivot"], json::array({0, 1}));
    // The row template has no components itself, so the user's one lands at index 0.
    EXPECT_EQ(row["components"][0]["type"], "engine::Extra") << "the user's components join the template's";
    ASSERT_EQ(row["children"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const json& b = row["children"][i];
        EXPECT_EQ(b["name"], "Btn" + std::to_string(i));
        // The copies are counted from 0, which gives x positions of -50, 50 and 150.
        EXPECT_EQ(b["rect"]["pos"], json::array({i * 100 - 50, 0}));
        // The label passes through two templates: row turns 'L${i}' into L0 and hands it to button
        // as its parameter, and button appends the exclamation mark.
        EXPECT_EQ(b["children"][0]["components"][0]["fields"]["m_text"], "L" + std::to_string(i) + "!");
        EXPECT_EQ(b["components"][1]["fields"]["m_target"], "Row/Btn" + std::to_string(i) + "/Label");
    }
    const json& pic = main["root"]["children"][2];
    EXPECT_EQ(pic["rect"]["size"], json::array({60, 30})) << "a picture alone keeps its size";
    // With no anchor given, an object is anchored at the centre of its parent.
    EXPECT_EQ(pic["rect"]["anchorMin"], json::array({0.5, 0.5}));

    json sources = json::parse(readFile(fixture.out() / "sources" / "screen.json"));
    EXPECT_TRUE(sources["Row/Btn2"].get<std::string>().ends_with("kit/templates/row.yaml:4")) << "the repeated use";
    // Keys take the form path#component.field. The value WinCounter.Skip was written in
    // screen.yaml, yet the entry points at the template line that holds the field; the object
    // itself, checked next, points at the line of its use.
    EXPECT_TRUE(
        sources["BtnSkip#engine::Button.m_onClick"].get<std::string>().ends_with("kit/templates/button.yaml:4"));
    EXPECT_TRUE(sources["BtnSkip"].get<std::string>().ends_with("screen/screen.yaml:3"));
    json manifest = json::parse(zipEntry(readFile(fixture.out() / "host" / "Android" / "Android"), "main.json"));
    // The screen's bundle.yaml declares no dependencies, so this list can come only from its
    // content.
    EXPECT_EQ(manifest["bundles"]["screen"]["dependencies"], json::array({"kit"})) << "found from kit: references";
}

TEST(Templates, AParameterNamedLikeAnObjectKeyTakesTheUsersValue) {
    // An effect sized in pixels: `size` both sizes the object and reaches the particle fields.
    auto files = kKit;
    // The name size is both a parameter here and a key that any object understands. With size: 60
    // the fields become 60 and 60 * 2 = 120, and the rect is still sized.
    files["kit/templates/burst.yaml"] =
        "params: {size: 360}\n"
        "name: Burst\n"
        "engine::ParticleSystem: {m_startSize: '${size}', m_startSpeed: '${size * 2}'}\n";
    files["screen/bundle.yaml"] = "name: screen\nmain: screen.yaml\napp: false\n";
    files["screen/screen.yaml"] =
        "name: Screen\n"
        "children:\n"
        "  - {name: Small, use: kit/burst, size: 60}\n"
        "  - {name: Plain, use: kit/burst}\n";
    Fixture fixture(files);
    json main = packedMain(fixture, "screen");
    const json& small = main["root"]["children"][0];
    EXPECT_EQ(small["components"][0]["fields"]["m_startSize"], 60);
    EXPECT_EQ(small["components"][0]["fields"]["m_startSpeed"], 120);
    // A single number fills both axes, so 60 becomes [60, 60].
    EXPECT_EQ(small["rect"]["size"], json::array({60, 60})) << "the object keeps the size it is given";
    const json& plain = main["root"]["children"][1];
    EXPECT_EQ(plain["components"][0]["fields"]["m_startSize"], 360) << "the default without one";
}

TEST(Templates, FaultsNameTheFileAndLine) {
    // One faulty screen.yaml and a piece of text that the resulting fault must contain.
    struct Case {
        const char* screen;
        const char* message;
    };
    const Case cases[] = {
        {"name: S\nchildren:\n  - {name: B, use: kit/button, tnt: ruby}\n",
         "screen/screen.yaml:3: template 'kit/button' has no parameter 'tnt'"},
        {"name: S\nchildren:\n  - {name: B, use: kit/nothing}\n",
         "screen/screen.yaml:3: unknown template 'kit/nothing'"},
        {"name: S\nchildren:\n  - name: B\n    engine::Image: {m_sprite: 'kit:button-blue'}\n",
         "screen/screen.yaml:4: bundle 'kit' has no asset 'button-blue'"},
        {"name: S\nchildren:\n  - {name: B, at: ['${x}', 0]}\n", "screen/screen.yaml:3: unknown parameter 'x'"},
        {"name: S\nchildren:\n  - {name: B, colour: red}\n", "screen/screen.yaml:3: unknown key 'colour'"},
        {"name: S\nchildren:\n  - {name: B}\n  - {name: B}\n", "screen/screen.yaml:4: two children of one object"},
        {"name: S\nchildren:\n  - {name: B, anchor: middle}\n", "screen/screen.yaml:3: unknown anchor 'middle'"},
        {"name: S\nchildren:\n  - {name: B\n  - x\n", "screen/screen.yaml:5: end of map flow not found"},
        {"name: S\nchildren:\n\t- {name: B}\n", "screen/screen.yaml:3:"},
    };
    for (const Case& c : cases) {
        auto files = kKit;
        files["screen/bundle.yaml"] = "name: screen\nmain: screen.yaml\n";
        files["screen/screen.yaml"] = c.screen;
        Fixture fixture(files);
        std::string fault = packFault(fixture);
        // A substring is searched for, so text may stand before the path or after the message.
        EXPECT_NE(fault.find(c.message), std::string::npos) << "for:\n" << c.screen << "got: " << fault;
        EXPECT_EQ(fault.find('\n'), std::string::npos) << "one line: " << fault;
    }
}

TEST(Templates, AMainFileCanBeAVariantOfATemplate) {
    auto files = kKit;
    files["skin/bundle.yaml"] = "name: skin\nmain: skin.yaml\n";
    // The main file itself uses a template, so the template's root becomes this file's root.
    // Setting count to 1 leaves Btn0 alone, and Extra is added after it.
    files["skin/skin.yaml"] =
        "use: kit/row\nname: CoralRow\ncount: 1\nX::Theme: {m_frame: '@Btn0'}\n"
        "children:\n  - {name: Extra, engine::Image: {m_sprite: 'kit:button-ruby'}}\n";
    Fixture fixture(files);
    json main = packedMain(fixture, "skin");
    const json& root = main["root"];
    EXPECT_EQ(main["name"], "CoralRow");
    ASSERT_EQ(root["children"].size(), 2u) << "the template's child, then the variant's";
    EXPECT_EQ(root["children"][1]["name"], "Extra");
    EXPECT_EQ(root["components"][0]["fields"]["m_frame"], "Btn0") << "the variant's own @ paths start at its root";
    // The row is the root here, so its name is left out of the path. Used as a child in the first
    // test, the same template gave Row/Btn0/Label.
    EXPECT_EQ(root["children"][0]["components"][1]["fields"]["m_target"], "Btn0/Label");
}

TEST(Templates, ScenesAndExpressions) {
    auto files = kKit;
    // The folder and the bundle name differ on purpose: the packed file is looked up by the name.
    files["login/bundle.yaml"] = "name: prelogin\nmain: scene.yaml\n";
    files["login/scene.yaml"] =
        "scene: preLogin\n"
        "params: {gap: 10}\n"
        "roots:\n"
        "  - name: Canvas\n"
        "    anchor: stretch\n"
        "    C::Root: {m_go: '@Go', m_list: '${gap}', m_text: 'cost $$${gap * 2}', m_id: \"007\", m_c: '#ff000080'}\n"
        "    children:\n"
        "      - {name: Go, use: kit/button, at: ['${(gap + 2) * 3 % 7}', '${gap / 4}']}\n";
    Fixture fixture(files);
    json main = packedMain(fixture, "prelogin");
    ASSERT_EQ(main["kind"], "scene");
    EXPECT_EQ(main["name"], "preLogin");
    const json& canvas = main["roots"][0];
    const json& fields = canvas["components"][0]["fields"];
    // A scene has a list of roots, so paths begin with the root's name, unlike those in a
    // template.
    EXPECT_EQ(fields["m_go"], "Canvas/Go");
    EXPECT_EQ(fields["m_list"], 10);
    // The doubled dollar sign yields a literal one, and ${gap * 2} then adds 20. Text around an
    // expression makes the result a string.
    EXPECT_EQ(fields["m_text"], "cost $20");
    // The quotes keep this a string, so the leading zeros survive.
    EXPECT_EQ(fields["m_id"], "007");
    // The alpha 80 is hexadecimal for 128, and 128 / 255 is rounded to 0.502.
    EXPECT_EQ(fields["m_c"], json::array({1, 0, 0, 0.502})) << "colours become vectors";
    // Multiplication and remainder run from left to right: (10 + 2) * 3 is 36, and 36 % 7 is 1.
    // Division keeps fractions, so 10 / 4 is 2.5.
    EXPECT_EQ(canvas["children"][0]["rect"]["pos"], json::array({1, 2.5}));
    EXPECT_EQ(canvas["children"][0]["components"][1]["fields"]["m_target"], "Canvas/Go/Label");
}

}  // namespace
}  // namespace pack::test
