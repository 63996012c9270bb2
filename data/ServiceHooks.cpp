#include "data/ServiceHooks.h"

#include <memory>
#include <utility>

#include "data/MobilePrefs.h"
#include "data/ServiceSlot.h"
#include "foundation/T.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

// Without a sync client the action still gets its stored id and time, and a history
// action stays in the stored history, which the next synchronisation uploads.
class DesktopConnection : public IConnectionService {
public:
    std::int64_t QueueAction(ActionData data) override {
        MobilePrefs& prefs = MobilePrefs::Instance();
        const std::int64_t id = static_cast<std::int64_t>(static_cast<std::uint64_t>(prefs.LastLocalHistoryId()) + 1u);
        prefs.SetLastLocalHistoryId(id);
        data.id = id;
        data.timeParam1 = Utils::GetUnixTimestamp();
        if (data.IsHistoryAction()) prefs.AddHistoryAction(std::make_shared<ActionData>(std::move(data)));
        return id;
    }
    void Synchronize() override { Utils::DebugLog("Synchronize: no sync client installed"); }
};

class DesktopAnalytics : public IAnalyticsService {
public:
    void EnsureStarted() override {}
    void TutorialDone(int) override {}
};

class DesktopAchievements : public IAchievementsService {
public:
    void SetAchievementProgress(std::string_view, int, int) override {}
};

class DesktopNative : public INativeUtils {
public:
    std::string GetLanguage() override { return T::DesktopLanguageCode(); }
};

class DesktopSocial : public ISocialService {
public:
    void InitSdk() override {}
};

class DesktopWindows : public IWindowsService {
public:
    void ClearWindowsOpen() override {}
};

ServiceSlot<IConnectionService, DesktopConnection>& connection() {
    static ServiceSlot<IConnectionService, DesktopConnection> slot;
    return slot;
}
ServiceSlot<IAnalyticsService, DesktopAnalytics>& analytics() {
    static ServiceSlot<IAnalyticsService, DesktopAnalytics> slot;
    return slot;
}
ServiceSlot<IAchievementsService, DesktopAchievements>& achievements() {
    static ServiceSlot<IAchievementsService, DesktopAchievements> slot;
    return slot;
}
ServiceSlot<INativeUtils, DesktopNative>& native() {
    static ServiceSlot<INativeUtils, DesktopNative> slot;
    return slot;
}
ServiceSlot<ISocialService, DesktopSocial>& social() {
    static ServiceSlot<ISocialService, DesktopSocial> slot;
    return slot;
}
ServiceSlot<IWindowsService, DesktopWindows>& windows() {
    static ServiceSlot<IWindowsService, DesktopWindows> slot;
    return slot;
}

}  // namespace

IConnectionService& ServiceHooks::Connection() {
    return connection().Get();
}
IAnalyticsService& ServiceHooks::Analytics() {
    return analytics().Get();
}
IAchievementsService& ServiceHooks::Achievements() {
    return achievements().Get();
}
INativeUtils& ServiceHooks::Native() {
    return native().Get();
}
ISocialService& ServiceHooks::Social() {
    return social().Get();
}
IWindowsService& ServiceHooks::Windows() {
    return windows().Get();
}

std::shared_ptr<IConnectionService> ServiceHooks::SetConnection(std::shared_ptr<IConnectionService> service) {
    return connection().Set(std::move(service));
}
std::shared_ptr<IAnalyticsService> ServiceHooks::SetAnalytics(std::shared_ptr<IAnalyticsService> service) {
    return analytics().Set(std::move(service));
}
std::shared_ptr<IAchievementsService> ServiceHooks::SetAchievements(std::shared_ptr<IAchievementsService> service) {
    return achievements().Set(std::move(service));
}
std::shared_ptr<INativeUtils> ServiceHooks::SetNative(std::shared_ptr<INativeUtils> service) {
    return native().Set(std::move(service));
}
std::shared_ptr<ISocialService> ServiceHooks::SetSocial(std::shared_ptr<ISocialService> service) {
    return social().Set(std::move(service));
}
std::shared_ptr<IWindowsService> ServiceHooks::SetWindows(std::shared_ptr<IWindowsService> service) {
    return windows().Set(std::move(service));
}

}  // namespace mz
