// The quick reading of map files against the full reader: for every text it reads, the
// same map to the bit; for every text outside its plain form or malformed, nothing, so
// that the full reader reads it or gives its error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "CaseNames.h"
#include "MapInfoDifference.h"
#include "platform/Resources.h"
#include "space/map/MapCheck.h"
#include "space/map/MapError.h"
#include "space/map/MapTextScan.h"
#include "space/map/SaveLoad.h"

namespace tanks::test {
namespace {

// Two nodes side by side in one row, x 0 and 1 at y 0, with centres at -0.5 and 0.5. They differ
// in walkability, cost and type, so a reader that mixed up the nodes or one of these attributes
// would show up in the comparison.
const std::string TwoNodes =
    "<Node w=\"True\" pX=\"-0.5\" pY=\"0\" x=\"0\" y=\"0\" c=\"10\" t=\"0\"/>\n"
    "<Node w=\"False\" pX=\"0.5\" pY=\"0\" x=\"1\" y=\"0\" c=\"250\" t=\"1\"/>\n";
// One spawn point per team is enough for both readers, which accept up to six. That a team must
// have exactly six is a rule of MapCheck, not of reading.
const std::string Spawns =
    "<BlueSpawn><I x=\"-0.5\" y=\"0\"/></BlueSpawn>\n"
    "<RedSpawn><I x=\"0.5\" y=\"0\"/></RedSpawn>\n";
// A weapon entry needs a kind `t` besides its position; a health entry has only x and y.
const std::string Items =
    "<Health><I x=\"0\" y=\"0\"/></Health>\n"
    "<Weapon><I x=\"0.5\" y=\"0\" t=\"2\"/></Weapon>\n";

// A 2 x 1 map: the declaration, `nodes` as the Nodes section's children, then `rest`.
std::string Map(const std::string& nodes = TwoNodes, const std::string& rest = Spawns + Items) {
    // Each part is replaced separately, so a case that passes only `nodes` keeps valid spawns and
    // items, and one that passes only `rest` material keeps valid nodes. What the case is about is
    // then the one unusual thing in the text.
    return "<?xml version=\"1.0\"?>\n<Map>\n<Nodes>\n" + nodes + "</Nodes>\n" + rest + "</Map>\n";
}

struct ScanCase {
    const char* what;
    std::string text;
    bool quick;  // the quick reading reads it (else the full reader does)
    // GoogleTest finds this friend by argument-dependent lookup and prints the case by its
    // description. Without it a failure would show the raw bytes of the struct.
    friend void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.what; }
};

// The full reader's map, or its error.
std::optional<MapInfo> FullRead(const std::string& text, std::string& error) {
    // Only MapError counts as a refusal by the full reader. An exception of another type passes
    // through and fails the test instead of being taken for a malformed map.
    try {
        // The second argument names the map's file. The tests give the quick map the same "m"
        // before they compare, so the name itself never makes a difference.
        return SaveLoad::ParseMapDocument(text, "m");
    } catch (const MapError& e) {
        error = e.what();
        return std::nullopt;
    }
}

class QuickAndFullReading : public ::testing::TestWithParam<ScanCase> {};

// Both readers get the same text. If the quick one returns a map, the full one must return an
// equal map; if it declines, only the refusal is checked, since the full reader may then either
// read the text or report an error.
TEST_P(QuickAndFullReading, GiveTheSameMapOrTheQuickOneDeclines) {
    const ScanCase& c = GetParam();
    std::optional<MapInfo> quick = MapTextScan::Read(c.text);
    // A non-fatal check, so a text that is read quickly against expectation is still compared with
    // the full reader's map below, which tells whether the result was at least right.
    EXPECT_EQ(quick.has_value(), c.quick);
    std::string error;
    // The full reader runs for declined texts too, so an exception other than MapError shows up
    // for those as well.
    std::optional<MapInfo> full = FullRead(c.text, error);
    if (quick) {
        // This has to be fatal, because `*full` is dereferenced below. It also catches the worst
        // disagreement: a map read quickly from a text that the full reader refuses.
        ASSERT_TRUE(full.has_value()) << "the full reader refuses it: " << error;
        // Read gets only the text and so cannot know a file name; it is filled in to match the one
        // given to the full reader.
        quick->file = "m";
        EXPECT_EQ(MapInfoDifference(*quick, *full), "");
    }
}

// Turns each space into five blanks: space, tab, carriage return, newline, space. This suits only
// texts without spaces inside attribute values, as Map() gives by default, because a tab within a
// value is outside the plain form and would make the quick reading decline.
std::string Blanks(std::string text) {
    std::string spaced;
    for (char c : text)
        spaced += c == ' ' ? std::string(" \t\r\n ") : std::string(1, c);
    return spaced;
}

// Several cases come in pairs that fix a limit from both sides: six spawn points are read and
// seven are not, a weapon kind of 4.7 is read and 5 is not. When adding a case, change one thing
// in an otherwise valid text, or a refusal may come from something else. The description also
// becomes the test's name through TestNameOf, and GoogleTest requires those names to differ within
// the suite.
INSTANTIATE_TEST_SUITE_P(
    MapTextScan, QuickAndFullReading,
    ::testing::Values(
        // Read quickly.
        ScanCase{"the plain form", Map(), true},
        ScanCase{"no declaration", Map().substr(Map().find("<Map>")), true},
        ScanCase{"blanks of every kind between attributes and elements", Blanks(Map()), true},
        ScanCase{"single quotes and attributes in another order",
                 Map("<Node t='0' c='10' y='0' x='0' pY='0' pX='-0.5' w='true'/>"
                     "<Node x=\"1\" w=\"FALSE\" pX=\"0.5\" pY=\"0\" y=\"0\" c=\"250\" t=\"1\"/>"),
                 true},
        ScanCase{"the first of two attributes of a name",
                 Map("<Node w=\"True\" w=\"False\" pX=\"1\" pY=\"0\" x=\"0\" y=\"0\" c=\"10\" "
                     "t=\"0\" c=\"99\"/>"),
                 true},
        ScanCase{"signs, blanks and exponents in values; an attribute of no use",
                 Map("<Node w=\" True \" pX=\"+-0.5\" pY=\"1e-1\" x=\" 0\" y=\"+0\" c=\"010\" "
                     "t=\"7\" extra=\"a > b, 'quoted'\"/>"),
                 true},
        ScanCase{"entries with an end tag",
                 Map("<Node w=\"True\" pX=\"0\" pY=\"0\" x=\"0\" "
                     "y=\"0\" c=\"10\" t=\"0\">  </Node>"),
                 true},
        ScanCase{"sections in another order, other elements between",
                 "<Map><Weapon/><Other a=\"1\"><Item/></Other><Health/>" + Spawns + "<Nodes>" +
                     TwoNodes + "</Nodes></Map>",
                 true},
        ScanCase{"a second section of a name is passed over",
                 Map(TwoNodes, Spawns + Items + "<Nodes><Node/></Nodes><Health><I/></Health>"),
                 true},
        ScanCase{"empty sections and fewer than 6 spawn points",
                 "<Map><Nodes/><BlueSpawn/><RedSpawn/><Health/><Weapon/></Map>", true},
        ScanCase{"a weapon kind with a fraction",
                 Map(TwoNodes, Spawns + "<Health/><Weapon><I x=\"0\" y=\"0\" t=\"4.7\"/></Weapon>"),
                 true},
        ScanCase{"six spawn points",
                 Map(TwoNodes,
                     "<BlueSpawn><I x=\"1\" y=\"1\"/><I x=\"2\" y=\"1\"/><I x=\"3\" "
                     "y=\"1\"/><I x=\"4\" y=\"1\"/><I x=\"5\" y=\"1\"/><I x=\"6\" "
                     "y=\"1\"/></BlueSpawn><RedSpawn/>" +
                         Items),
                 true},
        // Left to the full reader: outside the plain form...
        ScanCase{"a comment", Map(TwoNodes, Spawns + "<!-- items -->" + Items), false},
        ScanCase{"an entity in a value",
                 Map("<Node w=\"True\" pX=\"&#45;1\" pY=\"0\" x=\"0\" "
                     "y=\"0\" c=\"10\" t=\"0\"/>"),
                 false},
        ScanCase{"a tab inside a value",
                 Map("<Node w=\"True\" pX=\"1\t\" pY=\"0\" x=\"0\" "
                     "y=\"0\" c=\"10\" t=\"0\"/>"),
                 false},
        ScanCase{"text in the root", Map(TwoNodes, "text" + Spawns + Items), false},
        ScanCase{"a byte beyond ASCII", Map(TwoNodes, "<Caf\xc3\xa9/>" + Spawns + Items), false},
        ScanCase{"a section's name inside another element",
                 Map(TwoNodes, "<Other><Health/></Other>" + Spawns + Items), false},
        ScanCase{"a fourth level", Map("<Node><Inner/></Node>"), false},
        ScanCase{"a declaration that is not the XML one", "<?xml-stylesheet a?>" + Map(), false},
        ScanCase{"a declaration without its end", "<?xml version=\"1.0\"", false},
        ScanCase{"a doctype", "<!DOCTYPE Map>" + Map().substr(Map().find("<Map>")), false},
        ScanCase{"blanks around =",
                 Map("<Node w = \"True\" pX=\"0\" pY=\"0\" x=\"0\" y=\"0\" "
                     "c=\"10\" t=\"0\"/>"),
                 false},
        ScanCase{"a second root", Map() + "<Map/>", false},
        ScanCase{"a root named as a section", "<Nodes>" + TwoNodes + "</Nodes>", false},
        // ...and malformed, so that the full reader says what is wrong.
        ScanCase{"cut short", Map().substr(0, Map().size() / 2), false},
        ScanCase{"an end tag of another name", Map(TwoNodes, Spawns + Items + "</Nodes>"), false},
        ScanCase{"a missing section", "<Map><Nodes/><BlueSpawn/><RedSpawn/><Health/></Map>", false},
        ScanCase{"a missing attribute",
                 Map("<Node w=\"True\" pX=\"0\" pY=\"0\" x=\"0\" y=\"0\" t=\"0\"/>"), false},
        ScanCase{"a malformed number",
                 Map("<Node w=\"True\" pX=\"1,5\" pY=\"0\" x=\"0\" y=\"0\" c=\"10\" t=\"0\"/>"),
                 false},
        ScanCase{"a fraction for a whole number",
                 Map("<Node w=\"True\" pX=\"0\" pY=\"0\" x=\"0.5\" y=\"0\" c=\"10\" t=\"0\"/>"),
                 false},
        ScanCase{"a bad boolean",
                 Map("<Node w=\"yes\" pX=\"0\" pY=\"0\" x=\"0\" y=\"0\" c=\"10\" t=\"0\"/>"),
                 false},
        ScanCase{"a cost above the dearest",
                 Map("<Node w=\"True\" pX=\"0\" pY=\"0\" x=\"0\" y=\"0\" c=\"1001\" t=\"0\"/>"),
                 false},
        ScanCase{"a negative cost",
                 Map("<Node w=\"True\" pX=\"0\" pY=\"0\" x=\"0\" y=\"0\" c=\"-1\" t=\"0\"/>"),
                 false},
        ScanCase{"seven spawn points",
                 Map(TwoNodes,
                     "<BlueSpawn><I x=\"1\" y=\"1\"/><I x=\"2\" y=\"1\"/><I x=\"3\" "
                     "y=\"1\"/><I x=\"4\" y=\"1\"/><I x=\"5\" y=\"1\"/><I x=\"6\" "
                     "y=\"1\"/><I x=\"7\" y=\"1\"/></BlueSpawn><RedSpawn/>" +
                         Items),
                 false},
        ScanCase{"a weapon kind out of range",
                 Map(TwoNodes, Spawns + "<Health/><Weapon><I x=\"0\" y=\"0\" t=\"5\"/></Weapon>"),
                 false},
        ScanCase{"a health item without y",
                 Map(TwoNodes, Spawns + "<Health><I x=\"0\"/></Health><Weapon/>"), false}),
    [](const ::testing::TestParamInfo<ScanCase>& param) { return TestNameOf(param.param.what); });

// Here declining is a failure too: a shipped map outside the plain form would still load through
// the full reader, only without the quick path, and nothing but this test would tell.
TEST(MapTextScan, ReadsEveryShippedMapAsTheFullReaderDoes) {
    for (int index = 0; index < MapCheck::ShippedMaps; ++index) {
        auto file = Resources::Find("Map/" + std::to_string(index));
        ASSERT_TRUE(file.has_value()) << index;
        // The file is read once and both readers work on the same string, so a difference can only
        // come from the reading.
        std::string text = Resources::ReadFile(*file).value();
        std::optional<MapInfo> quick = MapTextScan::Read(text);
        ASSERT_TRUE(quick.has_value()) << "map " << index << " is not in the plain form";
        quick->file = "m";
        // Called without FullRead, so a MapError from a shipped map escapes and fails the test.
        EXPECT_EQ(MapInfoDifference(*quick, SaveLoad::ParseMapDocument(text, "m")), "")
            << "map " << index;
    }
}

// What the map tool saves is in the plain form, so a saved map is read quickly too.
TEST(MapTextScan, ReadsWhatTheMapToolSaves) {
    std::string error;
    // The source comes from the full reader, so the comparison at the end covers saving and quick
    // reading together, without relying on the quick reader for the expected map.
    std::optional<MapInfo> source = FullRead(Map(), error);
    ASSERT_TRUE(source.has_value()) << error;
    // The process id keeps test processes that run at the same time from writing to each other's
    // file.
    auto path = std::filesystem::temp_directory_path() /
                ("tanks-scan-" + std::to_string(getpid()) + ".xml");
    ASSERT_TRUE(SaveLoad::SaveMapTo(path, *source->nodes, *source, &error)) << error;
    std::string saved = Resources::ReadFile(path).value();
    // The content is already in `saved`, so the file goes before the checks that could end the
    // test early and leave it behind.
    std::filesystem::remove(path);
    std::optional<MapInfo> quick = MapTextScan::Read(saved);
    ASSERT_TRUE(quick.has_value()) << saved;
    quick->file = "m";
    EXPECT_EQ(MapInfoDifference(*quick, *source), "");
}

}  // namespace
}  // namespace tanks::test
