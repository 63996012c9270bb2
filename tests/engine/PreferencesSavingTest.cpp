// When the preferences reach the disk: once at the end of a frame that asked for a save,
// never for a text the file already holds, at once on quit, pause and focus loss, and
// so that a process killed between frames keeps every earlier frame's changes.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/PreferenceStore.h"
#include "engine/Preferences.h"
#include "engine/StoredFile.h"
#include "engine/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

using test::LogCapture;
using test::TempDir;

constexpr float kFrame = 1.0f / 64.0f;

// Runs `update` in every Update and `late` in every LateUpdate of its object.
class FrameHook : public Component {
public:
    std::function<void()> update, late;

protected:
    void Update() override {
        if (update) update();
    }
    void LateUpdate() override {
        if (late) late();
    }
};

// The current preferences are a store on a file in a temporary directory whose writes
// are counted (and can be made to fail).
class PreferencesSaving : public ::testing::Test {
protected:
    PreferencesSaving() {
        Preferences::Use(std::make_unique<PreferenceStore>(File(), [this](int fd, std::string_view bytes) {
            ++writes;
            if (failWrites) {
                errno = EIO;
                return false;
            }
            return StoredFile::WriteAll(fd, bytes);
        }));
    }
    ~PreferencesSaving() override { Preferences::Use(nullptr); }

    std::filesystem::path File() const { return dir_ / "preferences.json"; }
    // What a new start would read.
    int Stored(const char* key) const { return PreferenceStore(File()).GetInt(key, -1); }

    TempDir dir_;
    int writes = 0;
    bool failWrites = false;
};

TEST_F(PreferencesSaving, SaveWritesOnlyWhenTheFileWouldChange) {
    {
        PreferenceStore first(File());
        first.SetInt("lives", 5);
        first.SetString("name", "Ada");
        ASSERT_TRUE(first.Save());
    }
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> change;
        int writes;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing since the load", [](PreferenceStore&) {}, 0},
        {"a value set to what it holds", [](PreferenceStore& s) { s.SetInt("lives", 5); s.SetString("name", "Ada"); }, 0},
        {"a change undone before the save", [](PreferenceStore& s) { s.SetInt("lives", 4); s.SetInt("lives", 5); }, 0},
        {"a key deleted and put back", [](PreferenceStore& s) { s.DeleteKey("name"); s.SetString("name", "Ada"); }, 0},
        {"a key deleted that was never there", [](PreferenceStore& s) { s.DeleteKey("absent"); }, 0},
        {"a new value", [](PreferenceStore& s) { s.SetInt("lives", 4); }, 1},
        {"a new key", [](PreferenceStore& s) { s.SetInt("coins", 0); }, 1},
        {"a number where a text was", [](PreferenceStore& s) { s.SetInt("name", 0); }, 1},
        {"a key deleted", [](PreferenceStore& s) { s.DeleteKey("name"); }, 1},
        {"everything deleted", [](PreferenceStore& s) { s.DeleteAll(); }, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = test::ReadBytes(File());
        int counted = 0;
        PreferenceStore store(File(), [&counted](int fd, std::string_view bytes) {
            ++counted;
            return StoredFile::WriteAll(fd, bytes);
        });
        c.change(store);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(counted, c.writes);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(counted, c.writes) << "a second save has nothing new to write";
        // Put the file back for the next case.
        test::WriteBytes(File(), before);
    }
}

// The browser build writes its data folder back to the browser's database after the
// frames whose save phase put a file in place: the hook hears of exactly those.
TEST_F(PreferencesSaving, TheSavedHookHearsOfEveryFileInPlaceAndOfNoFailedSave) {
    std::vector<std::filesystem::path> told;
    StoredFile::SetSavedHook([&told](const std::filesystem::path& file) { told.push_back(file); });
    World world{WorldOptions{.steppedClock = true}};
    FrameHook* hook = world.CreateObject("game")->AddComponent<FrameHook>();
    int value = 0;
    hook->update = [&] {
        Preferences::SetInt("value", value);
        Preferences::SaveLater();
    };

    value = 1;
    world.Step(kFrame);
    EXPECT_EQ(told, (std::vector<std::filesystem::path>{File()})) << "a frame that saved";
    world.Step(kFrame);
    EXPECT_EQ(told.size(), 1u) << "nothing new to write: no file was saved";
    failWrites = true;
    value = 2;
    world.Step(kFrame);
    EXPECT_EQ(told.size(), 1u) << "a failed save put nothing in place";
    failWrites = false;
    world.Step(kFrame);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(Stored("value"), 2);

    StoredFile::SetSavedHook({});
    value = 3;
    world.Step(kFrame);
    EXPECT_EQ(told.size(), 2u) << "no hook, nobody told";
}

