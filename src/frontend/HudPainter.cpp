/*
 * Draws the heads-up display in one pass over a frame's view, layout and feed, keeping no state of
 * its own. DrawHud paints the status panel, kill feed and pop-ups first and the layout's widgets
 * last, so buttons come out on top. Lengths are written for scale 1 and multiplied by the layout's
 * scale `s`. Feed lines and pop-ups get their motion and opacity from their age alone, through
 * SlideOffset and FadeOpacity.
 */
#include "frontend/HudPainter.h"

#include <algorithm>
#include <array>
#include <string>

#include "agent/Tank.h"
#include "frontend/Palette.h"
#include "scene/BattleView.h"
#include "ui/HudFeed.h"
#include "ui/UserInfo.h"
#include "ui/UserInput.h"
#include "vocabulary/Config.h"

namespace tanks::frontend {
namespace {

// Gives all text here an outline; PieceLine relies on this when it fades the outline with the
// text.
TextStyle Style(float height, Color colour = kHudText, TextAlign align = TextAlign::Left,
                TextBaseline baseline = TextBaseline::Top) {
    TextStyle style;
    style.height = height;
    style.colour = colour;
    style.align = align;
    style.baseline = baseline;
    style.outline = true;
    return style;
}

// Combines two sources: the bar comes from the followed tank, the texts from the display's own
// strings. With no tank followed the bar is empty, but the texts are still drawn.
void Status(Canvas& canvas, const BattleView& view, float s) {
    const UserInfo& hud = view.Hud();
    const Vector2 min{18.0f * s, 18.0f * s}, max{268.0f * s, 112.0f * s};
    canvas.Panel(min, max, 10.0f * s, kHudPanel);
    const Tank* tank = view.Followed();
    // The test on MaxHealth keeps a zero maximum from being divided by; the clamp keeps the bar
    // inside its frame.
    const float fill = tank != nullptr && tank->MaxHealth() > 0.0f
                           ? std::clamp(tank->Health() / tank->MaxHealth(), 0.0f, 1.0f)
                           : 0.0f;
    const Vector2 barMin = min + Vector2{14.0f, 14.0f} * s;
    const Vector2 barSize{222.0f * s, 22.0f * s};
    canvas.Panel(barMin, barMin + barSize, 5.0f * s, {0.0f, 0.0f, 0.0f, 0.5f});
    const bool own = tank != nullptr && tank->IsPossessed();
    // A possessed tank gets the player's colour, others their team's. Blue only stands in for a
    // missing tank, whose bar has no fill to draw.
    const Color bar = own ? kPlayerHealth : Config::GetColor(tank ? tank->Team() : Team::Blue);
    // The corner radius is held to half the filled width. At scale 1 a fill of 0.02 is 4.44 pixels
    // wide, so the radius drops from 5 to 2.22.
    if (fill > 0.0f)
        canvas.Panel(barMin, barMin + Vector2{barSize.x * fill, barSize.y},
                     std::min(5.0f * s, barSize.x * fill * 0.5f), bar);
    canvas.Text(barMin + Vector2{8.0f * s, barSize.y * 0.5f}, "HP " + hud.HealthText(),
                Style(17.0f * s, kHudText, TextAlign::Left, TextBaseline::Middle));
    canvas.Text(min + Vector2{14.0f, 48.0f} * s, hud.WpText(), Style(22.0f * s));
    canvas.Text({max.x - 14.0f * s, min.y + 50.0f * s}, hud.AmmoText(),
                Style(20.0f * s, kHudAccent, TextAlign::Right));
    if (tank != nullptr && !tank->IsPossessed())
        canvas.Text(min + Vector2{14.0f, 76.0f} * s, "Watching " + tank->Name(),
                    Style(15.0f * s, {0.8f, 0.85f, 0.8f, 1.0f}));
}

// The widget's weapon number serves three ways: as the ItemType that gives the name, as the index
// into the controls' weapon list and as the digit shown for the key. These have to stay in step if
// weapons are added or reordered.
void WeaponButton(Canvas& canvas, const HudFrame& frame, const HudWidget& widget, float s) {
    const UserInput& controls = frame.view.Controls();
    const auto index = static_cast<std::size_t>(widget.weapon);
    const std::string_view name = ItemKindName(static_cast<ItemType>(widget.weapon));
    // The current weapon is recognised by its displayed name, so WpText and ItemKindName must give
    // exactly the same text or no button is marked.
    const bool current = name == frame.view.Hud().WpText();
    std::string_view rounds = index < controls.Weapons().size()
                                  ? std::string_view(controls.Weapons()[index]->AmmoText())
                                  : std::string_view();
    // A weapon number beyond the list leaves `rounds` empty and shows the infinite symbol, as does
    // a count with a minus sign such as "-1". Only the exact text "0" greys the button below.
    if (rounds.empty() || rounds.front() == '-')
        rounds = Config::InfiniteSymbol;
    const bool empty = rounds == "0";
    const bool hovered = frame.hovered == &widget;
    Color back = current ? Color{0.16f, 0.2f, 0.17f, 0.85f} : kHudPanel;
    if (hovered)
        back = Tint(back, 0.12f);
    canvas.Panel(widget.min, widget.max, 9.0f * s, back);
    if (current) {
        canvas.Rect({widget.min.x + 10.0f * s, widget.max.y - 5.0f * s},
                    {widget.max.x - 10.0f * s, widget.max.y - 2.0f * s}, kHudAccent);
    }
    const Color text = empty ? Color{0.6f, 0.62f, 0.6f, 0.7f} : kHudText;
    // One character is enough only for weapon numbers 0 to 9.
    const char key[2] = {static_cast<char>('0' + widget.weapon), '\0'};
    canvas.Text(widget.min + Vector2{8.0f, 6.0f} * s, key, Style(15.0f * s, kHudAccent));
    canvas.Text({widget.Centre().x, widget.min.y + 8.0f * s}, name,
                Style(17.0f * s, text, TextAlign::Centre));
    canvas.Text(
        {widget.Centre().x, widget.max.y - 9.0f * s}, rounds,
        Style(17.0f * s, current ? kHudAccent : text, TextAlign::Centre, TextBaseline::Bottom));
}

void LabelButton(Canvas& canvas, const HudWidget& widget, std::string_view label, bool hovered,
                 float s) {
    Color back{0.12f, 0.15f, 0.13f, 0.88f};
    if (hovered)
        back = Tint(back, 0.15f);
    canvas.Panel(widget.min, widget.max, 9.0f * s, back);
    canvas.Text(widget.Centre(), label,
                Style(19.0f * s, kHudText, TextAlign::Centre, TextBaseline::Middle));
}

void PauseButton(Canvas& canvas, const HudWidget& widget, bool hovered, float s) {
    canvas.Panel(widget.min, widget.max, 8.0f * s, hovered ? Tint(kHudPanel, 0.15f) : kHudPanel);
    const Vector2 c = widget.Centre();
    // Two bars, each 6 wide and 20 high at scale 1, spanning -9 to -3 and 3 to 9 about the centre.
    for (float dx : {-6.0f, 6.0f})
        canvas.Panel(c + Vector2{dx - 3.0f, -10.0f} * s, c + Vector2{dx + 3.0f, 10.0f} * s,
                     2.0f * s, kHudText);
}

// One run of a feed line or pop-up: `text` drawn as it stands, never read as markup.
struct Piece {
    std::string_view text;
    Color colour;
    float size = 1.0f;  // relative to the line's height
};

// Pieces laid left to right so that the last one ends at `rightTop.x`.
template <std::size_t N>
void PieceLine(Canvas& canvas, Vector2 rightTop, const std::array<Piece, N>& pieces, float height,
               float opacity) {
    // The whole width is measured before anything is drawn, because the line is anchored on its
    // right. Pieces 60, 40 and 50 wide with `rightTop.x` at 1000 start at 850.
    float width = 0.0f;
    for (const Piece& piece : pieces)
        width += canvas.TextWidth(piece.text, height * piece.size);
    float x = rightTop.x - width;
    for (const Piece& piece : pieces) {
        // Bottom alignment on a shared y lets pieces of different sizes stand on one line.
        TextStyle style = Style(height * piece.size, WithAlpha(piece.colour, opacity),
                                TextAlign::Left, TextBaseline::Bottom);
        // The outline has its own alpha, so without this it would stay dark around text that is
        // fading out.
        style.outlineColour.a *= opacity;
        canvas.Text({x, rightTop.y + height}, piece.text, style);
        x += canvas.TextWidth(piece.text, height * piece.size);
    }
}

void KillFeed(Canvas& canvas, const HudFrame& frame, float s) {
    const auto& lines = frame.feed.Lines();
    const float w = static_cast<float>(frame.layout.Screen().width);
    // Starts below the pause button, which ends at 62 at scale 1.
    float y = 74.0f * s;
    // The feed keeps its oldest line first, so walking it in reverse puts the newest on top.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const float age = it->Age();
        const float slide = SlideOffset(age, KillInfoElement::SlideTime);
        const float opacity =
            FadeOpacity(age, KillInfoElement::LifeTime, KillInfoElement::FadeTime);
        // At a slide of 1 the panel's left edge, 315 left of `right`, lies at w + 25 at scale 1,
        // so the line starts wholly outside the screen.
        const float right = w - 20.0f * s + slide * 360.0f * s;
        canvas.Panel({right - 315.0f * s, y - 2.0f * s}, {right + 15.0f * s, y + 26.0f * s},
                     6.0f * s, WithAlpha(kHudPanel, kHudPanel.a * 0.7f), opacity);
        const std::array<Piece, 3> pieces = {Piece{it->Killer(), Tint(it->KillerColor(), 0.15f)},
                                             Piece{KillInfoElement::Verb, kHudText},
                                             Piece{it->Victim(), Tint(it->VictimColor(), 0.15f)}};
        PieceLine(canvas, {right - 8.0f * s, y + 1.0f * s}, pieces, 18.0f * s, opacity);
        // A step of 32 under a panel 28 high leaves a gap of 4 between lines.
        y += 32.0f * s;
    }
}

void PopUps(Canvas& canvas, const HudFrame& frame, float s) {
    const float w = static_cast<float>(frame.layout.Screen().width);
    // On a 720 high screen this is about 302, below a full feed of six lines, which ends at 260.
    float y = static_cast<float>(frame.layout.Screen().height) * 0.42f;
    const auto& popUps = frame.feed.PopUps();
    for (auto it = popUps.rbegin(); it != popUps.rend(); ++it) {
        const float slide = SlideOffset(it->Age(), AddedStatElement::SlideTime);
        const float opacity =
            FadeOpacity(it->Age(), AddedStatElement::LifeTime, AddedStatElement::FadeTime);
        // The number is 1.2 times the line's height, 26.4 against 22 at scale 1, and the space is
        // a piece of its own so that it is measured too.
        const std::array<Piece, 3> pieces = {Piece{it->Number(), kHudText, 1.2f},
                                             Piece{" ", kHudText}, Piece{it->Stat(), kHudText}};
        PieceLine(canvas, {w - 24.0f * s + slide * 200.0f * s, y}, pieces, 22.0f * s, opacity);
        y += 34.0f * s;
    }
}

}  // namespace

