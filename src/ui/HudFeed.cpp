/*
 * Moves newly reported kills and stat gains out of the heads-up display into two short lists and
 * ages those. Entries are appended at the back, which keeps both lists oldest first. New ones join
 * before the ageing step, so they are aged in the frame they arrive.
 */
#include "ui/HudFeed.h"

#include "vocabulary/Config.h"

namespace tanks {

HudFeed::HudFeed() {
    lines.reserve(kMaxLines);
    popUps.reserve(kMaxPopUps);
    newKills.reserve(UserInfo::KillInfoRoom);
    newGains.reserve(UserInfo::AddedStatRoom);
}

void HudFeed::Update(UserInfo& hud, float realSeconds) {
    if (!hud.KillInfos().empty()) {
        hud.TakeKillInfos(newKills);
        for (const KillInfo& kill : newKills) {
            // A seventh line pushes out the first, so the list never outgrows the room reserved in
            // the constructor.
            if (lines.size() == kMaxLines)
                lines.erase(lines.begin());
            lines.emplace_back().Init(kill.killer, Config::GetColor(kill.killerTeam), kill.victim,
                                      Config::GetColor(kill.victimTeam));
        }
    }
    if (!hud.AddedStats().empty()) {
        hud.TakeAddedStats(newGains);
        for (const AddedStat& gain : newGains) {
            if (popUps.size() == kMaxPopUps)
                popUps.erase(popUps.begin());
            popUps.emplace_back().Init(gain.value, gain.stat);
        }
    }
    // Ageing and removal share one pass: an element whose Update returns false is finished and
    // goes.
    std::erase_if(lines,
                  [realSeconds](KillInfoElement& line) { return !line.Update(realSeconds); });
    std::erase_if(popUps,
                  [realSeconds](AddedStatElement& popUp) { return !popUp.Update(realSeconds); });
}

}  // namespace tanks