TEST_F(PreferencesSaving, ChangesOfOneFrameAreWrittenOnceAtItsEnd) {
    World world{WorldOptions{.steppedClock = true}};
    FrameHook* hook = world.CreateObject("game")->AddComponent<FrameHook>();
    int frame = 0;
    hook->update = [&] {
        ++frame;
        for (int i = 0; i < 5; ++i) {
            Preferences::SetInt("frame", frame);
            Preferences::SetInt("step" + std::to_string(i), frame);
            Preferences::SaveLater();
        }
    };
    int writesSeenLate = -1;
    hook->late = [&] { writesSeenLate = writes; };

    // clang-format off
    const struct {
        bool changes;
        int writesAfter;
    } frames[] = {
        {true, 1},
        {true, 2},
        {false, 2},  // no change, no save asked for: nothing written
        {true, 3},
    };
    // clang-format on
    for (const auto& f : frames) {
        hook->SetEnabled(f.changes);
        const int before = writes;
        world.Step(kFrame);
        if (f.changes) {
            EXPECT_EQ(writesSeenLate, before) << "nothing is written before the frame ends";
        }
        EXPECT_EQ(writes, f.writesAfter) << "frame " << world.frameCount();
    }
    EXPECT_EQ(Stored("frame"), 3);
    EXPECT_EQ(Stored("step4"), 3);
    world.Quit();
}

TEST_F(PreferencesSaving, SaveAskedForAgainWithoutAChangeWritesNothing) {
    World world{WorldOptions{.steppedClock = true}};
    Preferences::SetInt("lives", 5);
    Preferences::SaveLater();
    world.Step(kFrame);
    ASSERT_EQ(writes, 1);
    for (int i = 0; i < 3; ++i) {
        Preferences::SetInt("lives", 5);
        Preferences::SaveLater();
        world.Step(kFrame);
    }
    EXPECT_EQ(writes, 1);
    world.Quit();
    EXPECT_EQ(writes, 1);
}

TEST_F(PreferencesSaving, QuitPauseAndFocusLossWriteAtOnce) {
    struct Case {
        const char* name;
        std::function<void(World&)> event;
        bool atOnce;
    };
    // clang-format off
    const Case cases[] = {
        {"quit", [](World& w) { w.Quit(); }, true},
        {"pause", [](World& w) { w.ApplicationPause(true); }, true},
        {"focus lost", [](World& w) { w.ApplicationFocus(false); }, true},
        {"resume", [](World& w) { w.ApplicationPause(false); }, false},
        {"focus gained", [](World& w) { w.ApplicationFocus(true); }, false},
    };
    // clang-format on
    int value = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world{WorldOptions{.steppedClock = true}};
        Preferences::SetInt("value", ++value);
        Preferences::SaveLater();
        c.event(world);
        EXPECT_EQ(Stored("value"), c.atOnce ? value : value - 1);
        if (!world.isQuitting()) {
            world.Step(kFrame);
            EXPECT_EQ(Stored("value"), value) << "written at the end of the next frame in any case";
            world.Quit();
        }
    }
}

TEST_F(PreferencesSaving, ChangesMadeByQuitCallbacksAreWritten) {
    World world{WorldOptions{.steppedClock = true}};
    class QuitWriter : public Component {
    protected:
        void OnApplicationQuit() override {
            Preferences::SetInt("quitting", 1);
            Preferences::SaveLater();
        }
    };
    world.CreateObject("o")->AddComponent<QuitWriter>();
    world.Step(kFrame);
    world.Quit();
    EXPECT_EQ(Stored("quitting"), 1);
}

// A run of a given number of frames quits right after its last: that frame's changes are
// written with the quit's, in one save, and every earlier frame still saves at its end.
TEST_F(PreferencesSaving, TheLastFrameOfARunLeavesItsSaveToTheQuitThatFollows) {
    class Writer : public FrameHook {
    protected:
        void OnApplicationQuit() override {
            Preferences::SetInt("quitting", 1);
            Preferences::SaveLater();
        }
    };
    for (const int frames : {1, 3}) {
        SCOPED_TRACE(std::to_string(frames) + " frames");
        writes = 0;
        World world{WorldOptions{.steppedClock = true}};
        Writer* writer = world.CreateObject("o")->AddComponent<Writer>();
        std::vector<int> storedAtUpdate;
        int frame = 0;
        writer->update = [&] {
            storedAtUpdate.push_back(Stored("frame"));
            Preferences::SetInt("frame", ++frame);
            Preferences::SaveLater();
        };
        EXPECT_EQ(FrameLoop::RunHeadless(world, frames), frames);
        std::vector<int> expected{-1};  // nothing stored before the first frame's end
        for (int f = 1; f < frames; ++f) expected.push_back(f);
        EXPECT_EQ(storedAtUpdate, expected) << "each earlier frame was on disk when the next began";
        EXPECT_EQ(writes, frames) << "one save for the last frame and the quit together";
        EXPECT_EQ(Stored("frame"), frames);
        EXPECT_EQ(Stored("quitting"), 1);
        Preferences::DeleteAll();
        Preferences::SaveLater();
        Preferences::FlushNow();
    }
}

