#pragma once
// The hub's and the wheel's arithmetic and record rules, apart from the scene: ladder
// scroll, team share, the offline starter tournament, challenge order, the wheel's stop
// angle, sector and lamp layout, its pointer and its light show.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ChallengeData.h"
#include "data/DailyTournamentData.h"
#include "engine/Math.h"

namespace mz {

class HubRules {
public:
    HubRules() = delete;

    // --- ladder and team battle ---
    // The scroll value that brings the own row (local y) to the middle of the visible
    // area: 0 when the content fits, else clamped to 0..1.
    static float LadderScrollValue(float visibleLength, float contentLength, float ownRowY);
    // The red share of the two totals; 0.5 when they add up to 0 or less.
    static float RedShare(std::int64_t red, std::int64_t blue);

    // --- starter tournament ---
    // Whether a rebuild during the starter phase must put the starter tournament in
    // place of `current` (none, expired, or 4 players or fewer).
    static bool NeedsStarterTournament(const DailyTournamentData* current, int now);
    static DailyTournamentData MakeStarterTournament(int now, std::int64_t userId, int level, const std::string& fbUid);

    // --- challenges ---
    // Type, then expiry, then sender id, then challenge id.
    static bool ChallengeBefore(const ChallengeData& a, const ChallengeData& b);
    static void SortChallenges(std::vector<std::shared_ptr<ChallengeData>>& list);
    // Drops the challenges that expired before `now`, keeping the order.
    static void RemoveInvalidChallenges(std::vector<std::shared_ptr<ChallengeData>>& list, int now);

    // --- wheel ---
    static constexpr float kHandOffset = 7.5f;
    static constexpr float kHandFieldSize = 15.0f;
    static constexpr float kHandFieldMove = 13.0f;
    static constexpr float kHandMaxAngle = 45.0f;
    static constexpr float kHandSpeed = 200.0f;
    static constexpr int kLights = 36;
    static constexpr float kLightsRadius = 430.0f;
    static constexpr float kSectorRadius = 240.0f;
    // The fraction range of the stop inside a sector's field for a hand 0..2.
    static void HandFraction(int hand, float& from, float& to);
    // The angle the wheel ends on, relative to `angle`, wrapped to [0, 360):
    // 7.5 + 45 x quadrant + 15 x hand + 15 x u, minus angle.
    static float StopTurn(int quadrant, int hand, float u, float angle);
    // Local position and z rotation (degrees) of sector i's prize.
    static Vector3 SectorPosition(int i);
    static float SectorRotation(int i);
    static Vector3 LightPosition(int i);
    // The pointer after one frame: it falls at 200 deg/s and pegs every 15 deg lift it.
    static float HandAngle(float handAngle, float wheelAngle, float dt);
    // The click counter of a wheel angle: one value per 15 deg.
    static int ClickIndex(float angle);
    // Lamp i of the light show's phase at a step.
    static bool ShowLampOn(int phase, int step, int lamp);
};

}  // namespace mz
