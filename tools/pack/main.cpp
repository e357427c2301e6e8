// marlowen-pack: turns the text sources of content/ into the packed bundles, tables, manifest and version list.

#include <fluidsynth.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "Error.h"
#include "Packer.h"
#include "Preview.h"

namespace {

constexpr const char* kUsage =
    "usage: marlowen-pack --content DIR --out DIR [-j N] [--quiet]\n"
    "\n"
    "Packs the content sources of DIR (see docs/content.md) into OUT/app (files packed in the application) and\n"
    "OUT/host (what the asset host serves). Work already done is kept in OUT/.cache and reused.\n"
    "\n"
    "  --content DIR  the content folder (bundle folders with bundle.yaml, tables/, fonts.yaml)\n"
    "  --out DIR      where to write app/, host/ and the cache\n"
    "  -j N           render and pack with N threads (default: all cores)\n"
    "  --quiet        print nothing on success\n"
    "  --preview BUNDLE=FILE.png  after packing, draw that bundle's main at 1280 x 720 (a look, not the game)\n"
    "  --help         this text\n";

// Exits with 2, while a failed run returns 1, so a script can tell a wrong command line from a
// pack that failed.
[[noreturn]] void usageError(const std::string& message) {
    std::cerr << "marlowen-pack: " << message << " (see --help)\n";
    std::exit(2);
}

int jobCount(const std::string& n) {
    char* end = nullptr;
    long jobs = std::strtol(n.c_str(), &end, 10);
    // The test of *end refuses trailing text such as '4x'. A number too big for long comes back as
    // the largest or smallest long, so the range test refuses it as well.
    if (n.empty() || *end || jobs < 1 || jobs > 256) usageError("-j needs a number from 1 to 256, not '" + n + "'");
    return static_cast<int>(jobs);
}

// Filled by parse and read by main once packing is done. The option may be repeated, and the
// pictures are drawn in the order given.
std::vector<std::pair<std::string, std::string>> previews;  // Bundle and picture file, from --preview.

pack::PackOptions parse(int argc, char** argv) {
    pack::PackOptions options;
    // hardware_concurrency may return 0 when the count is unknown; max keeps at least one thread.
    options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read a value as an
        // option. What looks like an option is taken too: '--out --quiet' names the folder
        // '--quiet'.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usageError(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else if (arg == "--content") {
            options.content = value();
        } else if (arg == "--out") {
            options.out = value();
        } else if (arg == "-j" || arg == "--jobs") {
            options.jobs = jobCount(value());
        } else if (arg.starts_with("-j") && arg.size() > 2) {
            // The number joined to the option: '-j8' passes '8'. The case above has caught the
            // form with a space.
            options.jobs = jobCount(arg.substr(2));
        } else if (arg == "--preview") {
            std::string v = value();
            size_t eq = v.find('=');
            // Splits at the first '=': 'menu=a=b.png' gives bundle 'menu' and file 'a=b.png'.
            // '=b.png' and 'menu=' are refused.
            if (eq == std::string::npos || eq == 0 || eq + 1 == v.size()) usageError("--preview needs BUNDLE=FILE.png");
            previews.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else {
            usageError("unknown option '" + arg + "'");
        }
    }
    if (options.content.empty()) usageError("--content is missing");
    if (options.out.empty()) usageError("--out is missing");
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    pack::PackOptions options = parse(argc, argv);
    // Null in place of a log function silences FluidSynth at that level. It is set before
    // packContent starts its work.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    auto start = std::chrono::steady_clock::now();
    try {
        pack::PackReport r = pack::packContent(options);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!options.quiet) {
            std::cout << "packed " << r.bundles << " bundles (" << r.bundlesBuilt << " rebuilt), " << r.pictures
                      << " pictures (" << r.picturesRendered << " rendered), " << r.sounds << " sounds ("
                      << r.soundsRendered << " rendered), " << r.videos << " videos (" << r.videosMade << " made), "
                      << r.tables << " tables in " << seconds << " s\n";
        }
        // Previews get the output folder, so they follow packContent. They run under --quiet too,
        // and a failure here returns 1 although packing has finished.
        for (const auto& [bundle, file] : previews) pack::writePreview(options.out, bundle, file);
    } catch (const pack::PackError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "marlowen-pack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
