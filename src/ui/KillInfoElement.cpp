#include "ui/KillInfoElement.h"

#include <algorithm>
#include <cstdio>

#include "agent/Tank.h"
#include "vocabulary/Config.h"

namespace tanks {

namespace {
// Six hexadecimal digits RRGGBB.
std::string Hex(Color color) {
    auto channel = [](float value) {
        return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b));
    return text;
}
}  // namespace

void KillInfoElement::Init(const Tank& killer, const Tank& victim) {
    Init(killer.Name(), Hex(Config::GetColor(killer.Team())), victim.Name(),
         Hex(Config::GetColor(victim.Team())));
}

void KillInfoElement::Init(const std::string& killer, const std::string& killerColor,
                           const std::string& victim, const std::string& victimColor) {
    label = "<color=#" + killerColor + ">" + killer + "</color> destroyed <color=#" + victimColor +
            ">" + victim + "</color>";
    age = 0.0f;
}

bool KillInfoElement::Update(float deltaTime) {
    age += deltaTime;
    return age < LifeTime;
}

}  // namespace tanks
