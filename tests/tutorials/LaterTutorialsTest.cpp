// Every tutorial after the first launch's, played through headless and seeded from the
// menu as a player meets it: a profile with the tutorial's prerequisites done at its
// unlock level, the hub (or the window the tutorial state opens instead), the start
// window's steps, the game's guided steps and its end. Each run checks the done list,
// the actions sent, that taps the step does not allow change nothing, that the clock
// stands still until the tutorial lets it run, and that the game ends with its result.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "tests/tutorials/TutorialSandbox.h"
#include "tutorials/GUITutorials.h"

namespace mz::test {
namespace {

using C = Constants;

struct Case {
    const char* name;
    int tutorial;
    int level;              // the player's level, or (a power-up id over 100) that power-up's unlock level
    std::vector<int> done;  // before the run
    int lives;
    int gameLevel;  // the level its game is routed to; 0: the hub's own
    int gameType;
    bool boardScript;  // its game's clock waits for it and its steps restrict taps
    // Further actions expected exactly once, as (code, intParam1).
    std::vector<std::pair<int, int>> actions;
    // What the window steps' highlights have the player press, in order.
    std::vector<std::string> presses;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The chain of prerequisites up to each tutorial, with the challenges' and the team
// battle's done where the level would open them beside it.
const std::vector<int> kHub = {C::TUTORIAL_FIRST_GAME, C::TUTORIAL_FISH_FRENZY, C::TUTORIAL_TOURNAMENTS_WINDOW};
std::vector<int> with(std::vector<int> ids, std::initializer_list<int> more) {
    ids.insert(ids.end(), more);
    return ids;
}

constexpr int unlock(int powerup) {
    return 100 + powerup;
}
int levelOf(int level) {
    return level > 100 ? GameUtils::GetPowerup(level - 100)->unlockLevel : level;
}

std::vector<Case> cases() {
    const std::vector<int> potion = with(kHub, {C::TUTORIAL_OUT_OF_LIVES});
    const std::vector<int> lightning = with(potion, {C::TUTORIAL_POWERUP_POTION, C::TUTORIAL_BOOSTERS});
    const std::vector<int> puzzle =
        with(lightning, {C::TUTORIAL_CHALLENGES, C::TUTORIAL_POWERUP_LIGHTNING, C::TUTORIAL_BOOSTERS2});
    const std::vector<int> mine = with(puzzle, {C::TUTORIAL_TEAM_BATTLE, C::TUTORIAL_POWERUP_PUZZLE});
    const int daily = C::GAME_TYPE_DAILY;
    return {
        {"Potion",
         C::TUTORIAL_POWERUP_POTION,
         unlock(C::POWERUP_POTION),
         potion,
         3,
         C::TUTORIAL_POWERUP_POTION_LEVEL_ID,
         daily,
         true,
         {{C::ACTION_POWERUP_BOUGHT, C::POWERUP_POTION}, {C::ACTION_POWERUP_USED, C::POWERUP_POTION}},
         {"Slot3/Button", "Cont/Play"}},
        {"Bomb",
         C::TUTORIAL_BOOSTERS,
         unlock(C::POWERUP_POTION),
         with(potion, {C::TUTORIAL_POWERUP_POTION}),
         3,
         C::TUTORIAL_BOOSTERS_LEVEL_ID,
         daily,
         true,
         {},
         {}},
        {"Lightning",
         C::TUTORIAL_POWERUP_LIGHTNING,
         unlock(C::POWERUP_LIGHTNING),
         with(lightning, {C::TUTORIAL_CHALLENGES}),
         3,
         C::TUTORIAL_POWERUP_LIGHTNING_LEVEL_ID,
         daily,
         true,
         {{C::ACTION_POWERUP_USED, C::POWERUP_LIGHTNING}},
         {"Slot4/Button", "Cont/Play"}},
        {"Rockets",
         C::TUTORIAL_BOOSTERS2,
         unlock(C::POWERUP_LIGHTNING),
         with(lightning, {C::TUTORIAL_CHALLENGES, C::TUTORIAL_POWERUP_LIGHTNING}),
         3,
         C::TUTORIAL_BOOSTERS2_LEVEL_ID,
         daily,
         true,
         {},
         {}},
        {"Puzzle",
         C::TUTORIAL_POWERUP_PUZZLE,
         unlock(C::POWERUP_PUZZLE),
         with(puzzle, {C::TUTORIAL_TEAM_BATTLE}),
         3,
         C::TUTORIAL_POWERUP_PUZZLE_LEVEL_ID,
         daily,
         true,
         {{C::ACTION_POWERUP_USED, C::POWERUP_PUZZLE}},
         {"Slot5/Button", "Cont/Play"}},
        {"TripleRockets",
         C::TUTORIAL_BOOSTERS3,
         unlock(C::POWERUP_PUZZLE),
         mine,
         3,
         C::TUTORIAL_BOOSTERS2_LEVEL_ID,
         daily,
         true,
         {},
         {}},
        {"Mine",
         C::TUTORIAL_POWERUP_BOMB,
         unlock(C::POWERUP_BOMB),
         with(mine, {C::TUTORIAL_BOOSTERS3}),
         3,
         C::TUTORIAL_POWERUP_BOMB_LEVEL_ID,
         daily,
         true,
         {{C::ACTION_POWERUP_USED, C::POWERUP_BOMB}},
         {"Slot1/Button", "Cont/Play"}},
        {"Hourglass",
         C::TUTORIAL_POWERUP_HOURGLASS,
         unlock(C::POWERUP_HOURGLASS),
         with(mine, {C::TUTORIAL_BOOSTERS3, C::TUTORIAL_POWERUP_BOMB}),
         3,
         C::TUTORIAL_POWERUP_HOURGLASS_LEVEL_ID,
         daily,
         true,
         {{C::ACTION_POWERUP_USED, C::POWERUP_HOURGLASS}},
         {"Slot2/Button", "Cont/Play"}},
        {"Challenges",
         C::TUTORIAL_CHALLENGES,
         C::CHALLENGES_FROM_LEVEL,
         with(lightning, {C::TUTORIAL_POWERUP_LIGHTNING, C::TUTORIAL_BOOSTERS2}),
         3,
         C::TUTORIAL_CHALLENGES_LEVEL_ID,
         C::GAME_TYPE_CHALLENGE,
         false,
         {},
         {"AcceptReject/Accept"}},
        {"TeamBattle",
         C::TUTORIAL_TEAM_BATTLE,
         C::TEAM_BATTLE_FROM_LEVEL,
         with(lightning, {C::TUTORIAL_CHALLENGES, C::TUTORIAL_POWERUP_LIGHTNING, C::TUTORIAL_BOOSTERS2,
                          C::TUTORIAL_POWERUP_PUZZLE, C::TUTORIAL_BOOSTERS3}),
         3,
         0,
         C::GAME_TYPE_TEAM,
         false,
         {{C::ACTION_SELECT_TEAM_BATTLE_TEAM, C::TEAM_BATTLE_TEAM_RED}},
         {}},
        {"OutOfLives", C::TUTORIAL_OUT_OF_LIVES, 1, kHub, 0, 0, daily, false, {}, {}},
    };
}

// A player in the menu who presses on through every window.
class MenuPlayer : public TutorialSandbox {
protected:
    MenuPlayer() {
        firstStart = false;
        probeTaps = true;
        wayOn.insert(wayOn.end(), {{"LivesWindowTutorial", "LivesWindowTutorial/Cont/Refill"},
                                   {"TutorialSelectTeam", "TutorialSelectTeam/Cont/Red/Join"},
                                   {"StartGame", "StartGame/Cont/Play"},
                                   {"Tournaments", "Tournaments/Cont/Play"}});
    }
    static constexpr int kCoins = 40;  // less than any power-up costs

