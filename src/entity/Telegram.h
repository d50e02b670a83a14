#pragma once
// One message from an entity (or the system, sender -1) to another, named by identifier.
// A telegram delivered at once has dispatchTime 0; a delayed one carries the game time
// [Units: seconds since the battle scene was loaded] at which it falls due.
#include "entity/MessageType.h"

namespace tanks {

class BaseGameEntity;

struct Telegram {
    // The sender of a message from the system (path planner, sound triggers).
    static constexpr int SystemSender = -1;

    Telegram() = default;
    Telegram(float time, int from, int to, MessageType msgType, BaseGameEntity* info)
        : sender(from), receiver(to), type(msgType), dispatchTime(time), extraInfo(info) {}

    int sender = SystemSender;
    int receiver = -1;
    MessageType type = MessageType::Blank;
    float dispatchTime = 0.0f;
    // The payload, by kind (see MessageType); may be null. Not owned.
    BaseGameEntity* extraInfo = nullptr;
};

// Orders telegrams by dispatchTime alone.
struct TimeComparer {
    bool operator()(const Telegram& a, const Telegram& b) const {
        return a.dispatchTime < b.dispatchTime;
    }
};

}  // namespace tanks
