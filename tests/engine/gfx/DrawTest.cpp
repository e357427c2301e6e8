#include "GfxFixture.h"

using namespace gfxtest;

namespace {

// Colour channels after 8-bit round trips may be off by one.
void expectColor(Color32 actual, Color32 expected, const char* what = "") {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(int(actual[i]), int(expected[i]), 1) << what << " channel " << i;
}

// The sprite shader's work with a vertex stage written another way: a program that may move its vertices, for all
// the renderer knows.
std::shared_ptr<Material> ownVertexStage() {
    static constexpr const char* kVertex = R"(
uniform mat4 u_viewProj;
uniform vec4 _MainTex_ST;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color;
    gl_Position = (u_viewProj * vec4(a_position, 1.0));
}
)";
    static constexpr const char* kFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float u_alphaClip;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    if (c.a <= u_alphaClip) discard;
    o_color = c;
}
)";
    const auto shader = Shader::find("Test/OwnVertexStage")
                            ? Shader::find("Test/OwnVertexStage")
                            : Shader::define({"Test/OwnVertexStage",
                                              {{kVertex, kFragment}},
                                              {{"_MainTex", PropertyType::Texture, glm::vec4(1.0f)},
                                               {"_Color", PropertyType::Color, glm::vec4(1.0f)}}});
    return std::make_shared<Material>(shader, "own vertex stage");
}

}  // namespace

using Draw = Pixels;

TEST_F(Draw, BlendsAlphaAndAdditive) {
    auto additive = std::make_shared<Material>(Shader::sprite());
    additive->setBlend(BlendMode::Additive);
    DrawList list;
    list.addQuad({}, {}, quad(-32, 0, 32, 32, {0, 0, 1, 0.5f}));
    list.addQuad({}, {additive}, quad(-32, -32, 32, 0, {0, 0, 1, 0.5f}));
    const Image image = draw(list);
    expectColor(at(image, 0, 16), {128, 0, 128, 255}, "alpha");
    expectColor(at(image, 0, -16), {255, 0, 128, 255}, "additive");
}

// Opaque pictures in opaque colours are drawn unblended, and fills with no picture by a shader that samples none;
// either must look as the plain blended sprite does, and a translucent piece sharing their call must still blend.
TEST_F(Draw, OpaquePiecesAndFillsLookAsBlended) {
    const auto green = solid({0, 255, 0, 255});
    auto tinted = std::make_shared<Material>(Shader::sprite());
    tinted->setColor("_Color", {1, 1, 1, 0.5f});
    DrawList list;
    list.addQuad({0, 0}, {}, quad(-32, -32, 32, 32, {1, 0, 0, 1}));
    list.addQuad({0, 1}, {nullptr, green}, quad(-32, 0, 0, 32), true);
    list.addQuad({0, 2}, {tinted, green}, quad(-32, -32, 0, 0), true);
    list.addQuad({0, 3}, {nullptr, green}, quad(0, 0, 16, 32), true);
    list.addQuad({0, 3}, {nullptr, green}, quad(16, 0, 32, 32, {1, 1, 1, 0.5f}), true);
    list.addQuad({0, 4}, {tinted}, quad(0, -32, 32, 0, {0, 0, 1, 1}));
    const Image image = draw(list);
    expectColor(at(image, -16, 16), {0, 255, 0, 255}, "opaque");
    expectColor(at(image, 8, 16), {0, 255, 0, 255}, "opaque beside a translucent piece");
    expectColor(at(image, 24, 16), {128, 128, 0, 255}, "opaque picture in translucent colour");
    expectColor(at(image, -16, -16), {128, 128, 0, 255}, "opaque picture in a translucent material");
    expectColor(at(image, 16, -16), {128, 0, 128, 255}, "fill in a translucent material");
}

