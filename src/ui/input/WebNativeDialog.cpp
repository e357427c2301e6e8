#include "ui/input/WebNativeDialog.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace ui {

namespace {

/// A channel of 0..1 as the byte a page colour takes (half up, as colour pickers round).
int channelByte(float value) {
    return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string WebNativeDialog::OpenNativeStringDialog(const std::string& /*title*/, const std::string& defaultValue) {
    return defaultValue;
}

void WebNativeDialog::SetUpOverlayDialog(const std::string& /*title*/, const std::string& /*defaultValue*/,
                                         const std::string& /*okBtnText*/, const std::string& /*cancelBtnText*/) {}

bool WebNativeDialog::IsOverlayDialogActive() {
    return false;
}

bool WebNativeDialog::IsOverlayDialogCanceled() {
    return false;
}

std::string WebNativeDialog::GetOverlayDialogValue() {
    return {};
}

void WebNativeDialog::SetUpRelativePositionOverlayDialog(const std::string& /*defaultValue*/, int /*fontSize*/,
                                                         int /*width*/, int /*height*/,
                                                         const std::string& /*fontColor*/,
                                                         const std::string& /*bgColor*/, int /*x*/, int /*y*/) {}

bool WebNativeDialog::IsRelativePositionOverlayDialogActive() {
    return false;
}

bool WebNativeDialog::IsRelativePositionOverlayDialogCanceled() {
    return false;
}

std::string WebNativeDialog::GetRelativePositionOverlayDialogValue() {
    return {};
}

std::string WebNativeDialog::getColorToString(const engine::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}", channelByte(color.r), channelByte(color.g), channelByte(color.b));
}

}  // namespace ui
