// The browser dialog of input fields: on this client no dialog opens, and the field edits in place.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "ui/input/WebGLNativeInputField.h"
#include "ui/input/WebNativeDialog.h"

namespace {

using ui::WebNativeDialog;

TEST(WebNativeDialog, ColoursAreSixUpperCaseDigitsWithoutAlpha) {
    struct Case {
        engine::Color colour;
        const char* text;
    };
    // Each channel is clamped to 0..1, scaled by 255 and rounded: 0.5 gives 127.5 and so 80 in
    // hex, and 0.0039 gives 0.99 and so 01, where cutting off the fraction would give 00. The last
    // case covers both clamps, 2 to FF and -1 to 00. The differing alphas leave no trace in the
    // text.
    for (const Case& c :
         {Case{{1, 1, 1, 1}, "FFFFFF"}, Case{{0, 0, 0, 0}, "000000"}, Case{{1, 0.5f, 0, 0.2f}, "FF8000"},
          Case{{0.2f, 0.4f, 0.6f, 1}, "336699"}, Case{{2, -1, 0.0039f, 1}, "FF0001"}})
        EXPECT_EQ(WebNativeDialog::getColorToString(c.colour), c.text) << c.text;
}

TEST(WebNativeDialog, WithoutABrowserNoDialogOpens) {
    // The text passed in comes straight back, so a caller keeps its old value. The two set-up
    // calls below leave no state behind either: neither dialog counts as open or cancelled.
    EXPECT_EQ(WebNativeDialog::OpenNativeStringDialog("Nickname", "Lucky_Fox"), "Lucky_Fox");
    WebNativeDialog::SetUpOverlayDialog("Nickname", "Lucky_Fox", "OK", "Cancel");
    WebNativeDialog::SetUpRelativePositionOverlayDialog("Lucky_Fox", 30, 480, 72, "FFFFFF", "1A0A3A", 10, 20);
    EXPECT_FALSE(WebNativeDialog::IsOverlayDialogActive());
    EXPECT_FALSE(WebNativeDialog::IsOverlayDialogCanceled());
    EXPECT_FALSE(WebNativeDialog::IsRelativePositionOverlayDialogActive());
    EXPECT_FALSE(WebNativeDialog::IsRelativePositionOverlayDialogCanceled());
    EXPECT_EQ(WebNativeDialog::GetOverlayDialogValue(), "");
    EXPECT_EQ(WebNativeDialog::GetRelativePositionOverlayDialogValue(), "");

    engine::World world;
    const auto& field = world.createObject("Input").addComponent<ui::WebGLNativeInputField>();
    EXPECT_EQ(field.m_DialogTitle, "Input Text");
    EXPECT_EQ(field.m_DialogType, ui::WebGLNativeInputField::EDialogType::OverlayHtml);
    EXPECT_EQ(WebNativeDialog::getColorToString(field.m_colorBg), "FFFFFF");
}

}  // namespace
