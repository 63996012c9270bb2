#pragma once
// Test fakes of the service hooks: each records its calls in order. FakeServices
// installs all of them for its lifetime and puts the previous ones back afterwards.
// StoreSandbox gives MobilePrefs a preference file in a temporary directory and an
// in-memory protected storage, and can "restart" over the same file.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ActionData.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/CredentialStore.h"
#include "engine/MemoryCredentialStore.h"
#include "engine/PreferenceStore.h"
#include "engine/Preferences.h"
#include "engine/StoredFile.h"
#include "foundation/Utils.h"
#include "tests/support/TestWorld.h"

namespace mz::test {

class FakeConnection : public IConnectionService {
public:
    std::vector<ActionData> queued;  // in call order, with the id and time given
    int synchronizeCalls = 0;
    std::int64_t nextId = 1;
    int now = 0;  // stamped into timeParam1

    std::int64_t QueueAction(ActionData data) override {
        data.id = nextId++;
        data.timeParam1 = now;
        queued.push_back(std::move(data));
        return queued.back().id;
    }
    void Synchronize() override { ++synchronizeCalls; }
};

// Every event in call order with its parameters as the senders built them.
class FakeAnalytics : public IAnalyticsService {
public:
    struct Event {
        std::string name;
        Parameters parameters;
        friend bool operator==(const Event&, const Event&) = default;
    };
    int ensureStartedCalls = 0;
    std::vector<Event> events;

    void EnsureStarted() override { ++ensureStartedCalls; }
    void SendEventImpl(std::string_view name, Parameters parameters) override {
        events.push_back({std::string(name), std::move(parameters)});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : events) names.push_back(e.name);
        return names;
    }
};

// Records reports and requests; `available` and `loggedIn` answer the queries.
class FakeGames : public IGamesService {
public:
    struct Progress {
        std::string ident;
        int current = 0;
        int max = 0;
        friend bool operator==(const Progress&, const Progress&) = default;
    };
    struct Score {
        std::string key;
        int score = 0;
        friend bool operator==(const Score&, const Score&) = default;
    };
    std::vector<Progress> reported;
    std::vector<Score> scores;
    std::vector<std::string> calls;  // LogIn, LogOut, ShowAchievements, ShowLeaderboards
    bool available = true;
    bool loggedIn = false;

    void SetAchievementProgress(std::string_view ident, int current, int max) override {
        reported.push_back({std::string(ident), current, max});
    }
    void SetLeaderboardScore(std::string_view key, int score) override { scores.push_back({std::string(key), score}); }
    bool IsAvailable() override { return available; }
    bool IsLoggedIn() override { return loggedIn; }
    void LogIn() override { calls.emplace_back("LogIn"); }
    void LogOut() override { calls.emplace_back("LogOut"); }
    void ShowAchievements() override { calls.emplace_back("ShowAchievements"); }
    void ShowLeaderboards() override { calls.emplace_back("ShowLeaderboards"); }
};

class FakeNative : public INativeUtils {
public:
    std::string language = "unknown";
    int calls = 0;
    bool canShow = true;               // whether a dialog can be shown
    std::vector<std::string> dialogs;  // "yesno:message|yes|no" or "ok:message|ok"

    std::string GetLanguage() override {
        ++calls;
        return language;
    }
    std::string GetReferrer() override { return "{}"; }
    bool YesNoDialog(const std::string& message, const std::string& yes, const std::string& no) override {
        if (!canShow) return false;
        dialogs.push_back("yesno:" + message + "|" + yes + "|" + no);
        return true;
    }
    bool OkDialog(const std::string& message, const std::string& ok) override {
        if (!canShow) return false;
        dialogs.push_back("ok:" + message + "|" + ok);
        return true;
    }
};

class FakeSocial : public ISocialService {
public:
    int initCalls = 0;
    int invites = 0;
    bool available = true;
    bool enabled = false;  // a valid login with a social id
    void InitSdk() override { ++initCalls; }
    bool IsAvailable() override { return available; }
    bool IsFacebookEnabled() override { return enabled; }
    void InviteFriends() override { ++invites; }
};

class FakeWindows : public IWindowsService {
public:
    int clearCalls = 0;
    void ClearWindowsOpen() override { ++clearCalls; }
};

// Installs one fake of every hook; the fakes are reachable through the members.
class FakeServices {
public:
    std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeGames> games = std::make_shared<FakeGames>();
    std::shared_ptr<FakeNative> native = std::make_shared<FakeNative>();
    std::shared_ptr<FakeSocial> social = std::make_shared<FakeSocial>();
    std::shared_ptr<FakeWindows> windows = std::make_shared<FakeWindows>();

