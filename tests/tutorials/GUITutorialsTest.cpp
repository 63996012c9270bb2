// The tutorial table and its dispatcher: which tutorials a profile has active, the order
// every hook visits them in, that a tutorial opened during a dispatch hears first of the
// next hook, and that marking a tutorial done reports it once.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/World.h"
#include "tests/support/FakeServices.h"
#include "tutorials/GUITutorialBase.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/GUITutorials.h"

namespace mz::test {
namespace {

class Tutorials : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};
    StoreSandbox store;
    FakeServices services;

    Tutorials() {
        GameManager::ResetForTesting();
        GameUtils::ResetForTesting();
        GameData profile = GameData::Default();
        profile.isValid = true;
        GameManager::Instance().Init(std::move(profile), AllTournamentsData());
        GUITutorials::Reset();
    }
    ~Tutorials() override { GUITutorials::Reset(); }

    GameManager& Gm() { return GameManager::Instance(); }
    void Done(std::initializer_list<int> ids) {
        for (int id : ids) Gm().SetTutorialDone(id);
    }
    std::set<int> Active() {
        std::set<int> out;
        for (const GUITutorialData* row : GUITutorials::Instance().GetActiveTutorials()) out.insert(row->tutorialId);
        return out;
    }
    std::vector<ActionData> Actions(int code) const {
        std::vector<ActionData> out;
        for (const ActionData& a : services.connection->queued)
            if (a.action == code) out.push_back(a);
        return out;
    }
};

TEST_F(Tutorials, TheActivationRuleOverProfiles) {
    const int potionLevel = GameUtils::GetPowerup(Constants::POWERUP_POTION)->unlockLevel;
    const int lightningLevel = GameUtils::GetPowerup(Constants::POWERUP_LIGHTNING)->unlockLevel;
    struct Case {
        const char* what;
        int level;
        std::vector<int> done;
        std::set<int> active;
    };
    const Case cases[] = {
        {"a new profile", 1, {}, {1, 6}},
        {"the first game done", 1, {1}, {2, 6}},
        {"frenzy done", 1, {1, 2}, {4, 6}},
        {"the hub's tutorial done, below the potion's level", potionLevel - 1, {1, 2, 4, 6}, {}},
        {"the potion at its level", potionLevel, {1, 2, 4, 6}, {10}},
        {"the challenges at level 3 whatever else", 3, {}, {1, 6, 13}},
        {"the potion done below the lightning's level", lightningLevel - 1, {1, 2, 4, 6, 10}, {7}},
        {"the potion done at the lightning's level", lightningLevel, {1, 2, 4, 6, 10}, {7, 11, 13}},
        {"the team battle at level 4 once the challenges are done", 4, {1, 2, 4, 6, 10, 7, 11, 13}, {8, 15, 12}},
        {"the team battle not at level 3", 3, {13}, {1, 6}},
        {"everything done", 30, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::ResetForTesting();
        GameData profile = GameData::Default();
        profile.isValid = true;
        profile.level = c.level;
        profile.tutorialsDone = c.done;
        Gm().Init(std::move(profile), AllTournamentsData());
        EXPECT_EQ(Active(), c.active);
        for (int id : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16})
            EXPECT_EQ(GUITutorials::Instance().IsTutorialActive(id), c.active.count(id) > 0) << id;
    }
    // Ids outside the table name no tutorial.
    for (int id : {0, 3, 14, 17, -1}) EXPECT_FALSE(GUITutorials::Instance().IsTutorialActive(id)) << id;
    EXPECT_EQ(GUITutorials::Instance().GetTutorial(3), nullptr);
}

TEST_F(Tutorials, MarkingAPrerequisiteDoneOpensTheNextAtOnce) {
    EXPECT_FALSE(GUITutorials::Instance().IsTutorialActive(2));
    Done({1});
    EXPECT_TRUE(GUITutorials::Instance().IsTutorialActive(2));
    EXPECT_FALSE(GUITutorials::Instance().IsTutorialActive(1));
}