// Squaring the time left makes the element come in fast and settle gently: with a slide time of
// 0.4, age 0.2 gives 0.25, not 0.5. A slide time of zero or less puts it in place at once and
// avoids the division.
float SlideOffset(float age, float slideTime) {
    if (slideTime <= 0.0f)
        return 0.0f;
    const float t = std::clamp(age / slideTime, 0.0f, 1.0f);
    return (1.0f - t) * (1.0f - t);
}

// With a life of 5 and a fade of 1, age 3 clamps to 1, age 4.5 gives 0.5 and age 5 gives 0.
// Without a fade time the element vanishes at the end of its life.
float FadeOpacity(float age, float lifeTime, float fadeTime) {
    if (fadeTime <= 0.0f)
        return age < lifeTime ? 1.0f : 0.0f;
    return std::clamp((lifeTime - age) / fadeTime, 0.0f, 1.0f);
}

void DrawHud(Canvas& canvas, const HudFrame& frame) {
    const float s = frame.layout.Scale();
    Status(canvas, frame.view, s);
    KillFeed(canvas, frame, s);
    PopUps(canvas, frame, s);
    const float cx = static_cast<float>(frame.layout.Screen().width) * 0.5f;
    bool spectating = false;
    // Spectating is read from the layout, not from the view, so the name below appears exactly
    // when there is a previous button beside it.
    for (std::size_t i = 0; i < frame.layout.Count(); ++i) {
        const HudWidget& widget = frame.layout.Widget(i);
        if (widget.action == HudAction::PrevTank)
            spectating = true;
    }
    if (spectating) {
        const Tank* tank = frame.view.Followed();
        // 47 is the layout's bottom margin of 18 plus half its button height of 58, which centres
        // the name on the row of buttons. It must follow if those constants change.
        const float y = static_cast<float>(frame.layout.Screen().height) - 47.0f * s;
        canvas.Text({cx, y}, tank != nullptr ? tank->Name() : std::string(),
                    Style(22.0f * s, kHudText, TextAlign::Centre, TextBaseline::Middle));
        canvas.Text(
            {cx, y - 30.0f * s}, "Spectating",
            Style(15.0f * s, {0.75f, 0.8f, 0.75f, 1.0f}, TextAlign::Centre, TextBaseline::Middle));
    }
    for (std::size_t i = 0; i < frame.layout.Count(); ++i) {
        const HudWidget& widget = frame.layout.Widget(i);
        // Hover is decided by address, so `frame.hovered` must point into this same layout; a copy
        // of the widget would never light up.
        const bool hovered = frame.hovered == &widget;
        switch (widget.action) {
            case HudAction::Weapon:
                WeaponButton(canvas, frame, widget, s);
                break;
            case HudAction::Pause:
                PauseButton(canvas, widget, hovered, s);
                break;
            case HudAction::PrevTank:
            case HudAction::NextTank:
                LabelButton(canvas, widget,
                            widget.action == HudAction::PrevTank ? "< Previous" : "Next >", hovered,
                            s);
                break;
            case HudAction::None:
                break;
        }
    }
}

}  // namespace tanks::frontend
