/*
 * Keeps the lifetime counters and passes their progress to the games service. Fields are written
 * in two ways: Deserialize, CopyFrom and AddRisesSince assign them directly and report nothing,
 * while the Set methods store a new total and then send it through report() against three goals.
 * AddRisesSince merges the growth between two snapshots into a third record, for instance one that
 * came from the server.
 */
#include "data/GameDataStats.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>

#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "data/ServiceHooks.h"
#include "foundation/Json.h"

namespace mz {
namespace {

// The key is a view and owns no text. The goals here use string literals, which live as long as
// the program; a view of a temporary string would dangle.
struct Goal {
    std::string_view key;
    int target;
};

// The parameter is an array of exactly three. A longer braced list does not compile, but a shorter
// one would be padded with empty goals, so each caller has to give all three.
void report(int value, const Goal (&goals)[3]) {
    IGamesService& achievements = ServiceHooks::Games();
    // Each goal is sent on every call, whether reached or not, and the value is not capped at the
    // target: 150 collected pieces go out as 150 of 100, 150 of 1000 and 150 of 10000.
    for (const Goal& goal : goals) achievements.SetAchievementProgress(goal.key, value, goal.target);
}

// Rows count from zero, so colour n uses row n - 1.
constexpr Goal kTileGoals[6][3] = {
    {{"tile1_100", 100}, {"tile1_1000", 1000}, {"tile1_10000", 10000}},
    {{"tile2_100", 100}, {"tile2_1000", 1000}, {"tile2_10000", 10000}},
    {{"tile3_100", 100}, {"tile3_1000", 1000}, {"tile3_10000", 10000}},
    {{"tile4_100", 100}, {"tile4_1000", 1000}, {"tile4_10000", 10000}},
    {{"tile5_100", 100}, {"tile5_1000", 1000}, {"tile5_10000", 10000}},
    {{"tile6_100", 100}, {"tile6_1000", 1000}, {"tile6_10000", 10000}},
};

}  // namespace

// The same fourteen keys appear in Serialize; a statistic added to only one of the two does not
// survive being stored and read back.
GameDataStats GameDataStats::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObjectOrNull<GameDataStats>(value, "GameDataStats", [&](GameDataStats& record) {
        record.sessions = D::SafeInt(value, "sessions", record.sessions);
        record.gamesPlayed = D::SafeInt(value, "gamesPlayed", record.gamesPlayed);
        record.coinsBought = D::SafeInt(value, "coinsBought", record.coinsBought);
        record.gemsBought = D::SafeInt(value, "gemsBought", record.gemsBought);
        record.powerupsUsed = D::SafeInt(value, "powerupsUsed", record.powerupsUsed);
        record.bombBoostersUsed = D::SafeInt(value, "bombBoostersUsed", record.bombBoostersUsed);
        record.rocketBoostersUsed = D::SafeInt(value, "rocketBoostersUsed", record.rocketBoostersUsed);
        record.tripleRocketBoostersUsed =
            D::SafeInt(value, "tripleRocketBoostersUsed", record.tripleRocketBoostersUsed);
        record.tile1Collected = D::SafeInt(value, "tile1Collected", record.tile1Collected);
        record.tile2Collected = D::SafeInt(value, "tile2Collected", record.tile2Collected);
        record.tile3Collected = D::SafeInt(value, "tile3Collected", record.tile3Collected);
        record.tile4Collected = D::SafeInt(value, "tile4Collected", record.tile4Collected);
        record.tile5Collected = D::SafeInt(value, "tile5Collected", record.tile5Collected);
        record.tile6Collected = D::SafeInt(value, "tile6Collected", record.tile6Collected);
    });
}

std::string GameDataStats::Serialize() const {
    return JsonObjectWriter()
        .Member("sessions", sessions)
        .Member("gamesPlayed", gamesPlayed)
        .Member("coinsBought", coinsBought)
        .Member("gemsBought", gemsBought)
        .Member("powerupsUsed", powerupsUsed)
        .Member("bombBoostersUsed", bombBoostersUsed)
        .Member("rocketBoostersUsed", rocketBoostersUsed)
        .Member("tripleRocketBoostersUsed", tripleRocketBoostersUsed)
        .Member("tile1Collected", tile1Collected)
        .Member("tile2Collected", tile2Collected)
        .Member("tile3Collected", tile3Collected)
        .Member("tile4Collected", tile4Collected)
        .Member("tile5Collected", tile5Collected)
        .Member("tile6Collected", tile6Collected)
        .Finish();
}

