/*
 * Picks between the paired Android and Ios thresholds by a flag fixed at construction, and
 * shortens two delays for debug builds.
 */
#include "net/SyncServerParameters.h"

#include "data/Constants.h"

namespace mz {

SyncServerParameters::SyncServerParameters(bool isDebug, int androidVersion)
    : googleBuild_(androidVersion == Constants::ANDROID_VERSION_GOOGLE) {
    // The in-class defaults are already in place here, so these two assignments replace 172800 and
    // 300.
    if (isDebug) {
        showRateDelay = 10;
        wheelDelayTime = 60;
    }
}

int SyncServerParameters::InterstitialAdsFromLevel() const {
    return googleBuild_ ? interstitialAdsFromLevelAndroid : interstitialAdsFromLevelIos;
}
int SyncServerParameters::InterstitialAdsEveryGames() const {
    return googleBuild_ ? interstitialAdsEveryGamesAndroid : interstitialAdsEveryGamesIos;
}
// With the defaults, 240 on a Google build and 300 elsewhere.
int SyncServerParameters::InterstitialAdsMinTime() const {
    return googleBuild_ ? interstitialAdsMinTimeAndroid : interstitialAdsMinTimeIos;
}

int SyncServerParameters::getVariantValue(const std::vector<int>& values) const {
    return values.empty() ? 0 : values.front();
}

}  // namespace mz
