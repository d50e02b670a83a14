#pragma once
// Writes a file whole or not at all: the text goes to "<file>.<pid>.tmp" beside it (so two
// programs saving the same file never share a temporary file), is flushed
// to disk, and then renamed over the file. On any failure the old file is left as it
// was and the temporary file is removed.
#include <filesystem>
#include <string>
#include <string_view>

namespace tanks {

// The temporary file this process writes before renaming it over `file`.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);

// Creates missing parent folders. Returns false, with a message naming the file and the
// cause in `error` when given, if any step fails.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string* error = nullptr);

}  // namespace tanks
