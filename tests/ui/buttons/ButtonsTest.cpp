/*
 * Exercises the button widgets by direct calls and by simulated pointer input, then checks their
 * visible state and the events they raised. Each test builds its objects with box() under the
 * canvas and lets frames() advance the tweens and deliver the input. Pointer positions are in
 * screen pixels with the canvas centre at (640, 360), so a box at anchored (0, 0) is hit there and
 * one canvas unit is one pixel. Frame counts are chosen against the durations passed to the
 * widgets, so a change to either needs the other looked at.
 */
#include <string>
#include <vector>

#include "../common/WidgetWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "testkit/LogCapture.h"
#include "ui/buttons/CBtnSwitcher.h"
#include "ui/buttons/CFloatingBtn.h"
#include "ui/buttons/CTip.h"
#include "ui/buttons/UIButtonLongPress.h"
#include "ui/buttons/UIClickExceeded.h"

using namespace widgettest;
using namespace UITools;

using Buttons = WidgetWorld;

TEST_F(Buttons, SwitcherSwapsAtOnceOrOverItsTweenAndRefusesASecondSwap) {
    Object& o = box("Switch", nullptr, {0, 0}, {200, 80});
    Button& a = box("BtnA", &o, {0, 0}, {200, 80}).addComponent<Button>();
    a.object().addComponent<Image>();
    Button& b = box("BtnB", &o, {0, 0}, {200, 80}).addComponent<Button>();
    b.object().addComponent<Image>();
    Image& overlay = box("Swap", &o, {0, 0}, {200, 80}).addComponent<Image>();
    overlay.setEnabled(false);
    auto& s = o.addComponent<CBtnSwitcher>();
    s.configure(a, b, overlay);
    s.InitBtns({}, {}, CBtnSwitcher::BtnState::A);
    EXPECT_TRUE(a.object().activeSelf());
    EXPECT_FALSE(b.object().activeSelf());

    // A non-zero switch time makes this a real check: had a tween begun, the state would read
    // SWITCHING and not A.
    s.SwitchBtn(CBtnSwitcher::BtnState::A, 0, 0.1f);
    EXPECT_EQ(s.state(), CBtnSwitcher::BtnState::A) << "already there";

    s.SwitchBtn(CBtnSwitcher::BtnState::B, 0, 0);
    EXPECT_EQ(s.state(), CBtnSwitcher::BtnState::B) << "no switch time: at once";
    EXPECT_TRUE(b.object().activeSelf());
    EXPECT_FALSE(overlay.enabled());

    // The capture has to exist before the refused call further down, since that call's only
    // visible trace is its log line.
    testkit::LogCapture log;
    s.SwitchBtn(CBtnSwitcher::BtnState::A, 0, 0.2f);
    EXPECT_EQ(s.state(), CBtnSwitcher::BtnState::SWITCHING);
    EXPECT_FALSE(a.enabled());
    EXPECT_FALSE(b.enabled());
    s.SwitchBtn(CBtnSwitcher::BtnState::B, 0, 0.2f);
    EXPECT_TRUE(log.contains("Btn Switching......")) << "even back to where it started";
    // Three frames land inside the 0.2 s tween, so both scales are caught on their way; the five
    // after them carry it past its end. The refused request for B leaves no trace there, as the
    // state settles on A.
    frames(3);
    EXPECT_GT(overlay.transform().localScale().x, 0.2f) << "the overlay grows";
    EXPECT_LT(b.object().getComponent<Image>()->transform().localScale().x, 0.8f) << "the outgoing shrinks";
    frames(5);
    EXPECT_EQ(s.state(), CBtnSwitcher::BtnState::A);
    EXPECT_TRUE(a.object().activeSelf());
    EXPECT_FALSE(b.object().activeSelf());
    EXPECT_TRUE(a.enabled() && b.enabled());
    EXPECT_FALSE(overlay.enabled());
}

TEST_F(Buttons, TipPopsFromItsCurrentScale) {
    Object& badge = box("Tip", nullptr, {0, 0}, {40, 40});
    auto& tip = badge.addComponent<CTip>();
    tip.setTipOn(false);
    EXPECT_TRUE(tip.animating());
    frames(2);
    tip.setTipOn(true);  // Still active while hiding: nothing happens.
    frames(10);
    EXPECT_FALSE(badge.activeSelf()) << "the hide ran to its end";

    // Full scale is put back by hand because the pop begins from whatever scale the object has.
    // Starting at 1 there is nothing left to grow, which is why the first frame already reads at
    // least 1.
    badge.transform().setLocalScale(glm::vec3(1));
    tip.initTip(false);
    tip.setTipOn(true);
    frames(1);
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_GE(badge.transform().localScale().x, 1.0f) << "no visible pop from scale 1";
}

