/*
 * Wraps ImGui's global context and its SDL backends in one owned object. Create starts them, and
 * in each frame ProcessEvent calls come first, then NewFrame, the widgets and Render. Since the
 * context is global, the methods reach it through ImGui's own functions and the object stores just
 * whether startup succeeded.
 */
#include "frontend/editor/EditorImGui.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

namespace tanks::frontend {

std::unique_ptr<EditorImGui> EditorImGui::Create(SDL_Window& window, SDL_Renderer& renderer,
                                                 float uiScale) {
    std::unique_ptr<EditorImGui> ui(new EditorImGui());
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written into the working folder
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(uiScale);
    io.FontGlobalScale = uiScale;
    // A failed step undoes the earlier ones by hand, since `started` is still false and the
    // destructor then does nothing.
    if (!ImGui_ImplSDL2_InitForSDLRenderer(&window)) {
        ImGui::DestroyContext();
        return nullptr;
    }
    if (!ImGui_ImplSDLRenderer_Init(&renderer)) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return nullptr;
    }
    ui->started = true;
    return ui;
}

EditorImGui::~EditorImGui() {
    if (!started)
        return;
    // Shuts down in reverse order of Create; the backends need the context, so it goes last.
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void EditorImGui::ProcessEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return;  // handed in by NewFrame
        default:
            ImGui_ImplSDL2_ProcessEvent(&event);
    }
}

void EditorImGui::NewFrame(Vector2 pointer, const std::array<bool, 3>& down, float wheel) {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Written after the SDL backend's NewFrame and before ImGui::NewFrame, so the editor's values
    // are the ones ImGui reads.
    io.MousePos = ImVec2(pointer.x, pointer.y);
    for (std::size_t i = 0; i < down.size(); ++i)
        io.MouseDown[i] = down[i];
    io.MouseWheel = wheel;
    ImGui::NewFrame();
}

void EditorImGui::Render() {
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

bool EditorImGui::WantsMouse() const {
    return ImGui::GetIO().WantCaptureMouse;
}

bool EditorImGui::WantsKeyboard() const {
    return ImGui::GetIO().WantCaptureKeyboard;
}

}  // namespace tanks::frontend
