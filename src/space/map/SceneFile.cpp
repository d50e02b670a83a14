/*
 * Builds a MapScene from the XML text of a scene file. Load finds and reads the resource; Parse
 * checks the root element and then reads grid, floor, walls, decoration and lights in that order.
 * The grid comes first because its size scales the floor. Each reader hangs its objects in the
 * tree under scene->root, which owns them, while the scene's other object pointers merely point
 * into that tree. The scene reaches the caller only after every part has been read without an
 * error.
 */
#include "space/map/SceneFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/Resources.h"
#include "space/map/MapError.h"
#include "space/map/XmlRead.h"

namespace tanks {
namespace {

// Grids larger than this are refused rather than allocated.
constexpr float MaxCells = 1000000.0f;

// A name's position is the variant number given to the prop, so "crate" is 3. Reordering the list
// changes the variants, and the error text in ReadDecoration repeats the names by hand.
constexpr std::array<const char*, 6> PropNames = {"rock",  "tree",   "bush",
                                                  "crate", "puddle", "lamp"};

Color ReadColor(const XmlRead& read, const pugi::xml_node& node, const char* attribute,
                Color fallback) {
    pugi::xml_attribute a = node.attribute(attribute);
    // An empty node has no attributes either, so a scene without <Floor> or <Lights> ends up with
    // the fallback as well.
    if (!a)
        return fallback;
    std::string_view v = a.value();
    unsigned rgb = 0;
    bool ok = v.size() == 7 && v[0] == '#';
    if (ok) {
        // The parse has to use up all six digits: "#12345g" stops at the "g" and is refused,
        // although 12345 was read.
        auto [end, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), rgb, 16);
        ok = ec == std::errc() && end == v.data() + v.size();
    }
    if (!ok) {
        read.Fail(node, std::string("the attribute \"") + attribute + "\" is \"" + a.value() +
                            "\", not a colour of the form #rrggbb");
    }
    // For #6b7f4f the shifts by 16, 8 and 0 give 0x6b, 0x7f and 0x4f, that is 107, 127 and 79.
    auto byte = [rgb](int shift) { return static_cast<std::uint8_t>((rgb >> shift) & 0xffu); };
    return Color::FromBytes(byte(16), byte(8), byte(0));
}

float Positive(const XmlRead& read, const pugi::xml_node& node, const char* attribute) {
    float v = read.Float(node, attribute);
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!(v > 0.0f)) {
        read.Fail(node, std::string("the attribute \"") + attribute + "\" must be above 0");
    }
    return v;
}

void ReadGrid(const XmlRead& read, const pugi::xml_document& doc, MapScene& scene) {
    pugi::xml_node grid = read.Section(doc, "Grid");
    scene.gridWorldSize = {Positive(read, grid, "width"), Positive(read, grid, "height")};
    scene.nodeRadius = Positive(read, grid, "nodeRadius");
    float diameter = scene.nodeRadius * 2.0f;
    for (float side : {scene.gridWorldSize.x, scene.gridWorldSize.y}) {
        float cells = side / diameter;
        // A side of 40 with a radius of 0.5 gives 40 cells; a side of 40.5 is refused. The
        // tolerance absorbs the rounding of cell sizes a float cannot hold exactly. The second
        // test is needed for tiny sides: 0.00005 cells is within the tolerance of 0 but would make
        // an empty grid.
        if (std::fabs(cells - std::round(cells)) > 1e-4f || std::round(cells) < 1.0f) {
            read.Fail(grid, "the side " + std::to_string(side) +
                                " is not a whole multiple of the cell size " +
                                std::to_string(diameter));
        }
    }
    // Multiplied as floats, because two huge counts could overflow an int. 1000 by 1000 cells is
    // just allowed, 1001 by 1000 is not.
    if (std::round(scene.gridWorldSize.x / diameter) *
            std::round(scene.gridWorldSize.y / diameter) >
        MaxCells) {
        read.Fail(grid, "the grid has more than a million cells");
    }
}

