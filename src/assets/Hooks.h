#pragma once
#include <string>

#include "assets/ELoadType.h"
#include "base/Callback.h"
#include "base/Event.h"

namespace assets {

/// What the downloads and loaders need of the folders built on them. `src/app` connects them.
struct Hooks {
    /// A numbered system message with one OK button, at the highest priority and on every scene: a download or a
    /// bundle failed. `ok` runs when the player presses OK. Equal requests while one is shown merge into that box.
    base::Event<int, base::Callback<>> showSystemMessage;
    /// The loading overlay of a kind (`ELoadType::NONE` shows nothing).
    base::Event<ELoadType> showLoading;
    /// The overlay's download progress, 0 to 1.
    base::Event<float> setDownloadProgress;
    /// The game number of the machine being entered or played (the lobby map's current game); 0 outside games.
    base::Query<int> currentGameNumber{0};

    // Start-up and the files after login.
    /// A numbered system message with one OK button, shown over everything on every scene without priority: the
    /// version list or a data file failed (2008), the application is old (2), files are missing (1136). The text
    /// fills the message's "{0}".
    base::Event<int, std::string, base::Callback<>> showFileMessage;
    /// Removes the loading overlay.
    base::Event<> cancelLoading;
    /// The overlay that counts downloaded files, with their total; one more file done; let it go.
    base::Event<int> showSchedule;
    base::Event<> countScheduleFile;
    base::Event<> releaseSchedule;
};

Hooks& hooks();  // One per process.

}  // namespace assets
