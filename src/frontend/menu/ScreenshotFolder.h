#pragma once
// Where the screenshot key saves its pictures: the user's pictures folder
// ($XDG_PICTURES_DIR), else the game's data home ($XDG_DATA_HOME/tanks, else
// ~/.local/share/tanks), each picture under the next free number: tanks-0001.png, ...
#include <filesystem>
#include <optional>
#include <string>

namespace tanks::frontend {

struct FolderEnvironment {
    std::string picturesDir;  // XDG_PICTURES_DIR
    std::string dataHome;     // XDG_DATA_HOME
    std::string home;         // HOME
    static FolderEnvironment FromProcess();
};

// The folder, or none when the environment names none at all.
std::optional<std::filesystem::path> ScreenshotFolder(const FolderEnvironment& env);
// The first "tanks-NNNN.png" in `folder` that does not exist yet.
std::filesystem::path NextScreenshotFile(const std::filesystem::path& folder);

}  // namespace tanks::frontend
