/*
 * Holds the values in memory and touches the disk at two points: OpenFile loads them once and
 * Flush writes them all back. A failed read ends in a warning and an empty store, so the getters
 * return their callers' defaults. An empty path marks a store that lives in memory only.
 */
#include "platform/Preferences.h"

#include <cstdlib>
#include <mutex>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace tanks {
namespace fs = std::filesystem;

namespace {

std::unique_ptr<Preferences>& MainStore() {
    static std::unique_ptr<Preferences> store;
    return store;
}

// A variable set to an empty string counts as not set; otherwise an empty XDG_CONFIG_HOME would
// give the relative path "tanks".
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::unique_ptr<Preferences> Preferences::OpenFile(fs::path file) {
    auto store = std::make_unique<Preferences>();
    store->file = std::move(file);
    store->ReadFile();
    return store;
}

void Preferences::ReadFile() {
    std::error_code ec;
    // exists is false both for a missing file and when the check itself fails. Only a missing file
    // leaves ec clear, so a failed check goes on to the read below.
    if (!fs::exists(file, ec) && !ec)
        return;  // first run: no values yet
    std::optional<std::string> text = Resources::ReadFile(file);
    // A directory is refused here whatever the read returned.
    if (!text || fs::is_directory(file, ec)) {
        Log::Warning("preferences " + file.string() + ": cannot be read; using defaults");
        return;
    }
    std::string error;
    std::optional<PreferenceEntries> parsed = PreferencesFormat::Read(*text, &error);
    if (!parsed) {
        Log::Warning("preferences " + file.string() + ": " + error + "; using defaults");
        return;
    }
    // Reached only when the whole text parsed, so a malformed file leaves no partial set of
    // values.
    entries = std::move(*parsed);
}

fs::path Preferences::DefaultDir() {
    if (const char* dir = NonEmptyEnv("TANKS_CONFIG_DIR"))
        return dir;
    if (const char* xdg = NonEmptyEnv("XDG_CONFIG_HOME"))
        return fs::path(xdg) / "tanks";
    if (const char* home = NonEmptyEnv("HOME"))
        return fs::path(home) / ".config" / "tanks";
    return fs::current_path() / ".tanks";
}

fs::path Preferences::DefaultFile() {
    return DefaultDir() / "preferences.txt";
}

Preferences& Preferences::Main() {
    if (!MainStore())
        MainStore() = OpenFile(DefaultFile());
    return *MainStore();
}

void Preferences::SetMain(std::unique_ptr<Preferences> store) {
    // Destroys the store that was installed before, so references obtained from Main must not be
    // kept across this call.
    MainStore() = std::move(store);
}

bool Preferences::HasKey(std::string_view key) const {
    return entries.find(key) != entries.end();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    auto it = entries.find(key);
    if (it == entries.end())
        return defaultValue;
    // get_if gives null when the value has the other type, so a mismatch reads as the default
    // instead of throwing.
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = entries.find(key);
    if (it == entries.end())
        return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    // A key has one value: an integer set over a string replaces it, type included.
    entries.insert_or_assign(std::string(key), value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    entries.insert_or_assign(std::string(key), std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = entries.find(key);
    if (it != entries.end())
        entries.erase(it);
}

void Preferences::DeleteAll() {
    entries.clear();
}

bool Preferences::Flush() {
    if (file.empty())
        return true;
    std::string error;
    // A failed write leaves the entries in memory, so a later Flush can try again.
    if (WriteFileAtomically(file, PreferencesFormat::Write(entries), &error))
        return true;
    Log::Warning("preferences not saved: " + error);
    return false;
}

}  // namespace tanks
