#pragma once
// What the displays hear from the tanks: the followed tank's health, weapon and rounds,
// its stat gains, and every kill. The heads-up display listens; a headless battle uses
// the do-nothing base.
#include <string_view>

namespace tanks {

class Tank;
class Weapon;

class TankEvents {
public:
    virtual ~TankEvents() = default;

    // The followed tank's health changed.
    virtual void HealthChanged(float /*health*/) {}
    // The followed tank's current weapon changed (never null).
    virtual void WeaponChanged(const Weapon& /*weapon*/) {}
    // The rounds of one of the possessed tank's weapons changed.
    virtual void AmmoChanged(const Weapon& /*weapon*/, bool /*isCurrent*/) {}
    // The followed tank gained `value` of a stat ("HP", "Atk", "Def" or "Mov").
    virtual void StatGained(float /*value*/, std::string_view /*stat*/) {}
    // `killer` destroyed `victim`.
    virtual void Killed(const Tank& /*killer*/, const Tank& /*victim*/) {}
};

}  // namespace tanks
