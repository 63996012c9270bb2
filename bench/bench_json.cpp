// Our JSON codec beside RapidJSON and simdjson (when their packages are installed) and
// nlohmann-json, on three texts the game reads and writes:
//   record       a full player record as a synchronisation carries it (7 KB, many members,
//                texts with escapes);
//   profile      a saved profile, the "gameData" text of a new player (bench/data);
//   preferences  a whole preferences.json, whose values are themselves JSON texts full of
//                escaped quotes (bench/data).
// Parse/<codec>/<text> reads a text into that codec's tree and drops it; Write/<codec>/<text>
// writes the parsed tree into a new std::string, compact, members in their order. Ours
// writes everything beyond ASCII as \u escapes; so do nlohmann (ensure_ascii, its ordered
// tree) and RapidJSON's ASCII output (Write/rapidjson_ascii, which transcodes every
// character), and their texts must be ours (but for the case of the escapes' hex digits).
// RapidJSON's default output (Write/rapidjson) writes those characters as they are: the same
// text on the profile and preferences, 23 escapes fewer on the record; it must read back as
// the same tree. A codec whose text differs fails its benchmark. Compare the times
// of one run, e.g.
//   bench_json --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//              --benchmark_report_aggregates_only=true
// which interleaves the codecs and prints each one's median. RapidJSON's string loop
// keeps its buffer's end in memory: its speed on preferences moves by up to 2x with where
// the linker happens to place it, so compare the Write figures across a few builds.
#include <benchmark/benchmark.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#ifdef MZ_BENCH_RAPIDJSON
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#endif
#ifdef MZ_BENCH_SIMDJSON
#include <simdjson.h>
#endif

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

std::string ReadData(const char* name) {
    std::ifstream in(std::string(MZ_BENCH_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty()) std::fprintf(stderr, "bench_json: %s/%s is missing\n", MZ_BENCH_DATA, name);
    return text.str();
}

struct Input {
    const char* name;
    std::string text;
};

const std::vector<Input>& Inputs() {
    static const std::vector<Input> inputs{
        {"record", PlayerRecord()},
        {"profile", ReadData("saved_profile.json")},
        {"preferences", ReadData("preferences.json")},
    };
    return inputs;
}

// The record with every whole number sent as a digit text ("coins":"125430"), as some
// server replies and older stored profiles carry them: the lenient readers take the
// digits out of the text.
const std::string& DigitTextRecord() {
    static const std::string record =
        std::regex_replace(PlayerRecord(), std::regex(R"(([:\[,])(-?[0-9]+)(?=[,\]}]))"), "$1\"$2\"");
    return record;
}

void Bytes(benchmark::State& state, std::size_t size) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// Fails the benchmark unless a codec wrote the text ours writes (`exact`) or one that reads
// back as the same tree.
void CheckWritten(benchmark::State& state, const std::string& text, std::string written, bool exact) {
    const mz::JsonValue tree = mz::Json::Deserialize(text);
    if (!exact) {
        if (!(mz::Json::Deserialize(written) == tree)) state.SkipWithError("wrote another tree");
        return;
    }
    for (std::size_t i = 0; i + 1 < written.size(); ++i) {
        if (written[i] != '\\') continue;
        if (written[i + 1] == 'u') {
            for (std::size_t j = i + 2; j < i + 6 && j < written.size(); ++j)
                written[j] = static_cast<char>(std::tolower(static_cast<unsigned char>(written[j])));
        }
        ++i;
    }
    if (written != mz::Json::Serialize(tree)) state.SkipWithError("wrote another text");
}

// --- parse and write, per codec ---------------------------------------------------------

void MzParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        mz::JsonValue value = mz::Json::Deserialize(text);
        benchmark::DoNotOptimize(value);
    }
    Bytes(state, text.size());
}

void MzWrite(benchmark::State& state, const std::string& text) {
    const mz::JsonValue value = mz::Json::Deserialize(text);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string written = mz::Json::Serialize(value);
        bytes = written.size();
        benchmark::DoNotOptimize(written);
    }
    Bytes(state, bytes);
}

void NlohmannParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        nlohmann::json value = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    Bytes(state, text.size());
}

void NlohmannWrite(benchmark::State& state, const std::string& text) {
    const nlohmann::ordered_json value = nlohmann::ordered_json::parse(text);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string written = value.dump(-1, ' ', true);
        bytes = written.size();
        benchmark::DoNotOptimize(written);
    }
    CheckWritten(state, text, value.dump(-1, ' ', true), true);
    Bytes(state, bytes);
}

#ifdef MZ_BENCH_RAPIDJSON
// Its default document: the memory pool allocator, strings copied out of the text.
void RapidJsonParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(document);
    }
    Bytes(state, text.size());
}

// Into its string buffer, copied out into the std::string our writer returns.
template <class Target>
std::string RapidJsonText(const rapidjson::Document& document) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, Target> writer(buffer);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

