// The language relinking: what the recording pass writes, the clearing pass removes and a screen's loader puts back.
#include <gtest/gtest.h>

#include "assets/AssetsTypes.h"
#include "assets/Hooks.h"
#include "assets/jobs/CDataProcessingChainFactory.h"
#include "assets/relink/ComponentAsset.h"
#include "assets/relink/ExtensionMethods.h"
#include "assets/relink/Handler.h"
#include "assets/relink/LS_Loader.h"
#include "assets/relink/LanguageAssetPass.h"
#include "assets/relink/ScriptFields.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "testkit/LogCapture.h"

namespace {

using namespace assets;
using engine::AssetName;
using engine::AssetRef;
using engine::AudioClip;
using engine::gfx::Material;
using engine::gfx::Sprite;

// Already in lower case, because the pool is looked up by the lower-cased resources name: a screen
// called "Reel" asks for "Reelresources.en_us" and finds this one.
constexpr const char* kPoolBundle = "reelresources.en_us";

// A plain struct inside a script. The walk goes into it and names its sprite by the path
// "settings+icon"; count holds no asset and gives no entry.
struct Settings {
    AssetRef<Sprite> icon;
    int count = 0;
    static void describe(engine::Type<Settings>& type) {
        type.field("icon", &Settings::icon).field("count", &Settings::count);
    }
};

// A game script with language assets in every shape the walk knows, in this order.
class Reel : public engine::Component {
public:
    static void describe(engine::Type<Reel>& type) {
        // The walk follows the order in which the fields are described here, so moving a line
        // changes the recorded entries that the tests compare.
        type.field("m_face", &Reel::m_face)
            .field("m_frames", &Reel::m_frames)
            .field("m_sounds", &Reel::m_sounds)
            .field("m_glows", &Reel::m_glows)  // materials: never relinked
            .field("m_speed", &Reel::m_speed)
            .field("settings", &Reel::settings);
    }
    AssetRef<Sprite> m_face;
    std::vector<AssetRef<Sprite>> m_frames;
    std::vector<AssetRef<AudioClip>> m_sounds;
    std::vector<AssetRef<Material>> m_glows;
    float m_speed = 1;
    Settings settings;
};

// Pairs the live asset with its name in the pool. Recording stores the name and relinking looks it
// up, while the tests compare the pointer.
template <class T>
AssetRef<T> ref(std::shared_ptr<T> asset, const std::string& name) {
    return AssetRef<T>(AssetName{kPoolBundle, name}, std::move(asset));
}

std::shared_ptr<Sprite> sprite(const std::string& name) {
    auto made = std::make_shared<Sprite>();
    made->name = name;
    return made;
}

// Builds a small screen and a matching language pool from one set of assets. Types are registered
// once for the suite, because fields are found through them. The register of pools and the hooks
// are shared by the whole process, so each test starts with both emptied; otherwise a pool of an
// earlier test could be found by its name.
class Relink : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerAudioTypes();
        engine::registerUiTypes();
        registerAssetsTypes();
        engine::registerType<Reel>("Test::Reel");
    }
    void SetUp() override {
        ResourcesRegister::Clear();
        hooks() = {};
    }

    // A screen root "Reel(Clone)" holding one of each relinked component.
    engine::Object& screen() {
        auto& root = world.createObject("Reel(Clone)");
        auto& image = world.createObject("Icon", &root).addComponent<engine::Image>();
        setAsset(image, "m_sprite", "icon");
        setAsset(image, "m_material", "glow");
        auto& swap = world.createObject("Spin", &root).addComponent<engine::Button>();
        // Only a button that swaps sprites has them recorded, so the transition is set explicitly.
        // The disabled sprite is left unset on purpose, to give an empty entry.
        engine::setField(swap, "m_transition", engine::Value("SpriteSwap"));
        setAsset(swap, "m_highlightedSprite", "spin_lit");
        setAsset(swap, "m_pressedSprite", "spin_down");
        auto& tint = world.createObject("Close", &root).addComponent<engine::Button>();
        setAsset(tint, "m_pressedSprite", "close_down");  // a tinting button keeps its sprites
        // The clip is first set as an object and then stored through its field, which also gives
        // the slot the name "theme".
        world.createObject("Music", &root).addComponent<engine::AudioSource>().setClip(assets.clip);
        setAsset(*root.findChild("Music")->getComponent<engine::AudioSource>(), "clip", "theme");
        // Has no sprite, so recording must skip it; the clearing test also looks at its material.
        world.createObject("Empty", &root).addComponent<engine::SpriteRenderer>();
        auto& reel = world.createObject("Strip", &root).addComponent<Reel>();
        reel.m_face = ref(assets.face, "face");
        reel.m_frames = {ref(assets.frame0, "frame0"), ref(assets.frame1, "frame1")};
        reel.m_sounds = {ref(assets.clip, "theme")};
        reel.m_glows = {ref(assets.glow, "glow")};
        reel.settings.icon = ref(assets.icon, "icon");
        return root;
    }

    // Stores an asset of the pool under its name, as loading a screen would.
    void setAsset(engine::Component& component, const std::string& field, const std::string& name) {
        const engine::TypeInfo* type = component.type();
        const engine::FieldInfo* info = type->field(field);
        // A field's address is worked out from the object as its own registered type, so the
        // component reference is first turned into that pointer.
        void* slot = info->address(type->self(component));
        // Stays empty if the pool has no asset of that name, so a misspelt name in a test does not
        // stop the loop.
        PoolAsset asset;
        for (const PoolAsset& each : pool()) {
            if (each.name == name) asset = each;
        }
        // A failed ASSERT in a helper ends only the helper; the calling test goes on and is marked
        // as failed.
        ASSERT_TRUE(ScriptFieldWalk::write(*info->codec, slot, asset)) << field;
    }

    // The local AssetsPool serves only to turn the three typed lists into one flat list. The
    // assets in it are the same objects that the screen uses.
    std::vector<PoolAsset> pool() const {
        AssetsPool holder;
        holder.ObjectPool.sprites = {ref(assets.icon, "icon"),           ref(assets.face, "face"),
                                     ref(assets.frame0, "frame0"),       ref(assets.frame1, "frame1"),
                                     ref(assets.spinLit, "spin_lit"),    ref(assets.spinDown, "spin_down"),
                                     ref(assets.closeDown, "close_down")};
        holder.ObjectPool.audioClips = {ref(assets.clip, "theme")};
        holder.ObjectPool.materials = {ref(assets.glow, "glow")};
        return holder.assets();
    }

    // The language pool as the resources template brings it: an active root named after the screen's resources.
    AssetsPool& poolObject(const std::vector<PoolAsset>& content) {
        auto& holder = world.createObject(std::string(kPoolBundle) + "(Clone)");
        // The component is added while the object still bears "(Clone)" and the object is renamed
        // afterwards, so the tests depend on the register going by the object's present name.
        auto& made = holder.addComponent<AssetsPool>();
        for (const PoolAsset& asset : content) made.add(asset);
        holder.setName(kPoolBundle);
        return made;
    }

    // Screen and pool share these objects, so equal pointers after relinking show that the very
    // same asset came back and not just one with the same name.
    struct Assets {
        std::shared_ptr<Sprite> icon = sprite("icon"), face = sprite("face"), frame0 = sprite("frame0"),
                                frame1 = sprite("frame1"), spinLit = sprite("spin_lit"), spinDown = sprite("spin_down"),
                                closeDown = sprite("close_down");
        std::shared_ptr<AudioClip> clip = AudioClip::fromSamples("theme", 48000, 1, {0.f, 0.f}).clip;
        std::shared_ptr<Material> glow = Material::create("Sprites/Default", "glow");
    } assets;
    engine::World world;
};