TEST_F(Draw, SortsByLayerThenOrderThenDepthThenSubmission) {
    const glm::vec4 green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    DrawList list;
    // Column x < 0: higher order wins although submitted first.
    list.addQuad({0, 5}, {}, quad(-32, 0, -1, 32, green));
    list.addQuad({0, 1}, {}, quad(-32, 0, -1, 32, blue));
    // Column x > 0: a higher layer beats a higher order.
    list.addQuad({1, -100}, {}, quad(1, 0, 32, 32, green));
    list.addQuad({0, 100}, {}, quad(1, 0, 32, 32, blue));
    // Bottom left: the nearer piece draws last.
    list.addQuad({0, 0, 2.0f}, {}, quad(-32, -32, -1, -1, green));
    list.addQuad({0, 0, 9.0f}, {}, quad(-32, -32, -1, -1, blue));
    // Bottom right: equal keys keep submission order.
    list.addQuad({}, {}, quad(1, -32, 32, -1, blue));
    list.addQuad({}, {}, quad(1, -32, 32, -1, white));
    const Image image = draw(list);
    expectColor(at(image, -16, 16), {0, 255, 0, 255}, "order");
    expectColor(at(image, 16, 16), {0, 255, 0, 255}, "layer");
    expectColor(at(image, -16, -16), {0, 255, 0, 255}, "depth");
    expectColor(at(image, 16, -16), {255, 255, 255, 255}, "submission");
}

TEST_F(Draw, NeighbouringCompatiblePiecesShareADrawCall) {
    auto atlas = solid({255, 255, 255, 255});
    auto other = solid({0, 255, 0, 255});
    auto grey = Material::create("Sprites/Grey");
    struct Case {
        const char* name;
        std::vector<std::pair<SortKey, DrawState>> pieces;
        int drawCalls;
    };
    std::vector<std::pair<SortKey, DrawState>> many;
    for (int i = 0; i < 200; ++i) many.push_back({{0, i % 7}, {nullptr, atlas}});
    const Case cases[] = {
        {"one atlas, many orders", many, 1},
        {"atlas, other, atlas by order",
         {{{0, 1}, {nullptr, atlas}}, {{0, 3}, {nullptr, atlas}}, {{0, 2}, {nullptr, other}}},
         3},
        {"sorting brings equal states together",
         {{{0, 1}, {nullptr, atlas}}, {{0, 9}, {nullptr, other}}, {{0, 1}, {nullptr, atlas}}},
         2},
        {"another material breaks the batch", {{{}, {nullptr, atlas}}, {{}, {grey, atlas}}, {{}, {nullptr, atlas}}}, 3},
        {"a clip is cut into the pieces, which share the call",
         {{{}, {nullptr, atlas, Rect{{0, 0}, {8, 8}}}},
          {{}, {nullptr, atlas}},
          {{}, {nullptr, atlas, Rect{{-8, -8}, {2, 2}}}}},
         1},
    };
    for (const Case& c : cases) {
        DrawList list;
        for (auto& [key, state] : c.pieces) list.addQuad(key, state, quad(-4, -4, 4, 4));
        renderer().beginFrame();
        draw(list);
        EXPECT_EQ(renderer().stats().drawCalls, c.drawCalls) << c.name;
        EXPECT_EQ(renderer().stats().commands, int(c.pieces.size())) << c.name;
    }
}

// Rows of a list, each a picture of one atlas under a text of another (or a cell under its glow), taking turns in one
// sorting order: the rows share no pixel, so all their pictures go in one call and all their texts in another, and
// each text still lies over its own picture. Pieces that touch on the edge between two pixels share none; overlapping
// ones keep their turns, even by half a pixel, and so does a piece of a program that may move its vertices.
TEST_F(Draw, PiecesThatDoNotOverlapAreGroupedByStateWithTheSamePixels) {
    auto panel = solid({0, 0, 255, 255});
    auto glyphs = solid({255, 255, 0, 255});
    auto grey = Material::create("Sprites/Grey");
    auto own = ownVertexStage();
    auto glow = std::make_shared<Material>(Shader::sprite());
    glow->setBlend(BlendMode::Additive);
    struct Case {
        const char* name;
        float step;                         // between rows 8 high; below it they overlap
        std::shared_ptr<Material> between;  // of a piece between the second row and the third
        std::shared_ptr<Material> over;     // of the piece over each row's picture
        int drawCalls;
    };
    const Case cases[] = {
        {"apart", 12, nullptr, nullptr, 2},
        {"apart, each row's glow additive", 12, nullptr, glow, 2},
        {"each text touching the next row", 6, nullptr, glow, 2},
        {"overlapping", 4, nullptr, nullptr, 8},
        {"each text over the next row by half a pixel", 5.5f, nullptr, glow, 8},
        {"apart, a piece of another program in the middle", 12, grey, nullptr, 3},
        {"apart, a piece of a program that may move it in the middle", 12, own, nullptr, 5},
    };
    for (const Case& c : cases) {
        DrawList list;
        for (int row = 0; row < 4; ++row) {
            const float y = -24 + float(row) * c.step;
            if (c.between && row == 2) list.addQuad({}, {c.between, panel}, quad(40, 40, 44, 44));
            list.addQuad({}, {nullptr, panel}, quad(-30, y, 30, y + 8));
            list.addQuad({}, {c.over, glyphs}, quad(-10, y + 2, 10, y + 6));
        }
        renderer().beginFrame();
        const Image image = draw(list);
        EXPECT_EQ(renderer().stats().drawCalls, c.drawCalls) << c.name;
        const float top = -24 + 3 * c.step;
        // The last text over its own picture: yellow, or the glow's yellow added to the blue.
        expectColor(at(image, 0, top + 4), {255, 255, c.over ? 255 : 0, 255}, c.name);
        expectColor(at(image, 20, top + 4), {0, 0, 255, 255}, c.name);
    }
}

