/*
 * Moves new kills and stat gains out of the heads-up display into two bounded lists of display
 * elements. Each call takes the reports first and ages everything afterwards, so an element added
 * in a call is also aged in it. An element leaves when its own Update returns false, or earlier
 * when a newer one needs its place.
 */
#include "frontend/HudFeed.h"

#include <algorithm>
#include <cstdio>

#include "ui/UserInfo.h"
#include "vocabulary/Config.h"

namespace tanks::frontend {
namespace {

std::string Hex(Team team) {
    const Color c = Config::GetColor(team);
    auto channel = [](float v) {
        // Rounds to the nearest level: 0.5 gives 128, written as 80. The clamp keeps each channel
        // to two digits, so six and the terminator fit in `text`.
        return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

}  // namespace

HudFeed::HudFeed() {
    lines.reserve(kMaxLines + 1);
    popUps.reserve(kMaxPopUps + 1);
}

void HudFeed::Update(UserInfo& hud, float realSeconds) {
    if (!hud.KillInfos().empty()) {
        for (const KillInfo& kill : hud.TakeKillInfos()) {
            if (lines.size() == kMaxLines)
                lines.erase(lines.begin());
            KillInfoElement& line = lines.emplace_back();
            line.Init(kill.killer, Hex(kill.killerTeam), kill.victim, Hex(kill.victimTeam));
        }
    }
    if (!hud.AddedStats().empty()) {
        for (const AddedStat& gain : hud.TakeAddedStats()) {
            if (popUps.size() == kMaxPopUps)
                popUps.erase(popUps.begin());
            StatPopUp& popUp = popUps.emplace_back();
            popUp.element.Init(gain.value, gain.stat);
        }
    }
    std::erase_if(lines,
                  [realSeconds](KillInfoElement& line) { return !line.Update(realSeconds); });
    std::erase_if(popUps, [realSeconds](StatPopUp& popUp) {
        popUp.age += realSeconds;
        return !popUp.element.Update(realSeconds);
    });
}

}  // namespace tanks::frontend
