#pragma once
// The heads-up display of the followed tank: health, weapon and rounds texts, plus the
// stat gain pop-ups and kill feed lines it spawns (the menus animate and draw them).
//
// One per battle interface, reached through Instance() (set while it exists). The
// static operations do nothing when there is no display (a headless battle).
#include <string>
#include <string_view>
#include <vector>

#include "core/Config.h"

namespace tanks {

class Tank;
class Weapon;
class UserInput;

// One stat gain pop-up: "+3 HP" and the like.
struct AddedStat {
    float value = 0.0f;
    std::string stat;  // "HP", "Atk", "Def" or "Mov"
};

// One kill feed line, in the two tanks' team colours.
struct KillInfo {
    std::string killer;
    Team killerTeam = Team::Blue;
    std::string victim;
    Team victimTeam = Team::Blue;
};

class UserInfo {
public:
    UserInfo();
    ~UserInfo();
    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    static UserInfo* Instance();

    // Health in its shortest decimal form (100, 94.5).
    static void UpdateHealth(float value);
    // The weapon's kind name, then its rounds.
    static void UpdateWeapon(const Weapon* wp);
    // "left/max", or "--/--" for unlimited rounds; the weapon button shows the rounds left.
    static void UpdateAmmo(const Weapon* wp, bool isCurrentWp);
    // Health and weapon of the tank now followed.
    static void Refresh(const Tank& bot);
    static void UpdateAddedStat(float value, const std::string& stat);
    static void UpdateKillInfo(const Tank& killer, const Tank& vitim);

    // The player's controls whose weapon buttons show the rounds (may be null).
    void SetInput(UserInput* value) { input = value; }

    const std::string& HealthText() const { return healthText; }
    const std::string& WpText() const { return wpText; }
    const std::string& AmmoText() const { return ammoText; }
    // Pop-ups and feed lines not yet taken by the menus, oldest first.
    const std::vector<AddedStat>& AddedStats() const { return addedStats; }
    const std::vector<KillInfo>& KillInfos() const { return killInfo; }
    std::vector<AddedStat> TakeAddedStats();
    std::vector<KillInfo> TakeKillInfos();

    // The name of an item kind: "Blaster", "Shotgun", "Rocket", "RailGun" or "Health".
    static std::string_view KindName(ItemType type);
    // The shortest decimal text of a value: 100 gives "100", 94.5 gives "94.5".
    static std::string ShortestDecimal(float value);
    // "left/max", or "--/--" when rounds are unlimited (left below 0).
    static std::string AmmoTextFor(int roundsLeft, int maxRounds);

private:
    std::string healthText;
    std::string wpText;
    std::string ammoText;
    UserInput* input = nullptr;
    std::vector<AddedStat> addedStats;
    std::vector<KillInfo> killInfo;
};

}  // namespace tanks