TEST_F(Draw, ClipRectangleCutsInWorldUnits) {
    DrawList list;
    list.addQuad({}, {nullptr, nullptr, Rect{{0, -32}, {16, 32}}}, quad(-32, -32, 32, 32, {0, 0, 1, 1}));
    const Image image = draw(list);
    expectColor(at(image, -8, 0), {255, 0, 0, 255}, "left of the clip");
    expectColor(at(image, 8, 0), {0, 0, 255, 255}, "inside");
    expectColor(at(image, 24, 0), {255, 0, 0, 255}, "right of the clip");
}

// Clipped pieces are cut to their scissor's pixels on the CPU: the same pixels as a scissor gives (a program that may
// move its vertices keeps the scissor, here one whose vertex stage is written another way), whatever the clip's
// fractions, the piece's turn, its colours across it and its picture; and the pieces of several clips share a call.
TEST_F(Draw, ClippedPiecesAreCutToTheSamePixelsAsTheirScissor) {
    Image checker({4, 4});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker.set(x, y, Color32(uint8_t(60 * x), uint8_t(60 * y), 200, uint8_t(100 + 40 * x)));
    const auto picture = Texture::create(checker);
    auto scissored = ownVertexStage();
    ASSERT_FALSE(scissored->shader()->placesAsGiven());
    ASSERT_TRUE(Shader::sprite()->placesAsGiven());
    auto cut = std::make_shared<Material>(Shader::sprite(), "cut");
    const Rect reel{{-20.3f, -17.6f}, {-3.4f, 20.7f}}, other{{-3.4f, -25.2f}, {29.5f, 9.45f}};
    // A turned quad of colours changing across it, over both clips and out of them.
    std::array<Vertex, 4> turned = quad(-14, -14, 14, 14, {1, 1, 1, 1});
    const glm::vec4 colours[] = {{1, 0, 0, 1}, {0, 1, 0, 0.8f}, {0, 0, 1, 0.6f}, {1, 1, 1, 0.4f}};
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec3 p = turned[i].position;
        turned[i].position = glm::vec3(0.8f * p.x - 0.6f * p.y + 3.3f, 0.6f * p.x + 0.8f * p.y - 1.7f, 0);
        turned[i].color = colours[i];
    }
    struct Piece {
        std::array<Vertex, 4> corners;
        std::optional<Rect> clip;
    };
    const Piece pieces[] = {
        {quad(-30, -30, 30, 30, {1, 1, 1, 0.5f}), std::nullopt},
        {turned, reel},
        {turned, other},
        {quad(-28.25f, -9.5f, -6.75f, 30.5f), reel},  // a cell halfway out of its reel
        {quad(-12, -3, -8, 3), reel},                 // wholly inside
        {quad(10, 12, 30, 30), other},                // wholly outside
        {quad(-4.1f, -30, 29.9f, -20.1f, {0.2f, 0.9f, 0.4f, 0.7f}), other},
    };
    auto drawWith = [&](const std::shared_ptr<Material>& material) {
        DrawList list;
        for (const Piece& p : pieces) list.addQuad({}, {material, picture, p.clip}, p.corners);
        renderer().beginFrame();
        Image image = draw(list);
        return std::pair{std::move(image), renderer().stats().drawCalls};
    };
    const auto [expected, scissorCalls] = drawWith(scissored);
    const auto [image, calls] = drawWith(cut);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(scissorCalls, 1);
    int differing = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int i = 0; i < 4; ++i)
                if (std::abs(int(image.at(x, y)[i]) - int(expected.at(x, y)[i])) > 1) {
                    if (differing++ < 5) ADD_FAILURE() << "pixel " << x << ", " << y << " channel " << i;
                }
    EXPECT_EQ(differing, 0);
}

