// mz-test-server: the test game server on its own, for playing the game on this machine.
// Binds 127.0.0.1 only and keeps everything in memory; stops on SIGINT or SIGTERM.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Resources.h"
#include "tests/gameserver/TestGameServer.h"

namespace {

void Usage() {
    std::puts("usage: mz-test-server [--port N] [--web DIR]");
    std::puts("  --port N   the port on 127.0.0.1 (default 8765; 0 picks a free port)");
    std::puts("  --web DIR  also serve the files of DIR under / (the browser build's page, build-web/web)");
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8765;
    std::string webDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        if (arg == "--web" && i + 1 < argc) {
            webDir = argv[++i];
            continue;
        }
        std::string value;
        if (arg == "--port" && i + 1 < argc) {
            value = argv[++i];
        } else if (arg.rfind("--port=", 0) == 0) {
            value = arg.substr(7);
        } else {
            std::fprintf(stderr, "mz-test-server: unknown option '%s'\n", arg.c_str());
            Usage();
            return 2;
        }
        char* end = nullptr;
        const long parsed = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || parsed < 0 || parsed > 65535) {
            std::fprintf(stderr, "mz-test-server: --port needs a number from 0 to 65535\n");
            return 2;
        }
        port = static_cast<int>(parsed);
    }

    // The game's tables (coins and XP of a score, levels, prices) reckon what the actions
    // did to the record: those of this build unless MZ_ASSETS names others.
    if (!std::getenv("MZ_ASSETS")) mz::Resources::SetAssetRoot(MZ_BUILD_ASSETS);

    // Blocked before the server's threads start, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    mz::test::TestGameServer server;
    // A player of the standalone server has the meta-game the hub offers: the reward wheel.
    server.SetMetaGame(true);
    if (!webDir.empty() && !server.ServeFolder(webDir)) {
        std::fprintf(stderr, "mz-test-server: '%s' is not a folder to serve\n", webDir.c_str());
        return 2;
    }
    if (!server.Start(port)) {
        std::fprintf(stderr, "mz-test-server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("mz-test-server: listening on %s\n", server.BaseUrl().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::printf("mz-test-server: stopping (%d players, %zu actions taken)\n", static_cast<int>(server.PlayerCount()),
                server.Taken().size());
    server.Stop();
    return 0;
}
