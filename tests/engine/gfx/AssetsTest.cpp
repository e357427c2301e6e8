/*
 * Feeds small JSON entries to the sprite, material and render texture loaders and checks both the
 * objects they build and the entries they refuse. Each test owns a resolver that stands for one
 * bundle: it makes the requests, serves the single atlas page from memory and answers the lookups
 * a material makes for its textures. Refusals are checked as exceptions, so a loader that quietly
 * fell back to a default would fail here.
 */
#include <gtest/gtest.h>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/Template.h"
#include "engine/scene/Value.h"
#include "testkit/LogCapture.h"

using namespace engine;

namespace {

// A bundle "kit" with one 64 x 32 atlas page and the sprites asked of it through the registered loader.
class Kit : public AssetResolver {
public:
    Kit() {
        registerGfxTypes();
        // The page is encoded to a real PNG, so the loaders go through their own decoding and no
        // file on disk is needed.
        gfx::Image page({64, 32}, {255, 255, 255, 255});
        const auto png = page.encodePng();
        m_png.assign(png.begin(), png.end());
    }
    // The request keeps a pointer to the entry and a callback holding this Kit, so both must
    // outlive the load. That is why the tests keep each Value in a named local.
    AssetRequest request(std::string_view kind, std::string name, const Value* entry) {
        AssetRequest r;
        r.kind = kind;
        r.name = {"kit", std::move(name)};
        r.inlineData = entry;
        r.readFile = [this](std::string_view path) {
            // Counted before the path is compared, so a read of an unknown path counts too. Such a
            // read gives an empty string and does not throw; refusing it is left to the loader.
            ++reads;
            return path == "atlas/0.png" ? m_png : std::string();
        };
        r.resolver = this;
        return r;
    }
    // Reached through the request's resolver when a material names a sprite. Only "glow" exists;
    // any other kind or name gives null, which the missing texture case below relies on.
    std::shared_ptr<void> resolve(const AssetKind& kind, const AssetName& name) override {
        if (kind.name != "sprites" || name.name != "glow") return nullptr;
        const Value entry = Value::parseJson(R"({"atlas": "atlas/0.png", "rect": [0, 0, 8, 8]})");
        return gfx::loadSprite(request("sprites", "glow", &entry));
    }
    int reads = 0;

private:
    std::string m_png;
};

}  // namespace

TEST(GfxAssets, SpritesOfOnePageShareItsTexture) {
    Kit kit;
    // On the 64 x 32 page, x runs from 16 to 48, so u is 0.25 to 0.75; y runs from 0 to 16 from
    // the top, so v is 1 down to 0.5. Pivot (0, 1) is the top left corner, so the bounds reach
    // right and down from the origin, at 72 pixels a unit when the entry gives none.
    const Value button = Value::parseJson(
        R"({"atlas": "atlas/0.png", "rect": [16, 0, 32, 16], "border": [4, 3, 2, 1], "pivot": [0, 1]})");
    // Its own scale replaces the default: 16 pixels at 100 a unit are 0.16 units.
    const Value coin = Value::parseJson(R"({"atlas": "atlas/0.png", "rect": [0, 16, 16, 16], "pixelsPerUnit": 100})");
    auto a = gfx::loadSprite(kit.request("sprites", "button", &button));
    auto b = gfx::loadSprite(kit.request("sprites", "coin", &coin));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_EQ(kit.reads, 1) << "the page is decoded once";
    EXPECT_EQ(a->border, glm::vec4(4, 3, 2, 1));
    EXPECT_EQ(a->pivot, glm::vec2(0, 1));
    EXPECT_EQ(a->uv(), (gfx::Rect{{0.25f, 0.5f}, {0.75f, 1.0f}})) << "rect from the top-left, UVs from the bottom";
    EXPECT_EQ(a->localBounds(), (gfx::Rect{{0, -16 / 72.0f}, {32 / 72.0f, 0}}));
    EXPECT_FLOAT_EQ(b->worldSize().x, 0.16f);
}

