#pragma once
#include <string>

#include "engine/ui/Color.h"

namespace ui {

/// The text dialog that a browser build opens over the page for an input field. This client runs where the field
/// edits in place, so the dialog never opens: the operations answer as "no dialog" (the default value unchanged, no
/// dialog active or cancelled, empty values), and only the colour text is worked out.
class WebNativeDialog {
public:
    WebNativeDialog() = delete;

    /// The entered text; here the default, since no dialog opens.
    static std::string OpenNativeStringDialog(const std::string& title, const std::string& defaultValue);
    static void SetUpOverlayDialog(const std::string& title, const std::string& defaultValue,
                                   const std::string& okBtnText, const std::string& cancelBtnText);
    static bool IsOverlayDialogActive();
    static bool IsOverlayDialogCanceled();
    static std::string GetOverlayDialogValue();
    /// An overlay placed over the field: its text, size, place and colours (`getColorToString`).
    static void SetUpRelativePositionOverlayDialog(const std::string& defaultValue, int fontSize, int width, int height,
                                                   const std::string& fontColor, const std::string& bgColor, int x,
                                                   int y);
    static bool IsRelativePositionOverlayDialogActive();
    static bool IsRelativePositionOverlayDialogCanceled();
    static std::string GetRelativePositionOverlayDialogValue();
    /// Six upper-case hexadecimal digits, red, green, blue; alpha is left out ("FFFFFF" for white).
    static std::string getColorToString(const engine::Color& color);
};

}  // namespace ui
