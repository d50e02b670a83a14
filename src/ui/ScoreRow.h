#pragma once
// One row of the kill/death score panel: the texts of one tank, in its team colour, and
// the row's background (lighter for a living tank).
#include <string>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace tanks {

class Tank;

class ScoreRow {
public:
    // Fills the row from the tank, then moves it to the anchored position.
    void Refresh(const Tank& bot, Vector2 pos);
    void Refresh(const Tank& bot);

    // A plain decimal without trailing zeros: 103 gives "103", 4.5 gives "4.5".
    static std::string PlainDecimal(float value);

    std::string nameText, lvText, killText, deadText, hpText, atkText, defText, spdText;
    Color textColor;
    Color bg;  // grey 255 for a living tank, 180 for a destroyed one; alpha 120
    Vector2 anchoredPosition;
};

}  // namespace tanks
