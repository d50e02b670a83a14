/*
 * Lays out the debug panel in two passes: the sections first fill a fixed list of lines, then
 * DrawLines measures that list, draws a background to fit and prints each line. Sections append in
 * display order, so when the list is full the later ones lose their lines. Appending then gives
 * null, which callers test before adding figures or notes. Layout is kept in 720p pixels and
 * multiplied by the scale on the way to the canvas.
 */
#include "frontend/debug/DebugPanelPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "brain/MindView.h"
#include "frontend/Canvas.h"
#include "frontend/Palette.h"
#include "frontend/debug/DebugPalette.h"
#include "vocabulary/Config.h"

namespace tanks::frontend {
namespace {

// [Units: 720p pixels]
constexpr float kLeft = 18.0f;
constexpr float kTop = 124.0f;
// Unindented text starts at x = 28, figures end at 228 and notes begin at 238, which leaves a note
// 98 pixels before the panel's right edge at 336.
constexpr float kWidth = 318.0f;
constexpr float kPad = 10.0f;
constexpr float kLine = 15.0f;
constexpr float kText = 13.0f;
constexpr float kIndent = 12.0f;
constexpr float kValueColumn = 200.0f;  // right edge of the figures, from the panel's text
// The three columns begin at 28, 128 and 228, so the last has 108 pixels up to the panel's edge.
constexpr float kCategoryColumn = 100.0f;
constexpr float kRadiansToDegrees = 57.29578f;

constexpr Color kDim{0.62f, 0.66f, 0.63f, 1.0f};
constexpr Color kHeading = kHudAccent;

// One line of the panel: text on the left, a figure right-aligned in its column and a note
// after it.
struct Line {
    // Each buffer includes the terminating null, so text holds 63 characters, value 15 and note
    // 23; anything longer is cut. An empty value or note is not drawn.
    std::array<char, 64> text{};
    std::array<char, 16> value{};
    std::array<char, 24> note{};
    Color colour = kHudText;
    float indent = 0.0f;
    bool gap = false;  // a little room above (a new section)
    // Words in colours of their own, shown instead of the text: in columns this wide, or
    // one after the other when 0.
    struct Swatch {
        // Not owned: the string must outlive the list of lines, as the literals used below do.
        const char* text = "";
        Color colour;
    };
    std::array<Swatch, 5> swatches{};
    // Above zero, DrawLines shows the swatches and ignores the text, value and note.
    std::size_t swatchCount = 0;
    float column = 0.0f;
};

// The lines of one frame's panel, kept on the stack: nothing is allocated.
class Lines {
public:
    static constexpr std::size_t kCapacity = 40;

