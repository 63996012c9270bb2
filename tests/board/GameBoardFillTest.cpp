// Building the board from a level: cell records, holes, the outline and background,
// the extent; and the refill after a removal: collapse, new pieces, falling, and the
// move guarantee.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/GameBoard.h"
#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteBatch.h"
#include "tests/support/LogCapture.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

using D = HexTile::Direction;
using TileType = MainTile::TileType;

std::vector<std::string> Full(int w, int h, char c = '0') {
    return std::vector<std::string>(static_cast<size_t>(h), std::string(static_cast<size_t>(w), c));
}

// Gives every piece the colour the rows name (record and view), whatever it was dealt.
void Paint(GameBoard& b, const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x) {
            const auto& record = b.GetMainTile(x, y);
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (!record || c < '1' || c > '6') continue;
            record->SetParam(c - '0');
            record->Object()->ChangeMatchableParam(c - '0');
        }
}

// A grid over the dealt board's own records (and so its pieces' views), for the grid's
// own steps.
BoardGrid GridOver(const GameBoard& b) {
    BoardGrid grid;
    grid.Build(b.Grid().Width(), b.Grid().Height());
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) grid.Set(x, y, b.GetMainTile(x, y));
    return grid;
}

class BoardFill : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;

    GameBoard& Start(const std::vector<std::string>& rows, std::vector<int> colours = {1, 2, 3}, int id = 90001) {
        test::BoardSandbox::AddLevel(test::BoardSandbox::MakeLevel(id, rows, std::move(colours)));
        sandbox.StartGame(id);
        return sandbox.board();
    }
    static std::set<D> SideSet(const GameBoard& b, int x, int y) {
        std::set<D> out;
        for (const auto& e : b.EdgeTiles())
            if (e.tile->X() == x && e.tile->Y() == y) out.insert(e.dir);
        return out;
    }
};

TEST_F(BoardFill, LayoutShorterThanTheBoardLeavesHolesWithOutlineAroundThem) {
    // 7 x 8 with 50 entries: the last row from column 1 on has none.
    test::BoardSandbox::AddLevel([] {
        auto level = test::BoardSandbox::MakeLevel(90002, Full(7, 8), {1, 2, 3});
        level.tiles.resize(50);
        return level;
    }());
    sandbox.StartGame(90002);
    const GameBoard& b = sandbox.board();
    for (int x = 1; x < 7; ++x) {
        const auto& record = b.GetMainTile(x, 7);
        ASSERT_TRUE(record) << x;
        EXPECT_EQ(record->Type(), TileType::Empty) << x;
        EXPECT_EQ(record->Object()->Type(), MainObject::ObjectType::Empty);
        EXPECT_TRUE(record->Object()->IsStatic());
        EXPECT_EQ(record->Object()->BoardObj(), nullptr) << "a hole has no scene object";
    }
    EXPECT_EQ(b.SceneObjects().bgBatcherBg->entries().size(), 50u) << "no background under the holes";
    // (0, 7) borders the hole (1, 7) on its right; (1, 6) and (2, 6) have holes below.
    EXPECT_TRUE(SideSet(b, 0, 7).count(D::BotRight));
    EXPECT_TRUE(SideSet(b, 1, 6).count(D::Bot));
    EXPECT_TRUE(SideSet(b, 2, 6).count(D::Bot));
    EXPECT_FALSE(SideSet(b, 2, 6).count(D::BotLeft)) << "(1, 6) is a piece";
    for (const auto& e : b.EdgeTiles()) EXPECT_LT(e.tile->X() + 7 * e.tile->Y(), 50) << "holes own no sides";
}

