// Arbitrary bytes as the file of credentials: no crash, no sanitizer report, no hang; a
// file it cannot use is set aside with its bytes as they were; what the store keeps, it
// saves owner-only and reads back the same, every entry.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FileCredentialStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_credentials: %s\n", what);
    std::abort();
}

// The bytes of the one file beside `file` that a damaged copy was set aside as, if any.
std::optional<std::string> SetAsideBytes(const std::filesystem::path& file) {
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged"))
            return mz::fuzz::ReadFile(entry.path());
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    mz::fuzz::ClearScratch();
    const std::filesystem::path file = mz::fuzz::Scratch() / "credentials.json";
    mz::fuzz::WriteFile(file, bytes);

    std::string saved;
    {
        mz::FileCredentialStore store(file);
        if (!std::filesystem::exists(file)) {
            const auto aside = SetAsideBytes(file);
            if (!aside) Fail("an unusable file went without a copy");
            if (*aside != bytes) Fail("the copy set aside is not the file as it was");
        }
        // Two changes: the second save is in the store's own form, whatever the file held.
        if (!store.Set("fuzz.marker", "0") || !store.Set("fuzz.marker", "1")) Fail("a plain value was not saved");
        saved = mz::fuzz::ReadFile(file);
        struct stat info {};
        if (::stat(file.c_str(), &info) != 0 || (info.st_mode & 077) != 0) Fail("the saved file is not owner-only");
    }
    mz::FileCredentialStore reloaded(file);
    if (reloaded.Get("fuzz.marker") != "1") Fail("the marker did not read back");
    // A change and its undoing give the same file: every entry survived the round trip.
    if (!reloaded.Set("fuzz.marker", "2") || !reloaded.Set("fuzz.marker", "1")) Fail("a change was not saved");
    if (mz::fuzz::ReadFile(file) != saved) Fail("the saved entries changed on a reload");
    return 0;
}
