/*
 * Checks the meshes that an image builds for its filled, sliced, tiled and simple types, with
 * vertex positions, texture coordinates and index counts as evidence and no pixel drawn. The tests
 * put an image on a box centred on 0, change its settings and read mesh() straight afterwards, so
 * a setter must take effect without a frame in between. Filled and tiled shapes are reduced to an
 * area and a centroid, which leaves the triangulation free to change.
 */
#include <algorithm>
#include <set>

#include "UiFixture.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Image.h"

namespace uitest {
namespace {

struct Shape {
    float area = 0;
    glm::vec2 centroid{0};
};

// Area and centre of the triangles, whatever their winding.
Shape shapeOf(const UiMesh& mesh) {
    Shape s;
    glm::vec2 weighted(0);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a(mesh.vertices[mesh.indices[i]].position), b(mesh.vertices[mesh.indices[i + 1]].position),
            c(mesh.vertices[mesh.indices[i + 2]].position);
        // Half the cross product of two edges; abs drops the sign that the winding gives it.
        // Overlapping triangles count twice, so an area check also notices overlap.
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        s.area += area;
        weighted += area * (a + b + c) / 3.0f;
    }
    // An empty or flat mesh keeps the centroid at 0 instead of dividing by zero.
    if (s.area > 0) s.centroid = weighted / s.area;
    return s;
}

// A plain white sprite covering its whole texture, so its texture coordinates run from 0 to 1. The
// border is in the sprite's pixels.
std::shared_ptr<gfx::Sprite> sprite(glm::ivec2 size, glm::vec4 border = {}) {
    auto s = gfx::Sprite::whole(gfx::Texture::create(gfx::Image(size, gfx::Color32(255))), "test");
    s->border = border;
    return s;
}

using Geometry = UiTest;

struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;        // Fraction of the rectangle.
    glm::vec2 centre;  // Of the filled part, in a 100 x 100 rectangle centred on 0.
};

TEST_F(Geometry, FilledImagesShowTheirFractionFromTheirOrigin) {
    // The Radial90 case at one half sweeps from the left edge to the diagonal about the
    // bottom-left corner. That leaves the triangle (-50,-50), (-50,50), (50,50), whose centroid is
    // a third of the corner sum: (-16.7, 16.7).
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {-37.5f, 0}},
        {FillMethod::Horizontal, 1, true, 0.5f, 0.5f, {25, 0}},
        {FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0, 25}},
        {FillMethod::Radial360, 0, true, 0.25f, 0.25f, {-25, -25}},  // From the bottom, clockwise: bottom-left.
        {FillMethod::Radial360, 0, false, 0.25f, 0.25f, {25, -25}},
        {FillMethod::Radial360, 2, true, 0.5f, 0.5f, {25, 0}},  // From the top, clockwise: the right half.
        {FillMethod::Radial360, 0, true, 1.0f, 1.0f, {0, 0}},
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f, {-25, 0}},  // From the left edge over the top.
        {FillMethod::Radial90, 0, true, 0.5f, 0.5f, {-50 + 100 / 3.0f, -50 + 200 / 3.0f}},
        {FillMethod::Radial90, 0, true, 0.0f, 0.0f, {0, 0}},
    };
    Object& o = box("Fill", nullptr, {0, 0}, {100, 100});
    auto& image = o.addComponent<Image>();
    image.setSprite(sprite({8, 8}));
    image.setType(ImageType::Filled);
    // One image serves for the whole table, so a mesh left over from the previous case would fail
    // the next.
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.method) << " origin " << c.origin << " amount " << c.amount);
        image.setFillMethod(c.method);
        image.setFillOrigin(c.origin);
        image.setFillClockwise(c.clockwise);
        image.setFillAmount(c.amount);
        const Shape s = shapeOf(image.mesh());
        EXPECT_NEAR(s.area, c.area * 100 * 100, 0.5f);
        // Nothing is drawn at amount 0, so there is no centre to compare.
        if (c.area > 0) {
            EXPECT_NEAR(s.centroid.x, c.centre.x, 0.1f);
            EXPECT_NEAR(s.centroid.y, c.centre.y, 0.1f);
        }
    }
    // Amounts above 1 are clamped when set.
    image.setFillAmount(3.0f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
}