TEST_F(PreferencesSaving, FailedWriteWaitsForTheNextChangeOrAnUrgentSave) {
    World world{WorldOptions{.steppedClock = true}};
    failWrites = true;
    Preferences::SetInt("lives", 3);
    Preferences::SaveLater();
    {
        LogCapture log;
        for (int i = 0; i < 10; ++i) world.Step(kFrame);
        EXPECT_EQ(writes, 1) << "a broken disk is not tried again every frame";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "preferences: not saved"));
    }
    Preferences::SetInt("lives", 2);
    Preferences::SaveLater();
    world.Step(kFrame);
    EXPECT_EQ(writes, 2) << "a new change tries again";

    failWrites = false;
    world.Step(kFrame);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(Stored("lives"), -1);
    world.ApplicationPause(true);
    EXPECT_EQ(writes, 3) << "a pause always tries";
    EXPECT_EQ(Stored("lives"), 2);
    world.Quit();
    EXPECT_EQ(writes, 3);
}

// A real child process steps a world whose component changes preferences every frame
// and reports each finished frame; the test kills it with SIGKILL at a chosen moment
// and reads what a new start would find.
class PreferencesKilled : public PreferencesSaving {
protected:
    // Kill after `frames` whole frames; with `midFrame`, while the next frame has made
    // its changes and not yet ended.
    void RunAndKill(int frames, bool midFrame) {
        waitInFrame_ = midFrame ? frames + 1 : 0;
        int report[2], go[2];
        ASSERT_EQ(::pipe(report), 0);
        ASSERT_EQ(::pipe(go), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            ::close(go[1]);
            RunChild(report[1], go[0]);
            ::_exit(0);  // not reached: the parent kills the child
        }
        ::close(report[1]);
        ::close(go[0]);
        // Between frames the child waits for a byte on `go`; it never gets the one
        // after the last frame asked for.
        for (int done = 0; done < frames; ++done) {
            ASSERT_EQ(ReadReport(report[0]), 'f') << "frame " << done + 1;
            if (done + 1 < frames || midFrame) {
                ASSERT_EQ(::write(go[1], "g", 1), 1);
            }
        }
        if (midFrame) {
            ASSERT_EQ(ReadReport(report[0]), 'u') << "inside frame " << frames + 1;
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ::close(report[0]);
        ::close(go[1]);
    }

private:
    // A stuck child fails the test rather than hang it.
    static char ReadReport(int fd) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10000) != 1) return '?';
        char c = '?';
        return ::read(fd, &c, 1) == 1 ? c : '?';
    }

    void RunChild(int report, int go) {
        Preferences::Use(std::make_unique<PreferenceStore>(File()));
        World world{WorldOptions{.steppedClock = true}};
        FrameHook* hook = world.CreateObject("game")->AddComponent<FrameHook>();
        hook->update = [&] {
            const int frame = world.frameCount();
            Preferences::SetInt("frame" + std::to_string(frame), frame);
            Preferences::SetInt("last", frame);
            Preferences::SaveLater();
            if (frame == waitInFrame_) {
                // Tell the parent the changes are made, then wait to be killed.
                if (::write(report, "u", 1) != 1) ::_exit(2);
                char c;
                while (::read(go, &c, 1) > 0) {
                }
                ::_exit(3);
            }
        };
        for (;;) {
            world.Step(kFrame);
            if (::write(report, "f", 1) != 1) ::_exit(2);
            char c;
            if (::read(go, &c, 1) != 1) ::_exit(4);
        }
    }

    int waitInFrame_ = 0;  // the frame whose Update waits to be killed; 0: none
};

TEST_F(PreferencesKilled, BetweenFramesKeepsEveryChangeOfEarlierFrames) {
    struct Case {
        int frames;
        bool midFrame;
    };
    // clang-format off
    const Case cases[] = {
        {1, false},
        {2, false},
        {7, false},
        {0, true},   // inside the very first frame: nothing was saved yet
        {3, true},   // inside the fourth frame: its changes may go, the first three stay
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("killed after " + std::to_string(c.frames) + " frames" + (c.midFrame ? ", inside the next" : ""));
        std::filesystem::remove(File());
        RunAndKill(c.frames, c.midFrame);
        PreferenceStore reloaded(File());
        for (int frame = 1; frame <= c.frames; ++frame)
            EXPECT_EQ(reloaded.GetInt("frame" + std::to_string(frame), -1), frame) << "frame " << frame;
        EXPECT_EQ(reloaded.GetInt("last", -1), c.frames == 0 ? -1 : c.frames);
        EXPECT_FALSE(reloaded.HasKey("frame" + std::to_string(c.frames + 1)))
            << "the unfinished frame is written only when it ends";
    }
}

}  // namespace
}  // namespace mz
