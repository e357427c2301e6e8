/*
 * Covers the way from JSON to live objects: types describe their fields, a Document is parsed, a
 * Template pairs it with an asset resolver, and World builds the objects, fills the fields, links
 * the references and then wakes the components. The small types below supply one example of each
 * kind of stored field, and Assets answers lookups with objects whose ids show how a name was
 * resolved. The tests then cover error messages, walking and writing fields by description, data
 * assets, calls by name, and scene loading, which moves on only when the world is stepped.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "testkit/LogCapture.h"

namespace {

// Its id holds the full name it was asked for, so a test can tell which bundle a bare name was
// resolved in.
struct Picture {
    std::string id;
};

// Stored by name, such as "Clubs"; registerAll supplies the names, which the language does not
// give at run time.
enum class ESuit { Hearts, Spades, Clubs };

// A plain record with no engine base class. Its static describe is enough for it to be stored
// inside a component's list, references included.
struct Prize {
    static void describe(engine::Type<Prize>& type) {
        type.field("m_iCoins", &Prize::m_iCoins)
            .field("m_target", &Prize::m_target)
            .field("m_picture", &Prize::m_picture);
    }
    int m_iCoins = 0;
    // Stored as an object path, and left empty when the JSON does not mention it.
    engine::Ref<engine::Object> m_target;
    engine::AssetRef<Picture> m_picture;
};

class Label : public engine::Component {
public:
    static void describe(engine::Type<Label>& type) { type.field("m_sText", &Label::m_sText); }
    std::string m_sText;
};

/// Written without "type": read as the class the field asks for.
class SpriteFont : public engine::DataAsset {
public:
    static void describe(engine::Type<SpriteFont>& type) {
        type.field("glyphs", &SpriteFont::glyphs).field("spacing", &SpriteFont::spacing);
    }
    // Keeps the order of the file, where "1" comes before "0"; a sorted map would swap them.
    base::OrderedMap<std::string, engine::AssetRef<Picture>> glyphs;
    int spacing = 0;
};

class Digits : public engine::Component {
public:
    // A required field makes loading fail when the reference is missing or empty.
    static void describe(engine::Type<Digits>& type) { type.required("m_font", &Digits::m_font); }
    engine::AssetRef<SpriteFont> m_font;
};

/// Looks for another root of its scene when it wakes.
class Finder : public engine::Component {
public:
    static void describe(engine::Type<Finder>&) {}
    engine::Object* found = nullptr;

protected:
    // Runs while the scene is being activated, so the result shows which objects can be found at
    // that moment.
    void Awake() override { found = world().find("Camera"); }
};

class Table : public engine::DataAsset {
public:
    static void describe(engine::Type<Table>& type) { type.field("m_rows", &Table::m_rows); }
    std::vector<int> m_rows;
};

/// Holds a field of every stored kind.
class Panel : public engine::Component {
public:
    // The order of these calls is the order in which fields are walked, so "m_bOn" comes first and
    // "m_table" last of fifteen. Each name must match its JSON key; a key without a field here is
    // reported as an error.
    static void describe(engine::Type<Panel>& type) {
        type.field("m_bOn", &Panel::m_bOn)
            .field("m_iCount", &Panel::m_iCount)
            .field("m_byte", &Panel::m_byte)
            .field("m_fSpeed", &Panel::m_fSpeed)
            .field("m_sTitle", &Panel::m_sTitle)
            .field("m_eSuit", &Panel::m_eSuit)
            .field("m_offset", &Panel::m_offset)
            .field("m_steps", &Panel::m_steps)
            .field("m_prizes", &Panel::m_prizes)
            .field("m_limit", &Panel::m_limit)
            .required("m_label", &Panel::m_label)
            .field("m_self", &Panel::m_self)
            .field("m_icon", &Panel::m_icon)
            .field("m_button", &Panel::m_button)
            .field("m_table", &Panel::m_table);
        // Only a method registered here can be reached by its name through call, sendMessage or
        // findMethod.
        type.method("Add", &Panel::Add);
    }
    void Add(int amount) { m_iCount += amount; }

    bool m_bOn = false;
    int m_iCount = 0;
    // A narrow type, so a stored 255 fits and 256 is reported as out of range, not wrapped to 0.
    uint8_t m_byte = 0;
    float m_fSpeed = 0;
    std::string m_sTitle;
    ESuit m_eSuit = ESuit::Hearts;
    glm::vec2 m_offset{0};
    std::vector<float> m_steps;
    std::vector<Prize> m_prizes;
    std::optional<int> m_limit;
    // Asks for a component but is stored as the path of the object that carries it; loading looks
    // the component up there.
    engine::Ref<Label> m_label;
    engine::Ref<engine::Object> m_self;
    engine::AssetRef<Picture> m_icon;
    engine::AssetRef<engine::Template> m_button;
    engine::AssetRef<Table> m_table;

protected:
    // Copies the title as it was at wake-up, which shows whether the stored fields had been set by
    // then.
    void Awake() override { m_sTitleAtAwake = m_sTitle; }

public:
    // Not described, so JSON cannot set it and only Awake gives it a value.
    std::string m_sTitleAtAwake;
};

/// Serves pictures by name and templates by bundle, and counts what was asked.
class Assets : public engine::AssetResolver {
public:
    // Picks by kind and name. A null result means there is no such asset, which the loader reports
    // as a problem of the field that asked for it.
    std::shared_ptr<void> resolve(const engine::AssetKind& kind, const engine::AssetName& name) override {
        asked.push_back(kind.name + " " + name.text());
        if (kind.name == "pictures" && name.name != "missing") return std::make_shared<Picture>(Picture{name.text()});
        if (kind.name == "templates" && name.bundle == "kit-button") return button;
        if (kind.name == "data" && name.name == "digits") {
            if (!digits) {  // Built once and shared, as bundles do.
                // The JSON names no type, so the class comes from the field that refers to it.
                // Passing the bundle and this resolver on lets the bare glyph names be looked up
                // beside the data itself.
                digits = engine::DataAsset::load(
                    engine::Value::parseJson(R"({"glyphs": {"1": "digit-1", "0": "digit-0"}, "spacing": -8})"),
                    "digits", name.bundle, this);
            }
            return digits;
        }
        if (kind.name == "data" && name.name == "pays") {
            // Loaded anew on each request, and written with its type, unlike the digits above.
            return engine::DataAsset::load(
                engine::Value::parseJson(R"({"type": "Test::Table", "fields": {"m_rows": [1, 2]}})"), "pays",
                name.bundle, this);
        }
        return nullptr;
    }
    std::vector<std::string> asked;
    std::shared_ptr<engine::Template> button;
    std::shared_ptr<engine::DataAsset> digits;
};

// Runs before each test of the fixture, so registering the same types again has to be harmless.
// The names given here are the ones the JSON uses.
void registerAll() {
    engine::registerSceneTypes();
    engine::registerAssetKind<Picture>("pictures");
    engine::registerEnum<ESuit>("Test::ESuit",
                                {{"Hearts", ESuit::Hearts}, {"Spades", ESuit::Spades}, {"Clubs", ESuit::Clubs}});
    engine::registerType<Label>("Test::Label");
    engine::registerType<Panel>("Test::Panel");
    engine::registerType<Table>("Test::Table");
    engine::registerType<SpriteFont>("Test::SpriteFont");
    engine::registerType<Digits>("Test::Digits");
    engine::registerType<Finder>("Test::Finder");
}

// The reference test data. An empty path such as "m_self" means the object itself and "Amount" its
// child; "shared:star" names its bundle while "coin" leaves it out. The second prize gives coins
// only, so its other fields must keep their defaults.
const char* kPanelJson = R"({"kind": "template", "name": "WinPanel", "root":
  {"name": "WinPanel", "layer": 5,
   "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]},
   "components": [{"type": "Test::Panel", "fields": {
      "m_bOn": true, "m_iCount": 7, "m_byte": 255, "m_fSpeed": 1.5, "m_sTitle": "Big", "m_eSuit": "Clubs",
      "m_offset": [3, -4], "m_steps": [0.5, 1], "m_limit": 9,
      "m_prizes": [{"m_iCoins": 100, "m_target": "Amount", "m_picture": "coin"}, {"m_iCoins": 5}],
      "m_label": "Amount", "m_self": "", "m_icon": "shared:star", "m_button": "kit-button", "m_table": "pays"}}],
   "children": [
     {"name": "Amount", "active": false, "transform": {"pos": [1, 2, 3], "euler": [0, 0, 90], "scale": [2, 2, 0]},
      "components": [{"type": "Test::Label", "enabled": false, "fields": {"m_sText": "0"}}]}]}})";

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerAll();
        assets->button = std::make_shared<engine::Template>(
            engine::Document::parse(R"({"kind": "template", "name": "Button", "root": {"name": "Button"}})",
                                    "kit-button"),
            nullptr);  // Holding `assets` here would be a cycle.
    }
    // The document belongs to bundle "winpanel", which is why a bare picture name like "coin"
    // becomes "winpanel:coin".
    engine::Template templateOf(const std::string& json) {
        return engine::Template(engine::Document::parse(json, "winpanel"), assets);
    }
    std::shared_ptr<Assets> assets = std::make_shared<Assets>();
    // Declared after the assets and so destroyed before them, together with the objects that use
    // them.
    engine::World world;
};

TEST_F(InstantiateTest, ReadsEveryKindOfFieldAndTheObjectData) {
    engine::Object& root = world.instantiate(templateOf(kPanelJson));
    // An instance gets the suffix "(Clone)" on its root, while the children keep their names.
    EXPECT_EQ(root.name(), "WinPanel(Clone)");
    EXPECT_EQ(root.layer(), 5);
    auto* panel = root.getComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->m_bOn);
    EXPECT_EQ(panel->m_iCount, 7);
    EXPECT_EQ(panel->m_byte, 255);
    EXPECT_EQ(panel->m_fSpeed, 1.5f);
    EXPECT_EQ(panel->m_sTitleAtAwake, "Big");  // Awake runs after the stored fields are set.
    EXPECT_EQ(panel->m_eSuit, ESuit::Clubs);
    EXPECT_EQ(panel->m_offset, glm::vec2(3, -4));
    EXPECT_EQ(panel->m_steps, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(panel->m_limit, 9);
    engine::Object* amount = root.findChild("Amount");
    ASSERT_NE(amount, nullptr);
    ASSERT_EQ(panel->m_prizes.size(), 2u);
    EXPECT_EQ(panel->m_prizes[0].m_iCoins, 100);
    // The same path "Amount" gives the object here and its Label component in m_label below; the
    // field's type decides.
    EXPECT_EQ(panel->m_prizes[0].m_target.get(), amount);
    EXPECT_EQ(panel->m_prizes[0].m_picture->id, "winpanel:coin");  // A bare name is in the same bundle.
    EXPECT_EQ(panel->m_label.get(), amount->getComponent<Label>());
    EXPECT_EQ(panel->m_self.get(), &root);
    EXPECT_EQ(panel->m_icon->id, "shared:star");
    EXPECT_EQ(panel->m_button->name(), "Button");
    EXPECT_EQ(panel->m_table->m_rows, (std::vector<int>{1, 2}));
    // The object's own active flag and its component's enabled flag are stored separately, and
    // both are off here.
    EXPECT_FALSE(amount->activeSelf());
    EXPECT_FALSE(amount->getComponent<Label>()->enabled());
    engine::Transform& t = amount->transform();
    EXPECT_EQ(t.localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(t.localEulerAngles(), glm::vec3(0, 0, 90));
    EXPECT_EQ(t.localScale(), glm::vec3(2, 2, 0));
    EXPECT_TRUE(root.transform().isRect());
    EXPECT_EQ(root.transform().anchorMax(), glm::vec2(1, 1));
}

TEST_F(InstantiateTest, EveryProblemIsNamedWithItsObjectPathAndField) {
    struct Case {
        const char* components;
        const char* expected;
    };
    // Each entry breaks one thing, and most Panel entries supply a valid "m_label" because leaving
    // out that required reference would add a second problem. Messages run from object path over
    // component type to field, with list positions from 0: "m_prizes[1]" is the second prize. The
    // empty "m_label" does find an object, the root, but that one carries no Label.
    const Case cases[] = {
        {R"([{"type": "Test::Nothing"}])", "WinPanel: unknown component type 'Test::Nothing'"},
        {R"([{"type": "Test::Label", "fields": {"m_sColour": "red"}}])",
         "WinPanel: Test::Label: no field 'm_sColour' in Test::Label"},
        {R"([{"type": "Test::Label", "fields": {"m_sText": 5}}])",
         "WinPanel: Test::Label.m_sText: expected a text, found integer"},
        {R"([{"type": "Test::Panel", "fields": {"m_label": "Amount", "m_iCount": 1.5}}])",
         "WinPanel: Test::Panel.m_iCount: expected an integer, found number"},
        {R"([{"type": "Test::Panel", "fields": {"m_label": "Amount", "m_byte": 256}}])",
         "WinPanel: Test::Panel.m_byte: integer 256 out of range of unsigned char"},
        {R"([{"type": "Test::Panel", "fields": {"m_label": "Amount", "m_eSuit": "Stars"}}])",
         "WinPanel: Test::Panel.m_eSuit: no value 'Stars' in enumeration Test::ESuit"},
        {R"([{"type": "Test::Panel", "fields": {"m_label": "Nowhere"}}])",
         "WinPanel: Test::Panel.m_label: no object at path 'Nowhere'"},
        {R"([{"type": "Test::Panel", "fields": {"m_label": ""}}])",
         "WinPanel: Test::Panel.m_label: object '' has no Test::Label"},
        {R"([{"type": "Test::Panel", "fields": {}}])", "WinPanel: Test::Panel.m_label: required reference is empty"},
        {R"([{"type": "Test::Panel", "fields": {"m_label": "Amount", "m_icon": "missing"}}])",
         "WinPanel: Test::Panel.m_icon: no pictures asset 'missing'"},
        {R"([{"type": "Test::Panel", "fields": {"m_label": "Amount", "m_prizes": [{}, {"m_target": "Gone"}]}}])",
         "WinPanel: Test::Panel.m_prizes[1].m_target: no object at path 'Gone'"},
    };
    for (const Case& c : cases) {
        // Adds a child "Amount" with a Label, so the entries that refer to it resolve and only the
        // intended fault is left.
        std::string json =
            std::string(R"({"kind": "template", "name": "WinPanel", "root": {"name": "WinPanel", "components": )") +
            c.components + R"(, "children": [{"name": "Amount", "components": [{"type": "Test::Label"}]}]}})";
        try {
            world.instantiate(templateOf(json));
            ADD_FAILURE() << "no error for " << c.components;
        } catch (const engine::LoadError& e) {
            // The whole list is compared, so a missing problem and an additional one both fail the
            // test.
            EXPECT_EQ(e.problems(), std::vector<std::string>{c.expected}) << c.components;
        }
    }
    EXPECT_EQ(world.find("Amount"), nullptr);  // A failed instantiation leaves nothing behind.
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(InstantiateTest, TheContentCheckLoadsWithoutWakingAnythingOrKeepingIt) {
    // The complete panel has to pass without an exception, references and assets included.
    world.check(templateOf(kPanelJson));
    EXPECT_EQ(world.objectCount(), 0u);
    // The Panel has no "m_label", so the check must find the missing required reference inside a
    // scene root as well.
    const char* bad =
        R"({"kind": "scene", "name": "s", "roots": [{"name": "A", "components": [{"type": "Test::Panel"}]}]})";
    EXPECT_THROW(world.check(templateOf(bad)), engine::LoadError);  // Scenes are checked the same way.
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(InstantiateTest, ObjectFormatProblemsAreListedTogether) {
    // Two faults on the root and one on its child. Reading must go on past each of them, and the
    // child's message carries the path "P/C".
    const char* json = R"({"kind": "template", "name": "P", "root": {"name": "P", "colour": 1, "active": "yes",
        "children": [{"name": "C", "rect": {"pos": [1]}}]}})";
    try {
        world.instantiate(templateOf(json));
        FAIL();
    } catch (const engine::LoadError& e) {
        EXPECT_EQ(e.problems(),
                  (std::vector<std::string>{"P: unknown object key 'colour'", "P: \"active\" must be a bool",
                                            "P/C: expected a list of 2 numbers"}));
    }
    // An unknown kind and a text that is not JSON are both refused by parse with the same
    // exception type, before a template exists.
    EXPECT_THROW(engine::Document::parse("{\"kind\": \"movie\"}", "x"), engine::LoadError);
    EXPECT_THROW(engine::Document::parse("{not json", "x"), engine::LoadError);
}

TEST_F(InstantiateTest, FieldsAreWalkedInDeclarationOrderAndWrittenByName) {
    engine::Object& root = world.instantiate(templateOf(kPanelJson));
    auto& panel = *root.getComponent<Panel>();
    const engine::TypeInfo& type = *panel.type();
    std::vector<std::string> names;
    for (const engine::FieldInfo& f : type.fields()) names.push_back(f.name);
    EXPECT_EQ(names.front(), "m_bOn");
    EXPECT_EQ(names.back(), "m_table");
    EXPECT_EQ(names.size(), 15u);

    // Relinking: find every picture reference, including those inside lists of records, and swap it by name.
    int swapped = 0;
    // The lambda gets itself as the first argument, since a lambda has no name to call itself by.
    // A codec describes one value and the pointer says where that value lies.
    auto visit = [&](auto& self, const engine::Codec& codec, void* at) -> void {
        // Both the kind and the exact type are tested because the pointer is untyped: the cast
        // below is valid only for a picture reference.
        if (codec.kind == engine::FieldKind::Asset && codec.type == typeid(engine::AssetRef<Picture>)) {
            auto& ref = *static_cast<engine::AssetRef<Picture>*>(at);
            // The new picture has a changed id, but the reference keeps its old name. That is why
            // the written JSON further down still says "winpanel:coin".
            if (ref) ref.set(ref.name(), std::make_shared<Picture>(Picture{ref.name().text() + ".en_us"}));
            ++swapped;
        } else if (codec.kind == engine::FieldKind::List) {
            // A list codec gives the address of each element, and one element codec describes them
            // all.
            for (size_t i = 0; i < codec.size(at); ++i) self(self, *codec.element, codec.at(at, i));
        } else if (codec.kind == engine::FieldKind::Record) {
            for (const engine::FieldInfo& f : codec.record()->fields()) self(self, *f.codec, f.address(at));
        }
    };
    // Field addresses are worked out from the pointer type.self returns for the component, so that
    // one is passed on and not a plain address of the panel.
    for (const engine::FieldInfo& f : type.fields()) visit(visit, *f.codec, f.address(type.self(panel)));
    // The icon and the pictures of both prizes. The second prize's reference is empty, yet it is
    // counted, because the counter stands outside the check.
    EXPECT_EQ(swapped, 3);
    EXPECT_EQ(panel.m_icon->id, "shared:star.en_us");
    EXPECT_EQ(panel.m_prizes[0].m_picture->id, "winpanel:coin.en_us");

    // The root is passed along so that object references can be written as paths below it. Empty
    // references come out as null, and fields left out on loading are written with their values.
    engine::Value written =
        type.field("m_prizes")->codec->write(type.field("m_prizes")->address(type.self(panel)), {&root});
    EXPECT_EQ(
        written.toJson(),
        R"([{"m_iCoins":100,"m_target":"Amount","m_picture":"winpanel:coin"},{"m_iCoins":5,"m_target":null,"m_picture":null}])");
    // An enumeration needs no object paths, so an empty context is enough.
    EXPECT_EQ(type.field("m_eSuit")->codec->write(&panel.m_eSuit, {}), engine::Value("Clubs"));

    // The result tells whether a method of that name was found: "Add" raises 7 to 12, while
    // "Subtract" was never registered.
    EXPECT_TRUE(panel.call("Add", 5));
    EXPECT_EQ(panel.m_iCount, 12);
    EXPECT_FALSE(panel.call("Subtract", 5));
    // Returns how many components received the message; here the one panel, whose count goes from
    // 12 to 13.
    EXPECT_EQ(root.sendMessage("Add", 1), 1);
    EXPECT_EQ(panel.m_iCount, 13);
}

TEST_F(InstantiateTest, DataAssetsReadTheirFieldsAndFailLoudly) {
    // No resolver is needed because a list of integers refers to no assets.
    auto table = engine::DataAsset::load(
        engine::Value::parseJson(R"({"type": "Test::Table", "fields": {"m_rows": [3]}})"), "pays", "game003", nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Table>(table)->m_rows, std::vector<int>{3});
    EXPECT_THROW(
        engine::DataAsset::load(engine::Value::parseJson(R"({"type": "Test::Table", "fields": {"m_rows": "3"}})"),
                                "pays", "game003", nullptr),
        engine::LoadError);
    // "Test::Label" is a registered type, but a component, so it must not load as a data asset.
    EXPECT_THROW(engine::DataAsset::load(engine::Value::parseJson(R"({"type": "Test::Label"})"), "x", "y", nullptr),
                 engine::LoadError);
}

TEST_F(InstantiateTest, RawDataIsReadAsTheClassTheFieldAsksFor) {
    // The template is in bundle "winpanel" and asks for data from "kit", which keeps the two
    // possible bundles for bare names apart.
    const char* json = R"({"kind": "template", "name": "Coins", "root": {"name": "Coins",
        "components": [{"type": "Test::Digits", "fields": {"m_font": "kit:digits"}}]}})";
    engine::Object& a = world.instantiate(templateOf(json));
    // A second instance shows that both components share one font object and do not each get a
    // copy.
    engine::Object& b = world.instantiate(templateOf(json));
    const SpriteFont& font = *a.getComponent<Digits>()->m_font;
    EXPECT_EQ(font.spacing, -8);
    ASSERT_EQ(font.glyphs.size(), 2u);
    EXPECT_EQ(font.glyphs.begin()->first, "1");                 // In the written order.
    EXPECT_EQ(font.glyphs.get("0")->get()->id, "kit:digit-0");  // Bare names inside are in the data's bundle.
    EXPECT_EQ(b.getComponent<Digits>()->m_font.get(), &font) << "read once per class";

    // The digits data is valid for a SpriteFont, but this field wants a Table, so its keys are
    // unknown there. The empty "m_label" is no problem this time: the root has a Label, found
    // although it is listed after the Panel.
    const char* wrong = R"({"kind": "template", "name": "T", "root": {"name": "T",
        "components": [{"type": "Test::Panel", "fields": {"m_label": "", "m_table": "digits"}},
                       {"type": "Test::Label"}]}})";
    try {
        world.instantiate(templateOf(wrong));
        FAIL();
    } catch (const engine::LoadError& e) {
        EXPECT_EQ(e.problems(),
                  (std::vector<std::string>{"T: Test::Panel.m_table: no field 'glyphs' in Test::Table",
                                            "T: Test::Panel.m_table: no field 'spacing' in Test::Table"}));
    }
}

TEST_F(InstantiateTest, MethodReferencesAndFieldsByNameReachLiveComponents) {
    engine::Object& root = world.instantiate(templateOf(kPanelJson));
    auto& panel = *root.getComponent<Panel>();
    // The component may be given by its short name, by its registered name or not at all.
    for (const char* reference : {"Panel.Add", "Test::Panel.Add", "Add"}) {
        engine::MethodTarget target = root.findMethod(reference);
        ASSERT_TRUE(target) << reference;
        EXPECT_EQ(target.component, &panel);
        int before = panel.m_iCount;
        target.call(2);
        EXPECT_EQ(panel.m_iCount, before + 2);
    }
    // The root itself carries no Label; the one below it on "Amount" must not be used.
    EXPECT_FALSE(root.findMethod("Label.Add"));
    EXPECT_FALSE(root.findMethod("Panel.Remove"));
    // The short name has to match in full; the tail of "Panel" is not enough.
    EXPECT_FALSE(root.findMethod("anel.Add"));

    // A reference reads back as the path it would be stored under, here the name of the child.
    EXPECT_EQ(engine::getField(panel, "m_label"), engine::Value("Amount"));
    EXPECT_EQ(engine::getField(panel, "m_iCount"), engine::Value(panel.m_iCount));
    // An empty value clears even a required reference: the requirement is checked when loading,
    // not when a single field is set.
    engine::setField(panel, "m_label", engine::Value(), nullptr);
    EXPECT_FALSE(panel.m_label);
    engine::setField(panel, "m_label", "Amount");
    EXPECT_EQ(panel.m_label->name(), "Amount");
    // The last argument is the bundle for a bare name, so "gold" is looked up as "lobby:gold".
    engine::setField(panel, "m_icon", "gold", assets.get(), "lobby");
    EXPECT_EQ(panel.m_icon->id, "lobby:gold");
    // A value of the wrong kind is a load problem, while a field name that does not exist, as on
    // the next line, is an invalid argument.
    EXPECT_THROW(engine::setField(panel, "m_iCount", "many"), engine::LoadError);
    EXPECT_THROW(engine::setField(panel, "m_nothing", 1), std::invalid_argument);
}

TEST_F(InstantiateTest, ScenesLoadFromASourceReplacingOrAddingAndKeepPersistentRoots) {
    class Source : public engine::SceneSource {
    public:
        // Only stores the callback, so the test decides when the data arrives. It is called with
        // the document and an error text.
        void fetch(const std::string& name, Done done) override { pending[name] = std::move(done); }
        std::map<std::string, Done> pending;
    };
    auto source = std::make_shared<Source>();
    world.setSceneSource(source);
    world.setAssetResolver(assets);
    // Each scene built here has a root of its own and one called "Camera", so a search for that
    // name has several candidates once scenes are loaded together.
    auto sceneJson = [](const char* name, const char* root) {
        return engine::Document::parse(std::string(R"({"kind": "scene", "name": ")") + name +
                                           R"(", "roots": [{"name": ")" + root + R"("}, {"name": "Camera"}]})",
                                       name);
    };
    engine::Object& keeper = world.createObject("XMain");
    world.keepAcrossLoads(keeper);
    world.createObject("Old");

    auto login = world.loadScene("preLogin");
    // Separates the arrival of the data from the switch of scenes, so both stages can be observed.
    login->allowActivation(false);
    world.step();
    EXPECT_FALSE(login->done());
    EXPECT_EQ(login->progress(), 0.0f);
    // Hands over the document. The load picks it up on the next step, and progress then waits at
    // 0.9 until activation is granted.
    source->pending["preLogin"](sceneJson("preLogin", "LoginRoot"), "");
    world.step();
    EXPECT_FALSE(login->done());  // Held back until granted.
    EXPECT_EQ(login->progress(), 0.9f);
    // The old scene has to stay complete until the new one is activated.
    EXPECT_NE(world.find("Old"), nullptr);
    engine::Object& resources = world.createObject("Resources");
    world.keepAcrossLoads(resources);  // Granted while the load is under way.
    bool completed = false;
    login->completed.add([&] { completed = true; });
    // Only grants the activation; the switch itself and the completed callback come with the next
    // step.
    login->allowActivation(true);
    world.step();
    EXPECT_TRUE(login->done());
    EXPECT_TRUE(completed);
    EXPECT_EQ(world.find("Old"), nullptr);
    EXPECT_NE(world.find("LoginRoot"), nullptr);
    // Compared by address: the kept roots have to be the same objects, not new ones with the same
    // names.
    EXPECT_EQ(world.find("XMain"), &keeper);
    EXPECT_EQ(world.find("Resources"), &resources);
    EXPECT_EQ(&world.activeScene(), login->scene());

    // Every object of a scene is in place when the first one wakes.
    auto finding = world.loadScene(engine::Document::parse(R"({"kind": "scene", "name": "lobby", "roots": [
            {"name": "Root", "components": [{"type": "Test::Finder"}]}, {"name": "Camera"}]})",
                                                           "lobby"),
                                   engine::LoadMode::Additive);
    world.step();
    ASSERT_NE(finding->scene(), nullptr);
    EXPECT_EQ(finding->scene()->root("Root")->getComponent<Finder>()->found, login->scene()->root("Camera"));
    // Removes the additional scene again, so the checks that follow deal with the login scene and
    // the overlay only.
    world.unloadScene(*finding->scene());

    auto extra = world.loadScene(sceneJson("overlay", "OverlayRoot"), engine::LoadMode::Additive);
    world.step();
    EXPECT_NE(world.find("LoginRoot"), nullptr);
    EXPECT_NE(world.find("OverlayRoot"), nullptr);
    EXPECT_EQ(world.find("Camera"), login->scene()->root("Camera"));  // Scenes in load order.
    // Adding a scene does not make it the active one; that stays with the scene loaded before.
    EXPECT_EQ(&world.activeScene(), login->scene());

    testkit::LogCapture log;
    auto broken = world.loadScene("lobby");
    // A null document with an error text is how a source reports failure. The load then counts as
    // done and carries that text.
    source->pending["lobby"](nullptr, "bundle missing");
    world.step();
    EXPECT_TRUE(broken->done());
    EXPECT_EQ(broken->error(), "bundle missing");
    EXPECT_NE(world.find("LoginRoot"), nullptr);  // A failed load leaves the loaded scenes alone.
    EXPECT_TRUE(log.contains("bundle missing"));
}

}  // namespace