// The parent takes ownership; the returned pointer is for setting the object up and referring to
// it later.
SceneObject* AddNode(SceneObject& parent, std::string name, RenderTag tag = RenderTag::None) {
    return parent.AddChild(std::make_unique<SceneObject>(std::move(name), tag));
}

void ReadBorder(const XmlRead& read, const pugi::xml_node& walls, MapScene& scene) {
    scene.border = AddNode(*scene.wallContainer, "Border");
    pugi::xml_node border = walls.child("Border");
    // The group itself is required, but it may be empty. It is looked up directly under <Walls>.
    if (!border) {
        read.Fail(walls, "the <Border> group is missing");
    }
    for (const pugi::xml_node& w : border.children("Wall")) {
        SceneObject* wall = AddNode(*scene.border, "Wall", RenderTag::Wall);
        wall->SetLocalPosition({read.Float(w, "x"), read.Float(w, "y")});
        wall->SetLocalRotation(read.Float(w, "rotation", 0.0f));
        // Scale along the wall is four per unit of length, so a wall of length 40 gets 160. Across
        // the wall it stays 1.
        wall->SetLocalScale({Positive(read, w, "length") * 4.0f, 1.0f});
        wall->SetActive(read.Bool(w, "active", true));
    }
}

// Makes one object per shape. Under it come a "Walls" group holding the template wall, then an
// "Element n" for each <E> with its two ends "A" and "B". The Shape2D refers to these objects,
// while the scene tree owns them.
void ReadShape(const XmlRead& read, const pugi::xml_node& s, MapScene& scene) {
    SceneObject* node = AddNode(*scene.wallContainer, read.Text(s, "name", "Shape"));
    node->SetActive(read.Bool(s, "active", true));
    SceneObject* group = AddNode(*node, "Walls");
    AddNode(*group, "Wall", RenderTag::Wall);  // the template wall object
    auto shape = std::make_unique<Shape2D>(node);
    int index = 0;
    for (const pugi::xml_node& e : s.children("E")) {
        Vector2 a(read.Float(e, "ax"), read.Float(e, "ay"));
        Vector2 b(read.Float(e, "bx"), read.Float(e, "by"));
        SceneObject* element = AddNode(*node, "Element " + std::to_string(index++));
        // The element sits at the midpoint and its ends are stored relative to it. Ends (1, 2) and
        // (1, 0) give the midpoint (1, 1) and the offsets (0, 1) and (0, -1).
        Vector2 mid = (a + b) * 0.5f;
        element->SetLocalPosition(mid);
        SceneObject* pa = AddNode(*element, "A");
        pa->SetLocalPosition(a - mid);
        SceneObject* pb = AddNode(*element, "B");
        pb->SetLocalPosition(b - mid);
        shape->AddElement(std::make_unique<Element2D>(element, pa, pb));
    }
    // Checked before the drawing calls, so they run only on a shape with at least one element.
    if (shape->ElementCount() == 0) {
        read.Fail(s, "a wall shape needs at least one element <E>");
    }
    shape->DrawWalls();
    ShapeMesh mesh;
    shape->Draw(mesh);
    // Each shape adds one mesh and one Shape2D, in file order, so here the two lists line up index
    // by index.
    scene.surfaces.push_back(std::move(mesh));
    scene.shapes.push_back(std::move(shape));
}

void ReadWalls(const XmlRead& read, const pugi::xml_document& doc, MapScene& scene) {
    pugi::xml_node walls = read.Section(doc, "Walls");
    scene.wallContainer = AddNode(*scene.root, "Walls");
    ReadBorder(read, walls, scene);
    for (const pugi::xml_node& s : walls.children("Shape")) {
        ReadShape(read, s, scene);
    }
}

