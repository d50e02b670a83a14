#pragma once
// PNG files of RGB images, through stb (whose implementation is in libstb). Writing goes
// through a temporary file and a rename, so a file is never left half written.
#include <filesystem>
#include <optional>
#include <string>

#include "frontend/Image.h"

namespace tanks::frontend {

// False with the reason in `error` when the image cannot be encoded or written.
bool WritePng(const std::filesystem::path& file, const Image& image, std::string* error = nullptr);
// The picture in `file` as RGB (an alpha channel is dropped); nothing when unreadable.
std::optional<Image> ReadPng(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace tanks::frontend
