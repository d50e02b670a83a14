/*
 * Moves pictures between memory and disk as three bytes per pixel. Writing encodes the whole PNG
 * into a string first and then hands that to the atomic writer, so an encoding failure leaves the
 * disk untouched. Both directions put the file's path at the front of their own error messages.
 */
#include "frontend/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

#include "platform/AtomicFile.h"

namespace tanks::frontend {
namespace {

// Appends rather than assigns, so the result does not depend on how many pieces stb delivers.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

void SetError(std::string* error, std::string message) {
    if (error != nullptr)
        *error = std::move(message);
}

}  // namespace

bool WritePng(const std::filesystem::path& file, const Image& image, std::string* error) {
    // The encoder reads height rows of width * 3 bytes, so a buffer of any other length is
    // refused; 4 x 2 pixels need 24.
    if (image.IsEmpty() || image.rgb.size() != static_cast<std::size_t>(image.width) *
                                                   static_cast<std::size_t>(image.height) * 3) {
        SetError(error, file.string() + ": no picture to write");
        return false;
    }
    std::string encoded;
    if (stbi_write_png_to_func(AppendBytes, &encoded, image.width, image.height, 3,
                               image.rgb.data(), image.width * 3) == 0) {
        SetError(error, file.string() + ": the picture cannot be encoded as PNG");
        return false;
    }
    return WriteFileAtomically(file, encoded, error);
}

std::optional<Image> ReadPng(const std::filesystem::path& file, std::string* error) {
    int width = 0, height = 0, channels = 0;
    // The 3 makes stb convert to RGB, while `channels` receives the file's own count and must not
    // size the copy.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(file.string().c_str(), &width, &height, &channels, 3), stbi_image_free);
    if (!pixels) {
        SetError(error, file.string() + ": " + stbi_failure_reason());
        return std::nullopt;
    }
    Image image{width, height, {}};
    image.rgb.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 3);
    return image;
}

}  // namespace tanks::frontend