TEST_F(Relink, RecordingNamesEverySlotInWalkOrder) {
    auto& root = screen();
    auto recorded = LanguageAssetPass::record(root);

    // Image, sprite-swap button, audio source and script; the tinting button and the empty sprite renderer give none.
    ASSERT_EQ(recorded.records.size(), 4u);
    EXPECT_EQ(recorded.records[0].eType, eMappingDataType::IMAGE);
    EXPECT_EQ(recorded.records[0].sSceneObjectPath, "/Reel(Clone)/Icon");
    EXPECT_EQ(recorded.records[1].eType, eMappingDataType::BUTTON);
    // The entries of a button stand in a fixed order: highlighted, pressed, disabled. An unset
    // sprite still takes its place, with index -1, so that the places of the others keep their
    // meaning.
    EXPECT_EQ(recorded.records[1].oListAsset[2].iIndex, -1);  // no disabled sprite: an empty entry
    EXPECT_EQ(recorded.records[2].eType, eMappingDataType::AUDIOSOURCE);

    const AssetMappingData& script = recorded.records[3];
    EXPECT_EQ(script.sTypeName, "Test::Reel");
    std::vector<std::tuple<std::string, int, int, std::string>> entries;
    for (const MComponent& e : script.oListAsset) entries.emplace_back(e.sVariableName, e.iIndex, e.iType, e.sName);
    // Each entry holds field, index, type and asset name. A single field has type 0 and index 0.
    // An element of a list has type 2 and its place in the list, so the two frames give 0 and 1
    // under the same field name.
    const std::vector<std::tuple<std::string, int, int, std::string>> expected = {{"m_face", 0, 0, "face"},
                                                                                  {"m_frames", 0, 2, "frame0"},
                                                                                  {"m_frames", 1, 2, "frame1"},
                                                                                  {"m_sounds", 0, 2, "theme"},
                                                                                  {"settings+icon", 0, 0, "icon"}};
    EXPECT_EQ(entries, expected);  // the list of materials takes no entry

    // Each asset once, in the order met; the tinting button's sprite is not among them.
    std::vector<std::string> names;
    // The icon is used by the image and by the script's settings, and the theme by the audio
    // source and the script, yet each is listed once. The pool holds nine assets, and without
    // "close_down" eight remain.
    for (const PoolAsset& asset : recorded.assets) names.push_back(asset.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"icon", "glow", "spin_lit", "spin_down", "theme", "face", "frame0", "frame1"}));
}

