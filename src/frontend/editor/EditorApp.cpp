/*
 * Runs the map editor's window: SDL events become panel input, view moves and edits of the
 * MapManager. In a frame, Step first drains the events into shared input state (pointer, held,
 * pressed, presses, wheel), then lays out the panel, and only then hands the map the presses that
 * the panel did not take. The panel's command runs after those, and the map is drawn before the
 * panel so that the panel covers it. Painting and dragging span frames: a press begins a stroke,
 * FollowPointer continues it and the release ends it.
 */
#include "frontend/editor/EditorApp.h"

#include <imgui.h>

#include "frontend/ArenaPainter.h"
#include "frontend/PngFile.h"
#include "frontend/editor/EditorPainter.h"
#include "space/editor/GridPick.h"
#include "space/editor/MapPicture.h"
#include "space/map/MapScene.h"

namespace tanks::frontend {
namespace {

constexpr float kArrowPan = 60.0f;   // [Units: renderer pixels] per arrow key press
constexpr float kPickRadius = 0.6f;  // [Units: world units] to grab a spawn point or item
constexpr int kExportScale = 16;     // pixels per unit, as tanks-sim render draws
constexpr Uint32 kIdleFrameMs = 15;

// The result indexes `held`, `pressed` and `panelOwns`, in the button order that ImGui's MouseDown
// uses too. HandleEvent drops a press with -1 before it can be used as an index.
int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// Builds in order of need: the map first, so a bad map opens no window, then the window, whose
// renderer the font, the canvas and the panel share. An early return destroys the half-built app
// and whatever it already owns.
std::unique_ptr<EditorApp> EditorApp::Open(const Options& options, std::string* error) {
    std::unique_ptr<MapManager> tool = MapManager::Open(options.map, options.isNew, error);
    if (!tool)
        return nullptr;
    std::unique_ptr<EditorApp> app(new EditorApp(options, std::move(tool)));
    Window::Options windowOptions;
    windowOptions.title = "tanks-edit";
    windowOptions.settings.width = options.width;
    windowOptions.settings.height = options.height;
    windowOptions.settings.fullscreen = false;
    windowOptions.allowAccelerated = options.allowAccelerated;
    app->window = Window::Open(windowOptions, error);
    if (!app->window)
        return nullptr;
    app->font = FontAtlas::Create(app->window->Renderer(), error);
    if (!app->font)
        return nullptr;
    app->canvas = std::make_unique<Canvas>(app->window->Renderer());
    app->canvas->SetFont(app->font.get());
    app->ui = EditorImGui::Create(app->window->Handle(), app->window->Renderer(), 1.0f);
    if (!app->ui) {
        if (error != nullptr)
            *error = "the editor's panel (Dear ImGui) cannot start on this renderer";
        return nullptr;
    }
    // Needs both the map's size and the window's, so it comes last.
    app->FitView();
    return app;
}

EditorApp::EditorApp(const Options& chosen, std::unique_ptr<MapManager> edited)
    : options(chosen), tool(std::move(edited)) {}

// Members go in reverse order of declaration: the panel, canvas and font are destroyed before the
// window whose renderer they were made with. Keep that order in the class.
EditorApp::~EditorApp() = default;

// The panel's width is in window coordinates and the view works in renderer pixels, hence the
// scale.
void EditorApp::FitView() {
    const MapScene& scene = *tool->GetArena().scene;
    view.Fit(ArenaCentre(scene), scene.gridWorldSize, window->OutputSize(),
             panel.width * window->PixelScaleX());
}

int EditorApp::Run() {
    while (!finished) {
        Step();
        Present();
        // Without vsync nothing else slows the loop, so the pause holds it below about 67 frames a
        // second.
        if (!window->HasVsync())
            SDL_Delay(kIdleFrameMs);
    }
    return 0;
}

// Window coordinates and renderer pixels differ on high-density screens: at a scale of 2, the
// point (100, 50) is pixel (200, 100). SDL's mouse events use the former, the view the latter.
Vector2 EditorApp::ToPixels(Vector2 p) const {
    return {p.x * window->PixelScaleX(), p.y * window->PixelScaleY()};
}

// Inverse of PointerWorld's path: world to pixels through the view, then pixels back to window
// coordinates. A test can use it to aim a synthesised click.
Vector2 EditorApp::WindowPointOf(Vector2 world) const {
    const Vector2 pixel = view.Transform().Apply(world);
    return {pixel.x / window->PixelScaleX(), pixel.y / window->PixelScaleY()};
}

Vector2 EditorApp::PointerWorld() const {
    return view.ScreenToWorld(ToPixels(pointer));
}

void EditorApp::HandleEvent(const SDL_Event& event) {
    switch (window->HandleEvent(event)) {
        case WindowSignal::CloseRequested:
            AskBeforeQuitting();
            return;
        case WindowSignal::Resized:
        case WindowSignal::FullscreenChanged:
            FitView();
            break;
        default:
            break;
    }
    ui->ProcessEvent(event);
    switch (event.type) {
        case SDL_QUIT:
            AskBeforeQuitting();
            break;
        case SDL_MOUSEMOTION:
            pointer = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            pointerInside = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonIndex(event.button.button);
            pointer = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            pointerInside = true;
            if (button < 0)
                break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // `held` is the state now, while `pressed` remembers a press until the next Step. A
            // click that goes down and up between two frames leaves `held` false, and `pressed`
            // still shows it to the panel.
            held[static_cast<std::size_t>(button)] = down;
            if (down)
                pressed[static_cast<std::size_t>(button)] = true;
            // Queued with its own position, because whether the panel or the map gets it is known
            // only after the panel's frame has begun.
            presses.push_back({button, down, pointer});
            break;
        }
        case SDL_MOUSEWHEEL:
            // Adds up, since several wheel events can arrive in one frame.
            wheel += static_cast<float>(event.wheel.y);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE)
                pointerInside = false;
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        default:
            break;
    }
}