template <class Target>
void RapidJsonWrite(benchmark::State& state, const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string written = RapidJsonText<Target>(document);
        bytes = written.size();
        benchmark::DoNotOptimize(written);
    }
    CheckWritten(state, text, RapidJsonText<Target>(document), std::is_same_v<Target, rapidjson::ASCII<>>);
    Bytes(state, bytes);
}
#endif

#ifdef MZ_BENCH_SIMDJSON
// Its DOM parser as it is meant to be used: one parser kept from text to text.
void SimdjsonParse(benchmark::State& state, const std::string& text) {
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(text);
    for (auto _ : state) {
        simdjson::dom::element element;
        if (parser.parse(padded).get(element) != simdjson::SUCCESS) {
            state.SkipWithError("simdjson refused the text");
            break;
        }
        benchmark::DoNotOptimize(element);
    }
    Bytes(state, text.size());
}
#endif

// --- the record reader --------------------------------------------------------------------

// Reading the fields a record reader takes out of the parsed profile.
void MzParseAndReadFields(benchmark::State& state) {
    using D = mz::Json::Deserializer;
    const std::string& text = Inputs()[0].text;
    for (auto _ : state) {
        mz::JsonValue map = mz::Json::Deserialize(text);
        int64_t sum = D::SafeLong(map, "userId", 0) + D::SafeInt(map, "coins", 0) + D::SafeInt(map, "gems", 0) +
                      D::SafeInt(map, "level", 0) + D::SafeInt(D::SafeObject(map, "stats"), "tile6Collected", 0);
        for (const mz::JsonValue& friendRecord : D::SafeObject(map, "friends").AsList()) {
            sum += D::SafeLong(friendRecord, "userId", 0) + D::SafeInt(friendRecord, "level", 0);
            benchmark::DoNotOptimize(D::SafeString(friendRecord, "fullName", ""));
        }
        benchmark::DoNotOptimize(sum);
    }
    Bytes(state, text.size());
}

// The whole stored-profile read as start-up does it: parse, then the record reader.
void ReadPlayerRecord(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        mz::GameData data = mz::GameData::Deserialize(mz::Json::Deserialize(text));
        benchmark::DoNotOptimize(data);
    }
    Bytes(state, text.size());
}

// The record reader alone, on a profile parsed once: where the lenient number reads show.
void ReadParsedPlayerRecord(benchmark::State& state, const std::string& text) {
    const mz::JsonValue parsed = mz::Json::Deserialize(text);
    for (auto _ : state) {
        mz::GameData data = mz::GameData::Deserialize(parsed);
        benchmark::DoNotOptimize(data);
    }
    Bytes(state, text.size());
}

// Writing the record back as a synchronisation and the stored profile do: field by field
// through the record writer, each key and value appended to the text by the codec.
void WritePlayerRecord(benchmark::State& state, const std::string& text) {
    const mz::GameData data = mz::GameData::Deserialize(mz::Json::Deserialize(text));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string written = data.Serialize();
        bytes = written.size();
        benchmark::DoNotOptimize(written);
    }
    Bytes(state, bytes);
}

void Register() {
    using Fn = void (*)(benchmark::State&, const std::string&);
    struct Codec {
        const char* name;
        Fn parse;
        Fn write;
    };
    const std::vector<Codec> codecs{
        {"mz", MzParse, MzWrite},
#ifdef MZ_BENCH_RAPIDJSON
        {"rapidjson", RapidJsonParse, RapidJsonWrite<rapidjson::UTF8<>>},
        {"rapidjson_ascii", nullptr, RapidJsonWrite<rapidjson::ASCII<>>},
#endif
#ifdef MZ_BENCH_SIMDJSON
        {"simdjson", SimdjsonParse, nullptr},
#endif
        {"nlohmann", NlohmannParse, NlohmannWrite},
    };
    for (const Input& input : Inputs()) {
        for (const Codec& codec : codecs) {
            const std::string suffix = std::string(codec.name) + "/" + input.name;
            if (codec.parse) benchmark::RegisterBenchmark(("Parse/" + suffix).c_str(), codec.parse, input.text);
            if (codec.write) benchmark::RegisterBenchmark(("Write/" + suffix).c_str(), codec.write, input.text);
        }
    }
    benchmark::RegisterBenchmark("MzParseAndReadFields", MzParseAndReadFields);
    benchmark::RegisterBenchmark("MzReadPlayerRecord", ReadPlayerRecord, Inputs()[0].text);
    benchmark::RegisterBenchmark("MzReadPlayerRecordDigitTexts", ReadPlayerRecord, DigitTextRecord());
    benchmark::RegisterBenchmark("MzReadParsedPlayerRecord", ReadParsedPlayerRecord, Inputs()[0].text);
    benchmark::RegisterBenchmark("MzReadParsedPlayerRecordDigitTexts", ReadParsedPlayerRecord, DigitTextRecord());
    benchmark::RegisterBenchmark("MzWritePlayerRecord", WritePlayerRecord, Inputs()[0].text);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