    std::string Verbs() const {
        std::string out;
        for (const std::string& v : log.Verbs())
            if (!v.ends_with("/IsShown")) out += v + " ";
        return out;
    }
    // The actions of these codes, as (code, intParam1), in the order sent.
    std::vector<std::pair<int, int>> Sent() const {
        std::vector<std::pair<int, int>> out;
        for (int code : {C::ACTION_GAME_STARTED, C::ACTION_GAME_COMPLETED, C::ACTION_TUTORIAL_DONE,
                         C::ACTION_POWERUP_BOUGHT, C::ACTION_POWERUP_USED, C::ACTION_SELECT_TEAM_BATTLE_TEAM})
            for (const ActionData& a : Actions(code)) out.emplace_back(a.action, a.intParam1);
        std::sort(out.begin(), out.end());
        return out;
    }
};

class LaterTutorial : public MenuPlayer, public ::testing::WithParamInterface<Case> {
protected:
    void Prepare(GameData& profile) override {
        const Case& c = GetParam();
        profile.level = levelOf(c.level);
        profile.tutorialsDone = c.done;
        profile.lives = c.lives;
        profile.coins = kCoins;
    }
};

TEST_P(LaterTutorial, PlaysFromTheMenuToItsEnd) {
    const Case& c = GetParam();
    ASSERT_TRUE(GUITutorials::Instance().IsTutorialActive(c.tutorial));
    // A new profile's first challenge is the tutorial character's.
    ASSERT_FALSE(Gm().Challenges().empty());
    const ChallengeData characters = *Gm().Challenges().front();

    // What the games show on the way: the level routed to, the clock before the tutorial
    // is done (it may gain time, as from the hourglass, but not run down), and after.
    std::vector<int> levels;
    const GameBoard* seen = nullptr;
    float clockAtInit = 0, clockAtDone = -1;
    std::vector<std::string> clockRan;
    bool ranAfterDone = false, ranDown = false;
    everyFrame = [&] {
        if (!GameRunning()) return;
        const GameBoard& board = sandbox.board();
        if (&board != seen) {
            seen = &board;
            levels.push_back(board.Level()->id);
            clockAtInit = board.Clock().TimeLeft();
        }
        const bool done = Gm().IsTutorialDone(c.tutorial);
        const float left = board.Clock().TimeLeft();
        if (c.boardScript && !done && left < clockAtInit) clockRan.push_back(std::to_string(left));
        if (done && clockAtDone < 0) clockAtDone = left;
        if (done && left < clockAtDone) ranAfterDone = true;
        if (left < clockAtInit) ranDown = true;
    };
    auto finished = [&] {
        return Gm().IsTutorialDone(c.tutorial) && !Actions(C::ACTION_GAME_COMPLETED).empty() && !GameRunning() &&
               (CountVerb("GameEnded/Show") + CountVerb("LevelUp/Show")) > 0;
    };
    ASSERT_TRUE(PlayUntil(finished, 240))
        << "done: " << Gm().IsTutorialDone(c.tutorial)
        << ", games completed: " << Actions(C::ACTION_GAME_COMPLETED).size() << ", windows: " << Verbs();

    std::vector<int> expectedDone;
    for (int id : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16})
        if (id == c.tutorial || std::find(c.done.begin(), c.done.end(), id) != c.done.end()) expectedDone.push_back(id);
    EXPECT_EQ(DoneList(), expectedDone);

