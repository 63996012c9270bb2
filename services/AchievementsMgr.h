#pragma once
// The one entry for achievement progress and leaderboard scores, under the game's own
// keys ("level_10", "powerups_100", "leaderboard_daily"), and for the games service's
// sign-in and screens. Each report goes to the games service of the store build: on the
// Amazon build to its manager with the key itself as the id and the progress in percent;
// on every other build to the Google manager with the key translated to that service's
// id (deployment settings), an achievement unlocked only when its goal is reached. When
// the build's manager is absent (the desktop) reports are dropped and IsAvailable is false.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/ServiceHooks.h"
#include "services/GPSMgr.h"
#include "services/GameCircleMgr.h"

namespace mz {

class AchievementsMgr : public IGamesService {
public:
    using Mapping = std::map<std::string, std::string, std::less<>>;

    // The Google build uses `gps` and the mappings, the Amazon build `circle`.
    AchievementsMgr(bool amazonBuild, std::shared_ptr<GPSMgr> gps, std::shared_ptr<GameCircleMgr> circle,
                    Mapping achievementMapping, Mapping leaderboardMapping);

    // "key=id" pairs separated by commas; blanks around either are dropped, a pair
    // without both halves is skipped.
    static Mapping ParseMapping(std::string_view text);

    void SetAchievementProgress(std::string_view ident, int current, int max) override;
    void SetLeaderboardScore(std::string_view key, int score) override;
    bool IsAvailable() override;
    bool IsLoggedIn() override;
    void LogIn() override;
    void LogOut() override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

    // The social login warns the Google manager before it takes the foreground.
    void FacebookLogin();

private:
    bool amazon_;
    std::shared_ptr<GPSMgr> gps_;
    std::shared_ptr<GameCircleMgr> circle_;
    Mapping achievementMapping_;
    Mapping leaderboardMapping_;
};

}  // namespace mz
