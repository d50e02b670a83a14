#pragma once
// One stat-increase pop-up of the player's heads-up display: "+3 HP" with the number in a
// larger size. It slides in, holds, fades and then is gone: 1.65 seconds in all.
#include <string>
#include <string_view>

namespace tanks {

class AddedStatElement {
public:
    static constexpr float SlideTime = 0.25f;
    static constexpr float HoldTime = 1.2f;
    static constexpr float FadeTime = 0.2f;
    static constexpr float LifeTime = SlideTime + HoldTime + FadeTime;

    // `stat` is the stat's name ("HP", "Atk", "Def", "Mov").
    void Init(float value, std::string_view statName);
    // Advances the animation; false once the pop-up should be destroyed.
    bool Update(float deltaTime);

    // A whole number without decimals ("1"), any other with two ("0.03").
    static std::string FormatValue(float value);

    // "<size=120%>+0.03</size> Mov": the number in the larger size.
    const std::string& Label() const { return label; }
    // The parts of the label: "+0.03" and "Mov".
    const std::string& Number() const { return number; }
    const std::string& Stat() const { return stat; }
    float Age() const { return age; }

private:
    std::string label;
    std::string number;
    std::string stat;
    float age = 0.0f;
};

}  // namespace tanks
