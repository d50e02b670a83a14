/*
 * Picks the screenshot folder from environment values passed in as plain data, and finds an unused
 * file name in it without creating anything.
 */
#include "frontend/menu/ScreenshotFolder.h"

#include <cstdio>
#include <cstdlib>

namespace tanks::frontend {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // A std::string cannot be built from null, so an unset variable becomes empty and counts the
    // same as one set to nothing.
    return value != nullptr ? value : "";
}

}  // namespace

FolderEnvironment FolderEnvironment::FromProcess() {
    return {Variable("XDG_PICTURES_DIR"), Variable("XDG_DATA_HOME"), Variable("HOME")};
}

std::optional<std::filesystem::path> ScreenshotFolder(const FolderEnvironment& env) {
    if (!env.picturesDir.empty())
        return std::filesystem::path(env.picturesDir);
    if (!env.dataHome.empty())
        return std::filesystem::path(env.dataHome) / "tanks";
    if (!env.home.empty())
        return std::filesystem::path(env.home) / ".local" / "share" / "tanks";
    return std::nullopt;
}

std::filesystem::path NextScreenshotFile(const std::filesystem::path& folder) {
    std::error_code error;
    // Gaps are filled: with 0001 and 0003 present the result is 0002. Past 9999 the number simply
    // grows wider, which the buffer has room for.
    for (int number = 1;; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "tanks-%04d.png", number);
        std::filesystem::path file = folder / name;
        if (!std::filesystem::exists(file, error))
            return file;
    }
}

}  // namespace tanks::frontend