// A dialog's veil over another's: the two quads of colour alone fold into one, which shades the screen once, with
// the pixels the two make (within a level for one rounding in place of two). Veils of other quads, or with a piece
// between, stay apart. A program of its own that draws the same is the reference.
TEST_F(Draw, AVeilOverAVeilOfTheSameQuadShadesOnceWithTheSamePixels) {
    auto own = ownVertexStage();
    auto picture = solid({0, 255, 0, 255});
    const glm::vec4 dark{0.03f, 0.01f, 0.1f, 0.75f}, tint{0.9f, 0.5f, 0.2f, 0.4f};
    struct Case {
        const char* name;
        Rect upper;  // the second veil's quad; the first covers the whole target
        bool pictureBetween;
        int pieces;
    };
    const Case cases[] = {
        {"the same quad", {{-32, -32}, {32, 32}}, false, 1},
        {"another quad", {{-32, -32}, {32, 20}}, false, 2},
        {"a picture between", {{-32, -32}, {32, 32}}, true, 3},
    };
    for (const Case& c : cases) {
        auto drawWith = [&](const std::shared_ptr<Material>& material) {
            DrawList list;
            list.addQuad({}, {nullptr, picture}, quad(-10, -10, 10, 10));
            list.addQuad({0, 1}, {material}, quad(-32, -32, 32, 32, dark));
            if (c.pictureBetween) list.addQuad({0, 1}, {nullptr, picture}, quad(-4, -4, 4, 4));
            list.addQuad({0, 1}, {material}, makeQuad(c.upper, {{0, 0}, {1, 1}}, tint));
            list.addQuad({0, 1}, {material}, makeQuad(c.upper, {{0, 0}, {1, 1}}, glm::vec4(0.0f)));  // clear
            renderer().beginFrame();
            Image image = draw(list);
            return std::pair{std::move(image), renderer().stats().commands};
        };
        const auto [expected, unfolded] = drawWith(own);
        const auto [image, pieces] = drawWith(nullptr);
        EXPECT_EQ(pieces, c.pieces + 1) << c.name;
        EXPECT_EQ(unfolded, c.pictureBetween ? 5 : 4) << c.name;
        int differing = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                for (int i = 0; i < 4; ++i)
                    differing += std::abs(int(image.at(x, y)[i]) - int(expected.at(x, y)[i])) > 1;
        EXPECT_EQ(differing, 0) << c.name;
    }
}

TEST_F(Draw, ShapedStencilMaskShowsContentOnlyInsideItsOpaquePixels) {
    // The mask picture: opaque left half, transparent right half.
    Image shape({2, 1}, {255, 255, 255, 255});
    shape.set(1, 0, {255, 255, 255, 0});
    auto mask = Texture::create(shape);
    mask->setFilter(FilterMode::Point);

    const glm::vec4 blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    DrawList list;
    list.addQuad({}, {nullptr, mask, {}, {StencilMode::Push, 1, false}}, quad(-32, 0, 32, 32));
    list.addQuad({}, {nullptr, nullptr, {}, {StencilMode::Test, 1}}, quad(-32, -32, 32, 32, blue));
    list.addQuad({}, {nullptr, mask, {}, {StencilMode::Pop, 1}}, quad(-32, 0, 32, 32));
    list.addQuad({}, {nullptr, nullptr, {}, {StencilMode::Test, 1}}, quad(-32, -32, 32, -16, green));
    const Image image = draw(list);
    expectColor(at(image, -16, 16), {0, 0, 255, 255}, "inside the shape");
    expectColor(at(image, 16, 16), {255, 0, 0, 255}, "transparent part of the shape");
    expectColor(at(image, 0, -8), {255, 0, 0, 255}, "outside the mask rectangle");
    expectColor(at(image, 0, -24), {255, 0, 0, 255}, "after the pop nothing is masked in");
}

