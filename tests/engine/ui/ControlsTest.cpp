/*
 * Works the interactive controls through simulated input: pointer presses, moves and releases,
 * typed text and keys are fed in, and frames let the controls react. Most tests record the
 * callbacks in a list and compare both its content and its order, since game code depends on how
 * often and in what sequence it is told. Values set from code are checked beside values set by the
 * pointer, because both have to obey the same limits. Helper classes build the scroll view and the
 * input fields that several tests share.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace uitest {
namespace {

using Controls = UiTest;

// A 200 x 200 view over content 200 x 600 anchored at the view's top.
struct ScrollView {
    ScrollRect* scroll;
    Transform* content;
};

class Controls_ : public Controls {
protected:
    // Content of 600 in a view of 200 leaves 400 hidden, the range behind the scroll positions
    // below. With anchors and pivot at the top, the content's anchored y is the distance scrolled
    // down from the top.
    ScrollView scrollView() {
        Object& view = box("View", nullptr, {0, 0}, {200, 200});
        view.addComponent<Image>();
        Object& content = box("Content", &view, {0, 0}, {200, 600});
        Transform& c = content.transform();
        c.setAnchorMin({0, 1});
        c.setAnchorMax({1, 1});
        c.setPivot({0.5f, 1});
        // Set after the anchors: these stretch the content across the view, so a width of 0 now
        // means the view's full 200, and the 200 given to box() would be added on top.
        c.setSizeDelta({0, 600});
        c.setAnchoredPosition({0, 0});
        auto& scroll = view.addComponent<ScrollRect>();
        scroll.setContent(&c);
        scroll.setHorizontal(false);
        return {&scroll, &c};
    }
};

TEST_F(Controls_, ScrollPositionsReadAtOnceAndEveryMoveReports) {
    ScrollView v = scrollView();
    std::vector<float> reports;
    v.scroll->onValueChanged().addListener([&](glm::vec2 p) { reports.push_back(p.y); });
    frame();
    EXPECT_FLOAT_EQ(v.scroll->verticalNormalizedPosition(), 1) << "the top";
    // Drops what the first frame may have reported, so that the list holds just the moves made
    // from here on.
    reports.clear();
    v.scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(v.scroll->verticalNormalizedPosition(), 0.25f);
    // The position is 1 at the top and 0 at the bottom, so 0.25 gives (1 - 0.25) * 400 = 300.
    EXPECT_FLOAT_EQ(v.content->anchoredPosition().y, 300) << "three quarters of the 400 hidden";
    // The report comes from within the setter, before any frame.
    EXPECT_EQ(reports, (std::vector<float>{0.25f}));
    frame();
    EXPECT_EQ(reports.size(), 1u) << "nothing moved since";
    v.content->setAnchoredPosition({0, 200});  // Moved by other code: the frame reports it.
    frame();
    ASSERT_EQ(reports.size(), 2u);
    // 1 - 200 / 400 = 0.5, worked out from where the other code put the content.
    EXPECT_FLOAT_EQ(reports[1], 0.5f);
}

TEST_F(Controls_, AnAutoHiddenBarShowsOnlyWhileTheContentOverflows) {
    ScrollView v = scrollView();
    Object& barObject = box("Bar", nullptr, {120, 0}, {20, 200});
    auto& bar = barObject.addComponent<Scrollbar>();
    v.scroll->setScrollbars(nullptr, &bar);
    v.scroll->setAutoHideBars(true);
    frame();
    EXPECT_TRUE(barObject.activeSelf()) << "600 in 200";
    v.content->setSizeDelta({0, 150});
    frame();
    EXPECT_FALSE(barObject.activeSelf()) << "150 in 200";
    // One unit too much is enough to bring the bar back.
    v.content->setSizeDelta({0, 201});
    frame();
    EXPECT_TRUE(barObject.activeSelf());
}

TEST_F(Controls_, DraggedContentGlidesSlowsAndSpringsBack) {
    ScrollView v = scrollView();
    frame();
    press({0, 0});
    // The drag is made in several moves, as a real pointer would, which gives the view a speed to
    // carry on with after the release.
    moveTo({0, 20});
    moveTo({0, 60});
    moveTo({0, 100});
    EXPECT_FLOAT_EQ(v.content->anchoredPosition().y, 100) << "the content follows the pointer from the press";
    release({0, 100});
    const float speed = v.scroll->velocity().y;
    EXPECT_GT(speed, 0);
    // After the release the content keeps moving past 100 while its speed falls.
    frame();
    EXPECT_LT(v.scroll->velocity().y, speed);
    EXPECT_GT(v.content->anchoredPosition().y, 100);
    for (int i = 0; i < 300; ++i) frame();
    // Exactly 0: the glide has to come to a stop and not fade for ever.
    EXPECT_EQ(v.scroll->velocity().y, 0);

    // Pulled past the top, it springs back to it.
    v.scroll->setVerticalNormalizedPosition(1);
    press({0, 0});
    moveTo({0, -40});
    moveTo({0, -100});
    release({0, -100});
    EXPECT_LT(v.content->anchoredPosition().y, 0);
    // The pull of 100 past the edge is followed in part, so the content ends between 0 and -100.
    EXPECT_GT(v.content->anchoredPosition().y, -100) << "elastic: less than the pull";
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_NEAR(v.content->anchoredPosition().y, 0, 0.5f);

    v.scroll->setMovementType(MovementType::Clamped);
    press({0, 0});
    moveTo({0, -40});
    moveTo({0, -100});
    // When clamped, the same pull does not move the content past the top at all.
    EXPECT_FLOAT_EQ(v.content->anchoredPosition().y, 0);
    // Ends the drag, so that no press is left open when the test is over.
    release({0, -100});
}

TEST_F(Controls_, AButtonInsideAScrollViewIsNoClickWhenDragged) {
    ScrollView v = scrollView();
    Object& b = box("Item", &v.content->object(), {0, 200}, {100, 50});
    b.addComponent<Image>();
    int clicks = 0;
    b.addComponent<Button>().onClick().addListener([&] { ++clicks; });
    frame();
    const glm::vec2 at = glm::vec2(b.transform().position());
    // The plain click first proves that the button works at this point; without it the count
    // staying at 1 after the drag would prove little.
    click(at);
    EXPECT_EQ(clicks, 1);
    press(at);
    // Moving 40 units turns the press into a drag of the scroll view, and the release over the
    // button no longer counts as a click.
    moveTo(at + glm::vec2(0, 40));
    release(at + glm::vec2(0, 40));
    EXPECT_EQ(clicks, 1);
}

// A press on a control that takes none now shows so: it shakes sideways and settles where it stood, also when
// pressed again while it shakes; it clicks nothing.
TEST_F(Controls_, APressOnALockedButtonShakesItAndClicksNothing) {
    Object& b = box("Locked", nullptr, {0, 0}, {100, 50});
    b.addComponent<Image>();
    auto& button = b.addComponent<Button>();
    int clicks = 0;
    button.onClick().addListener([&] { ++clicks; });
    button.setRefusedShake(true);
    button.setInteractable(false);
    frame();
    // Read before the first shake, as the position to which both shakes must return.
    const glm::vec3 rest = b.transform().localPosition();
    click(glm::vec2(b.transform().position()));
    float widest = 0;
    // The widest of several frames is taken, since a shake passes through its rest position and
    // one frame alone might catch it there.
    for (int i = 0; i < 4; ++i) {
        frame();
        widest = std::max(widest, std::abs(b.transform().localPosition().x - rest.x));
    }
    EXPECT_GT(widest, 2) << "it shook";
    // The second refusal comes while the button is off its place. If it took that place as the new
    // rest position, the button would settle beside where it stood.
    EXPECT_FALSE(button.click()) << "again while it shakes";
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(b.transform().localPosition(), rest) << "and settles where it stood";
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls_, TogglesInAGroupReportBothSidesAlsoFromCode) {
    auto& group = box("Tabs", nullptr, {0, 0}, {300, 100}).addComponent<ToggleGroup>();
    std::vector<std::string> reports;
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        // The tabs stand at x = -100, 0 and 100 and are 90 wide, so they do not overlap and each
        // click below meets one tab.
        Object& o = box("Tab" + std::to_string(i), &group.object(), {-100.0f + 100 * i, 0}, {90, 90});
        o.addComponent<Image>();
        auto& t = o.addComponent<Toggle>();
        t.setGroup(&group);
        // The index is captured by value, because the loop variable is gone by the time the
        // listener runs.
        t.onValueChanged().addListener(
            [&reports, i](bool on) { reports.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(&t);
    }
    tabs[0]->setIsOn(true);
    EXPECT_EQ(reports, (std::vector<std::string>{"0+"}));
    reports.clear();
    click({100, 0});
    // The tab that goes off reports before the one that comes on, for a click as for a change from
    // code.
    EXPECT_EQ(reports, (std::vector<std::string>{"0-", "2+"}));
    reports.clear();
    tabs[1]->setIsOn(true);
    EXPECT_EQ(reports, (std::vector<std::string>{"2-", "1+"}));
    reports.clear();
    // Clicking the tab that is on and switching it off from code are both refused, without a
    // report.
    click({0, 0});
    tabs[1]->setIsOn(false);
    EXPECT_TRUE(reports.empty()) << "without switch-off the last one stays on";
    EXPECT_TRUE(tabs[1]->isOn());
    group.setAllowSwitchOff(true);
    click({0, 0});
    EXPECT_EQ(reports, (std::vector<std::string>{"1-"}));
    // Changes the state silently: the list still holds just the "1-" from before.
    tabs[2]->setIsOnWithoutNotify(true);
    EXPECT_EQ(reports.size(), 1u);
}

class Fields : public UiTest {
protected:
    InputField& field(const std::string& name, glm::vec2 at) {
        Object& o = box(name, nullptr, at, {300, 60});
        o.addComponent<Image>();
        auto& text = box("Text", &o, {0, 0}, {280, 50}).addComponent<Text>();
        // Clicks pass through the text and land on the field's own image, which takes the focus.
        text.setRaycastTarget(false);
        auto& f = o.addComponent<InputField>();
        f.setTextComponent(&text);
        return f;
    }
    // Typed text is handed to the input first and reaches the focused field in the frame that
    // follows; key() works the same way.
    void type(const std::string& utf8) {
        Input::textTyped(utf8);
        frame();
    }
    void key(Key k) {
        Input::keyPressed(k);
        frame();
    }
};

TEST_F(Fields, EndOfEditRunsBeforeTheClickThatTookTheFocus) {
    InputField& name = field("Name", {0, 100});
    Object& ok = box("BtnOk", nullptr, {0, -100}, {200, 80});
    ok.addComponent<Image>();
    std::vector<std::string> order;
    name.onEndEdit().addListener([&](std::string text) { order.push_back("end " + text); });
    ok.addComponent<Button>().onClick().addListener([&] { order.push_back("click"); });
    click({0, 100});
    EXPECT_TRUE(name.isFocused());
    type("Ann");
    EXPECT_EQ(name.text(), "Ann");
    EXPECT_EQ(name.textComponent()->text(), "Ann");
    click({0, -100});
    EXPECT_FALSE(name.isFocused());
    // The button's handler can rely on finished text: the field ends its edit when the press takes
    // the focus away, before the click is delivered.
    EXPECT_EQ(order, (std::vector<std::string>{"end Ann", "click"}));
}

TEST_F(Fields, LimitsContentTypesAndKeys) {
    InputField& f = field("Code", {0, 0});
    std::vector<std::string> values;
    f.onValueChanged().addListener([&](std::string text) { values.push_back(text); });
    f.setCharacterLimit(5);
    click({0, 0});
    type("abcdefg");
    EXPECT_EQ(f.text(), "abcde");
    key(Key::Backspace);
    // The limit counts UTF-16 units: 4 + 2 = 6 is too many, and the character is dropped whole,
    // not cut in half. The next one makes 4 + 1 = 5 and fits.
    type("\xF0\x9F\x90\xAC");  // Two UTF-16 units: over the limit of 5.
    EXPECT_EQ(f.text(), "abcd");
    type("\xE9\xBE\x8D");  // One unit: fits.
    EXPECT_EQ(f.text(), "abcd\xE9\xBE\x8D");
    EXPECT_EQ(values.back(), f.text());

    // A limit of 0 does not mean an empty field: the text typed next is kept.
    f.setCharacterLimit(0);
    f.setText("");
    f.setContentType(ContentType::IntegerNumber);
    // The letter and the second minus are dropped one by one, while the rest of the typed text
    // goes in.
    type("-12a3-4");
    EXPECT_EQ(f.text(), "-1234");
    // With the caret at the front, the digit would stand before the sign and the minus would be a
    // second one, so both are refused.
    key(Key::Home);
    type("5-");
    EXPECT_EQ(f.text(), "-1234") << "nothing goes in front of the sign";
    // Text set from code passes through the same filter.
    f.setText("7x8");
    EXPECT_EQ(f.text(), "78");

    std::vector<std::string> submitted;
    f.onSubmit().addListener([&](std::string text) { submitted.push_back(text); });
    key(Key::Return);
    EXPECT_EQ(submitted, (std::vector<std::string>{"78"}));
    EXPECT_FALSE(f.isFocused());

    f.setContentType(ContentType::Password);
    f.setText("secret");
    EXPECT_EQ(f.textComponent()->text(), "******");
}

TEST_F(Controls_, SlidersFollowThePointerWithinTheirRange) {
    Object& o = box("Volume", nullptr, {0, 0}, {200, 40});
    o.addComponent<Image>();
    Object& area = box("Area", &o, {0, 0}, {200, 40});
    Object& fill = box("Fill", &area, {0, 0}, {0, 0});
    auto& slider = o.addComponent<Slider>();
    slider.setFillRect(&fill.transform());
    slider.setRange(0, 10);
    std::vector<float> values;
    slider.onValueChanged().addListener([&](float v) { values.push_back(v); });
    // Clamped to the end of the range, and the listener is told the clamped 10, not 20.
    slider.setValue(20);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    click({-50, 0});
    // The slider reaches from -100 to 100, so x = -50 is a quarter of the way: 0.25 * 10 = 2.5.
    // The fill then covers a quarter of 200.
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    EXPECT_EQ(values, (std::vector<float>{10, 2.5f}));
    EXPECT_FLOAT_EQ(fill.transform().rect().size.x, 50) << "the fill reaches the value";
}

TEST_F(Controls_, DropdownsOpenAboveEverythingAndPick) {
    Object& o = box("Choice", nullptr, {0, 0}, {200, 50});
    o.addComponent<Image>();
    auto& caption = box("Caption", &o, {0, 0}, {200, 50}).addComponent<Text>();
    Object& list = box("Template", &o, {0, -100}, {200, 150});
    list.addComponent<Image>();
    Object& item = box("Item", &list, {0, 50}, {200, 40});
    item.addComponent<Image>();
    item.addComponent<Toggle>();
    box("Label", &item, {0, 0}, {200, 40}).addComponent<Text>();
    // The cover hides the area from y = -430 to -30, where the open list will appear. As a later
    // sibling it would win there if the list were drawn in plain tree order.
    box("Cover", nullptr, {0, -230}, {400, 400}).addComponent<Image>();  // Drawn later than the dropdown.
    auto& dropdown = o.addComponent<Dropdown>();
    dropdown.setTemplate(&list);
    dropdown.setCaptionText(&caption);
    dropdown.addOptions({"One", "Two", "Three"});
    std::vector<int> picks;
    dropdown.onValueChanged().addListener([&](int v) { picks.push_back(v); });
    frame();
    // The template is hidden once the dropdown is running; it serves as the pattern for the list
    // that opens.
    EXPECT_FALSE(list.activeSelf());
    EXPECT_EQ(caption.text(), "One");

    click({0, 0});
    ASSERT_TRUE(dropdown.isExpanded());
    // Entries are named by their index from 0 and their text, so the third option is number 2.
    Object* third = dropdown.list()->findChild("Item 2: Three");
    ASSERT_NE(third, nullptr);
    const glm::vec2 at(third->transform().position());
    EXPECT_EQ(EventSystem::clickTargetAt(screen(at)), third) << "the list lies over the cover";
    click(at);
    EXPECT_EQ(picks, (std::vector<int>{2}));
    EXPECT_EQ(caption.text(), "Three");
    EXPECT_FALSE(dropdown.isExpanded());

    click({0, 0});
    click({500, 300});  // Beside the list: it closes, nothing changes.
    EXPECT_FALSE(dropdown.isExpanded());
    // Closing without a choice sends no report, not even one with the old value.
    EXPECT_EQ(picks.size(), 1u);
}

}  // namespace
}  // namespace uitest
