#pragma once
// The match settings the player picks in the main menu, kept in the preferences
// between runs and read by the battle when it starts.
//
// One record is shared by the whole run (GameSetup::Shared()); the menu edits it and
// the battle reads it, so an edit is seen without a reload. Tests make their own.
#include <string>
#include <string_view>
#include <vector>

#include "vocabulary/Config.h"

namespace tanks {

class Preferences;

class GameSetup {
public:
    // The record of the running game.
    static GameSetup& Shared();

    GameMode mode = GameMode::TwoSides;
    bool hasItems = true;     // health and weapon items lie on the map
    bool hasFOV = false;      // hide what the player cannot sense; draw the field of view
    bool hasExp = true;       // kills raise levels
    bool canHitAlly = false;  // shots hurt the shooter's own side
    int mapIdx = 0;           // [Limit: 0 to 7]
    Team team = Team::Blue;   // the player's team
    WpType wpType = WpType::Random;
    int redTeamNb = 1;    // [Limit: 1 to 6] red tanks in TwoSides
    int blueTeamNb = 1;   // [Limit: 1 to 6] blue tanks in TwoSides
    int totalPlayer = 5;  // [Limit: 2 to 12] tanks in Survival, the player included
    GameDifficulty difficulty = GameDifficulty::Easy;
    int totalMatch = 1;  // [Limit: >= 1] matches in a series
    std::string username = "Player";
    // The control scheme; never stored. Keyboard and mouse aiming out of the box.
    ControlType controlType = ControlType::Detail;
    // The stored values have been loaded in this run.
    bool isInit = false;

    static constexpr std::string_view modeKey = "mode";
    static constexpr std::string_view itemKey = "item";
    static constexpr std::string_view fovKey = "fov";
    static constexpr std::string_view expKey = "exp";
    static constexpr std::string_view hitAllyKey = "hitAlly";
    static constexpr std::string_view mapIdKey = "mapId";
    static constexpr std::string_view teamKey = "team";
    static constexpr std::string_view wpKey = "wp";
    static constexpr std::string_view redTeamNbKey = "redTeamNb";
    static constexpr std::string_view blueTeamNbKey = "blueTeamNb";
    static constexpr std::string_view totalPlayerKey = "totalPlayer";
    static constexpr std::string_view difficultyKey = "difficulty";
    static constexpr std::string_view totalMatchKey = "totalMatch";
    static constexpr std::string_view usernameKey = "username";

    // Loads the stored values once per run: the first call loads, later calls keep what
    // was edited in memory.
    void Init();
    void Init(Preferences& prefs);
    // Reads every stored value (defaults for missing keys; a bool is true only when the
    // stored number is 1), then brings each into its valid range. One warning names the
    // keys whose stored values were out of range.
    void Load();
    void Load(Preferences& prefs);
    // Stores every value and writes the store; false when the write failed.
    bool Save();
    bool Save(Preferences& prefs);

    // Brings every value into its valid range; returns the keys of the values changed.
    std::vector<std::string_view> ClampToValidRanges();

    // Steppers that wrap around: map 7 -> 0, Survival tanks 12 -> 2, team size 6 -> 1.
    void IncreaseMapIdx();
    void DecreaseMapIdx();
    void IncreaseTotalPlayer();
    void DecreaseTotalPlayer();
    void IncreaseRedPlayer();
    void DecreaseRedPlayer();
    void IncreaseBluePlayer();
    void DecreaseBluePlayer();

    // The battle scene this map is played in: the lit scene for the lit map, else the
    // normal one.
    int SceneIndex() const;
};

}  // namespace tanks
