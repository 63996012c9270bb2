#pragma once
// The Amazon build's games-service manager: the game's keys are the service's ids and
// progress is reported in percent. Operations asked for while signed out wait for the
// next sign-in; while the service has reported itself not ready they are dropped. It has
// no sign-out of its own: signing in while signed in shows the achievements overlay.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/GamesPlatform.h"

namespace mz {

class GameCircleMgr : public IGamesPlatform::Listener {
public:
    using Operation = std::function<void()>;

    // Subscribes to the service and initialises it (leaderboards and achievements on,
    // cloud saves off).
    explicit GameCircleMgr(std::shared_ptr<IGamesPlatform> platform);
    ~GameCircleMgr() override;
    GameCircleMgr(const GameCircleMgr&) = delete;
    GameCircleMgr& operator=(const GameCircleMgr&) = delete;

    bool IsLoggedIn();
    void LogIn();
    void LogOut() {}
    void ShowAchievements();
    void ShowLeaderboards();
    void SetAchievementProgress(const std::string& id, int current, int max);
    void SetLeaderboardScore(const std::string& id, int score);

    // current / max in percent, within 0..100.
    static float Percent(int current, int max);
    std::size_t pendingOperations() const { return onAuthMethods_.size(); }

    void OnReady() override;
    void OnNotReady(std::string_view error) override;
    void OnSignedInStateChanged(bool signedIn) override;

private:
    void authenticate(Operation operation);

    std::shared_ptr<IGamesPlatform> platform_;
    std::vector<Operation> onAuthMethods_;
    bool isReady_ = true;
};

}  // namespace mz
