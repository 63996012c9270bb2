/*
 * Forwards achievement progress and scores to the games platform, holding them back while the
 * player is signed out. OnReady and OnNotReady keep isReady_ current, and authenticate queues an
 * operation only while it is true. The queue runs when OnSignedInStateChanged reports a sign-in,
 * not when the service becomes ready.
 */
#include "services/GameCircleMgr.h"

#include <algorithm>
#include <utility>

#include "foundation/EventManager.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"

namespace mz {

GameCircleMgr::GameCircleMgr(std::shared_ptr<IGamesPlatform> platform) : platform_(std::move(platform)) {
    Utils::DebugLog("Initializing GameCircleMgr");
    // Set before Initialise, so callbacks made during it reach this object.
    platform_->SetListener(this);
    platform_->Initialise(true, true, false);
}

GameCircleMgr::~GameCircleMgr() {
    platform_->SetListener(nullptr);
}

bool GameCircleMgr::IsLoggedIn() {
    const bool signedIn = platform_->IsSignedIn();
    Utils::DebugLog("IsLoggedIn: %b", signedIn);
    return signedIn;
}

// For a signed-in player this opens the achievements, which is why ShowAchievements can simply
// call it.
void GameCircleMgr::LogIn() {
    if (IsLoggedIn())
        platform_->ShowAchievements();
    else
        platform_->ShowSignInPage();
}

void GameCircleMgr::ShowAchievements() {
    LogIn();
}

void GameCircleMgr::ShowLeaderboards() {
    if (IsLoggedIn())
        platform_->ShowLeaderboards();
    else
        platform_->ShowSignInPage();
}

// 3 of 4 gives 75, 5 of 4 is cut from 125 to 100, and a negative count gives 0. A max of 0 gives 0
// instead of dividing by zero.
float GameCircleMgr::Percent(int current, int max) {
    const float percent = max != 0 ? static_cast<float>(current) / static_cast<float>(max) * 100.0f : 0.0f;
    return std::clamp(percent, 0.0f, 100.0f);
}

void GameCircleMgr::SetAchievementProgress(const std::string& id, int current, int max) {
    const float percent = Percent(current, max);
    Utils::DebugLog("SetAchievementProgress: %s, %.2f", id, percent);
    // The percentage is worked out before this point, so a queued report sends the value from the
    // time of the call, not from the time of sign-in.
    if (IsLoggedIn())
        platform_->ReportProgress(id, percent);
    else
        authenticate([p = platform_, id, percent] { p->ReportProgress(id, percent); });
}

void GameCircleMgr::SetLeaderboardScore(const std::string& id, int score) {
    Utils::DebugLog("SetLeaderboardScore: %s, %d", id, score);
    if (IsLoggedIn())
        platform_->SubmitScore(id, score);
    else
        authenticate([p = platform_, id, score] { p->SubmitScore(id, score); });
}

// Being signed out and being not ready differ: when ready, the operation is stored and Initialise
// is called again to bring about a sign-in.
void GameCircleMgr::authenticate(Operation operation) {
    if (!isReady_) return;  // dropped with its operation
    if (operation) onAuthMethods_.push_back(std::move(operation));
    Utils::DebugLog("Authenticating GameCircleMgr...");
    platform_->Initialise(true, true, false);
}

void GameCircleMgr::OnReady() {
    Utils::DebugLog("GameCircle ready");
    isReady_ = true;
}

void GameCircleMgr::OnNotReady(std::string_view error) {
    Utils::DebugLog("GameCircle not ready: %s", error);
    isReady_ = false;
}

void GameCircleMgr::OnSignedInStateChanged(bool signedIn) {
    Utils::DebugLog("GameCircleMgr: onSignedInStateChanged %b", signedIn);
    // Signing out leaves the queue alone and sends no event.
    if (!signedIn) return;
    // Swapped out first, so operations queued while these run go into a fresh list and wait for
    // the next sign-in.
    std::vector<Operation> pending = std::exchange(onAuthMethods_, {});
    for (Operation& operation : pending) operation();
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::GPS, true));
}

}  // namespace mz
