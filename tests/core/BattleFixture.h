#pragma once
// A small test arena on disk for whole battles: a 20 x 12 field with border walls, two
// walls in the middle 1.5 units apart (a narrow corridor from y -2.5 to 2.5 between
// x -1.5 and x 0), six spawn points per side, two health items and a shotgun item.
// The fixture points the data folder at it for the test and restores it afterwards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/GameSetup.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "scene/BattleScene.h"
#include "space/map/Arena.h"
#include "space/map/SaveLoad.h"
#include "vocabulary/Config.h"

namespace tanks::test {

inline constexpr const char* TestScene = R"(<Scene name="Test Field" lit="False">
  <Grid width="20" height="12" nodeRadius="0.5"/>
  <Floor color="#6b7f4f"/>
  <Walls>
    <Border>
      <Wall x="0" y="6" length="20" rotation="0"/>
      <Wall x="0" y="-6" length="20" rotation="0"/>
      <Wall x="-10" y="0" length="12" rotation="90"/>
      <Wall x="10" y="0" length="12" rotation="90"/>
    </Border>
    <Shape name="middle"><E ax="0" ay="2.5" bx="0" by="-2.5"/></Shape>
    <Shape name="corridor"><E ax="-1.5" ay="2.5" bx="-1.5" by="-2.5"/></Shape>
  </Walls>
</Scene>
)";

inline constexpr const char* TestMap = R"(<Map>
  <Nodes/>
  <BlueSpawn><I x="-8.5" y="4.5"/><I x="-8.5" y="2.5"/><I x="-8.5" y="0.5"/>
    <I x="-8.5" y="-1.5"/><I x="-8.5" y="-3.5"/><I x="-6.5" y="-4.5"/></BlueSpawn>
  <RedSpawn><I x="8.5" y="4.5"/><I x="8.5" y="2.5"/><I x="8.5" y="0.5"/>
    <I x="8.5" y="-1.5"/><I x="8.5" y="-3.5"/><I x="6.5" y="-4.5"/></RedSpawn>
  <Health><I x="-4.5" y="4.5"/><I x="4.5" y="-4.5"/></Health>
  <Weapon><I x="0.5" y="4.5" t="2"/></Weapon>
</Map>
)";

// Writes the test arena as map 0 of a temporary data folder, with the grid's nodes made
// from the scene's walls, and uses that folder while the object lives.
class TestDataFolder {
public:
    TestDataFolder() {
        static int counter = 0;
        dir = std::filesystem::temp_directory_path() /
              ("tanks-battle-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir / "Scene");
        std::filesystem::create_directories(dir / "Map");
        std::ofstream(dir / "Scene" / "0.xml") << TestScene;
        std::ofstream(dir / "Map" / "0.xml") << TestMap;
        previous = Resources::DataDir();
        Resources::SetDataDir(dir);
        auto arena = Arena::Build(0);
        std::string error;
        if (!SaveLoad::SaveGridTo(dir / "Map" / "0.xml", arena->map->GetNodes(), &error)) {
            ADD_FAILURE() << error;
        }
    }
    ~TestDataFolder() {
        Resources::SetDataDir({});
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    std::filesystem::path dir;
    std::filesystem::path previous;
};

// A fresh seeded battle on the test arena for every test.
class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::Seed(7);
        Config::ResetBotNames();
        Clock::Main().Reset();
        Input::Main().Reset();
        setup.mapIdx = 0;
        setup.hasFOV = false;
        setup.username = "";
    }
    void TearDown() override {
        scene.reset();
        Input::Main().Reset();
        Clock::Main().Reset();
    }
    void Load(BattleOptions options = {true, false}) {
        scene = std::make_unique<BattleScene>(setup, options);
    }
    // Frames of 1/60 s until `seconds` of game time have passed or `until` holds.
    template <class Condition>
    bool RunFor(float seconds, Condition until) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            scene->Frame(1.0f / 60.0f);
            if (until()) {
                return true;
            }
        }
        return false;
    }
    void RunFor(float seconds) {
        RunFor(seconds, [] { return false; });
    }

    TestDataFolder data;
    GameSetup setup;
    std::unique_ptr<BattleScene> scene;
};

}  // namespace tanks::test
