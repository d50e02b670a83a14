/*
 * Gives a test its own empty folder under the system's temporary directory and deletes it with
 * everything inside when the object goes out of scope.
 */
#pragma once
// A fresh folder for one test, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace tanks::testing {

class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test programs apart, the counter keeps folders within one
        // program apart.
        path = std::filesystem::temp_directory_path() /
               ("tanks-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have left a folder behind.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // With an error code the removal reports failure without throwing, which would end the
        // program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace tanks::testing