    // One game, started and completed with its type, the tutorial reported once, and what
    // the tutorial itself sends.
    std::vector<std::pair<int, int>> expected = {{C::ACTION_GAME_STARTED, c.gameType},
                                                 {C::ACTION_GAME_COMPLETED, c.gameType},
                                                 {C::ACTION_TUTORIAL_DONE, c.tutorial}};
    expected.insert(expected.end(), c.actions.begin(), c.actions.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(highlightPresses, c.presses);
    ASSERT_EQ(levels.size(), 1u);
    if (c.gameLevel) {
        EXPECT_EQ(levels[0], c.gameLevel);
    }
    // The game ends with its result: a score, reported to the server (for a challenge
    // game, the character's challenge).
    EXPECT_GT(Actions(C::ACTION_GAME_COMPLETED)[0].intParam2, 0);
    if (c.gameType == C::GAME_TYPE_CHALLENGE) {
        EXPECT_EQ(characters.senderId, C::USER_TUTORIAL_CHARACTER);
        EXPECT_EQ(Actions(C::ACTION_GAME_COMPLETED)[0].stringParam3, characters.challengeId.value_or("-"));
        EXPECT_EQ(Gm().GetChallengeById(characters.challengeId.value_or("-")), nullptr)
            << "the played challenge stays in the list";
    }

    EXPECT_TRUE(ranDown) << "the clock never ran";
    if (c.boardScript) {
        EXPECT_TRUE(ranAfterDone) << "the clock stood still after the tutorial";
        EXPECT_TRUE(clockRan.empty()) << "the clock ran before the tutorial let it, down to " << clockRan.front();
        EXPECT_GT(probes, 0) << "no step restricted the taps";
        EXPECT_TRUE(probesTaken.empty()) << "a tap the step does not allow was taken at " << probesTaken.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorials, LaterTutorial, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Two tutorials that open together at one level (a booster's and a power-up's after the
// same prerequisite): the start window routes the next game to one of them (the bomb
// booster before the lightning, the rockets before the puzzle, the mine before the triple
// rockets), and the other one's steps, its gift included, wait for the start routed to it.
struct Pair {
    const char* name;
    int level;  // as Case::level
    std::vector<int> done;
    int powerup;  // the power-up tutorial's power-up, whose stock is watched
    struct Turn {
        int tutorial;
        int gameLevel;
        std::vector<int> powerups;         // the game's power-ups
        std::vector<std::string> presses;  // in the highlights of its start window
        int stock;                         // of `powerup`, once the game has started
    } first, second;
};

void PrintTo(const Pair& p, std::ostream* os) {
    *os << p.name;
}

std::vector<Pair> pairs() {
    const std::vector<int> potion = with(kHub, {C::TUTORIAL_OUT_OF_LIVES, C::TUTORIAL_POWERUP_POTION});
    const std::vector<int> puzzle = with(
        potion, {C::TUTORIAL_CHALLENGES, C::TUTORIAL_BOOSTERS, C::TUTORIAL_POWERUP_LIGHTNING, C::TUTORIAL_TEAM_BATTLE});
    const int gift = C::POWERUPS_INITIAL_AMOUNT;
    return {
        {"BombBoosterThenLightning",
         unlock(C::POWERUP_LIGHTNING),
         with(potion, {C::TUTORIAL_CHALLENGES}),
         C::POWERUP_LIGHTNING,
         {C::TUTORIAL_BOOSTERS, C::TUTORIAL_BOOSTERS_LEVEL_ID, {}, {}, 0},
         {C::TUTORIAL_POWERUP_LIGHTNING,
          C::TUTORIAL_POWERUP_LIGHTNING_LEVEL_ID,
          {C::POWERUP_LIGHTNING},
          {"Slot4/Button", "Cont/Play"},
          gift - 1}},
        {"RocketsThenPuzzle",
         unlock(C::POWERUP_PUZZLE),
         puzzle,
         C::POWERUP_PUZZLE,
         {C::TUTORIAL_BOOSTERS2, C::TUTORIAL_BOOSTERS2_LEVEL_ID, {}, {}, 0},
         {C::TUTORIAL_POWERUP_PUZZLE,
          C::TUTORIAL_POWERUP_PUZZLE_LEVEL_ID,
          {C::POWERUP_PUZZLE},
          {"Slot5/Button", "Cont/Play"},
          gift - 1}},
        {"MineThenTripleRockets",
         unlock(C::POWERUP_BOMB),
         with(puzzle, {C::TUTORIAL_BOOSTERS2, C::TUTORIAL_POWERUP_PUZZLE}),
         C::POWERUP_BOMB,
         {C::TUTORIAL_POWERUP_BOMB,
          C::TUTORIAL_POWERUP_BOMB_LEVEL_ID,
          {C::POWERUP_BOMB},
          {"Slot1/Button", "Cont/Play"},
          gift - 1},
         // The player keeps the mine remembered from the last game.
         {C::TUTORIAL_BOOSTERS3, C::TUTORIAL_BOOSTERS2_LEVEL_ID, {C::POWERUP_BOMB}, {}, gift - 2}},
    };
}

class TwoAtOnce : public MenuPlayer, public ::testing::WithParamInterface<Pair> {
protected:
    void Prepare(GameData& profile) override {
        profile.level = levelOf(GetParam().level);
        profile.tutorialsDone = GetParam().done;
        profile.coins = kCoins;
        for (PowerupData& stock : profile.powerups) stock.amount = 0;  // the gift shows
    }
    struct Game {
        int level;
        std::vector<int> powerups;
        std::vector<std::string> pressedBefore;
        int stock;
    };
    std::vector<Game> games;
    void SetUp() override {
        MenuPlayer::SetUp();
        everyFrame = [this] {
            if (!GameRunning() || Actions(C::ACTION_GAME_STARTED).size() <= games.size()) return;
            games.push_back({sandbox.board().Level()->id, NormalBoardInit::POWERUPS, highlightPresses,
                             Gm().GetPowerup(GetParam().powerup).amount});
            highlightPresses.clear();
        };
    }
};

TEST_P(TwoAtOnce, TakeOneStartEachInTheRoutingsOrder) {
    const Pair& p = GetParam();
    ASSERT_TRUE(GUITutorials::Instance().IsTutorialActive(p.first.tutorial));
    ASSERT_TRUE(GUITutorials::Instance().IsTutorialActive(p.second.tutorial));
    auto ended = [&](int id, size_t games) {
        return [this, id, games] {
            return Gm().IsTutorialDone(id) && Actions(C::ACTION_GAME_COMPLETED).size() >= games && !GameRunning();
        };
    };
    ASSERT_TRUE(PlayUntil(ended(p.first.tutorial, 1), 200)) << Verbs();
    EXPECT_FALSE(Gm().IsTutorialDone(p.second.tutorial));
    ASSERT_TRUE(PlayUntil(ended(p.second.tutorial, 2), 200)) << Verbs();

    ASSERT_EQ(games.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "the first game" : "the second game");
        const Pair::Turn& turn = i == 0 ? p.first : p.second;
        EXPECT_EQ(games[i].level, turn.gameLevel);
        EXPECT_EQ(games[i].powerups, turn.powerups);
        EXPECT_EQ(games[i].pressedBefore, turn.presses);
        EXPECT_EQ(games[i].stock, turn.stock) << "a gift came with the wrong game";
    }
    // Each use reported once.
    const std::vector<std::pair<int, int>> sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::pair{C::ACTION_POWERUP_USED, p.powerup}),
              C::POWERUPS_INITIAL_AMOUNT - p.second.stock);
}

INSTANTIATE_TEST_SUITE_P(Tutorials, TwoAtOnce, ::testing::ValuesIn(pairs()),
                         [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mz::test
