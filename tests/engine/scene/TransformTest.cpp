#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/World.h"

namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    engine::Transform& make(const char* name, engine::Object* parent = nullptr) {
        return world.createObject(name, parent).transform();
    }
    engine::World world;
};

TEST_F(TransformTest, EulerAnglesReadBackBetweenZeroAnd360) {
    struct Case {
        glm::vec3 set, read;
    };
    const Case cases[] = {
        {{0, 0, -90}, {0, 0, 270}},     {{0, 0, 360}, {0, 0, 0}},     {{0, 0, 725}, {0, 0, 5}},
        {{0, 0, -0.00001f}, {0, 0, 0}}, {{30, 45, 60}, {30, 45, 60}}, {{-10, 0, 0}, {350, 0, 0}},
    };
    engine::Transform& t = make("T");
    for (const Case& c : cases) {
        t.setLocalEulerAngles(c.set);
        expectNear(t.localEulerAngles(), c.read);
        // The same rotation set as a quaternion reads back the same angles.
        glm::quat q = t.localRotation();
        t.setLocalRotation(q);
        expectNear(t.localEulerAngles(), c.read, 2e-3f);
    }
    // Rotating in steps about z keeps z in range and stable while at rest.
    t.setLocalEulerAngles({0, 0, 0});
    for (int i = 0; i < 50; ++i) t.rotate({0, 0, -7.3f});
    float z = t.localEulerAngles().z;
    EXPECT_GE(z, 0.0f);
    EXPECT_LT(z, 360.0f);
    EXPECT_NEAR(z, std::fmod(360.0f * 2 - 50 * 7.3f, 360.0f), 1e-2f);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t.localEulerAngles().z, z);
    // Z is applied first, then x, then y.
    t.setLocalEulerAngles({90, 0, 90});
    expectNear(t.rotation() * glm::vec3(1, 0, 0), {0, 0, 1});
}

TEST_F(TransformTest, ZeroAndNegativeScalesStayUsable) {
    engine::Transform& parent = make("Flat");
    parent.setLocalPosition({100, 50, 0});
    parent.setLocalScale({2, 2, 0});
    engine::Transform& child = make("Child", &parent.object());
    child.setLocalPosition({10, 5, 7});
    expectNear(child.position(), {120, 60, 0});
    // The flat parent maps every world z to its own plane; the child's own z offset stays.
    expectNear(child.inverseTransformPoint({122, 64, 3}), {1, 2, -7});
    expectNear(parent.inverseTransformPoint({120, 60, 99}), {10, 5, 0});
    glm::mat4 toLocal = child.worldToLocal();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(toLocal[c][r]));
    expectNear(glm::vec3(toLocal * glm::vec4(122, 64, 3, 1)), {1, 2, -7});
    child.setPosition({130, 70, 0});  // Setting a world position through a flat parent works in x and y.
    expectNear(child.localPosition(), {15, 10, 0});

    engine::Transform& mirrored = make("Mirror");
    mirrored.setLocalScale({-1, 1, 1});
    expectNear(mirrored.transformPoint({3, 4, 0}), {-3, 4, 0});
    expectNear(mirrored.inverseTransformPoint({-3, 4, 0}), {3, 4, 0});
    expectNear(mirrored.lossyScale(), {-1, 1, 1});
}

TEST_F(TransformTest, RectanglesResolveFromAnchorsPivotAndSize) {
    engine::Transform& canvas = make("Canvas");
    canvas.setRect(true);
    canvas.setSizeDelta({1280, 720});
    engine::Transform& bar = make("Bar", &canvas.object());
    bar.setRect(true);
    // Stretched along the top, 80 high, 10 in from each side.
    bar.setAnchorMin({0, 1});
    bar.setAnchorMax({1, 1});
    bar.setPivot({0.5f, 1});
    bar.setSizeDelta({-20, 80});
    bar.setAnchoredPosition({0, -5});
    EXPECT_EQ(bar.rect(), (engine::Rect{{-630, -80}, {1260, 80}}));
    expectNear(bar.localPosition(), {0, 355, 0});
    EXPECT_EQ(bar.offsetMin(), glm::vec2(10, -85));
    EXPECT_EQ(bar.offsetMax(), glm::vec2(-10, -5));

    bar.setOffsetMin({20, -100});
    EXPECT_EQ(bar.sizeDelta(), glm::vec2(-30, 95));
    EXPECT_EQ(bar.offsetMin(), glm::vec2(20, -100));
    EXPECT_EQ(bar.offsetMax(), glm::vec2(-10, -5));
    bar.setOffsetMax({0, 0});
    EXPECT_EQ(bar.offsetMax(), glm::vec2(0, 0));
    EXPECT_EQ(bar.offsetMin(), glm::vec2(20, -100));

    engine::Transform& icon = make("Icon", &bar.object());
    icon.setRect(true);
    icon.setSizeDelta({40, 40});
    uint64_t iconRect = icon.rectRevision();
    uint64_t iconPlace = icon.placementRevision();
    glm::vec3 before = icon.position();
    canvas.setSizeDelta({1920, 1080});  // A parent's change reaches the rectangles below it.
    EXPECT_NE(icon.rectRevision(), iconRect);
    EXPECT_NE(icon.placementRevision(), iconPlace);
    EXPECT_EQ(bar.rect().size, glm::vec2(1900, 100));
    EXPECT_NE(icon.position(), before);

    icon.setLocalPosition({12, 13, 4});  // Local and anchored positions agree.
    expectNear(icon.localPosition(), {12, 13, 4});
    EXPECT_EQ(icon.anchoredPosition(), glm::vec2(12, 63));
    icon.setSizeWithCurrentAnchors(0, 64);
    EXPECT_EQ(icon.rect().size, glm::vec2(64, 40));
    auto corners = icon.worldCorners();
    expectNear(corners[2] - corners[0], {64, 40, 0});
}

