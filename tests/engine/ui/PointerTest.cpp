/*
 * Drives the pointer over small canvases and checks who gets the events: hit order, bubbling,
 * presses that outlive changes to their target, drags and polled input. A test lays out boxes,
 * moves the pointer through the fixture's helpers, which run a frame per step, then reads a
 * Recorder, a click count or the name of the front hit. Later siblings lie on top, so the order in
 * which boxes are created is part of the setup. A box reaches half its size to either side of its
 * position.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "testkit/LogCapture.h"

namespace uitest {
namespace {

// Records the pointer events it receives, enabled or not.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& data) override {
        events.push_back("drag");
        dragged += data.delta;
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    std::vector<std::string> events;
    glm::vec2 dragged{0};
};

// A content component whose method a stored click calls.
class Counter : public Component {
public:
    // Stored calls find the method by this name: "Counter.Add(3)" reaches Add with n = 3, while
    // "Counter.Missing" matches nothing and is logged.
    static void describe(Type<Counter>& type) { type.method("Add", &Counter::Add); }
    void Add(int n) { total += n; }
    int total = 0;
};

using Pointer = UiTest;

// Names the front hit at a canvas point, or gives "" where nothing is hit. It runs no frame, so
// changes made just before must already count.
std::string topName(glm::vec2 at) {
    auto hits = raycastAll(UiTest::screen(at));
    return hits.empty() ? "" : hits.front().graphic->object().name();
}

TEST_F(Pointer, TheTopmostTargetWinsAndOnlyTargetsBlock) {
    Object& below = box("Below", nullptr, {0, 0}, {200, 200});
    below.addComponent<Image>();
    Object& above = box("Above", nullptr, {0, 0}, {100, 100});
    auto& top = above.addComponent<Image>();
    // Above spans -50 to 50 and Below -100 to 100, so x = 80 misses Above but hits Below, and x =
    // 300 misses both.
    EXPECT_EQ(topName({0, 0}), "Above");
    EXPECT_EQ(topName({80, 0}), "Below");
    EXPECT_EQ(topName({300, 0}), "");

    top.setColor({1, 1, 1, 0});
    EXPECT_EQ(topName({0, 0}), "Above") << "a transparent graphic still blocks";
    top.setRaycastTarget(false);
    EXPECT_EQ(topName({0, 0}), "Below");
    // Each switch is turned back on before the next goes off, so that Below shows through for one
    // reason at a time.
    top.setRaycastTarget(true);
    top.setEnabled(false);
    EXPECT_EQ(topName({0, 0}), "Below");
    top.setEnabled(true);
    above.addComponent<CanvasGroup>().setBlocksRaycasts(false);
    EXPECT_EQ(topName({0, 0}), "Below");
}

TEST_F(Pointer, AnOverridingNestedCanvasSortsAboveLaterSiblings) {
    Object& first = box("First", nullptr, {0, 0}, {100, 100});
    first.addComponent<Image>();
    auto& nested = first.addComponent<Canvas>();
    box("Second", nullptr, {0, 0}, {100, 100}).addComponent<Image>();
    EXPECT_EQ(topName({0, 0}), "Second");
    // Without the override the nested canvas keeps its place among the siblings, below Second.
    // Order 5 lifts it although the hierarchy stays the same.
    nested.setOverrideSorting(true);
    nested.setSortingOrder(5);
    EXPECT_EQ(topName({0, 0}), "First");
}

TEST_F(Pointer, MasksLimitHits) {
    Object& clip = box("Clip", nullptr, {0, 0}, {100, 100});
    clip.addComponent<RectMask2D>();
    // Wide spans -200 to 200 but the mask -50 to 50, so x = 150 lies on the graphic and is still
    // no hit.
    box("Wide", &clip, {0, 0}, {400, 400}).addComponent<Image>();
    EXPECT_EQ(topName({0, 0}), "Wide");
    EXPECT_EQ(topName({150, 0}), "");
}

TEST_F(Pointer, EventsBubbleToTheNearestHandlerAndStoredCallsFindTheirComponent) {
    registerType<Counter>("Test::Counter");
    root->addComponent<Counter>();
    Object& buttonObject = box("Button", nullptr, {0, 0}, {200, 100});
    buttonObject.addComponent<Image>();
    auto& button = buttonObject.addComponent<Button>();
    button.onClick().calls().push_back(*PersistentCall::parse("Counter.Add(3)"));
    int clicks = 0;
    button.onClick().addListener([&] { ++clicks; });
    // The label lies over the button's middle and takes the hit at (0, 0); the click then goes up
    // to its parent.
    box("Label", &buttonObject, {0, 0}, {100, 50}).addComponent<Image>();

    click({0, 0});
    EXPECT_EQ(clicks, 1) << "the label has no handler: its button takes the click";
    EXPECT_EQ(root->getComponent<Counter>()->total, 3);

    press({0, 0});
    release({500, 0});
    EXPECT_EQ(clicks, 1) << "a release elsewhere is no click";

    testkit::LogCapture log;
    button.onClick().calls().push_back(*PersistentCall::parse("Counter.Missing"));
    click({0, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log.contains("Missing"));
}

TEST_F(Pointer, TheReleaseReachesThePressedObjectAfterItWasLockedOrDisabled) {
    Object& target = box("Target", nullptr, {0, 0}, {100, 100});
    target.addComponent<Image>();
    auto& recorder = target.addComponent<Recorder>();
    press({0, 0});
    // The up still arrives, so a handler can undo what its down began, but no click follows.
    recorder.setEnabled(false);
    release({0, 0});
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"enter", "down", "up"}));

    Object& buttonObject = box("Button", nullptr, {300, 0}, {100, 100});
    buttonObject.addComponent<Image>();
    auto& button = buttonObject.addComponent<Button>();
    int clicks = 0;
    button.onClick().addListener([&] { ++clicks; });
    press({300, 0});
    EXPECT_TRUE(button.isPressed());
    // Locked in mid-press, the button must still drop its pressed state at the release, or it
    // would stay pressed with no pointer on it.
    buttonObject.addComponent<CanvasGroup>().setInteractable(false);
    release({300, 0});
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.click()) << "a locked button ignores clicks from code too";
}

// A live control lifted above everything else (a guide's spotlight) keeps its press and takes its new layer's hits.
TEST_F(Pointer, APressSurvivesLiftingTheButtonToAnotherParent) {
    Object& panel = box("Panel", nullptr, {0, 0}, {400, 400});
    Object& buttonObject = box("Button", &panel, {0, 0}, {100, 100});
    buttonObject.addComponent<Image>();
    auto& button = buttonObject.addComponent<Button>();
    int clicks = 0;
    button.onClick().addListener([&] { ++clicks; });
    Object& lift = box("Lift", nullptr, {0, 0}, {1280, 720});
    // Cover is transparent but a later sibling of the button, so it takes the hits. Lift has no
    // graphic and blocks nothing itself.
    box("Cover", &panel, {0, 0}, {400, 400}).addComponent<Image>().setColor({0, 0, 0, 0});
    EXPECT_EQ(topName({0, 0}), "Cover");

    press({0, 0});
    EXPECT_FALSE(button.isPressed()) << "covered";
    release({0, 0});
    buttonObject.setParent(&lift, true);
    EXPECT_EQ(topName({0, 0}), "Button");
    press({0, 0});
    EXPECT_TRUE(button.isPressed());
    // No frame runs between the two moves. At the release the button is under Lift again, in front
    // of Cover, so it is hit where it was pressed.
    buttonObject.setParent(&panel, true);
    buttonObject.setParent(&lift, true);
    release({0, 0});
    EXPECT_EQ(clicks, 1) << "the press went on through two moves";
}

TEST_F(Pointer, DragsStartPastTheThresholdAndEndTheClick) {
    Object& target = box("Target", nullptr, {0, 0}, {400, 400});
    target.addComponent<Image>();
    auto& recorder = target.addComponent<Recorder>();
    press({0, 0});
    moveTo({5, 0});
    release({5, 0});
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"enter", "down", "up", "click"})) << "below the threshold";

    recorder.events.clear();
    press({0, 0});
    // This move crosses the threshold and yields begin and drag in one frame. Its delta covers the
    // whole way from the press, (30, 0); the next adds (20, 10), which makes (50, 10). The pointer
    // never left the target, so no enter is recorded.
    moveTo({30, 0});
    moveTo({50, 10});
    release({50, 10});
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
    EXPECT_EQ(recorder.dragged, glm::vec2(50, 10));
}

TEST_F(Pointer, EnterAndExitFollowThePointer) {
    Object& a = box("A", nullptr, {-100, 0}, {100, 100});
    a.addComponent<Image>();
    auto& ra = a.addComponent<Recorder>();
    moveTo({-100, 0});
    moveTo({-90, 0});
    moveTo({300, 0});
    EXPECT_EQ(ra.events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(Pointer, TheDriveToolSeesCoveredButtons) {
    Object& buttonObject = box("BtnSpin", nullptr, {0, 0}, {100, 100});
    buttonObject.addComponent<Image>();
    buttonObject.addComponent<Button>();
    box("Icon", &buttonObject, {0, 0}, {50, 50}).addComponent<Image>();
    EXPECT_EQ(EventSystem::clickTargetAt(screen({0, 0})), &buttonObject);
    EXPECT_FALSE(EventSystem::isCovered(buttonObject));
    // It has no click handler and neither do its parents, so the hit ends there and no target is
    // found. The icon did not count as cover because it is the button's own child.
    box("Curtain", nullptr, {0, 0}, {1280, 720}).addComponent<Image>().setColor({0, 0, 0, 0});
    EXPECT_TRUE(EventSystem::isCovered(buttonObject));
    EXPECT_EQ(EventSystem::clickTargetAt(screen({0, 0})), nullptr);
}

TEST_F(Pointer, TheBackKeyIsAnEventAndPolled) {
    int backs = 0;
    Input::backKey().add(base::Callback<>(root->lifetime(), [&] { ++backs; }));
    Input::keyPressed(Key::Escape);
    // The key takes effect in this frame: the event fires once and the polled state lasts until
    // the next frame.
    frame();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(Input::getKeyDown(Key::Escape));
    frame();
    EXPECT_FALSE(Input::getKeyDown(Key::Escape));
    EXPECT_EQ(backs, 1);
}

TEST_F(Pointer, PolledStateDescribesTheFrame) {
    // Press and release arrive before one frame, so down and up are true together and held is
    // false. Polling code thus still sees a quick tap.
    Input::pointerPressed(screen({10, 20}));
    Input::pointerReleased(screen({10, 20}));
    frame();
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), screen({10, 20}));
    Input::pointerPressed(screen({0, 0}));
    frame();
    frame();
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerHeld());
}

}  // namespace
}  // namespace uitest