TEST_F(BoardFill, EverySideThatFacesTheBorderOrAHoleGetsAnOutlinePieceAndAGlitter) {
    const GameBoard& b = Start({"000", "0.0", "000"});
    // Column 0 faces the border on its left: TopLeft and BotLeft.
    EXPECT_EQ(SideSet(b, 0, 1), (std::set<D>{D::TopLeft, D::BotLeft, D::BotRight}))
        << "and the hole (1, 1) at its lower right";
    EXPECT_EQ(SideSet(b, 1, 0), (std::set<D>{D::Top, D::Bot})) << "the border above, the hole below";
    EXPECT_EQ(b.FrenzyObjects().size(), b.EdgeTiles().size());
    for (const auto& g : b.FrenzyObjects()) {
        ASSERT_TRUE(g);
        for (const ParticleSystem* ps : g->GetComponentsInChildren<ParticleSystem>(true))
            EXPECT_FALSE(ps->isPlaying()) << "glitter waits for a frenzy";
    }
    // The sides' order: as built, row by row, each cell TL, T, TR, B, BL, BR.
    ASSERT_FALSE(b.EdgeTiles().empty());
    EXPECT_EQ(b.EdgeTiles().front().tile->X(), 0);
    EXPECT_EQ(b.EdgeTiles().front().dir, D::TopLeft);
    EXPECT_EQ(b.EdgeTiles().front().name, "SquareBgTL");
    if (!BuildInfo::IS_DEBUG) {
        EXPECT_EQ(b.SceneObjects().bgBatcher->entries().size(), b.EdgeTiles().size());
    }
}

TEST_F(BoardFill, BackgroundShadesFollowColumnParityAndRow) {
    const GameBoard& b = Start(Full(2, 3));
    // clang-format off
    const float expected[6] = {0.7f, 0.8f,   // row 0: even, odd column
                               0.6f, 0.7f,   // row 1
                               0.8f, 0.6f};  // row 2
    // clang-format on
    const auto& entries = b.SceneObjects().bgBatcherBg->entries();
    ASSERT_EQ(entries.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(entries[i].color.a, expected[i]) << i;
        const Vector2 c = GameBoard::GetCenterPositionFromCoordinates(static_cast<int>(i % 2), static_cast<int>(i / 2));
        EXPECT_EQ(entries[i].position, Vector3(c.x, c.y, c.y));
    }
}

TEST_F(BoardFill, RandomColoursComeFromTheLevelAndOnlyKnownColoursAreKept) {
    const GameBoard& b = Start({"0909", "3333", "9000"}, {4, 5});
    for (int x = 0; x < 4; ++x) {
        for (int y : {0, 2}) {
            const int colour = b.GetMainTile(x, y)->Param();
            EXPECT_TRUE(colour == 4 || colour == 5) << x << ", " << y << " has " << colour;
            EXPECT_EQ(b.GetMainTile(x, y)->Object()->SpriteObj()->name(), "SquareS" + std::to_string(colour));
        }
        EXPECT_EQ(b.GetMainTile(x, 1)->Param(), 3) << "a colour the layout names stays";
    }
}

TEST_F(BoardFill, NoCellEntriesAndUnknownKindsBecomeHolesThatNoRefillFills) {
    test::LogCapture log;
    auto level = test::BoardSandbox::MakeLevel(90003, {"0#0", "000", "000"}, {1, 2, 3});
    level.tiles[3] = Constants::TileObject(777, 0);  // no such tile object
    test::BoardSandbox::AddLevel(level);
    sandbox.StartGame(90003);
    GameBoard& b = sandbox.board();
    for (auto [x, y] : {std::pair{1, 0}, std::pair{0, 1}}) {
        ASSERT_TRUE(b.GetMainTile(x, y)) << x << ", " << y;
        EXPECT_EQ(b.GetMainTile(x, y)->Type(), TileType::Empty);
    }
    EXPECT_TRUE(SideSet(b, 0, 0).count(D::BotRight)) << "the outline runs round the hole";
    EXPECT_EQ(log.Problems().size(), 1u) << "the unknown kind is named, MAIN_TILE_OBJECT_NONE is not";
    // A refill after a removal leaves both holes as they are.
    ASSERT_TRUE(sandbox.PressAGroupIntoRefill());
    ASSERT_TRUE(sandbox.StepUntilSettled());
    for (auto [x, y] : {std::pair{1, 0}, std::pair{0, 1}}) EXPECT_EQ(b.GetMainTile(x, y)->Type(), TileType::Empty);
}