TEST_F(TransformTest, WorldPlacementFollowsEveryAncestorChange) {
    engine::Transform& a = make("A");
    engine::Transform& b = make("B", &a.object());
    engine::Transform& c = make("C", &b.object());
    c.setLocalPosition({1, 0, 0});
    expectNear(c.position(), {1, 0, 0});
    uint64_t revision = c.placementRevision();
    a.setLocalPosition({0, 10, 0});
    EXPECT_NE(c.placementRevision(), revision);
    expectNear(c.position(), {1, 10, 0});
    b.setLocalEulerAngles({0, 0, 90});
    expectNear(c.position(), {0, 11, 0});
    a.setLocalPosition({0, 20, 0});  // Again, after the cached placement was read.
    expectNear(c.position(), {0, 21, 0});
    b.object().setParent(nullptr, false);
    expectNear(c.position(), {0, 1, 0});
}

}  // namespace

TEST_F(TransformTest, PlacingUnderAParentTakesItsScaleAndPlaceButKeepsTheTurn) {
    engine::Transform& holder = make("Holder");
    holder.setLocalScale({2, 2, 2});
    holder.setLocalPosition({100, 50, 0});
    engine::Transform& loaded = make("Loaded");
    loaded.setLocalScale({0.5f, 3, 1});
    loaded.setLocalPosition({7, 8, 9});
    loaded.setLocalEulerAngles({0, 0, 90});

    engine::placeUnder(loaded.object(), &holder.object());
    EXPECT_EQ(loaded.object().parent(), &holder.object());
    expectNear(loaded.localScale(), {1, 1, 1});
    expectNear(loaded.position(), {100, 50, 0});
    expectNear(loaded.localEulerAngles(), {0, 0, 90});

    engine::placeUnder(loaded.object(), &holder.object(), {10, 0, 0});
    expectNear(loaded.position(), {120, 50, 0});  // the spot is in the parent's units
    engine::placeUnder(loaded.object(), nullptr, {1, 2, 3});
    EXPECT_EQ(loaded.object().parent(), nullptr);
    expectNear(loaded.position(), {1, 2, 3});

    // Keeping the place: the offset it had from its old parent is its offset from the new one.
    loaded.setLocalScale({4, 4, 4});
    engine::placeUnder(loaded.object(), &holder.object(), engine::KeepPlace{});
    expectNear(loaded.localScale(), {1, 1, 1});
    expectNear(loaded.localPosition(), {1, 2, 3});
    expectNear(loaded.position(), {102, 54, 6});

    // Keeping the world place: the spot stays, at the scale asked for under the new parent.
    engine::placeUnder(loaded.object(), nullptr, engine::KeepWorldPlace{{3, 3, 3}});
    EXPECT_EQ(loaded.object().parent(), nullptr);
    expectNear(loaded.localScale(), {3, 3, 3});
    expectNear(loaded.position(), {102, 54, 6});
    engine::placeUnder(loaded.object(), &holder.object(), engine::KeepWorldPlace{});
    expectNear(loaded.localScale(), {1, 1, 1});
    expectNear(loaded.localPosition(), {1, 2, 3});
    expectNear(loaded.position(), {102, 54, 6});

    // Over another object: its world spot and its local scale, whatever the parents.
    engine::Transform& cell = make("Cell");
    cell.setLocalScale({0.5f, 0.5f, 1});
    cell.setLocalPosition({-30, 40, 0});
    engine::placeUnder(loaded.object(), &holder.object(), engine::Over{cell.object()});
    EXPECT_EQ(loaded.object().parent(), &holder.object());
    expectNear(loaded.localScale(), {0.5f, 0.5f, 1});
    expectNear(loaded.position(), {-30, 40, 0});

    // In place: the parent stays, the spot and scale are the usual ones.
    loaded.setLocalScale({4, 4, 4});
    engine::placeAt(loaded.object(), {5, 0, 0});
    EXPECT_EQ(loaded.object().parent(), &holder.object());
    expectNear(loaded.localScale(), {1, 1, 1});
    expectNear(loaded.position(), {110, 50, 0});
}
