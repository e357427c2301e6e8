#pragma once
#include <string_view>

namespace ui {

/// Opens a web address in the system's browser. The address often comes from the server (a banner, a message), so
/// only http and https addresses are opened, and never through a shell.
struct OpenLink {
    /// Whether the browser was started; any other address is refused with a warning.
    static bool openURL(std::string_view url);
};

}  // namespace ui