TEST_F(Buttons, LongPressRaisesItsEventsInOrder) {
    Object& o = box("BtnSpin", nullptr, {0, 0}, {100, 100});
    o.addComponent<Image>();
    o.addComponent<Button>();
    auto& hold = o.addComponent<ui::UIButtonLongPress>();
    hold.fHoldTime(0.1f);
    // Shared: the component raises its cancel once more when the world ends.
    auto log = std::make_shared<std::vector<std::string>>();
    auto& seen = *log;
    hold._onTimingStrat().addListener([log] { log->push_back("start"); });
    // Progress comes as a running value, so only the exact final 1.0 is logged; otherwise the list
    // would depend on the number of frames.
    hold._onTiming().addListener([log](float p) {
        if (p == 1.0f) log->push_back("progress 1");
    });
    hold._onLongPress().addListener([log] { log->push_back("long"); });
    hold._onTimingEnd().addListener([log](float s) { log->push_back(s >= 0.1f ? "end held" : "end early"); });
    hold._onCancelLongPress().addListener([log] { log->push_back("cancel"); });

    // Six frames outlast the 0.1 s hold, so the long press fires while the pointer is still down.
    // The release then adds the end and a cancel, which means that a cancel also follows a
    // completed press.
    Input::pointerPressed({640, 360});
    frames(6);
    Input::pointerReleased({640, 360});
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "progress 1", "long", "end held", "cancel"}));

    // One frame is shorter than the hold, so neither the full progress nor the long press may
    // appear.
    seen.clear();
    Input::pointerPressed({640, 360});
    frames(1);
    Input::pointerReleased({640, 360});
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "end early", "cancel"}));
}

TEST_F(Buttons, FloatingButtonSpringsToAnEdgeAndIgnoresClicksWhileDragged) {
    Object& area = box("Area", nullptr, {0, 0}, {600, 400});
    Object& o = box("BtnChat", &area, {0, 0}, {80, 80});
    o.addComponent<Image>();
    o.addComponent<Button>();
    auto& floating = o.addComponent<CFloatingBtn>();
    // The rectangle is x, y, width, height: x runs from -250 to 250 and y from -150 to 150.
    floating.setMoveRange({-250, -150, 500, 300});
    int clicks = 0;
    floating.AddSafeOnClickEvent([&] { ++clicks; });
    // The depth of 5 is there to be lost: the drag must bring z to 0.
    o.transform().setLocalPosition({0, 0, 5});
    frames(1);

    Input::pointerPressed({640, 360});
    // The press was at the button's centre, so the pointer at 1200 asks for x = 1200 - 640 = 560,
    // which is clamped to 250. A frame after each move lets the drag follow it.
    for (float x : {660.0f, 700.0f, 1200.0f}) {
        Input::pointerMoved({x, 380});
        frames(1);
    }
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 250) << "held inside the range";
    EXPECT_FLOAT_EQ(o.transform().localPosition().z, 0) << "dragged on the canvas's plane, not at its own depth";
    Input::pointerReleased({1200, 380});
    frames(15);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 250);
    EXPECT_EQ(clicks, 0) << "a drag is no click";

    // Exactly midway both edges are equally near, so this pins down the tie. The drag's end is
    // called directly, without pointer input.
    o.transform().setLocalPosition({0, 0, 0});
    floating.OnDradDone();
    frames(15);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, -250) << "x 0 goes to the left edge";

    // The button now rests at x -250, which is pixel 390. Press and release without a move count
    // as a click, even when both fall between two frames.
    Input::pointerPressed(glm::vec2(640 - 250, 360));
    Input::pointerReleased(glm::vec2(640 - 250, 360));
    frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, PressOutsideTheRangeIsReported) {
    Object& menu = box("Menu", nullptr, {0, 0}, {200, 100});
    auto& outside = menu.addComponent<ui::UIClickExceeded>();
    int reported = 0;
    outside.setOnClickExceeded([&] { ++reported; });
    frames(1);
    Input::pointerPressed({640, 360});
    frames(1);
    Input::pointerReleased({640, 360});
    EXPECT_EQ(reported, 0);
    // The menu is 200 wide, so its right edge is 100 from the centre; 150 is clearly outside.
    Input::pointerPressed({640 + 150, 360});
    frames(1);
    Input::pointerReleased({640 + 150, 360});
    EXPECT_EQ(reported, 1);
}
