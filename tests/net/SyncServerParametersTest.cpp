/*
 * Checks the numbers SyncServerParameters answers straight after construction, with nothing else
 * applied to it. Each VariantCase row supplies a debug flag and an Android version to one run of
 * the parameterised test. In the rows the interval and minimum time of the ads follow the version,
 * while the rate and wheel delays follow the debug flag. A separate test covers the choice of a
 * value from a list.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "data/Constants.h"
#include "net/SyncServerParameters.h"

namespace mz {
namespace {

struct VariantCase {
    const char* name;
    bool debug;
    int androidVersion;
    int adsFromLevel, adsEveryGames, adsMinTime, rateDelay, wheelDelay;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its name, not its
// raw bytes.
void PrintTo(const VariantCase& c, std::ostream* out) {
    *out << c.name;
}

class SyncServerParametersVariant : public testing::TestWithParam<VariantCase> {};

TEST_P(SyncServerParametersVariant, BuildChoosesTheValuesInForce) {
    const VariantCase& c = GetParam();
    const SyncServerParameters p(c.debug, c.androidVersion);
    EXPECT_EQ(p.InterstitialAdsFromLevel(), c.adsFromLevel);
    EXPECT_EQ(p.InterstitialAdsEveryGames(), c.adsEveryGames);
    EXPECT_EQ(p.InterstitialAdsMinTime(), c.adsMinTime);
    EXPECT_EQ(p.ShowRateDelay(), c.rateDelay);
    EXPECT_EQ(p.WheelDelayTime(), c.wheelDelay);
    // The remaining values are literals because no row varies them.
    EXPECT_EQ(p.OpenSocialWindowFromLevel(), 4);
    EXPECT_EQ(p.OpenSocialWindowMinTime(), 172800);
    EXPECT_EQ(p.ShowRateFromLevel(), 5);
    EXPECT_EQ(p.ShowRateLevelsWonSession(), 2);
    EXPECT_EQ(p.NotificationsMinTime(), 86400);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Builds, SyncServerParametersVariant, testing::Values(
    VariantCase{"GoogleRelease", false, Constants::ANDROID_VERSION_GOOGLE, 4, 3, 240, 172800, 300},
    VariantCase{"GoogleDebug", true, Constants::ANDROID_VERSION_GOOGLE, 4, 3, 240, 10, 60},
    VariantCase{"AmazonRelease", false, Constants::ANDROID_VERSION_AMAZON, 4, 4, 300, 172800, 300},
    VariantCase{"AmazonDebug", true, Constants::ANDROID_VERSION_AMAZON, 4, 4, 300, 10, 60}),
    [](const testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(SyncServerParameters, VariantValueIsTheFirstOfTheList) {
    const SyncServerParameters p;
    EXPECT_EQ(p.getVariantValue({7, 3}), 7);
    // An empty list has no first element, so the answer falls back to 0.
    EXPECT_EQ(p.getVariantValue({}), 0);
}

}  // namespace
}  // namespace mz
