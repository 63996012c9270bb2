// The team selection window of the team-battle tutorial, in the menu scene: the choice is
// reported (action 117), stored, sent to the analytics as "red" or "blue", ends the
// tutorial and opens the hub on its team tab; a second press reports nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/Constants.h"
#include "data/GameManager.h"
#include "engine/render/Camera.h"
#include "gui/GUIUtils.h"
#include "tests/support/ScreenBox.h"
#include "tests/tutorials/TutorialSandbox.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/TutorialCreature.h"
#include "tutorials/TutorialSelectTeam.h"

namespace mz::test {
namespace {

class SelectTeam : public TutorialSandbox, public ::testing::WithParamInterface<int> {
protected:
    // A player past the first tutorials and the challenges' at the team battle's level, in
    // the menu.
    SelectTeam() { firstStart = false; }
    void Prepare(GameData& profile) override {
        profile.tutorialsDone = {Constants::TUTORIAL_FIRST_GAME, Constants::TUTORIAL_FISH_FRENZY,
                                 Constants::TUTORIAL_TOURNAMENTS_WINDOW, Constants::TUTORIAL_CHALLENGES,
                                 Constants::TUTORIAL_OUT_OF_LIVES};
        profile.level = Constants::TEAM_BATTLE_FROM_LEVEL;
    }
    void SetUp() override {
        TutorialSandbox::SetUp();
        window = Find("TutorialSelectTeam")->GetComponent<TutorialSelectTeam>();
    }
    TutorialSelectTeam* window = nullptr;
};

class SelectTeamWindow : public SelectTeam {};

TEST_P(SelectTeam, TheChoiceIsReportedStoredAndEndsTheTutorialOnce) {
    const int team = GetParam();
    const char* button = team == Constants::TEAM_BATTLE_TEAM_RED ? "TutorialSelectTeam/Cont/Red/Join"
                                                                 : "TutorialSelectTeam/Cont/Blue/Join";
    ASSERT_NE(window, nullptr);
    GUIUtils::ShowTournaments(false, false);
    StepSeconds(1);
    ASSERT_TRUE(window->IsShown());
    Draw("shown");
    std::string title = TextOf("TutorialSelectTeam/Cont/Title");  // wrapped to the window's lines
    std::replace(title.begin(), title.end(), '\n', ' ');
    EXPECT_NE(title.find("Pledge your allegiance to ^1Team Red^0 or ^1Team Blue^0!"), std::string::npos) << title;
    const int before = static_cast<int>(Actions(Constants::ACTION_SELECT_TEAM_BATTLE_TEAM).size());

    Click(std::string(kWindows) + button);
    Click(std::string(kWindows) + "TutorialSelectTeam/Cont/Red/Join");  // a quick second press
    Step(2);
    const auto sent = Actions(Constants::ACTION_SELECT_TEAM_BATTLE_TEAM);
    ASSERT_EQ(static_cast<int>(sent.size()), before + 1);
    EXPECT_EQ(sent.back().intParam1, team);
    EXPECT_EQ(Gm().TeamBattleTeam(), team);
    EXPECT_TRUE(Gm().IsTutorialDone(Constants::TUTORIAL_TEAM_BATTLE));
    const FakeAnalytics::Event chosen{"SelectTeam",
                                      {{"ref", team == Constants::TEAM_BATTLE_TEAM_RED ? "red" : "blue"}}};
    EXPECT_EQ(std::count(sandbox.services.analytics->events.begin(), sandbox.services.analytics->events.end(), chosen),
              1);
    EXPECT_EQ(CountVerb("TutorialSelectTeam/Hide"), 1);
    EXPECT_EQ(CountVerb("Tournaments/Show"), 1);
    EXPECT_EQ(CountVerb("Tournaments/SwitchTeamBattle"), 1);
    // The team tab's first bubble follows, the tutorial already done.
    StepSeconds(1);
    ASSERT_NE(GUITutorialCont::Instance()->tutorialCreature(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Teams, SelectTeam,
                         ::testing::Values(Constants::TEAM_BATTLE_TEAM_RED, Constants::TEAM_BATTLE_TEAM_BLUE));

// Top to bottom, each clear of the next: the title, each team's figure, its name, its Join
// button (the crab's legs crossed "Team Red").
TEST_F(SelectTeamWindow, TheTitleEachFigureItsNameAndItsButtonStandOneBelowTheOther) {
    ASSERT_NE(window, nullptr);
    GUIUtils::ShowTournaments(false, false);
    StepSeconds(1);
    ASSERT_TRUE(window->IsShown());
    Draw("names");
    Camera* cam = world().Find("/GUIContainer/GUICamera")->GetComponent<Camera>();
    for (const char* team : {"Red", "Blue"}) {
        SCOPED_TRACE(team);
        const std::string at = std::string(kWindows) + "TutorialSelectTeam/Cont/" + team;
        const ScreenBox title =
            ScreenBox::Of(world().Find(std::string(kWindows) + "TutorialSelectTeam/Cont/Title"), *cam, kH);
        const ScreenBox figure = ScreenBox::Of(world().Find(at + "/Figure/Boss"), *cam, kH);
        const ScreenBox name = ScreenBox::Of(world().Find(at + "/Name"), *cam, kH);
        const ScreenBox join = ScreenBox::Of(world().Find(at + "/Join"), *cam, kH);
        ASSERT_FALSE(figure.Empty());
        ASSERT_FALSE(name.Empty()) << "the name is written";
        ASSERT_FALSE(title.Empty());
        ASSERT_FALSE(join.Empty());
        EXPECT_GT(figure.y0, title.y1) << "the figure " << figure.Describe() << " under the title " << title.Describe();
        EXPECT_GT(name.y0, figure.y1) << "the name " << name.Describe() << " under the figure " << figure.Describe();
        EXPECT_GT(join.y0, name.y1) << "the button " << join.Describe() << " under the name " << name.Describe();
    }
}

}  // namespace
}  // namespace mz::test
