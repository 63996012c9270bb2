#pragma once
// Thresholds that pace the game's interruptions (interstitial ads, the social-connect
// offer, the rate prompt, the reward wheel's cooldown). The sync client owns the one
// record; no server message fills it yet, so the built-in defaults are in force, and
// every reader goes through the client's record so a later server copy changes them in
// one place.

#include <vector>

#include "data/BuildInfo.h"

namespace mz {

class SyncServerParameters {
public:
    int interstitialAdsFromLevelIos = 4;       // player level
    int interstitialAdsEveryGamesIos = 4;      // games
    int interstitialAdsMinTimeIos = 300;       // s
    int interstitialAdsFromLevelAndroid = 4;   // player level
    int interstitialAdsEveryGamesAndroid = 3;  // games
    int interstitialAdsMinTimeAndroid = 240;   // s
    int openSocialWindowFromLevel = 4;         // player level
    int openSocialWindowMinTime = 172800;      // s (2 days)
    int showRateFromLevel = 5;                 // player level
    int showRateDelay = 172800;                // s; 10 in a debug build
    int showRateLevelsWonSession = 2;          // games finished in this run
    int notificationsMinTime = 86400;          // s (1 day)
    int wheelDelayTime = 300;                  // s; 60 in a debug build

    // The build's flags by default; tests pass the other variants.
    explicit SyncServerParameters(bool isDebug = BuildInfo::IS_DEBUG, int androidVersion = BuildInfo::ANDROID_VERSION);

    // The Google Play build reads the values ending in Android, every other build
    // (the Amazon one included) those ending in Ios.
    int InterstitialAdsFromLevel() const;
    int InterstitialAdsEveryGames() const;
    int InterstitialAdsMinTime() const;
    int OpenSocialWindowFromLevel() const { return openSocialWindowFromLevel; }
    int OpenSocialWindowMinTime() const { return openSocialWindowMinTime; }
    int ShowRateFromLevel() const { return showRateFromLevel; }
    int ShowRateDelay() const { return showRateDelay; }
    int ShowRateLevelsWonSession() const { return showRateLevelsWonSession; }
    int NotificationsMinTime() const { return notificationsMinTime; }
    int WheelDelayTime() const { return wheelDelayTime; }

    // The list's first element; 0 for an empty list.
    int getVariantValue(const std::vector<int>& values) const;

private:
    bool googleBuild_;
};

}  // namespace mz
