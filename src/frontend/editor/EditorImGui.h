#pragma once
// Dear ImGui for the map editor's panel, on the window's SDL renderer. The pointer is
// handed in from the editor's own events each frame (position and buttons), so what the
// panel sees is exactly what the events said, in a real window or a test's synthesised
// input alike; keys and text go through ImGui's SDL backend.
#include <SDL.h>

#include <array>
#include <memory>

#include "platform/Vector2.h"

namespace tanks::frontend {

class EditorImGui {
public:
    // Null when the backends cannot start.
    static std::unique_ptr<EditorImGui> Create(SDL_Window& window, SDL_Renderer& renderer,
                                               float uiScale);
    ~EditorImGui();
    EditorImGui(const EditorImGui&) = delete;
    EditorImGui& operator=(const EditorImGui&) = delete;

    // Passes keys and text to ImGui (mouse events are read by the editor).
    void ProcessEvent(const SDL_Event& event);
    // Starts a frame with the pointer at `pointer` [Units: window coordinates], `down`
    // holding for each of the left, right and middle buttons whether it is (or went) down.
    void NewFrame(Vector2 pointer, const std::array<bool, 3>& down, float wheel);
    // Draws the frame's widgets over what is on the renderer.
    void Render();

    // The panel is under the pointer (or holds it), so the map does not get its clicks.
    bool WantsMouse() const;
    // A text field has the keyboard.
    bool WantsKeyboard() const;

private:
    EditorImGui() = default;
    bool started = false;
};

}  // namespace tanks::frontend
