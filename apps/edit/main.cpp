// tanks-edit: the map editing tool in a window.
//
//   tanks-edit [--map N] [--new]
//
// Opens map N from its file (or, with --new, a fresh grid built from the scene's walls,
// keeping the file's spawn points and items) and edits it until the window closes.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "frontend/DisplayCheck.h"
#include "frontend/SdlSession.h"
#include "frontend/editor/EditorApp.h"

namespace {

// The game beside this program: what "Play" starts.
std::filesystem::path GameBesideUs() {
    std::array<char, 4096> buffer{};
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    const std::filesystem::path self =
        n > 0 ? std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(n)))
              : std::filesystem::path("tanks-edit");
    return self.parent_path() / "tanks";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"tanks-edit: the map editor of Tanks"};
    cli.set_version_flag("--version", std::string("tanks-edit ") + TANKS_VERSION);
    tanks::frontend::EditorApp::Options options;
    cli.add_option("--map", options.map, "Map number (default 0)")->check(CLI::Range(0, 7));
    cli.add_flag("--new", options.isNew, "Start from a fresh grid built from the scene's walls");
    CLI11_PARSE(cli, argc, argv);

    if (!tanks::frontend::HasUsableDisplay(tanks::frontend::DisplayEnvironment::FromProcess())) {
        std::cerr
            << "tanks-edit: no display found (set DISPLAY, or SDL_VIDEODRIVER=dummy for "
               "tests); tanks-sim maps and tanks-sim render check and draw maps without one\n";
        return 1;
    }
    std::string error;
    auto sdl =
        tanks::frontend::SdlSession::Start(tanks::frontend::SdlSession::kWindowSubsystems, &error);
    if (!sdl) {
        std::cerr << "tanks-edit: " << error << "\n";
        return 1;
    }
    options.gameProgram = GameBesideUs();
    auto app = tanks::frontend::EditorApp::Open(options, &error);
    if (!app) {
        std::cerr << "tanks-edit: " << error << "\n";
        return 1;
    }
    return app->Run();
}
