// What a tap does: a removal of the group, a wrong tap, a booster, the tutorial
// restriction, and the frenzy's wider removals; and the flood fill itself.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/GameBoard.h"
#include "data/Constants.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

using State = GameBoard::GameState;

// A board whose colours the test chooses: rows of '1'..'6', '.' holes, 'B' bombs.
class BoardMatch : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;

    GameBoard& Start(const std::vector<std::string>& rows, std::vector<int> colours = {1, 2, 3, 4, 5, 6}) {
        GameBoard& b = sandbox.StartOnRows(91001, rows, std::move(colours));
        b.SetTimeActive(false);  // no bar drain, hint or series timeout between the taps
        return b;
    }
    static bool Removed(const GameBoard& b, const std::shared_ptr<MainTile>& r) {
        return b.GetMainTile(r->X(), r->Y()) != r;
    }
};

TEST_F(BoardMatch, FloodFillFindsTheSameColourBreadthFirst) {
    GameBoard& b = Start({"1.2", "112", "222"});
    const auto group = b.Grid().getMatchedGroup(b.GetMainTile(0, 1));
    std::vector<std::pair<int, int>> cells;
    for (const auto& r : group) cells.emplace_back(r->X(), r->Y());
    // (0, 1) first, then its neighbours in direction order: Top (0, 0), BotRight (1, 1).
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 1}, {0, 0}, {1, 1}}));
    EXPECT_EQ(b.Grid().getMatchedGroup(b.GetMainTile(2, 0)).size(), 5u);
    EXPECT_EQ(b.Grid().getMatchedGroup(b.GetMainTile(1, 0)).size(), 1u) << "a hole is a group of itself";
}

TEST_F(BoardMatch, FloodFillDoesNotCrossAHole) {
    GameBoard& b = Start({"1.1", "222", "333"});
    EXPECT_EQ(b.Grid().getMatchedGroup(b.GetMainTile(0, 0)).size(), 1u) << "the other 1 lies beyond the hole";
}

TEST_F(BoardMatch, TappingOnePieceOfAGroupOfThreeRemovesTheGroup) {
    GameBoard& b = Start({"123", "144", "156"});
    const auto a = b.GetMainTile(0, 0), c = b.GetMainTile(0, 1), d = b.GetMainTile(0, 2);
    sandbox.TapCell(0, 1);
    EXPECT_TRUE(Removed(b, a) && Removed(b, c) && Removed(b, d));
    EXPECT_EQ(b.Score().Points(), 300);
    EXPECT_EQ(b.Stats().GetTile(1), 3);
    sandbox.StepUntilSettled();
    for (int y = 0; y < 3; ++y) EXPECT_TRUE(b.GetMainTile(0, y)) << "refilled";
}

TEST_F(BoardMatch, WrongTapsCostBarAndSeriesButNeverGoBelowZero) {
    sandbox.tutorials->active.insert(Constants::TUTORIAL_BOOSTERS);  // the booster bar is on
    GameBoard& b = Start({"123", "456", "123"});
    struct Case {
        float bar;
        float after;
    };
    for (const Case c : {Case{3, 0}, Case{12, 7}, Case{5, 0}}) {
        b.SetBoosterBarFromMax(static_cast<int>(kBoardTuning.POWERUP_BAR_MAX - c.bar));
        b.SetSeriesFromMax(kBoardTuning.SERIES_MAX - 2);
        sandbox.TapCell(1, 1);  // a lone piece
        EXPECT_FLOAT_EQ(b.Specials().Bar(), c.after) << c.bar;
        EXPECT_EQ(b.Score().Series(), 0);
    }
    EXPECT_EQ(b.Score().Points(), 0);
    // A tap beside the board is no tap at all.
    b.SetBoosterBarFromMax(static_cast<int>(kBoardTuning.POWERUP_BAR_MAX - 4));
    sandbox.TapScreen(sandbox.CellOnScreen(-3, 1));
    EXPECT_FLOAT_EQ(b.Specials().Bar(), 4);
}

TEST_F(BoardMatch, BoostersFireOnlyInPlayAndNeverMakeAWrongTap) {
    // Two bombs out of each other's reach: the first one's removal pauses 0.35 s before
    // its refill, and the second is tapped in that pause.
    GameBoard& b = Start({"1234561", "2B3456B", "3456123"});
    const auto first = b.GetMainTile(1, 1), bomb = b.GetMainTile(6, 1);
    ASSERT_EQ(bomb->Type(), MainTile::TileType::Booster);
    sandbox.TapCell(1, 1);
    ASSERT_TRUE(Removed(b, first));
    b.SetBoosterBarFromMax(static_cast<int>(kBoardTuning.POWERUP_BAR_MAX - 10));
    sandbox.TapCell(6, 1);
    ASSERT_EQ(b.CurrentState(), State::Animate) << "still the pause before the refill";
    EXPECT_FALSE(Removed(b, bomb));
    EXPECT_FLOAT_EQ(b.Specials().Bar(), 10);
    ASSERT_TRUE(sandbox.StepUntilSettled());
    b.SetTimeActive(true);
    sandbox.StepSeconds(2);  // the hint timer runs
    b.SetTimeActive(false);
    ASSERT_GT(b.Clock().SinceHint(), 1.0f);
    sandbox.TapCell(6, 1);
    EXPECT_TRUE(Removed(b, bomb));
    EXPECT_FLOAT_EQ(b.Clock().SinceHint(), 0.0f);
    EXPECT_EQ(b.CurrentState(), State::Animate);
    EXPECT_FLOAT_EQ(b.AnimationTimeLeft(), 0.35f - test::BoardSandbox::kFrame)
        << "a removal with a booster pauses 0.35 s";
}