TEST_F(Tutorials, TheTableIsInDispatchOrder) {
    std::vector<int> order;
    for (const GUITutorialData& row : GUITutorials::Instance().Rows()) {
        order.push_back(row.tutorialId);
        EXPECT_EQ(row.tutorial->tutorialId, row.tutorialId);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 6, 2, 4, 10, 7, 13, 11, 15, 8, 12, 16, 5, 9}));
    for (auto [id, powerup] : {std::pair{10, 3}, {11, 4}, {12, 5}, {5, 1}, {9, 2}})
        EXPECT_EQ(GUITutorials::Instance().GetTutorial(id)->fromLevel, GameUtils::GetPowerup(powerup)->unlockLevel);
}

TEST_F(Tutorials, ASuccessorIsDeafToTheHookThatOpenedIt) {
    // The first game ends on its level: 1 is done, 2 opens, and hears nothing of this end
    // (its own end would mark it done too).
    GameBoard::GameResult first;
    first.levelId = Constants::TUTORIAL_FIRST_GAME_LEVEL_ID;
    GUITutorialCont::OnGameEnded(first);
    EXPECT_TRUE(Gm().IsTutorialDone(1));
    EXPECT_FALSE(Gm().IsTutorialDone(2));
    EXPECT_TRUE(GUITutorials::Instance().IsTutorialActive(2));

    // The frenzy's own end marks it; a game on another level marks nothing.
    GameBoard::GameResult other;
    other.levelId = 20001;
    GUITutorialCont::OnGameEnded(other);
    EXPECT_FALSE(Gm().IsTutorialDone(2));
    GameBoard::GameResult frenzy;
    frenzy.levelId = Constants::TUTORIAL_FISH_FRENZY_GAME_LEVEL_ID;
    GUITutorialCont::OnGameEnded(frenzy);
    EXPECT_TRUE(Gm().IsTutorialDone(2));

    // The refill of the lives window: 6 done; the hub's play press ends 4 in the same
    // dispatch, and 10 (its successor) does not hear that press.
    GUITutorialCont::OnButtonClick("TutorialLivesRefilled", 0);
    EXPECT_TRUE(Gm().IsTutorialDone(6));
    Gm().SetLevel(GameUtils::GetPowerup(Constants::POWERUP_POTION)->unlockLevel);
    GUITutorialCont::OnButtonClick("StartGame", 0);
    EXPECT_TRUE(Gm().IsTutorialDone(4));
    EXPECT_TRUE(GUITutorials::Instance().IsTutorialActive(10));
    EXPECT_FALSE(Gm().IsTutorialDone(10));
}

TEST_F(Tutorials, EveryDoneIsReportedOnceToTheServerAndTheAnalytics) {
    Done({1});
    Done({1});
    GameBoard::GameResult first;
    first.levelId = Constants::TUTORIAL_FIRST_GAME_LEVEL_ID;
    GUITutorialCont::OnGameEnded(first);  // 1 is done: its script is not called again
    ASSERT_EQ(Actions(Constants::ACTION_TUTORIAL_DONE).size(), 1u);
    EXPECT_EQ(Actions(Constants::ACTION_TUTORIAL_DONE)[0].intParam1, 1);
    EXPECT_EQ(services.analytics->Names(), (std::vector<std::string>{"TutorialDone"}));
}

// A script that records the hooks it gets, to see the dispatch order.
class Recorder : public GUITutorialBase {
public:
    Recorder(int id, std::vector<int>& log) : GUITutorialBase(id), log_(log) {}

protected:
    void onButtonClick(const std::string&, int) override { log_.push_back(tutorialId); }

private:
    std::vector<int>& log_;
};

TEST_F(Tutorials, AnInactiveScriptsHooksStopAtTheBase) {
    std::vector<int> log;
    auto active = std::make_shared<Recorder>(1, log);
    auto done = std::make_shared<Recorder>(2, log);  // its prerequisite 1 is not done
    active->OnButtonClick("x", 0);
    done->OnButtonClick("x", 0);
    EXPECT_EQ(log, (std::vector<int>{1}));
    Done({1, 2});
    active->OnButtonClick("x", 0);
    done->OnButtonClick("x", 0);
    EXPECT_EQ(log, (std::vector<int>{1}));
}

}  // namespace
}  // namespace mz::test
