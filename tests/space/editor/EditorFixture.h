#pragma once
// A private copy of the shipped maps and scenes for tests that edit and save maps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "DataCopy.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "space/editor/MapManager.h"

namespace tanks::test {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::make_unique<DataCopy>();
        folder = data->Folder();
    }
    void TearDown() override { data.reset(); }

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
    std::unique_ptr<DataCopy> data;
    std::filesystem::path folder;
};

}  // namespace tanks::test