void EditorApp::HandleKey(const SDL_KeyboardEvent& key) {
    // Events are handled before ui->NewFrame, so this answer comes from the frame before.
    if (ui->WantsKeyboard())
        return;  // typing into the panel
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    switch (key.keysym.sym) {
        case SDLK_z:
            if (ctrl)
                Run(shift ? EditorCommand::Redo : EditorCommand::Undo);
            break;
        case SDLK_y:
            if (ctrl)
                Run(EditorCommand::Redo);
            break;
        case SDLK_s:
            if (ctrl)
                Run(EditorCommand::Save);
            break;
        case SDLK_LEFT:
            // Signs follow a drag of the map: the left arrow acts like pulling the map 60 pixels
            // to the right, which shows more of its left side.
            view.PanPixels({kArrowPan, 0.0f});
            break;
        case SDLK_RIGHT:
            view.PanPixels({-kArrowPan, 0.0f});
            break;
        case SDLK_UP:
            view.PanPixels({0.0f, kArrowPan});
            break;
        case SDLK_DOWN:
            view.PanPixels({0.0f, -kArrowPan});
            break;
        default:
            break;
    }
}

void EditorApp::Step() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        HandleEvent(event);
    std::array<bool, 3> down{};
    for (std::size_t i = 0; i < down.size(); ++i)
        down[i] = held[i] || pressed[i];
    pressed = {};
    // Taken once and cleared, so the same steps go to the panel and to the zoom below, and do not
    // count again next frame.
    const float steps = wheel;
    wheel = 0.0f;
    ui->NewFrame(pointer, down, steps);
    const PixelSize output = window->OutputSize();
    const float windowHeight = static_cast<float>(window->WindowSize().height);
    const EditorCommand command = panel.Draw(*tool, windowHeight, 1.0f);
    // Must lie between ui->NewFrame and ui->Render, because it draws an ImGui popup. It repeats
    // each frame while the question is open.
    if (quitAsked)
        AskBeforeQuitting();
    // The map gets what began off the panel; the panel knows it is under the pointer
    // only now, after the frame began with the pointer where the events left it.
    const bool overPanel = ui->WantsMouse();
    for (const Press& press : presses) {
        auto slot = static_cast<std::size_t>(press.button);
        if (press.down) {
            // The press decides who owns the button until its release. A stroke begun on the map
            // ends even if the button comes up over the panel, and a click begun on the panel
            // sends no release to the map.
            panelOwns[slot] = overPanel;
            if (!overPanel)
                PressOnMap(press);
        } else {
            if (!panelOwns[slot])
                ReleaseOnMap(press);
            panelOwns[slot] = false;
        }
    }
    presses.clear();
    if (steps != 0.0f && !overPanel)
        view.ZoomAt(ToPixels(pointer), steps);
    FollowPointer();
    // Runs after the frame's map presses, so a Save or an Undo from the panel acts on a map that
    // already has them.
    Run(command);
    UpdateTitle();

    canvas->SetTransform(view.Transform());
    const ViewTransform t = view.Transform();
    // Pixel y grows downwards and world y upwards, so the lowest world corner is the bottom left
    // pixel and the highest the top right one.
    const Vector2 lo = t.Invert({0.0f, static_cast<float>(output.height)});
    const Vector2 hi = t.Invert({static_cast<float>(output.width), 0.0f});
    PaintContext ctx{*canvas, lo, hi, view.PixelsPerUnit()};
    EditorMarks marks;
    if (pointerInside && !overPanel)
        marks.pointer = PointerWorld();
    marks.brush = panel.tool == EditorTool::Brush ? &panel.brush : nullptr;
    marks.heldPlace = dragged;
    marks.problemPlace = problemPlace;
    DrawEditedMap(ctx, *tool, marks);
    // The map's drawing has to reach the renderer before the panel's, or the panel would end up
    // beneath it.
    canvas->Flush();
    ui->Render();
}

