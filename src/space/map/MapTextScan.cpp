/*
 * Reads a map file's text in one forward pass, accepting only a narrow form of XML and giving no
 * value for anything else, never a partly read map. Read drives the pass and tracks the open
 * elements; Cursor cuts names and values out of the text, Attributes holds those of the current
 * element, and MapReading turns them into nodes, spawn points and items by the element's level.
 * Names and values are views into the caller's text, which must therefore outlive the call; the
 * finished MapInfo keeps none of them.
 */
#include "space/map/MapTextScan.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "space/map/AttributeText.h"
#include "space/map/XmlKey.h"
#include "vocabulary/Config.h"

namespace tanks {
namespace {

// What each character may be, as a set of bits.
enum CharKind : std::uint8_t {
    Blank = 1,
    NameStart = 2,
    NamePart = 4,
    PlainValue = 8,
    // Plain, and not the quote that ends a value in double (single) quotes.
    InDoubleQuotes = 16,
    InSingleQuotes = 32
};

// Built at compile time, so that a test is one lookup and a mask. 'A' gets NameStart, NamePart,
// PlainValue and both quote bits, 2 + 4 + 8 + 16 + 32 = 62; a double quote gets 8 + 32 = 40, and
// so ends a value in double quotes but may stand in single ones. Bytes from 0x7f up get 0 and are
// refused everywhere.
constexpr std::array<std::uint8_t, 256> CharKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
        bool digit = (c >= '0' && c <= '9') || c == '-' || c == '.';
        // Printable ASCII but for the openers of entities and tags: an XML reader turns
        // blanks other than the space, and entities, into other characters.
        bool plain = c >= 0x20 && c < 0x7f && c != '&' && c != '<';
        bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        kinds[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(
            (blank ? Blank : 0) | (letter ? NameStart | NamePart : 0) | (digit ? NamePart : 0) |
            (plain ? PlainValue : 0) | (plain && c != '"' ? InDoubleQuotes : 0) |
            (plain && c != '\'' ? InSingleQuotes : 0));
    }
    return kinds;
}();

bool Is(char c, CharKind kind) {
    // The cast matters where char is signed: a byte above 0x7f would otherwise become a negative
    // index.
    return (CharKinds[static_cast<unsigned char>(c)] & kind) != 0;
}

bool IsBlank(char c) {
    return Is(c, Blank);
}

// Names are short: a plain loop beats a call to memcmp.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Reads the text from its start to its end.
class Cursor {
public:
    explicit Cursor(std::string_view text) : p(text.data()), end(text.data() + text.size()) {}

    bool AtEnd() const { return p == end; }
    // Skips blanks; whether there were any.
    bool SkipBlanks() {
        const char* from = p;
        while (p != end && IsBlank(*p))
            ++p;
        return p != from;
    }
    bool Take(char c) {
        if (p != end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }
    bool Take(std::string_view s) {
        // The length is compared first, so the view never runs past the end of the text.
        if (static_cast<std::size_t>(end - p) < s.size() || std::string_view(p, s.size()) != s)
            return false;
        p += s.size();
        return true;
    }
    bool Name(std::string_view& name) {
        if (p == end || !Is(*p, NameStart))
            return false;
        const char* from = p++;
        while (p != end && Is(*p, NamePart))
            ++p;
        name = std::string_view(from, static_cast<std::size_t>(p - from));
        return true;
    }
    // "value" or 'value' of plain characters only.
    bool QuotedValue(std::string_view& value) {
        if (p == end || (*p != '"' && *p != '\''))
            return false;
        char quote = *p++;
        CharKind inside = quote == '"' ? InDoubleQuotes : InSingleQuotes;
        const char* from = p;
        while (p != end && Is(*p, inside))
            ++p;
        // The loop also stops at the end of the text and at characters outside the plain set, such
        // as '&', '<' or a tab; only the matching quote makes a value.
        if (p == end || *p != quote)
            return false;
        value = std::string_view(from, static_cast<std::size_t>(p - from));
        ++p;
        return true;
    }
    // "<?xml" and a blank, then plain characters up to "?>".
    bool Declaration() {
        // The blank is looked at but not consumed; it keeps out other instructions whose names
        // merely begin with xml.
        if (!Take("<?xml") || p == end || !IsBlank(*p))
            return false;
        // Tries the closing "?>" at each position before stepping on. A '>' without the '?' before
        // it is refused, and so is a text that ends first.
        while (!Take("?>")) {
            if (p == end || (!IsBlank(*p) && (!Is(*p, PlainValue) || *p == '>')))
                return false;
            ++p;
        }
        return true;
    }

private:
    const char* p;
    const char* end;
};

// The attributes of one element, in file order.
class Attributes {
public:
    static constexpr std::size_t Capacity = 16;

