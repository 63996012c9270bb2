/*
 * Checks that secrets are kept by whichever credential store is in use, and that they stay out of
 * logs, the preferences file and other users' reach. Shared tests run against the memory and file
 * stores through one factory table; the file store then gets its own tests of modes, failed writes
 * and damaged contents, using an injected writer and temporary directories. The last groups cover
 * how the current store is chosen and how the Secret Service connection gives up. Several tests
 * change process-wide state (umask, environment, data directory, current stores), which has to be
 * restored before the next test runs.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <functional>

#include "engine/CredentialStore.h"
#include "engine/FileCredentialStore.h"
#include "engine/MemoryCredentialStore.h"
#include "engine/Paths.h"
#include "engine/PreferenceStore.h"
#include "engine/Preferences.h"
#include "engine/SecretServiceCredentialStore.h"
#include "engine/StoredFile.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

using test::EnvOverride;
using test::FilesStartingWith;
using test::LogCapture;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Long and distinctive, so finding it in a log or a file cannot be a coincidence.
constexpr const char* kToken = "tok-5f1d9a7c2e884b61a0c3d2e1f9b8a7c6";

mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    // A missing file gives 0, which fails a comparison with 0600 instead of passing unnoticed.
    if (::stat(file.c_str(), &info) != 0) return 0;
    return info.st_mode & 0777;
}

// No Secret Service can be reached while this lives, whatever the developer's desktop has.
class NoSessionBus {
public:
    // Both variables matter: with no address set, D-Bus clients commonly fall back to a socket in
    // the runtime directory, so that has to be an empty one.
    explicit NoSessionBus(const std::filesystem::path& emptyRuntimeDir)
        : address_("DBUS_SESSION_BUS_ADDRESS", std::nullopt), runtime_("XDG_RUNTIME_DIR", emptyRuntimeDir.string()) {}

private:
    EnvOverride address_;
    EnvOverride runtime_;
};

// The behaviour every backend shares.
struct Backend {
    const char* name;
    // Builds a new store for one test; a backend that keeps nothing on disk ignores the directory.
    std::function<std::unique_ptr<CredentialStore>(const std::filesystem::path& dir)> make;
};

class CredentialBackendTest : public ::testing::TestWithParam<Backend> {
protected:
    TempDir dir_;
};

TEST_P(CredentialBackendTest, StoresReplacesAndRemovesValues) {
    auto store = GetParam().make(dir_.Path());
    EXPECT_EQ(store->Get("authHash"), std::nullopt);
    ASSERT_TRUE(store->Set("authHash", "first"));
    ASSERT_TRUE(store->Set("other", "second"));
    EXPECT_EQ(store->Get("authHash"), "first");
    ASSERT_TRUE(store->Set("authHash", kToken));
    EXPECT_EQ(store->Get("authHash"), kToken);
    ASSERT_TRUE(store->Remove("authHash"));
    EXPECT_EQ(store->Get("authHash"), std::nullopt);
    // Removing one key must leave its neighbours alone, which matters for a backend that keeps all
    // of them in one file.
    EXPECT_EQ(store->Get("other"), "second");
}

TEST_P(CredentialBackendTest, RemovingAnAbsentKeySucceeds) {
    auto store = GetParam().make(dir_.Path());
    EXPECT_TRUE(store->Remove("never-set"));
}

TEST_P(CredentialBackendTest, EmptyAndUnusualValuesRoundTrip) {
    auto store = GetParam().make(dir_.Path());
    // An empty value must come back as an empty string, not as the nullopt that means absent. The
    // others try characters JSON has to escape, multi-byte text and length. The key holds quotes
    // and a "/.." to show it is treated as plain text.
    for (const std::string& value : {std::string(""), std::string("quote\" back\\ line\n"),
                                     std::string("\xE2\x82\xAC\xF0\x9F\x8E\xB2"), std::string(2000, 'z')}) {
        ASSERT_TRUE(store->Set("key \"odd\"/..", value));
        EXPECT_EQ(store->Get("key \"odd\"/.."), value);
    }
}

// Every TEST_P above runs once per row, so a new backend gets the shared checks by adding a row.
// The name becomes part of the test's name and must be letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Backends, CredentialBackendTest,
    ::testing::Values(Backend{"Memory",
                              [](const std::filesystem::path&) -> std::unique_ptr<CredentialStore> {
                                  return std::make_unique<MemoryCredentialStore>();
                              }},
                      Backend{"File",
                              [](const std::filesystem::path& dir) -> std::unique_ptr<CredentialStore> {
                                  return std::make_unique<FileCredentialStore>(dir / "credentials.json");
                              }}),
    [](const ::testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

class FileCredentialStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir_ / "credentials.json"; }
    TempDir dir_;
};

TEST_F(FileCredentialStoreTest, ValuesSurviveAReloadWithoutAnExplicitSave) {
    {
        // The inner scope destroys this store first, so the one below can know the value only from
        // the file.
        FileCredentialStore store(File());
        ASSERT_TRUE(store.Set("authHash", kToken));
    }
    EXPECT_EQ(FileCredentialStore(File()).Get("authHash"), kToken);
}

TEST_F(FileCredentialStoreTest, FileIsOwnerOnlyEvenWithAPermissiveUmask) {
    // With a umask of 0 nothing is masked off, so the 0600 must come from the store itself. The
    // old mask goes back before the ASSERT, which would otherwise return early and leave it
    // changed for the whole process.
    const mode_t old = ::umask(0);
    FileCredentialStore store(File());
    const bool stored = store.Set("authHash", kToken);
    ::umask(old);
    ASSERT_TRUE(stored);
    EXPECT_EQ(ModeOf(File()), 0600u);
}

// The bytes are written while the temporary file already has its final mode; a
// leftover temporary file that others could read is narrowed before the write.
TEST_F(FileCredentialStoreTest, NoCopyOfTheSecretIsEverReadableByOthers) {
    for (bool leftover : {false, true}) {
        SCOPED_TRACE(leftover ? "over a world-readable leftover" : "fresh");
        // The path the store writes to before the file takes its final name; planting a file there
        // imitates an interrupted save.
        const auto tmp = StoredFile::TemporaryPath(File());
        if (leftover) {
            WriteBytes(tmp, "stale");
            ::chmod(tmp.c_str(), 0666);
        }
        std::vector<mode_t> modesDuringWrite;
        const mode_t old = ::umask(0);
        // The injected writer runs in place of the normal one, with the file open and nothing
        // written yet. It notes the mode at that moment, then passes the bytes on so that the save
        // really completes.
        FileCredentialStore store(File(), [&](int fd, std::string_view bytes) {
            struct stat info {};
            ::fstat(fd, &info);
            modesDuringWrite.push_back(info.st_mode & 0777);
            return StoredFile::WriteAll(fd, bytes);
        });
        const bool stored = store.Set("authHash", leftover ? "second" : kToken);
        ::umask(old);
        ASSERT_TRUE(stored);
        // Exactly one write per Set; with none recorded, the mode check below would have nothing
        // to look at.
        ASSERT_EQ(modesDuringWrite.size(), 1u);
        EXPECT_EQ(modesDuringWrite[0], 0600u);
        EXPECT_EQ(ModeOf(File()), 0600u);
    }
}

TEST_F(FileCredentialStoreTest, AFileWidenedByHandIsNarrowedOnLoad) {
    {
        FileCredentialStore store(File());
        ASSERT_TRUE(store.Set("authHash", kToken));
    }
    ::chmod(File().c_str(), 0644);
    // Must exist before the store is built, since the mode is narrowed and the warning logged
    // during loading.
    LogCapture log{LogCapture::DebugLines::On};
    FileCredentialStore store(File());
    EXPECT_EQ(store.Get("authHash"), kToken);
    EXPECT_EQ(ModeOf(File()), 0600u);
    EXPECT_TRUE(log.Any(LogLevel::Warning));
}

TEST_F(FileCredentialStoreTest, FailedSaveKeepsThePreviousValueOnDiskAndInMemory) {
    {
        FileCredentialStore store(File());
        ASSERT_TRUE(store.Set("authHash", "old-token"));
    }
    // Imitates a disk filling up: half the bytes land, then the write reports failure. errno is
    // set after WriteAll, which could otherwise overwrite it.
    FileCredentialStore store(File(), [](int fd, std::string_view bytes) {
        StoredFile::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        errno = ENOSPC;
        return false;
    });
    {
        LogCapture log{LogCapture::DebugLines::On};
        EXPECT_FALSE(store.Set("authHash", kToken));
        // Removing a key rewrites the file too, so it fails the same way and must leave the key in
        // place.
        EXPECT_FALSE(store.Remove("authHash"));
        EXPECT_FALSE(log.Mentions(kToken));
    }
    EXPECT_EQ(store.Get("authHash"), "old-token");
    // A fresh store reads the disk alone: the half-written bytes never replaced the good file.
    EXPECT_EQ(FileCredentialStore(File()).Get("authHash"), "old-token");
}

TEST_F(FileCredentialStoreTest, DamagedFileIsSetAsideWithoutLoggingItsContents) {
    // The text stops inside the token, with no closing quote or brace. A parser's error message
    // may quote the input near the fault, which is how the token could slip into the log.
    WriteBytes(File(), std::string("{\"authHash\": \"") + kToken);
    ::chmod(File().c_str(), 0600);
    LogCapture log{LogCapture::DebugLines::On};
    FileCredentialStore store(File());
    EXPECT_EQ(store.Get("authHash"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "set aside"));
    EXPECT_FALSE(log.Mentions(kToken));
    const auto aside = FilesStartingWith(dir_.Path(), "credentials.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    // The copy set aside still holds the token, so it has to stay owner-only as well.
    EXPECT_EQ(ModeOf(aside[0]), 0600u);
    // After setting the damaged file aside the store starts empty and can save again.
    ASSERT_TRUE(store.Set("authHash", "new"));
    EXPECT_EQ(FileCredentialStore(File()).Get("authHash"), "new");
}

class CredentialStoreFactoryTest : public ::testing::Test {
protected:
    // Runs before the temporary directories are destroyed, so no current store is left pointing
    // into a deleted one.
    void TearDown() override {
        CredentialStore::Use(nullptr);
        Preferences::Use(nullptr);
        Paths::SetDataDir({});
    }
    TempDir dir_;
    TempDir runtime_;
};

TEST_F(CredentialStoreFactoryTest, WithoutASessionBusTheOwnerOnlyFileIsUsed) {
    NoSessionBus noBus(runtime_.Path());
    auto store = CredentialStore::Create(dir_.Path());
    // Create returns the base type; the cast shows which backend was chosen and gives access to
    // its path.
    auto* file = dynamic_cast<FileCredentialStore*>(store.get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->File(), dir_ / CredentialStore::kFileName);
}

TEST_F(CredentialStoreFactoryTest, TheTokenNeverLandsInThePreferencesFile) {
    NoSessionBus noBus(runtime_.Path());
    Paths::SetDataDir(dir_.Path());
    // Dropping both current stores makes the next use build them anew in the directory just set.
    CredentialStore::Use(nullptr);
    Preferences::Use(nullptr);

    Preferences::SetString("userId", "77");
    ASSERT_TRUE(CredentialStore::Current().Set("authHash", kToken));
    ASSERT_TRUE(Preferences::Save());
    // The second token begins with the first, so one search for kToken below covers both. Saving
    // the preferences after each Set covers a new value and a replaced one.
    ASSERT_TRUE(CredentialStore::Current().Set("authHash", std::string(kToken) + "-2"));
    ASSERT_TRUE(Preferences::Save());

    const std::string preferences = ReadBytes(dir_ / Preferences::kFileName);
    // Proves the preferences really were written; without it, the token's absence from an empty
    // file would mean nothing.
    EXPECT_NE(preferences.find("77"), std::string::npos);
    EXPECT_EQ(preferences.find(kToken), std::string::npos);
    EXPECT_NE(ReadBytes(dir_ / CredentialStore::kFileName).find(kToken), std::string::npos);
    EXPECT_EQ(ModeOf(dir_ / CredentialStore::kFileName), 0600u);
}

TEST_F(CredentialStoreFactoryTest, ReplacedCurrentStoreIsTheOneUsed) {
    auto memory = std::make_unique<MemoryCredentialStore>();
    // Stays valid after the move: ownership passes to the current store, and the object lives
    // until Use hands it back below.
    MemoryCredentialStore* raw = memory.get();
    CredentialStore::Use(std::move(memory));
    ASSERT_TRUE(CredentialStore::Current().Set("authHash", kToken));
    EXPECT_EQ(raw->Get("authHash"), kToken);
    // From here the store refuses writes and finds nothing, and the same is seen through Current,
    // so no value is cached in between.
    raw->Fail(true);
    EXPECT_FALSE(CredentialStore::Current().Set("authHash", "x"));
    EXPECT_EQ(CredentialStore::Current().Get("authHash"), std::nullopt);
    std::unique_ptr<CredentialStore> previous = CredentialStore::Use(nullptr);
    EXPECT_EQ(previous.get(), raw);
}

// Connect must answer at once when there is nothing to talk to.
class SecretServiceUnreachableTest : public ::testing::TestWithParam<const char*> {
protected:
    TempDir runtime_;
};

TEST_P(SecretServiceUnreachableTest, ConnectGivesNoStore) {
    const std::string address = GetParam();
    EnvOverride runtime("XDG_RUNTIME_DIR", runtime_.Path().string());
    // The empty parameter leaves the address unset, "missing-socket" becomes a well-formed path
    // where nothing listens, and any other text is passed on as it is.
    EnvOverride bus("DBUS_SESSION_BUS_ADDRESS",
                    address.empty()
                        ? std::nullopt
                        : std::optional<std::string>(
                              address == "missing-socket" ? "unix:path=" + (runtime_ / "no-bus").string() : address));
    LogCapture log{LogCapture::DebugLines::On};
    EXPECT_EQ(SecretServiceCredentialStore::Connect("/profile"), nullptr);
    // Decided from the answer, not by running into the deadline.
    EXPECT_FALSE(log.Mentions("did not answer"));
}

INSTANTIATE_TEST_SUITE_P(Addresses, SecretServiceUnreachableTest, ::testing::Values("", "missing-socket", "nonsense"));

// A real, private bus that has no Secret Service and no way to start one.
TEST(SecretServiceCredentialStore, ConnectGivesNoStoreWhenTheBusLacksTheService) {
    TempDir dir;
    // The configuration names no service directories, so the daemon has nothing it could start on
    // request.
    WriteBytes(dir / "bus.conf",
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:path=" +
                   (dir / "bus").string() +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                   "<allow own=\"*\"/></policy></busconfig>\n");
    // With --fork the daemon detaches and the command ends, so pclose does not wait for the
    // daemon's whole life. The address is read first and the process id second, each on its own
    // line.
    const std::string command = "dbus-daemon --config-file=" + (dir / "bus.conf").string() +
                                " --fork --print-address=1 --print-pid=1 2>/dev/null";
    FILE* daemon = ::popen(command.c_str(), "r");
    if (daemon == nullptr) GTEST_SKIP() << "cannot run dbus-daemon";
    char address[512] = {};
    char pid[64] = {};
    const bool started =
        std::fgets(address, sizeof address, daemon) != nullptr && std::fgets(pid, sizeof pid, daemon) != nullptr;
    ::pclose(daemon);
    // popen starts a shell, so a missing dbus-daemon shows up here as no output rather than as a
    // null stream above.
    if (!started) GTEST_SKIP() << "dbus-daemon is not installed";
    std::string busAddress(address);
    // fgets keeps the line's newline, which must not become part of the address.
    busAddress.erase(busAddress.find_last_not_of("\r\n") + 1);
    const pid_t daemonPid = static_cast<pid_t>(std::atol(pid));

    // Declared outside the block so that the daemon is stopped before the result is checked.
    std::unique_ptr<SecretServiceCredentialStore> store;
    {
        EnvOverride bus("DBUS_SESSION_BUS_ADDRESS", busAddress);
        LogCapture log{LogCapture::DebugLines::On};
        store = SecretServiceCredentialStore::Connect("/profile");
        EXPECT_FALSE(log.Mentions("did not answer"));
        // The log must name the absent service, which shows that the bus was reached and answered,
        // unlike the unreachable addresses above.
        EXPECT_TRUE(log.Mentions("org.freedesktop.secrets") || log.Mentions("ServiceUnknown"));
    }
    // atol gives 0 for text without a number, and kill with 0 would signal the test's own process
    // group.
    if (daemonPid > 0) ::kill(daemonPid, SIGTERM);
    EXPECT_EQ(store, nullptr);
}

}  // namespace
}  // namespace mz
