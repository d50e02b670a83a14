#pragma once
// Finds bots that do not get anywhere: a living tank driven by a bot's mind whose
// position stays within 0.5 units of where it was for 20 s of game time is reported once
// for that stretch, with its goal stack at that moment; the watch then starts again from
// where it stands.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Vector2.h"

namespace tanks {

class Tank;

struct StuckReport {
    int match = 0;      // index of the match in the series
    float time = 0.0f;  // game seconds into the match
    std::string name;
    Vector2 position;
    std::string goals;  // the goal stack, "Think > Explore > FollowPath"
};

class StuckDetector {
public:
    static constexpr float Window = 20.0f;  // [Units: game seconds]
    static constexpr float MinMove = 0.5f;  // [Units: world units]

    // Forgets every watch (a new match: the tanks stand on new places).
    void Restart();
    // Looks at every watched tank at game time `now` (seconds into match `match`).
    void Check(const std::vector<Tank*>& tanks, const Tank* unwatched, int match, float now);

    const std::vector<StuckReport>& Reports() const { return reports; }

private:
    struct Watch {
        Vector2 anchor;
        float since = 0.0f;
        bool alive = false;
    };

    std::unordered_map<const Tank*, Watch> watches;
    std::vector<StuckReport> reports;
};

}  // namespace tanks