TEST_F(BoardMatch, TutorialRestrictionLetsOnlyItsCellsTakeTapsUntilAMatch) {
    GameBoard& b = Start({"112", "313", "455"});
    b.SetHighlightedTiles({Point(0, 0), Point(1, 0)});
    ASSERT_TRUE(b.HighlightedTiles());
    EXPECT_NE(b.GetMainTile(0, 0)->Object()->TutorialHighlightObj(), nullptr);
    b.SetBoosterBarFromMax(static_cast<int>(kBoardTuning.POWERUP_BAR_MAX - 5));
    b.SetSeriesFromMax(kBoardTuning.SERIES_MAX - 1);
    sandbox.TapCell(2, 2);  // a group of two outside the list: nothing, and free
    EXPECT_FLOAT_EQ(b.Specials().Bar(), 5);
    EXPECT_EQ(b.Score().Series(), 1);
    EXPECT_EQ(b.Score().Points(), 0);
    const auto first = b.GetMainTile(0, 0);
    sandbox.TapCell(1, 0);  // a listed piece of the group of 1s
    EXPECT_TRUE(Removed(b, first));
    EXPECT_FALSE(b.HighlightedTiles()) << "the first accepted removal lifts the restriction";
}

TEST_F(BoardMatch, EmptyOrUnknownCellListsSetNoRestriction) {
    GameBoard& b = Start({"12", "21"});
    b.SetHighlightedTiles({});
    EXPECT_FALSE(b.HighlightedTiles());
    b.SetHighlightedTiles({Point(5, 5), Point(-1, 0)});
    EXPECT_FALSE(b.HighlightedTiles());
    for (const auto& r : b.Grid().Records()) EXPECT_EQ(r->Object()->TutorialHighlightObj(), nullptr);
}

TEST_F(BoardMatch, InAFrenzyEveryRemovalTakesItsRingScoresMoreAndPausesLess) {
    // The group of 6s at the top fills the series; its refill stays above the 1s.
    sandbox.tutorials->active.insert(Constants::TUTORIAL_BOOSTERS);  // the booster bar is on
    GameBoard& b = Start({"66645", "34563", "21114", "56345", "45634"});
    b.SetSeriesFromMax(1);
    sandbox.TapCell(1, 0);
    ASSERT_TRUE(b.Score().FrenzyActive());
    ASSERT_TRUE(sandbox.StepUntilSettled());
    const int scoreBefore = b.Score().Points();
    const float barBefore = b.Specials().Bar();
    const auto group = b.Grid().getMatchedGroup(b.GetMainTile(2, 2));
    ASSERT_EQ(group.size(), 3u);
    const auto ring = b.Grid().extendBombTiles(group);
    sandbox.TapCell(2, 2);
    for (const auto& r : ring) EXPECT_TRUE(Removed(b, r)) << r->X() << ", " << r->Y();
    EXPECT_GT(ring.size(), group.size());
    EXPECT_EQ(b.Score().Points() - scoreBefore, 390) << "300 x 1.3: the ring is not counted";
    EXPECT_FLOAT_EQ(b.Specials().Bar() - barBefore, 3.6f);
    EXPECT_EQ(b.CurrentState(), State::Animate);
    EXPECT_FLOAT_EQ(b.AnimationTimeLeft(), 0.05f - test::BoardSandbox::kFrame);
}

TEST_F(BoardMatch, FallingPiecesAndHolesMakeWrongTaps) {
    sandbox.tutorials->active.insert(Constants::TUTORIAL_BOOSTERS);  // the booster bar is on
    GameBoard& b = Start({"1.1", "111", "222"});
    b.SetBoosterBarFromMax(static_cast<int>(kBoardTuning.POWERUP_BAR_MAX - 8));
    sandbox.TapCell(1, 0);  // the hole
    EXPECT_FLOAT_EQ(b.Specials().Bar(), 3);
    b.GetMainTile(0, 2)->Object()->SetIsStable(false);  // still falling
    b.SetBoosterBarFromMax(static_cast<int>(kBoardTuning.POWERUP_BAR_MAX - 8));
    sandbox.TapCell(0, 2);
    EXPECT_FLOAT_EQ(b.Specials().Bar(), 3);
}

TEST_F(BoardMatch, GroupsOfLandedPiecesGoWhileOthersStillFall) {
    GameBoard& b = Start({"111", "222", "333"});
    sandbox.TapCell(1, 0);  // the top row goes: new pieces fall into it
    auto fallingPiece = [&]() -> std::shared_ptr<MainObject> {
        for (const auto& r : b.Grid().Records())
            if (r && r->Object() && !r->Object()->IsStable()) return r->Object();
        return nullptr;
    };
    for (int i = 0; i < 16 && !(b.CurrentState() == State::Shuffle && fallingPiece()); ++i) sandbox.Step();
    ASSERT_EQ(b.CurrentState(), State::Shuffle);
    const std::shared_ptr<MainObject> falling = fallingPiece();
    ASSERT_NE(falling, nullptr);
    const auto row = b.GetMainTile(1, 2);
    sandbox.world().input().QueuePointerDown(0, sandbox.CellOnScreen(1, 2));
    sandbox.Step();
    EXPECT_TRUE(Removed(b, row)) << "the landed 3s go during the refill";
    EXPECT_EQ(b.CurrentState(), State::Animate);
    EXPECT_FALSE(falling->IsStable());
}

}  // namespace
}  // namespace mz
