#pragma once
// Reading and writing map files (data/Map/N.xml).
//
// The format: a root `Map` with five sections, each found by name anywhere in the
// document (the first of a name counts):
//   <Nodes>     one <Node w="True" pX="-4.5" pY="-2.5" x="0" y="0" c="10" t="0"/> per
//               cell, row 0 first, increasing x within a row
//   <BlueSpawn> and <RedSpawn>: up to 6 <I x=".." y=".."/> each
//   <Health>    any number of <I x=".." y=".."/>
//   <Weapon>    any number of <I x=".." y=".." t="2|3|4"/>
// Booleans are "True"/"False" in any case; numbers use "." as the decimal separator.
//
// A malformed file raises MapError naming the file and the problem: bad XML (with its
// offset), a missing section, a missing or malformed attribute, a bad boolean, a node
// cost outside 0 to Node::MaxCost, more than
// 6 spawn points for a team, a weapon of a kind other than 2, 3 or 4, or a child that
// is not an element. A missing map resource is no error: its MapInfo has no nodes.
#include <filesystem>
#include <string>
#include <string_view>

#include "space/map/MapInfo.h"
#include "space/map/Node.h"

namespace tanks {

class SaveLoad {
public:
    // Map `map` from the text resource "Map/<map>" of the data folder.
    static MapInfo LoadMap(int map);
    // Parses the text of a map file; `origin` names it in errors. A file in the plain form
    // of the map tool is read straight from its text (MapTextScan), any other through
    // ParseMapDocument: the two give the same MapInfo and the same errors.
    static MapInfo ParseMap(std::string_view text, const std::string& origin);
    // The full reader: the text as an XML document, each section found in it.
    static MapInfo ParseMapDocument(std::string_view text, const std::string& origin);

    // Writes `nodes` as the Nodes section of map `mapIdx` in the data folder, keeping
    // every other section of the existing file. The file is written whole or not at all.
    static bool SaveGrid(int mapIdx, const NodeArray& nodes, std::string* error = nullptr);
    // The same on a given file.
    static bool SaveGridTo(const std::filesystem::path& file, const NodeArray& nodes,
                           std::string* error = nullptr);
    // Writes the whole map into `file`: the nodes, the spawn points each team has (its
    // count) and the items of `places`, keeping anything else the existing file holds.
    // Written whole or not at all.
    static bool SaveMapTo(const std::filesystem::path& file, const NodeArray& nodes,
                          const MapInfo& places, std::string* error = nullptr);
    // The file of map `mapIdx` in the data folder (data/Map/<mapIdx>.xml).
    static std::filesystem::path MapFile(int mapIdx);
};

}  // namespace tanks
