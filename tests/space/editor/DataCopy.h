#pragma once
// A private copy of the shipped maps and scenes, made the data folder for as long as it
// lives, for tests that edit and save maps.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Resources.h"

namespace tanks::test {

class DataCopy {
public:
    DataCopy() {
        namespace fs = std::filesystem;
        static int counter = 0;
        const fs::path shipped = Resources::DataDir();
        folder = fs::temp_directory_path() /
                 ("tanks-edit-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(shipped / "Map", folder / "Map", fs::copy_options::recursive);
        fs::copy(shipped / "Scene", folder / "Scene", fs::copy_options::recursive);
        Resources::SetDataDir(folder);
    }
    ~DataCopy() {
        Resources::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace tanks::test
