// The main() of every logic test program: the program keeps its settings, and its user
// data folder, in a fresh temporary folder removed when it ends, so a test program run
// directly (not through ctest) never reads or writes the player's real settings or maps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tanks-tests-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::cerr << "cannot make a temporary settings folder from " << pattern << "\n";
        return 1;
    }
    ::setenv("TANKS_CONFIG_DIR", pattern.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (pattern + "/data-home").c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return result;
}
