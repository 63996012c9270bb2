// Arbitrary text as the stored history of server actions: the first line as the stored id
// counter, the rest as the history. No crash, no sanitizer report, no hang; the counter
// starts at or above every stored id (a new action never reuses one), and the history,
// once written, reads back as the same actions with the same counter.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "data/ActionData.h"
#include "data/Constants.h"
#include "data/MobilePrefs.h"
#include "engine/CredentialStore.h"
#include "engine/MemoryCredentialStore.h"
#include "engine/PreferenceStore.h"
#include "engine/Preferences.h"
#include "foundation/Json.h"
#include "fuzz/FuzzSupport.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_history: %s\n", what);
    std::abort();
}

std::int64_t HighestId(const mz::MobilePrefs& prefs) {
    std::int64_t highest = INT64_MIN;
    for (const auto& action : prefs.LocalHistory())
        if (action && action->id > highest) highest = action->id;
    return highest;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    mz::CredentialStore::Use(std::make_unique<mz::MemoryCredentialStore>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = text.find('\n');
    const std::string_view counter = newline == std::string_view::npos ? std::string_view() : text.substr(0, newline);
    const std::string_view history = newline == std::string_view::npos ? text : text.substr(newline + 1);

    mz::fuzz::ClearScratch();
    const std::filesystem::path file = mz::fuzz::Scratch() / "preferences.json";
    {
        mz::PreferenceStore stored(file);
        if (!counter.empty()) stored.SetString("lastLocalHistoryId", counter);
        stored.SetString("localHistory", history);
        if (!stored.Save()) Fail("the fixture's file was not saved");
    }

    mz::MobilePrefs::ResetForTesting();
    mz::Preferences::Use(std::make_unique<mz::PreferenceStore>(file));
    mz::MobilePrefs& prefs = mz::MobilePrefs::Instance();
    if (!prefs.LocalHistory().empty() && prefs.LastLocalHistoryId() < HighestId(prefs))
        Fail("the id counter is below a stored id");

    // One new action and its acknowledgement: the history is written again as read.
    const std::string read = mz::Json::Serialize(prefs.LocalHistory());
    if (prefs.LastLocalHistoryId() < INT64_MAX) {
        auto action = std::make_shared<mz::ActionData>();
        action->action = mz::Constants::ACTION_GAME_STARTED;
        action->id = prefs.LastLocalHistoryId() + 1;
        prefs.SetLastLocalHistoryId(action->id);
        prefs.AddHistoryAction(action);
        if (prefs.RemoveHistoryIds({action->id}) != 1) Fail("the new action's id was not its own");
    } else {
        prefs.SetLocalHistory(prefs.LocalHistory());
    }
    const std::int64_t lastId = prefs.LastLocalHistoryId();
    mz::Preferences::FlushNow();

    mz::MobilePrefs::ResetForTesting();
    mz::Preferences::Use(std::make_unique<mz::PreferenceStore>(file));
    const mz::MobilePrefs& reloaded = mz::MobilePrefs::Instance();
    if (mz::Json::Serialize(reloaded.LocalHistory()) != read) Fail("the written history reads back different");
    if (reloaded.LastLocalHistoryId() != lastId) Fail("the written id counter reads back different");
    mz::MobilePrefs::ResetForTesting();
    return 0;
}
