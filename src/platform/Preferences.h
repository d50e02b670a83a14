#pragma once
// Stored preferences: integers and strings by key, kept between runs.
//
// A store is either in memory only (tests) or backed by one file. A file store reads
// its file when opened; a missing file is a first run (no values), while a file that
// cannot be read or is malformed gives no values and ONE warning naming the file.
// Set* change the values in memory; Flush writes the whole file through a temporary
// file and a rename, so the file on disk is always a complete old or new version.
//
// The game's store lives in the folder DefaultDir(): $TANKS_CONFIG_DIR if set (tests
// and the simulator), else $XDG_CONFIG_HOME/tanks, else ~/.config/tanks.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/PreferencesFormat.h"

namespace tanks {

class Preferences {
public:
    // An in-memory store: nothing is read or written on disk.
    Preferences() = default;
    // A store backed by `file`, read now.
    static std::unique_ptr<Preferences> OpenFile(std::filesystem::path file);

    static std::filesystem::path DefaultDir();
    static std::filesystem::path DefaultFile();  // DefaultDir() / "preferences.txt"

    // The store of the running game: opened on DefaultFile() at first use unless one was
    // installed with SetMain.
    static Preferences& Main();
    // Installs the store Main() returns (null: open DefaultFile() again at next use).
    static void SetMain(std::unique_ptr<Preferences> store);

    bool HasKey(std::string_view key) const;
    // The integer under `key`, or `defaultValue` when there is none (or it is a string).
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // The string under `key`, or `defaultValue` when there is none (or it is an integer).
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to the file. True on success and for an in-memory store; on
    // failure the old file stays as it was, a warning is logged and false is returned.
    bool Flush();

    // The backing file; empty for an in-memory store.
    const std::filesystem::path& File() const { return file; }
    const PreferenceEntries& Entries() const { return entries; }

private:
    void ReadFile();

    std::filesystem::path file;
    PreferenceEntries entries;
};

}  // namespace tanks
