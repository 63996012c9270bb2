#pragma once
// The calls the game data and player state make into subsystems that sit above them
// (the sync client in net/, analytics, the games service, the native utilities and the
// social network in services/, the window count in gui/). data/ may not depend on
// those folders, so each call is a small interface here; the subsystem installs its
// real implementation at start-up with the matching Set... function. Until then (and
// whenever null is installed) a desktop default answers, doing the least the call
// promises:
//
//   ServiceHooks::Connection()   stands for ConnectionManager.Instance: QueueAction keeps
//                                the action in the stored history for a later
//                                synchronisation; Synchronize does nothing.
//   ServiceHooks::Analytics()    stands for AnalyticsManager.Instance: nothing is sent.
//   ServiceHooks::Games()        the games service: absent, every report is dropped.
//   ServiceHooks::Native()       stands for AndroidUtils: the desktop locale's language,
//                                no referrer, no dialog.
//   ServiceHooks::Social()       the social network: absent, never logged in.
//   ServiceHooks::Windows()      the window framework's open-window count: nothing to reset.
//
// The class names of the design (ConnectionManager, AnalyticsManager, ...) belong to the
// subsystems that implement them, so the accessors here have names of their own.
// Main thread only. The installed objects are shared: the hook keeps its own reference.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ActionData.h"

namespace mz {

// The sync client (ConnectionManager).
class IConnectionService {
public:
    virtual ~IConnectionService() = default;
    // Gives the action the next local id (MobilePrefs::LastLocalHistoryId + 1, stored)
    // and the current time, and queues it; returns the id. Reports no failure: the
    // action reaches the server with a later batch or synchronisation.
    virtual std::int64_t QueueAction(ActionData data) = 0;
    // Starts a full synchronisation (a registration while the player is not registered)
    // and returns at once; a successful reply replaces the player state.
    virtual void Synchronize() = 0;
};

// Analytics (AnalyticsManager): usage events for the game's own server. Every event
// goes through SendEventImpl; the named senders below only build its parameters, so
// every caller sends the fields its event has, in their order.
class IAnalyticsService {
public:
    // Parameter name and value (decimal or plain text), in the order they are sent.
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    virtual ~IAnalyticsService() = default;
    // Makes sure the analytics manager runs; its creation starts the first session.
    virtual void EnsureStarted() = 0;
    // The common sender: nothing while analytics are off (an unregistered or generated
    // player, a debug build).
    virtual void SendEventImpl(std::string_view name, Parameters parameters) = 0;

    void SendEvent(std::string_view name) { SendEventImpl(name, {}); }
    void SendEventReferrer(std::string_view name, std::string_view referrer);
    void SendEventParameter(std::string_view name, int param);
    void CoinsSpent(std::string_view type, int amount);
    void GemsSpent(std::string_view type, int amount);
    void PowerupBought(std::string_view powerupId);
    void PowerupUsed(std::string_view powerupId);
    // "TutorialDone" with the tutorial id.
    void TutorialDone(int id);
    void LevelUp(int levelId);
    // `type` is the game type: the daily tournament's, else every other game is a "Challenge".
    void GameStarted(int type, int levelId, int gameNumber, int powerups);
    void GameFinished(int type, int levelId, int gameNumber, int powerups, int score);
};

// The platform's games service: the achievements router (AchievementsMgr) and the
// build's sign-in manager (GPSMgr, GameCircleMgr on the Amazon build).
class IGamesService {
public:
    virtual ~IGamesService() = default;
    // Progress of the achievement with the internal key `ident`. Never fails; dropped
    // when the build has no games service.
    virtual void SetAchievementProgress(std::string_view ident, int current, int max) = 0;
    // A score for the leaderboard with the internal key; dropped likewise.
    virtual void SetLeaderboardScore(std::string_view key, int score) = 0;
    // Whether this machine has the build's games service at all (the settings window
    // hides sign-in, achievements and leaderboards when not).
    virtual bool IsAvailable() = 0;
    virtual bool IsLoggedIn() = 0;
    virtual void LogIn() = 0;
    virtual void LogOut() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

// The maker's native utilities (AndroidUtils) and their dialogs.
class INativeUtils {
public:
    virtual ~INativeUtils() = default;
    // The device's language code ("de_DE", "en"), "unknown" when none is known.
    virtual std::string GetLanguage() = 0;
    // The install referrer text; "{}" where there is none.
    virtual std::string GetReferrer() = 0;
    // A dialog with two buttons; the answer comes later, as a YesNoDialogResult message
    // to the native manager. False when no dialog could be shown (no window).
    virtual bool YesNoDialog(const std::string& message, const std::string& yes, const std::string& no) = 0;
    // A notice with one button and no answer; false when none could be shown.
    virtual bool OkDialog(const std::string& message, const std::string& ok) = 0;
};

// The social network (the SDK's start, and the social login, InitFacebookScript).
class ISocialService {
public:
    virtual ~ISocialService() = default;
    // Starts the SDK at launch; returns at once, nothing is awaited.
    virtual void InitSdk() = 0;
    // Whether this machine has a social network at all: without one the connect and
    // invite buttons are hidden and the connect offer never opens.
    virtual bool IsAvailable() = 0;
    // A valid login and a social id in the profile.
    virtual bool IsFacebookEnabled() = 0;
    // The app-invite dialog with the store listing.
    virtual void InviteFriends() = 0;
};

// The window framework (GUIWindow).
class IWindowsService {
public:
    virtual ~IWindowsService() = default;
    // Sets the count of open windows to 0; the windows are left as they are.
    virtual void ClearWindowsOpen() = 0;
};

class ServiceHooks {
public:
    ServiceHooks() = delete;

    static IConnectionService& Connection();
    static IAnalyticsService& Analytics();
    static IGamesService& Games();
    static INativeUtils& Native();
    static ISocialService& Social();
    static IWindowsService& Windows();

    // Each installs `service` (null: the desktop default again) and returns the one it
    // replaces (null when that was the default), so tests can put it back.
    static std::shared_ptr<IConnectionService> SetConnection(std::shared_ptr<IConnectionService> service);
    static std::shared_ptr<IAnalyticsService> SetAnalytics(std::shared_ptr<IAnalyticsService> service);
    static std::shared_ptr<IGamesService> SetGames(std::shared_ptr<IGamesService> service);
    static std::shared_ptr<INativeUtils> SetNative(std::shared_ptr<INativeUtils> service);
    static std::shared_ptr<ISocialService> SetSocial(std::shared_ptr<ISocialService> service);
    static std::shared_ptr<IWindowsService> SetWindows(std::shared_ptr<IWindowsService> service);
};

}  // namespace mz
