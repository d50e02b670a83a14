/*
 * Turns resource paths into files and files into text. LoadText checks DataDir, asks Find for the
 * file and passes it to ReadFile; Find tries the user's folder first and then the data folder,
 * both through FindIn. The only state kept is the override set by SetDataDir, guarded by DirMutex.
 * Nothing else is cached, so the environment and the disk are looked at afresh on each call. A
 * missing folder or file travels back as an empty path or no value, which LoadText turns into a
 * message.
 */
#include "platform/Resources.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace tanks {
namespace fs = std::filesystem;

namespace {

// A function-local static, so the mutex exists at its first use even during static initialization.
// It is not recursive: code that holds it must not call DataDir or SetDataDir.
std::mutex& DirMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<fs::path>& OverrideDir() {
    static std::optional<fs::path> dir;
    return dir;
}

bool IsDir(const fs::path& p) {
    std::error_code ec;
    // The error_code form makes a missing or unreadable path count as false instead of throwing.
    return !p.empty() && fs::is_directory(p, ec);
}

fs::path ExecutableDir() {
    std::array<char, 4096> buffer{};
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    // readlink adds no terminating zero and returns the length, so the string below is built from
    // n.
    if (n <= 0)
        return {};
    return fs::path(std::string(buffer.data(), static_cast<std::size_t>(n))).parent_path();
}

// TANKS_DATA when it is set (an empty value counts as unset).
const char* DataEnv() {
    const char* env = std::getenv("TANKS_DATA");
    return env != nullptr && *env != '\0' ? env : nullptr;
}

// TANKS_DATA chose the data folder; one that names no folder is an error, not passed over.
bool ChosenByEnvironment() {
    return DataEnv() != nullptr;
}

fs::path SearchDataDir() {
    if (const char* env = DataEnv())
        return IsDir(env) ? fs::path(env) : fs::path();
    // For /opt/tanks/bin/tanks this tries /opt/tanks/bin/data, then /opt/tanks/share/tanks.
    fs::path exeDir = ExecutableDir();
    if (fs::path beside = exeDir / "data"; IsDir(beside))
        return beside;
    // An installed program lives in PREFIX/bin and its content in PREFIX/share/tanks.
    if (fs::path installed = exeDir.parent_path() / "share" / "tanks"; IsDir(installed))
        return installed;
#ifdef TANKS_DATA_DIR
    if (IsDir(TANKS_DATA_DIR))
        return TANKS_DATA_DIR;
#endif
    return {};
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The file `resourcePath` names under `root`, with or without its extension.
std::optional<fs::path> FindIn(const fs::path& root, std::string_view resourcePath) {
    fs::path base = root / fs::path(std::string(resourcePath));
    if (IsFile(base))
        return base;
    for (const char* ext : {".xml", ".txt", ".json"}) {
        fs::path candidate = base;
        // Adds to the name and replaces nothing: "Map/3" becomes "Map/3.xml", and "a.b" becomes
        // "a.b.xml".
        candidate += ext;
        if (IsFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

// The user's folder when it is read before the data folder, else empty.
fs::path ShadowingUserDir() {
    {
        std::lock_guard lock(DirMutex());
        if (OverrideDir())
            return {};
    }
    return ChosenByEnvironment() ? fs::path() : Resources::UserDataDir();
}

}  // namespace

fs::path Resources::UserDataDir() {
    // A relative XDG_DATA_HOME is passed over like an unset one, so HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg != nullptr && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "tanks";
    if (const char* home = std::getenv("HOME"); home != nullptr && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "tanks";
    return {};
}

bool Resources::IsWritableFolder(const fs::path& dir) {
    // Creating a file in a folder takes both write and search permission on it, hence both flags.
    return IsDir(dir) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

fs::path Resources::DataDir() {
    std::lock_guard lock(DirMutex());
    if (OverrideDir())
        return *OverrideDir();
    return SearchDataDir();
}

std::string Resources::DataDirProblem() {
    if (!DataDir().empty())
        return {};
    // An override is never empty, so an empty DataDir means the search failed; with TANKS_DATA
    // set, that happens only when it names no folder.
    if (const char* env = DataEnv())
        return std::string("TANKS_DATA names \"") + env + "\", which is not a folder";
    return "no data folder found beside " + ExecutableDir().string() +
           " (TANKS_DATA names another)";
}

void Resources::SetDataDir(fs::path dir) {
    std::lock_guard lock(DirMutex());
    // Only non-empty paths are stored, which DataDirProblem counts on. The folder is not checked
    // here, so a wrong one shows up later as resources not found.
    if (dir.empty()) {
        OverrideDir().reset();
    } else {
        OverrideDir() = std::move(dir);
    }
}

std::optional<fs::path> Resources::Find(std::string_view resourcePath) {
    if (resourcePath.empty())
        return std::nullopt;
    // An empty path from ShadowingUserDir fails IsDir and skips this step. A file missing from the
    // user's folder is no failure; the search goes on below.
    if (fs::path user = ShadowingUserDir(); IsDir(user)) {
        if (std::optional<fs::path> mine = FindIn(user, resourcePath))
            return mine;
    }
    fs::path root = DataDir();
    if (root.empty())
        return std::nullopt;
    return FindIn(root, resourcePath);
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error != nullptr)
            *error = "resource \"" + std::string(resourcePath) + "\": " + why;
        return std::nullopt;
    };
    // Checked before Find so that a missing data folder gets its own explanation.
    fs::path root = DataDir();
    if (root.empty())
        return fail(DataDirProblem());
    std::optional<fs::path> file = Find(resourcePath);
    if (!file)
        return fail("not found in " + root.string());
    std::optional<std::string> text = ReadFile(*file);
    if (!text)
        return fail("cannot read " + file->string());
    return text;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    // A regular file in one read of the size it has now; anything else, and whatever a
    // file that grows meanwhile holds beyond that size, as it comes.
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) {
        std::uintmax_t size = fs::file_size(file, ec);
        if (!ec && size > 0) {
            text.resize(static_cast<std::size_t>(size));
            in.read(text.data(), static_cast<std::streamsize>(size));
            // Keeps only what was really read: a file that shrank from 100 to 60 bytes since
            // file_size leaves 60, not 40 zero bytes at the end.
            text.resize(static_cast<std::size_t>(in.gcount()));
        }
    }
    // A short read sets eof and leaves nothing to fetch. A full read stops without eof, so any
    // further bytes are picked up here, as is the whole content of a file that reports size 0.
    if (!in.eof() && !in.bad()) {
        std::ostringstream rest;
        rest << in.rdbuf();
        text += std::move(rest).str();
    }
    if (in.bad())
        return std::nullopt;
    return text;
}

}  // namespace tanks
