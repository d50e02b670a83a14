#pragma once
// Where the editing tool saves map N: the file it was read from when that folder may be
// written (the data/ of a checkout, or a TANKS_DATA copy), else the user's data folder
// ($XDG_DATA_HOME/tanks/Map/N.xml, else ~/.local/share/tanks/Map/N.xml), which the game
// and tanks-sim read before the shipped maps.
#include <filesystem>
#include <string>

namespace tanks {

class MapSaveTarget {
public:
    // `readFrom`: the file the map was read from; empty when it had none (then the data
    // folder's Map/N.xml is the file it would have been read from).
    static std::filesystem::path For(int mapIdx, const std::string& readFrom);
    // The map's file in the user's data folder; empty when there is no such folder.
    static std::filesystem::path InUserFolder(int mapIdx);
};

}  // namespace tanks
