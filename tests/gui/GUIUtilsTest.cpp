// The menu flow functions: prompts offered at the right moments, the window that ends a
// game, the hub for the tutorial state, the wheel's clock, challenge lists and counters.

#include <gtest/gtest.h>

#include "data/Constants.h"
#include "data/GameDataWheel.h"
#include "data/MobilePrefs.h"
#include "engine/Browser.h"
#include "engine/toolkit/SpriteText.h"
#include "gui/GUIUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MenuFixture.h"

namespace mz {
namespace {

class GUIUtilsTest : public test::MenuFixture {
protected:
    void SetUp() override { Step(); }
    // Drops what was recorded so far and runs one frame, so the result holds only the events
    // delivered in that frame, in their order. Events triggered before the call are lost, and
    // windows.Of() afterwards describes the same frame.
    std::vector<std::string> Delivered() {
        windows.Clear();
        Step();
        return windows.Verbs();
    }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

// With the default thresholds the first game of a launch never asks; the second asks once.
TEST_F(GUIUtilsTest, RatePromptComesOnTheSecondGameOnceWhenAllowed) {
    // clang-format off
    struct Case { const char* name; int level; bool enabled; int lastAgo; std::vector<bool> games; };
    // The prompt needs level 5, the switch on and strictly more than 172800 s since the last one:
    // 172801 passes and 172800 does not. An age of kNow stores 0 as the last time, which stands
    // for never. In the first row game 1 is too early, game 2 asks, and games 3 and 4 stay quiet
    // because the launch has had its prompt.
    const Case cases[] = {
        {"allowed",                  5, true,  172801, {false, true, false, false}},
        {"level too low",            4, true,  172801, {false, false, false}},
        {"switched off",             9, false, 999999, {false, false, false}},
        {"postponed exactly 2 days", 5, true,  172800, {false, false}},
        {"never postponed",          5, true,  kNow,   {false, true}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each row is a launch of its own; without the reset, the game count and the prompt
        // already shown would carry over from the row before.
        GUIUtils::ResetForTesting();
        Gm().SetLevel(c.level);
        MobilePrefs::Instance().SetRatePopupEnabled(c.enabled);
        MobilePrefs::Instance().SetRatePopupLast(kNow - c.lastAgo);
        std::vector<bool> got;
        for (size_t i = 0; i < c.games.size(); ++i) got.push_back(GUIUtils::ShowRatePopup());
        EXPECT_EQ(got, c.games) << c.name;
        // Where the prompt is allowed it comes with the second game, so that entry tells whether
        // the dialog's event must be among those delivered.
        EXPECT_EQ(Has(Delivered(), "ModalRateDialog/Show"), c.games.size() > 1 && c.games[1]) << c.name;
    }
}

TEST_F(GUIUtilsTest, GamesFinishedWhileThePromptIsOffStillCount) {
    Gm().SetLevel(5);
    MobilePrefs::Instance().SetRatePopupEnabled(false);
    EXPECT_FALSE(GUIUtils::ShowRatePopup());
    EXPECT_FALSE(GUIUtils::ShowRatePopup());
    MobilePrefs::Instance().SetRatePopupEnabled(true);
    // The two refused calls have already moved the count on. If they did not count, this would be
    // the first game of the launch and be refused.
    EXPECT_TRUE(GUIUtils::ShowRatePopup()) << "the third game of the launch";
}

TEST_F(GUIUtilsTest, SocialOfferAboveLevelFourOncePerTwoDays) {
    // clang-format off
    struct Case { const char* name; int level; bool game; bool loggedIn; bool offered; bool network = true; };
    const Case cases[] = {
        {"level 4",        4, false, false, false},
        {"level 5",        5, false, false, true},
        {"in a game",      5, true,  false, false},
        {"already linked", 5, false, true,  false},
        {"no network",     5, false, false, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        Gm().SetLevel(c.level);
        GameUtils::SetGameActive(c.game);
        services.social->enabled = c.loggedIn;
        services.social->available = c.network;
        // A last offer at time 0 lies far more than two days back, so the outcome depends only on
        // the row's own conditions.
        MobilePrefs::Instance().SetLastSocialPopup(0);
        EXPECT_EQ(GUIUtils::ShowSocialPopup("Menu"), c.offered) << c.name;
        if (c.offered) {
            EXPECT_EQ(MobilePrefs::Instance().LastSocialPopup(), kNow);
            EXPECT_FALSE(GUIUtils::ShowSocialPopup("Menu")) << "not again within two days";
            // One second more than two days after the offer just recorded; the clock is set back
            // below because later rows expect kNow.
            clock.Set(kNow + 172801);
            EXPECT_TRUE(GUIUtils::ShowSocialPopup("Menu"));
            clock.Set(kNow);
        }
    }
    GameUtils::SetGameActive(false);
}

TEST_F(GUIUtilsTest, GameEndWindowByXpAndTutorialLevel) {
    // Level 1 needs the table's XP; the player has some already.
    Gm().SetXp(100);
    // The XP still missing for the next level. If the table asked for 500, this would be 400: a
    // result of 399 stays on the level and one of 400 reaches the next.
    const int need = GameUtils::GetLevelXp(Gm().Level()) - 100;
    // clang-format off
    struct Case { int levelId; int xp; const char* window; };
    // Reaching the next level decides first, so a tutorial game shows LevelUp as well; only below
    // that does the level id choose between the two end windows. The rows can share one value of
    // need because showing the window does not add the result's XP to the player.
    const Case cases[] = {
        {20001, need - 1, "GameEnded"},
        {20001, need,     "LevelUp"},
        {10001, need - 1, "GameEndedTutorial"},
        {10001, need + 5, "LevelUp"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A type local to the test is enough, as the function accepts a result with these fields.
        // It travels in a std::any, so the cast below must name exactly this type.
        struct Result {
            int levelId, xp;
        };
        GUIUtils::ShowGameEndWindow(Result{c.levelId, c.xp});
        const auto verbs = Delivered();
        ASSERT_EQ(verbs.size(), 2u);
        EXPECT_EQ(verbs[0], std::string(c.window) + "/Show") << c.levelId << " " << c.xp;
        EXPECT_EQ(verbs[1], "BlurCamera/Hide") << "the backdrop goes after the window is asked for";
        ASSERT_TRUE(windows.Of()[0].obj.has_value());
        EXPECT_EQ(std::any_cast<Result>(windows.Of()[0].obj).xp, c.xp) << "the result travels along";
    }
    // One report for each row: the tutorials hear of a finished game whichever window follows.
    EXPECT_EQ(gui.tutorials->gamesEnded.size(), 4u);
}

TEST_F(GUIUtilsTest, HubWindowFollowsTheTutorialState) {
    // clang-format off
    struct Case { std::vector<int> active; int lives; bool frenzyDone; const char* window; };
    // The rows give the order of the choices: the out-of-lives tutorial wins, but only with no
    // lives left; then comes the team battle; then the starter hub while the fish frenzy tutorial
    // is not done; else the normal hub. The second row shows that one life is enough to skip the
    // lives window.
    const Case cases[] = {
        {{Constants::TUTORIAL_OUT_OF_LIVES, Constants::TUTORIAL_TEAM_BATTLE}, 0, true, "LivesWindowTutorial"},
        {{Constants::TUTORIAL_OUT_OF_LIVES}, 1, true, "Tournaments"},
        {{Constants::TUTORIAL_TEAM_BATTLE}, 0, true, "TutorialSelectTeam"},
        {{}, 3, true, "Tournaments"},
        {{}, 3, false, "TournamentsStarter"},
    };
    // clang-format on
    for (const Case& c : cases) {
        gui.tutorials->active = c.active;
        Gm().SetLives(c.lives);
        if (c.frenzyDone) Gm().SetTutorialDone(Constants::TUTORIAL_FISH_FRENZY);
        windows.Clear();
        GUIUtils::ShowTournaments(true, true);
        ASSERT_EQ(windows.Of().size(), 1u) << "triggered at once";
        EXPECT_EQ(windows.Of()[0].name, c.window);
        if (std::string(c.window) == "Tournaments") {
            EXPECT_EQ(windows.Of()[0].param, 1);
        }
        if (std::string(c.window) == "TournamentsStarter") {
            EXPECT_FALSE(windows.Of()[0].animate);
        }
        // A tutorial marked as done stays so in the profile, and the last row needs one without
        // it, so each row ends with a fresh manager and profile.
        GameManager::ResetForTesting();
        GameData profile = GameData::Default();
        profile.isValid = true;
        Gm().Init(std::move(profile), AllTournamentsData());
    }
}

TEST_F(GUIUtilsTest, WheelOpensStrictlyAfterTheDelay) {
    // The argument picks the timestamp: false reads the usual one, true the one for the end of a
    // game. With a delay of 300 s, an age of 300 leaves 0 and is still closed, while 301 leaves -1
    // and is open.
    MobilePrefs::Instance().SetLastWheelTime(kNow - 300);
    MobilePrefs::Instance().SetLastWheelTimeGameEnd(kNow - 301);
    EXPECT_FALSE(GUIUtils::IsWheelAvailable(false)) << "exactly the delay";
    EXPECT_EQ(GUIUtils::TimeLeftToWheel(false), 0);
    EXPECT_TRUE(GUIUtils::IsWheelAvailable(true));
    EXPECT_EQ(GUIUtils::TimeLeftToWheel(true), -1);
    EXPECT_FALSE(GUIUtils::IsWheelEnabled()) << "no wheel record";
    // Enabled is a separate question from the clock: it needs a wheel record, here one that is not
    // done yet.
    auto wheel = std::make_shared<GameDataWheel>();
    wheel->isDone = false;
    Gm().SetWheel(wheel);
    EXPECT_TRUE(GUIUtils::IsWheelEnabled());
}

TEST_F(GUIUtilsTest, ChallengeListReplacesTheOldOneOnlyWhenItIsAList) {
    const size_t seeds = Gm().Challenges().size();
    ASSERT_GT(seeds, 0u);
    test::LogCapture log;
    // clang-format off
    struct Case { const char* text; bool taken; };
    // The accepted list has to stay last, because the refused rows expect the fixture's own
    // challenges to be still in place.
    const Case cases[] = {
        {"", false},
        {"[{}]", false},                        // shorter than 6 characters
        {"{\"challengeId\":\"a\"}", false},      // an object, not a list
        {"not json at all", false},
        {"[{\"challengeId\":\"a\"},{\"challengeId\":\"b\"}]", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(GUIUtils::UpdateChallengesString(c.text), c.taken) << c.text;
        EXPECT_EQ(Gm().Challenges().size(), c.taken ? 2u : seeds) << c.text;
    }
    // Only the object and the text that is not JSON warn; the empty and the too short reply are
    // turned down silently.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << "the two malformed replies";
    Step();
}

TEST_F(GUIUtilsTest, FailedChallengeReplyShowsTheTickerWithTheName) {
    GUIUtils::OnChallengeReply(Constants::RESULT_ERROR, "", "Anna");
    GUIUtils::OnChallengeReply(Constants::RESULT_ERROR, "", "");
    const auto verbs = Delivered();
    // The ticker's text travels in the event's category. An empty name is replaced by "Player", so
    // the sentence still reads well.
    ASSERT_EQ(windows.Of().size(), 2u);
    EXPECT_EQ(windows.Of()[0].category, "^1Anna^0 can't receive challenges right now.");
    EXPECT_EQ(windows.Of()[1].category, "^1Player^0 can't receive challenges right now.");
}

TEST_F(GUIUtilsTest, SentChallengeIsAddedInMemoryWithADayToRun) {
    const size_t before = Gm().Challenges().size();
    GUIUtils::SendChallenge(77, "", "Bo", 6, Constants::CHALLENGE_TYPE_SENT);
    ASSERT_EQ(Gm().Challenges().size(), before + 1);
    const auto& c = *Gm().Challenges().back();
    ASSERT_TRUE(c.challengeId.has_value());
    // The caller passes no id; the challenge gets a generated one of 32 characters.
    EXPECT_EQ(c.challengeId->size(), 32u);
    EXPECT_EQ(c.senderId, 77);
    EXPECT_EQ(c.validUntil, kNow + 86400);
}

TEST_F(GUIUtilsTest, StoreListingOpensInTheBrowserAsHttps) {
    std::vector<std::string> opened;
    auto previous = Browser::SetLauncher([&](const std::string&, const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The shipped store page with the shipped package id (the default build is the Google one).
    EXPECT_EQ(GUIUtils::GetAppStoreURL(), "https://play.google.com/store/apps/details?id=com.marlopzennik.game");
    GUIUtils::OpenAppStoreRate();
    EXPECT_FALSE(GUIUtils::OpenURL("http://plain.example/"));
    // Put back before the assertion that can end the test early; the launcher holds a reference to
    // the local list and must not outlive it.
    Browser::SetLauncher(previous);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], GUIUtils::GetAppStoreURL());
}

TEST_F(GUIUtilsTest, IntTextCountsUpLinearlyFromWhatItShows) {
    GameObject* o = Make("Counter");
    auto* text = o->AddComponent<SpriteText>();
    text->SetText("1,000");
    // No start value is passed: it is read from the shown text, thousands separator included.
    // Halfway from 1,000 to 2,000 the text must therefore say 1,500.
    GUIUtils::AnimateIntText(text, 2000, 1.0f, true);
    StepSeconds(0.5f);
    EXPECT_EQ(text->Text(), "1,500");
    // 1.1 s in total, past the duration of 1 s: the count stops on the target and does not run
    // beyond it.
    StepSeconds(0.6f);
    EXPECT_EQ(text->Text(), "2,000");
    // This variant takes its start value from the caller and shortens thousands, so 30000 ends as
    // 30k.
    GUIUtils::AnimateIntTextShort(text, 0, 30000, 1.0f);
    StepSeconds(1.1f);
    EXPECT_EQ(text->Text(), "30k");
}

}  // namespace
}  // namespace mz