TEST_F(Geometry, FilledTextureCoordinatesFollowThePosition) {
    Object& o = box("Fill", nullptr, {0, 0}, {100, 100});
    auto& image = o.addComponent<Image>();
    image.setSprite(sprite({8, 8}));
    image.setType(ImageType::Filled);
    image.setFillMethod(FillMethod::Radial360);
    image.setFillAmount(0.3f);
    for (const gfx::Vertex& v : image.mesh().vertices) {
        // The box spans -50 to 50, so x = 25 must map to 0.75. This holds for the vertices on the
        // cut too: filling crops the picture and does not squeeze it.
        EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-4f);
        EXPECT_NEAR(v.uv.y, (v.position.y + 50) / 100, 1e-4f);
    }
}

TEST_F(Geometry, SlicedImagesKeepTheirCorners) {
    Object& o = box("Frame", nullptr, {0, 0}, {100, 60});
    auto& image = o.addComponent<Image>();
    image.setSprite(sprite({30, 30}, {10, 10, 10, 10}));
    image.setType(ImageType::Sliced);
    // The distinct vertex coordinates along one axis, in ascending order. The mesh is fetched anew
    // on each call, so later changes to the image are seen.
    auto edges = [&](int axis) {
        std::set<float> values;
        for (const gfx::Vertex& v : image.mesh().vertices) values.insert(v.position[axis]);
        return std::vector<float>(values.begin(), values.end());
    };
    EXPECT_EQ(edges(0), (std::vector<float>{-50, -40, 40, 50}));
    EXPECT_EQ(edges(1), (std::vector<float>{-30, -20, 20, 30}));
    // Nine patches of two triangles, 54 indices.
    EXPECT_EQ(image.mesh().indices.size(), 9u * 6);
    for (const gfx::Vertex& v : image.mesh().vertices) {
        // The inner left edge lies 10 pixels into a 30 pixel sprite, hence 1/3, however wide the
        // box is.
        if (v.position.x == -40) EXPECT_NEAR(v.uv.x, 1 / 3.0f, 1e-5f);
    }

    image.setFillCenter(false);
    EXPECT_EQ(image.mesh().indices.size(), 8u * 6);
    o.transform().setSizeDelta({10, 60});  // Narrower than both borders: they shrink alike.
    // Two borders of 10 need 20 but have 10, so both are halved to 5 and meet at 0, where the set
    // merges their equal edges.
    EXPECT_EQ(edges(0), (std::vector<float>{-5, 0, 5}));
    // Sliced, the image asks for just its two borders, 10 + 10; as a simple image it asks for the
    // sprite's full width of 30.
    EXPECT_FLOAT_EQ(image.preferredWidth(), 20);
    image.setType(ImageType::Simple);
    EXPECT_FLOAT_EQ(image.preferredWidth(), 30);
}

TEST_F(Geometry, TiledAndAspectKeepingImages) {
    Object& o = box("Tiles", nullptr, {0, 0}, {100, 40});
    auto& image = o.addComponent<Image>();
    image.setSprite(sprite({30, 20}));
    image.setType(ImageType::Tiled);
    EXPECT_EQ(image.mesh().indices.size(), 4u * 2 * 6) << "four columns, the last cut, two rows";
    // Three full columns of 30 and one cut to 10 make 100. Uncut, the last column would add 20 x
    // 40 to the area.
    EXPECT_NEAR(shapeOf(image.mesh()).area, 100 * 40, 1e-3f);

    image.setType(ImageType::Simple);
    image.setPreserveAspect(true);
    const Shape s = shapeOf(image.mesh());
    // The scale is the smaller of 100 / 30 and 40 / 20, so 2, which gives 60 x 40.
    EXPECT_NEAR(s.area, 60 * 40, 1e-3f) << "30 x 20 fits 60 x 40 in the middle";
    image.setNativeSize();
    EXPECT_EQ(o.transform().rect().size, glm::vec2(30, 20));
}

}  // namespace
}  // namespace uitest