TEST_F(BoardFill, ExtentIsTheBoxOfTheCentresGrownByHalfACell) {
    EXPECT_EQ(Start({"1"}, {1}, 90004).GetDimensions(), Vector2(182, 158));
}

TEST_F(BoardFill, ExtentOfAFullNineByNineBoard) {
    EXPECT_EQ(Start(Full(9, 9), {1, 2, 3}, 90005).GetDimensions(), Vector2(137 * 8 + 182, 1343 + 158));
}

// The row the removed three start in: with pieces above them, and at the top.
class NewPieces : public ::testing::TestWithParam<int> {
protected:
    test::BoardSandbox sandbox;
};

INSTANTIATE_TEST_SUITE_P(BoardFill, NewPieces, ::testing::Values(4, 0));

TEST_P(NewPieces, StackAboveTheColumnAndFallAtTileSpeed) {
    const int topRow = GetParam();
    // Three 1s down column 4 from topRow, the only 1s on a board of 2s and 3s.
    std::vector<std::string> rows = Full(9, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool removed = x == 4 && y >= topRow && y < topRow + 3;
            rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = removed ? '1' : (x + y) % 2 ? '3' : '2';
        }
    GameBoard& b = sandbox.StartOnRows(90006 + topRow, rows, {1, 2, 3});
    std::vector<std::shared_ptr<MainTile>> above;
    for (int y = 0; y < topRow; ++y) above.push_back(b.GetMainTile(4, y));
    ASSERT_TRUE(sandbox.StepUntilPlay());
    sandbox.PressCell(4, topRow);
    for (int y = topRow; y < topRow + 3; ++y) ASSERT_EQ(b.GetMainTile(4, y), nullptr) << "the group goes";
    for (int i = 0; i < 8 && b.CurrentState() != GameBoard::GameState::Shuffle; ++i) sandbox.Step();
    ASSERT_EQ(b.CurrentState(), GameBoard::GameState::Shuffle);
    sandbox.Step();  // the refill's first frame: the collapse, the new pieces, one frame of falling
    // The pieces above fall three cells.
    for (int i = 0; i < topRow; ++i) {
        EXPECT_EQ(b.GetMainTile(4, i + 3), above[static_cast<size_t>(i)]);
        EXPECT_EQ(above[static_cast<size_t>(i)]->Y(), i + 3);
        EXPECT_FALSE(above[static_cast<size_t>(i)]->Object()->IsStable());
    }
    // The new ones start one, two and three cells above the top cell, the lowest for
    // the lowest empty cell, and have fallen for one frame.
    const float top = GameBoard::GetCenterPositionFromCoordinates(4, 0).y;
    for (int k = 1; k <= 3; ++k) {
        const auto& fresh = b.GetMainTile(4, 3 - k);
        ASSERT_TRUE(fresh);
        EXPECT_FLOAT_EQ(fresh->Object()->SceneY(), top + 158.0f * static_cast<float>(k) - 3500.0f / 64.0f) << k;
        EXPECT_FLOAT_EQ(fresh->Object()->TargetY(), GameBoard::GetCenterPositionFromCoordinates(4, 3 - k).y);
    }
    const float before = b.GetMainTile(4, 0)->Object()->SceneY();
    sandbox.Step();
    EXPECT_FLOAT_EQ(b.GetMainTile(4, 0)->Object()->SceneY(), before - 3500.0f / 64.0f);
}

