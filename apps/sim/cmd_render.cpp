// tanks-sim render --map N --out FILE.png: the arena from above, without a window: floor,
// blocked cells shaded by cost, walls, node centres, decoration, lights of a lit map,
// spawn points in team colours and the items.
#include <stb_image_write.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "Command.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "space/editor/MapPicture.h"
#include "space/map/Arena.h"
#include "space/map/MapError.h"
#include "vocabulary/Config.h"

namespace tanks::sim {
namespace {

// Encodes the picture into memory and writes the file only once that has worked, so an encoding
// failure leaves an existing file untouched. The error text is optional in this function: a null
// pointer just drops the encoding message.
bool WritePng(const std::string& file, const MapPixels& picture, std::string* error) {
    std::string png;
    // The encoder takes a plain function pointer, so the lambda may capture nothing and reaches
    // the string through the context argument. It appends, because the data may come in several
    // pieces.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    // The pixels are 3 bytes each with no padding between rows, so the stride is width * 3: a
    // picture 320 wide has rows of 960 bytes.
    if (stbi_write_png_to_func(append, &png, picture.width, picture.height, 3, picture.rgb.data(),
                               picture.width * 3) == 0) {
        if (error)
            *error = file + ": the picture could not be encoded";
        return false;
    }
    return WriteFileAtomically(file, png, error);
}

// Refuses an --out that cannot take the picture: empty, not named .png, or in a folder
// that does not exist (render makes no folders).
std::string CheckOutFile(const std::string& text) {
    if (text.empty())
        return "expected the name of a .png file to write, got an empty name";
    const std::filesystem::path file(text);
    // std::filesystem reads ".png" as a name without an extension, so without this test the user
    // would be told that the file must end in .png although it does.
    if (SameWord(file.filename().string(), ".png"))
        return "expected a file name before .png, got '" + text + "'";
    if (!SameWord(file.extension().string(), ".png"))
        return "the picture is written as PNG, so the file must end in .png, got '" + text + "'";
    const std::filesystem::path folder = file.parent_path();
    std::error_code error;
    // A bare name such as "map.png" has an empty parent and goes to the current folder, so there
    // is nothing to look up. The error_code overload reports failure as false instead of throwing.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
        return "the folder '" + folder.string() + "' does not exist";
    if (std::filesystem::is_directory(file, error))
        return "'" + text + "' is a folder";
    // An empty text is how a CLI11 validator says that the value is accepted.
    return {};
}

// Loads, draws, then writes; a map that cannot be loaded or a file that cannot be written gives
// exit code 1 with the message on standard error.
int RunRender(int index, const std::string& out, int scale) {
    LogCapture quiet;
    std::unique_ptr<Arena> arena;
    try {
        arena = Arena::Load(index);
    } catch (const MapError& e) {
        std::cerr << "tanks-sim: " << e.what() << "\n";
        return 1;
    }
    const MapScene& scene = *arena->scene;
    const MapPixels picture = DrawMapPicture(scene, *arena->map, arena->info, scale);
    std::string error;
    if (!WritePng(out, picture, &error)) {
        std::cerr << "tanks-sim: " << error << "\n";
        return 1;
    }
    std::cout << "map " << index << " \"" << scene.name << "\": wrote " << out << "\n";
    return 0;
}

SimCommand render{
    "render", "Draw a map from above into a PNG file", [](CLI::App& cmd) {
        auto index = std::make_shared<int>(0);
        auto out = std::make_shared<std::string>();
        auto scale = std::make_shared<int>(16);
        cmd.add_option("--map", *index, "Map number")
            ->required()
            ->check(Between(0, Config::MaxMapNb - 1, true));
        // The check runs during parsing, so a bad output name is refused before any map is loaded
        // or drawn.
        cmd.add_option("--out", *out, "PNG file to write (its folder must exist)")
            ->required()
            ->check(CLI::Validator(CheckOutFile, "FILE.png", "PNG file"));
        cmd.add_option("--scale", *scale, "Pixels per world unit")->check(Between(2, 64, true));
        return [index, out, scale] { return RunRender(*index, *out, *scale); };
    }};

}  // namespace
}  // namespace tanks::sim