    // False when the element has more than Capacity attributes.
    bool Add(std::string_view name, std::string_view value) {
        if (count == Capacity)
            return false;
        names[count] = name;
        values[count] = value;
        ++count;
        return true;
    }
    void Clear() { count = 0; }
    // The value of the first attribute of that name; false when there is none.
    bool Find(std::string_view name, std::string_view& value) const {
        for (std::size_t i = 0; i < count; ++i) {
            if (SameText(names[i], name)) {
                value = values[i];
                return true;
            }
        }
        return false;
    }
    // This and the two readers below fail alike for a missing attribute and for a malformed value,
    // so each attribute asked for is a required one.
    bool Decimal(std::string_view name, float& value) const {
        std::string_view text;
        return Find(name, text) && AttributeText::Decimal(text, value);
    }
    bool Whole(std::string_view name, int& value) const {
        std::string_view text;
        return Find(name, text) && AttributeText::Whole(text, value);
    }
    bool TrueOrFalse(std::string_view name, bool& value) const {
        std::string_view text;
        return Find(name, text) && AttributeText::TrueOrFalse(text, value);
    }

private:
    std::array<std::string_view, Capacity> names;
    std::array<std::string_view, Capacity> values;
    std::size_t count = 0;
};

// The order must match SectionNames: SectionOf returns an index into that array, and MapReading
// uses it both as a Section and as the index into `seen`.
enum Section : std::size_t { NodesSection, BlueSection, RedSection, HealthSection, WeaponSection };
constexpr std::array<std::string_view, 5> SectionNames = {
    XmlKey::Nodes, XmlKey::BlueSpawn, XmlKey::RedSpawn, XmlKey::Health, XmlKey::Weapon};
constexpr std::size_t NoSection = SectionNames.size();

std::size_t SectionOf(std::string_view name) {
    for (std::size_t i = 0; i < SectionNames.size(); ++i) {
        if (SameText(name, SectionNames[i]))
            return i;
    }
    return NoSection;
}

// What the elements give, level by level: level 0 the root, 1 the sections (the first of
// each name counts), 2 their entries.
class MapReading {
public:
    explicit MapReading(std::size_t expectedNodes) { nodes.reserve(expectedNodes); }

    bool Element(int level, std::string_view name, const Attributes& a) {
        std::size_t section = SectionOf(name);
        if (level == 1) {
            current = section != NoSection && !seen[section] ? section : NoSection;
            if (current != NoSection)
                seen[current] = true;
            return true;
        }
        // A section's name anywhere else could be the first of its name.
        if (section != NoSection)
            return false;
        if (level == 0)
            return true;
        switch (current) {
            case NodesSection:
                return ReadNode(a);
            case BlueSection:
                return Spawn(a, info.blueSpawnPos, info.blueSpawnCount);
            case RedSection:
                return Spawn(a, info.redSpawnPos, info.redSpawnCount);
            case HealthSection:
                return ReadHealth(a);
            case WeaponSection:
                return ReadWeapon(a);
            default:
                return true;
        }
    }
    void SectionEnds() { current = NoSection; }

