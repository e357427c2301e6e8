// Libraries of ready assets registered by key and fetched by name across scenes.
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/resources/ResourceManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

using core::ResourceLibrary;
using core::ResourceManager;

class Libraries : public ::testing::Test {
protected:
    // Runs once before the first test, so the scene and core types are registered before any
    // object or component is made.
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        core::registerCoreTypes();
    }
    // Each library gets an object of its own; the reference is good only until the world destroys
    // that object.
    ResourceLibrary& library(const std::string& name) {
        return world.createObject(name).addComponent<ResourceLibrary>();
    }
    engine::World world;
};

TEST_F(Libraries, FirstAssetOfANameAndFirstLibraryOfAKeyStay) {
    auto& manager = ResourceManager::getInstance();
    EXPECT_EQ(&ResourceManager::getInstance(), &manager);
    auto picture = std::make_shared<engine::gfx::Sprite>();
    auto sound = engine::AudioClip::fromSamples("Clickbutton", 48000, 1, {0.0f, 0.0f}).clip;
    ResourceLibrary& lotto = library("Lotto");
    lotto.AddResource("Clickbutton", picture);
    // Same name, other kind: the name alone decides, so the sound is ignored. Asking for it as an
    // AudioClip below gives null and not the picture cast to the wrong type.
    lotto.AddResource("Clickbutton", sound);
    manager.AddResourceLibrary("Lotto", lotto.object());
    EXPECT_TRUE(manager.IsExistLibraryKey("Lotto"));
    EXPECT_EQ(manager.Get<engine::gfx::Sprite>("Lotto", "Clickbutton"), picture);
    EXPECT_EQ(manager.Get<engine::AudioClip>("Lotto", "Clickbutton"), nullptr) << "another kind reads as none";

    ResourceLibrary& second = library("Lotto2");
    // "Other" exists only in the second library, so finding nothing under it shows that the two
    // are neither swapped nor merged.
    second.AddResource("Other", picture);
    manager.AddResourceLibrary("Lotto", second);
    EXPECT_EQ(manager.GetObject("Lotto", "Other"), nullptr) << "the first library under a key stays";
    EXPECT_EQ(manager.GetObject("Lotto", "Missing"), nullptr);
    EXPECT_EQ(manager.GetObject("Nobody", "Clickbutton"), nullptr);

    // Adds to a library that is already registered. The type id travels with the asset because Get
    // compares kinds before handing anything out.
    manager.AddResource("Lotto", "Added", core::LibraryAsset{sound, typeid(engine::AudioClip)});
    EXPECT_EQ(manager.Get<engine::AudioClip>("Lotto", "Added"), sound);
}

TEST_F(Libraries, ClearingFreesTheKeyAndDestroysAWokenLibrary) {
    auto& manager = ResourceManager::getInstance();
    ResourceLibrary& lotto = library("Lotto");
    // The Ref turns null once the object is destroyed, so it can be checked afterwards where the
    // plain reference could not be used.
    engine::Ref<engine::Object> lottoObject = &lotto.object();
    manager.AddResourceLibrary("Lotto", lotto);
    manager.ClearGallery("Lotto");
    EXPECT_FALSE(manager.IsExistLibraryKey("Lotto"));
    // The key is free as soon as ClearGallery returns, but the object goes only with the next
    // frame.
    world.step(false);
    EXPECT_EQ(lottoObject, nullptr) << "a woken library takes its object with it";

    // Registers under the same key once more. Had the old entry survived, the rule that the first
    // library stays would reject this one and "Ticket" would not be found.
    ResourceLibrary& again = library("Lotto");
    again.AddResource("Ticket", std::make_shared<engine::gfx::Sprite>());
    manager.AddResourceLibrary("Lotto", again);
    EXPECT_NE(manager.GetObject("Lotto", "Ticket"), nullptr);
    manager.ClearGallery("Nobody");  // nothing to clear

    engine::Ref<engine::Object> managerObject = &manager.object();
    manager.doDestroy();
    world.step(false);
    EXPECT_EQ(managerObject, nullptr);
    // The earlier manager reference is dead by now, so the instance must be asked for again; that
    // call makes a new one.
    EXPECT_FALSE(ResourceManager::getInstance().IsExistLibraryKey("Lotto")) << "a new, empty manager";
}

}  // namespace
