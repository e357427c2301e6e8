#pragma once
#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/InputField.h"

namespace ui {

/// An input field that a browser build would edit in a text dialog of the page (a prompt, an overlay, or an overlay
/// over the field). Here it edits in place exactly as the plain input field does; the dialog settings are kept so that
/// the same templates serve every build.
class WebGLNativeInputField : public engine::InputField {
public:
    enum class EDialogType { PromptPopup = 0, OverlayHtml = 1, OverlayHtmlRelativePosition = 2 };

    static void describe(engine::Type<WebGLNativeInputField>& type);

    std::string m_DialogTitle = "Input Text";
    std::string m_DialogOkBtn = "OK";
    std::string m_DialogCancelBtn = "Cancel";
    EDialogType m_DialogType = EDialogType::OverlayHtml;
    engine::Color m_colorBg{1, 1, 1, 1};
};

}  // namespace ui
