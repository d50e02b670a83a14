// A tank's memory of its opponents: the vision sweep, hearing, the field-of-view option's
// two behaviours and the memory spans.
#include "CaseNames.h"
#include "brain/SensoryMemory.h"

#include <gtest/gtest.h>

#include <limits>

#include "agent/Tank.h"
#include "agent/TankTestWorld.h"

namespace tanks {
namespace {

using testing::TankTestWorld;

// A bot at the origin facing +y; walls are added by the cases.
class SensoryMemoryTest : public ::testing::Test {
protected:
    // The clock must stand at 0 when the battle is built, because the cases compare records with
    // absolute times: a wait of 3 s before a sweep has to give exactly 3. The cases also keep
    // references to tanks while they add others, so adding a tank must not move those already
    // there.
    SensoryMemoryTest() {
        owner = &battle.Add({0.0f, 0.0f}, Team::Blue);
        owner->SetHeading({0.0f, 1.0f});
    }
    SensoryMemory& Memory() { return owner->GetSensoryMemory(); }
    // A function that returns a value cannot use ASSERT_NE, so a missing record is reported as a
    // failure and the case goes on with a default record instead of dereferencing null. That
    // record is static, which keeps the returned reference valid after the call.
    const MemoryRecord& RecordOf(const Tank& bot) {
        const MemoryRecord* record = Memory().FindRecord(&bot);
        EXPECT_NE(record, nullptr);
        static const MemoryRecord none;
        return record != nullptr ? *record : none;
    }

