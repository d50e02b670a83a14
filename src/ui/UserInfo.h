#pragma once
// The heads-up display of the followed tank: health, weapon and rounds texts, plus the
// stat gain pop-ups and kill feed lines it spawns (the menus animate and draw them).
//
// One per battle scene; it hears the tanks through the battle's TankEvents.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "agent/TankEvents.h"
#include "vocabulary/Config.h"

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

class UserInfo final : public TankEvents {
public:
    // Lines and pop-ups the display holds without allocating, between two readings: more
    // than a match of the largest battle makes.
    static constexpr std::size_t KillInfoRoom = 32;
    static constexpr std::size_t AddedStatRoom = 64;

    UserInfo();
    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    // Health in its shortest decimal form (100, 94.5).
    void HealthChanged(float value) override;
    // The weapon's kind name, then its rounds.
    void WeaponChanged(const Weapon& wp) override;
    // "left/max", or "--/--" for unlimited rounds; the weapon button shows the rounds left.
    void AmmoChanged(const Weapon& wp, bool isCurrentWp) override;
    void StatGained(float value, std::string_view stat) override;
    void Killed(const Tank& killer, const Tank& victim) override;
    // Health and weapon of `bot`, the tank now followed.
    void Refresh(const Tank& bot);

    // The player's controls whose weapon buttons show the rounds (may be null).
    void SetInput(UserInput* value) { input = value; }

    const std::string& HealthText() const { return healthText; }
    const std::string& WpText() const { return wpText; }
    const std::string& AmmoText() const { return ammoText; }
    // Pop-ups and feed lines not yet taken by the menus, oldest first.
    const std::vector<AddedStat>& AddedStats() const { return addedStats; }
    const std::vector<KillInfo>& KillInfos() const { return killInfo; }
    // Each hands out what is waiting, once: the list returned, or copied into `into` (its
    // room reused), and the display's own list emptied with its room kept.
    std::vector<AddedStat> TakeAddedStats();
    std::vector<KillInfo> TakeKillInfos();
    void TakeAddedStats(std::vector<AddedStat>& into);
    void TakeKillInfos(std::vector<KillInfo>& into);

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
