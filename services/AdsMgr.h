#pragma once
// The advertising policy. Interstitials only for players who never bought coins or gems,
// from a server-tunable level on, at most every so many occasions and seconds (the
// thresholds read at the moment of use), at three kinds of occasion: the end of a game
// without another prompt, and quitting or restarting a game. Rewarded videos for the
// reward wheel, each with one callback that is called at most once, for the video shown.
//
// Installed behind GuiHooks::Ads() over the build's ad network; the counters live for
// the process, nothing is stored.

#include <memory>

#include "gui/GuiHooks.h"
#include "services/AdNetwork.h"

namespace mz {

class AdsMgr : public IAdsService, public IAdNetwork::Listener, public std::enable_shared_from_this<AdsMgr> {
public:
    explicit AdsMgr(std::shared_ptr<IAdNetwork> network);
    ~AdsMgr() override;
    AdsMgr(const AdsMgr&) = delete;
    AdsMgr& operator=(const AdsMgr&) = delete;

    // An interstitial occasion.
    void ShowVideoAd() override;
    void InitVideoAd();
    void InitRewardedVideo() override;
    bool IsRewardedVideoAvailable() override;
    // Shows a cached video and keeps `callback` for its completion (true); with none
    // cached, asks for one and drops the callback (false).
    bool ShowRewardedVideo(RewardedVideoCallback callback, bool isGameEnd) override;

    // The player never bought coins or gems.
    static bool adsEnabled();

    int lastAdTime() const { return lastAdTime_; }
    int levelsSinceLastAd() const { return levelsSinceLastAd_; }

    void OnRewardedVideoCompleted() override;
    void OnVideoWillDisplay() override;
    void OnInterstitialDismissed() override;
    void OnInterstitialLoadFailed(std::string_view errorKind) override;

    static constexpr float kNextInterstitialDelay = 5;  // s after a show

private:
    void start();
    void setUserId(bool gameEnd);
    void adWasShown();

    std::shared_ptr<IAdNetwork> network_;
    bool started_ = false;
    int lastAdTime_ = 0;
    int levelsSinceLastAd_ = 0;
    RewardedVideoCallback rewardedCallback_;
};

}  // namespace mz
