#pragma once
// One kill-feed line: "<killer> destroyed <victim>" with each name in its team colour.
// It slides in, holds, fades and then is gone: 4.05 seconds in all.
//
// The names are kept as plain text beside their colours, never spliced into markup, so a
// name holding "<color=...>" or "</color>" shows as typed and restyles nothing.
#include <string>
#include <string_view>

#include "platform/Color.h"

namespace tanks {

class Tank;

class KillInfoElement {
public:
    static constexpr float SlideTime = 0.25f;
    static constexpr float HoldTime = 3.5f;
    static constexpr float FadeTime = 0.3f;
    static constexpr float LifeTime = SlideTime + HoldTime + FadeTime;
    static constexpr std::string_view Verb = " destroyed ";

    void Init(const Tank& killer, const Tank& victim);
    // The same line from names and team colours.
    void Init(std::string_view killer, Color killerColor, std::string_view victim,
              Color victimColor);
    // Advances the animation; false once the line should be destroyed.
    bool Update(float deltaTime);

    const std::string& Killer() const { return killer; }
    const std::string& Victim() const { return victim; }
    Color KillerColor() const { return killerColor; }
    Color VictimColor() const { return victimColor; }
    // The whole line as plain text.
    std::string Text() const;
    float Age() const { return age; }

private:
    std::string killer;
    std::string victim;
    Color killerColor;
    Color victimColor;
    float age = 0.0f;
};

}  // namespace tanks