TEST_F(Draw, PiecesWhollyHiddenOrClearAreLeftOut) {
    const auto green = solid({0, 255, 0, 255});
    const auto red = solid({255, 0, 0, 255});
    auto additive = std::make_shared<Material>(Shader::sprite());
    additive->setBlend(BlendMode::Additive);
    struct Piece {
        std::array<Vertex, 4> corners;
        DrawState state;
        bool opaque = true;
        int order = 1;
    };
    const Piece cover{quad(-32, -32, 32, 32), {nullptr, green}};
    const Piece under{quad(-32, -32, 32, 32), {nullptr, red}, false, 0};
    auto with = [](Piece p, auto&& change) {
        change(p);
        return p;
    };
    // The diamond's bounds are the whole target, but not its corners.
    std::array<Vertex, 4> diamond = quad(-32, -32, 32, 32);
    const glm::vec3 points[] = {{0, -32, 0}, {-32, 0, 0}, {0, 32, 0}, {32, 0, 0}};
    for (size_t i = 0; i < 4; ++i) diamond[i].position = points[i];
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        int drawCalls;
    };
    const Case cases[] = {
        {"an opaque cover hides what lies beneath", {under, cover}, 1},
        {"nor what is beneath it in part", {with(under, [](Piece& p) { p.corners = quad(-8, -8, 8, 8); }), cover}, 1},
        {"a cover in translucent colour",
         {under, with(cover, [](Piece& p) { p.corners = quad(-32, -32, 32, 32, {1, 1, 1, 0.9f}); })},
         2},
        {"a cover not known to be opaque", {under, with(cover, [](Piece& p) { p.opaque = false; })}, 2},
        {"an additive cover", {under, with(cover, [&](Piece& p) { p.state.material = additive; })}, 2},
        {"a cover drawn first", {with(under, [](Piece& p) { p.order = 2; }), cover}, 2},
        {"a piece reaching past the cover",
         {under, with(cover, [](Piece& p) { p.corners = quad(-32, -32, 32, 30); })},
         2},
        {"a cover turned on its corner", {under, with(cover, [&](Piece& p) { p.corners = diamond; })}, 2},
        {"a clipped cover", {under, with(cover, [](Piece& p) { p.state.clip = Rect{{-32, -32}, {0, 32}}; })}, 2},
        {"a piece writing the stencil",
         {with(under, [](Piece& p) { p.state.stencil = {StencilMode::Push, 1, false}; }), cover},
         2},
        {"a clear piece", {with(under, [](Piece& p) { p.corners = quad(-32, -32, 32, 32, {1, 1, 1, 0}); })}, 0},
    };
    for (const Case& c : cases) {
        DrawList list;
        for (const Piece& p : c.pieces) list.addQuad({0, p.order}, p.state, p.corners, p.opaque);
        renderer().beginFrame();
        const Image image = draw(list);
        EXPECT_EQ(renderer().stats().drawCalls, c.drawCalls) << c.name;
        if (std::string_view(c.name) == "a cover turned on its corner")
            expectColor(at(image, 30, 30), {255, 0, 0, 255}, "beside the diamond");
    }
}

