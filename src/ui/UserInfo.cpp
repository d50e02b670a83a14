#include "ui/UserInfo.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "agent/Tank.h"
#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "ui/UserInput.h"

namespace tanks {

namespace {

UserInfo* instance = nullptr;

}  // namespace

UserInfo::UserInfo() {
    instance = this;
}

UserInfo::~UserInfo() {
    if (instance == this) {
        instance = nullptr;
    }
}

UserInfo* UserInfo::Instance() {
    return instance;
}

std::string_view UserInfo::KindName(ItemType type) {
    switch (type) {
        case ItemType::Blaster:
            return "Blaster";
        case ItemType::Shotgun:
            return "Shotgun";
        case ItemType::Rocket:
            return "Rocket";
        case ItemType::RailGun:
            return "RailGun";
        case ItemType::Health:
            return "Health";
    }
    return "";
}

std::string UserInfo::ShortestDecimal(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string UserInfo::AmmoTextFor(int roundsLeft, int maxRounds) {
    if (roundsLeft < 0) {
        const std::string infinite(Config::InfiniteSysbol);
        return infinite + "/" + infinite;
    }
    return std::to_string(roundsLeft) + "/" + std::to_string(maxRounds);
}

void UserInfo::UpdateHealth(float value) {
    if (instance != nullptr) {
        instance->healthText = ShortestDecimal(value);
    }
}

void UserInfo::UpdateWeapon(const Weapon* wp) {
    if (instance == nullptr || wp == nullptr) {
        return;
    }
    instance->wpText = std::string(KindName(wp->Type()));
    UpdateAmmo(wp, true);
}

void UserInfo::UpdateAmmo(const Weapon* wp, bool isCurrentWp) {
    if (instance == nullptr || wp == nullptr) {
        return;
    }
    if (isCurrentWp) {
        instance->ammoText = AmmoTextFor(wp->RoundsRemaining(), wp->MaxRound());
    }
    if (instance->input != nullptr) {
        instance->input->UpdateInfo(static_cast<int>(wp->Type()), wp->RoundsRemaining());
    }
}

void UserInfo::Refresh(const Tank& bot) {
    UpdateHealth(bot.Health());
    UpdateWeapon(bot.GetWeaponSystem().CurrentWeapon());
}

void UserInfo::UpdateAddedStat(float value, const std::string& stat) {
    if (instance != nullptr) {
        instance->addedStats.push_back(AddedStat{value, stat});
    }
}

void UserInfo::UpdateKillInfo(const Tank& killer, const Tank& vitim) {
    if (instance != nullptr) {
        instance->killInfo.push_back(
            KillInfo{killer.Name(), killer.Team(), vitim.Name(), vitim.Team()});
    }
}

std::vector<AddedStat> UserInfo::TakeAddedStats() {
    return std::exchange(addedStats, {});
}

std::vector<KillInfo> UserInfo::TakeKillInfos() {
    return std::exchange(killInfo, {});
}

}  // namespace tanks
