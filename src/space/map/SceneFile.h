#pragma once
// Reads a map's scene file (data/Scene/N.xml; format in data/README.md).
//
//   <Scene name="Open Field" lit="False">
//     <Grid width="40" height="26" nodeRadius="0.5"/>
//     <Floor color="#6b7f4f"/>
//     <Walls>
//       <Border> <Wall x="0" y="13" length="40" rotation="0"/> ... </Border>
//       <Shape name="crates"> <E ax="1" ay="2" bx="1" by="0"/> ... </Shape> ...
//     </Walls>
//     <Decoration> <Prop kind="rock" x="3" y="4" size="1" rotation="0"/> ... </Decoration>
//     <Lights ambient="#202838"> <Light x="0" y="0" range="8" color="#ffe0a0"/> </Lights>
//   </Scene>
//
// A malformed or missing scene raises MapError naming the file and the problem.
#include <memory>
#include <string>
#include <string_view>

#include "space/map/MapScene.h"

namespace tanks {

class SceneFile {
public:
    // The scene of map `mapIdx`, from the resource "Scene/<mapIdx>".
    static std::unique_ptr<MapScene> Load(int mapIdx);
    // Parses a scene text; `origin` names it in errors.
    static std::unique_ptr<MapScene> Parse(std::string_view text, const std::string& origin);
    // The file of map `mapIdx`'s scene in the data folder.
    static std::string ResourceName(int mapIdx);
};

}  // namespace tanks
