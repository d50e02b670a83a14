#pragma once
// What the renderer has drawn this frame, read back as RGB. Read before
// SDL_RenderPresent (after it the back buffer may be gone) and after Canvas::Flush.
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "frontend/Image.h"

namespace tanks::frontend {

std::optional<Image> ReadRendererPixels(SDL_Renderer& renderer, std::string* error = nullptr);
// Reads the pixels and writes them as a PNG; false with the reason in `error`.
bool SaveScreenshot(SDL_Renderer& renderer, const std::filesystem::path& file,
                    std::string* error = nullptr);

}  // namespace tanks::frontend
