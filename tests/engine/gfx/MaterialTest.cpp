/*
 * Checks materials by their pixels: tests draw quads with different shaders, values and textures
 * in one list, read the target back and compare sampled points with colours worked out by hand.
 * Two tests also capture the log, to see that an unknown or uncompilable shader is reported while
 * a usable sprite shader takes its place.
 */
#include "GfxFixture.h"
#include "testkit/LogCapture.h"

using namespace gfxtest;

using Materials = Pixels;

TEST_F(Materials, ValuesReachTheShader) {
    auto red = solid({255, 0, 0, 255});
    auto grey = Material::create("Sprites/Grey");
    // Cloned before the value is set, so the 0.5 below must not reach grey, which is checked at
    // the end.
    auto half = grey->clone();
    half->setFloat("_GrayDegree", 0.5f);
    auto hdr = std::make_shared<Material>(Shader::sprite());
    hdr->setColor({2.0f, 2.0f, 2.0f, 1.0f});
    m_camera.background = {0, 0, 0, 1};

    DrawList list;
    // The three quads are stacked bands 16 pixels high, sampled at their middles, y = 24, 8 and
    // -8, well away from shared edges.
    list.addQuad({}, {grey, red}, quad(-32, 16, 32, 32));
    list.addQuad({}, {half, red}, quad(-32, 0, 32, 16));
    list.addQuad({}, {hdr, solid({100, 60, 0, 255})}, quad(-32, -16, 32, 0));
    const Image image = draw(list);
    // Luma of pure red is 0.299.
    EXPECT_NEAR(at(image, 0, 24).r, 76, 1);
    EXPECT_NEAR(at(image, 0, 24).g, 76, 1);
    // Half way between the texture and its grey: red (255 + 76) / 2 = 165, green (0 + 76) / 2 =
    // 38.
    EXPECT_NEAR(at(image, 0, 8).r, (255 + 76) / 2, 1);
    EXPECT_NEAR(at(image, 0, 8).g, 76 / 2, 1);
    EXPECT_NEAR(at(image, 0, -8).r, 200, 1) << "a tint above 1 brightens";
    EXPECT_NEAR(at(image, 0, -8).g, 120, 1);
    EXPECT_EQ(grey->getFloat("_GrayDegree"), 1.0f) << "the clone has its own values";
}

TEST_F(Materials, MainTextureOffsetAndScale) {
    Image twoColours({2, 1}, {255, 0, 0, 255});
    twoColours.set(1, 0, {0, 255, 0, 255});
    auto texture = Texture::create(twoColours);
    // The exact comparisons below need unblended texels.
    texture->setFilter(FilterMode::Point);
    texture->setWrap(WrapMode::Repeat);
    auto shifted = std::make_shared<Material>(Shader::sprite());
    shifted->setMainTexture(texture);
    // World x = -16 is u = 0.25, shifted to 0.75, the green texel; x = 16 goes from 0.75 to 1.25,
    // which Repeat wraps to 0.25, the red one.
    shifted->setMainTextureOffset({0.5f, 0});
    DrawList list;
    list.addQuad({}, {shifted}, quad(-32, -32, 32, 32));
    const Image image = draw(list);
    EXPECT_EQ(at(image, -16, 0), Color32(0, 255, 0, 255)) << "left half shows the right texel";
    EXPECT_EQ(at(image, 16, 0), Color32(255, 0, 0, 255)) << "and wraps around";
}

TEST_F(Materials, DissolveAndShineEnds) {
    auto white = solid({255, 255, 255, 255});
    auto gone = Material::create("Sprites/Dissolve");
    gone->setFloat("_Dissolove", 1.0f);
    auto whole = Material::create("Sprites/Dissolve");
    auto shine = Material::create("Sprites/Shine");
    shine->setFloat("_Shine", 0.5f);
    auto dark = solid({40, 40, 40, 255});
    // Replaces the fixture's red, so a quad that has vanished reads as opaque black.
    m_camera.background = {0, 0, 0, 1};
    DrawList list;
    list.addQuad({}, {gone, white}, quad(-32, 16, 32, 32));
    list.addQuad({}, {whole, white}, quad(-32, 0, 32, 16));
    list.addQuad({}, {shine, dark}, quad(-32, -32, 32, 0));
    const Image image = draw(list);
    EXPECT_EQ(at(image, 0, 24), Color32(0, 0, 0, 255)) << "fully dissolved";
    EXPECT_EQ(at(image, 0, 8), Color32(255, 255, 255, 255)) << "not dissolved";
    // The band crosses the middle of the quad's diagonal at 0.5 and has left the corners.
    EXPECT_GT(at(image, 0, -16).r, 150);
    // This is column 1 of the bottom row; exactly 40 means the shine adds nothing there.
    EXPECT_EQ(at(image, -31, -31).r, 40);
}

TEST(Material, UnknownShaderFallsBackToSpritesWithAWarning) {
    // Starts before the material is created, so that the warning is caught.
    testkit::LogCapture log;
    auto material = Material::create("Custom/Nothing", "lost");
    EXPECT_EQ(material->shader()->name(), "Sprites/Default");
    EXPECT_TRUE(log.contains("Custom/Nothing"));
    EXPECT_TRUE(material->hasProperty("_MainTex"));
    EXPECT_FALSE(material->hasProperty("_GrayDegree"));
    material->setFloat("_Unused", 3);  // Kept although the shader does not read it.
    EXPECT_EQ(material->getFloat("_Unused"), 3);
}

TEST_F(Materials, BrokenShaderIsReportedAndDrawsAsASprite) {
    testkit::LogCapture log;
    auto broken = Shader::define({"Test/Broken", {{"void main() {}", "this is not GLSL"}}, {}});
    auto material = std::make_shared<Material>(broken);
    DrawList list;
    list.addQuad({}, {material, solid({0, 0, 255, 255})}, quad(-32, -32, 32, 32));
    const Image image = draw(list);
    // The fixture's background is red, so blue proves that the quad was drawn and its texture
    // sampled.
    EXPECT_EQ(at(image, 0, 0), Color32(0, 0, 255, 255));
    EXPECT_TRUE(log.contains("Test/Broken"));
}
