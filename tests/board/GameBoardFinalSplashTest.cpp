// The final splash with boosters left: each fires in a chain of its own, one refill after
// the other, then the bar drains into random removals, and the game always reaches its
// end window, once, even when a chain's blasts take no coloured piece.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "board/BoardEvent.h"
#include "board/GameBoard.h"
#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "foundation/EventManager.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

class FinalSplash : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;
    GameBoard* b = nullptr;

    // A game on the test's level at a player level that gets the out-of-time offer,
    // run to its time-out; the offer is open.
    void TimeOut(const std::vector<std::string>& rows) {
        GameManager::Instance().SetLevel(5);
        test::BoardSandbox::AddLevel(test::BoardSandbox::MakeLevel(91401, rows, {1, 2, 3}));
        sandbox.StartGame(91401);
        b = &sandbox.board();
        b->SetTimeLeft(0.01f);
        sandbox.StepSeconds(1.3f);
        ASSERT_TRUE(sandbox.windows->endWindows.empty());
    }
    // Lets the offer pass with something to cash; true when the end window opened.
    bool Splash(int maxSeconds = 12) {
        EventManager::Instance()->QueueEvent(BoardEvent("FinalSplash", 0));
        for (int i = 0; i < 64 * maxSeconds && sandbox.windows->endWindows.empty(); ++i) sandbox.Step();
        sandbox.StepSeconds(1);  // nothing more may follow
        return !sandbox.windows->endWindows.empty();
    }
};

TEST_F(FinalSplash, AChainWhoseBlastTakesNoColouredPieceStillReachesTheEnd) {
    TimeOut({"B..1", "...1", "..11", "1111"});
    const int score = b->Score().Points();
    ASSERT_TRUE(Splash()) << "the splash waited for a refill that never came";
    EXPECT_EQ(sandbox.windows->endWindows.size(), 1u);
    EXPECT_EQ(b->Stats().boosterBombs, 1);
    EXPECT_EQ(b->Score().Points() - score, 15000);
    EXPECT_TRUE(b->Grid().getBoosters().empty());
}

TEST_F(FinalSplash, TwoBoostersFireOneAfterTheOtherThenTheBarDrains) {
    if (BuildInfo::IS_DEBUG)
        GTEST_SKIP() << "a debug build's booster bar is an eighth as long: no bar of a few points below its maximum";
    TimeOut({"B123123", "2312312", "3123123", "1231231", "2312312", "3123123", "123123R"});
    b->SetBoosterBarFromMax(static_cast<int>(
        std::ceil(kBoardTuning.POWERUP_BAR_MAX * (1 - 0.04f))));  // below the text's threshold, but boosters remain
    const int score = b->Score().Points();
    std::vector<int> firedAt;  // the bomb and rocket counters at each refill's end
    sandbox.tutorials->onGameMatch = [&](GameBoard& board) {
        firedAt.push_back(board.Stats().boosterBombs + board.Stats().boosterRockets);
    };
    ASSERT_TRUE(Splash());
    EXPECT_EQ(sandbox.windows->endWindows.size(), 1u);
    EXPECT_EQ(b->Stats().boosterBombs, 1);
    EXPECT_EQ(b->Stats().boosterRockets, 1);
    EXPECT_EQ(b->Score().Points() - score, 30000 + 2 * 300) << "two boosters, then a bar of 3.2 in two removals";
    EXPECT_FLOAT_EQ(b->Specials().Bar(), 0);
    ASSERT_GE(firedAt.size(), 2u);
    EXPECT_EQ(firedAt[0], 1) << "the second booster waits for the first one's refill";
    EXPECT_EQ(firedAt[1], 2);
    EXPECT_EQ(sandbox.windows->endWindows.front().score, b->Score().Points());
}

TEST_F(FinalSplash, TwoBombsSideBySideAreOneChainAndSharedPiecesCountOnce) {
    TimeOut({"12312", "23123", "3BB31", "12312", "23123"});
    std::set<std::pair<int, int>> reach;
    for (const Point p : {Point(1, 2), Point(2, 2)})
        for (const HexTile* t :
             BoardGrid::getBoosterArea(b->Grid().Cells().GetTile(p.x, p.y), Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB))
            if (b->GetMainTile(t->X(), t->Y())->Type() == MainTile::TileType::Matchable) reach.emplace(t->X(), t->Y());
    std::vector<int> firedAt;
    sandbox.tutorials->onGameMatch = [&](GameBoard& board) { firedAt.push_back(board.Stats().boosterBombs); };
    const int score = b->Score().Points();
    ASSERT_TRUE(Splash());
    EXPECT_EQ(b->Stats().boosterBombs, 2);
    ASSERT_FALSE(firedAt.empty());
    EXPECT_EQ(firedAt[0], 2) << "both in the first chain";
    EXPECT_EQ(b->Score().Points() - score, 30000);
    int tiles = 0;
    for (const auto& [colour, n] : b->Stats().tiles) tiles += n;
    EXPECT_EQ(tiles, static_cast<int>(reach.size()));
}

}  // namespace
}  // namespace mz