TEST_F(Relink, ClearedScreenGetsItsAssetsBackFromThePoolWhenItsLoaderWakes) {
    auto& root = screen();
    auto recorded = LanguageAssetPass::record(root);
    // Recording has to come first, since clearing empties the very slots that it reads.
    LanguageAssetPass::clear(root);
    auto* reel = root.findChild("Strip")->getComponent<Reel>();
    auto* image = root.findChild("Icon")->getComponent<engine::Image>();
    ASSERT_FALSE(reel->m_face);
    // Clearing empties the elements of a list but keeps its length, so a recorded index still has
    // a slot to go back to.
    ASSERT_FALSE(reel->m_frames[1]);
    ASSERT_FALSE(image->sprite());
    EXPECT_TRUE(reel->m_glows[0]);  // materials in a list stay
    auto* renderer = root.findChild("Empty")->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->sharedMaterial()->shader()->name(), "Sprites/Default");

    auto db = std::make_shared<MappingDB>();
    db->m_List = recorded.records;
    poolObject(recorded.assets);
    // The loader acts when it wakes. With the root switched off, adding the component does not
    // wake it before its mapping and objects are set. The pool must also be there by then.
    root.setActive(false);
    auto& loader = root.addComponent<LS_Loader>();
    loader.m_MappingDB = AssetRef<MappingDB>({"reel", "mapping"}, db);
    loader.m_MappingComponents = recorded.objects;
    root.setActive(true);  // wakes the loader

    // The "(Clone)" is cut from the object's name before "resources.en_us" is added.
    EXPECT_EQ(loader.resourceName(), "Reelresources.en_us");
    EXPECT_EQ(image->sprite(), assets.icon);
    // A material set directly on an image is relinked, unlike the materials in a script's list.
    EXPECT_EQ(image->material(), assets.glow);
    EXPECT_EQ(reel->m_face.get(), assets.face.get());
    EXPECT_EQ(reel->m_frames[0].get(), assets.frame0.get());
    EXPECT_EQ(reel->m_frames[1].get(), assets.frame1.get());
    EXPECT_EQ(reel->m_sounds[0].get(), assets.clip.get());
    EXPECT_EQ(reel->settings.icon.get(), assets.icon.get());
    EXPECT_EQ(root.findChild("Music")->getComponent<engine::AudioSource>()->clip(), assets.clip);
    // The field is read by its name and comes back as text made of bundle and asset name, which
    // shows that the name was restored as well.
    auto swapped = engine::getField(*root.findChild("Spin")->getComponent<engine::Button>(), "m_pressedSprite");
    EXPECT_EQ(swapped.asText(), std::string(kPoolBundle) + ":spin_down");
    // The pool is consumed: gone from the register and from the scene at once.
    EXPECT_EQ(ResourcesRegister::size(), 0u);
    EXPECT_EQ(world.find(kPoolBundle), nullptr);
}