void ReadDecoration(const XmlRead& read, const pugi::xml_document& doc, MapScene& scene) {
    scene.decoration = AddNode(*scene.root, "Decoration");
    // Looked up without requiring it: a missing element gives an empty node with no children, and
    // the scene just gets an empty container. <Grid> and <Walls> go through Section instead.
    pugi::xml_node decoration = doc.child("Scene").child("Decoration");
    for (const pugi::xml_node& p : decoration.children("Prop")) {
        std::string kind = read.Text(p, "kind", "");
        // Stays -1 when no name matches, which the test after the loop turns into an error.
        int variant = -1;
        for (std::size_t i = 0; i < PropNames.size(); ++i) {
            if (kind == PropNames[i])
                variant = static_cast<int>(i);
        }
        if (variant < 0) {
            read.Fail(
                p, "unknown prop kind \"" + kind + "\" (rock, tree, bush, crate, puddle or lamp)");
        }
        SceneObject* prop = AddNode(*scene.decoration, kind, RenderTag::Decoration);
        prop->SetVariant(variant);
        prop->SetLocalPosition({read.Float(p, "x"), read.Float(p, "y")});
        float size = read.Float(p, "size", 1.0f);
        prop->SetLocalScale({size, size});
        prop->SetLocalRotation(read.Float(p, "rotation", 0.0f));
        prop->SetColor(ReadColor(read, p, "color", Color{}));
    }
}

void ReadLights(const XmlRead& read, const pugi::xml_document& doc, MapScene& scene) {
    scene.lights = AddNode(*scene.root, "Lights");
    pugi::xml_node lights = doc.child("Scene").child("Lights");
    scene.ambient = ReadColor(read, lights, "ambient", Color{});
    for (const pugi::xml_node& l : lights.children("Light")) {
        SceneObject* light = AddNode(*scene.lights, "Light", RenderTag::Light);
        light->SetLocalPosition({read.Float(l, "x"), read.Float(l, "y")});
        // The range travels in the object's general value field and must be above 0.
        light->SetValue(Positive(read, l, "range"));
        light->SetColor(ReadColor(read, l, "color", Color{}));
    }
}

}  // namespace

std::string SceneFile::ResourceName(int mapIdx) {
    return "Scene/" + std::to_string(mapIdx);
}

std::unique_ptr<MapScene> SceneFile::Load(int mapIdx) {
    std::string resource = ResourceName(mapIdx);
    std::optional<std::filesystem::path> file = Resources::Find(resource);
    if (!file) {
        // If the data folder itself has a problem, that is reported as the cause. Otherwise the
        // message names the folder that was searched.
        std::string problem = Resources::DataDirProblem();
        throw MapError(resource + ": " +
                       (problem.empty() ? "no such scene in the data folder \"" +
                                              Resources::DataDir().string() + "\""
                                        : problem));
    }
    std::optional<std::string> text = Resources::ReadFile(*file);
    if (!text) {
        throw MapError(file->string() + ": the scene file cannot be read");
    }
    return Parse(*text, file->string());
}

std::unique_ptr<MapScene> SceneFile::Parse(std::string_view text, const std::string& origin) {
    XmlRead read(origin, text);
    pugi::xml_document doc;
    read.Parse(doc);
    pugi::xml_node root = doc.child("Scene");
    if (!root) {
        read.Fail("the root element <Scene> is missing");
    }
    auto scene = std::make_unique<MapScene>();
    scene->file = origin;
    scene->name = read.Text(root, "name", "");
    scene->lit = read.Bool(root, "lit", false);
    // Has to exist before the readers run, since they all add their containers under it.
    scene->root = std::make_unique<SceneObject>("Scene");
    ReadGrid(read, doc, *scene);
    scene->floor = AddNode(*scene->root, "Floor", RenderTag::Floor);
    scene->floor->SetLocalScale(scene->gridWorldSize);
    scene->floorColor =
        ReadColor(read, root.child("Floor"), "color", Color{0.4f, 0.45f, 0.35f, 1.0f});
    scene->floor->SetColor(scene->floorColor);
    scene->blockedColor =
        ReadColor(read, root.child("Floor"), "blocked", Color{0.42f, 0.42f, 0.45f, 1.0f});
    ReadWalls(read, doc, *scene);
    ReadDecoration(read, doc, *scene);
    ReadLights(read, doc, *scene);
    return scene;
}

}  // namespace tanks
