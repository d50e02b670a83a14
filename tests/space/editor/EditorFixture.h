#pragma once
// A private copy of the shipped maps and scenes for tests that edit and save maps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "space/editor/MapManager.h"

namespace tanks::test {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        static int counter = 0;
        const fs::path shipped = Resources::DataDir();
        ASSERT_FALSE(shipped.empty());
        folder = fs::temp_directory_path() /
                 ("tanks-edit-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(shipped / "Map", folder / "Map", fs::copy_options::recursive);
        fs::copy(shipped / "Scene", folder / "Scene", fs::copy_options::recursive);
        Resources::SetDataDir(folder);
    }
    void TearDown() override {
        Resources::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::unique_ptr<MapManager> Open(int map, bool isNew = false) {
        std::string error;
        auto tool = MapManager::Open(map, isNew, &error);
        EXPECT_TRUE(tool) << error;
        return tool;
    }
    // The centre of cell (x, y) of the tool's grid.
    static Vector2 Cell(const MapManager& tool, int x, int y) {
        return tool.Map().GetNode(x, y)->worldPosition.XY();
    }

    LogCapture log;
    std::filesystem::path folder;
};

}  // namespace tanks::test
