/*
 * Keeps for each tank an anchor position and the time it was set. Moving at least MinMove away
 * sets a new anchor, and so does a report: a tank that stays put from 10 s on is reported at about
 * 30 s and again at about 50 s.
 */
#include "core/StuckDetector.h"

#include "agent/Tank.h"
#include "brain/GoalThink.h"
#include "brain/goals/GoalStack.h"

namespace tanks {

void StuckDetector::Restart() {
    watches.clear();
}

void StuckDetector::Check(const std::vector<Tank*>& tanks, const Tank* unwatched, int match,
                          float now) {
    for (Tank* bot : tanks) {
        if (bot == unwatched) {
            continue;
        }
        // A tank seen for the first time gets a watch with alive false, so the test below anchors
        // it instead of measuring from the default position.
        Watch& watch = watches[bot];
        if (!bot->IsAlive()) {
            // Makes a tank that returns to life start a new stretch.
            watch.alive = false;
            continue;
        }
        const Vector2 pos = bot->Pos();
        if (!watch.alive || Vector2::Distance(pos, watch.anchor) >= MinMove) {
            watch = Watch{pos, now, true};
            continue;
        }
        if (now - watch.since >= Window) {
            reports.push_back(
                StuckReport{match, now, bot->Name(), pos, DescribeGoalStack(bot->GetBrain())});
            watch = Watch{pos, now, true};
        }
    }
}

}  // namespace tanks
