// tanks-edit in a window on SDL's dummy driver, driven by synthesised mouse and key
// events as a map maker's hand would: block, select, type a cost, apply, undo, save.
#include <unistd.h>

#include <imgui.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "../GoldenImage.h"
#include "../SdlFixture.h"
#include "frontend/PngFile.h"
#include "frontend/editor/EditorApp.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "space/editor/DataCopy.h"
#include "space/editor/MapPicture.h"
#include "space/map/SaveLoad.h"

namespace tanks::frontend::testing {
namespace {
namespace fs = std::filesystem;

// Holds one editor and the folder it saves and exports to. The input helpers only queue SDL
// events; nothing happens until Frames lets the app step, so a test that pushes an event itself
// must run frames before it looks at the result.
class EditorWindowTest : public SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        copy = std::make_unique<test::DataCopy>();
        data = copy->Folder();
    }
    // The reverse of SetUp: the app goes first, while its folder and SDL are still there.
    void TearDown() override {
        app.reset();
        copy.reset();
        SdlTest::TearDown();
    }

    void Open(int map) {
        EditorApp::Options options;
        options.map = map;
        // Without an accelerated renderer the picture does not hang on the machine's graphics
        // card, which the recorded image needs.
        options.allowAccelerated = false;
        options.exportFolder = data;
        std::string error;
        app = EditorApp::Open(options, &error);
        ASSERT_TRUE(app) << error;
        // Lets the panel be laid out before a test asks where its widgets are.
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app->Step();
            app->Present();
        }
    }
    Uint32 WindowId() { return SDL_GetWindowID(&app->GetWindow().Handle()); }
    void Move(Vector2 at) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = WindowId();
        e.motion.x = static_cast<Sint32>(at.x);
        e.motion.y = static_cast<Sint32>(at.y);
        SDL_PushEvent(&e);
    }
    void Button(Uint8 button, bool down, Vector2 at) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = WindowId();
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(at.x);
        e.button.y = static_cast<Sint32>(at.y);
        SDL_PushEvent(&e);
    }
    // A press and a release a frame apart, as a hand clicks.
    void Click(Uint8 button, Vector2 at) {
        // The pointer arrives a frame before the press, so that ImGui already knows which widget
        // is under it. Press and release also get a frame each, and the extra frame at the end
        // lets the panel show the outcome.
        Move(at);
        Frames(1);
        Button(button, true, at);
        Frames(1);
        Button(button, false, at);
        Frames(2);
    }
    // Goes from node to world position to window point through the app's own view, so tests name
    // nodes and not pixels.
    void ClickNode(Uint8 button, int x, int y) {
        Click(button, app->WindowPointOf(app->Tool().Map().GetNode(x, y)->worldPosition.XY()));
    }
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = WindowId();
        // The event starts zeroed and its last byte is never written, so the text stays
        // terminated; longer text is cut.
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
        Frames(1);
    }
    void Key(SDL_Keycode key, Uint16 mod) {
        // Down and up are handled in separate frames, so the app sees the key held for one frame.
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.windowID = WindowId();
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            e.key.keysym.mod = mod;
            SDL_PushEvent(&e);
            Frames(1);
        }
    }
    static Vector2 Centre(const WidgetRect& r) { return {r.CentreX(), r.CentreY()}; }

    LogCapture log;
    std::unique_ptr<test::DataCopy> copy;
    fs::path data;
    std::unique_ptr<EditorApp> app;
};

TEST_F(EditorWindowTest, BlockSelectApplyUndoAndSaveByHandThenReadTheFileBack) {
    Open(6);
    MapManager& tool = app->Tool();
    // What the map should be: map 6 as loaded, with node (8, 8) blocked and nothing else.
    auto expected = MapManager::Open(6, false, nullptr);
    ASSERT_TRUE(expected);
    ASSERT_TRUE(tool.Map().GetNode(8, 8)->walkable);
    // This second map is changed by a direct call, without window or mouse, and so is an
    // independent measure for the file saved below. The node had to be walkable before, or
    // blocking it would show nothing.
    expected->SelectAndBlock(tool.Map().GetNode(8, 8)->worldPosition.XY());

    ClickNode(SDL_BUTTON_RIGHT, 8, 8);
    EXPECT_FALSE(tool.Map().GetNode(8, 8)->walkable);
    ClickNode(SDL_BUTTON_LEFT, 12, 9);
    ASSERT_EQ(tool.CurrentNode(), tool.Map().GetNode(12, 9));
    const int cost = tool.CurrentNode()->cost;
    // If the cost were 37 already, the checks below would pass with nothing applied.
    ASSERT_NE(cost, 37);

    // The click puts the keyboard focus in the field. The field must then hold 37 alone, so the
    // typed text has to replace the old cost and not join it.
    Click(SDL_BUTTON_LEFT, Centre(app->Panel().costField));
    Type("37");
    EXPECT_EQ(tool.Panel().costText, "37");
    Click(SDL_BUTTON_LEFT, Centre(app->Panel().applyButton));
    EXPECT_EQ(tool.Map().GetNode(12, 9)->cost, 37);
    EXPECT_EQ(tool.Map().GetNode(12, 9), tool.CurrentNode());  // the click went to the panel

    Key(SDLK_z, KMOD_LCTRL);  // undoes the cost, keeps the block
    EXPECT_EQ(tool.Map().GetNode(12, 9)->cost, cost);
    EXPECT_FALSE(tool.Map().GetNode(8, 8)->walkable);

    Click(SDL_BUTTON_LEFT, Centre(app->Panel().saveButton));
    EXPECT_TRUE(log.Contains("Save Grid"));
    EXPECT_FALSE(tool.HasUnsavedChanges());
    EXPECT_NE(app->Panel().status.find((data / "Map/6.xml").string()), std::string::npos)
        << app->Panel().status;

    std::ifstream in(data / "Map/6.xml");
    // The file is read back from the disk and parsed afresh, so the comparison does not lean on
    // what the editor holds in memory.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    MapInfo back = SaveLoad::ParseMap(text, "saved");
    ASSERT_TRUE(back.nodes);
    const NodeArray& want = expected->Map().GetNodes();
    ASSERT_EQ(back.nodes->size(), want.size());
    // Nodes are compared by index. The cost of (12, 9) was undone before saving, so the block at
    // (8, 8) is the only change the file may show.
    for (std::size_t i = 0; i < want.size(); ++i) {
        const Node& a = *want[i];
        const Node& b = *(*back.nodes)[i];
        ASSERT_EQ(std::tie(a.walkable, a.cost, a.type), std::tie(b.walkable, b.cost, b.type))
            << "node " << i;
    }
    EXPECT_EQ(back.blueSpawnPos, expected->Places().blueSpawnPos);
    EXPECT_EQ(back.weaponSpawn, expected->Places().weaponSpawn);
}

