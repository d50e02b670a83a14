#pragma once
// A tank's memory of its opponents: when and where each was last seen or heard,
// whether it is in view now and since when, and whether it can be shot at.
//
// Opponents are sensed by the vision sweep (UpdateVision, every 0.25 s) and by gunshot
// notifications (UpdateWithSoundSource). An opponent is remembered for `memorySpan`
// seconds after it was last sensed (5 s for a bot, 0.4 s for the player's tank).
// Records are never removed and are visited in the order they were added; the first
// vision sweep makes room for a record of every tank of the world.
// Times are the match clock: scaled seconds since the battle scene was loaded.
#include <utility>
#include <vector>

#include "brain/SightCheck.h"
#include "platform/Vector2.h"

namespace tanks {

class Tank;

struct MemoryRecord {
    float timeLastSensed = -999.0f;     // last seen or heard [seconds, match clock]
    float timeBecameVisible = -999.0f;  // last came into view
    float timeLastVisible = 0.0f;       // last seen (0, not -999, before the first sight)
    Vector2 lastSensedPosition;         // where it was when last sensed
    bool isWithinFOV = false;           // in view at the last vision sweep
    bool isShootable = false;           // no wall between and closer than the shot range
};

class SensoryMemory {
public:
    // Squared shot range: opponents closer than 8 units with no wall between are shootable.
    static constexpr float ShotRangeSq = 64.0f;

    SensoryMemory(Tank& ownerTank, float memoryTime);

    // The vision sweep over every tank of the world.
    void UpdateVision();
    // A heard gunshot of `noiseMaker`.
    void UpdateWithSoundSource(Tank* noiseMaker);

    // Fills `opponents` (emptied first) with every remembered living opponent sensed within
    // the memory span, in record order. The caller keeps the list, so once it has room for
    // every record no query allocates.
    void GetListOfRecentlySensedOpponents(std::vector<Tank*>& opponents) const;
    bool IsOpponentShootable(const Tank* opponent) const;
    bool IsOpponentWithinFOV(const Tank* opponent) const;
    // A record exists and it was sensed within the memory span.
    bool CanOpponentBeSensed(const Tank* opponent) const;
    // Where the opponent was last sensed; (0, 0) for a tank without a record.
    Vector2 GetLastRecordedPositionOfOpponent(const Tank* opponent) const;
    // Now minus the time it last came into view; 0 without a record.
    float GetTimeOpponentHasBeenVisible(const Tank* opponent) const;
    // Now minus the time it was last seen; the largest float without a record.
    float GetTimeOpponentHasBeenOutOfView(const Tank* opponent) const;

    // The record of an opponent, or null.
    const MemoryRecord* FindRecord(const Tank* opponent) const;
    std::size_t RecordCount() const { return memoryMap.size(); }
    // Every record with its opponent, in the order they were added.
    const std::vector<std::pair<Tank*, MemoryRecord>>& Records() const { return memoryMap; }
    float MemorySpan() const { return memorySpan; }
    Tank& Owner() const { return owner; }

private:
    // The index of the opponent's record, made at the end when it has none.
    std::size_t MakeNewRecordIfNotPresented(Tank* pBot);
    bool CanSkip(const Tank* bot) const;
    // Whether a wall stands between the owner and the opponent of record `at`.
    bool IsWallBetween(std::size_t at);
    // Records the opponent of record `at` heard, with or without a wall between the two.
    void Hear(std::size_t at, bool behindWall);
    bool WithinSpan(const MemoryRecord& record, float now) const;

    std::vector<std::pair<Tank*, MemoryRecord>> memoryMap;
    // Beside each record: the owner's last line of sight to that opponent, which vision
    // and hearing share.
    std::vector<SightCheck> sightLines;
    Tank& owner;
    float memorySpan;
};

}  // namespace tanks
