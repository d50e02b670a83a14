#include "space/editor/MapSaveTarget.h"

#include "platform/Resources.h"
#include "space/map/SaveLoad.h"

namespace tanks {
namespace fs = std::filesystem;

namespace {

std::string FileName(int mapIdx) {
    return std::to_string(mapIdx) + ".xml";
}

// Whether a file could be created at `file`: its folder may be written, or the folder is
// missing and its parent may be written (a data folder without a Map folder yet).
bool CanWrite(const fs::path& file) {
    const fs::path folder = file.parent_path();
    std::error_code ec;
    if (fs::exists(folder, ec))
        return Resources::IsWritableFolder(folder);
    return !folder.parent_path().empty() && Resources::IsWritableFolder(folder.parent_path());
}

}  // namespace

fs::path MapSaveTarget::For(int mapIdx, const std::string& readFrom) {
    if (readFrom.empty() && Resources::DataDir().empty())
        return InUserFolder(mapIdx);
    const fs::path source = readFrom.empty() ? SaveLoad::MapFile(mapIdx) : fs::path(readFrom);
    return CanWrite(source) ? source : InUserFolder(mapIdx);
}

fs::path MapSaveTarget::InUserFolder(int mapIdx) {
    const fs::path user = Resources::UserDataDir();
    return user.empty() ? fs::path() : user / "Map" / FileName(mapIdx);
}

}  // namespace tanks
