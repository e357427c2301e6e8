#include "ui/input/WebGLNativeInputField.h"

#include "engine/scene/Type.h"

namespace ui {

void WebGLNativeInputField::describe(engine::Type<WebGLNativeInputField>& type) {
    type.base<engine::InputField>()
        .field("m_DialogTitle", &WebGLNativeInputField::m_DialogTitle)
        .field("m_DialogOkBtn", &WebGLNativeInputField::m_DialogOkBtn)
        .field("m_DialogCancelBtn", &WebGLNativeInputField::m_DialogCancelBtn)
        .field("m_DialogType", &WebGLNativeInputField::m_DialogType)
        .field("m_colorBg", &WebGLNativeInputField::m_colorBg);
}

}  // namespace ui
