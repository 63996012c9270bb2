#pragma once
// The advertising network the ad policy (AdsMgr) runs on: it caches, checks and shows
// interstitials and rewarded videos at its default location and reports back through
// the listener, on the main thread. The desktop has no ad network: its implementation
// never has an ad (DesktopAdNetwork in ServicesComponents.cpp).

#include <string>
#include <string_view>

namespace mz {

class IAdNetwork {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnRewardedVideoCompleted() = 0;
        virtual void OnVideoWillDisplay() = 0;
        virtual void OnInterstitialDismissed() = 0;
        virtual void OnInterstitialLoadFailed(std::string_view errorKind) = 0;
    };

    virtual ~IAdNetwork() = default;
    // Null stops the reports.
    virtual void SetListener(Listener* listener) = 0;
    virtual void SetCustomUserId(const std::string& id) = 0;
    virtual void CacheInterstitial() = 0;
    virtual bool HasInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void CacheRewardedVideo() = 0;
    virtual bool HasRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
};

}  // namespace mz
