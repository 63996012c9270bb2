// The game in a real window on a virtual X display: a click through the window system
// on a group of pieces removes the group. The test starts its own Xvfb and clicks with
// xdotool; it is skipped, saying why, only when either program is missing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/sdl/DesktopShell.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/board/BoardSandbox.h"
#include "tests/support/board/X11Window.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define MZ_LSAN 1
#endif

namespace mz {
namespace {

// The X11 and D-Bus libraries SDL loads for a real window keep allocations they never
// free (some in modules unloaded before the leak check runs): the leak checker is kept
// away from what this test allocates. The game's own code is leak-checked headless.
class IgnoreLeaks {
public:
#ifdef MZ_LSAN
    IgnoreLeaks() {
        __lsan_disable();
    }
    ~IgnoreLeaks() {
        __lsan_enable();
    }
#endif
};

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::filesystem::path p = std::filesystem::path(dir) / name;
        if (::access(p.c_str(), X_OK) == 0) return p.string();
    }
    return {};
}

// An Xvfb server of our own on a display number nobody uses; stopped with the object.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& program) {
        for (int n = 91; n < 140 && pid_ <= 0; ++n) {
            if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            const std::string display = ":" + std::to_string(n);
            const pid_t pid = ::fork();
            if (pid == 0) {
                const int null = ::open("/dev/null", O_WRONLY);
                ::dup2(null, 1);
                ::dup2(null, 2);
                ::execl(program.c_str(), program.c_str(), display.c_str(), "-screen", "0", "1024x1280x24", "-nolisten",
                        "tcp", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            if (pid < 0) break;
            const auto socket = "/tmp/.X11-unix/X" + std::to_string(n);
            for (int i = 0; i < 100; ++i) {
                if (std::filesystem::exists(socket)) {
                    pid_ = pid;
                    display_ = display;
                    break;
                }
                int status = 0;
                if (::waitpid(pid, &status, WNOHANG) == pid) break;  // it gave up: try another number
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (pid_ <= 0) {
                ::kill(pid, SIGTERM);
                ::waitpid(pid, nullptr, 0);
            }
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

TEST(BoardWindow, AClickThroughTheWindowSystemRemovesTheGroupUnderIt) {
    const std::string xvfb = FindProgram("Xvfb"), xdotool = FindProgram("xdotool");
    if (xvfb.empty() || xdotool.empty())
        GTEST_SKIP() << "needs Xvfb and xdotool (Debian packages xvfb and xdotool, see scripts/install-deps.sh)";
    [[maybe_unused]] const IgnoreLeaks ignoreLeaks;
    VirtualDisplay x(xvfb);
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
    test::EnvOverride display("DISPLAY", x.display().c_str());
    test::EnvOverride driver("SDL_VIDEODRIVER", "x11");
    test::EnvOverride wayland("WAYLAND_DISPLAY", nullptr);

    DesktopShell shell;
    ASSERT_TRUE(shell.Open()) << shell.error();
    const ScreenGeometry g = shell.geometry();
    test::BoardSandbox sandbox(WorldOptions{.screenWidth = g.pixelWidth, .screenHeight = g.pixelHeight});
    SdlRenderBackend backend(shell.renderer());
    RenderSystem render(&backend);
    shell.SetDrawCallback([&](World& w, SDL_Renderer*) { render.Render(w); });

    auto pump = [&](auto until, int maxFrames) {
        bool stepped = false;
        for (int i = 0; i < maxFrames && !until(); ++i)
            if (!shell.Frame(sandbox.world(), stepped)) return false;
        return until();
    };
    sandbox.LoadGame(20001, true, 5);
    ASSERT_TRUE(pump(
        [&] {
            return sandbox.root() && sandbox.root()->gameBoard() &&
                   sandbox.board().currentState == GameBoard::GameState::Play;
        },
        300));
    GameBoard& board = sandbox.board();
    board.SetTimeActive(false);

    // A group of three or more from the board's own state, and where its first piece is.
    std::vector<std::shared_ptr<MainTile>> group;
    for (const auto& record : board.mainTiles) {
        if (!GameBoard::canTileBeMatched(record.get())) continue;
        auto g3 = board.getMatchedGroup(record);
        if (static_cast<int>(g3.size()) >= board.MIN_MATCH_TILES) {
            group = std::move(g3);
            break;
        }
    }
    ASSERT_FALSE(group.empty());
    const Vector2 pixel = sandbox.CellOnScreen(static_cast<float>(group[0]->X()), static_cast<float>(group[0]->Y()));
    const ScreenGeometry now = shell.geometry();
    const int wx = static_cast<int>(pixel.x * now.windowWidth / now.pixelWidth);
    const int wy = static_cast<int>((now.pixelHeight - pixel.y) * now.windowHeight / now.pixelHeight);
    const std::uint64_t window = test::X11WindowId(shell.window());
    ASSERT_NE(window, 0u);
    const std::string click = xdotool + " mousemove --window " + std::to_string(window) + " " + std::to_string(wx) +
                              " " + std::to_string(wy) + " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0) << click;

    auto removed = [&] {
        for (const auto& r : group)
            if (board.GetMainTile(r->X(), r->Y()) == r) return false;
        return true;
    };
    EXPECT_TRUE(pump(removed, 600)) << "the group under the click is still there";
    EXPECT_GE(board.score, 300);
}

}  // namespace
}  // namespace mz
