/*
 * Builds the pop-up's texts once in Init and afterwards only adds up its age until the lifetime is
 * used up.
 */
#include "ui/AddedStatElement.h"

#include <cmath>
#include <cstdio>

namespace tanks {

std::string AddedStatElement::FormatValue(float value) {
    char text[32];
    const float fraction = std::fmod(std::fabs(value), 1.0f);
    // Tested near 1 as well as near 0: 2.99999 leaves 0.99999 and prints as "3", not "3.00".
    const bool whole = fraction < 1e-4f || fraction > 1.0f - 1e-4f;
    if (whole) {
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    } else {
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    }
    return text;
}

void AddedStatElement::Init(float value, std::string_view statName) {
    number = "+" + FormatValue(value);
    stat.assign(statName);
    label = "<size=120%>" + number + "</size> " + stat;
    age = 0.0f;
}

bool AddedStatElement::Update(float deltaTime) {
    age += deltaTime;
    return age < LifeTime;
}

}  // namespace tanks
