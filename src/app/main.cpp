// The game: opens the window on the start-up screen and runs until the window closes.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/Client.h"

int main(int argc, char** argv) {
    CLI::App cli{"Marlowen, a social slot-machine game played for in-game coins."};
    app::ClientOptions options;
    app::addClientOptions(cli, options);
    bool realTime = false;
    cli.add_flag("--real-time", realTime, "follow the wall clock instead of exact 1/30 s frames");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::fprintf(stderr, "marlowen: %s\n", e.what());
        return 2;
    }

    std::string error;
    auto setup = app::prepareClient(options, &error);
    if (!setup) {
        std::fprintf(stderr, "marlowen: %s\n", error.c_str());
        return 1;
    }
    if (realTime) setup->app.clock = engine::ClockMode::RealTime;
    auto game = app::openClient(*setup, &error);
    if (!game) {
        std::fprintf(stderr, "marlowen: %s\n", error.c_str());
        return 1;
    }
    auto opening = app::startUp(*game, *setup);
    while (!opening->done && !game->quitting()) game->frame();
    if (!opening->error.empty()) {
        std::fprintf(stderr, "marlowen: scene %s: %s\n", opening->name.c_str(), opening->error.c_str());
        return 1;
    }
    return game->run();
}
