/*
 * Pure calculations for the hub and the prize wheel: results depend on the arguments, constants
 * and, for one name, the translation, and no state is kept between calls. The wheel functions
 * share one geometry of 45 degree sectors, each split into three 15 degree fields, and work in
 * degrees. HandFraction gives the range for the fraction that StopTurn takes, while HandAngle and
 * ClickIndex follow the turning wheel.
 */
#include "windows/HubRules.h"

#include <algorithm>
#include <cmath>

#include "data/Constants.h"
#include "data/DailyTournamentPlayer.h"
#include "foundation/T.h"

namespace mz {

// Rows lie at negative y below the top. With 400 visible of 1000 and the row at -500, the value is
// (-200 + 500) / 600 = 0.5; a row at -100 would give a negative value and is clamped to 0.
float HubRules::LadderScrollValue(float visibleLength, float contentLength, float ownRowY) {
    const float range = contentLength - visibleLength;
    if (!(range > 0)) return 0;
    return std::clamp((-0.5f * visibleLength - ownRowY) / range, 0.0f, 1.0f);
}

float HubRules::RedShare(std::int64_t red, std::int64_t blue) {
    // Each total is widened before the addition, so two very large counts can't overflow the
    // integer sum.
    const double sum = static_cast<double>(red) + static_cast<double>(blue);
    if (sum <= 0) return 0.5f;
    return static_cast<float>(static_cast<double>(red) / sum);
}

bool HubRules::NeedsStarterTournament(const DailyTournamentData* current, int now) {
    // A tournament whose validTo equals `now` already counts as over.
    return !(current && now < current->validTo && current->players.size() > 4);
}

DailyTournamentData HubRules::MakeStarterTournament(int now, std::int64_t userId, int level, const std::string& fbUid) {
    DailyTournamentData t;
    t.tournamentId = std::string(Constants::STARTER_TOURNAMENT_ID);
    t.date = "00000000";
    // The four-hour slot of the day, 0 to 5: 50000 s is hour 13, slot 3. The second modulo keeps a
    // negative time in range.
    t.index = ((now % 86400 + 86400) % 86400) / 3600 / 4;
    t.validFrom = now;
    t.validTo = now + Constants::STARTER_TUTORIAL_DURATION_INITIAL;
    t.levelId = Constants::STARTER_TUTORIAL_LEVEL_ID;
    t.rewardCoins = 8000;
    t.rewardGems = 30;
    t.rewardPowerupId = Constants::POWERUP_BOMB;
    t.rewardPowerupAmount = 5;
    t.numPlayers = 6;
    t.isStarterOffline = true;
    struct Preset {
        int position;
        std::int64_t id;
        const char* name;
        int level;
        int score;
    };
    static const Preset presets[] = {
        {1, 11, "Coral Kesh", 9, 875342}, {2, 12, "Player 38754", 7, 342235}, {3, 13, "Tavi Brook", 8, 279855},
        {4, 14, "Mirel Oxa", 10, 227852}, {4, 15, "Dune Palo", 7, 19754},
    };
    for (const Preset& p : presets) {
        DailyTournamentPlayer row;
        row.position = p.position;
        row.playerId = p.id;
        row.playerFbUid = std::string();
        row.playerName = std::string(p.name);
        row.level = p.level;
        row.score = p.score;
        t.players.push_back(row);
    }
    DailyTournamentPlayer me;
    me.position = 5;
    me.playerId = userId;
    me.playerFbUid = fbUid;
    me.playerName = T::_("You");
    me.level = level;
    me.score = 0;
    me.rewardCoins = 200;
    // The own row brings the list to six, enough for NeedsStarterTournament to keep this
    // tournament until it expires.
    t.players.push_back(me);
    return t;
}

bool HubRules::ChallengeBefore(const ChallengeData& a, const ChallengeData& b) {
    if (a.type != b.type) return a.type < b.type;
    if (a.validUntil != b.validUntil) return a.validUntil < b.validUntil;
    if (a.senderId != b.senderId) return a.senderId < b.senderId;
    // A missing id compares as an empty string, so it comes before any non-empty one.
    return a.challengeId.value_or("") < b.challengeId.value_or("");
}

void HubRules::SortChallenges(std::vector<std::shared_ptr<ChallengeData>>& list) {
    // Null entries go to the end and two nulls count as equal, which keeps the ordering strict as
    // the sort requires.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a && b ? ChallengeBefore(*a, *b) : a && !b; });
}

void HubRules::RemoveInvalidChallenges(std::vector<std::shared_ptr<ChallengeData>>& list, int now) {
    // Null entries are dropped too; a challenge expiring exactly at `now` stays.
    std::erase_if(list, [now](const auto& c) { return !c || c->validUntil < now; });
}

// Hands 0 and 2 stop close to an outer edge of the sector, 1.5 to 2.25 degrees inside it; the
// middle hand may stop almost anywhere in its field.
void HubRules::HandFraction(int hand, float& from, float& to) {
    switch (hand) {
        case 0:
            from = 0.1f, to = 0.15f;
            break;
        case 2:
            from = 0.85f, to = 0.9f;
            break;
        default:
            from = 0.1f, to = 0.9f;
            break;
    }
}

// Quadrant 2, hand 1, u 0.5 and angle 100 give 7.5 + 90 + 15 + 7.5 - 100 = 20.
float HubRules::StopTurn(int quadrant, int hand, float u, float angle) {
    const float b = kHandOffset + 45.0f * static_cast<float>(quadrant) + kHandFieldSize * static_cast<float>(hand) +
                    kHandFieldSize * u;
    float r = std::fmod(b - angle, 360.0f);
    // fmod keeps the sign of its input, so a remainder of -230 has to become 130.
    if (r < 0) r += 360.0f;
    return r;
}

Vector3 HubRules::SectorPosition(int i) {
    // Sector 0 is centred 22.5 degrees clockwise from the top, and SectorRotation turns its prize
    // by the same angle so that it points outwards.
    const float a = (67.5f - 45.0f * static_cast<float>(i)) * kDeg2Rad;
    return {kSectorRadius * std::cos(a), kSectorRadius * std::sin(a), 0};
}

float HubRules::SectorRotation(int i) {
    return -(45.0f * static_cast<float>(i) + 22.5f);
}

Vector3 HubRules::LightPosition(int i) {
    const float t = (90.0f - 10.0f * static_cast<float>(i)) * kDeg2Rad;
    return {kLightsRadius * std::cos(t), kLightsRadius * std::sin(t), 0};
}

float HubRules::HandAngle(float handAngle, float wheelAngle, float dt) {
    handAngle = std::max(0.0f, handAngle - kHandSpeed * dt);
    const float f = std::fmod(wheelAngle - kHandOffset, kHandFieldSize);
    const float edge = kHandFieldSize - kHandFieldMove;
    // The lift starts 2 degrees into a field and grows to 45 at its end. At wheel angle 16, f is
    // 8.5 and the lift 45 x 6.5 / 13 = 22.5. Taking the larger value lets a falling pointer rest
    // on the peg.
    if (f > edge) handAngle = std::max(handAngle, kHandMaxAngle * (f - edge) / kHandFieldMove);
    return handAngle;
}

int HubRules::ClickIndex(float angle) {
    // The division truncates towards zero, so angle 0 gives -8 / 15 = 0 and the count first
    // reaches 1 around 22.5.
    return static_cast<int>(std::nearbyint(-7.5f + angle)) / 15;
}

bool HubRules::ShowLampOn(int phase, int step, int lamp) {
    switch (phase) {
        case 0: {
            // Five neighbouring lamps run round the ring. At step 34 they are 34, 35, 0, 1 and 2;
            // the added kLights keeps the distance positive across the wrap.
            const int d = ((lamp - step) % kLights + kLights) % kLights;
            return d < 5;
        }
        case 1:
            return (step % 2 == 0) ? (lamp % 2 == 1) : (lamp % 2 == 0);
        case 2:
            return step % 2 == 0;
        default:
            return false;
    }
}

}  // namespace mz
