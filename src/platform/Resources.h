#pragma once
// Text resources by path ("Map/3") from the game's data folder.
//
// The data folder is, in order: the folder named by the environment variable
// TANKS_DATA; a folder `data` beside the running executable; `../share/tanks` from the
// executable's folder (an installed program); the source tree's data folder when the
// build defines TANKS_DATA_DIR. A TANKS_DATA that names no folder is an error (no data
// folder), never passed over for another. A resource path names a file under it, with or
// without its extension (".xml", ".txt", ".json" are tried in that order).
// A missing resource is a result (no value), never a crash.
//
// Maps the editor saved for this user (in UserDataDir(), when the shipped data folder
// cannot be written) are read before the shipped ones: Find looks there first, unless
// TANKS_DATA or SetDataDir chose the data folder, which is then read as it stands.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tanks {

class Resources {
public:
    // The data folder in use; empty when none was found.
    static std::filesystem::path DataDir();
    // Why there is no data folder, for messages; empty when there is one.
    static std::string DataDirProblem();
    // Uses `dir` from now on (tests and tools); an empty path goes back to the search.
    static void SetDataDir(std::filesystem::path dir);
    // The user's own data folder: $XDG_DATA_HOME/tanks, else ~/.local/share/tanks; empty
    // when neither variable gives an absolute path.
    static std::filesystem::path UserDataDir();
    // Whether this process may create files in `dir` (an existing folder).
    static bool IsWritableFolder(const std::filesystem::path& dir);

    // The file a resource path names, if it exists.
    static std::optional<std::filesystem::path> Find(std::string_view resourcePath);
    // The whole text of a resource. On failure gives no value and, if `error` is given,
    // a message naming the resource and what went wrong.
    static std::optional<std::string> LoadText(std::string_view resourcePath,
                                               std::string* error = nullptr);

    // Reads a whole file; no value when it cannot be opened or read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
};

}  // namespace tanks
