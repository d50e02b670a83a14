/*
 * Turns map files into a MapInfo and writes nodes, spawn points and items back as XML. Loading
 * tries the quick text scan first and falls back on the document reader, which takes the nodes,
 * then the two spawn lists, then the items. Saving parses the existing file, empties and refills
 * just the sections it is about to write, and puts the whole document out in one go. Loading
 * reports trouble by throwing, saving by returning false with an optional message.
 */
#include "space/map/SaveLoad.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/Resources.h"
#include "space/map/MapError.h"
#include "space/map/MapTextScan.h"
#include "space/map/XmlKey.h"
#include "space/map/XmlRead.h"
#include "vocabulary/Config.h"

namespace tanks {
namespace {

std::string ResourceName(int map) {
    return "Map/" + std::to_string(map);
}

// The five sections, each the first element of its name anywhere in the document.
enum Section : std::size_t { NodesSection, BlueSection, RedSection, HealthSection, WeaponSection };
// Same order as Section, whose values index both this table and a Sections array. Moving a name
// without its enumerator would read one section as another.
constexpr std::array<const char*, 5> SectionNames = {
    XmlKey::Nodes, XmlKey::BlueSpawn, XmlKey::RedSpawn, XmlKey::Health, XmlKey::Weapon};
using Sections = std::array<pugi::xml_node, SectionNames.size()>;

// The attributes of a node, in the order read (and written).
enum NodeAttribute : std::size_t { Walkable, WorldPosX, WorldPosY, GridX, GridY, Cost, Kind };
// Same order as NodeAttribute: ReadNodes picks the attribute and the name for its error message
// with one index.
constexpr std::array<const char*, 7> NodeAttributes = {
    XmlKey::NodeWalkable, XmlKey::NodeWorldPosX, XmlKey::NodeWorldPosY, XmlKey::NodeGridX,
    XmlKey::NodeGridY,    XmlKey::NodeCost,      XmlKey::Type};

void ReadNodes(const XmlRead& read, const Sections& sections, MapInfo& info) {
    pugi::xml_node section = read.Require(sections[NodesSection], XmlKey::Nodes);
    NodeArray nodes;
    nodes.reserve(read.RequireElements(section));
    std::array<pugi::xml_attribute, NodeAttributes.size()> a;
    // The id is the element's place in the section and is not worked out from x and y. The file
    // therefore has to list cells row by row for ids to follow the row-major layout.
    int k = 0;
    for (const pugi::xml_node& child : section.children()) {
        XmlRead::FindAttributes(child, NodeAttributes.data(), a.data(), a.size());
        bool walkable = read.Bool(child, a[Walkable], NodeAttributes[Walkable]);
        float px = read.Float(child, a[WorldPosX], NodeAttributes[WorldPosX]);
        float py = read.Float(child, a[WorldPosY], NodeAttributes[WorldPosY]);
        int x = read.Int(child, a[GridX], NodeAttributes[GridX]);
        int y = read.Int(child, a[GridY], NodeAttributes[GridY]);
        int c = read.Int(child, a[Cost], NodeAttributes[Cost]);
        // Both ends are allowed: 0 and 1000 pass, -1 and 1001 are refused.
        if (c < 0 || c > Node::MaxCost) {
            read.Fail(child, "the cost " + std::to_string(c) + " is outside 0 to " +
                                 std::to_string(Node::MaxCost));
        }
        // Not checked against the named kinds. NodeType has a fixed 32-bit base, so another number
        // is kept as it is and WriteNodes puts it back unchanged.
        int t = read.Int(child, a[Kind], NodeAttributes[Kind]);
        nodes.push_back(std::make_unique<Node>(k, walkable, Vector3(px, py, 0.0f), x, y, c,
                                               static_cast<NodeType>(t)));
        ++k;
    }
    info.nodes = std::move(nodes);
}

// Overwrites the leading entries of `spawns` and returns how many it set. The vector must already
// hold Config::MaxPlayerPerTeam entries, because it is indexed and not grown. Entries past the
// returned count keep their earlier values, so readers have to go by the count.
int ReadSpawns(const XmlRead& read, pugi::xml_node found, const char* name,
               std::vector<Vector2>& spawns) {
    pugi::xml_node section = read.Require(found, name);
    read.RequireElements(section);
    int i = 0;
    for (const pugi::xml_node& child : section.children()) {
        // Tested before the store, so one child too many is refused instead of being written past
        // the last entry.
        if (i >= Config::MaxPlayerPerTeam) {
            read.Fail(child, std::string("<") + name + "> lists more than " +
                                 std::to_string(Config::MaxPlayerPerTeam) + " spawn points");
        }
        spawns[static_cast<std::size_t>(i)] =
            Vector2(read.Float(child, XmlKey::PosX), read.Float(child, XmlKey::PosY));
        ++i;
    }
    return i;
}

void ReadItems(const XmlRead& read, const Sections& sections, MapInfo& info) {
    pugi::xml_node health = read.Require(sections[HealthSection], XmlKey::Health);
    read.RequireElements(health);
    for (const pugi::xml_node& child : health.children()) {
        info.healthSpawn.emplace_back(read.Float(child, XmlKey::PosX),
                                      read.Float(child, XmlKey::PosY));
    }
    pugi::xml_node weapons = read.Require(sections[WeaponSection], XmlKey::Weapon);
    read.RequireElements(weapons);
    for (const pugi::xml_node& child : weapons.children()) {
        float x = read.Float(child, XmlKey::PosX);
        float y = read.Float(child, XmlKey::PosY);
        float t = read.Float(child, XmlKey::Type);
        // Compared before it becomes an integer: a huge value does not fit one.
        float kind = std::trunc(t);
        // Negated so that NaN, which fails both comparisons, is refused too. A type of 2.9
        // truncates to 2 and passes; 1.9 becomes 1 and fails.
        if (!(kind >= static_cast<float>(ItemType::Shotgun) &&
              kind <= static_cast<float>(ItemType::RailGun))) {
            read.Fail(child, std::string("a weapon item of kind ") +
                                 child.attribute(XmlKey::Type).value() +
                                 "; the kinds are 2 (shotgun), 3 (rocket) and 4 (rail gun)");
        }
        // The value goes in as read, fraction included, and not as the truncated kind. SaveMapTo
        // writes it back from z.
        info.weaponSpawn.emplace_back(x, y, t);
    }
}

// Without a format argument, to_chars gives the shortest text that reads back as the same float,
// with "." as the separator whatever the locale: -4.5f becomes "-4.5". The shortest form of a
// float fits easily in 32 characters.
std::string FormatFloat(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Elements follow the order of the array, and ids are not written: ReadNodes deals them out again
// from that order on the next load.
void WriteNodes(pugi::xml_node section, const NodeArray& nodes) {
    for (const auto& node : nodes) {
        if (!node) {
            continue;
        }
        pugi::xml_node e = section.append_child(XmlKey::Node);
        e.append_attribute(XmlKey::NodeWalkable) = node->walkable ? "True" : "False";
        e.append_attribute(XmlKey::NodeWorldPosX) = FormatFloat(node->worldPosition.x).c_str();
        e.append_attribute(XmlKey::NodeWorldPosY) = FormatFloat(node->worldPosition.y).c_str();
        e.append_attribute(XmlKey::NodeGridX) = node->gridX;
        e.append_attribute(XmlKey::NodeGridY) = node->gridY;
        e.append_attribute(XmlKey::NodeCost) = node->cost;
        e.append_attribute(XmlKey::Type) = static_cast<int>(node->type);
    }
}

void WritePoints(pugi::xml_node section, const std::vector<Vector2>& points, int count) {
    // A spawn list may be longer than the number of points in use: 6 entries with a count of 4
    // write 4 elements. The second test keeps a count larger than the list from reading past its
    // end.
    for (int i = 0; i < count && i < static_cast<int>(points.size()); ++i) {
        const Vector2 p = points[static_cast<std::size_t>(i)];
        pugi::xml_node e = section.append_child(XmlKey::Item);
        e.append_attribute(XmlKey::PosX) = FormatFloat(p.x).c_str();
        e.append_attribute(XmlKey::PosY) = FormatFloat(p.y).c_str();
    }
}

// Reads the map file already at `file` into `doc`, so that a save keeps what it does not
// write; an absent file leaves `doc` empty. False when the file cannot be read or parsed.
bool LoadExisting(const std::filesystem::path& file, pugi::xml_document& doc, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return true;
    }
    std::optional<std::string> text = Resources::ReadFile(file);
    // By default pugixml drops comments and the declaration, so both flags are needed for a save
    // to write them back. When the file could not be read, the default-made result stands in; it
    // counts as a failure.
    pugi::xml_parse_result parsed =
        text ? doc.load_buffer(text->data(), text->size(),
                               pugi::parse_default | pugi::parse_comments | pugi::parse_declaration)
             : pugi::xml_parse_result();
    if (text && parsed) {
        return true;
    }
    if (error) {
        *error = file.string() + ": the existing map file " +
                 (text ? std::string("is not well-formed XML (") + parsed.description() +
                             "); it was left as it was"
                       : std::string("cannot be read"));
    }
    return false;
}

// The first section called `name` emptied, or a new one at the end of the root (the
// Nodes section first in it).
pugi::xml_node EmptySection(pugi::xml_document& doc, const char* name) {
    pugi::xml_node root = doc.document_element();
    // There is no root after an absent file. The first call of a save makes it and later calls
    // find it.
    if (!root) {
        root = doc.append_child(XmlKey::Map);
    }
    // The search goes depth first through the whole document and stops at the first match, the
    // same section the reader would use. A section nested deeper is thus refilled where it stands,
    // not doubled under the root.
    pugi::xml_node section = doc.find_node([name](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == name;
    });
    if (!section) {
        return std::string_view(name) == XmlKey::Nodes ? root.prepend_child(name)
                                                       : root.append_child(name);
    }
    // Just the children go, comments between the entries included. The section keeps its own
    // attributes and its place among its siblings.
    while (section.first_child()) {
        section.remove_child(section.first_child());
    }
    return section;
}

bool SaveDocument(const std::filesystem::path& file, const pugi::xml_document& doc,
                  std::string* error) {
    // The text is complete in memory before the file is touched.
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return WriteFileAtomically(file, out.str(), error);
}

}  // namespace

// A map that is not found gives an info with only `resource` filled in, while a file that is found
// but cannot be read throws.
MapInfo SaveLoad::LoadMap(int map) {
    MapInfo info;
    info.resource = ResourceName(map);
    std::optional<std::filesystem::path> file = Resources::Find(info.resource);
    if (!file) {
        return info;  // no such map: the arena builds a fresh grid from its scene
    }
    std::optional<std::string> text = Resources::ReadFile(*file);
    if (!text) {
        throw MapError(file->string() + ": the map file cannot be read");
    }
    MapInfo loaded = ParseMap(*text, file->string());
    // ParseMap knows just the origin, so the resource name has to be carried over.
    loaded.resource = info.resource;
    return loaded;
}

MapInfo SaveLoad::ParseMap(std::string_view text, const std::string& origin) {
    // No value can mean an unusual file or a faulty one. A faulty file is therefore read again
    // below, where the error gets its message.
    if (std::optional<MapInfo> quick = MapTextScan::Read(text)) {
        quick->file = origin;
        // *quick is an lvalue, so without the move this would ask for a copy, which an array of
        // unique_ptr nodes does not allow.
        return std::move(*quick);
    }
    return ParseMapDocument(text, origin);
}

MapInfo SaveLoad::ParseMapDocument(std::string_view text, const std::string& origin) {
    XmlRead read(origin, text);
    pugi::xml_document doc;
    read.Parse(doc);
    MapInfo info;
    info.file = origin;
    Sections sections;
    // All five sections are looked up together, but each is required only by its own reader. If
    // several are missing, the error names the first in reading order: Nodes, BlueSpawn, RedSpawn,
    // Health, Weapon.
    XmlRead::FindSections(doc, SectionNames.data(), sections.data(), sections.size());
    ReadNodes(read, sections, info);
    info.blueSpawnCount =
        ReadSpawns(read, sections[BlueSection], XmlKey::BlueSpawn, info.blueSpawnPos);
    info.redSpawnCount = ReadSpawns(read, sections[RedSection], XmlKey::RedSpawn, info.redSpawnPos);
    ReadItems(read, sections, info);
    return info;
}

std::filesystem::path SaveLoad::MapFile(int mapIdx) {
    return Resources::DataDir() / "Map" / (std::to_string(mapIdx) + ".xml");
}

bool SaveLoad::SaveGrid(int mapIdx, const NodeArray& nodes, std::string* error) {
    return SaveGridTo(MapFile(mapIdx), nodes, error);
}

bool SaveLoad::SaveGridTo(const std::filesystem::path& file, const NodeArray& nodes,
                          std::string* error) {
    pugi::xml_document doc;
    // An existing file that cannot be read or parsed stops the save. Going on with an empty
    // document would lose the sections this call does not write.
    if (!LoadExisting(file, doc, error)) {
        return false;
    }
    WriteNodes(EmptySection(doc, XmlKey::Nodes), nodes);
    return SaveDocument(file, doc, error);
}

bool SaveLoad::SaveMapTo(const std::filesystem::path& file, const NodeArray& nodes,
                         const MapInfo& places, std::string* error) {
    pugi::xml_document doc;
    if (!LoadExisting(file, doc, error)) {
        return false;
    }
    // From here on the changes are made in memory; the file itself changes only in SaveDocument at
    // the end.
    WriteNodes(EmptySection(doc, XmlKey::Nodes), nodes);
    WritePoints(EmptySection(doc, XmlKey::BlueSpawn), places.blueSpawnPos, places.blueSpawnCount);
    WritePoints(EmptySection(doc, XmlKey::RedSpawn), places.redSpawnPos, places.redSpawnCount);
    WritePoints(EmptySection(doc, XmlKey::Health), places.healthSpawn,
                static_cast<int>(places.healthSpawn.size()));
    pugi::xml_node weapons = EmptySection(doc, XmlKey::Weapon);
    // z holds the kind, as ReadItems stored it; 2.0f is written as "2".
    for (const Vector3& w : places.weaponSpawn) {
        pugi::xml_node e = weapons.append_child(XmlKey::Item);
        e.append_attribute(XmlKey::PosX) = FormatFloat(w.x).c_str();
        e.append_attribute(XmlKey::PosY) = FormatFloat(w.y).c_str();
        e.append_attribute(XmlKey::Type) = FormatFloat(w.z).c_str();
    }
    return SaveDocument(file, doc, error);
}

}  // namespace tanks
