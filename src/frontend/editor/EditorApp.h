#pragma once
// tanks-edit in a window: the map drawn as the game draws it, the panel beside it, and
// the map maker's input turned into edits of the MapManager.
//
//   auto app = EditorApp::Open(options, &error);   // SDL already started
//   return app->Run();                             // until the window closes
//
// A test drives it frame by frame instead: push SDL events, then Step().
//
// Mouse: the left button selects (Nodes), paints (Brush) or drags, adds (Spawns and
// items); the right button blocks a node, or removes an item; the middle button drags the
// view; the wheel zooms about the pointer. A press over the panel never reaches the map.
// Keys: Ctrl+Z undo, Ctrl+Shift+Z (or Ctrl+Y) redo, Ctrl+S save, arrows pan.
#include <SDL.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/Canvas.h"
#include "frontend/FontAtlas.h"
#include "frontend/Window.h"
#include "frontend/editor/EditorImGui.h"
#include "frontend/editor/EditorPanel.h"
#include "frontend/editor/EditorView.h"
#include "platform/ChildProcess.h"
#include "space/editor/MapManager.h"

namespace tanks::frontend {

class EditorApp {
public:
    struct Options {
        int map = 0;
        bool isNew = false;
        int width = 1280;  // [Units: window coordinates]
        int height = 720;
        bool allowAccelerated = true;
        std::filesystem::path gameProgram;         // what "Play" starts
        std::filesystem::path exportFolder = ".";  // where "Export PNG" writes
    };

    // Null with the reason in `error` when the map or the window cannot be opened.
    static std::unique_ptr<EditorApp> Open(const Options& options, std::string* error);
    ~EditorApp();
    EditorApp(const EditorApp&) = delete;
    EditorApp& operator=(const EditorApp&) = delete;

    // Runs until the map maker quits; the exit code.
    int Run();
    // One frame: takes the queued events, lays out the panel, edits, draws (not presented).
    void Step();
    // Shows the frame drawn by Step.
    void Present();
    bool Finished() const { return finished; }

    MapManager& Tool() { return *tool; }
    EditorPanel& Panel() { return panel; }
    Window& GetWindow() { return *window; }
    // [Units: window coordinates] Where world point `p` is on screen.
    Vector2 WindowPointOf(Vector2 world) const;

private:
    struct Press {
        int button;  // 0 left, 1 right, 2 middle
        bool down;
        Vector2 at;  // [Units: window coordinates]
    };

    EditorApp(const Options& options, std::unique_ptr<MapManager> tool);
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void PressOnMap(const Press& press);
    void ReleaseOnMap(const Press& press);
    void FollowPointer();
    void Run(EditorCommand command);
    void AskBeforeQuitting();
    void Play();
    void ExportPng();
    void ShowProblem();
    Vector2 PointerWorld() const;
    Vector2 ToPixels(Vector2 windowPoint) const;
    void FitView();
    void UpdateTitle();

    Options options;
    std::unique_ptr<MapManager> tool;
    std::unique_ptr<Window> window;
    std::unique_ptr<FontAtlas> font;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<EditorImGui> ui;
    EditorPanel panel;
    EditorView view;
    ChildProcesses children;

    Vector2 pointer;  // [Units: window coordinates]
    bool pointerInside = false;
    std::array<bool, 3> held{};
    std::array<bool, 3> pressed{};    // went down since the last frame
    std::array<bool, 3> panelOwns{};  // the press began over the panel
    std::vector<Press> presses;
    float wheel = 0.0f;
    bool painting = false;
    bool panning = false;
    Vector2 panFrom;
    std::optional<PlaceRef> dragged;
    std::optional<Vector2> problemPlace;
    bool quitAsked = false;
    bool finished = false;
    std::string title;
};

}  // namespace tanks::frontend