TEST(GfxAssets, BadSpriteEntriesAreRefusedWithTheirName) {
    Kit kit;
    // One fault each: no atlas, a page that reads as empty, a rect ending at 60 + 8 = 68 on a page
    // 64 wide, a rect of three numbers, and a scale of zero.
    for (const char* json :
         {R"({"rect": [0, 0, 8, 8]})", R"({"atlas": "atlas/9.png", "rect": [0, 0, 8, 8]})",
          R"({"atlas": "atlas/0.png", "rect": [60, 0, 8, 8]})", R"({"atlas": "atlas/0.png", "rect": [0, 0, 8]})",
          R"({"atlas": "atlas/0.png", "rect": [0, 0, 8, 8], "pixelsPerUnit": 0})"}) {
        const Value entry = Value::parseJson(json);
        try {
            gfx::loadSprite(kit.request("sprites", "broken", &entry));
            // Reached only if the loader did not throw; the loop then goes on to the remaining
            // entries.
            ADD_FAILURE() << "accepted " << json;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("kit:broken"), std::string::npos) << e.what();
        }
    }
}

TEST(GfxAssets, MaterialEntryReadsShaderValuesAndSpriteTextures) {
    Kit kit;
    const Value entry = Value::parseJson(R"({"shader": "Sprites/Grey", "blend": "Additive",
        "floats": {"_GrayDegree": 0.25}, "colors": {"_Color": [2, 1, 1, 1]}, "textures": {"_Glow": "glow"},
        "offset": [0.5, 0], "scale": [2, 1], "depthTest": true})");
    auto m = gfx::loadMaterial(kit.request("materials", "shade", &entry));
    EXPECT_EQ(m->shader()->name(), "Sprites/Grey");
    EXPECT_EQ(m->blend(), gfx::BlendMode::Additive);
    EXPECT_FLOAT_EQ(m->getFloat("_GrayDegree"), 0.25f);
    EXPECT_EQ(m->color(), glm::vec4(2, 1, 1, 1));
    ASSERT_NE(m->getTexture("_Glow"), nullptr);
    // The material gets the sprite's whole page, 64 x 32, and not the 8 x 8 piece the sprite cuts
    // from it.
    EXPECT_EQ(m->getTexture("_Glow")->size(), glm::ivec2(64, 32));
    EXPECT_EQ(m->mainTextureOffset(), glm::vec2(0.5f, 0));
    EXPECT_EQ(m->mainTextureScale(), glm::vec2(2, 1));
    EXPECT_TRUE(m->depthTest());
    // The entry leaves this out: asking for the depth test does not turn depth writing on.
    EXPECT_FALSE(m->depthWrite());

    // In each of these three entries a single name is unknown: a sprite, a shader, a blend mode.
    // Each must throw and not fall back to a default.
    const Value missing = Value::parseJson(R"({"textures": {"_MainTex": "nothing"}})");
    EXPECT_THROW(gfx::loadMaterial(kit.request("materials", "lost", &missing)), std::runtime_error);
    const Value shader = Value::parseJson(R"({"shader": "Sprites/Gray"})");
    EXPECT_THROW(gfx::loadMaterial(kit.request("materials", "typo", &shader)), std::runtime_error);
    const Value blend = Value::parseJson(R"({"blend": "Multiply"})");
    EXPECT_THROW(gfx::loadMaterial(kit.request("materials", "odd", &blend)), std::runtime_error);
}

TEST(GfxAssets, RenderTextureEntriesGiveTheirSizeAndDepthAndRefuseOddSizes) {
    Kit kit;
    const Value flat = Value::parseJson(R"({"size": [256, 128], "depth": false})");
    auto texture = gfx::loadRenderTexture(kit.request("renderTextures", "snap", &flat));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size(), glm::ivec2(256, 128));
    EXPECT_FALSE(texture->hasDepth());
    const Value deep = Value::parseJson(R"({"size": [64, 64]})");
    EXPECT_TRUE(gfx::loadRenderTexture(kit.request("renderTextures", "deep", &deep))->hasDepth()) << "depth by default";

    // In turn: no size, a zero side, a fractional side, a side too large, one number in place of
    // two, and a depth that is not a boolean.
    for (const char* bad : {R"({})", R"({"size": [0, 64]})", R"({"size": [64.5, 64]})", R"({"size": [8192, 64]})",
                            R"({"size": [64]})", R"({"size": [64, 64], "depth": "yes"})"}) {
        const Value entry = Value::parseJson(bad);
        EXPECT_THROW(gfx::loadRenderTexture(kit.request("renderTextures", "odd", &entry)), std::runtime_error) << bad;
    }
}
