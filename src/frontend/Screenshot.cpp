/*
 * Copies the renderer's current output into an Image and, for a screenshot, hands that to the PNG
 * writer.
 */
#include "frontend/Screenshot.h"

#include "frontend/PngFile.h"

namespace tanks::frontend {

std::optional<Image> ReadRendererPixels(SDL_Renderer& renderer, std::string* error) {
    Image image;
    if (SDL_GetRendererOutputSize(&renderer, &image.width, &image.height) != 0 || image.IsEmpty()) {
        if (error != nullptr)
            *error = std::string("the renderer has no output: ") + SDL_GetError();
        return std::nullopt;
    }
    // Rows are packed without padding, matching the pitch of width * 3 given below. The cast comes
    // first so the product is not worked out in int.
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    // RGB24 rather than a format with alpha: an alpha channel can read back transparent.
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(),
                             image.width * 3) != 0) {
        if (error != nullptr)
            *error = std::string("the pixels cannot be read: ") + SDL_GetError();
        return std::nullopt;
    }
    return image;
}

bool SaveScreenshot(SDL_Renderer& renderer, const std::filesystem::path& file, std::string* error) {
    std::optional<Image> image = ReadRendererPixels(renderer, error);
    // A failed read stops here, leaving its own reason in `error` and writing no file.
    return image && WritePng(file, *image, error);
}

}  // namespace tanks::frontend
