/*
 * Gates interstitials by an occasion count and a clock, and passes rewarded videos between the
 * game and the ad network. A show resets both gates and books the next preload. ShowVideoAd and
 * the rewarded-video entries run start() first, so the network has the player's id before it is
 * used; completions return through the listener to the stored callback.
 */
#include "services/AdsMgr.h"

#include <string>
#include <utility>

#include "data/GameManager.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"

namespace mz {

AdsMgr::AdsMgr(std::shared_ptr<IAdNetwork> network) : network_(std::move(network)) {
    network_->SetListener(this);
}

AdsMgr::~AdsMgr() {
    network_->SetListener(nullptr);
}

// The custom id is the player's, whose profile is known only once the game runs: set on
// the first use rather than at installation.
void AdsMgr::start() {
    if (started_) return;
    started_ = true;
    setUserId(false);
}

// At a game's end player 42 is sent as "42D", otherwise as "42".
void AdsMgr::setUserId(bool gameEnd) {
    network_->SetCustomUserId(std::to_string(GameManager::Instance().UserId()) + (gameEnd ? "D" : ""));
}

bool AdsMgr::adsEnabled() {
    const GameDataStats& stats = GameManager::Instance().Stats();
    return stats.coinsBought <= 0 && stats.gemsBought <= 0;
}

void AdsMgr::ShowVideoAd() {
    start();
    // Counts every occasion, even one refused below. With interstitialAdsEveryGames at 3, a show
    // sets 3 and later occasions leave 2, 1 and 0, so the third may show again.
    --levelsSinceLastAd_;
    if (!adsEnabled()) return;
    const MenuServerParams params = GuiHooks::Params().Params();
    if (GameManager::Instance().Level() < params.interstitialAdsFromLevel) return;
    if (Utils::GetUnixTimestamp() - lastAdTime_ <= params.interstitialAdsMinTime || levelsSinceLastAd_ > 0) return;
    // With nothing cached the count and clock stay untouched, so the next occasion can try again.
    if (!network_->HasInterstitial()) {
        InitVideoAd();
        return;
    }
    setUserId(false);
    network_->ShowInterstitial();
    adWasShown();
}

void AdsMgr::adWasShown() {
    levelsSinceLastAd_ = GuiHooks::Params().Params().interstitialAdsEveryGames;
    lastAdTime_ = Utils::GetUnixTimestamp();
    // The weak reference lets a pending preload find the manager gone instead of keeping it alive.
    std::weak_ptr<AdsMgr> self = weak_from_this();
    ThreadsafeTimer::Instance()->Later(kNextInterstitialDelay, [self] {
        if (auto ads = self.lock()) ads->InitVideoAd();
    });
}

void AdsMgr::InitVideoAd() {
    network_->CacheInterstitial();
}

void AdsMgr::InitRewardedVideo() {
    start();
    network_->CacheRewardedVideo();
}

bool AdsMgr::IsRewardedVideoAvailable() {
    start();
    return network_->HasRewardedVideo();
}

bool AdsMgr::ShowRewardedVideo(RewardedVideoCallback callback, bool isGameEnd) {
    start();
    setUserId(isGameEnd);
    if (!network_->HasRewardedVideo()) {
        rewardedCallback_ = nullptr;
        network_->CacheRewardedVideo();
        return false;
    }
    // Stored before the show, so a completion reported from inside that call still finds it.
    rewardedCallback_ = std::move(callback);
    network_->ShowRewardedVideo();
    return true;
}

void AdsMgr::OnRewardedVideoCompleted() {
    // Once, for the video shown: a second report finds nothing to call.
    RewardedVideoCallback callback = std::exchange(rewardedCallback_, nullptr);
    if (callback) callback(true);
}

void AdsMgr::OnVideoWillDisplay() {
    Utils::DebugLog("Video will be displayed");
}

void AdsMgr::OnInterstitialDismissed() {
    Utils::DebugLog("Interstitial dismissed");
}

void AdsMgr::OnInterstitialLoadFailed(std::string_view errorKind) {
    Utils::DebugLog("Ad load error: %s", errorKind);
}

}  // namespace mz
