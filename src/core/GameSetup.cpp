/*
 * Moves the match settings between memory and the preferences and keeps them within their limits.
 * Loading reads the numbers as stored, casts the enumerations without a check and then runs
 * ClampToValidRanges over the result, whose list of changed keys becomes the text of one warning.
 * Saving writes the values in the form that loading expects. The steppers share Wrap and touch
 * memory only, so an edit lasts beyond the run only after Save.
 */
#include "core/GameSetup.h"

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace tanks {
namespace {

// A value stepped by one, wrapping from one end of [low, high] to the other.
int Wrap(int value, int low, int high) {
    // Jumps to the opposite end rather than taking a remainder, which is enough for steps of one:
    // in [0, 7], 8 becomes 0 and -1 becomes 7.
    if (value > high)
        return low;
    if (value < low)
        return high;
    return value;
}

// Keeps `value` in [low, high]; records `key` when it had to move.
void ClampInt(int& value, int low, int high, std::string_view key,
              std::vector<std::string_view>& changed) {
    // Stops at the nearer end, unlike Wrap: in [1, 6], 9 becomes 6 and 0 becomes 1.
    int clamped = value < low ? low : (value > high ? high : value);
    if (clamped != value)
        changed.push_back(key);
    value = clamped;
}

// Replaces an enumeration value outside [low, high] with `fallback`.
template <class E>
void ClampEnum(E& value, E low, E high, E fallback, std::string_view key,
               std::vector<std::string_view>& changed) {
    // Only the two ends are tested, so the enumerators between low and high must be contiguous for
    // this to catch every invalid value.
    if (value < low || value > high) {
        value = fallback;
        changed.push_back(key);
    }
}

bool ReadBool(const Preferences& prefs, std::string_view key, bool defaultValue) {
    return prefs.GetInt(key, defaultValue ? 1 : 0) == 1;
}

template <class E>
E ReadEnum(const Preferences& prefs, std::string_view key, E defaultValue) {
    // The cast accepts a number that matches no enumerator; Load relies on ClampToValidRanges to
    // replace it.
    return static_cast<E>(prefs.GetInt(key, static_cast<int>(defaultValue)));
}

}  // namespace

GameSetup& GameSetup::Shared() {
    // Built on the first call with the defaults of the fields; the stored values arrive only
    // through Init or Load.
    static GameSetup setup;
    return setup;
}

void GameSetup::Init() {
    Init(Preferences::Main());
}

void GameSetup::Init(Preferences& prefs) {
    if (isInit)
        return;
    isInit = true;
    Load(prefs);
}

void GameSetup::Load() {
    Load(Preferences::Main());
}

void GameSetup::Load(Preferences& prefs) {
    mode = ReadEnum(prefs, modeKey, GameMode::TwoSides);
    hasItems = ReadBool(prefs, itemKey, true);
    hasFOV = ReadBool(prefs, fovKey, false);
    hasExp = ReadBool(prefs, expKey, true);
    canHitAlly = ReadBool(prefs, hitAllyKey, false);
    mapIdx = prefs.GetInt(mapIdKey, 0);
    team = ReadEnum(prefs, teamKey, Team::Blue);
    wpType = ReadEnum(prefs, wpKey, WpType::Random);
    redTeamNb = prefs.GetInt(redTeamNbKey, 1);
    blueTeamNb = prefs.GetInt(blueTeamNbKey, 1);
    totalPlayer = prefs.GetInt(totalPlayerKey, 5);
    difficulty = ReadEnum(prefs, difficultyKey, GameDifficulty::Easy);
    totalMatch = prefs.GetInt(totalMatchKey, 1);
    username = prefs.GetString(usernameKey, "Player");

    // Must come after all the reads, since the enumerations and counts are still unchecked up to
    // here.
    std::vector<std::string_view> changed = ClampToValidRanges();
    if (changed.empty())
        return;
    std::string keys;
    // The separator goes in front of each key but the first, so two keys read as "mode, team".
    for (std::string_view key : changed)
        keys += (keys.empty() ? "" : ", ") + std::string(key);
    Log::Warning("preferences " + prefs.File().string() + ": stored settings out of range (" +
                 keys + "); using the nearest valid values");
}

bool GameSetup::Save() {
    return Save(Preferences::Main());
}

bool GameSetup::Save(Preferences& prefs) {
    prefs.SetInt(modeKey, static_cast<int>(mode));
    // Stored as 1 or 0 because ReadBool takes only 1 for true.
    prefs.SetInt(itemKey, hasItems ? 1 : 0);
    prefs.SetInt(fovKey, hasFOV ? 1 : 0);
    prefs.SetInt(expKey, hasExp ? 1 : 0);
    prefs.SetInt(hitAllyKey, canHitAlly ? 1 : 0);
    prefs.SetInt(mapIdKey, mapIdx);
    prefs.SetInt(teamKey, static_cast<int>(team));
    prefs.SetInt(wpKey, static_cast<int>(wpType));
    prefs.SetInt(redTeamNbKey, redTeamNb);
    prefs.SetInt(blueTeamNbKey, blueTeamNb);
    prefs.SetInt(totalPlayerKey, totalPlayer);
    prefs.SetInt(difficultyKey, static_cast<int>(difficulty));
    prefs.SetInt(totalMatchKey, totalMatch);
    prefs.SetString(usernameKey, username);
    // The calls above set the values one by one; the result of this single flush is what the
    // caller gets.
    return prefs.Flush();
}

std::vector<std::string_view> GameSetup::ClampToValidRanges() {
    // The views refer to the static key constants, so the list stays valid after this record is
    // gone.
    std::vector<std::string_view> changed;
    // The bounds name the first and last enumerator, so one added outside them would be reset to
    // the fallback until the bounds are widened.
    ClampEnum(mode, GameMode::Survival, GameMode::TwoSides, GameMode::TwoSides, modeKey, changed);
    ClampInt(mapIdx, 0, Config::MaxMapNb - 1, mapIdKey, changed);
    ClampEnum(team, Team::Blue, Team::Red, Team::Blue, teamKey, changed);
    ClampEnum(wpType, WpType::Random, WpType::Shotgun, WpType::Random, wpKey, changed);
    ClampInt(redTeamNb, Config::MinPlayerPerTeam, Config::MaxPlayerPerTeam, redTeamNbKey, changed);
    ClampInt(blueTeamNb, Config::MinPlayerPerTeam, Config::MaxPlayerPerTeam, blueTeamNbKey,
             changed);
    ClampInt(totalPlayer, Config::MinTotalPlayer, Config::MaxTotalPlayer, totalPlayerKey, changed);
    ClampEnum(difficulty, GameDifficulty::Easy, GameDifficulty::Hard, GameDifficulty::Easy,
              difficultyKey, changed);
    // A series has no upper limit, so only the low end is checked.
    if (totalMatch < 1) {
        totalMatch = 1;
        changed.push_back(totalMatchKey);
    }
    return changed;
}

void GameSetup::IncreaseMapIdx() {
    mapIdx = Wrap(mapIdx + 1, 0, Config::MaxMapNb - 1);
}
void GameSetup::DecreaseMapIdx() {
    // From map 0 the step gives -1, which wraps to the last map.
    mapIdx = Wrap(mapIdx - 1, 0, Config::MaxMapNb - 1);
}

void GameSetup::IncreaseTotalPlayer() {
    totalPlayer = Wrap(totalPlayer + 1, Config::MinTotalPlayer, Config::MaxTotalPlayer);
}
void GameSetup::DecreaseTotalPlayer() {
    // From the minimum of 2 the step gives 1, which wraps to 12.
    totalPlayer = Wrap(totalPlayer - 1, Config::MinTotalPlayer, Config::MaxTotalPlayer);
}

void GameSetup::IncreaseRedPlayer() {
    redTeamNb = Wrap(redTeamNb + 1, Config::MinPlayerPerTeam, Config::MaxPlayerPerTeam);
}
void GameSetup::DecreaseRedPlayer() {
    redTeamNb = Wrap(redTeamNb - 1, Config::MinPlayerPerTeam, Config::MaxPlayerPerTeam);
}

void GameSetup::IncreaseBluePlayer() {
    blueTeamNb = Wrap(blueTeamNb + 1, Config::MinPlayerPerTeam, Config::MaxPlayerPerTeam);
}
void GameSetup::DecreaseBluePlayer() {
    blueTeamNb = Wrap(blueTeamNb - 1, Config::MinPlayerPerTeam, Config::MaxPlayerPerTeam);
}

int GameSetup::SceneIndex() const {
    return mapIdx == Config::MapLightIdx ? Config::LightSceneIdx : Config::NormalSceneIdx;
}

}  // namespace tanks
