#pragma once
// Dear ImGui on the game's window: one context, the game's own style (dark translucent
// panels, warm accent, rounded corners, large type), keyboard and gamepad navigation, and
// the SDL2 and SDL_Renderer backends.
//
// Per frame: Handle(event) for every event, BeginFrame(), the panels' ImGui calls,
// EndFrame() to draw them over whatever the frame drew before. A pointer event over a
// panel of the last frame, or while a widget is held, is the menus' (Handle says so), and
// so are the keys while a text is typed: a click on a button never also reaches the battle
// behind it, and moving onto a panel never turns the aim.
//
// Type is `kBaseTextHeight` pixels at 720 lines and grows with the window's height and the
// display's pixel density; the font is rebuilt only when that size changes.
#include <SDL.h>

#include <memory>
#include <vector>

struct ImFont;
struct ImGuiContext;

namespace tanks::frontend {

class GuiLayer {
public:
    static constexpr float kBaseTextHeight = 22.0f;  // [Units: pixels at 720 lines]

    // Null, with SDL's or ImGui's reason in the log, when the backends fail.
    static std::unique_ptr<GuiLayer> Open(SDL_Window& window, SDL_Renderer& renderer);
    ~GuiLayer();
    GuiLayer(const GuiLayer&) = delete;
    GuiLayer& operator=(const GuiLayer&) = delete;

    // True when ImGui used the event (its keys, text, pointer over a panel).
    bool Handle(const SDL_Event& event);
    void BeginFrame();
    void EndFrame();

    bool WantsPointer() const { return wantsPointer; }
    // A panel of the last frame covers (x, y). [Units: window coordinates]
    bool Covers(float x, float y) const;
    bool WantsKeys() const { return wantsKeys; }

    // The body and title fonts at the present size.
    ImFont* Body() const { return body; }
    ImFont* Title() const { return title; }
    // [Units: output pixels per 720p pixel] How large the panels are drawn.
    float Scale() const { return scale; }

    // The text height for an output `height` pixels tall. [Units: pixels]
    static float TextHeightFor(int height);

private:
    GuiLayer(SDL_Window& window, SDL_Renderer& renderer);
    void Resize();
    void BuildFonts(float textHeight);

    SDL_Window& window;
    SDL_Renderer& renderer;
    ImGuiContext* context = nullptr;
    ImFont* body = nullptr;
    ImFont* title = nullptr;
    float textHeight = 0.0f;
    float scale = 1.0f;
    struct Area {
        float minX, minY, maxX, maxY;
    };
    std::vector<Area> panels;  // of the last frame, room kept
    // The pointer as the last motion event put it, for when SDL knows no window under it
    // (no mouse focus, as on the dummy video driver). [Units: window coordinates]
    float pointerX = 0.0f;
    float pointerY = 0.0f;
    bool pointerKnown = false;
    bool wantsPointer = false;
    bool wantsKeys = false;
};

}  // namespace tanks::frontend
