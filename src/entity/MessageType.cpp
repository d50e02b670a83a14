/*
 * Looks a message type's name up in a table indexed by its value.
 */
#include "entity/MessageType.h"

#include <array>

namespace tanks {

const char* MessageTypeName(MessageType type) {
    // Entries follow the enumerators' values 0 to 9, so a new type needs its name at the matching
    // place.
    static constexpr std::array<const char*, 10> names = {
        "Blank",         "PathReady",      "NoPathAvailable", "ProjectileHit", "YouKilledMe",
        "YouKilledAlly", "GoalQueueEmpty", "OpenDoor",        "GunshotSound",  "BotRemoved"};
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(names.size()))
        return "Unknown";
    return names[static_cast<std::size_t>(index)];
}

}  // namespace tanks
