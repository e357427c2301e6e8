#include "app/Client.h"

#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/platform/Paths.h"

namespace app {

namespace {

std::filesystem::path programDir() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

void addClientOptions(CLI::App& cli, ClientOptions& options) {
    cli.add_option("--home", options.home, "keep settings and saves under DIR/config and DIR/data")->type_name("DIR");
    cli.add_option("--packed", options.packed, "the packed content (marlowen-pack's output folder)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
}

std::filesystem::path defaultPackedDir() {
    const std::filesystem::path dir = programDir();
    std::error_code ec;
    if (std::filesystem::is_directory(dir / "packed" / "app", ec)) return dir / "packed";
    return dir.parent_path() / "packed";
}

std::optional<ClientSetup> prepareClient(const ClientOptions& options, std::string* error) {
    if (!options.home.empty()) engine::platform::Paths::setHome(options.home);
    auto settings = Settings::load(engine::platform::Paths::settingsFile(), error);
    if (!settings) return std::nullopt;
    settings->protection.apply();
    ClientSetup setup{.settings = *settings};
    setup.app.packed = options.packed.empty() ? defaultPackedDir() : std::filesystem::absolute(options.packed);
    setup.app.window.size = settings->window;
    setup.app.window.fullscreen = settings->fullscreen;
    setup.app.sound = settings->sound;
    return setup;
}

}  // namespace app
