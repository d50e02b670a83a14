/*
 * Builds one tank's picture of its opponents from two inputs, the vision sweep and heard gunshots,
 * and answers queries from it. Both inputs first get the opponent's index from
 * MakeNewRecordIfNotPresented, then test for a wall through the sight line at that same index and
 * write the result into the record. The queries look the record up by pointer and read it without
 * sensing anything again. Flags therefore hold what the last input wrote, while ages and durations
 * are worked out against the match clock at the moment of asking.
 */
#include "brain/SensoryMemory.h"

#include <limits>

#include "agent/Battlefield.h"
#include "agent/Tank.h"
#include "platform/Clock.h"
#include "space/geometry/Geometry.h"
#include "space/map/WallIndex.h"

namespace tanks {

namespace {

// The match clock.
float Now() {
    return Clock::Main().Time();
}

}  // namespace

SensoryMemory::SensoryMemory(Tank& ownerTank, float memoryTime)
    : owner(ownerTank), memorySpan(memoryTime) {}

// ---- Queries -------------------------------------------------------------------------------

const MemoryRecord* SensoryMemory::FindRecord(const Tank* opponent) const {
    // A linear search by address. A null opponent finds nothing, since no record is made for null.
    for (const auto& [bot, record] : memoryMap) {
        if (bot == opponent) {
            return &record;
        }
    }
    return nullptr;
}

bool SensoryMemory::WithinSpan(const MemoryRecord& record, float now) const {
    // The limit is inclusive: with a span of 5, an opponent sensed at 10 is still remembered at
    // 15. A new record starts at -999, so until the opponent is really sensed it counts as long
    // forgotten.
    return now - record.timeLastSensed <= memorySpan;
}

void SensoryMemory::GetListOfRecentlySensedOpponents(std::vector<Tank*>& opponents) const {
    const float now = Now();
    opponents.clear();
    opponents.reserve(memoryMap.size());
    for (const auto& [bot, record] : memoryMap) {
        // Records outlive their tanks, so a tank that died within the span must be left out here.
        if (WithinSpan(record, now) && bot->IsAlive()) {
            opponents.push_back(bot);
        }
    }
}

bool SensoryMemory::IsOpponentShootable(const Tank* opponent) const {
    const MemoryRecord* record = FindRecord(opponent);
    // The flag carries no age check. The sweep skips dead tanks, so their flags stay as they were
    // and callers have to test for life themselves.
    return record != nullptr && record->isShootable;
}

bool SensoryMemory::IsOpponentWithinFOV(const Tank* opponent) const {
    const MemoryRecord* record = FindRecord(opponent);
    return record != nullptr && record->isWithinFOV;
}

bool SensoryMemory::CanOpponentBeSensed(const Tank* opponent) const {
    const MemoryRecord* record = FindRecord(opponent);
    return record != nullptr && WithinSpan(*record, Now());
}

Vector2 SensoryMemory::GetLastRecordedPositionOfOpponent(const Tank* opponent) const {
    const MemoryRecord* record = FindRecord(opponent);
    return record != nullptr ? record->lastSensedPosition : MemoryRecord{}.lastSensedPosition;
}

float SensoryMemory::GetTimeOpponentHasBeenVisible(const Tank* opponent) const {
    const MemoryRecord* record = FindRecord(opponent);
    // The start time is not reset when the opponent leaves view, so this keeps growing until it
    // comes into view again. A record never seen gives the clock plus 999.
    return record != nullptr ? Now() - record->timeBecameVisible : 0.0f;
}

float SensoryMemory::GetTimeOpponentHasBeenOutOfView(const Tank* opponent) const {
    const MemoryRecord* record = FindRecord(opponent);
    // An opponent with a record but never seen counts from clock zero, so at time 20 the answer is
    // 20, not the largest float.
    return record != nullptr ? Now() - record->timeLastVisible : std::numeric_limits<float>::max();
}

// ---- Sensing -------------------------------------------------------------------------------

std::size_t SensoryMemory::MakeNewRecordIfNotPresented(Tank* pBot) {
    // Returns an index, not a reference, because adding a record may move the others and because
    // the index also selects the sight line.
    for (std::size_t at = 0; at < memoryMap.size(); ++at) {
        if (memoryMap[at].first == pBot) {
            return at;
        }
    }
    memoryMap.emplace_back(pBot, MemoryRecord{});
    // Both lists must grow together: index `at` has to mean the same opponent in each.
    sightLines.emplace_back();
    return memoryMap.size() - 1;
}

bool SensoryMemory::IsWallBetween(std::size_t at) {
    // The owner's end always comes first. The remembered answer is reused only for identical ends
    // in the same order.
    return sightLines[at].IsBlocked(owner.Field().Walls(), owner.Pos(), memoryMap[at].first->Pos());
}

bool SensoryMemory::CanSkip(const Tank* bot) const {
    return bot == &owner || bot->IsDead() || !owner.IsOpponent(bot);
}

void SensoryMemory::UpdateVision() {
    const Battlefield& world = owner.Field();
    const float fovDistSq = owner.FOVDist() * owner.FOVDist();
    // Making room before the loop keeps records from moving while the sweep holds a reference to
    // one.
    memoryMap.reserve(world.Tanks().size());
    sightLines.reserve(world.Tanks().size());
    for (Tank* bot : world.Tanks()) {
        if (CanSkip(bot)) {
            continue;
        }
        // Even an opponent too far away gets a record. It stays outside the memory span until
        // something senses it.
        const std::size_t at = MakeNewRecordIfNotPresented(bot);
        // Hearing below finds this record, so the reference stays valid.
        MemoryRecord& record = memoryMap[at].second;
        const float distSq = Vector2::DistanceSq(owner.Pos(), bot->Pos());
        // With a view distance of 10 and the field-of-view option on, a tank at 10 or more is
        // dismissed here. With the option off it must be at 20 or more, as a nearer one can still
        // be sensed through a wall.
        if (distSq >= fovDistSq && distSq >= ShotRangeSq &&
            (world.Rules().hasFOV || distSq >= 4.0f * fovDistSq)) {
            // Too far to be seen, shot at or sensed through a wall: both branches below
            // leave it out of view and not shootable, so the walls need not be asked.
            record.isWithinFOV = false;
            record.isShootable = false;
            continue;
        }
        if (IsWallBetween(at)) {
            record.isWithinFOV = false;
            record.isShootable = false;
            // Without the field-of-view option a bot also senses opponents behind walls
            // closer than twice its view distance.
            if (!world.Rules().hasFOV && distSq < 4.0f * fovDistSq) {
                // With the option off, Hear refreshes both time and position but not the time last
                // seen, so the opponent is sensed without counting as visible.
                Hear(at, true);  // the wall between was just found
            }
            continue;
        }
        // Shootability ignores the heading: a tank 5 units behind the owner is shootable though
        // not in view. At exactly 8 units it is not.
        record.isShootable = distSq < ShotRangeSq;
        const bool inView =
            distSq < fovDistSq && Geometry::IsSecondInFOVOfFirst(owner.Pos(), owner.Heading(),
                                                                 bot->Pos(), owner.FOVAngle());
        if (inView) {
            const float now = Now();
            record.timeLastSensed = now;
            record.timeLastVisible = now;
            record.lastSensedPosition = bot->Pos();
            // Only the change into view sets the start time. Seen in sweeps at 10.0, 10.25 and
            // 10.5, the opponent has been visible since 10.0.
            if (!record.isWithinFOV) {
                record.isWithinFOV = true;
                record.timeBecameVisible = record.timeLastSensed;
            }
        } else {
            // Times and position are kept, so the opponent stays remembered until its span runs
            // out.
            record.isWithinFOV = false;
        }
    }
}

void SensoryMemory::UpdateWithSoundSource(Tank* noiseMaker) {
    // A dead noise maker is heard too.
    if (noiseMaker == nullptr || !owner.IsOpponent(noiseMaker)) {
        return;
    }
    const std::size_t at = MakeNewRecordIfNotPresented(noiseMaker);
    // Without the field-of-view option a wall between only decides whether it can be shot
    // at, and beyond the shot range it cannot either way.
    const bool wallMatters = owner.Field().Rules().hasFOV ||
                             Vector2::DistanceSq(owner.Pos(), noiseMaker->Pos()) < ShotRangeSq;
    // When the wall does not matter, the shot is passed on as unobstructed. At 9 units the
    // distance test in Hear (81 against 64) still makes it not shootable.
    Hear(at, wallMatters && IsWallBetween(at));
}

// Leaves the in-view flag and the visibility times alone, because hearing is not seeing. The
// record must already exist.
void SensoryMemory::Hear(std::size_t at, bool behindWall) {
    MemoryRecord& record = memoryMap[at].second;
    const Tank& noiseMaker = *memoryMap[at].first;
    if (behindWall) {
        record.isShootable = false;
        if (owner.Field().Rules().hasFOV) {
            // Behind a wall only the time is refreshed: it stays remembered where it was.
            record.timeLastSensed = Now();
            return;
        }
    } else {
        record.isShootable = Vector2::DistanceSq(owner.Pos(), noiseMaker.Pos()) < ShotRangeSq;
    }
    record.lastSensedPosition = noiseMaker.Pos();
    record.timeLastSensed = Now();
}

}  // namespace tanks
