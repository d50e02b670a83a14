/*
 * Fills an ImGui style from scratch: sizes first, in 720p pixels, then one scaling pass, then the
 * colours, which derive from a few base tones and the HUD palette. Because it starts from the
 * defaults, it can be applied again whenever the scale changes.
 */
#include "frontend/menu/MenuStyle.h"

#include <imgui.h>

#include "frontend/Palette.h"

namespace tanks::frontend {
namespace {

ImVec4 Im(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Replaces the colour's own alpha, where the overload above keeps it.
ImVec4 Im(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

}  // namespace

void ApplyMenuStyle(ImGuiStyle& style, float scale) {
    // Sizes not set below, such as IndentSpacing, are scaled too; without the reset, two calls at
    // scale 2 would enlarge them four times.
    style = ImGuiStyle();
    style.WindowPadding = {28.0f, 24.0f};
    style.FramePadding = {16.0f, 9.0f};
    style.ItemSpacing = {14.0f, 12.0f};
    style.ItemInnerSpacing = {10.0f, 8.0f};
    style.WindowRounding = 16.0f;
    style.ChildRounding = 10.0f;
    style.FrameRounding = 9.0f;
    style.PopupRounding = 9.0f;
    style.GrabRounding = 6.0f;
    style.ScrollbarRounding = 6.0f;
    style.ScrollbarSize = 16.0f;
    style.WindowBorderSize = 0.0f;
    style.FrameBorderSize = 0.0f;
    style.PopupBorderSize = 1.0f;
    style.WindowTitleAlign = {0.5f, 0.5f};
    style.ButtonTextAlign = {0.5f, 0.5f};
    // Has to follow the sizes above, since it multiplies what is already there. Results are cut to
    // whole pixels: a frame padding of 16 by 9 at scale 1.5 becomes 24 by 13.
    style.ScaleAllSizes(scale);

    const Color panel{0.055f, 0.075f, 0.065f, 0.90f};
    const Color frame{0.13f, 0.17f, 0.145f, 0.95f};
    // Points into the style itself; entries not assigned below keep ImGui's default colours.
    ImVec4* c = style.Colors;
    c[ImGuiCol_Text] = Im(kHudText);
    c[ImGuiCol_TextDisabled] = {0.55f, 0.58f, 0.55f, 1.0f};
    c[ImGuiCol_WindowBg] = Im(panel);
    c[ImGuiCol_ChildBg] = {0.0f, 0.0f, 0.0f, 0.18f};
    c[ImGuiCol_PopupBg] = {0.07f, 0.09f, 0.08f, 0.98f};
    c[ImGuiCol_Border] = Im(kHudAccent, 0.35f);
    c[ImGuiCol_FrameBg] = Im(frame);
    c[ImGuiCol_FrameBgHovered] = Im(Tint(frame, 0.12f));
    c[ImGuiCol_FrameBgActive] = Im(Tint(frame, 0.2f));
    c[ImGuiCol_TitleBg] = Im(panel);
    c[ImGuiCol_TitleBgActive] = Im(panel);
    c[ImGuiCol_CheckMark] = Im(kHudAccent);
    c[ImGuiCol_SliderGrab] = Im(kHudAccent);
    c[ImGuiCol_SliderGrabActive] = Im(Tint(kHudAccent, 0.3f));
    c[ImGuiCol_Button] = Im(frame);
    // Buttons go from the neutral frame tone to a shaded accent under the pointer and the full
    // accent while held; the header entries, used for list items, end the same way.
    c[ImGuiCol_ButtonHovered] = Im(Shade(kHudAccent, 0.62f), 0.95f);
    c[ImGuiCol_ButtonActive] = Im(kHudAccent, 0.95f);
    c[ImGuiCol_Header] = Im(Shade(kHudAccent, 0.45f), 0.9f);
    c[ImGuiCol_HeaderHovered] = Im(Shade(kHudAccent, 0.62f), 0.95f);
    c[ImGuiCol_HeaderActive] = Im(kHudAccent, 0.95f);
    c[ImGuiCol_Separator] = Im(kHudAccent, 0.3f);
    c[ImGuiCol_ScrollbarBg] = {0.0f, 0.0f, 0.0f, 0.2f};
    c[ImGuiCol_ScrollbarGrab] = Im(Tint(frame, 0.2f));
    c[ImGuiCol_NavHighlight] = Im(kHudAccent);
    c[ImGuiCol_ModalWindowDimBg] = {0.0f, 0.0f, 0.0f, 0.5f};
    c[ImGuiCol_TableHeaderBg] = Im(frame);
    c[ImGuiCol_TableRowBg] = {1.0f, 1.0f, 1.0f, 0.03f};
    c[ImGuiCol_TableRowBgAlt] = {1.0f, 1.0f, 1.0f, 0.07f};
}

}  // namespace tanks::frontend
