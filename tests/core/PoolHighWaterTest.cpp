// The pools stay within what a battle can use: over whole matches of twelve bots on the
// largest map, the most objects lent out at once from each pool never pass the room the
// pool manager makes for twelve tanks, and no tank ever holds two weapons of a kind. The
// marks are printed for the record.
#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <string>

#include "arms/pools/PoolManager.h"
#include "core/GameSetup.h"
#include "core/World.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scene/BattleScene.h"
#include "vocabulary/Config.h"

namespace tanks::test {
namespace {

constexpr float FrameDelta = 1.0f / 60.0f;
constexpr float MatchLimit = 400.0f;  // game seconds
constexpr int Matches = 2;
constexpr std::size_t Tanks = 12;

struct PoolMark {
    const char* name;
    std::size_t highWater;
    std::size_t made;
    std::size_t room;  // what the manager provides for the battle's tanks
};

TEST(PoolHighWater, LentObjectsStayWithinTheRoomMadeForTheBattle) {
    Random::Seed(9);
    Config::ResetBotNames();
    Clock::Main().Reset();
    GameSetup setup;
    setup.mode = GameMode::Survival;
    setup.totalPlayer = static_cast<int>(Tanks);
    setup.mapIdx = 7;
    setup.difficulty = GameDifficulty::Hard;
    setup.totalMatch = Matches;
    BattleScene battle(setup, BattleOptions{true, true});
    for (int match = 0; match < Matches; ++match) {
        if (match > 0)
            battle.GetWorld().NextMatch();
        for (float t = 0.0f; !battle.GetWorld().HasShownMatch() && t < MatchLimit; t += FrameDelta)
            battle.Frame(FrameDelta);
    }
    PoolManager& pools = *battle.Context().pools;
    using P = PoolManager;
    const PoolMark marks[] = {
        {"bolts", pools.BoltPool().HighWater(), pools.BoltPool().Size(), P::BoltsPerTank * Tanks},
        {"pellets", pools.PelletPool().HighWater(), pools.PelletPool().Size(),
         P::PelletsPerTank * Tanks},
        {"rockets", pools.RocketPool().HighWater(), pools.RocketPool().Size(),
         P::RocketsPerTank * Tanks},
        {"slugs", pools.SlugPool().HighWater(), pools.SlugPool().Size(), P::SlugsPerTank * Tanks},
        {"small explosions", pools.SmallExpPool().HighWater(), pools.SmallExpPool().Size(),
         P::SmallExplosionsPerTank * Tanks},
        {"muzzle flashes", pools.FiredExpPool().HighWater(), pools.FiredExpPool().Size(),
         P::FiredExplosionsPerTank * Tanks},
        {"big explosions", pools.BigExpPool().HighWater(), pools.BigExpPool().Size(),
         P::BigExplosionsPerTank * Tanks},
        {"gunshot sounds", pools.SoundTriggerHighWater(),
         pools.ActiveSoundTriggers().size() + pools.InactiveSoundTriggers().size(),
         P::SoundTriggersPerTank * Tanks},
        // A tank carries at most one weapon of each kind.
        {"blasters", pools.BlasterPool().HighWater(), pools.BlasterPool().Size(), Tanks},
        {"shotguns", pools.ShotgunPool().HighWater(), pools.ShotgunPool().Size(), Tanks},
        {"rocket launchers", pools.RlPool().HighWater(), pools.RlPool().Size(), Tanks},
        {"rail guns", pools.RailgunPool().HighWater(), pools.RailgunPool().Size(), Tanks},
    };
    for (const PoolMark& mark : marks) {
        std::cout << "pool " << mark.name << ": at most " << mark.highWater << " lent at once, "
                  << mark.made << " made, room for " << mark.room << "\n";
        EXPECT_LE(mark.highWater, mark.room) << mark.name;
        EXPECT_LE(mark.highWater, mark.made) << mark.name;
    }
    // The battle did fight: shots flew and tanks died.
    EXPECT_GT(pools.BoltPool().HighWater() + pools.PelletPool().HighWater(), 0u);
    EXPECT_GT(pools.BigExpPool().HighWater(), 0u);
}

}  // namespace
}  // namespace tanks::test