    // The pointer stays valid as long as the list does, since the array never moves or grows, so
    // callers can fill in the rest of the line after adding it.
    Line* Add(Color colour, float indent = 0.0f) {
        if (count == kCapacity)
            return nullptr;
        Line& line = lines[count++];
        line = Line{};
        line.colour = colour;
        line.indent = indent;
        return &line;
    }
    // A line with printf-style text; null (nothing added) when the panel is full.
    Line* Say(Color colour, float indent, const char* format, ...)
        __attribute__((format(printf, 4, 5))) {
        Line* line = Add(colour, indent);
        if (line != nullptr) {
            va_list args;
            va_start(args, format);
            std::vsnprintf(line->text.data(), line->text.size(), format, args);
            va_end(args);
        }
        return line;
    }
    Line* Section(const char* title) {
        Line* line = Say(kHeading, 0.0f, "%s", title);
        if (line != nullptr)
            line->gap = true;
        return line;
    }
    std::size_t Count() const { return count; }
    const Line& At(std::size_t i) const { return lines[i]; }

private:
    std::array<Line, kCapacity> lines{};
    std::size_t count = 0;
};

// The format must take exactly one double, so callers cast floats and whole counts alike: 7 with
// "rounds %.0f" reads "rounds 7".
template <std::size_t N>
void Put(std::array<char, N>& into, const char* format, double value) {
    std::snprintf(into.data(), N, format, value);
}

template <std::size_t N>
void Put(std::array<char, N>& into, const char* text) {
    std::snprintf(into.data(), N, "%s", text);
}

const char* StatusName(GoalStatus status) {
    switch (status) {
        case GoalStatus::Active:
            return "active";
        case GoalStatus::Inactive:
            return "inactive";
        case GoalStatus::Completed:
            return "completed";
        case GoalStatus::Failed:
            return "failed";
    }
    // Reached only by a value outside the enumerators; the empty text then leaves the note
    // undrawn.
    return "";
}

Color StatusColour(GoalStatus status) {
    switch (status) {
        case GoalStatus::Active:
            return kDebugSeen;
        case GoalStatus::Failed:
            return kDebugTarget;
        case GoalStatus::Completed:
            return kDebugNode;
        case GoalStatus::Inactive:
            break;
    }
    return kDim;
}

// A name with its rating, marked and bright when it is the one chosen.
Line* Rated(Lines& lines, std::string_view name, float rating, bool chosen) {
    // The name is a string_view and need not end in a null, so its length is passed along with it.
    // Both prefixes are two characters long, which keeps a marked name roughly in line with the
    // others.
    Line* line = lines.Say(chosen ? kHeading : kHudText, kIndent, "%s%.*s", chosen ? "> " : "  ",
                           static_cast<int>(name.size()), name.data());
    if (line != nullptr)
        Put(line->value, "%.3f", static_cast<double>(rating));
    return line;
}

void AddBrain(Lines& lines, const MindView& mind) {
    lines.Section("BRAIN");
    if (Line* line = lines.Say(kHudText, 0.0f, "Think")) {
        Put(line->note, mind.arbitrating ? "deciding" : StatusName(mind.brainStatus));
        line->colour = mind.arbitrating ? kDebugHeard : kHudText;
    }
    if (mind.goals.empty())
        lines.Say(kDim, kIndent, "no goal runs");
    for (const MindView::GoalEntry& goal : mind.goals) {
        const std::string_view name = GoalTypeName(goal.type);
        // Each level of depth adds 12 pixels: a goal at depth 0 starts at 12, one at depth 1 at 24
        // and one at depth 2 at 36.
        if (Line* line = lines.Say(kHudText, kIndent * static_cast<float>(goal.depth + 1), "%.*s",
                                   static_cast<int>(name.size()), name.data())) {
            Put(line->note, StatusName(goal.status));
            line->colour = goal.depth == 0 ? kHudText : Tint(kDim, 0.3f);
            line->value[0] = '\0';
            // Depth decides the colour only while a goal is active; otherwise the colour of its
            // status replaces it.
            if (goal.status != GoalStatus::Active)
                line->colour = StatusColour(goal.status);
        }
    }
    lines.Say(kDim, 0.0f, "scores");
    for (const MindView::ScoreEntry& score : mind.scores) {
        Line* line = Rated(lines, GoalTypeName(score.installs), score.score, score.chosen);
        if (line == nullptr)
            continue;
        // Waiting is tested first, so a chosen entry that is still awaited reads "waiting" and not
        // "leads" or "won".
        if (score.awaited)
            Put(line->note, "waiting");
        else if (score.chosen)
            Put(line->note, mind.arbitrating ? "leads" : "won");
    }
}

void AddWeapons(Lines& lines, const MindView& mind) {
    if (Line* line = lines.Section("WEAPONS")) {
        // A negative distance means there is no target; the loop below uses the same test to hide
        // the ratings.
        if (mind.choiceDistance >= 0.0f)
            Put(line->note, "at %.1f u", static_cast<double>(mind.choiceDistance));
        else
            Put(line->note, "no target");
    }
    for (const MindView::WeaponEntry& weapon : mind.weapons) {
        Line* line = Rated(lines, ItemKindName(weapon.kind), weapon.desirability, weapon.inHand);
        if (line == nullptr)
            continue;
        // This replaces the figure Rated has just written, while the marker on the weapon in hand
        // stays.
        if (mind.choiceDistance < 0.0f)
            Put(line->value, "--");  // not rated without a target
        if (weapon.rounds < 0)
            Put(line->note, "rounds --");
        else
            Put(line->note, "rounds %.0f", static_cast<double>(weapon.rounds));
    }
    // A negative age counts as not recent, just like one above 1. The early return that follows
    // leaves out the noise line as well.
    const bool recent = mind.aimAge >= 0.0f && mind.aimAge <= 1.0f;
    if (!recent) {
        lines.Say(kDim, kIndent, "not aiming");
        return;
    }
    // The lead is the straight distance between the target and the aim point: an offset of (0.6,
    // 0.8) reads 1.00 u.
    const float lead = (mind.aimPoint - mind.aimTarget).Length();
    lines.Say(kHudText, kIndent, "aim %s, lead %.2f u", mind.aiming ? "on" : "held",
              static_cast<double>(lead));
    // Noise has an age of its own, so the line can be absent while the aim is shown. The angle is
    // printed with its sign: 0.05 radians reads +2.9 deg.
    if (mind.noiseAge >= 0.0f && mind.noiseAge <= 1.0f)
        lines.Say(kDebugNoise, kIndent, "noise %+.1f deg of %.1f",
                  static_cast<double>(mind.noiseAngle * kRadiansToDegrees),
                  static_cast<double>(mind.noiseLimit * kRadiansToDegrees));
}

void AddNavigation(Lines& lines, const MindView& mind) {
    if (Line* line = lines.Section("NAVIGATION"))
        Put(line->note, "queue %.0f", static_cast<double>(mind.queueLength));
    if (mind.searchRan) {
        // The time is kept in seconds and shown in milliseconds, so 0.00025 reads 0.250 ms.
        lines.Say(kHudText, kIndent, "%s: %d nodes, %.3f ms",
                  mind.searchForItem ? "item search" : "A* search", mind.searchExpanded,
                  static_cast<double>(mind.searchSeconds) * 1000.0);
    } else {
        lines.Say(kDim, kIndent, "no search ran yet");
    }
    lines.Say(kHudText, kIndent, "path %zu points, route %zu parts", mind.pathPoints.size(),
              mind.segments.size());
    if (mind.searchPending)
        lines.Say(kDebugNode, kIndent, "a search is pending");
}

// Indexed by category number, so the order must follow DebugCategory, and each digit must match
// the key that the overlay reads for it.
constexpr std::array<const char*, kDebugCategories> kCategoryKeyNames = {
    "1 Brain", "2 Path", "3 Memory", "4 Perception", "5 Weapons", "6 Navigation"};

void AddKeys(Lines& lines, const DebugCategories& shown) {
    lines.Say(kHeading, 0.0f, "DEBUG VIEW   F3 close   Tab next tank");
    for (std::size_t row = 0; row < 2; ++row) {
        Line* line = lines.Add(kHudText);
        if (line == nullptr)
            return;
        line->column = kCategoryColumn;
        // Row 0 covers categories 0 to 2 and row 1 covers 3 to 5. A seventh category would need
        // another row here.
        for (std::size_t i = row * 3; i < row * 3 + 3; ++i) {
            const bool on = shown.Shows(static_cast<DebugCategory>(i));
            line->swatches[line->swatchCount++] = {kCategoryKeyNames[i],
                                                   on ? kDebugSeen : WithAlpha(kDim, 0.7f)};
        }
    }
}

// What the colours drawn in the world mean, for the world categories on show.
void AddLegend(Lines& lines, const DebugCategories& shown) {
    struct Legend {
        DebugCategory category;
        std::array<Line::Swatch, 5> swatches;
        // How many of the five slots are filled; it must agree with the words listed, because the
        // slots after it hold empty text.
        std::size_t count;
    };
    const Legend legends[] = {
        {DebugCategory::Path,
         {{{"path:", kDim},
           {"nodes", kDebugNode},
           {"runs", kDebugRun},
           {"curves", kDebugCurve},
           {"points", kHudText}}},
         5},
        {DebugCategory::Memory,
         {{{"memory:", kDim},
           {"seen", kDebugSeen},
           {"heard", kDebugHeard},
           {"unseen", kDebugOutOfSight},
           {"target", kDebugTarget}}},
         5},
        {DebugCategory::Perception,
         {{{"senses:", kDim}, {"view", kDebugCone}, {"shot range", kDebugShotRange}}},
         3},
        {DebugCategory::Weapons,
         {{{"aim:", kDim}, {"lead", kDebugAim}, {"noise", kDebugNoise}}},
         3},
    };
    bool first = true;
    for (const Legend& legend : legends) {
        if (!shown.Shows(legend.category))
            continue;
        Line* line = lines.Add(kHudText);
        if (line == nullptr)
            return;
        // The gap goes to the first legend line really added, whichever category that is, so
        // hiding Path moves it to the next one on show.
        line->gap = first;
        first = false;
        // The column width stays 0 here, so the words follow one another instead of lining up as
        // the key names do.
        line->swatches = legend.swatches;
        line->swatchCount = legend.count;
    }
}

// The line's words, each in its colour.
void DrawSwatches(Canvas& canvas, TextStyle style, Vector2 at, const Line& line, float s) {
    float x = at.x;
    for (std::size_t i = 0; i < line.swatchCount; ++i) {
        const Line::Swatch& swatch = line.swatches[i];
        // The style is a copy, so changing its colour here does not reach the caller's.
        style.colour = swatch.colour;
        canvas.Text({x * s, at.y * s}, swatch.text, style);
        // The width is measured at the scaled text height and divided by s to return to layout
        // units, so s must not be zero. With s = 2, a word 60 renderer pixels wide moves x by 60 /
        // 2 + 8 = 38.
        x += line.column > 0.0f ? line.column : canvas.TextWidth(swatch.text, kText * s) / s + 8.0f;
    }
}

void DrawLines(Canvas& canvas, const Lines& lines, float s) {
    // This sum must take the same steps as the drawing loop below, or the background would not fit
    // the text. Ten lines with two gaps give 20 + 150 + 13.5 = 183.5.
    float height = kPad * 2.0f;
    for (std::size_t i = 0; i < lines.Count(); ++i)
        height += kLine + (lines.At(i).gap ? kLine * 0.45f : 0.0f);
    const Vector2 min{kLeft * s, kTop * s};
    const Vector2 size{kWidth * s, height * s};
    // The rectangle is placed by its centre, hence half the size added to the corner.
    canvas.RoundedRect(min + size * 0.5f, size, 10.0f * s, 0.0f, kDebugPanel);
    TextStyle style;
    style.height = kText * s;
    style.outline = true;
    float y = kTop + kPad;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        const Line& line = lines.At(i);
        if (line.gap)
            y += kLine * 0.45f;
        const float x = kLeft + kPad + line.indent;
        if (line.swatchCount > 0) {
            style.align = TextAlign::Left;
            DrawSwatches(canvas, style, {x, y}, line, s);
            // The step down has to be made here, because continue skips the one at the end of the
            // loop.
            y += kLine;
            continue;
        }
        style.colour = line.colour;
        style.align = TextAlign::Left;
        canvas.Text({x * s, y * s}, line.text.data(), style);
        const float valueRight = kLeft + kPad + kValueColumn;
        if (line.value[0] != '\0') {
            style.align = TextAlign::Right;
            canvas.Text({valueRight * s, y * s}, line.value.data(), style);
        }
        if (line.note[0] != '\0') {
            style.align = TextAlign::Left;
            // One style serves the whole loop, so this colour and the alignment last until the
            // next line sets its own.
            style.colour = WithAlpha(Tint(line.colour, 0.2f), 0.85f);
            canvas.Text({(valueRight + 10.0f) * s, y * s}, line.note.data(), style);
        }
        y += kLine;
    }
}

}  // namespace

