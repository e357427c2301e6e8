#pragma once

#include <filesystem>
#include <string>

namespace pack {

struct PackOptions {
    std::filesystem::path content;
    std::filesystem::path out;
    int jobs = 1;
    bool quiet = false;
};

/// What a run did, for the summary line and the tests.
struct PackReport {
    int bundles = 0;
    int bundlesBuilt = 0;  // Bundles not taken from the cache.
    int pictures = 0;
    int picturesRendered = 0;
    int sounds = 0;
    int soundsRendered = 0;
    int tables = 0;
    int videos = 0;
    int videosMade = 0;  // Videos not taken from the cache.
};

/// Packs a content folder into `out/app` and `out/host` (docs/content.md, docs/architecture.md). Throws PackError with
/// a one-line message on any fault of the content.
PackReport packContent(const PackOptions& options);

}  // namespace pack
