/*
 * Turns tank events into display texts and two waiting lists. Each event overwrites its text, so a
 * reader sees the latest state, while stat gains and kills queue up until a Take call copies them
 * out and empties the queue. Weapon events also pass the round count to the weapon buttons when an
 * input is set.
 */
#include "ui/UserInfo.h"

#include <charconv>
#include <string_view>

#include "agent/Tank.h"
#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "ui/UserInput.h"

namespace tanks {

std::string UserInfo::ShortestDecimal(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string UserInfo::AmmoTextFor(int roundsLeft, int maxRounds) {
    if (roundsLeft < 0) {
        const std::string infinite(Config::InfiniteSymbol);
        return infinite + "/" + infinite;
    }
    return std::to_string(roundsLeft) + "/" + std::to_string(maxRounds);
}

void UserInfo::HealthChanged(float value) {
    healthText = ShortestDecimal(value);
}

void UserInfo::WeaponChanged(const Weapon& wp) {
    wpText = std::string(ItemKindName(wp.Type()));
    AmmoChanged(wp, true);
}

void UserInfo::AmmoChanged(const Weapon& wp, bool isCurrentWp) {
    if (isCurrentWp) {
        ammoText = AmmoTextFor(wp.RoundsRemaining(), wp.MaxRound());
    }
    // Runs for weapons not in hand too, so their buttons stay current while ammoText keeps
    // describing the current weapon.
    if (input != nullptr) {
        input->UpdateInfo(static_cast<int>(wp.Type()), wp.RoundsRemaining());
    }
}

void UserInfo::Refresh(const Tank& bot) {
    HealthChanged(bot.Health());
    // Without a current weapon the weapon and rounds texts keep their former content.
    if (const Weapon* current = bot.GetWeaponSystem().CurrentWeapon()) {
        WeaponChanged(*current);
    }
}

void UserInfo::StatGained(float value, std::string_view stat) {
    addedStats.push_back(AddedStat{value, std::string(stat)});
}

void UserInfo::Killed(const Tank& killer, const Tank& victim) {
    // Names and teams are copied, so the line stays readable after either tank is gone.
    killInfo.push_back(KillInfo{killer.Name(), killer.Team(), victim.Name(), victim.Team()});
}

UserInfo::UserInfo() {
    addedStats.reserve(AddedStatRoom);
    killInfo.reserve(KillInfoRoom);
}

std::vector<AddedStat> UserInfo::TakeAddedStats() {
    // Copied rather than moved out: a move would hand the reserved buffer to the caller, and later
    // gains would have to allocate again.
    std::vector<AddedStat> taken(addedStats.begin(), addedStats.end());
    addedStats.clear();
    return taken;
}

std::vector<KillInfo> UserInfo::TakeKillInfos() {
    std::vector<KillInfo> taken(killInfo.begin(), killInfo.end());
    killInfo.clear();
    return taken;
}

void UserInfo::TakeAddedStats(std::vector<AddedStat>& into) {
    into.assign(addedStats.begin(), addedStats.end());
    addedStats.clear();
}

void UserInfo::TakeKillInfos(std::vector<KillInfo>& into) {
    into.assign(killInfo.begin(), killInfo.end());
    killInfo.clear();
}

}  // namespace tanks