// Must use the same left edge and width as DrawLines, since the overlay's Focus centres the view
// in the room this leaves. At scale 2 it gives 672 renderer pixels.
float MindPanelRight(float scale) {
    return (kLeft + kWidth) * scale;
}

void DrawMindPanel(Canvas& canvas, const MindView* mind, const DebugCategories& shown,
                   float scale) {
    Lines lines;
    // Added before the test for a mind, so the keys and the state of the categories show even when
    // there is no tank to describe.
    AddKeys(lines, shown);
    if (mind == nullptr) {
        lines.Say(kDim, 0.0f, "no living tank to describe");
    } else {
        if (Line* line = lines.Say(Tint(Config::GetColor(mind->team), 0.25f), 0.0f, "%.*s",
                                   static_cast<int>(mind->name.size()), mind->name.data())) {
            line->gap = true;
            Put(line->note, "HP %.0f", static_cast<double>(mind->health));
        }
        // Path, Memory and Perception have no section of their own; besides the key rows, they
        // appear in the panel only through the legend.
        if (shown.Shows(DebugCategory::Brain))
            AddBrain(lines, *mind);
        if (shown.Shows(DebugCategory::Weapons))
            AddWeapons(lines, *mind);
        if (shown.Shows(DebugCategory::Navigation))
            AddNavigation(lines, *mind);
        AddLegend(lines, shown);
    }
    DrawLines(canvas, lines, scale);
}

}  // namespace tanks::frontend