// The screen's camera keeps its steady pieces in a picture and copies it back: every frame must show what drawing
// them again would, while a piece moves among them and a picture, a shared material and a piece change.
TEST_F(Draw, SteadyPiecesCopiedBackLookAsDrawnAgain) {
    auto sky = solid({20, 40, 200, 255}, {8, 8});
    const auto haze = solid({255, 255, 255, 128});
    auto layer = std::make_shared<Material>(Shader::sprite());
    layer->setColor("_Color", {1, 1, 1, 0.5f});
    glm::vec4 green{0, 1, 0, 1};
    int copiedBack = 0;
    for (int frame = 0; frame < 24; ++frame) {
        if (frame == 12) sky->update({2, 2}, Image({3, 3}, Color32(250, 200, 0, 255)));
        if (frame == 16) layer->setColor("_Color", {1, 0.5f, 1, 0.7f});
        if (frame == 20) green = {0, 0.5f, 0, 1};
        const float x = -50.0f + 4.0f * float(frame);  // crosses the blue piece drawn over it, then leaves it
        DrawList list;
        list.addQuad({0, 0}, {nullptr, sky}, quad(-60, -33, 60, 33), true);
        list.addQuad({0, 1}, {layer, haze}, quad(-60, -33, 60, 33));
        list.addQuad({0, 2}, {}, quad(x, -10, x + 4, 0, {1, 0, 0, 1}));
        list.addQuad({0, 3}, {}, quad(-40, -12, -20, 2, {0, 0, 1, 0.5f}));
        list.addQuad({0, 4}, {}, quad(20, 10, 40, 30, green));
        DrawList again = list;
        renderer().beginFrame();
        renderer().render(list, m_camera, nullptr, true);
        const int calls = renderer().stats().drawCalls;
        const Image kept = renderer().readPixels();
        renderer().beginFrame();
        renderer().render(again, m_camera);
        copiedBack += calls < renderer().stats().drawCalls;
        const Image drawn = renderer().readPixels();
        ASSERT_EQ(kept.size(), drawn.size());
        int differ = 0;
        for (int py = 0; py < drawn.height(); ++py)
            for (int px = 0; px < drawn.width(); ++px) differ += kept.at(px, py) != drawn.at(px, py);
        EXPECT_EQ(differ, 0) << "frame " << frame;
    }
    EXPECT_GE(copiedBack, 8) << "the steady pieces were copied back";
}

TEST_F(Draw, WarmingBuildsEachNewStateOnceAndCoversNoPixel) {
    // A picture of a kind no other test draws (sides not powers of two, repeating, unfiltered), so that every
    // state below is new to the renderer.
    auto odd = solid({0, 0, 255, 255}, {3, 5});
    odd->setWrap(WrapMode::Repeat);
    odd->setFilter(FilterMode::Point);
    auto additive = std::make_shared<Material>(Shader::sprite());
    additive->setBlend(BlendMode::Additive);
    DrawList list;
    list.addQuad({0, 0}, {nullptr, odd}, quad(-32, -32, 32, 32));
    list.addQuad({0, 1}, {additive, odd}, quad(-32, -32, 32, 32));
    list.addQuad({0, 2}, {Material::create("Sprites/Grey"), odd}, quad(-32, -32, 32, 32));
    list.addQuad({0, 3}, {nullptr, odd, {}, {StencilMode::Test, 1}}, quad(-32, -32, 32, 32));
    list.addQuad({0, 4}, {nullptr, odd}, quad(0, 0, 8, 8));  // batched with nothing new: same state as the first
    // The interface's shader has the sprite's source, and so its program and variants.
    list.addQuad({0, 5}, {Material::create("UI/Default"), odd}, quad(0, 0, 8, 8));

    DrawList none;
    draw(none);  // the target cleared red
    const size_t before = renderer().warmedStates();
    renderer().warm(list, m_camera, m_target.get());
    EXPECT_EQ(renderer().warmedStates(), before + 4);
    const Image image = renderer().readPixels(m_target.get());
    for (const glm::vec2 p : {glm::vec2(0, 0), glm::vec2(4, 4), glm::vec2(-30, -30), glm::vec2(30, 30)})
        expectColor(at(image, p.x, p.y), {255, 0, 0, 255}, "warming draws nothing");

    // Warmed states are known to the frames that draw them, into this kind of target; another kind is new again.
    renderer().warm(list, m_camera, m_target.get());
    draw(list);
    EXPECT_EQ(renderer().warmedStates(), before + 4);
    auto half = RenderTexture::create({kSide, kSide}, false, "half", RenderFormat::RgbaHalf);
    renderer().warm(list, m_camera, half.get());
    EXPECT_EQ(renderer().warmedStates(), before + 8);
}

