/*
 * Passes achievement, leaderboard and login calls to one of two services, chosen by the build
 * flag: GameCircleMgr on an Amazon build, GPSMgr otherwise. Either pointer may be null; calls then
 * do nothing and queries answer false. GameCircleMgr gets the game's own identifiers, while those
 * for GPSMgr are translated through the two mappings.
 */
#include "services/AchievementsMgr.h"

#include <utility>

namespace mz {
namespace {

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

AchievementsMgr::AchievementsMgr(bool amazonBuild, std::shared_ptr<GPSMgr> gps, std::shared_ptr<GameCircleMgr> circle,
                                 Mapping achievementMapping, Mapping leaderboardMapping)
    : amazon_(amazonBuild),
      gps_(std::move(gps)),
      circle_(std::move(circle)),
      achievementMapping_(std::move(achievementMapping)),
      leaderboardMapping_(std::move(leaderboardMapping)) {}

// Reads comma-separated pairs: "a=1, b = 2" maps a to 1 and b to 2. Pairs without '=' or with an
// empty side are skipped.
AchievementsMgr::Mapping AchievementsMgr::ParseMapping(std::string_view text) {
    Mapping mapping;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view pair = text.substr(0, comma);
        // Without a further comma the rest becomes empty, which ends the loop.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = Trim(pair.substr(0, equals)), id = Trim(pair.substr(equals + 1));
        // emplace does not overwrite, so the first of two equal keys stays.
        if (!key.empty() && !id.empty()) mapping.emplace(std::string(key), std::string(id));
    }
    return mapping;
}

void AchievementsMgr::SetAchievementProgress(std::string_view ident, int current, int max) {
    if (amazon_) {
        if (circle_) circle_->SetAchievementProgress(std::string(ident), current, max);
        return;
    }
    // Partial progress is not sent to this service: 4 of 5 is dropped, 5 of 5 sets the
    // achievement. An identifier with no mapping is dropped silently.
    if (!gps_ || current < max) return;
    if (auto it = achievementMapping_.find(ident); it != achievementMapping_.end()) gps_->SetAchievement(it->second);
}

void AchievementsMgr::SetLeaderboardScore(std::string_view key, int score) {
    if (amazon_) {
        if (circle_) circle_->SetLeaderboardScore(std::string(key), score);
        return;
    }
    if (!gps_) return;
    if (auto it = leaderboardMapping_.find(key); it != leaderboardMapping_.end())
        gps_->SetLeaderboardScore(it->second, score);
}

// Tells only whether the build's service object exists; IsLoggedIn also asks the service.
bool AchievementsMgr::IsAvailable() {
    return amazon_ ? circle_ != nullptr : gps_ != nullptr;
}

bool AchievementsMgr::IsLoggedIn() {
    if (amazon_) return circle_ && circle_->IsLoggedIn();
    return gps_ && gps_->IsLoggedIn();
}

void AchievementsMgr::LogIn() {
    if (amazon_ && circle_) circle_->LogIn();
    if (!amazon_ && gps_) gps_->LogIn();
}

void AchievementsMgr::LogOut() {
    if (amazon_ && circle_) circle_->LogOut();
    if (!amazon_ && gps_) gps_->LogOut();
}

void AchievementsMgr::ShowAchievements() {
    if (amazon_ && circle_) circle_->ShowAchievements();
    if (!amazon_ && gps_) gps_->ShowAchievements();
}

void AchievementsMgr::ShowLeaderboards() {
    if (amazon_ && circle_) circle_->ShowLeaderboards();
    if (!amazon_ && gps_) gps_->ShowLeaderboards();
}

void AchievementsMgr::FacebookLogin() {
    // Does nothing on an Amazon build, even if a GPSMgr was supplied.
    if (!amazon_ && gps_) gps_->FacebookLogin();
}

}  // namespace mz
