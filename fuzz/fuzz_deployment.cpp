// Arbitrary bytes as the packaged deployment settings and the override file (split at
// the first NUL byte; without one there is no override file): no crash, no sanitizer
// report, and a server address that comes out is one the game can append endpoints to.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "data/Config.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool debug = (data[0] & 1) != 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = rest.find('\0');
    const std::optional<std::string> packaged{std::string(rest.substr(0, split))};
    std::optional<std::string> overrides;
    if (split != std::string_view::npos) overrides = std::string(rest.substr(split + 1));

    const mz::Config::Settings settings = mz::Config::Read(packaged, overrides, debug);
    const std::string& url = settings.APP_URL;
    if (!url.empty() && url.back() != '/') std::abort();
    for (const char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) std::abort();
    return 0;
}
