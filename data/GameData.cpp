/*
 * Converts the player's profile to and from JSON text and builds the profile for a first run.
 * Reading fills a default record field by field and sets isValid as its last step; writing emits a
 * fixed chain of members, and Copy() runs one after the other, so a field the writer omits is not
 * carried into a copy. Default() takes its amounts from Constants and then adds seed challenges,
 * with opponents' scores scaled from the level table by seedScore(). Nested records such as
 * settings and stats are read by their own Deserialize.
 */
#include "data/GameData.h"

#include <cmath>
#include <exception>
#include <memory>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/Constants.h"
#include "data/JsonObjectWriter.h"
#include "data/RecordReader.h"
#include "engine/Log.h"
#include "foundation/HashGenerator.h"
#include "foundation/Json.h"
#include "foundation/T.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

// Display names of the three preset opponents of the seed challenges.
constexpr std::string_view kPresetNames[3] = {"Elina", "Marek", "Sofie"};

// Seed challenges 2 to 4: the opponent's level and the share of the drawn level's
// score scale that the opponent scored.
struct SeedOpponent {
    int senderLevel;
    float scoreFactor;
};
// Entry i belongs to kPresetNames[i]; Default() walks both arrays with one index, so they must
// keep the same length and order.
constexpr SeedOpponent kSeedOpponents[3] = {{6, 0.3547845f}, {8, 0.5875657f}, {9, 0.99875253f}};

// The tables may hold their records by value or by pointer; read through either.
template <class T>
const auto& record(const T& entry) {
    // The test depends on T, so a type that cannot be dereferenced selects the other branch
    // instead of failing to compile. Both branches return a reference, so the table entry must
    // outlive its use.
    if constexpr (requires { *entry; }) {
        return *entry;
    } else {
        return entry;
    }
}

// Throws when the level is not in LEVELS. Default() calls this inside its try block, so the
// exception does not reach the caller of Default().
int seedScore(int levelId, float factor) {
    const auto& levels = Constants::getLEVELS();
    const auto found = levels.find(levelId);
    if (found == levels.end())
        throw RecordReader::Error("GameData.Default: level " + std::to_string(levelId) + " missing from LEVELS");
    // Single precision throughout, the nearest integer with halves to even.
    const float scale = static_cast<float>(record(found->second).maxGeneratedScore);
    // Storing the product in a float drops any extra precision before rounding. A scale of 10000
    // with the factor 0.3547845 gives about 3547.845, returned as 3548. nearbyint follows the
    // current rounding mode, by default to nearest with ties to even, so 2.5 would become 2.
    const float product = scale * factor;
    return static_cast<int>(std::nearbyint(product));
}

}  // namespace

GameData GameData::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    return RecordReader::ReadObject<GameData>(value, "GameData", [&](GameData& data) {
        // Here and below, the field's current value is passed as the fallback, so a missing key
        // leaves the member's initial value in place.
        data.userId = D::SafeLong(value, "userId", data.userId);
        data.authHash = D::SafeString(value, "authHash", data.authHash);
        data.fbUid = D::SafeString(value, "fbUid", data.fbUid);
        data.gameCenterId = D::SafeString(value, "gameCenterId", data.gameCenterId);
        data.firstName = D::SafeString(value, "firstName", data.firstName);
        data.email = D::SafeString(value, "email", data.email);
        data.coins = RecordReader::ReadCount(value, "GameData", "coins", data.coins);
        data.gems = RecordReader::ReadCount(value, "GameData", "gems", data.gems);
        data.lives = RecordReader::ReadCount(value, "GameData", "lives", data.lives);
        data.maxLives = RecordReader::ReadCount(value, "GameData", "maxLives", data.maxLives);
        data.lastLifeTime = D::SafeInt(value, "lastLifeTime", data.lastLifeTime);
        data.level = RecordReader::ReadCount(value, "GameData", "level", data.level);
        data.xp = RecordReader::ReadCount(value, "GameData", "xp", data.xp);
        data.registeredTime = D::SafeInt(value, "registeredTime", data.registeredTime);
        data.teamBattleTeam = D::SafeInt(value, "teamBattleTeam", data.teamBattleTeam);
        // Settings and stats need no Contains check: their readers answer a null or absent object
        // with defaults.
        data.settings = GameDataSettings::Deserialize(D::SafeObject(value, "settings"));
        data.stats = GameDataStats::Deserialize(D::SafeObject(value, "stats"));
        RecordReader::AppendListIfPresent(value, "powerups", data.powerups, PowerupData::Deserialize);
        // A null element has no digits and reads 0.
        RecordReader::AppendListIfPresent(value, "tutorialsDone", data.tutorialsDone,
                                          [](const JsonValue& element) { return element.LenientInt(); });
        // A missing key leaves the list empty. A null token throws and so ends the whole read:
        // with a null second element in pushTokensIos, the first token is kept, while the other
        // token lists, the challenges and the wheel stay unread.
        const auto readTokens = [&value](std::string_view key, std::vector<std::string>& tokens) {
            if (!value.Contains(key)) return;
            for (const JsonValue& element : RecordReader::RequireList(value, key)) {
                if (element.IsNull()) throw RecordReader::Error(std::string(key) + ": null token");
                tokens.push_back(element.TextForm());
            }
        };
        readTokens("pushTokensIos", data.pushTokensIos);
        readTokens("pushTokensAndroid", data.pushTokensAndroid);
        readTokens("pushTokensAmazon", data.pushTokensAmazon);
        // Each element gets its own new object through make_shared, which keeps null pointers out
        // of the list.
        RecordReader::AppendListIfPresent(value, "challenges", data.challenges, [](const JsonValue& element) {
            return std::make_shared<ChallengeData>(ChallengeData::Deserialize(element));
        });
        // The wheel's reader treats null as a failure, so it runs only when the key exists;
        // otherwise the default wheel built by the member initialiser stays.
        if (value.Contains("wheel"))
            data.wheel = std::make_shared<GameDataWheel>(GameDataWheel::Deserialize(D::SafeObject(value, "wheel")));
        // Must remain the last statement: an exception from any read above skips it, and that is
        // how callers recognise a partial record.
        data.isValid = true;
    });
}

