#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

/// Opens an http or https address in the desktop's browser by running `xdg-open` with the address as its one
/// argument (no shell is involved). Other schemes, and addresses with blanks or control characters, are refused.
/// Returns whether the opener was started; false with a warning logged otherwise.
bool openAddress(std::string_view address);

/// Whether `openAddress` would take the address.
bool isOpenableAddress(std::string_view address);

/// Whether this desktop can open addresses at all: `xdg-open` is found on the PATH (or a test's launcher stands in
/// for it). Where it cannot, a control that opens one is better hidden than left doing nothing.
bool canOpenAddresses();

/// Tests and tools replace how the opener runs: the function gets the argument vector and says whether it started.
using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;
void setLauncher(Launcher launcher);  // an empty one restores the real launcher

/// Quiets the GL, EGL and sound libraries' own logs (LIBGL_DEBUG, EGL_LOG_LEVEL, ALSOFT_LOGLEVEL), each unless the
/// environment already asks for a level, which stays. The environment must not change while another thread reads
/// it (the time functions do, inside the bundle loader's zip reader): the client calls this before it starts any
/// thread of its own, and a later call finds every level set and writes nothing. The levels stay for the process.
void quietLibraryLogs();

/// Asks the main loop to end after the current frame. Any thread.
void requestQuit();
bool quitRequested();
void clearQuitRequest();

}  // namespace engine::platform