TEST_F(Relink, RelinkingByPathReachesHiddenObjectsAndHidesThemAgain) {
    auto& root = screen();
    engine::Object& icon = *root.findChild("Icon");
    // Hidden before recording, so the record has to name the object all the same and the loader
    // has to find it while it is switched off.
    icon.setActive(false);
    auto recorded = LanguageAssetPass::record(root);
    LanguageAssetPass::clear(root);

    auto db = std::make_shared<MappingDB>();
    db->m_List = recorded.records;
    auto& holder = world.createObject("Holder");
    holder.setActive(false);
    // This loader is given no list of objects, so it must find each one by its recorded path, such
    // as "/Reel(Clone)/Icon".
    auto& loader = holder.addComponent<LS_Loader>();
    loader.m_MappingDB = AssetRef<MappingDB>({"reel", "mapping"}, db);
    holder.setActive(true);  // no pool yet: nothing happens
    poolObject(recorded.assets);
    loader.Load2();  // looks the pool up by the name it took when it woke ("Holder")
    // The loader asks for "Holderresources.en_us", but the pool is still called
    // "reelresources.en_us", so nothing is put back.
    EXPECT_FALSE(icon.getComponent<engine::Image>()->sprite());

    // Renaming the pool's object is enough for it to be found: the register goes by the present
    // name, and the loader keeps the one it took.
    world.find(kPoolBundle)->setName("holderresources.en_us");
    loader.Load2();
    EXPECT_EQ(icon.getComponent<engine::Image>()->sprite(), assets.icon);
    EXPECT_EQ(root.findChild("Strip")->getComponent<Reel>()->m_face.get(), assets.face.get());
    // Reaching a hidden object must not leave it visible on the screen.
    EXPECT_FALSE(icon.activeSelf());
}

TEST_F(Relink, MissingAssetsLeaveHandlersEmptyAndScriptsAsTheyWere) {
    auto& root = screen();
    auto recorded = LanguageAssetPass::record(root);
    auto* reel = root.findChild("Strip")->getComponent<Reel>();
    auto* image = root.findChild("Icon")->getComponent<engine::Image>();

    // The dictionary is shared by all handlers and stays until it is set again. The screen is not
    // cleared here, so image and script both start with their assets in place.
    ComponentAsset::setDictionaryResources({});  // a pool without any of them
    auto chain = Handler::chain();
    // Image and script go through the same chain. The image loses its sprite when the name is not
    // found, while the script's field is left alone, so a missing asset shows differently on the
    // two.
    chain->Load(*image, recorded.records[0]);
    chain->Load(*reel, recorded.records[3]);
    EXPECT_FALSE(image->sprite());
    EXPECT_EQ(reel->m_face.get(), assets.face.get());

    // A sprite renderer whose material names nothing gets a material of its own on the default shader.
    auto& renderer = world.createObject("Back").addComponent<engine::SpriteRenderer>();
    std::map<std::string, PoolAsset> dictionary;
    // The key is the bare asset name without its kind, so a sprite and a material of one name
    // would replace each other here.
    for (const PoolAsset& asset : pool()) dictionary[asset.name] = asset;
    ComponentAsset::setDictionaryResources(dictionary);
    // One name is in the dictionary and the other is not, so a single record shows that a missing
    // material does not keep the sprite from being set.
    AssetMappingData record{"Back",
                            "/Back",
                            "",
                            eMappingDataType::SPRITE_RENDERER,
                            {{"sprite", 0, 0, "face"}, {"material", 0, 0, "nothing"}}};
    chain->Load(renderer, record);
    EXPECT_EQ(renderer.sprite(), assets.face);
    ASSERT_TRUE(renderer.sharedMaterial());
    EXPECT_EQ(renderer.sharedMaterial()->shader()->name(), "Sprites/Default");
}

