#pragma once
// The calls the game data and player state make into subsystems that sit above them
// (the sync client in net/, analytics, achievements, the native utilities and the
// social-network SDK in services/, the window count in gui/). data/ may not depend on
// those folders, so each call is a small interface here; the subsystem installs its
// real implementation at start-up with the matching Set... function. Until then (and
// whenever null is installed) a desktop default answers, doing the least the call
// promises:
//
//   ServiceHooks::Connection()   stands for ConnectionManager.Instance: QueueAction keeps
//                                the action in the stored history for a later
//                                synchronisation; Synchronize does nothing.
//   ServiceHooks::Analytics()    stands for AnalyticsManager.Instance: nothing is sent.
//   ServiceHooks::Achievements() stands for AchievementsMgr.Instance: nothing is unlocked.
//   ServiceHooks::Native()       stands for AndroidUtils: the desktop locale's language.
//   ServiceHooks::Social()       the social-network SDK's start: nothing to start.
//   ServiceHooks::Windows()      the window framework's open-window count: nothing to reset.
//
// The class names of the design (ConnectionManager, AnalyticsManager, ...) belong to the
// subsystems that implement them, so the accessors here have names of their own.
// Main thread only. The installed objects are shared: the hook keeps its own reference.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

// Analytics (AnalyticsManager).
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // Makes sure the analytics manager runs; its creation starts the first session.
    virtual void EnsureStarted() = 0;
    // The event "TutorialDone" with the tutorial id; nothing while analytics are off.
    virtual void TutorialDone(int id) = 0;
};

// Achievements of the platform games service (AchievementsMgr).
class IAchievementsService {
public:
    virtual ~IAchievementsService() = default;
    // Progress of the achievement with the internal key `ident`. Never fails.
    virtual void SetAchievementProgress(std::string_view ident, int current, int max) = 0;
};

// The maker's native utilities (AndroidUtils).
class INativeUtils {
public:
    virtual ~INativeUtils() = default;
    // The device's language code ("de_DE", "en"), "unknown" when none is known.
    virtual std::string GetLanguage() = 0;
};

// The social-network SDK.
class ISocialService {
public:
    virtual ~ISocialService() = default;
    // Starts the SDK at launch; returns at once, nothing is awaited.
    virtual void InitSdk() = 0;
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
    static IAchievementsService& Achievements();
    static INativeUtils& Native();
    static ISocialService& Social();
    static IWindowsService& Windows();

    // Each installs `service` (null: the desktop default again) and returns the one it
    // replaces (null when that was the default), so tests can put it back.
    static std::shared_ptr<IConnectionService> SetConnection(std::shared_ptr<IConnectionService> service);
    static std::shared_ptr<IAnalyticsService> SetAnalytics(std::shared_ptr<IAnalyticsService> service);
    static std::shared_ptr<IAchievementsService> SetAchievements(std::shared_ptr<IAchievementsService> service);
    static std::shared_ptr<INativeUtils> SetNative(std::shared_ptr<INativeUtils> service);
    static std::shared_ptr<ISocialService> SetSocial(std::shared_ptr<ISocialService> service);
    static std::shared_ptr<IWindowsService> SetWindows(std::shared_ptr<IWindowsService> service);
};

}  // namespace mz
