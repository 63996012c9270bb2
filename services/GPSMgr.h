#pragma once
// The Google build's games-service manager: signs the player in (silently at start when
// the stored wish says so), shows the service's screens and sends unlocks and scores.
// What is asked for while signed out waits in memory as a pending operation and runs,
// in order, at the next successful sign-in. Sign-in changes are announced with the
// ValueUpdateEvent GPS.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/GamesPlatform.h"

namespace mz {

class GPSMgr : public IGamesPlatform::Listener {
public:
    using Operation = std::function<void()>;

    // Subscribes to the service; with the stored wish to be signed in, starts a silent
    // sign-in whose failure is ignored.
    explicit GPSMgr(std::shared_ptr<IGamesPlatform> platform);
    ~GPSMgr() override;
    GPSMgr(const GPSMgr&) = delete;
    GPSMgr& operator=(const GPSMgr&) = delete;

    bool IsLoggedIn();
    void LogIn();
    void LogOut();
    void ShowAchievements();
    void ShowLeaderboards();
    void SetAchievement(const std::string& id);
    void SetLeaderboardScore(const std::string& id, int score);
    // The social login takes the foreground: the next sign-in failure is ignored once.
    void FacebookLogin();

    std::size_t pendingOperations() const { return onAuthMethods_.size(); }

    void OnSignInSucceeded(std::string_view text) override;
    void OnSignInFailed(std::string_view error) override;
    void OnSignedOut() override;

private:
    void authenticate(Operation operation);

    std::shared_ptr<IGamesPlatform> platform_;
    std::vector<Operation> onAuthMethods_;
    bool trySilent_ = true;
    bool tryLogon_ = false;
};

}  // namespace mz
