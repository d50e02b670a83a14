/*
 * Turns one tank's figures into the texts and colours of a score row. The overload without a
 * position leaves the row where it is, so rows can be refilled in a new order.
 */
#include "ui/ScoreRow.h"

#include <cstdio>
#include <string>

#include "agent/Tank.h"
#include "vocabulary/Config.h"

namespace tanks {

std::string ScoreRow::PlainDecimal(float value) {
    char text[32];
    // Six significant digits hide float noise: 0.1f prints as "0.1". From 1000000 up the format
    // switches to an exponent.
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

void ScoreRow::Refresh(const Tank& bot) {
    textColor = Config::GetColor(bot.Team());
    nameText = bot.Name();
    lvText = std::to_string(bot.Lv());
    killText = std::to_string(bot.Kill());
    deadText = std::to_string(bot.Dead());
    hpText = PlainDecimal(bot.MaxHealth());
    atkText = PlainDecimal(bot.Attack());
    defText = PlainDecimal(bot.Defence());
    char speed[32];
    // Always two decimals, unlike PlainDecimal: 4.5 shows as "4.50".
    std::snprintf(speed, sizeof speed, "%.2f", static_cast<double>(bot.MaxSpeed()));
    spdText = speed;
    const std::uint8_t grey = bot.IsAlive() ? 255 : 180;
    bg = Color::FromBytes(grey, grey, grey, 120);
}

void ScoreRow::Refresh(const Tank& bot, Vector2 pos) {
    Refresh(bot);
    anchoredPosition = pos;
}

}  // namespace tanks