    TankTestWorld battle;
    Tank* owner = nullptr;
};

// The tank stands at 7.9, just under the view distance of 8 that the next case pins. It is at a
// right angle to the owner's heading, so the default field of view must reach at least that far
// round.
TEST_F(SensoryMemoryTest, OpponentJustInsideTheViewIsSeenAndShootable) {
    Tank& other = battle.Add({7.9f, 0.0f}, Team::Red);
    TankTestWorld::Wait(3.0f);
    Memory().UpdateVision();
    const MemoryRecord& record = RecordOf(other);
    EXPECT_TRUE(record.isWithinFOV);
    EXPECT_TRUE(record.isShootable);
    EXPECT_FLOAT_EQ(record.timeLastSensed, 3.0f);
    EXPECT_FLOAT_EQ(record.timeLastVisible, 3.0f);
    EXPECT_FLOAT_EQ(record.timeBecameVisible, 3.0f);
    EXPECT_EQ(record.lastSensedPosition, other.Pos());

    // Still in view at the next sweep: it did not become visible again.
    TankTestWorld::Wait(1.0f);
    // The distance is now the square root of 50, about 7.07, so the tank has moved but not left
    // the view. The sweep at 4 s renews the sensed time and the position, while the visible time
    // stays 4 - 3 = 1 s.
    other.SetPos({7.0f, 1.0f});
    Memory().UpdateVision();
    EXPECT_FLOAT_EQ(RecordOf(other).timeBecameVisible, 3.0f);
    EXPECT_FLOAT_EQ(RecordOf(other).timeLastSensed, 4.0f);
    EXPECT_EQ(RecordOf(other).lastSensedPosition, (Vector2{7.0f, 1.0f}));
    EXPECT_FLOAT_EQ(Memory().GetTimeOpponentHasBeenVisible(&other), 1.0f);
    EXPECT_FLOAT_EQ(Memory().GetTimeOpponentHasBeenOutOfView(&other), 0.0f);
}

// The limit is exclusive: at exactly 8 nothing is sensed. The sweep still creates a record, and it
// shows the starting values: -999 for the sensed and became-visible times, but 0 for the last
// visible time. With the option off, a tank behind a wall is refreshed even at 15, so the sweep's
// hearing does not cover this one in the open.
TEST_F(SensoryMemoryTest, OpponentAtTheViewDistanceIsNeitherSeenNorShootable) {
    Tank& other = battle.Add({8.0f, 0.0f}, Team::Red);
    Memory().UpdateVision();
    const MemoryRecord& record = RecordOf(other);
    EXPECT_FALSE(record.isWithinFOV);
    EXPECT_FALSE(record.isShootable);
    EXPECT_FLOAT_EQ(record.timeLastSensed, -999.0f);
    EXPECT_FLOAT_EQ(record.timeBecameVisible, -999.0f);
    EXPECT_FLOAT_EQ(record.timeLastVisible, 0.0f);
}

TEST_F(SensoryMemoryTest, LeavingViewKeepsTimesAndPosition) {
    Tank& other = battle.Add({4.0f, 0.0f}, Team::Red);
    Memory().UpdateVision();
    // Both queries count from stored times. The tank was last visible and became visible at 0 s,
    // so at 2 s each gives 2 - 0 = 2, although only the first of them describes the present state.
    other.SetPos({12.0f, 0.0f});
    TankTestWorld::Wait(2.0f);
    Memory().UpdateVision();
    const MemoryRecord& record = RecordOf(other);
    EXPECT_FALSE(record.isWithinFOV);
    EXPECT_FLOAT_EQ(record.timeLastSensed, 0.0f);
    EXPECT_EQ(record.lastSensedPosition, (Vector2{4.0f, 0.0f}));
    EXPECT_FLOAT_EQ(Memory().GetTimeOpponentHasBeenOutOfView(&other), 2.0f);
    // The time since it became visible keeps growing out of view.
    EXPECT_FLOAT_EQ(Memory().GetTimeOpponentHasBeenVisible(&other), 2.0f);
}

TEST_F(SensoryMemoryTest, NarrowViewSeesOnlyAheadButStillMarksShootable) {
    owner->SetFOVAngle(1.0f);  // about 57 degrees
    Tank& ahead = battle.Add({0.0f, 5.0f}, Team::Red);
    // This tank is 90 degrees off the heading, outside the narrowed view, but 5 units away with
    // nothing between. Shootable depends on range and sight line, not on the angle, so it can be
    // true for an opponent that does not count as sensed.
    Tank& beside = battle.Add({5.0f, 0.0f}, Team::Red);
    Memory().UpdateVision();
    EXPECT_TRUE(RecordOf(ahead).isWithinFOV);
    EXPECT_FALSE(RecordOf(beside).isWithinFOV);
    EXPECT_TRUE(RecordOf(beside).isShootable);
    EXPECT_FALSE(Memory().CanOpponentBeSensed(&beside));
}

// PrintTo gives failure messages the case's name; without it the test library would print the
// struct's raw bytes. The name also becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct WallCase {
    const char* name;
    bool hasFOV;
    float distance;  // of the opponent behind the wall
    bool refreshed;  // the sweep refreshes its time and position
    friend void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }
};

class SensoryBehindWall : public SensoryMemoryTest,
                          public ::testing::WithParamInterface<WallCase> {};

TEST_P(SensoryBehindWall, SweepHearsCloseOpponentsOnlyWithTheOptionOff) {
    const WallCase& c = GetParam();
    // The owner was already built by the fixture, so the option has to take effect on an existing
    // tank's next sweep.
    battle.setup.hasFOV = c.hasFOV;
    // The wall crosses the x axis at 2, between the owner at the origin and each distance in the
    // table, so every case has a blocked sight line.
    battle.AddWall({2.0f, -3.0f}, {2.0f, 3.0f});
    Tank& other = battle.Add({c.distance, 0.0f}, Team::Red);
    TankTestWorld::Wait(1.5f);
    Memory().UpdateVision();
    const MemoryRecord& record = RecordOf(other);
    EXPECT_FALSE(record.isWithinFOV);
    EXPECT_FALSE(record.isShootable);
    // With a refresh the time is the clock's 1.5 s. Without one the record exists but keeps its
    // starting time and the default position, so the time, not the position, tells whether the
    // tank was ever sensed.
    EXPECT_FLOAT_EQ(record.timeLastSensed, c.refreshed ? 1.5f : -999.0f);
    EXPECT_EQ(record.lastSensedPosition, c.refreshed ? other.Pos() : Vector2{});
    EXPECT_FLOAT_EQ(record.timeBecameVisible, -999.0f);
}

