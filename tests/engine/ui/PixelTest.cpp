#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "UiFixture.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/RenderWorld.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/text/StandardFonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RadialMesh.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"

namespace uitest {
namespace {

std::unique_ptr<gfx::Window>& slot() {
    static std::unique_ptr<gfx::Window> w;
    return w;
}

// Closes the window before static destruction, while GL can still be called.
class CloseWindow : public ::testing::Environment {
public:
    void TearDown() override {
        UiFonts::setLibrary(nullptr);
        slot().reset();
    }
};
const auto* const g_close = ::testing::AddGlobalTestEnvironment(new CloseWindow);

gfx::Window& window() {
    if (!slot()) {
        std::string error;
        slot() = gfx::Window::open({}, &error);
        if (!slot()) {
            std::fprintf(stderr, "pixel tests need a GL context: %s\n", error.c_str());
            std::exit(1);
        }
    }
    return *slot();
}

// The canvas drawn through the real render pass into the offscreen window, read back.
class Pixels : public UiTest {
protected:
    Pixels() { window(); }
    gfx::Image draw() {
        frame();
        gfx::Renderer& renderer = window().renderer();
        renderer.beginFrame();
        gfx::RenderWorld::instance().renderFrame(renderer);
        return renderer.readPixels();
    }
    // The pixel under a canvas point (the window is 1280 x 720, rows from the top).
    static gfx::Color32 at(const gfx::Image& image, glm::vec2 p) { return image.at(int(p.x + 640), int(360 - p.y)); }
};

const gfx::Color32 kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);

TEST_F(Pixels, AnImageDrawsInItsRectangle) {
    box("Red", nullptr, {100, 50}, {100, 60}).addComponent<Image>().setColor({1, 0, 0, 1});
    const gfx::Image image = draw();
    EXPECT_EQ(at(image, {100, 50}), kRed);
    EXPECT_EQ(at(image, {60, 30}), kRed);
    EXPECT_EQ(at(image, {160, 50}), kBlack);
    EXPECT_EQ(at(image, {0, 0}), kBlack);
}

// Replaces the quad its image built with the triangle of its left half (lower-left, upper-left, lower-right corner),
// or of its right half when flipped.
class HalfTriangle : public Component, public IMeshModifier {
public:
    void modifyMesh(UiMesh& mesh) override {
        ++runs;
        ASSERT_EQ(mesh.vertices.size(), 4u);  // the image's own quad comes in
        const glm::vec2 lo(mesh.vertices[0].position), hi(mesh.vertices[2].position);
        const glm::vec4 colour = mesh.vertices[0].color;
        mesh.clear();
        mesh.addVertex(flipped ? glm::vec2(hi.x, lo.y) : lo, {0, 0}, colour);
        mesh.addVertex(flipped ? hi : glm::vec2(lo.x, hi.y), {0, 1}, colour);
        mesh.addVertex(flipped ? glm::vec2(lo.x, hi.y) : glm::vec2(hi.x, lo.y), {1, 0}, colour);
        mesh.addTriangle(0, 1, 2);
    }
    bool flipped = false;
    int runs = 0;
};

TEST_F(Pixels, AMeshModifierReplacesTheImagesQuadUntilItIsDisabled) {
    Object& shape = box("Shape", nullptr, {0, 0}, {200, 200});
    auto& image = shape.addComponent<Image>();
    image.setColor({1, 0, 0, 1});
    auto& triangle = shape.addComponent<HalfTriangle>();
    gfx::Image drawn = draw();
    EXPECT_EQ(at(drawn, {-80, -80}), kRed);
    EXPECT_EQ(at(drawn, {-80, 40}), kRed);
    EXPECT_EQ(at(drawn, {80, 80}), kBlack);  // the quad's corner is gone
    EXPECT_EQ(at(drawn, {40, 60}), kBlack);
    const int runs = triangle.runs;
    draw();
    EXPECT_EQ(triangle.runs, runs);  // kept until something changes

    triangle.flipped = true;
    image.setVerticesDirty();
    drawn = draw();
    EXPECT_EQ(at(drawn, {80, 80}), kRed);
    EXPECT_EQ(at(drawn, {60, -20}), kRed);
    EXPECT_EQ(at(drawn, {-80, -80}), kBlack);
    EXPECT_EQ(at(drawn, {-60, 20}), kBlack);
    EXPECT_EQ(triangle.runs, runs + 1);

    triangle.setEnabled(false);
    image.setVerticesDirty();
    drawn = draw();
    EXPECT_EQ(at(drawn, {-80, -80}), kRed);
    EXPECT_EQ(at(drawn, {80, 80}), kRed);  // the plain quad again
    EXPECT_EQ(triangle.runs, runs + 1);
}

TEST_F(Pixels, MasksClipWhatLiesBelowThem) {
    Object& shape = box("Shape", nullptr, {-200, 0}, {40, 40});
    shape.addComponent<Image>();
    shape.addComponent<Mask>().setShowMaskGraphic(false);
    box("Inside", &shape, {0, 0}, {200, 200}).addComponent<Image>().setColor({0, 1, 0, 1});
    Object& rect = box("Rect", nullptr, {200, 0}, {40, 40});
    rect.addComponent<RectMask2D>();
    box("Clipped", &rect, {0, 0}, {200, 200}).addComponent<Image>().setColor({1, 0, 0, 1});
    const gfx::Image image = draw();
    EXPECT_EQ(at(image, {-200, 0}), kGreen);
    EXPECT_EQ(at(image, {-200 + 60, 0}), kBlack) << "outside the shaped mask";
    EXPECT_EQ(at(image, {200, 15}), kRed);
    EXPECT_EQ(at(image, {200 + 60, 0}), kBlack) << "outside the rectangular mask";
}

// A list's viewport is all but clear, so that it takes drags; its rows are cloned into the content, or moved there,
// after the mask was first drawn.
TEST_F(Pixels, RowsUnderANearlyClearShapedMaskAreDrawnAndHit) {
    Object& viewport = box("Viewport", nullptr, {0, 0}, {200, 100});
    viewport.addComponent<Image>().setColor({1, 1, 1, 1 / 255.0f});
    viewport.addComponent<Mask>().setShowMaskGraphic(false);
    Object& content = box("Content", &viewport, {0, 0}, {200, 100});
    Object& row = box("Row", nullptr, {0, 0}, {400, 40});
    row.addComponent<Image>().setColor({0, 1, 0, 1});
    row.setActive(false);
    Object& moved = box("Moved", nullptr, {0, -300}, {400, 40});
    moved.addComponent<Image>().setColor({1, 0, 0, 1});
    draw();

    Object& cloned = world.clone(row, &content);
    cloned.setActive(true);
    cloned.transform().setAnchoredPosition({0, 20});
    moved.setParent(&content, false);
    moved.transform().setAnchoredPosition({0, -20});
    const gfx::Image image = draw();
    EXPECT_EQ(at(image, {0, 20}), kGreen);
    EXPECT_EQ(at(image, {0, -20}), kRed);
    EXPECT_EQ(at(image, {0, -45}), kBlack) << "the mask's own picture is not shown";
    EXPECT_EQ(at(image, {150, 20}), kBlack) << "outside the mask";
    EXPECT_EQ(at(image, {0, -300}), kBlack) << "nothing left at the old place";
    for (auto [point, name] : {std::pair{glm::vec2(0, 20), cloned.name()}, {glm::vec2(0, -20), moved.name()}}) {
        const auto hits = raycastAll(screen(point));
        ASSERT_FALSE(hits.empty()) << name;
        EXPECT_EQ(hits.front().graphic->object().name(), name);
    }
    EXPECT_TRUE(raycastAll(screen({150, 20})).empty()) << "hits outside the mask miss its rows";
}

TEST_F(Pixels, ARawImageRepeatsItsTextureThroughAWideWindow) {
    gfx::Image stripes({2, 1});
    stripes.set(0, 0, kRed);
    stripes.set(1, 0, kGreen);
    auto texture = gfx::Texture::create(std::move(stripes), "stripes");
    texture->setFilter(gfx::FilterMode::Point);
    texture->setWrap(gfx::WrapMode::Repeat);
    auto& raw = box("Raw", nullptr, {0, 0}, {400, 100}).addComponent<RawImage>();
    raw.setTexture(texture);
    raw.setUvRect({0, 0, 2, 1});
    const gfx::Image image = draw();
    const gfx::Color32 expected[] = {kRed, kGreen, kRed, kGreen};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(at(image, {-150.0f + 100.0f * i, 0}), expected[i]) << "quarter " << i;
}

TEST_F(Pixels, ARawImageOfAPictureWindowsThatPictureAloneOfItsPage) {
    // A page of four columns; the picture is its right half (blue, then red again).
    gfx::Image page({4, 1});
    for (int x = 0; x < 4; ++x) page.set(x, 0, x == 2 ? kBlue : x == 3 ? kRed : kGreen);
    auto texture = gfx::Texture::create(std::move(page), "page");
    texture->setFilter(gfx::FilterMode::Point);
    auto picture = std::make_shared<gfx::Sprite>();
    picture->texture = texture;
    picture->rect = {2, 0, 2, 1};
    auto& raw = box("Raw", nullptr, {0, 0}, {400, 100}).addComponent<RawImage>();
    raw.setSprite(picture);
    EXPECT_EQ(raw.mainTexture(), texture);
    gfx::Image image = draw();
    EXPECT_EQ(at(image, {-100, 0}), kBlue);
    EXPECT_EQ(at(image, {100, 0}), kRed);
    raw.setUvRect({0.5f, 0, 0.5f, 1});  // the picture's right half: one column
    image = draw();
    EXPECT_EQ(at(image, {-100, 0}), kRed);
    EXPECT_EQ(at(image, {100, 0}), kRed);
}

TEST_F(Pixels, TextDrawsItsLettersInItsColourAlsoAfterAFade) {
    auto library = std::make_shared<text::FontLibrary>();
    const std::filesystem::path folders[] = {"/usr/share/fonts"};
    text::loadStandardFonts(*library, folders);
    UiFonts::setLibrary(library);
    auto& label = box("Label", nullptr, {0, 0}, {400, 100}).addComponent<Text>();
    label.setText("WWW<color=#ff0000>WWW</color>");
    label.setFontSize(60);
    label.setAlignment(TextAnchor::MiddleCenter);
    EXPECT_EQ(label.visibleCharacterCount(), 6u) << "readable at once";
    EXPECT_GT(label.preferredWidth(), 100);
    const gfx::Image image = draw();
    int white = 0, red = 0;
    for (int y = 310; y < 410; ++y) {
        for (int x = 440; x < 840; ++x) {
            const gfx::Color32 c = image.at(x, y);
            if (c.r > 200 && c.g > 200) ++white;
            if (c.r > 200 && c.g < 60) ++red;
        }
    }
    EXPECT_GT(white, 300);
    EXPECT_GT(red, 300);
    int outside = 0;
    for (int x = 0; x < 400; ++x) outside += image.at(x, 100).r;
    EXPECT_EQ(outside, 0);

    // Drawn while faded out, then faded in (as a clip does): the letters come back.
    label.setText("WWW");
    label.setColor({1, 1, 1, 0});
    draw();
    label.setColor({1, 1, 1, 1});
    const gfx::Image back = draw();
    int shown = 0;
    for (int y = 310; y < 410; ++y)
        for (int x = 440; x < 840; ++x) shown += back.at(x, y).r > 200;
    EXPECT_GT(shown, 300);
    UiFonts::setLibrary(nullptr);
}

// A text shown after the glyphs of one gone filled most of the first glyph page draws from two, a call for each
// change of page; settled between frames, as the app does first in each, it draws in one call, its letters intact.
TEST_F(Pixels, TextInViewDrawsFromOneGlyphPageOnceTheAtlasSettles) {
    auto library = std::make_shared<text::FontLibrary>(128, 4);  // One case of the alphabet at size 24 a page.
    const std::filesystem::path folders[] = {"/usr/share/fonts"};
    text::loadStandardFonts(*library, folders);
    UiFonts::setLibrary(library);
    const auto label = [this](const char* name, const char* words) -> Text& {
        auto& text = box(name, nullptr, {0, 0}, {1200, 100}).addComponent<Text>();
        text.setText(words);
        text.setFontSize(24);
        text.setAlignment(TextAnchor::MiddleCenter);
        return text;
    };
    Text& gone = label("Gone", "abcdefghijklmnopqrstuvwxyz");
    draw();
    world.destroyImmediate(gone.object());
    label("Shown", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    draw();
    gfx::Renderer& renderer = window().renderer();
    EXPECT_GT(renderer.stats().drawCalls, 1);
    int inked = 0;
    for (int frame = 0; frame < 3; ++frame) {
        UiFonts::settle();
        const gfx::Image image = draw();
        EXPECT_EQ(renderer.stats().drawCalls, 1) << "frame " << frame;
        EXPECT_EQ(library->atlas().pageCount(), 1u);
        if (frame > 0) continue;
        for (int y = 340; y < 380; ++y)
            for (int x = 0; x < 1280; ++x) inked += image.at(x, y).r > 200;
    }
    EXPECT_GT(inked, 2000);
    UiFonts::setLibrary(nullptr);
}

// A picture drawn through a shaped mesh against its whole quad: the pixels that differ by more than filtering at
// other triangles' texture coordinates gives, and the mesh's area over the quad's.
class ShapedPixels : public Pixels {
protected:
    std::shared_ptr<gfx::Sprite> sprite(const char* bundle, const char* name) {
        const char* packed = std::getenv("MARLOWEN_PACKED");
        if (!packed) ADD_FAILURE() << "MARLOWEN_PACKED is not set (./check sets it)";
        if (!packed) return nullptr;
        auto opened = Bundle::openFile(bundle, std::filesystem::path(packed) / "host" / "Android" / bundle);
        EXPECT_TRUE(opened.bundle) << opened.error;
        if (!opened.bundle) return nullptr;
        registerGfxTypes();  // the bundle's sprites
        if (!m_assets) m_assets = BundleAssets::create();
        m_assets->add(opened.bundle);
        return m_assets->get<gfx::Sprite>(std::string(bundle) + ":" + name, "");
    }

    struct Drawn {
        int differ = 0, worst = 0, lit = 0;
        float shaded = 0;  // of the quad's area
    };
    template <class Shape>
    Drawn compare(const std::shared_ptr<gfx::Sprite>& picture, glm::vec2 size, float degrees, bool additive,
                  const std::function<void(Shape&)>& set) {
        Object& o = box("Shaped", nullptr, {0, 0}, size);
        o.transform().setEulerAngles({0, 0, degrees});
        auto& image = o.addComponent<Image>();
        image.setSprite(picture);
        if (additive) image.setBlend(gfx::BlendMode::Additive);
        const gfx::Image whole = draw();
        set(o.addComponent<Shape>());
        const gfx::Image cut = draw();

        Drawn out;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const gfx::Color32 a = whole.at(x, y), b = cut.at(x, y);
                const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                out.lit += a.r + a.g + a.b > 0;
                out.differ += d > 2;
                out.worst = std::max(out.worst, d);
            }
        }
        const UiMesh& mesh = image.mesh();
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const glm::vec2 a(mesh.vertices[mesh.indices[i]].position), b(mesh.vertices[mesh.indices[i + 1]].position),
                p(mesh.vertices[mesh.indices[i + 2]].position);
            out.shaded += std::abs((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        out.shaded /= size.x * size.y;
        world.destroyImmediate(o);
        return out;
    }

private:
    std::shared_ptr<BundleAssets> m_assets;
};

// The kit's rays drawn as their shapes, turned and at the sizes the screens give them, show the very pixels of the
// whole picture's quad, from a good deal fewer shaded.
TEST_F(ShapedPixels, RadialMeshesShowThePicturesOfTheirWholeQuads) {
    const auto rays = sprite("kit", "rays");
    ASSERT_TRUE(rays);
    struct Case {
        glm::vec2 size;
        float degrees;
        bool additive;
        float mostShaded;  // of the quad's area
    };
    // The big win's, the machine mode's and the toolbar's; a stretched one.
    const Case cases[] = {
        {{1100, 1100}, 17, false, 0.33f},
        {{300, 300}, 40, true, 0.4f},
        {{130, 130}, 0, true, 0.55f},
        {{700, 400}, 100, true, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y << " turned " << c.degrees);
        const Drawn d =
            compare<RadialMesh>(rays, c.size, c.degrees, c.additive, [](RadialMesh& shape) { shape.setWidth(0.08f); });
        EXPECT_GT(d.lit, 1000);
        EXPECT_EQ(d.differ, 0) << "the largest difference " << d.worst;
        EXPECT_LT(d.shaded, c.mostShaded);
    }
}

// The kit's halo drawn as a disc and the bonus wheel's rim as a ring, at the sizes the screens give them, turned and
// stretched, show the very pixels of the whole picture's quad.
TEST_F(ShapedPixels, RingMeshesShowThePicturesOfTheirWholeQuads) {
    const auto glow = sprite("kit", "glow"), rim = sprite("prelobbywheelgamecanvas", "ring");
    ASSERT_TRUE(glow && rim);
    struct Case {
        std::shared_ptr<gfx::Sprite> picture;
        float inner;
        glm::vec2 size;
        float degrees;
        bool additive;
        float mostShaded;  // of the quad's area
    };
    const Case cases[] = {
        {glow, 0, {576, 576}, 0, true, 0.87f},      // the wheel's halo
        {glow, 0, {774, 774}, 0, true, 0.87f},      // a machine's
        {glow, 0, {60, 60}, 30, true, 0.96f},       // a small one, turned
        {glow, 0, {700, 300}, 10, true, 0.88f},     // stretched
        {rim, 0.87f, {448, 448}, 0, false, 0.27f},  // the wheel's rim, as the dialog shows it
        {rim, 0.87f, {560, 560}, 45, false, 0.27f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y << " turned " << c.degrees << " inner "
                                        << c.inner);
        const Drawn d = compare<RingMesh>(c.picture, c.size, c.degrees, c.additive,
                                          [&](RingMesh& shape) { shape.setRadii(c.inner, 1); });
        EXPECT_GT(d.lit, 1000);
        EXPECT_EQ(d.differ, 0) << "the largest difference " << d.worst;
        EXPECT_LT(d.shaded, c.mostShaded);
    }
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// A dim over the screen darkens what lies under it whatever was drawn before it: an additive piece (a glow) in the
// same canvas, in a nested canvas that sorts of its own, or none, and a piece of its own above it (a finger).
TEST_F(Pixels, ADimDarkensAfterAnAdditivePiece) {
    enum class Glow { None, Before, NestedBelow, NestedAbove };
    for (const Glow glow : {Glow::None, Glow::Before, Glow::NestedBelow, Glow::NestedAbove}) {
        SCOPED_TRACE(int(glow));
        canvas->setSortingOrder(60);
        Object& ground = box("Ground", nullptr, {0, 0}, {1280, 720});
        ground.addComponent<Image>().setColor({0.5f, 0.5f, 0.5f, 1});
        Object* lit = nullptr;
        if (glow != Glow::None) {
            lit = &box("Glow", nullptr, {-400, 200}, {100, 100});
            if (glow != Glow::Before) {
                auto& own = lit->addComponent<Canvas>();
                own.setOverrideSorting(true);
                own.setSortingOrder(glow == Glow::NestedBelow ? 61 : 70);
            }
            auto& image = lit->addComponent<Image>();
            image.setColor({1, 0, 0, 1});
            image.setBlend(gfx::BlendMode::Additive);
        }
        Object& dim = box("Dim", nullptr, {0, 0}, {1280, 720});
        dim.addComponent<Image>().setColor({0, 0, 0, 0.7f});
        Object& finger = box("Finger", nullptr, {300, -200}, {80, 80});
        auto& fingerCanvas = finger.addComponent<Canvas>();
        fingerCanvas.setOverrideSorting(true);
        fingerCanvas.setSortingOrder(70);
        finger.addComponent<Image>().setColor({1, 1, 1, 1});
        for (int f = 0; f < 3; ++f) {
            finger.transform().setAnchoredPosition({300.0f + float(f) * 10.0f, -200.0f});
            const gfx::Image image = draw();
            const gfx::Color32 under = at(image, {0, 0});
            EXPECT_NEAR(under.r, 38, 3) << "frame " << f;
            EXPECT_NEAR(under.g, 38, 3) << "frame " << f;
            EXPECT_EQ(at(image, {300.0f + float(f) * 10.0f, -200.0f}), gfx::Color32(255, 255, 255, 255));
        }
        for (Object* o : {&ground, lit, &dim, &finger})
            if (o) world.destroyImmediate(*o);
    }
}

}  // namespace
}  // namespace uitest
