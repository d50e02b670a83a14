#pragma once
// One kill-feed line: "<killer> destroyed <victim>" as rich text with each name in its
// team colour. It slides in, holds, fades and then is gone: 4.05 seconds in all.
#include <string>

namespace tanks {

class Tank;

class KillInfoElement {
public:
    static constexpr float SlideTime = 0.25f;
    static constexpr float HoldTime = 3.5f;
    static constexpr float FadeTime = 0.3f;
    static constexpr float LifeTime = SlideTime + HoldTime + FadeTime;

    void Init(const Tank& killer, const Tank& victim);
    // The same line from names and team colours given as RRGGBB.
    void Init(const std::string& killer, const std::string& killerColor, const std::string& victim,
              const std::string& victimColor);
    // Advances the animation; false once the line should be destroyed.
    bool Update(float deltaTime);

    const std::string& Label() const { return label; }
    float Age() const { return age; }

private:
    std::string label;
    float age = 0.0f;
};

}  // namespace tanks
