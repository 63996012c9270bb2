#include "engine/Browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <utility>
#include <vector>

#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
// The browser build: a new tab, with no way back to the game's page (noopener).
// NOLINTNEXTLINE
EM_JS(int, mz_open_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    return 1;
});
#else
extern char** environ;
#endif

namespace mz {
namespace {

#ifdef __EMSCRIPTEN__
bool SpawnDetached(const std::string& /*program*/, const std::string& argument) {
    return mz_open_tab(argument.c_str()) != 0;
}
#else

// Openers we started and have not reaped yet: xdg-open hands the address to the
// browser and ends quickly; each is collected at a later call, never waited for.
std::vector<pid_t>& openers() {
    static std::vector<pid_t> pids;
    return pids;
}

bool SpawnDetached(const std::string& program, const std::string& argument) {
    auto& pids = openers();
    std::erase_if(pids, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    pids.push_back(pid);
    return true;
}
#endif

Browser::Launcher& launcher() {
    static Browser::Launcher l;
    return l;
}

}  // namespace

bool Browser::IsAllowed(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || url.substr(0, kScheme.size()) != kScheme) return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    // A host must follow the scheme.
    const char first = url[kScheme.size()];
    return first != '/' && first != '?' && first != '#' && first != '@' && first != ':';
}

bool Browser::OpenUrl(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("Browser: refused to open an address that is not a plain https address");
        return false;
    }
    const std::string address(url);
    const bool started = launcher() ? launcher()("xdg-open", address) : SpawnDetached("xdg-open", address);
    if (!started) Log::Warning("Browser: could not start xdg-open");
    return started;
}

Browser::Launcher Browser::SetLauncher(Launcher l) {
    return std::exchange(launcher(), std::move(l));
}

}  // namespace mz
