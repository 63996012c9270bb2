/*
 * Keeps the player's sign-in wish in MobilePrefs and runs service requests either at once or after
 * the next successful sign-in. Requests made while signed out pass through authenticate, which
 * queues them; OnSignInSucceeded empties the queue. Two flags shape how a failure is handled:
 * tryLogon_ swallows one, and trySilent_ allows one more attempt that is not silent.
 */
#include "services/GPSMgr.h"

#include <utility>

#include "data/MobilePrefs.h"
#include "foundation/EventManager.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"

namespace mz {
namespace {

void AnnounceSignIn() {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::GPS, true));
}

}  // namespace

GPSMgr::GPSMgr(std::shared_ptr<IGamesPlatform> platform) : platform_(std::move(platform)) {
    // Registered before SignIn, so a result that arrives at once is not missed.
    platform_->SetListener(this);
    if (MobilePrefs::Instance().GpsEnabled()) {
        tryLogon_ = true;
        platform_->SignIn(true);
    }
}

GPSMgr::~GPSMgr() {
    platform_->SetListener(nullptr);
}

bool GPSMgr::IsLoggedIn() {
    return platform_->IsSignedIn();
}

// Stores the wish first, because authenticate does nothing further without it.
void GPSMgr::LogIn() {
    trySilent_ = true;
    MobilePrefs::Instance().SetGpsEnabled(true);
    authenticate(nullptr);
}

void GPSMgr::LogOut() {
    platform_->SignOut();
    MobilePrefs::Instance().SetGpsEnabled(false);
}

void GPSMgr::ShowAchievements() {
    trySilent_ = true;
    MobilePrefs::Instance().SetGpsEnabled(true);
    if (IsLoggedIn())
        platform_->ShowAchievements();
    else
        authenticate([p = platform_] { p->ShowAchievements(); });
}

void GPSMgr::ShowLeaderboards() {
    trySilent_ = true;
    MobilePrefs::Instance().SetGpsEnabled(true);
    if (IsLoggedIn())
        platform_->ShowLeaderboards();
    else
        authenticate([p = platform_] { p->ShowLeaderboards(); });
}

// Unlike the Show methods, this does not switch the wish on; for a player who has opted out, the
// unlock stays queued.
void GPSMgr::SetAchievement(const std::string& id) {
    Utils::DebugLog("SetAchievement: %s", id);
    if (IsLoggedIn())
        platform_->UnlockAchievement(id);
    else
        authenticate([p = platform_, id] { p->UnlockAchievement(id); });
}

void GPSMgr::SetLeaderboardScore(const std::string& id, int score) {
    Utils::DebugLog("SetLeaderboardScore: %s, %d", id, score);
    if (IsLoggedIn())
        platform_->SubmitScore(id, score);
    else
        authenticate([p = platform_, id, score] { p->SubmitScore(id, score); });
}

void GPSMgr::FacebookLogin() {
    tryLogon_ = true;
}

void GPSMgr::authenticate(Operation operation) {
    if (operation) onAuthMethods_.push_back(std::move(operation));
    // Without the player's wish nothing starts; the operation waits for a later sign-in.
    if (!MobilePrefs::Instance().GpsEnabled()) return;
    platform_->SignIn(trySilent_);
}

void GPSMgr::OnSignInSucceeded(std::string_view text) {
    Utils::DebugLog("authenticationSucceededEvent: %s", text);
    // The queue is emptied before the operations run, so one that queues another does not change
    // the list being walked.
    std::vector<Operation> pending = std::exchange(onAuthMethods_, {});
    for (Operation& operation : pending) operation();
    MobilePrefs::Instance().SetGpsEnabled(true);
    AnnounceSignIn();
}

// After LogIn, the first failure clears trySilent_ and signs in again, this time not silently; a
// second failure ends at the last line and drops the wish. A failure with tryLogon_ set uses up
// that flag alone and leaves the wish and the queue as they are.
void GPSMgr::OnSignInFailed(std::string_view error) {
    Utils::DebugLog("authenticationFailedEvent: %s", error);
    if (tryLogon_) {
        tryLogon_ = false;
        return;
    }
    if (trySilent_) {
        trySilent_ = false;
        authenticate(nullptr);
        return;
    }
    MobilePrefs::Instance().SetGpsEnabled(false);
}

// Queued operations are kept and can still run at a later sign-in.
void GPSMgr::OnSignedOut() {
    Utils::DebugLog("userSignedOut");
    MobilePrefs::Instance().SetGpsEnabled(false);
    AnnounceSignIn();
}

}  // namespace mz
