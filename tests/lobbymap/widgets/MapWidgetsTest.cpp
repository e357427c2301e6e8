// The map's small animations and the skip panel: the unlock's callbacks and labels, stars that appear by index,
// the pointer's flip-book, the new star that only a tap while it idles sends away, and the skip panel's count-down
// and buttons.
#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTypes.h"
#include "lobbymap/LobbyMapTypes.h"
#include "lobbymap/anim/LevelBtnAnimation.h"
#include "lobbymap/anim/StarAnimations.h"
#include "lobbymap/skip/SkipBtnGroup.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"

namespace {

using namespace LobbyMap;

// Googletest makes a new fixture for each test, so every test starts with an empty world. The type
// registration runs once per suite instead. SkipPanel inherits the static set-up, so the register
// functions are called a second time when both suites run in one process and have to bear that.
class MapWidgets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        ui::registerWidgetTypes();
        ui::registerDialogTypes();
        registerLobbyMapTypes();
    }
    // The rect has to be set here because the tests read and expect anchored positions. Without a
    // parent the object is made directly in the world.
    engine::Object& make(const std::string& name, engine::Object* parent = nullptr) {
        engine::Object& o = world.createObject(name, parent);
        o.transform().setRect(true);
        return o;
    }
    engine::World world;
};

TEST_F(MapWidgets, TheUnlockOpensTheButtonBeforeItEndsAndThenGoesAway) {
    engine::Object& animation = make("UnlockAnimation");
    engine::Object& clip = make("Unlock", &animation);
    auto& unlock = clip.addComponent<LevelBtnAnimation>();
    std::vector<std::string> calls;
    unlock.m_LevelBtn_OpenState = [&] { calls.push_back("open"); };
    unlock.m_EndAnimation = [&] { calls.push_back("end"); };
    world.step(false);
    // Both steps are called by hand, so the test needs no clip to play and fixes the order itself:
    // the button opens first, then the end is reported.
    unlock.AppearOtherObject();
    unlock.OnEndAnimation();
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "end"}));
    // The component sits on the child "Unlock", yet it is the parent that must be hidden:
    // OnEndAnimation has to reach above its own object.
    EXPECT_FALSE(animation.activeInHierarchy()) << "the animation object waits, hidden, for the next unlock";
}

TEST_F(MapWidgets, StarsAppearByTheirIndexANegativeOneBeingTheFirst) {
    engine::Object& holder = make("Stars");
    auto& stars = holder.addComponent<AllStars>();
    std::vector<engine::Object*> made;
    engine::Value::List paths;
    for (int i = 0; i < 3; ++i) {
        engine::Object& star = make("S" + std::to_string(i), &holder);
        // The stars start hidden, so one that is active later can only have been shown by the
        // calls below.
        star.setActive(false);
        made.push_back(&star);
        paths.emplace_back("S" + std::to_string(i));
    }
    // The list holds names relative to the holder, "S0" to "S2", which the field turns into the
    // star objects.
    engine::setField(stars, "m_arryGOStars", engine::Value(paths));
    stars.AssignStarAnimationByIndex(-1);
    EXPECT_TRUE(made[0]->activeSelf());
    EXPECT_FALSE(made[1]->activeSelf());
    stars.AssignStarAnimationByIndex(3);  // past the list: nothing
    // Index 2 shows the third star alone. Star 1 staying hidden proves that an index picks one
    // star and does not fill up all those before it.
    stars.AssignStarAnimationByIndex(2);
    EXPECT_TRUE(made[2]->activeSelf());
    EXPECT_FALSE(made[1]->activeSelf());
}