void EditorApp::Present() {
    SDL_RenderPresent(&window->Renderer());
}

// Uses the place where the button went down, not the pointer's latest place, so a quick click
// followed by a move in the same frame still hits what was clicked.
void EditorApp::PressOnMap(const Press& press) {
    const Vector2 at = view.ScreenToWorld(ToPixels(press.at));
    if (press.button == 2) {
        panning = true;
        panFrom = press.at;
        return;
    }
    if (press.button == 1) {
        if (panel.tool == EditorTool::Places) {
            if (auto place = tool->PlaceAt(at, kPickRadius))
                tool->RemoveItem(*place);
        } else {
            tool->SelectAndBlock(at);
        }
        return;
    }
    switch (panel.tool) {
        case EditorTool::Nodes:
            tool->SelectNode(at);
            break;
        case EditorTool::Brush:
            // Opens the stroke before the first Paint, and paints here so that a click without any
            // motion marks the map. ReleaseOnMap closes the stroke.
            tool->BeginStroke();
            painting = true;
            tool->Paint(panel.brush, at);
            break;
        case EditorTool::Places:
            // The assignment is intended: `dragged` becomes the place found, or empty. A stroke
            // begins only for a grabbed place; otherwise an item is added at the centre of the
            // node under the pointer, and off the grid nothing happens.
            if ((dragged = tool->PlaceAt(at, kPickRadius))) {
                tool->BeginStroke();
            } else if (const Node* node = NodeUnder(tool->Map(), at)) {
                tool->AddItem(panel.itemKind, node->worldPosition.XY());
            }
            break;
    }
}

void EditorApp::ReleaseOnMap(const Press& press) {
    if (press.button == 2) {
        // Tests the flags rather than panel.tool, so a stroke ends even if the tool has changed
        // meanwhile. Selecting a node or adding an item sets neither flag and has no stroke to
        // end.
        panning = false;
    } else if (press.button == 0 && (painting || dragged)) {
        // Applies the frame's last pointer position while the stroke is still open.
        FollowPointer();
        tool->EndStroke();
        painting = false;
        dragged.reset();
    }
}

void EditorApp::FollowPointer() {
    if (panning) {
        view.PanPixels(ToPixels(pointer) - ToPixels(panFrom));
        // Moves the start along so that a distance is not counted twice: a pointer going from 100
        // to 110 to 115 pans by 10, then by 5.
        panFrom = pointer;
    }
    // Read after the pan, because the pan changes which world point is under the pointer.
    const Vector2 at = PointerWorld();
    if (painting)
        tool->Paint(panel.brush, at);
    if (dragged) {
        // Spawn points and items sit on cell centres, as the shipped maps place them.
        if (const Node* node = NodeUnder(tool->Map(), at))
            tool->MovePlace(*dragged, node->worldPosition.XY());
    }
}

