// The partner selector: options kept by their players' ids (two may show one nickname), marks, and the sort that
// puts marked options first without moving the selection.
#include <gtest/gtest.h>

#include "../../ui/common/WidgetWorld.h"
#include "engine/scene/Type.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "social/SocialTypes.h"
#include "social/chat/DropdownWithMark.h"
#include "testkit/LogCapture.h"

using namespace widgettest;
using Social::DropdownWithMark;

namespace {

// Builds a dropdown with a caption and the selector on one object, and records each value the
// dropdown reports, so a test can tell a real change from a repeated selection.
class Selector : public WidgetWorld {
protected:
    static void SetUpTestSuite() {
        // This function hides the base's function of the same name, so the base's registrations
        // run only because they are called here.
        WidgetWorld::SetUpTestSuite();
        Social::registerSocialTypes();
    }
    Selector() {
        Object& o = box("Selector", nullptr, {0, 0}, {300, 50});
        dropdown = &o.addComponent<Dropdown>();
        caption = &box("Caption", &o, {0, 0}, {300, 50}).addComponent<Text>();
        dropdown->setCaptionText(caption);
        selector = &o.addComponent<DropdownWithMark>();
        selector->configure({{"t", "mark"}, mark}, {{"t", "no-mark"}, noMark});
        dropdown->onValueChanged().addListener(base::Callback<int>(m_life, [this](int v) { changes.push_back(v); }));
    }
    // Lists the options in their current order, with a star after each marked one, as in "Al*".
    std::vector<std::string> order() const {
        std::vector<std::string> texts;
        for (const auto& o : dropdown->options()) texts.push_back(o.m_text + (selector->isMarked(o) ? "*" : ""));
        return texts;
    }

    // The sprites are made by member initialisers, so they exist when the constructor's body
    // passes them to configure().
    std::shared_ptr<gfx::Sprite> mark = glyph("mark", 20), noMark = glyph("no-mark", 20);
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    DropdownWithMark* selector = nullptr;
    std::vector<int> changes;
    // Declared last and so destroyed first: the listener bound to it captures this object and
    // writes to the list above.
    base::Lifetime m_life;
};

TEST_F(Selector, MarkedOptionsSortFirstAndTheSelectionStaysPut) {
    selector->AutoSortList = true;
    selector->AddOption("2", "Bea", false);
    selector->AddOption("1", "Al", true);
    selector->AddOption("3", "Cy", true);
    EXPECT_EQ(order(), (std::vector<std::string>{"Al*", "Cy*", "Bea"}));
    EXPECT_EQ(selector->SelectOption("3"), 1);
    EXPECT_EQ(caption->text(), "Cy");
    // Al loses its mark and drops behind Cy, the only one still marked, but stays ahead of Bea.
    // Index 1, where Cy stood, now holds Al.
    selector->SetOptionMark("1", false);
    EXPECT_EQ(order(), (std::vector<std::string>{"Cy*", "Al", "Bea"}));
    EXPECT_EQ(dropdown->value(), 1) << "the index stays, though another option stands there now";
    EXPECT_EQ(caption->text(), "Cy") << "and so does the caption, until the next selection";
}

TEST_F(Selector, TwoPartnersWithOneNicknameAreTwoOptions) {
    testkit::LogCapture log;
    selector->AddOption("900003", "Mia", false);
    selector->AddOption("900008", "Mia", true);
    // The id is already listed, so the option is refused with a log line. The refused call also
    // leaves the existing mark as it was, although it passes false.
    selector->AddOption("900008", "Mia", false);
    EXPECT_EQ(dropdown->options().size(), 2u);
    EXPECT_TRUE(log.contains("Option Can't ADD"));
    // Automatic sorting is not switched on in this test, so the marked option keeps its place at
    // index 1.
    EXPECT_EQ(selector->SelectOption("900008"), 1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(selector->SelectOption("900008"), 1);
    EXPECT_EQ(changes, (std::vector<int>{1})) << "no change, no report";
    // An unknown id returns −1 and leaves the selection where it was.
    EXPECT_EQ(selector->SelectOption("555"), -1);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_TRUE(selector->isMarked(*selector->FindOptionData("900008")));
    EXPECT_FALSE(selector->isMarked(*selector->FindOptionData("900003")));
}

}  // namespace