TEST_F(Draw, UnderAnOverlayFramesWarmOtherFormsOfTheStatesMetOnTheScreen) {
    auto odd = solid({0, 0, 255, 255}, {5, 3});
    odd->setFilter(FilterMode::Point);
    DrawList list;
    list.addQuad({}, {nullptr, odd}, quad(-4, -4, 4, 4));
    renderer().render(list, m_camera);  // met on the screen, with the plain sprite's blending

    const size_t met = renderer().warmedStates();
    renderer().beginFrame();
    renderer().undrawnFrame();
    EXPECT_EQ(renderer().warmedStates(), met) << "nothing ahead while the screen shows";
    for (int frame = 0; frame < 40; ++frame) {
        Renderer::setScreenCovered(frame % 2 == 0);  // each overlay may add a little to its wait
        const size_t before = renderer().warmedStates();
        renderer().undrawnFrame();
        EXPECT_LE(renderer().warmedStates(), before + 1) << "one a frame";
    }
    Renderer::setScreenCovered(false);
    EXPECT_GT(renderer().warmedStates(), met);

    // Its additive blending, the first form ahead, has nothing left to build when a frame draws it.
    auto additive = std::make_shared<Material>(Shader::sprite());
    additive->setBlend(BlendMode::Additive);
    DrawList glow;
    glow.addQuad({}, {additive, odd}, quad(-4, -4, 4, 4));
    const size_t warmed = renderer().warmedStates();
    renderer().render(glow, m_camera);
    EXPECT_EQ(renderer().warmedStates(), warmed);
}

TEST_F(Draw, RejectsIndicesPastTheVertices) {
    DrawList list;
    const auto q = quad(0, 0, 1, 1);
    const uint32_t bad[] = {0, 1, 4};
    const uint32_t partial[] = {0, 1};
    EXPECT_THROW(list.add({}, {}, q, bad), std::out_of_range);
    EXPECT_THROW(list.add({}, {}, q, partial), std::invalid_argument);
    EXPECT_TRUE(list.empty());
}

TEST_F(Draw, MeshIsPlacedAndTinted) {
    Mesh mesh("strip");
    mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh.setTriangles({0, 1, 2, 2, 3, 0});
    EXPECT_THROW(mesh.setTriangles({0, 1, 7}), std::invalid_argument);
    const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1), glm::vec3(8, 8, 0)), glm::vec3(16, 16, 1));
    DrawList list;
    list.addMesh({}, {}, mesh, model, {0, 1, 0, 1});
    const Image image = draw(list);
    expectColor(at(image, 16, 16), {0, 255, 0, 255}, "inside the placed mesh");
    expectColor(at(image, 4, 16), {255, 0, 0, 255}, "left of it");
}

TEST_F(Draw, PerspectiveMeshesUseDepthAndLight) {
    // Two lit squares facing the camera; the nearer one is submitted first but still covers the farther one.
    auto lit = Material::create("Mesh/Lit");
    lit->setDepthTest(true);
    lit->setDepthWrite(true);
    lit->setVector("_LightDir", {0, 0, -1, 0});  // Towards the camera: faces looking at it are fully lit.
    lit->setColor("_LightColor", {1, 1, 1, 1});
    lit->setColor("_Ambient", {0, 0, 0, 1});
    Mesh square;
    square.setVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    square.setTriangles({0, 1, 2, 2, 3, 0});
    square.recalculateNormals();
    EXPECT_NEAR(square.normals()[0].z, -1, 1e-6) << "clockwise triangles face the camera";

    m_camera.projection = Projection::Perspective;
    m_camera.fieldOfView = 90;
    m_camera.position = {0, 0, -10};
    DrawList list;
    const glm::mat4 nearer = glm::translate(glm::mat4(1), glm::vec3(0, 0, -5));
    const glm::mat4 farther = glm::scale(glm::translate(glm::mat4(1), glm::vec3(0, 0, 5)), glm::vec3(8, 8, 1));
    list.addMesh({}, {lit}, square, nearer, {0, 1, 0, 1});
    list.addMesh({}, {lit}, square, farther, {0, 0, 1, 1});
    const Image image = draw(list);
    EXPECT_EQ(at(image, 0, 0), Color32(0, 255, 0, 255)) << "the nearer square, fully lit";
    EXPECT_EQ(at(image, 12, 0), Color32(0, 0, 255, 255)) << "the farther, larger square around it";

    // Turned away from the light, a face gets the ambient term alone.
    lit->setColor("_Ambient", {0.25f, 0.25f, 0.25f, 1});
    lit->setVector("_LightDir", {0, 0, 1, 0});
    DrawList away;
    away.addMesh({}, {lit}, square, nearer, {1, 1, 1, 1});
    EXPECT_NEAR(at(draw(away), 0, 0).r, 64, 1);
}
