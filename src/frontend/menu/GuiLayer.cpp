/*
 * Owns the Dear ImGui context of the menus and joins it to SDL, with fonts and style sized to the
 * renderer's output. Open comes first; a frame then runs BeginFrame, the widgets and EndFrame,
 * with Handle taking events between frames. EndFrame records the shown windows and the input ImGui
 * wants, and Handle uses that record to tell the caller whether an event belongs to the menus.
 * BeginFrame checks the size each time, but fonts are rebuilt only when the text height changes.
 */
#include "frontend/menu/GuiLayer.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "frontend/menu/MenuStyle.h"
#include "platform/Log.h"

namespace tanks::frontend {
namespace {

// A clear sans-serif face when the system has it; else ImGui's own pixel font.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kTitleScale = 1.9f;

}  // namespace

GuiLayer::GuiLayer(SDL_Window& sdlWindow, SDL_Renderer& sdlRenderer)
    : window(sdlWindow), renderer(sdlRenderer) {}

std::unique_ptr<GuiLayer> GuiLayer::Open(SDL_Window& window, SDL_Renderer& renderer) {
    std::unique_ptr<GuiLayer> layer(new GuiLayer(window, renderer));
    IMGUI_CHECKVERSION();
    layer->context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini in the working folder
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
    if (!ImGui_ImplSDL2_InitForSDLRenderer(&window) || !ImGui_ImplSDLRenderer_Init(&renderer)) {
        Log::Warning("the menus could not start Dear ImGui's SDL backends");
        return nullptr;
    }
    // EndFrame stops adding at this capacity, so the list is not reallocated during play.
    layer->panels.reserve(16);
    // Comes after the backends have started, because building the fonts also creates their texture
    // through the renderer backend.
    layer->Resize();
    return layer;
}

GuiLayer::~GuiLayer() {
    if (context == nullptr)
        return;
    // The backends keep their data in the context, so they are shut down before it is destroyed.
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context);
}

// Scales with the output height, 720 giving the base size and anything under 360 counting as 360.
// Halving, rounding and doubling yields even sizes: 23.4 becomes 11.7, then 12, then 24.
float GuiLayer::TextHeightFor(int height) {
    const float lines = static_cast<float>(std::max(height, 360));
    // In steps of 2 pixels, so a small resize keeps the font.
    return std::round(kBaseTextHeight * lines / 720.0f * 0.5f) * 2.0f;
}

void GuiLayer::Resize() {
    int outputW = 0, outputH = 0, windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(&renderer, &outputW, &outputH);
    SDL_GetWindowSize(&window, &windowW, &windowH);
    const float wanted = TextHeightFor(outputH);
    // Exact comparison works because both sides come from TextHeightFor's rounded steps.
    if (wanted == textHeight)
        return;
    // ImGui works in window coordinates; the font is rasterised at output pixels.
    const float density =
        windowH > 0 ? static_cast<float>(outputH) / static_cast<float>(windowH) : 1.0f;
    scale = wanted / kBaseTextHeight;
    BuildFonts(wanted);
    ImGuiIO& io = ImGui::GetIO();
    // With an output 1440 high for a window 720 high, density is 2, so a font rasterised at 40
    // pixels is laid out at 20 and stays sharp.
    io.FontGlobalScale = 1.0f / density;
    ApplyMenuStyle(ImGui::GetStyle(), scale / density);
}

void GuiLayer::BuildFonts(float height) {
    textHeight = height;
    ImGuiIO& io = ImGui::GetIO();
    // Frees the old fonts, so body and title are invalid until set again below, and no font
    // pointer may be kept across a rebuild.
    io.Fonts->Clear();
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    if (std::filesystem::exists(kFontFile)) {
        body = io.Fonts->AddFontFromFileTTF(kFontFile, height, &config);
        title = io.Fonts->AddFontFromFileTTF(kFontFile, height * kTitleScale, &config);
    } else {
        body = title = nullptr;
    }
    // If either size fails to load, both are replaced, so the two faces always match.
    if (body == nullptr || title == nullptr) {
        ImFontConfig pixel;
        // ImGui's default font is drawn for 13 pixels, so whole multiples keep it crisp: 30
        // becomes 26, and the body never goes below 13.
        pixel.SizePixels = std::max(13.0f, std::round(height / 13.0f) * 13.0f);
        body = io.Fonts->AddFontDefault(&pixel);
        pixel.SizePixels = std::round(height * kTitleScale / 13.0f) * 13.0f;
        title = io.Fonts->AddFontDefault(&pixel);
    }
    // The texture is an image of the font atlas, so it must be replaced whenever the atlas is
    // rebuilt.
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    ImGui_ImplSDLRenderer_CreateFontsTexture();
}

// Uses the areas stored by the last EndFrame. The far edges are excluded, so two touching panels
// do not both claim the border.
bool GuiLayer::Covers(float x, float y) const {
    for (const Area& area : panels) {
        if (x >= area.minX && x < area.maxX && y >= area.minY && y < area.maxY)
            return true;
    }
    return false;
}

bool GuiLayer::Handle(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    // Keeps a drag with the widget it began on, such as a slider, after the pointer has left the
    // panel.
    const bool held = ImGui::GetIO().WantCaptureMouse && ImGui::IsAnyItemActive();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            pointerX = static_cast<float>(event.motion.x);
            pointerY = static_cast<float>(event.motion.y);
            pointerKnown = true;
            return held ||
                   Covers(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return held ||
                   Covers(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        case SDL_MOUSEWHEEL:
            // No position is tested for the wheel; the answer is what ImGui wanted at the end of
            // the last frame.
            return wantsPointer;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            // Set from WantTextInput, so keys are claimed only while a text field is in use, not
            // for keyboard navigation.
            return wantsKeys;
        default:
            return false;
    }
}

void GuiLayer::BeginFrame() {
    // Has to precede NewFrame, since the font atlas must not change during a frame.
    Resize();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Fills in the last motion seen when ImGui has no valid mouse position, after the backend's
    // update and before NewFrame reads it.
    if (pointerKnown && !ImGui::IsMousePosValid(&io.MousePos))
        io.MousePos = {pointerX, pointerY};
    ImGui::NewFrame();
}

void GuiLayer::EndFrame() {
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    const ImGuiIO& io = ImGui::GetIO();
    // Saved here because Handle needs these answers before the next frame is built.
    wantsPointer = io.WantCaptureMouse;
    wantsKeys = io.WantTextInput;
    panels.clear();
    for (const ImGuiWindow* shown : context->Windows) {
        // Inactive, hidden and NoInputs windows are left out, so the pointer over them is not
        // claimed.
        if (shown->Active && !shown->Hidden && (shown->Flags & ImGuiWindowFlags_NoInputs) == 0 &&
            panels.size() < panels.capacity())
            panels.push_back({shown->Pos.x, shown->Pos.y, shown->Pos.x + shown->Size.x,
                              shown->Pos.y + shown->Size.y});
    }
}

}  // namespace tanks::frontend