TEST_F(MapWidgets, ThePointersFlipBookTurnsOneFrameAtMostPerFrame) {
    engine::Object& pointer = make("GuideMark");
    auto& image = pointer.addComponent<engine::Image>();
    auto& book = pointer.addComponent<GoNextMap>();
    std::vector<std::shared_ptr<engine::gfx::Sprite>> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(std::make_shared<engine::gfx::Sprite>());
    book.setFrames(frames);
    engine::setField(book, "m_AniImage", "");
    // At 30 frames a second 0.12 s is 3.6 frames. Even if every turn waited for a whole fourth
    // frame, four turns would fit into the 16 steps below.
    engine::setField(book, "TimePerFrame", 0.12);
    world.step(false);
    book.Active(true);
    EXPECT_EQ(image.sprite(), frames[0]);
    // 16 frames of 1/30 s hold four turns of 0.12 s: the frames go 0, 1, 2, 3, 0, never two at once.
    std::vector<int> shown{0};
    for (int i = 0; i < 16; ++i) {
        world.step(false);
        // Only changes are recorded, so a frame that stays for several steps counts once, and a
        // jump over a frame would leave a gap in the list.
        if (book.frame() != shown.back()) shown.push_back(book.frame());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(image.sprite(), frames[0]);
    // Turns shorter than a rendered frame still come one at a time.
    engine::setField(book, "TimePerFrame", 0.001);
    book.Active(true);
    for (int i = 1; i <= 5; ++i) {
        world.step(false);
        // Steps 1 to 5 must show 1, 2, 3, 0, 1: one turn per step, with the fourth step wrapping
        // round after the last of the four frames.
        EXPECT_EQ(book.frame(), i % 4);
    }
    book.Active(false);
    EXPECT_FALSE(pointer.activeSelf());
}

TEST_F(MapWidgets, ANewStarGoesAwayOnlyOnATapWhileItIdles) {
    engine::Object& star = make("NewStar");
    auto& animator = star.addComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorControllerData>();
    controller->parameters = {{"Disappear", engine::AnimatorParameterType::Trigger}};
    engine::AnimatorLayer layer;
    layer.states = {{"Appear"}, {"Idle"}, {"Out"}};
    // The only way out leads from "Idle" on the trigger. "Appear" has no transition, so the test
    // itself has to move the animator on with Play.
    layer.transitions = {{"Idle", "Out", {{"Disappear"}}}};
    controller->layers = {layer};
    animator.setController(controller);
    auto& newStar = star.addComponent<GetANewStarAnimation>();
    world.step(false);
    ASSERT_EQ(animator.currentStateName(), "Appear");
    engine::PointerEventData tap;
    newStar.OnPointerClick(tap);  // still appearing: no trigger is left waiting for the idle
    animator.Play("Idle");
    world.step(false);
    // The second step matters: a trigger left over from the early tap would now have had time to
    // carry "Idle" on to "Out".
    world.step(false);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    newStar.OnPointerClick(tap);
    world.step(false);
    EXPECT_EQ(animator.currentStateName(), "Out");
}

// The skip panel's count-down and buttons, on a panel with its parts.
class SkipPanel : public MapWidgets {
protected:
    // The children are made before the panel, under the names that the table of references
    // repeats. "Ticket" must exist before "Pictures" is hung below it. The world is stepped only
    // after all fields are set, so the panel's first frame finds its parts.
    void SetUp() override {
        engine::Object& root = make("SkipBtnGroup");
        for (const char* name : {"Diamond", "Ticket"}) make(name, &root).addComponent<engine::Button>();
        make("TimeLimited", &root);
        for (const char* name : {"NumDiamonds", "NumFriends", "Time"})
            make(name, &root).addComponent<UITools::UIModifiedCharGenerator>();
        make("By", &make("Pictures", root.findChild("Ticket")));
        panel = &root.addComponent<SkipBtnGroup>();
        const std::pair<const char*, const char*> refs[] = {
            {"m_DiamondBtn", "Diamond"},       {"m_TicketBtn", "Ticket"},         {"m_TimeLimitedBtn", "TimeLimited"},
            {"m_NumDiamonds", "NumDiamonds"},  {"m_NumFriends", "NumFriends"},    {"m_LimitedTime", "Time"},
            {"m_rtfBy", "Ticket/Pictures/By"}, {"m_rtfFriend", "Ticket/Pictures"}};
        for (auto [field, path] : refs) engine::setField(*panel, field, path);
        root.setActive(true);
        world.step(false);
    }
    // The path starts at the panel's object and must lead to a child that carries a T, since
    // neither lookup is checked. T has to be named by the caller, as it can't be deduced from the
    // path.
    template <class T>
    T& part(const char* path) {
        return *panel->object().findChild(path)->getComponent<T>();
    }
    std::string time() { return part<UITools::UIModifiedCharGenerator>("Time")._sWords(); }

    SkipBtnGroup* panel = nullptr;
};

TEST_F(SkipPanel, TheCountDownCoversTheTicketButtonUntilItRunsOut) {
    // The remaining time is in seconds and is set before Show, which displays it at once: 3725 = 1
    // * 3600 + 2 * 60 + 5, hence "01:02:05".
    panel->iCurrentTime = 3725;
    panel->Show(nullptr, nullptr, {10, 20}, true);
    EXPECT_EQ(time(), "01:02:05");
    EXPECT_TRUE(panel->object().findChild("TimeLimited")->activeSelf());
    EXPECT_FALSE(part<engine::Button>("Ticket").enabled());
    EXPECT_EQ(panel->object().transform().anchoredPosition(), glm::vec2(10, 20));
    // 32 frames are about 1.07 s, enough for one second to be counted off but not two: 3725
    // becomes 3724.
    for (int i = 0; i < 32; ++i) world.step(false);  // a little over a second
    EXPECT_EQ(time(), "01:02:04");
    panel->iCurrentTime = 1;
    // Countdown starts again from the new value and writes it without waiting for a frame. The 70
    // frames that follow are about 2.3 s, well past the single second left, so they also show that
    // the count stops at 0 and does not go negative.
    panel->Countdown();
    EXPECT_EQ(time(), "00:00:01");
    for (int i = 0; i < 70; ++i) world.step(false);
    EXPECT_FALSE(panel->countingDown());
    EXPECT_EQ(panel->iCurrentTime, 0);
    EXPECT_FALSE(panel->object().findChild("TimeLimited")->activeSelf());
    EXPECT_TRUE(part<engine::Button>("Ticket").enabled());
}

TEST_F(SkipPanel, TicketsAndDiamondsAsTheCountsAllow) {
    // The first four members are what goes into the panel, the rest what must come out. In these
    // cases the spread is 65 with the label "10/10" and 50 with the one-digit counts.
    struct Case {
        int diamonds, tickets, friends;
        bool work;
        bool ticket, diamond;
        float spread;
        const char* count;
    };
    const Case cases[] = {
        {5, 10, 10, true, true, false, 65, "10/10"},  // enough tickets: the diamonds are not needed
        {5, 3, 9, true, true, true, 50, "3/9"},
        {0, 3, 9, true, true, false, 50, "3/9"},        // no diamonds to pay with
        {5, 0, 0, true, false, true, 50, "0/0"},        // no friends: no ticket option
        {5, 10, 10, false, false, false, 65, "10/10"},  // not working: nothing pressable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // One panel serves all cases in turn, so each call must also undo the last one: the
        // diamond button, off in the third case, has to come back on in the fourth.
        panel->SetNumOfDiamondsAndFriends(c.diamonds, c.tickets, c.friends, c.work);
        EXPECT_EQ(part<engine::Button>("Ticket").interactable(), c.ticket);
        EXPECT_EQ(part<engine::Button>("Diamond").interactable(), c.diamond);
        EXPECT_EQ(part<UITools::UIModifiedCharGenerator>("NumFriends")._sWords(), c.count);
        // "By" hangs below "Pictures", so its negative offset counters the shift that its parent
        // gets in the other direction.
        EXPECT_EQ(panel->object().findChild("Ticket/Pictures/By")->transform().anchoredPosition().x, -c.spread);
        EXPECT_EQ(panel->object().findChild("Ticket/Pictures")->transform().anchoredPosition().x, c.spread);
    }
}

}  // namespace
