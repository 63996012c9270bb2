// Our JSON codec against nlohmann-json on a stored player profile of a few KB.
// Compare the bytes_per_second of the Mz* and Nlohmann* pairs of one run.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "data/GameData.h"
#include "foundation/Json.h"

namespace {

// A plausible profile as a full synchronisation carries it: the player, settings,
// statistics, wheel, power-ups, tutorials, push tokens, challenges and friends.
std::string PlayerRecord() {
    std::string s =
        R"({"userId":5000012345,"fbUid":"10215551234567890","gameCenterId":"G:1234567890",)"
        R"("firstName":"J\u00f6rg","fullName":"J\u00f6rg M\u00fcller","email":"joerg.mueller@example.com",)"
        R"("coins":125430,"gems":87,"lives":4,"maxLives":5,"lastLifeTime":1735600000,"level":187,)"
        R"("xp":2456780,"registeredTime":1609459200,"teamBattleTeam":2,)"
        R"("settings":{"sounds":true,"soundsValue":80,"music":false,"musicValue":35,)"
        R"("notifications":true,"notificationsChallenges":false},)"
        R"("stats":{"sessions":412,"gamesPlayed":1893,"coinsBought":20000,"gemsBought":150,"powerupsUsed":734,)"
        R"("bombBoostersUsed":211,"rocketBoostersUsed":388,"tripleRocketBoostersUsed":57,"tile1Collected":48211,)"
        R"("tile2Collected":47120,"tile3Collected":49902,"tile4Collected":45873,"tile5Collected":46610,)"
        R"("tile6Collected":44987},)"
        R"("wheel":{"isDone":false,"validTo":86400,"items":[)";
    for (int i = 0; i < 8; ++i) {
        if (i) s += ',';
        s += R"({"type":)" + std::to_string(i % 4 + 1) + R"(,"param":)" + std::to_string(50 * (i + 1)) +
             R"(,"typeEndGame":)" + std::to_string((i + 2) % 4 + 1) + R"(,"paramEndGame":)" + std::to_string(i + 1) +
             "}";
    }
    s += R"(],"rewardType":2,"rewardParam":150,"endGameRewardType":5,"endGameRewardParam":10},"powerups":[)";
    for (int i = 0; i < 10; ++i) {
        if (i) s += ',';
        s += R"({"id":)" + std::to_string(100 + i) + R"(,"amount":)" + std::to_string(i * 3 % 7) + "}";
    }
    s += R"(],"tutorialsDone":[)";
    for (int i = 0; i < 30; ++i) {
        if (i) s += ',';
        s += std::to_string(1000 + i * 7);
    }
    s += R"(],"pushTokensIos":[],"pushTokensAndroid":)"
         R"(["fcm:APA91bHun4MxP5egoKMwt2KZFBaFUH-1RYqx_Gj8DOa7rm3xgrBqMsbhj0cQlHY2jiGk5S-8Xjz0rXb9SQ"],)"
         R"("pushTokensAmazon":[],"challenges":[)";
    for (int i = 0; i < 10; ++i) {
        if (i) s += ',';
        s += R"({"challengeId":"C)" + std::to_string(9000000 + i * 131) + R"(A7F3E2","senderId":)" +
             std::to_string(5000000000LL + i * 977) + R"(,"senderFbUid":"1021555)" + std::to_string(1000000 + i) +
             R"(","senderName":"Player \u00e9l\u00e8ve )" + std::to_string(i) + R"(","senderLevel":)" +
             std::to_string(20 + i * 9) + R"(,"type":)" + std::to_string(i % 4 + 1) + R"(,"score":)" +
             std::to_string(15000 + i * 2311) + R"(,"levelId":)" + std::to_string(10012 + i) + R"(,"validUntil":)" +
             std::to_string(1735686400 + i * 3600) + R"(,"rewardType":)" + std::to_string(i % 3) +
             R"(,"rewardParam":)" + std::to_string(i * 25) + "}";
    }
    s += R"(],"friends":[)";
    for (int i = 0; i < 20; ++i) {
        if (i) s += ',';
        s += R"({"userId":)" + std::to_string(4000000000LL + i * 7919) + R"(,"fbUid":"1021556)" +
             std::to_string(2000000 + i) + R"(","gameCenterId":"","firstName":"Friend)" + std::to_string(i) +
             R"(","fullName":"Friend )" + std::to_string(i) + R"( Example","sendMessageValue":)" +
             std::to_string(i % 2) + R"(,"level":)" + std::to_string(5 + i * 11) + "}";
    }
    s += "]}";
    return s;
}