    // All five sections must have appeared, though each may be empty. The contents are moved out,
    // so this can be called only once. The resource and file names stay empty here, and
    // MapCheck::Check reports an arena with an empty file name as having no map file.
    std::optional<MapInfo> Finish() {
        for (bool found : seen) {
            if (!found)
                return std::nullopt;
        }
        info.nodes = std::move(nodes);
        return std::move(info);
    }

private:
    bool ReadNode(const Attributes& a) {
        bool walkable = false;
        float px = 0.0f, py = 0.0f;
        int x = 0, y = 0, c = 0, t = 0;
        // The cost is compared only after Whole has set it, which the order of the || terms
        // ensures.
        if (!a.TrueOrFalse(XmlKey::NodeWalkable, walkable) ||
            !a.Decimal(XmlKey::NodeWorldPosX, px) || !a.Decimal(XmlKey::NodeWorldPosY, py) ||
            !a.Whole(XmlKey::NodeGridX, x) || !a.Whole(XmlKey::NodeGridY, y) ||
            !a.Whole(XmlKey::NodeCost, c) || c < 0 || c > Node::MaxCost ||
            !a.Whole(XmlKey::Type, t)) {
            return false;
        }
        // The id is the node's position in the file, taken before the node is added: the first
        // node gets 0.
        int k = static_cast<int>(nodes.size());
        nodes.push_back(std::make_unique<Node>(k, walkable, Vector3(px, py, 0.0f), x, y, c,
                                               static_cast<NodeType>(t)));
        return true;
    }
    static bool Point(const Attributes& a, Vector2& p) {
        return a.Decimal(XmlKey::PosX, p.x) && a.Decimal(XmlKey::PosY, p.y);
    }
    static bool Spawn(const Attributes& a, std::vector<Vector2>& spawns, int& count) {
        Vector2 p;
        // The list is created with MaxPlayerPerTeam slots and written by index, so the count must
        // be tested before the write. One entry too many refuses the whole text.
        if (count >= Config::MaxPlayerPerTeam || !Point(a, p))
            return false;
        spawns[static_cast<std::size_t>(count++)] = p;
        return true;
    }
    bool ReadHealth(const Attributes& a) {
        Vector2 p;
        if (!Point(a, p))
            return false;
        info.healthSpawn.push_back(p);
        return true;
    }
    bool ReadWeapon(const Attributes& a) {
        Vector2 p;
        float t = 0.0f;
        if (!Point(a, p) || !a.Decimal(XmlKey::Type, t))
            return false;
        // The range test works on the whole part: 4.9 passes as 4 and 1.9 fails as 1. The value is
        // stored uncut, so whoever reads it has to cut it again, as MapCheck does.
        float kind = std::trunc(t);
        if (!(kind >= static_cast<float>(ItemType::Shotgun) &&
              kind <= static_cast<float>(ItemType::RailGun))) {
            return false;
        }
        info.weaponSpawn.emplace_back(p.x, p.y, t);
        return true;
    }

    MapInfo info;
    NodeArray nodes;
    std::array<bool, SectionNames.size()> seen{};
    std::size_t current = NoSection;
};

}  // namespace

std::optional<MapInfo> MapTextScan::Read(std::string_view text) {
    Cursor cursor(text);
    if (text.substr(0, 2) == "<?" && !cursor.Declaration())
        return std::nullopt;
    // A node takes some 60 characters in the tool's form; the count only saves regrowth.
    MapReading reading(text.size() / 64);
    Attributes attributes;
    std::array<std::string_view, 3> open;  // the names of the elements open, outermost first
    // Equals the level of the next element to open. After the root and a section have opened it is
    // 2, and the element that follows is an entry.
    int depth = 0;
    bool rootClosed = false;
    while (true) {
        cursor.SkipBlanks();
        if (cursor.AtEnd())
            break;
        if (!cursor.Take('<'))
            return std::nullopt;  // text
        std::string_view name;
        if (cursor.Take('/')) {
            // The depth test comes first, since with nothing open the index would be -1. An end
            // tag must name the innermost open element.
            if (depth == 0 || !cursor.Name(name) ||
                name != open[static_cast<std::size_t>(depth - 1)])
                return std::nullopt;
            cursor.SkipBlanks();
            if (!cursor.Take('>'))
                return std::nullopt;
            --depth;
            // Back at depth 1 means that a section has just closed.
            if (depth == 1)
                reading.SectionEnds();
            rootClosed = depth == 0;
            continue;
        }
        // A second root or a fourth level; a comment, declaration or other markup.
        if (rootClosed || depth == static_cast<int>(open.size()) || !cursor.Name(name))
            return std::nullopt;
        attributes.Clear();
        bool empty = false;
        while (true) {
            // Remembered because a blank is required before an attribute but not before the end of
            // the tag: a="1"/> is accepted, a="1"b="2" is not. Blanks around '=' are refused as
            // well.
            bool blank = cursor.SkipBlanks();
            if (cursor.Take('/')) {
                if (!cursor.Take('>'))
                    return std::nullopt;
                empty = true;
                break;
            }
            if (cursor.Take('>'))
                break;
            std::string_view attribute, value;
            if (!blank || !cursor.Name(attribute) || !cursor.Take('=') ||
                !cursor.QuotedValue(value) || !attributes.Add(attribute, value))
                return std::nullopt;
        }
        // Called before the depth grows, so the element gets its own level, and only once its tag
        // is complete and its attributes are all known.
        if (!reading.Element(depth, name, attributes))
            return std::nullopt;
        if (!empty) {
            // An empty element never counts as open, because no end tag will follow it. The size
            // test above keeps this index within the three slots.
            open[static_cast<std::size_t>(depth++)] = name;
        } else if (depth == 0) {
            rootClosed = true;
        }
    }
    // Catches an empty text as well as one that breaks off while elements are still open.
    if (!rootClosed)
        return std::nullopt;
    return reading.Finish();
}

}  // namespace tanks