TEST_F(BoardFill, PiecesFallThroughHolesAndPastStaticPieces) {
    // Column 0 is the one that falls; its bottom piece goes with the 1s of column 1.
    GameBoard& b = sandbox.StartOnRows(90001, {"21", "31", ".1", "41", "11"}, {1, 2, 3, 4});
    const auto top = b.GetMainTile(0, 0), second = b.GetMainTile(0, 1), pinned = b.GetMainTile(0, 3);
    pinned->Object()->SetIsStatic(true);
    ASSERT_EQ(b.Grid().getMatchedGroup(b.GetMainTile(0, 4)).size(), 6u);
    sandbox.TapCell(0, 4);
    ASSERT_TRUE(sandbox.StepUntilSettled());
    EXPECT_EQ(b.GetMainTile(0, 4), second) << "past the hole and the static piece into the gap";
    EXPECT_EQ(b.GetMainTile(0, 3), pinned);
    EXPECT_EQ(b.GetMainTile(0, 2)->Type(), TileType::Empty) << "the hole stays a hole";
    EXPECT_EQ(b.GetMainTile(0, 1), top) << "the top piece follows into the cell it left";
    ASSERT_TRUE(b.GetMainTile(0, 0));
    EXPECT_NE(b.GetMainTile(0, 0), top);
    EXPECT_EQ(b.GetMainTile(0, 0)->Type(), TileType::Matchable) << "a new piece";
}

TEST_F(BoardFill, MoveGuaranteeRecoloursNearTheBottomWhenNoGroupIsLeft) {
    // No two neighbours share a colour: no group anywhere.
    GameBoard& b = Start({"1231", "3123", "2312", "1231"}, {1, 2, 3});
    Paint(b, {"1231", "3123", "2312", "1231"});  // the fresh deal's first move taken back
    ASSERT_FALSE(b.Grid().canBoardBeMatched());
    ASSERT_TRUE(GridOver(b).addMatchableGroupBottom());
    EXPECT_TRUE(b.Grid().canBoardBeMatched());
    // The recoloured pieces show their new colour.
    for (const auto& record : b.Grid().Records())
        EXPECT_EQ(record->Object()->SpriteObj()->name(), "SquareS" + std::to_string(record->Param()));
}

TEST_F(BoardFill, MoveGuaranteeOnABoardOfTwoHalfRows) {
    GameBoard& b = Start({"121"}, {1, 2});  // one row: the odd column, then the two even ones
    Paint(b, {"121"});
    ASSERT_FALSE(b.Grid().canBoardBeMatched());
    EXPECT_TRUE(GridOver(b).addMatchableGroupBottom());
    EXPECT_TRUE(b.Grid().canBoardBeMatched());
    EXPECT_EQ(b.GetMainTile(0, 0)->Param(), 2) << "the middle piece's colour spreads";
}

TEST_F(BoardFill, MoveGuaranteeOnAOneColumnBoardReadsItsOneHalfRow) {
    // The bottom-up walk of one column reaches only its lowest cell.
    GameBoard& b = Start({"1", "2", "1"}, {1, 2});
    Paint(b, {"1", "2", "1"});
    EXPECT_FALSE(GridOver(b).addMatchableGroupBottom());
    EXPECT_EQ(b.GetMainTile(0, 2)->Param(), 1);
}

TEST_F(BoardFill, MoveGuaranteeWithoutTwoNeighboursChangesNothing) {
    GameBoard& b = Start({"1.2", "...", "2.1"}, {1, 2});
    EXPECT_FALSE(GridOver(b).addMatchableGroupBottom());
    EXPECT_EQ(b.GetMainTile(0, 0)->Param(), 1);
}

TEST_F(BoardFill, EveryFreshDealHoldsAMove) {
    // A level of many holes dealt in five colours often comes out without a group.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        test::BoardSandbox local;
        local.StartGame(20019, true, seed);
        EXPECT_TRUE(local.board().Grid().canBoardBeMatched()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace mz
