/*
 * Copies three environment variables into strings and takes a display as usable when at least one
 * holds more than spaces and tabs.
 */
#include "frontend/DisplayCheck.h"

#include <cstdlib>

namespace tanks::frontend {
namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as null, which a std::string must not be built from.
    return value != nullptr ? value : "";
}

// A value that names something: not empty and not only blanks.
bool Names(const std::string& value) {
    // A variable set to blanks counts as unset.
    return value.find_first_not_of(" \t") != std::string::npos;
}

}  // namespace

DisplayEnvironment DisplayEnvironment::FromProcess() {
    return {EnvironmentValue("DISPLAY"), EnvironmentValue("WAYLAND_DISPLAY"),
            EnvironmentValue("SDL_VIDEODRIVER")};
}

bool HasUsableDisplay(const DisplayEnvironment& environment) {
    return Names(environment.display) || Names(environment.waylandDisplay) ||
           Names(environment.videoDriver);
}

}  // namespace tanks::frontend