// Replaces the totals, unlike AddRisesSince, which adds to them.
void GameDataStats::CopyFrom(const GameDataStats& other) {
    sessions = other.sessions;
    gamesPlayed = other.gamesPlayed;
    coinsBought = other.coinsBought;
    gemsBought = other.gemsBought;
    powerupsUsed = other.powerupsUsed;
    bombBoostersUsed = other.bombBoostersUsed;
    rocketBoostersUsed = other.rocketBoostersUsed;
    tripleRocketBoostersUsed = other.tripleRocketBoostersUsed;
    tile1Collected = other.tile1Collected;
    tile2Collected = other.tile2Collected;
    tile3Collected = other.tile3Collected;
    tile4Collected = other.tile4Collected;
    tile5Collected = other.tile5Collected;
    tile6Collected = other.tile6Collected;
}

// For each field, this record gains now minus before. With before 40, now 45 and 42 in this
// record, the result is 47; with now 38 the 42 stays, so a lower count never takes anything away.
void GameDataStats::AddRisesSince(const GameDataStats& before, const GameDataStats& now) {
    // Pointers to members let one loop treat all fields alike. A statistic missing from this table
    // would silently lose its rises in a merge.
    static constexpr int GameDataStats::*kFields[] = {
        &GameDataStats::sessions,           &GameDataStats::gamesPlayed,
        &GameDataStats::coinsBought,        &GameDataStats::gemsBought,
        &GameDataStats::powerupsUsed,       &GameDataStats::bombBoostersUsed,
        &GameDataStats::rocketBoostersUsed, &GameDataStats::tripleRocketBoostersUsed,
        &GameDataStats::tile1Collected,     &GameDataStats::tile2Collected,
        &GameDataStats::tile3Collected,     &GameDataStats::tile4Collected,
        &GameDataStats::tile5Collected,     &GameDataStats::tile6Collected,
    };
    for (const auto field : kFields) {
        // Widened before subtracting, because the difference of two ints may not fit in an int, as
        // with 2000000000 minus -2000000000.
        const std::int64_t rise = static_cast<std::int64_t>(now.*field) - before.*field;
        if (rise <= 0) continue;
        // rise is 64 bits wide, so the sum is too, and it is capped before the cast back:
        // 2147483000 plus 1000 is stored as 2147483647 instead of overflowing.
        this->*field = static_cast<int>(std::min<std::int64_t>(this->*field + rise, std::numeric_limits<int>::max()));
    }
}

GameDataStats GameDataStats::Copy() const {
    GameDataStats copy;
    copy.CopyFrom(*this);
    return copy;
}

// Expects the new total, not an increment: after 99 uses, three more are passed as 102, which is
// then reported against 10, 100 and 1000.
void GameDataStats::SetPowerupsUsed(int value) {
    powerupsUsed = value;
    report(value, {{"powerups_10", 10}, {"powerups_100", 100}, {"powerups_1000", 1000}});
}

// The braced goals form a temporary array that lives until report() returns, so report() must not
// keep a reference to it.
void GameDataStats::SetBombBoostersUsed(int value) {
    bombBoostersUsed = value;
    report(value, {{"bomb_boosters_5", 5}, {"bomb_boosters_50", 50}, {"bomb_boosters_500", 500}});
}

void GameDataStats::SetRocketBoostersUsed(int value) {
    rocketBoostersUsed = value;
    report(value, {{"rocket_boosters_5", 5}, {"rocket_boosters_50", 50}, {"rocket_boosters_500", 500}});
}

void GameDataStats::SetTripleRocketBoostersUsed(int value) {
    tripleRocketBoostersUsed = value;
    report(value,
           {{"triple_rocket_boosters_5", 5}, {"triple_rocket_boosters_50", 50}, {"triple_rocket_boosters_500", 500}});
}

// The tile setters differ only in their field and table row; the two must be changed together, or
// one colour's count would advance another colour's achievements.
void GameDataStats::SetTile1Collected(int value) {
    tile1Collected = value;
    report(value, kTileGoals[0]);
}

void GameDataStats::SetTile2Collected(int value) {
    tile2Collected = value;
    report(value, kTileGoals[1]);
}

void GameDataStats::SetTile3Collected(int value) {
    tile3Collected = value;
    report(value, kTileGoals[2]);
}

void GameDataStats::SetTile4Collected(int value) {
    tile4Collected = value;
    report(value, kTileGoals[3]);
}

void GameDataStats::SetTile5Collected(int value) {
    tile5Collected = value;
    report(value, kTileGoals[4]);
}

void GameDataStats::SetTile6Collected(int value) {
    tile6Collected = value;
    report(value, kTileGoals[5]);
}

}  // namespace mz