void EditorApp::Run(EditorCommand command) {
    switch (command) {
        case EditorCommand::None:
            break;
        case EditorCommand::Apply:
            // When nothing is applied, the status line keeps its earlier text.
            if (tool->ApplyCurrentNode())
                panel.status = "Applied to node " + tool->Panel().idText + ".";
            break;
        case EditorCommand::Undo:
            panel.status = tool->Undo() ? "Undone." : "Nothing to undo.";
            break;
        case EditorCommand::Redo:
            panel.status = tool->Redo() ? "Redone." : "Nothing to redo.";
            break;
        case EditorCommand::Save:
            panel.status = tool->SaveGrid().message;
            break;
        case EditorCommand::Play:
            Play();
            break;
        case EditorCommand::ExportPng:
            ExportPng();
            break;
        case EditorCommand::ShowProblem:
            ShowProblem();
            break;
    }
}

// The game is told just the map's number, so the edits have to be saved before it starts; a failed
// save stops here with its message in the panel.
void EditorApp::Play() {
    const SaveResult saved = tool->SaveGrid();
    panel.status = saved.message;
    if (!saved.ok)
        return;
    std::string error;
    children.Reap();
    if (!children.Start(options.gameProgram, {"--battle", "--map", std::to_string(tool->MapId())},
                        &error)) {
        panel.status = "Not started: " + error;
        return;
    }
    panel.status = saved.message + "; playing it.";
}

// Draws the map as it stands in the editor, unsaved edits included, and does not save it.
void EditorApp::ExportPng() {
    const MapPixels picture =
        DrawMapPicture(*tool->GetArena().scene, tool->Map(), tool->Places(), kExportScale);
    Image image;
    image.width = picture.width;
    image.height = picture.height;
    image.rgb = picture.rgb;
    const std::filesystem::path file =
        options.exportFolder / ("map" + std::to_string(tool->MapId()) + ".png");
    std::string error;
    panel.status = WritePng(file, image, &error) ? "Exported " + file.string() : error;
}

void EditorApp::ShowProblem() {
    const MapReport& report = tool->Validation();
    // A negative pick turns into a huge index, so the one size test below rejects it as well.
    const auto i = static_cast<std::size_t>(panel.pickedProblem);
    // Cleared first, so the mark of an earlier problem does not stay when this one has no place.
    problemPlace.reset();
    if (i >= report.places.size() || !report.places[i]) {
        panel.status = "That problem has no one place on the map.";
        return;
    }
    problemPlace = report.places[i];
    view.CentreOn(*problemPlace);
    if (const Node* node = NodeUnder(tool->Map(), *problemPlace))
        tool->SelectNode(node->worldPosition.XY());
}

// Works in two stages. The first request only sets `quitAsked`, as it may come from an event,
// outside an ImGui frame; Step then calls this again inside the frame to show the question. With
// nothing unsaved it ends the loop at once.
void EditorApp::AskBeforeQuitting() {
    if (!tool->HasUnsavedChanges()) {
        finished = true;
        return;
    }
    if (!quitAsked) {
        quitAsked = true;
        return;  // the question opens in the next frame
    }
    // This runs each frame while the question stands, so the popup is opened only if it is not
    // open yet.
    if (!ImGui::IsPopupOpen("Unsaved changes"))
        ImGui::OpenPopup("Unsaved changes");
    const ImVec2 centre(ImGui::GetIO().DisplaySize.x * 0.5f, ImGui::GetIO().DisplaySize.y * 0.5f);
    ImGui::SetNextWindowPos(centre, ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    if (ImGui::BeginPopupModal("Unsaved changes", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::Text("Map %d has changes that are not saved.", tool->MapId());
        if (ImGui::Button("Save and quit")) {
            const SaveResult saved = tool->SaveGrid();
            panel.status = saved.message;
            finished = saved.ok;
            // A failed save withdraws the question and keeps the editor running, with the reason
            // in the panel's status.
            quitAsked = !saved.ok ? false : quitAsked;
            ImGui::CloseCurrentPopup();
        }
        ImGui::SameLine();
        if (ImGui::Button("Quit without saving")) {
            finished = true;
            ImGui::CloseCurrentPopup();
        }
        ImGui::SameLine();
        if (ImGui::Button("Cancel")) {
            quitAsked = false;
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndPopup();
    }
}

void EditorApp::UpdateTitle() {
    const std::string wanted = "tanks-edit: map " + std::to_string(tool->MapId()) +
                               (tool->HasUnsavedChanges() ? " (unsaved)" : "");
    // Called each frame, so the window is told only when the text changes, for example when "
    // (unsaved)" appears.
    if (wanted != title) {
        title = wanted;
        SDL_SetWindowTitle(&window->Handle(), title.c_str());
    }
}

}  // namespace tanks::frontend
