// Arbitrary text as the stored profile and as the stored tournaments: no crash, no
// sanitizer report; whatever the readers make of it, once written, reads back whole
// (nothing a ReadCheck would count as damaged, and a valid profile) start after start,
// and the text settles (the first starts may still change it: a null tournament part
// reads as a part with its defaults and absent texts, an absent text reads as "").
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/AllTournamentsData.h"
#include "data/GameData.h"
#include "foundation/Json.h"
#include "foundation/ReadCheck.h"
#include "fuzz/FuzzSupport.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& written) {
    std::fprintf(stderr, "fuzz_profile: %s\nwritten: %s\n", what, written.c_str());
    std::abort();
}

// Four starts, each reading what the last one wrote.
template <class Record>
void RoundTrip(const mz::JsonValue& parsed, const char* name, bool checkValid) {
    std::string written = Record::Deserialize(parsed).Serialize();
    std::string previous;
    for (int start = 1; start <= 4; ++start) {
        mz::ReadCheck check;
        const Record reread = Record::Deserialize(mz::Json::Deserialize(written));
        if (!check.Complete()) {
            std::fprintf(stderr, "fuzz_profile: %s: %s\n", name, check.FirstProblem().c_str());
            Fail("the written record does not read back completely", written);
        }
        if constexpr (requires { reread.isValid; }) {
            if (checkValid && !reread.isValid) Fail("the written profile reads back as not valid", written);
        }
        previous = std::move(written);
        written = reread.Serialize();
    }
    if (written != previous) Fail("the text still changes after three starts", written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const mz::JsonValue parsed = mz::Json::Deserialize(text);
    RoundTrip<mz::GameData>(parsed, "GameData", true);
    RoundTrip<mz::AllTournamentsData>(parsed, "AllTournamentsData", false);
    return 0;
}
