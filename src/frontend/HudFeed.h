#pragma once
// The kill feed lines and the stat pop-ups on screen: the display elements of the
// in-match menu (KillInfoElement, AddedStatElement), made from what the heads-up display
// reports and aged in real time until each is done. The painter reads them.
#include <vector>

#include "ui/AddedStatElement.h"
#include "ui/KillInfoElement.h"

namespace tanks {
class UserInfo;
}

namespace tanks::frontend {

struct StatPopUp {
    AddedStatElement element;
    float age = 0.0f;  // [Units: real seconds]
};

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
    const std::vector<StatPopUp>& PopUps() const { return popUps; }

private:
    std::vector<KillInfoElement> lines;
    std::vector<StatPopUp> popUps;
};

}  // namespace tanks::frontend
