#pragma once
// The kill-feed lines and stat pop-ups on screen: the in-match menu's display elements
// (KillInfoElement, AddedStatElement), made from what the heads-up display reports and
// aged in real time until each is done. The painter reads them; nothing here draws.
//
// Room for kMaxLines lines and kMaxPopUps pop-ups is made once; when more come at once the
// oldest goes first.
#include <cstddef>
#include <vector>

#include "ui/AddedStatElement.h"
#include "ui/KillInfoElement.h"
#include "ui/UserInfo.h"

namespace tanks {

class HudFeed {
public:
    static constexpr std::size_t kMaxLines = 6;
    static constexpr std::size_t kMaxPopUps = 6;

    HudFeed();
    // Takes the new kill lines and stat gains from `hud`, then ages everything by
    // `realSeconds`, dropping what has finished.
    void Update(UserInfo& hud, float realSeconds);

    // Oldest first.
    const std::vector<KillInfoElement>& Lines() const { return lines; }
    const std::vector<AddedStatElement>& PopUps() const { return popUps; }

private:
    std::vector<KillInfoElement> lines;
    std::vector<AddedStatElement> popUps;
    std::vector<KillInfo> newKills;   // room reused between frames
    std::vector<AddedStat> newGains;  // room reused between frames
};

}  // namespace tanks