// A refused cost leaves the node as it was, puts the reason in the panel and does not mark the map
// as changed. Selecting a node does not mark it either.
TEST_F(EditorWindowTest, ACostThatIsNoWholeNumberIsRefusedBesideTheField) {
    Open(6);
    MapManager& tool = app->Tool();
    ClickNode(SDL_BUTTON_LEFT, 12, 9);
    const int cost = tool.CurrentNode()->cost;
    Click(SDL_BUTTON_LEFT, Centre(app->Panel().costField));
    Type("4.5");
    Click(SDL_BUTTON_LEFT, Centre(app->Panel().applyButton));
    EXPECT_EQ(tool.CurrentNode()->cost, cost);
    EXPECT_NE(tool.Panel().costError.find("not a whole number"), std::string::npos);
    EXPECT_FALSE(tool.HasUnsavedChanges());
}

TEST_F(EditorWindowTest, ClicksOnThePanelOrOffTheGridLeaveTheMapAlone) {
    Open(6);
    MapManager& tool = app->Tool();
    ClickNode(SDL_BUTTON_LEFT, 12, 9);
    const Node* selected = tool.CurrentNode();
    // The panel's empty space, right of the map: the node stays selected, nothing blocked.
    const WidgetRect save = app->Panel().saveButton;
    // On the map a right click would block a node and a left click would select another, so both
    // buttons are tried. The x comes from the save button, which keeps the point inside the panel.
    Click(SDL_BUTTON_RIGHT, {save.x + 4.0f, 700.0f});
    Click(SDL_BUTTON_LEFT, {save.x + 4.0f, 700.0f});
    EXPECT_EQ(tool.CurrentNode(), selected);
    EXPECT_FALSE(tool.HasUnsavedChanges());
    Click(SDL_BUTTON_RIGHT, {4.0f, 4.0f});  // the corner beyond the arena
    // Off the grid there is no node to block, but unlike a click on the panel this one clears the
    // selection.
    EXPECT_EQ(tool.CurrentNode(), nullptr);
    EXPECT_FALSE(tool.HasUnsavedChanges());
}

TEST_F(EditorWindowTest, QuittingWithUnsavedChangesAsksFirst) {
    Open(6);
    // Blocking a node gives the map an unsaved change, the condition for the question.
    ClickNode(SDL_BUTTON_RIGHT, 8, 8);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frames(3);
    EXPECT_FALSE(app->Finished());  // the question is showing
    // With this flag ImGui looks for any open popup and disregards the name, whose id would depend
    // on the window it was opened in.
    EXPECT_TRUE(ImGui::IsPopupOpen("Unsaved changes", ImGuiPopupFlags_AnyPopupId));
}

TEST_F(EditorWindowTest, ExportPngWritesThePictureOfTheMapAsEdited) {
    Open(6);
    // The block is not saved before the export, so the picture has to come from the map in memory
    // and not from its file.
    ClickNode(SDL_BUTTON_RIGHT, 8, 8);
    Click(SDL_BUTTON_LEFT, Centre(app->Panel().exportButton));
    std::string error;
    const std::optional<Image> written = ReadPng(data / "map6.png", &error);
    ASSERT_TRUE(written) << error << "; " << app->Panel().status;
    const MapManager& tool = app->Tool();
    // The expected picture is drawn here from the same scene, map and places; the export must use
    // the same scale of 16 to match.
    const MapPixels picture = DrawMapPicture(*tool.GetArena().scene, tool.Map(), tool.Places(), 16);
    EXPECT_EQ(written->width, picture.width);
    EXPECT_EQ(written->height, picture.height);
    // Compared inside EXPECT_TRUE so that a failure does not print the pixel bytes.
    EXPECT_TRUE(written->rgb == picture.rgb);
}

TEST_F(EditorWindowTest, TheEditorLooksAsRecorded) {
    Open(6);
    ClickNode(SDL_BUTTON_LEFT, 12, 9);
    // The recorded picture has one node selected and the pointer resting over another, so the
    // pointer must be moved before the frame is drawn.
    Move(app->WindowPointOf(app->Tool().Map().GetNode(20, 12)->worldPosition.XY()));
    // Steps without Present, because SDL does not promise the contents of the back buffer once it
    // has been presented.
    app->Step();
    ExpectRendererMatchesGolden(app->GetWindow().Renderer(), "editor_map6");
}

}  // namespace
}  // namespace tanks::frontend::testing
