// Boosters: the blast areas on a 9 x 9 board (middle and edges), the bar that drops a
// booster when full, the kinds that never repeat, the flight from the HUD, the tutorial
// target cell, and what one fired booster gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/GameBoard.h"
#include "board/HexBoard.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

using Cells = std::vector<std::pair<int, int>>;
using State = GameBoard::GameState;

// Both ends are included and the walk may go up or down: Column(0, 2, 0) gives (0, 2), (0, 1), (0,
// 0). The ordered cases depend on this, since a rocket's cells are listed outwards from the
// rocket.
Cells Column(int x, int from, int to) {  // rows from..to, stepping towards `to`
    Cells out;
    // The loop has no condition because the end is tested after the cell is added. That keeps `to`
    // in the list, and from == to still gives one cell.
    for (int y = from;; y += from <= to ? 1 : -1) {
        out.emplace_back(x, y);
        if (y == to) break;
    }
    return out;
}

// Parts are appended in the order given and duplicates are kept, so a joined list can be compared
// with an area cell by cell.
Cells Join(std::initializer_list<Cells> parts) {
    Cells out;
    for (const Cells& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One blast on an empty 9 x 9 board. x is the column and y the row counted from the top;
// `expected` leaves out the booster's own cell.
struct AreaCase {
    const char* label;
    int objectId;
    int x, y;
    Cells expected;  // in area order
    bool ordered;    // the bomb's rings are compared as sets
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the struct's raw bytes.
void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.label;
}

class BoosterArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(BoosterArea, ReachesExactlyTheseCellsAndNoneOffTheBoard) {
    const AreaCase& c = GetParam();
    // A bare HexBoard is enough: the area is worked out by a static function from a tile and an
    // object id, with no pieces, scene or running game.
    HexBoard board(9, 9, HexTile::Gravity::Top);
    Cells got;
    for (const HexTile* t : BoardGrid::getBoosterArea(board.GetTile(c.x, c.y), c.objectId))
        got.emplace_back(t->X(), t->Y());
    if (c.ordered) {
        EXPECT_EQ(got, c.expected);
    } else {
        // Comparing sets hides repeats, so the size check below is needed: a cell listed twice
        // would pass here and fail there.
        EXPECT_EQ(std::set(got.begin(), got.end()), std::set(c.expected.begin(), c.expected.end()));
        EXPECT_EQ(got.size(), c.expected.size()) << "no cell twice";
    }
}

// These are ids of objects lying on the board. The kinds given to SetBoosterType and
// SetAvailableBoosters are the separate Constants::BOOSTER_* values, so the two must not be mixed.
constexpr int kBomb = Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB;
constexpr int kRocket = Constants::MAIN_TILE_OBJECT_BOOSTER_ROCKET;
constexpr int kVRocket = Constants::MAIN_TILE_OBJECT_BOOSTER_VROCKET;

// Odd columns sit half a cell lower: the side neighbours of (4, 4) are in rows 3 and 4, those of
// (7, 8) in rows 8 and 9. A bomb reaches 6 + 12 = 18 cells when nothing is cut off, 6 in the top
// left corner and 8 at (7, 8). A vertical rocket enters a side column at the lower neighbour, or
// at the upper one when the lower is off the board, then goes up before down.
INSTANTIATE_TEST_SUITE_P(
    NineByNine, BoosterArea,
    ::testing::Values(
        AreaCase{"bomb in the top left corner", kBomb, 0, 0, {{0, 1}, {1, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 1}}, false},
        AreaCase{"bomb in the middle",
                 kBomb,
                 4,
                 4,
                 {{4, 3},
                  {3, 3},
                  {5, 3},
                  {4, 5},
                  {3, 4},
                  {5, 4},
                  {4, 2},
                  {3, 2},
                  {5, 2},
                  {2, 3},
                  {6, 3},
                  {2, 4},
                  {6, 4},
                  {2, 5},
                  {6, 5},
                  {3, 5},
                  {5, 5},
                  {4, 6}},
                 false},
        AreaCase{"bomb in the lowest cell of an odd column at the right edge",
                 kBomb,
                 7,
                 8,
                 {{7, 7}, {6, 8}, {8, 8}, {7, 6}, {6, 7}, {8, 7}, {5, 8}, {5, 7}},
                 false},
        AreaCase{"rocket in the middle: the three lines, diagonals first",
                 kRocket,
                 4,
                 4,
                 {{3, 3}, {2, 3}, {1, 2}, {0, 2}, {5, 4}, {6, 5}, {7, 5}, {8, 6}, {5, 3}, {6, 3}, {7, 2}, {8, 2},
                  {3, 4}, {2, 5}, {1, 5}, {0, 6}, {4, 3}, {4, 2}, {4, 1}, {4, 0}, {4, 5}, {4, 6}, {4, 7}, {4, 8}},
                 true},
        AreaCase{"rocket in the top left corner: four of six directions end at once", kRocket, 0, 0,
                 Join({{{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}}, Column(0, 1, 8)}), true},
        AreaCase{"vertical rocket in the leftmost column: its column and the one to its right", kVRocket, 0, 3,
                 Join({Column(0, 2, 0), Column(0, 4, 8), {{1, 3}}, Column(1, 2, 0), Column(1, 4, 8)}), true},
        AreaCase{"vertical rocket in the lowest cell of an odd column takes the upper sides", kVRocket, 3, 8,
                 Join({Column(3, 7, 0), {{2, 8}}, Column(2, 7, 0), {{4, 8}}, Column(4, 7, 0)}), true},
        AreaCase{"vertical rocket in the rightmost column has no right side", kVRocket, 8, 0,
                 Join({Column(8, 1, 8), {{7, 0}}, Column(7, 1, 8)}), true}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore. Labels must still differ after that, as a suite cannot hold two
        // tests of one name.
        std::string name;
        for (const char* p = info.param.label; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// A board whose colours the test chooses; the clock stands still.
GameBoard& StartIn(test::BoardSandbox& where, const std::vector<std::string>& rows,
                   std::vector<int> colours = {1, 2, 3, 4, 5, 6}) {
    where.tutorials->active.insert(Constants::TUTORIAL_BOOSTERS);  // the booster bar is on
    // The tutorial is made active before the game starts, so the board is set up with it already
    // on.
    GameBoard& b = where.StartOnRows(91101, rows, std::move(colours));
    b.SetTimeActive(false);
    return b;
}

// A full bar: the next removal drops a booster.
void FullBar(GameBoard& b) {
    // The argument is what the bar still lacks, not what it holds, so 0 means full.
    b.SetBoosterBarFromMax(0);
}

class Boosters : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;

    GameBoard& Start(const std::vector<std::string>& rows, std::vector<int> colours = {1, 2, 3, 4, 5, 6}) {
        return StartIn(sandbox, rows, std::move(colours));
    }
};

// The bar lacks 2 of its 80 and the tapped row holds five 1s, one point each: 78 + 5 = 83 fills it
// once. The kind set beforehand drops, and the kind after it is drawn without that one.
TEST_F(Boosters, AFullBarDropsOneBoosterAndTheSurplusIsLost) {
    GameBoard& b = Start({"11111", "23456", "34562", "45623"});
    b.SetAvailableBoosters({Constants::BOOSTER_BOMB, Constants::BOOSTER_ROCKETS});
    b.SetBoosterType(Constants::BOOSTER_ROCKETS);
    b.SetBoosterBarFromMax(static_cast<int>(kBoardTuning.POWERUP_BAR_MAX - 78));
    sandbox.TapCell(0, 0);
    EXPECT_FLOAT_EQ(b.Specials().Bar(), 0) << "78 + 5 reaches 80: the 3 over it are lost";
    const auto boosters = b.Grid().getBoosters();
    ASSERT_EQ(boosters.size(), 1u);
    EXPECT_EQ(boosters[0]->Object()->Id(), Constants::MAIN_TILE_OBJECT_BOOSTER_ROCKET);
    EXPECT_EQ(b.Specials().CurrentBooster(), Constants::BOOSTER_BOMB) << "two kinds: the other one comes next";
    EXPECT_NE(boosters[0]->Y(), 0) << "the removed row held no piece to turn";
    EXPECT_NE(std::find(sandbox.OneShots().begin(), sandbox.OneShots().end(), "booster_appeared"),
              sandbox.OneShots().end());
}

// The record is in the grid at once; only its sprite travels, placed relative to its own cell.
// Flight and rest last 0.8 s together, so the piece is checked 0.7 s after the tap, still static,
// and again at 0.9 s, released.
TEST_F(Boosters, ANewBoosterFliesInFromItsHudIconAndStaysPutUntilItLands) {
    GameBoard& b = Start({"111", "456", "123"});
    b.SetBoosterType(Constants::BOOSTER_BOMB);
    FullBar(b);
    sandbox.TapCell(0, 0);
    const auto boosters = b.Grid().getBoosters();
    ASSERT_EQ(boosters.size(), 1u);
    MainObject& piece = *boosters[0]->Object();
    EXPECT_TRUE(piece.IsStatic());
    const GameObject* sprite = piece.SpriteObj();
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(glm::length(sprite->transform().localPosition()), 100.0f) << "starts at the HUD's icon";
    sandbox.StepSeconds(0.7f - 2 * test::BoardSandbox::kFrame);  // the tap took two frames
    EXPECT_TRUE(piece.IsStatic()) << "0.4 s of flight and 0.4 s of rest";
    sandbox.StepSeconds(0.2f);
    EXPECT_FALSE(piece.IsStatic());
    EXPECT_EQ(sprite->transform().localPosition(), Vector3(0.0f));
}

TEST_F(Boosters, NoCandidateNoBoosterAndTheBarStaysEmpty) {
    GameBoard& b = Start({"111", "456", "123"});
    // Only a stable piece can turn into a booster. The marks are set right before the tap, so no
    // frame in between can let the pieces settle again.
    for (const auto& r : b.Grid().Records())
        if (r->Y() > 0) r->Object()->SetIsStable(false);  // everything but the tapped group falls
    FullBar(b);
    sandbox.TapCell(0, 0);
    // Without this check the test would also pass if the tap had done nothing at all.
    ASSERT_EQ(b.GetMainTile(0, 0), nullptr) << "the group goes";
    EXPECT_TRUE(b.Grid().getBoosters().empty());
}

TEST_F(Boosters, TheNextKindNeverRepeatsWhileAnotherIsAvailable) {
    GameBoard& b = Start({"123", "456", "123"});
    // `last` is the kind just used and `allowed` the exact set that may follow. A lone available
    // kind repeats, an empty list gives the bomb, and a `last` that is not available rules nothing
    // out.
    struct Case {
        std::vector<int> available;
        int last;
        std::set<int> allowed;
    };
    const int bomb = Constants::BOOSTER_BOMB, rockets = Constants::BOOSTER_ROCKETS,
              vrockets = Constants::BOOSTER_VROCKETS;
    for (const Case& c : {Case{{bomb, rockets, vrockets}, rockets, {bomb, vrockets}},
                          Case{{bomb, rockets}, bomb, {rockets}}, Case{{bomb}, bomb, {bomb}},
                          Case{{}, vrockets, {bomb}}, Case{{rockets, vrockets}, bomb, {rockets, vrockets}}}) {
        b.SetAvailableBoosters(c.available);
        std::set<int> seen;
        // The set must equal `allowed`, so the draws have to show each allowed kind as well as no
        // other. With two kinds, 200 draws make missing one of them practically impossible.
        for (int i = 0; i < 200; ++i) seen.insert(b.Specials().getRandomBoosterExcluding(c.last));
        EXPECT_EQ(seen, c.allowed) << "last " << c.last;
    }
}

TEST_F(Boosters, ATutorialTargetTakesTheBoosterEvenOnAPowerupGroup) {
    GameBoard& b = Start({"11111", "23456", "34562", "45222"});
    // The five 1s of the top row are connected, so the target (2, 0) shares its group with the
    // power-up at (4, 0).
    b.GetMainTile(4, 0)->Object()->AddPowerup(Constants::POWERUP_BOMB);
    b.SetBoosterTarget(2, 0);
    FullBar(b);
    sandbox.TapCell(3, 3);  // a group elsewhere
    const auto at = b.GetMainTile(2, 0);
    EXPECT_EQ(at->Type(), MainTile::TileType::Booster);
    // A target serves for one booster and is cleared once used.
    EXPECT_FALSE(b.Specials().NextBoosterTarget());
}

// Each case gets a sandbox of its own, so a booster or target left by the first cannot reach the
// second. The dot in the rows is the void cell at (1, 0); (7, 7) lies outside the 3 x 3 board.
TEST(BoostersOnTarget, ATutorialTargetWithoutAColouredPieceFallsBackToARandomOne) {
    struct Case {
        Point target;
        const char* what;
    };
    for (const Case c : {Case{Point(1, 0), "a void cell"}, Case{Point(7, 7), "off the board"}}) {
        test::BoardSandbox local;
        GameBoard& b = StartIn(local, {"1.3", "456", "111"});
        test::LogCapture log;
        b.SetBoosterTarget(c.target.x, c.target.y);
        FullBar(b);
        local.TapCell(1, 2);
        EXPECT_EQ(b.Grid().getBoosters().size(), 1u) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "booster target")) << c.what;
        // The target is dropped even when it could not be used, so the next booster does not try
        // it again.
        EXPECT_FALSE(b.Specials().NextBoosterTarget());
    }
}

// On this 5 x 5 board both rings round (2, 2) fit whole, so the blast takes 18 cells and 6 pieces
// stay, (0, 0) among them. The tile score is counted for 19, the bomb's own cell included, on top
// of the bomb's 15000.
TEST_F(Boosters, ATappedBombFiresOnceForFifteenThousandAndItsBlast) {
    GameBoard& b = Start({"23456", "34562", "45B23", "56234", "62345"});
    const auto bomb = b.GetMainTile(2, 2);
    const auto far = b.GetMainTile(0, 0);
    sandbox.TapCell(2, 2);
    EXPECT_EQ(b.Stats().boosterBombs, 1);
    EXPECT_EQ(b.Score().Points(), 15000 + GameScore::getScoreFromTile(19)) << "the bomb and its 18 cells";
    EXPECT_EQ(b.GetMainTile(0, 0), far) << "outside the two rings";
    EXPECT_EQ(b.GetMainTile(2, 2), nullptr);
    const auto sounds = sandbox.OneShots();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "powerup_bomb"), 1);
    // The effect is looked up by its full scene path after one more frame, so renaming or moving a
    // node on that path breaks this check.
    sandbox.Step();
    EXPECT_NE(sandbox.world().Find("/NormalGame/Board/BoardInit/Shake/Effects/BombEffect"), nullptr)
        << "the blast shows over the board";
}

}  // namespace
}  // namespace mz