// With the option off the sweep hears through a wall at 15 but no longer at 16. With it on, even 5
// units is not heard.
INSTANTIATE_TEST_SUITE_P(Table, SensoryBehindWall,
                         ::testing::Values(WallCase{"optionOffAt15", false, 15.0f, true},
                                           WallCase{"optionOffAt16", false, 16.0f, false},
                                           WallCase{"optionOnAt5", true, 5.0f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SensoryMemoryTest, GunshotFromBehindAWallWithTheOptionOnRefreshesOnlyTheTime) {
    battle.setup.hasFOV = true;
    Tank& other = battle.Add({4.0f, 0.0f}, Team::Red);
    Memory().UpdateVision();  // seen at (4, 0)
    battle.AddWall({6.0f, -3.0f}, {6.0f, 3.0f});
    other.SetPos({9.0f, 0.0f});
    TankTestWorld::Wait(2.0f);
    // After this call the record's parts differ in age: the time is from the shot at 2 s, the
    // position from the sighting at 0 s. The view flag also stays true behind the wall, since only
    // a sweep changes it.
    Memory().UpdateWithSoundSource(&other);
    const MemoryRecord& record = RecordOf(other);
    EXPECT_FLOAT_EQ(record.timeLastSensed, 2.0f);
    EXPECT_EQ(record.lastSensedPosition, (Vector2{4.0f, 0.0f}));
    EXPECT_FALSE(record.isShootable);
    EXPECT_TRUE(record.isWithinFOV);  // hearing never touches the view
}

TEST_F(SensoryMemoryTest, GunshotFromBehindAWallWithTheOptionOffGivesThePosition) {
    battle.AddWall({2.0f, -3.0f}, {2.0f, 3.0f});
    Tank& other = battle.Add({20.0f, 0.0f}, Team::Red);
    // The shot is heard at 20 units, beyond the 16 at which a sweep no longer hears through a
    // wall. The clock is still at 0, so a sensed time of 0 here means heard just now; a record
    // never refreshed would hold -999.
    Memory().UpdateWithSoundSource(&other);
    const MemoryRecord& record = RecordOf(other);
    EXPECT_FLOAT_EQ(record.timeLastSensed, 0.0f);
    EXPECT_EQ(record.lastSensedPosition, other.Pos());
    EXPECT_FLOAT_EQ(record.timeLastVisible, 0.0f);
    EXPECT_FLOAT_EQ(record.timeBecameVisible, -999.0f);
    // Only ever heard: visible "since" 999 s before the clock started.
    EXPECT_FLOAT_EQ(Memory().GetTimeOpponentHasBeenVisible(&other), 999.0f);
}

struct FarCase {
    const char* name;
    bool hasFOV;
    bool wall;       // a wall stands between the two at the end
    float distance;  // where the opponent goes after being seen close by
    friend void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }
};

class SensoryFarAway : public SensoryMemoryTest, public ::testing::WithParamInterface<FarCase> {};

// Seen close by, then gone far: the next sweep has it out of view and not shootable and
// leaves its times and position alone, whatever stands between.
TEST_P(SensoryFarAway, SweepLosesAnOpponentBeyondEverySense) {
    const FarCase& c = GetParam();
    battle.setup.hasFOV = c.hasFOV;
    Tank& other = battle.Add({4.0f, 0.0f}, Team::Red);
    TankTestWorld::Wait(1.0f);
    Memory().UpdateVision();
    ASSERT_TRUE(RecordOf(other).isWithinFOV);
    ASSERT_TRUE(RecordOf(other).isShootable);
    // The wall goes up only after the first sighting. It stands at x = 6, behind the tank's old
    // place at 4 and in front of every distance in the table, so it blocks the second sweep alone.
    if (c.wall) {
        battle.AddWall({6.0f, -3.0f}, {6.0f, 3.0f});
    }
    other.SetPos({c.distance, 0.0f});
    TankTestWorld::Wait(1.0f);
    Memory().UpdateVision();
    const MemoryRecord& record = RecordOf(other);
    EXPECT_FALSE(record.isWithinFOV);
    EXPECT_FALSE(record.isShootable);
    EXPECT_FLOAT_EQ(record.timeLastSensed, 1.0f);
    EXPECT_FLOAT_EQ(record.timeLastVisible, 1.0f);
    EXPECT_EQ(record.lastSensedPosition, (Vector2{4.0f, 0.0f}));
}

// The nearest distances lie right on the limits: 16, where hearing through a wall ends with the
// option off, and 8, where sight ends with it on.
INSTANTIATE_TEST_SUITE_P(Table, SensoryFarAway,
                         ::testing::Values(FarCase{"optionOffOpenAt16", false, false, 16.0f},
                                           FarCase{"optionOffWallAt16", false, true, 16.0f},
                                           FarCase{"optionOffWallAt40", false, true, 40.0f},
                                           FarCase{"optionOnOpenAt8", true, false, 8.0f},
                                           FarCase{"optionOnWallAt8", true, true, 8.0f},
                                           FarCase{"optionOnWallAt30", true, true, 30.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

struct GunshotCase {
    const char* name;
    bool hasFOV;
    bool wall;
    float distance;
    bool shootable;
    bool positionGiven;
    friend void PrintTo(const GunshotCase& c, std::ostream* os) { *os << c.name; }
};

class SensoryGunshot : public SensoryMemoryTest,
                       public ::testing::WithParamInterface<GunshotCase> {};

// A gunshot refreshes the time; the position comes unless the option is on and a wall
// stands between; it can be shot at only when close and in the open.
TEST_P(SensoryGunshot, HearingGivesTimePositionAndShootableByWallAndRange) {
    const GunshotCase& c = GetParam();
    battle.setup.hasFOV = c.hasFOV;
    if (c.wall) {
        battle.AddWall({2.0f, -3.0f}, {2.0f, 3.0f});
    }
    Tank& other = battle.Add({c.distance, 0.0f}, Team::Red);
    TankTestWorld::Wait(2.0f);
    // No sweep runs in this test, so all that the record holds comes from the sound. Where no
    // position is given, the default one must remain.
    Memory().UpdateWithSoundSource(&other);
    const MemoryRecord& record = RecordOf(other);
    EXPECT_FLOAT_EQ(record.timeLastSensed, 2.0f);
    EXPECT_EQ(record.isShootable, c.shootable);
    EXPECT_EQ(record.lastSensedPosition, c.positionGiven ? other.Pos() : Vector2{});
}

// The distances 7 and 8 bracket the shot range, which excludes 8 as it does for the sweep. With
// the option on, a shot in the open still gives its position at 30, while a wall withholds it even
// at 7.
INSTANTIATE_TEST_SUITE_P(
    Table, SensoryGunshot,
    ::testing::Values(GunshotCase{"optionOffOpenClose", false, false, 7.0f, true, true},
                      GunshotCase{"optionOffWallClose", false, true, 7.0f, false, true},
                      GunshotCase{"optionOffOpenFar", false, false, 8.0f, false, true},
                      GunshotCase{"optionOffWallFar", false, true, 30.0f, false, true},
                      GunshotCase{"optionOnOpenFar", true, false, 30.0f, false, true},
                      GunshotCase{"optionOnWallFar", true, true, 30.0f, false, false},
                      GunshotCase{"optionOnWallClose", true, true, 7.0f, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Vision and hearing share the last sight line to an opponent: a wall put up between two
// tanks that did not move must still be found by the next look.
TEST_F(SensoryMemoryTest, AWallBuiltBetweenUnmovedTanksIsFoundByTheNextSweepAndGunshot) {
    Tank& other = battle.Add({4.0f, 0.0f}, Team::Red);
    Memory().UpdateVision();
    ASSERT_TRUE(RecordOf(other).isShootable);
    battle.AddWall({2.0f, -3.0f}, {2.0f, 3.0f});
    Memory().UpdateWithSoundSource(&other);
    EXPECT_FALSE(RecordOf(other).isShootable);
    // The second shot checks the answer left behind by the first look after the wall went up,
    // which must be blocked as well.
    Memory().UpdateWithSoundSource(&other);
    EXPECT_FALSE(RecordOf(other).isShootable);

    Tank& beside = battle.Add({0.0f, 4.0f}, Team::Red);
    // Here the order is reversed: hearing looks first and finds the line open, then the sweep must
    // notice the new wall at y = 2.
    Memory().UpdateWithSoundSource(&beside);
    ASSERT_TRUE(RecordOf(beside).isShootable);
    battle.AddWall({-3.0f, 2.0f}, {3.0f, 2.0f});
    Memory().UpdateVision();
    EXPECT_FALSE(RecordOf(beside).isShootable);
    EXPECT_FALSE(RecordOf(beside).isWithinFOV);
}

TEST_F(SensoryMemoryTest, OpenGunshotSetsShootableByTheShotRange) {
    Tank& close = battle.Add({0.0f, -7.0f}, Team::Red);
    Tank& far = battle.Add({0.0f, -9.0f}, Team::Red);
    Memory().UpdateWithSoundSource(&close);
    Memory().UpdateWithSoundSource(&far);
    EXPECT_TRUE(RecordOf(close).isShootable);
    EXPECT_FALSE(RecordOf(far).isShootable);
    // The near tank is in range and in the open, yet not in view, because no sweep has run and a
    // sound does not set that flag.
    EXPECT_FALSE(RecordOf(close).isWithinFOV);
}

TEST_F(SensoryMemoryTest, TeamMatesAndTheOwnerAreNeverRecorded) {
    TankTestWorld teams(GameMode::TwoSides);
    TankSet blueEnemies;
    Tank& me = teams.Add({0.0f, 0.0f}, Team::Blue, &blueEnemies);
    Tank& mate = teams.Add({3.0f, 0.0f}, Team::Blue, &blueEnemies);
    Tank& enemy = teams.Add({-3.0f, 0.0f}, Team::Red);
    // Both blue tanks were given the address of this set while it was empty. It is filled once the
    // enemy exists, and before any memory is updated.
    blueEnemies = {&enemy};
    me.GetSensoryMemory().UpdateWithSoundSource(&mate);
    me.GetSensoryMemory().UpdateWithSoundSource(&me);
    me.GetSensoryMemory().UpdateVision();
    EXPECT_EQ(me.GetSensoryMemory().FindRecord(&mate), nullptr);
    EXPECT_EQ(me.GetSensoryMemory().FindRecord(&me), nullptr);
    EXPECT_NE(me.GetSensoryMemory().FindRecord(&enemy), nullptr);
    EXPECT_EQ(me.GetSensoryMemory().RecordCount(), 1u);
}

struct SpanCase {
    bool possessed;
    float elapsed;
    bool listed;
    friend void PrintTo(const SpanCase& c, std::ostream* os) {
        *os << (c.possessed ? "player" : "bot") << " after " << c.elapsed << " s";
    }
};

class SensorySpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SensorySpan, OpponentsAreForgottenAfterTheMemorySpan) {
    const SpanCase& c = GetParam();
    TankTestWorld battle;
    Tank& me = battle.Add({0.0f, 0.0f}, Team::Blue, nullptr, c.possessed);
    Tank& other = battle.Add({3.0f, 0.0f}, Team::Red);
    TankTestWorld::Wait(10.0f);
    me.GetSensoryMemory().UpdateVision();
    // The tank is moved far off and no further sweep runs, so only the time since the sighting at
    // 10 s decides whether it is still listed.
    other.SetPos({30.0f, 0.0f});
    TankTestWorld::Wait(c.elapsed);
    std::vector<Tank*> listed;
    me.GetSensoryMemory().GetListOfRecentlySensedOpponents(listed);
    EXPECT_EQ(listed.size(), c.listed ? 1u : 0u);
    EXPECT_EQ(me.GetSensoryMemory().CanOpponentBeSensed(&other), c.listed);
}

// A bot's span includes 5 s exactly and has ended by 5.1 s. A possessed tank forgets much sooner,
// after 0.375 s but before 0.5 s.
INSTANTIATE_TEST_SUITE_P(Table, SensorySpan,
                         ::testing::Values(SpanCase{false, 5.0f, true},
                                           SpanCase{false, 5.1f, false},
                                           SpanCase{true, 0.375f, true},
                                           SpanCase{true, 0.5f, false}),
                         ::tanks::test::PrintedName());

TEST_F(SensoryMemoryTest, DeadOpponentLeavesTheListAtOnceButKeepsItsRecord) {
    Tank& other = battle.Add({3.0f, 0.0f}, Team::Red);
    Tank& second = battle.Add({-3.0f, 0.0f}, Team::Red);
    Memory().UpdateVision();
    std::vector<Tank*> listed;
    Memory().GetListOfRecentlySensedOpponents(listed);
    // The vectors are compared in order, so this also expects the opponents in the order they were
    // added.
    EXPECT_EQ(listed, (std::vector<Tank*>{&other, &second}));
    // No sweep follows the death, so the list has to check that a tank is alive when it is asked
    // for, not rely on its record.
    other.ReceiveDmg(500.0f, nullptr);
    Memory().GetListOfRecentlySensedOpponents(listed);  // the same list, emptied first
    EXPECT_EQ(listed, (std::vector<Tank*>{&second}));
    EXPECT_NE(Memory().FindRecord(&other), nullptr);
    // The next sweep skips it and leaves its record alone.
    TankTestWorld::Wait(1.0f);
    Memory().UpdateVision();
    // The dead tank's view flag stays as it was when last seen, so a true flag in a record does
    // not prove that the tank is alive.
    EXPECT_TRUE(RecordOf(other).isWithinFOV);
}

TEST_F(SensoryMemoryTest, QueriesAboutAnUnknownTankHaveDefinedAnswers) {
    Tank& stranger = battle.Add({50.0f, 50.0f}, Team::Red);
    TankTestWorld::Wait(2.0f);
    EXPECT_FALSE(Memory().IsOpponentShootable(&stranger));
    EXPECT_FALSE(Memory().IsOpponentWithinFOV(&stranger));
    EXPECT_FALSE(Memory().CanOpponentBeSensed(&stranger));
    EXPECT_FLOAT_EQ(Memory().GetTimeOpponentHasBeenVisible(&stranger), 0.0f);
    EXPECT_FLOAT_EQ(Memory().GetTimeOpponentHasBeenOutOfView(&stranger),
                    std::numeric_limits<float>::max());
    // With a record but never seen, the time out of view is the match clock itself.
    Memory().UpdateVision();
    // The sweep made a record without seeing the tank, about 71 units away. Its last visible time
    // starts at 0, so the answer falls from the largest float to 2 - 0 = 2 with no sighting at
    // all.
    EXPECT_FLOAT_EQ(Memory().GetTimeOpponentHasBeenOutOfView(&stranger), 2.0f);
}

}  // namespace
}  // namespace tanks
