// The game: opens the window on the start-up screen and runs until the window closes.
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/Client.h"

int main(int argc, char** argv) {
    CLI::App cli{"Marlowen, a social slot-machine game played for in-game coins."};
    app::ClientOptions options;
    app::addClientOptions(cli, options);
    // A player's game follows the wall clock, so a slow download or bundle never holds a frame on screen; exact
    // 1/30 s frames that wait for every transfer are for repeating a run frame by frame.
    bool stepped = false;
    bool realTime = false;
    auto* steppedFlag = cli.add_flag("--stepped", stepped,
                                     "advance exactly 1/30 s a frame, each frame waiting for the loads in flight");
    cli.add_flag("--real-time", realTime, "follow the wall clock (the default)")->excludes(steppedFlag);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::fprintf(stderr, "marlowen: %s (%s --help lists the options)\n", e.what(), argv[0]);
        return 2;
    }

    std::string error;
    auto setup = app::prepareClient(options, &error);
    if (!setup) {
        std::fprintf(stderr, "marlowen: %s\n", error.c_str());
        return 1;
    }
    setup->app.clock = stepped ? engine::ClockMode::Stepped : engine::ClockMode::RealTime;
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