const std::string& Record() {
    static const std::string record = PlayerRecord();
    return record;
}

// The same profile with every whole number sent as a digit text ("coins":"125430"), as
// some server replies and older stored profiles carry them: the lenient readers take
// the digits out of the text.
const std::string& DigitTextRecord() {
    static const std::string record =
        std::regex_replace(PlayerRecord(), std::regex(R"(([:\[,])(-?[0-9]+)(?=[,\]}]))"), "$1\"$2\"");
    return record;
}

void MzParse(benchmark::State& state) {
    for (auto _ : state) {
        mz::JsonValue value = mz::Json::Deserialize(Record());
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Record().size()));
}

void NlohmannParse(benchmark::State& state) {
    for (auto _ : state) {
        nlohmann::json value = nlohmann::json::parse(Record());
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Record().size()));
}

void MzWrite(benchmark::State& state) {
    mz::JsonValue value = mz::Json::Deserialize(Record());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = mz::Json::Serialize(value);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void NlohmannDump(benchmark::State& state) {
    nlohmann::json value = nlohmann::json::parse(Record());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = value.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// Reading the fields a record reader takes out of the parsed profile.
void MzParseAndReadFields(benchmark::State& state) {
    using D = mz::Json::Deserializer;
    for (auto _ : state) {
        mz::JsonValue map = mz::Json::Deserialize(Record());
        int64_t sum = D::SafeLong(map, "userId", 0) + D::SafeInt(map, "coins", 0) + D::SafeInt(map, "gems", 0) +
                      D::SafeInt(map, "level", 0) + D::SafeInt(D::SafeObject(map, "stats"), "tile6Collected", 0);
        for (const mz::JsonValue& friendRecord : D::SafeObject(map, "friends").AsList()) {
            sum += D::SafeLong(friendRecord, "userId", 0) + D::SafeInt(friendRecord, "level", 0);
            benchmark::DoNotOptimize(D::SafeString(friendRecord, "fullName", ""));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Record().size()));
}

// The whole stored-profile read as start-up does it: parse, then the record reader.
void ReadPlayerRecord(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        mz::GameData data = mz::GameData::Deserialize(mz::Json::Deserialize(text));
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The record reader alone, on a profile parsed once: where the lenient number reads show.
void ReadParsedPlayerRecord(benchmark::State& state, const std::string& text) {
    const mz::JsonValue parsed = mz::Json::Deserialize(text);
    for (auto _ : state) {
        mz::GameData data = mz::GameData::Deserialize(parsed);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void MzReadParsedPlayerRecord(benchmark::State& state) {
    ReadParsedPlayerRecord(state, Record());
}

void MzReadParsedPlayerRecordDigitTexts(benchmark::State& state) {
    ReadParsedPlayerRecord(state, DigitTextRecord());
}

void MzReadPlayerRecord(benchmark::State& state) {
    ReadPlayerRecord(state, Record());
}

void MzReadPlayerRecordDigitTexts(benchmark::State& state) {
    ReadPlayerRecord(state, DigitTextRecord());
}

}  // namespace

BENCHMARK(MzParse);
BENCHMARK(NlohmannParse);
BENCHMARK(MzWrite);
BENCHMARK(NlohmannDump);
BENCHMARK(MzParseAndReadFields);
BENCHMARK(MzReadPlayerRecord);
BENCHMARK(MzReadPlayerRecordDigitTexts);
BENCHMARK(MzReadParsedPlayerRecord);
BENCHMARK(MzReadParsedPlayerRecordDigitTexts);

BENCHMARK_MAIN();
