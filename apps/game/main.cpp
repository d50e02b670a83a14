// tanks: the game in a window.
#include <CLI/CLI.hpp>

#include "GameApp.h"
#include "GameOptions.h"

int main(int argc, char** argv) {
    CLI::App app{"tanks: top-down tank battles"};
    app.set_version_flag("--version", std::string("tanks ") + TANKS_VERSION);
    tanks::game::GameOptions options;
    tanks::game::AddGameOptions(app, options);
    // The macro returns from main by itself for --help, --version or a refused option, so RunGame
    // only sees options that parsed.
    CLI11_PARSE(app, argc, argv);
    return tanks::game::RunGame(options);
}
