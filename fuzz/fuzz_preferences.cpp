// Arbitrary bytes as the preferences file: no crash, no sanitizer report, no hang; what
// the store keeps, it saves and reads back the same, and a value it is told did not read
// completely leaves a copy of exactly the bytes it loaded.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    mz::fuzz::ClearScratch();
    const std::filesystem::path file = mz::fuzz::Scratch() / "preferences.json";
    mz::fuzz::WriteFile(file, bytes);

    std::string saved;
    {
        mz::PreferenceStore store(file);
        const bool readInPlace = std::filesystem::exists(file);
        if (const auto copy = store.KeepDamaged("fuzz", "checked by the fuzzer"); copy && readInPlace) {
            if (mz::fuzz::ReadFile(*copy) != bytes) std::abort();
        }
        // A file the store did not write stays as it is until something changes: a change
        // undone makes the first save write the store's own form, the one compared below.
        store.SetInt("fuzz.marker", 0);
        store.SetInt("fuzz.marker", 1);
        if (!store.Save()) std::abort();
        saved = mz::fuzz::ReadFile(file);
    }
    mz::PreferenceStore reloaded(file);
    if (reloaded.GetInt("fuzz.marker", 0) != 1) std::abort();
    // A change and its undoing give the same file: every entry survived the round trip.
    reloaded.SetInt("fuzz.marker", 2);
    if (!reloaded.Save()) std::abort();
    reloaded.SetInt("fuzz.marker", 1);
    if (!reloaded.Save()) std::abort();
    if (mz::fuzz::ReadFile(file) != saved) {
        std::fprintf(stderr, "fuzz_preferences: the saved entries changed on a reload\n");
        std::abort();
    }
    return 0;
}
