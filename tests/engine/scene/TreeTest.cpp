/*
 * Exercises the object tree of engine::World: finding objects by path, finding components by type,
 * reparenting, change notices, cloning and keeping objects when a scene is unloaded. The tests
 * build small trees through the fixture's make() and hang Button components on them as probes. A
 * Button logs its enable and disable callbacks to a list shared by the whole process and counts
 * its ancestry notices on itself. The component types have to be registered by name before a test
 * adds them by name, so the fixture does that first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace {

// Outlives a single test, unlike the fixture's world, so SetUp empties it; entries read like
// "Inner.OnEnable", in call order.
std::vector<std::string> g_calls;

// Not derived from engine::Component, so a lookup by this type has to go from the component to an
// unrelated base.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void click() = 0;
};

class Base : public engine::Component {
public:
    static void describe(engine::Type<Base>& type) { type.field("m_iValue", &Base::m_iValue); }
    int m_iValue = 0;
};

class Button : public Base, public IClickable {
public:
    // Lists the fields the clone test expects to be carried over. Base's m_iValue comes in through
    // base<Base>(), not by being named again; clicks and moves are left out.
    static void describe(engine::Type<Button>& type) {
        type.base<Base>().field("m_target", &Button::m_target).field("m_label", &Button::m_label);
        type.field("m_outside", &Button::m_outside).field("m_list", &Button::m_list);
    }
    void click() override { ++clicks; }
    int clicks = 0;
    engine::Ref<engine::Object> m_target;
    engine::Ref<Button> m_label;
    engine::Ref<engine::Object> m_outside;
    std::vector<engine::Ref<engine::Transform>> m_list;

protected:
    void OnEnable() override { g_calls.push_back(name() + ".OnEnable"); }
    void OnDisable() override { g_calls.push_back(name() + ".OnDisable"); }
    void ancestryChanged() override { ++moves; }

public:
    int moves = 0;
};

class TreeTest : public ::testing::Test {
protected:
    // Runs before each test, so when several tests share a process the same types are registered
    // repeatedly under the same names.
    void SetUp() override {
        engine::registerSceneTypes();
        engine::registerType<Base>("Test::Base");
        engine::registerType<Button>("Test::Button");
        g_calls.clear();
    }
    engine::Object& make(const char* name, engine::Object* parent = nullptr) {
        return world.createObject(name, parent);
    }
    // Built anew with the fixture for each test, so no objects carry over from one test to the
    // next.
    engine::World world;
};

TEST_F(TreeTest, FindMatchesPathsAtAnyDepthInTreeOrderAndSkipsInactive) {
    engine::Object& ui = make("UI");
    engine::Object& first = make("Panel", &ui);
    engine::Object& second = make("Panel", &ui);
    // The inner make() runs first, giving UI/Panel/Holder/Panel: a Panel nested below another
    // Panel.
    engine::Object& deep = make("Panel", &make("Holder", &second));
    engine::Object& okFirst = make("Ok", &first);
    engine::Object& okSecond = make("Ok", &second);
    engine::Object& other = make("Other");
    engine::Object& okOther = make("Ok", &make("Panel", &other));

    // Four objects bear this name; the first in tree order wins.
    EXPECT_EQ(world.find("Panel"), &first);
    EXPECT_EQ(world.find("Panel/Ok"), &okFirst);
    EXPECT_EQ(world.find("UI/Panel/Ok"), &okFirst);
    EXPECT_EQ(world.find("Holder/Panel"), &deep);
    // The roots are UI and Other, so no Panel matches from the top.
    EXPECT_EQ(world.find("/Panel"), nullptr);  // Leading slash: from a root.
    EXPECT_EQ(world.find("/Other/Panel/Ok"), &okOther);
    EXPECT_EQ(world.find("Missing"), nullptr);
    EXPECT_EQ(world.find(""), nullptr);

    first.setActive(false);
    // okFirst is still active itself, but its parent is not, and that is enough to hide it.
    EXPECT_EQ(world.find("Panel/Ok"), &okSecond);   // Inactive objects are not found...
    EXPECT_EQ(ui.findChild("Panel/Ok"), &okFirst);  // ...but children by path are.
    first.setActive(true);
    second.setAsFirstSibling();
    EXPECT_EQ(world.find("Panel/Ok"), &okSecond);  // Order follows the siblings, not creation.
    other.setSiblingIndex(0);
    EXPECT_EQ(world.find("Ok"), &okOther);
    okFirst.setName("Cancel");
    EXPECT_EQ(world.find("Cancel"), &okFirst);
    // The second Panel now comes first and has no Cancel, so the search must go on to the next
    // Panel instead of stopping at the first name that matches.
    EXPECT_EQ(world.find("UI/Panel/Cancel"), &okFirst);
}

TEST_F(TreeTest, ComponentsAreFoundByClassBaseInterfaceAndName) {
    engine::Object& root = make("Root");
    engine::Object& child = make("Child", &root);
    engine::Object& hidden = make("Hidden", &child);
    auto& button = hidden.addComponent<Button>();
    EXPECT_EQ(hidden.getComponent<Base>(), &button);
    // The expected pointer is converted to IClickable*, which need not hold the same address as
    // the Button, so the lookup must return a properly adjusted pointer.
    EXPECT_EQ(hidden.getComponent<IClickable>(), &button);
    EXPECT_EQ(hidden.getComponent("Test::Base"), &button);
    EXPECT_EQ(root.getComponentInChildren<IClickable>(), &button);
    // The search starts at the object itself: its own transform is returned, not that of Child or
    // Root.
    EXPECT_EQ(hidden.getComponentInParent<engine::Transform>(), &hidden.transform());
    hidden.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Button>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Button>(true), &button);
    EXPECT_EQ(world.findObjectOfType<Button>(), nullptr);
    EXPECT_EQ(world.findObjectsOfType<Button>(true).size(), 1u);
    engine::Ref<IClickable> ref = &button;
    ref->click();
    EXPECT_EQ(button.clicks, 1);
    auto& added = root.addComponent("Test::Base");
    EXPECT_EQ(root.getComponent<Base>(), &added);
    EXPECT_THROW(root.addComponent("Test::Unknown"), std::invalid_argument);
}

TEST_F(TreeTest, ReparentingBetweenActiveParentsFiresNoCallbacksButTellsTheAncestry) {
    engine::Object& a = make("A");
    engine::Object& b = make("B");
    engine::Object& moving = make("Moving", &a);
    engine::Object& inner = make("Inner", &moving);
    auto& button = inner.addComponent<Button>();
    world.step();
    // Drops what enabling the button logged, so the empty check below speaks of the move alone.
    g_calls.clear();
    uint64_t before = inner.transform().ancestryRevision();
    moving.setParent(&b);
    EXPECT_TRUE(g_calls.empty());
    // The button sits one level below the moved object, so the notice must travel down the
    // subtree, and arrive once.
    EXPECT_EQ(button.moves, 1);
    EXPECT_NE(inner.transform().ancestryRevision(), before);
    EXPECT_EQ(world.find("B/Moving/Inner"), &inner);
    EXPECT_EQ(a.childCount(), 0u);

    // Tasks and delayed calls in progress go on across the move.
    int steps = 0, calls = 0;
    // The lambda is kept in a named variable because the coroutine reaches its captures through
    // the lambda object; a temporary would be gone by the time the task resumes.
    auto counting = [&]() -> engine::Task {
        for (;;) {
            ++steps;
            co_await engine::nextFrame();
        }
    };
    auto task = button.startTask(counting());
    button.invokeRepeating([&] { ++calls; }, 0, 0.1f);
    world.step();
    moving.setParent(&a, false);
    moving.setParent(&b, true);
    for (int i = 0; i < 3; ++i) world.step();
    EXPECT_TRUE(task.running());
    // One pass more than the four world.step() calls: the first belongs to starting the task, and
    // the moves in between neither add nor lose one.
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(calls, 2);  // At 0 and 0.1 s.
    EXPECT_TRUE(g_calls.empty());

    b.setActive(false);
    // Moving hangs below b, so switching b off disables the button two levels down.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Inner.OnDisable"}));
    moving.setParent(nullptr);  // A root again: active again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Inner.OnDisable", "Inner.OnEnable"}));
    EXPECT_EQ(&moving.scene(), &world.activeScene());
    // Inner is a child of Moving, so this would close a loop in the tree; it is refused with an
    // exception.
    EXPECT_THROW(moving.setParent(&inner), std::invalid_argument);
}

TEST_F(TreeTest, AParentHearsOfEveryChangeAmongItsChildren) {
    struct Layout : engine::Component {
        int changes = 0;
        void childrenChanged() override { ++changes; }
    };
    engine::Object& list = make("List");
    // Added before the list has children, so the count covers each later change: two creations, a
    // reorder, a removal, a destruction and a clone, one notice apiece.
    auto& layout = list.addComponent<Layout>();
    uint64_t tree = world.treeRevision();
    engine::Object& first = make("First", &list);
    engine::Object& second = make("Second", &list);
    EXPECT_EQ(layout.changes, 2);
    EXPECT_NE(world.treeRevision(), tree);
    second.setAsFirstSibling();
    EXPECT_EQ(layout.changes, 3);
    first.setParent(nullptr);
    EXPECT_EQ(layout.changes, 4);
    world.destroyImmediate(second);
    EXPECT_EQ(layout.changes, 5);
    world.clone(first, &list);
    EXPECT_EQ(layout.changes, 6);
}

TEST_F(TreeTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
    engine::Object& parent = make("Parent");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 0, 90});
    parent.transform().setLocalScale({2, 2, 1});
    engine::Object& child = make("Child");
    child.transform().setLocalPosition({10, 4, 0});
    child.setParent(&parent, true);
    EXPECT_NEAR(glm::distance(child.transform().position(), glm::vec3(10, 4, 0)), 0, 1e-5);
    // Take the parent's position from (10, 4, 0) to get (0, 4, 0), undo the 90 degree turn to get
    // (4, 0, 0), then divide by the scale of 2 to get (2, 0, 0).
    EXPECT_NEAR(glm::distance(child.transform().localPosition(), glm::vec3(2, 0, 0)), 0, 1e-5);
    // The parent is scaled by 2 in x and y, so the child's local scale must have been halved there
    // to keep its world size.
    EXPECT_NEAR(glm::distance(child.transform().lossyScale(), glm::vec3(1, 1, 1)), 0, 1e-5);
    // With false the local values stay, so the local (2, 0, 0) becomes the world position.
    child.setParent(nullptr, false);
    EXPECT_NEAR(glm::distance(child.transform().position(), glm::vec3(2, 0, 0)), 0, 1e-5);
}

TEST_F(TreeTest, AClonePointsIntoItselfAndKeepsOutsideReferences) {
    engine::Object& outside = make("Outside");
    engine::Object& original = make("Reel");
    engine::Object& label = make("Label", &original);
    engine::Object& inactive = make("Glow", &original);
    inactive.setActive(false);
    original.transform().setLocalPosition({5, 6, 0});
    auto& button = original.addComponent<Button>();
    auto& labelButton = label.addComponent<Button>();
    button.m_iValue = 42;
    button.m_target = &label;
    button.m_label = &labelButton;
    button.m_outside = &outside;
    // One entry inside the cloned tree and one outside, so each element has to be redirected or
    // kept on its own.
    button.m_list = {&label.transform(), &outside.transform()};
    labelButton.setEnabled(false);

    engine::Object& copy = world.clone(original);
    // The suffix goes on the root of the copy; the children keep their names, so paths below it
    // still work.
    EXPECT_EQ(copy.name(), "Reel(Clone)");
    EXPECT_EQ(copy.findChild("Label")->name(), "Label");
    auto* copied = copy.getComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->m_iValue, 42);  // Base-class fields are copied too.
    EXPECT_EQ(copied->m_target.get(), copy.findChild("Label"));
    EXPECT_EQ(copied->m_label.get(), copy.findChild("Label")->getComponent<Button>());
    EXPECT_FALSE(copied->m_label->enabled());
    EXPECT_EQ(copied->m_outside.get(), &outside);
    // Stops the test here on a wrong size, since the next checks index into the list.
    ASSERT_EQ(copied->m_list.size(), 2u);
    EXPECT_EQ(copied->m_list[0].get(), &copy.findChild("Label")->transform());
    EXPECT_EQ(copied->m_list[1].get(), &outside.transform());
    EXPECT_FALSE(copy.findChild("Glow")->activeSelf());
    EXPECT_EQ(copy.transform().position(), glm::vec3(5, 6, 0));

    engine::Object& holder = make("Holder");
    engine::Object& underHolder = world.clone(original, &holder);
    EXPECT_EQ(underHolder.parent(), &holder);
}

TEST_F(TreeTest, PersistentRootsStayFindable) {
    engine::Object& keeper = make("Keeper");
    engine::Object& child = make("Child", &keeper);
    world.keepAcrossLoads(child);  // Keeps the root.
    EXPECT_TRUE(keeper.scene().persistent());
    EXPECT_EQ(world.find("Keeper/Child"), &child);
    engine::Scene& fresh = world.createScene("fresh");
    // The new scene becomes active before main is unloaded, so the world still has an active scene
    // afterwards.
    world.setActiveScene(fresh);
    world.unloadScene(*world.scene("main"));
    // Keeper is in neither the active scene nor the unloaded one, so find has to search the
    // persistent scene too.
    EXPECT_EQ(world.find("Keeper/Child"), &child);
}

}  // namespace