// A new field needs a line both here and in Deserialize, or it is lost when the profile is stored
// and when Copy() is used.
std::string GameData::Serialize() const {
    return JsonObjectWriter()
        .Member("userId", userId)
        .Member("fbUid", fbUid)
        .Member("gameCenterId", gameCenterId)
        .Member("firstName", firstName)
        .Member("fullName", fullName)
        .Member("email", email)
        .Member("coins", coins)
        .Member("gems", gems)
        .Member("lives", lives)
        .Member("maxLives", maxLives)
        .Member("lastLifeTime", lastLifeTime)
        .Member("level", level)
        .Member("xp", xp)
        .Member("registeredTime", registeredTime)
        .Member("teamBattleTeam", teamBattleTeam)
        .Member("settings", settings)
        .Member("stats", stats)
        .Member("powerups", powerups)
        .Member("tutorialsDone", tutorialsDone)
        .Member("pushTokensIos", pushTokensIos)
        .Member("pushTokensAndroid", pushTokensAndroid)
        .Member("pushTokensAmazon", pushTokensAmazon)
        .Member("challenges", challenges)
        .Finish();
}

GameData GameData::Default() {
    Utils::DebugLog("GameData.Default");
    GameData data;
    data.userId =
        Utils::GetRandomLong(Constants::TOURNAMENT_GENERATE_USER_ID_FROM, Constants::TOURNAMENT_GENERATE_USER_ID_TO);
    data.coins = Constants::STARTING_COINS;
    data.gems = Constants::STARTING_GEMS;
    data.lives = Constants::MAX_LIVES;
    data.maxLives = Constants::MAX_LIVES;
    data.lastLifeTime = Utils::GetUnixTimestamp();
    data.level = 1;
    data.xp = 0;
    data.teamBattleTeam = Constants::TEAM_BATTLE_TEAM_RED;
    for (const auto& entry : Constants::getPOWERUPSList())
        data.powerups.emplace_back(record(entry).id, Constants::POWERUPS_INITIAL_AMOUNT);

    try {
        // The four ids are made in one frame: each must differ from those before it.
        std::set<std::string> ids;
        // insert returns an iterator to the stored id, and the lambda returns a copy of that
        // string, so the set keeps its own for the next comparison.
        auto newId = [&ids] { return *ids.insert(HashGenerator::GenerateDistinct(ids)).first; };
        // Level and score are fixed here, so this challenge needs no lookup in LEVELS. The 99 sits
        // where the opponents below pass their senderLevel.
        data.challenges.push_back(std::make_shared<ChallengeData>(
            newId(), Constants::USER_TUTORIAL_CHARACTER, "", T::_(Constants::TUTORIAL_CHARACTER_NAME), 99,
            Constants::CHALLENGE_TYPE_NORMAL, 10000, Constants::TUTORIAL_CHALLENGES_LEVEL_ID, Constants::MAX_AGE));
        for (int i = 0; i < 3; ++i) {
            // Nothing here excludes a level drawn in an earlier round, so two opponents may share
            // one.
            const int levelId = Utils::GetRandomItem(Constants::getDAILY_TOURNAMENT_LEVELS());
            const int score = seedScore(levelId, kSeedOpponents[i].scoreFactor);
            // The sender ids are the start of the generated range plus 1, 2 and 3, which keeps the
            // three opponents distinct from one another.
            data.challenges.push_back(std::make_shared<ChallengeData>(
                newId(), Constants::TOURNAMENT_GENERATE_USER_ID_FROM + 1 + i, "", std::string(kPresetNames[i]),
                kSeedOpponents[i].senderLevel, Constants::CHALLENGE_TYPE_NORMAL, score, levelId, Constants::MAX_AGE));
        }
    } catch (const std::exception& e) {
        // A damaged table: the new player starts without the seed challenges.
        Log::Warning(std::string("GameData.Default: seed challenges not made: ") + e.what());
    }

    // This is a second reading of the clock, so it can be slightly later than lastLifeTime.
    data.registeredTime = Utils::GetUnixTimestamp();
    // The size and validity only: the record holds the player's ids.
    if (Log::DebugEnabled())
        Utils::DebugLog("GameData.Default: new profile of %d bytes of JSON, valid: %s",
                        static_cast<int>(data.Serialize().size()), data.isValid ? "true" : "false");
    return data;
}

// Costs a full write and parse of the profile, challenges included.
GameData GameData::Copy() const {
    return Deserialize(Json::Deserialize(Serialize()));
}

}  // namespace mz
