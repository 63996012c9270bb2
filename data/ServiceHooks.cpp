/*
 * Backs each service hook with one slot that lives for the rest of the program and answers with a
 * do-little default until another implementation is installed. An accessor and its setter reach
 * the same slot function, so whatever a setter installs is what the next accessor call returns.
 * The named analytics senders turn their arguments into ordered text pairs and pass them to the
 * virtual SendEventImpl, so an installed service receives them without overriding each sender.
 */
#include "data/ServiceHooks.h"

#include <memory>
#include <utility>

#include "data/Constants.h"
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
        // The sum is made unsigned because signed overflow is undefined: a last id of 41 gives 42,
        // and the largest 64-bit value wraps to the smallest.
        const std::int64_t id = static_cast<std::int64_t>(static_cast<std::uint64_t>(prefs.LastLocalHistoryId()) + 1u);
        // Stored before the action is looked at, so an action that is not kept in the history
        // still uses up its number and the next call gets a different one.
        prefs.SetLastLocalHistoryId(id);
        // Overwrites whatever id and time the caller filled in; data is this method's own copy, so
        // the caller's action keeps its values.
        data.id = id;
        data.timeParam1 = Utils::GetUnixTimestamp();
        // Must come after the id and time are set, since the history takes over the moved
        // contents. The return below uses the local id because data may be moved from by then.
        if (data.IsHistoryAction()) prefs.AddHistoryAction(std::make_shared<ActionData>(std::move(data)));
        return id;
    }
    void Synchronize() override { Utils::DebugLog("Synchronize: no sync client installed"); }
};

class DesktopAnalytics : public IAnalyticsService {
public:
    void EnsureStarted() override {}
    void SendEventImpl(std::string_view, Parameters) override {}
};

class DesktopGames : public IGamesService {
public:
    void SetAchievementProgress(std::string_view, int, int) override {}
    void SetLeaderboardScore(std::string_view, int) override {}
    bool IsAvailable() override { return false; }
    bool IsLoggedIn() override { return false; }
    void LogIn() override {}
    void LogOut() override {}
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}
};

class DesktopNative : public INativeUtils {
public:
    std::string GetLanguage() override { return T::DesktopLanguageCode(); }
    std::string GetReferrer() override { return "{}"; }
    // False means that no dialog was shown, not that the player chose no, so a caller must not
    // wait for an answer message.
    bool YesNoDialog(const std::string&, const std::string&, const std::string&) override { return false; }
    bool OkDialog(const std::string&, const std::string&) override { return false; }
};

class DesktopSocial : public ISocialService {
public:
    void InitSdk() override {}
    bool IsAvailable() override { return false; }
    bool IsFacebookEnabled() override { return false; }
    void InviteFriends() override {}
};

class DesktopWindows : public IWindowsService {
public:
    void ClearWindowsOpen() override {}
};

// The slot is a static inside the function, so it is built on first use and a hook called during
// another file's static initialisation still finds it ready. It has to be returned by reference: a
// setter working on a copy would leave the accessors unchanged. The slot functions below follow
// the same pattern.
ServiceSlot<IConnectionService, DesktopConnection>& connection() {
    static ServiceSlot<IConnectionService, DesktopConnection> slot;
    return slot;
}
ServiceSlot<IAnalyticsService, DesktopAnalytics>& analytics() {
    static ServiceSlot<IAnalyticsService, DesktopAnalytics> slot;
    return slot;
}
ServiceSlot<IGamesService, DesktopGames>& games() {
    static ServiceSlot<IGamesService, DesktopGames> slot;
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

std::string Decimal(int value) {
    return std::to_string(value);
}

// Every game but the daily tournament's counts as a challenge, tutorial and team games too.
std::string GameTypeName(int type) {
    return type == Constants::GAME_TYPE_DAILY ? "DailyTournament" : "Challenge";
}

}  // namespace

// The views are copied into strings here, so an implementation may keep the parameters after the
// caller's text is gone.
void IAnalyticsService::SendEventReferrer(std::string_view name, std::string_view referrer) {
    SendEventImpl(name, {{"ref", std::string(referrer)}});
}
void IAnalyticsService::SendEventParameter(std::string_view name, int param) {
    SendEventImpl(name, {{"param", Decimal(param)}});
}
void IAnalyticsService::CoinsSpent(std::string_view type, int amount) {
    SendEventImpl("CoinsSpent", {{"type", std::string(type)}, {"amount", Decimal(amount)}});
}
void IAnalyticsService::GemsSpent(std::string_view type, int amount) {
    SendEventImpl("GemsSpent", {{"type", std::string(type)}, {"amount", Decimal(amount)}});
}
void IAnalyticsService::PowerupBought(std::string_view powerupId) {
    SendEventImpl("PowerupBought", {{"id", std::string(powerupId)}});
}
// The key is "powerupId" here but "id" in PowerupBought; the keys are part of what is sent, so the
// two cannot be merged freely.
void IAnalyticsService::PowerupUsed(std::string_view powerupId) {
    SendEventImpl("PowerupUsed", {{"powerupId", std::string(powerupId)}});
}
void IAnalyticsService::TutorialDone(int id) {
    SendEventImpl("TutorialDone", {{"id", Decimal(id)}});
}
void IAnalyticsService::LevelUp(int levelId) {
    SendEventImpl("LevelUp", {{"id", Decimal(levelId)}});
}
// A daily game on level 12, number 3, with 2 power-ups sends type "DailyTournament", levelId "12",
// gameNumber "3", powerups "2", in that order.
void IAnalyticsService::GameStarted(int type, int levelId, int gameNumber, int powerups) {
    SendEventImpl("GameStarted", {{"type", GameTypeName(type)},
                                  {"levelId", Decimal(levelId)},
                                  {"gameNumber", Decimal(gameNumber)},
                                  {"powerups", Decimal(powerups)}});
}
// Repeats the fields of GameStarted in the same order and adds the score last; a change to the
// shared ones belongs in both.
void IAnalyticsService::GameFinished(int type, int levelId, int gameNumber, int powerups, int score) {
    SendEventImpl("GameFinished", {{"type", GameTypeName(type)},
                                   {"levelId", Decimal(levelId)},
                                   {"gameNumber", Decimal(gameNumber)},
                                   {"powerups", Decimal(powerups)},
                                   {"score", Decimal(score)}});
}

// The reference is good only while that service stays alive: once it is replaced and its last
// owner lets go, it dangles. Call the accessor anew rather than storing its result.
IConnectionService& ServiceHooks::Connection() {
    return connection().Get();
}
IAnalyticsService& ServiceHooks::Analytics() {
    return analytics().Get();
}
IGamesService& ServiceHooks::Games() {
    return games().Get();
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

// The slot takes over the passed reference and hands its old one to the caller; if the result is
// ignored, a service with no other owner is destroyed at once.
std::shared_ptr<IConnectionService> ServiceHooks::SetConnection(std::shared_ptr<IConnectionService> service) {
    return connection().Set(std::move(service));
}
std::shared_ptr<IAnalyticsService> ServiceHooks::SetAnalytics(std::shared_ptr<IAnalyticsService> service) {
    return analytics().Set(std::move(service));
}
std::shared_ptr<IGamesService> ServiceHooks::SetGames(std::shared_ptr<IGamesService> service) {
    return games().Set(std::move(service));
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
