/*
 * Fixes the spelling of map elements and attributes in one place as compile-time strings; XmlRead
 * compares such names exactly, so case matters.
 */
#pragma once
// The names of every element and attribute of a map file.
namespace tanks {

class XmlKey {
public:
    static constexpr const char* Map = "Map";
    static constexpr const char* Nodes = "Nodes";
    static constexpr const char* Node = "Node";
    static constexpr const char* NodeWalkable = "w";
    static constexpr const char* NodeWorldPosX = "pX";
    static constexpr const char* NodeWorldPosY = "pY";
    static constexpr const char* NodeGridX = "x";
    static constexpr const char* NodeGridY = "y";
    static constexpr const char* NodeCost = "c";
    static constexpr const char* Type = "t";
    static constexpr const char* BlueSpawn = "BlueSpawn";
    static constexpr const char* RedSpawn = "RedSpawn";
    static constexpr const char* Health = "Health";
    static constexpr const char* Weapon = "Weapon";
    static constexpr const char* Item = "I";
    // Same text as NodeGridX, as PosY is to NodeGridY. Don't put both of a pair in one
    // FindAttributes list: one attribute fills only one entry.
    static constexpr const char* PosX = "x";
    static constexpr const char* PosY = "y";
};

}  // namespace tanks
