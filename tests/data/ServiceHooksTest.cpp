/*
 * Checks the replaceable services behind ServiceHooks: a setter installs one, the matching
 * accessor reaches it, and null brings the default back. The installed services outlive a single
 * test, so a test that installs one has to take it out again. The last test runs the default
 * connection against a sandboxed store and a fixed clock, then reads back what a restart leaves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "data/ActionData.h"
#include "data/Constants.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "foundation/T.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/FakeServices.h"

namespace mz {
namespace {

TEST(ServiceHooks, InstalledServiceIsUsedUntilNullRestoresTheDefault) {
    auto fake = std::make_shared<test::FakeNative>();
    fake->language = "cs";
    // The setter returns the service it replaces. Null means the default was in place, so this
    // also fails if an earlier test left a fake installed.
    EXPECT_EQ(ServiceHooks::SetNative(fake), nullptr);
    EXPECT_EQ(ServiceHooks::Native().GetLanguage(), "cs");
    EXPECT_EQ(fake->calls, 1);
    EXPECT_EQ(ServiceHooks::SetNative(nullptr), fake);
    EXPECT_EQ(ServiceHooks::Native().GetLanguage(), T::DesktopLanguageCode());
    EXPECT_EQ(fake->calls, 1);
}

TEST(ServiceHooks, DesktopLanguageComesFromTheLocale) {
    test::EnvOverride all("LC_ALL", "de_AT.UTF-8");
    EXPECT_EQ(ServiceHooks::Native().GetLanguage(), "de_AT");
}

TEST(ServiceHooks, FakeServicesPutThePreviousServicesBack) {
    auto outer = std::make_shared<test::FakeGames>();
    ServiceHooks::SetGames(outer);
    {
        test::FakeServices services;
        ServiceHooks::Games().SetAchievementProgress("k", 1, 2);
        EXPECT_EQ(services.games->reported.size(), 1u);
    }
    ServiceHooks::Games().SetAchievementProgress("k", 3, 4);
    // Comparing the whole list shows that the call with 1, 2 went to the inner fake alone.
    EXPECT_EQ(outer->reported, (std::vector<test::FakeGames::Progress>{{"k", 3, 4}}));
    ServiceHooks::SetGames(nullptr);
}

// Without a sync client, queued actions get stored ids and times, and history
// actions wait in the stored history for the next synchronisation.
TEST(ServiceHooks, DesktopConnectionKeepsHistoryActionsForALaterSynchronisation) {
    test::FixedClock clock(1700000000);
    test::StoreSandbox sandbox;
    ActionData tutorial;
    tutorial.action = Constants::ACTION_TUTORIAL_DONE;
    tutorial.intParam1 = 4;
    ActionData refresh;
    refresh.action = Constants::ACTION_REFRESH_MESSAGES;

    // Both actions draw on one id counter. The refresh takes 3 without entering the history, hence
    // a last id of 3 beside a single entry below.
    EXPECT_EQ(ServiceHooks::Connection().QueueAction(tutorial), 2);
    EXPECT_EQ(ServiceHooks::Connection().QueueAction(refresh), 3);
    ServiceHooks::Connection().Synchronize();

    sandbox.Restart();
    MobilePrefs& prefs = MobilePrefs::Instance();
    EXPECT_EQ(prefs.LastLocalHistoryId(), 3);
    ASSERT_EQ(prefs.LocalHistory().size(), 1u);
    EXPECT_EQ(prefs.LocalHistory()[0]->Serialize(), R"({"id":2,"action":107,"timeParam1":1700000000,"intParam1":4})");
}

}  // namespace
}  // namespace mz
