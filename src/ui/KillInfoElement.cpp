/*
 * Fills one kill-feed line, from two tanks or from ready names and colours, and adds up its age.
 * Init sets the age back to 0, so an element can be filled again.
 */
#include "ui/KillInfoElement.h"

#include "agent/Tank.h"
#include "vocabulary/Config.h"

namespace tanks {

void KillInfoElement::Init(const Tank& killerTank, const Tank& victimTank) {
    Init(killerTank.Name(), Config::GetColor(killerTank.Team()), victimTank.Name(),
         Config::GetColor(victimTank.Team()));
}

void KillInfoElement::Init(std::string_view killerName, Color killerTeamColor,
                           std::string_view victimName, Color victimTeamColor) {
    // The names are copied, so the line does not depend on the caller's text afterwards.
    killer.assign(killerName);
    victim.assign(victimName);
    killerColor = killerTeamColor;
    victimColor = victimTeamColor;
    age = 0.0f;
}

std::string KillInfoElement::Text() const {
    std::string text = killer;
    text += Verb;
    text += victim;
    return text;
}

bool KillInfoElement::Update(float deltaTime) {
    age += deltaTime;
    return age < LifeTime;
}

}  // namespace tanks