    FakeServices()
        : previousConnection_(ServiceHooks::SetConnection(connection)),
          previousAnalytics_(ServiceHooks::SetAnalytics(analytics)),
          previousGames_(ServiceHooks::SetGames(games)),
          previousNative_(ServiceHooks::SetNative(native)),
          previousSocial_(ServiceHooks::SetSocial(social)),
          previousWindows_(ServiceHooks::SetWindows(windows)) {}

    ~FakeServices() {
        ServiceHooks::SetConnection(std::move(previousConnection_));
        ServiceHooks::SetAnalytics(std::move(previousAnalytics_));
        ServiceHooks::SetGames(std::move(previousGames_));
        ServiceHooks::SetNative(std::move(previousNative_));
        ServiceHooks::SetSocial(std::move(previousSocial_));
        ServiceHooks::SetWindows(std::move(previousWindows_));
    }

    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

private:
    std::shared_ptr<IConnectionService> previousConnection_;
    std::shared_ptr<IAnalyticsService> previousAnalytics_;
    std::shared_ptr<IGamesService> previousGames_;
    std::shared_ptr<INativeUtils> previousNative_;
    std::shared_ptr<ISocialService> previousSocial_;
    std::shared_ptr<IWindowsService> previousWindows_;
};

// Utils::GetUnixTimestamp() reads `now` (Unix s) while this lives; Set moves it.
class FixedClock {
public:
    explicit FixedClock(int now) { Set(now); }
    ~FixedClock() { Utils::SetClockForTesting({}); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void Set(int now) {
        Utils::SetClockForTesting([now] { return static_cast<std::int64_t>(now) * 1000; });
    }
};

// While it lives, Preferences and CredentialStore are a fresh file store in a temporary
// directory and a memory store, and MobilePrefs is created anew on its next Instance().
class StoreSandbox {
public:
    StoreSandbox()
        : previousPreferences_(Preferences::Use(MakeStore())),
          previousCredentials_(CredentialStore::Use(std::make_unique<MemoryCredentialStore>())) {
        credentials_ = static_cast<MemoryCredentialStore*>(&CredentialStore::Current());
        MobilePrefs::ResetForTesting();
    }
    ~StoreSandbox() {
        MobilePrefs::ResetForTesting();
        Preferences::Use(std::move(previousPreferences_));
        CredentialStore::Use(std::move(previousCredentials_));
    }
    StoreSandbox(const StoreSandbox&) = delete;
    StoreSandbox& operator=(const StoreSandbox&) = delete;

    // The end of a frame: the save asked for during it reaches the file.
    void EndFrame() { Preferences::FlushAtFrameEnd(); }
    // A restart after a clean quit: the pending save is written (as the world's quit
    // does), the preferences are loaded again from the file (changes that were never
    // saved are lost), protected storage stays, and MobilePrefs reads everything anew.
    void Restart() {
        Preferences::FlushNow();
        MobilePrefs::ResetForTesting();
        Preferences::Use(MakeStore());
    }

    // The next save stops halfway through its write, as a kill in the middle of it would
    // (the file keeps its previous contents), and no save after it reaches the file.
    void StopNextSaveHalfway() { stopNextSave_ = true; }
    // From now on no save reaches the file: the process is as good as killed.
    void Die() { dead_ = true; }
    // A start after a kill: nothing more is saved, the preferences are loaded again from
    // the file as the last whole save left it, protected storage stays (it is written at
    // once), and MobilePrefs reads everything anew.
    void Kill() {
        dead_ = true;
        MobilePrefs::ResetForTesting();
        dead_ = false;
        stopNextSave_ = false;
        Preferences::Use(MakeStore());
    }

    PreferenceStore& store() { return Preferences::Current(); }
    MemoryCredentialStore& credentials() { return *credentials_; }
    // Saves that reached the file since the sandbox began.
    int saves() const { return saves_; }
    // Saves stopped halfway (StopNextSaveHalfway) since the sandbox began.
    int halfwaySaves() const { return halfwaySaves_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::unique_ptr<PreferenceStore> MakeStore() {
        return std::make_unique<PreferenceStore>(file_, [this](int fd, std::string_view bytes) {
            if (dead_) return false;
            if (stopNextSave_) {
                dead_ = true;
                ++halfwaySaves_;
                StoredFile::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
                return false;
            }
            ++saves_;
            return StoredFile::WriteAll(fd, bytes);
        });
    }

    TempDir dir_;
    std::filesystem::path file_ = dir_.Path() / Preferences::kFileName;
    int saves_ = 0;
    bool stopNextSave_ = false;
    bool dead_ = false;
    int halfwaySaves_ = 0;
    std::unique_ptr<PreferenceStore> previousPreferences_;
    std::unique_ptr<CredentialStore> previousCredentials_;
    MemoryCredentialStore* credentials_ = nullptr;
};

}  // namespace mz::test