TEST_F(Relink, LoaderFindsThePoolOfItsGameOrTemplate) {
    struct Case {
        std::string object;
        int game;
        std::string resources;
    };
    // An object called "GameLoader" is named after the current game, with the number filled up to
    // three digits: 12 gives "game012". Other objects go by their own name, without "(Clone)" if
    // they have it.
    for (const Case& c : {Case{"GameLoader", 12, "game012resources.en_us"},
                          Case{"preLobbyToolbar(Clone)", 0, "preLobbyToolbarresources.en_us"},
                          Case{"Plain", 0, "Plainresources.en_us"}}) {
        // The number is copied into the hook, so the hook does not refer to a case that has gone.
        // It is connected before the loader wakes, because the name is settled at that moment.
        hooks().currentGameNumber.connect([game = c.game] { return game; });
        auto& holder = world.createObject(c.object);
        holder.setActive(false);
        auto& loader = holder.addComponent<LS_Loader>();
        holder.setActive(true);
        EXPECT_EQ(loader.resourceName(), c.resources) << c.object;
    }

    // A pool registers under its instance name and is found by the lower-cased resources name; of two of the same
    // name the first registered wins, and a destroyed one is dropped on the way.
    auto& first = world.createObject("prelobbytoolbarresources.en_us(Clone)");
    auto& firstPool = first.addComponent<AssetsPool>();
    auto& second = world.createObject("other(Clone)");
    auto& secondPool = second.addComponent<AssetsPool>();
    first.setName("prelobbytoolbarresources.en_us");
    second.setName("prelobbytoolbarresources.en_us");
    // Both pools now bear the same name, and capital letters in the name asked for make no
    // difference.
    EXPECT_EQ(ResourcesRegister::Find("preLobbyToolbarresources.en_us"), &firstPool);
    world.destroyImmediate(first);
    EXPECT_EQ(ResourcesRegister::Find("preLobbyToolbarresources.en_us"), &secondPool);
    // Only the second pool is left: the search has dropped the destroyed one from the register
    // instead of merely passing over it.
    EXPECT_EQ(ResourcesRegister::size(), 1u);
}

TEST_F(Relink, AGamesResourcesReplaceTheCopyThatAnEarlierVisitKept) {
    // A game screen without a loader never takes its resources: each visit's copy must not stay on beside the last.
    const auto keep = [&] {
        // Plays one visit: an empty pool comes in as the loaded instance and goes through the step
        // that runs after resources have loaded. The returned pointer does not own the object,
        // which belongs to the world.
        assets::CAssetBundleData::Data loaded;
        loaded.m_result.instance = &poolObject({}).object();
        assets::CDataProcessingChainFactory::onResourcesLoad(loaded);
        return loaded.m_result.instance.get();
    };
    keep();
    engine::Object* last = keep();
    int kept = 0;
    // The kept copy is looked for among the roots of the persistent scene. The comparison adds 1
    // for each root with the pool's name, so a copy left from the first visit would make it 2.
    for (const engine::Object* root : world.persistentScene().roots()) kept += root->name() == kPoolBundle;
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(&ResourcesRegister::Find(kPoolBundle)->object(), last)
        << "the loader of the next visit finds the new one";
}

TEST(RelinkNames, RealNamesAndRecordEquality) {
    // Both endings are cut, "(Clone)" in either case of letters, and so is the space before
    // "(Instance)". A name without an ending comes back unchanged.
    for (auto [in, out] : {std::pair{"Button (Instance)", "Button"},
                           {"Glow(Clone)", "Glow"},
                           {"Plain", "Plain"},
                           {"coin(clone)", "coin"}}) {
        EXPECT_EQ(ComponentAsset::getRealName(in), out);
    }
    EXPECT_EQ(ComponentAsset::TypeStringToInt("Materail"), 2);
    EXPECT_EQ(ComponentAsset::TypeStringToInt("Material"), -1);

    AssetMappingData a{"Icon", "/A/Icon", "", eMappingDataType::IMAGE, {{"sprite", 0, 0, "icon"}}};
    AssetMappingData b = a;
    // The two records now differ only in one field name inside their entry lists, so the
    // comparison has to go through the entries and not stop at name, path and type.
    b.oListAsset[0].sVariableName = "other";
    EXPECT_FALSE(ExtensionMethods::EqualContent(a, b));
    std::vector<AssetMappingData> list{a};
    // A record with equal content is refused with false and the list stays as it was; the changed
    // one is added, which gives the size of 2.
    EXPECT_FALSE(ExtensionMethods::AddItem(list, a));
    EXPECT_TRUE(ExtensionMethods::AddItem(list, b));
    EXPECT_EQ(list.size(), 2u);
}

}  // namespace
