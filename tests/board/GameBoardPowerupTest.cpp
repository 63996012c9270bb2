// Power-ups and the chain of special pieces: the schedule and placement, lifetimes and
// highlights, what the potion, lightning, hourglass and mine do when a removal reaches
// them, the puzzle on a tapped group, and boosters firing once per removal however many
// passes the chain makes.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/GameBoard.h"
#include "board/HexBoard.h"
#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "engine/toolkit/TiledSprite.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

using State = GameBoard::GameState;
using TileList = std::vector<std::shared_ptr<MainTile>>;

// Plays small boards of chosen colours on which the tests plant or schedule power-ups, tap a
// group, and compare the records, counters, sounds and scene effects with what the removal should
// have done. Start fills the list of chosen power-ups before the board starts, and the helpers
// then only read state. That makes the moment of a check matter: a removed cell is null only until
// the refill fills it, and sounds or effects may need one more frame to reach the scene. Stopping
// the board's time keeps the clock and the schedule out of tests that are about a removal alone.
class Powerups : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;

    GameBoard& Start(const std::vector<std::string>& rows, std::vector<int> powerups = {},
                     std::vector<int> colours = {1, 2, 3, 4, 5, 6}) {
        // The list is shared by all boards rather than held by the fixture, so it is set on every
        // start, and the empty default clears an earlier choice. It has to be in place before the
        // game starts, which is when the schedule is filled from it.
        NormalBoardInit::POWERUPS = std::move(powerups);
        GameBoard& b = sandbox.StartOnRows(91201, rows, std::move(colours));
        return b;
    }
    // Each comparison adds 0 or 1. Cells emptied by a removal have a null record and are skipped,
    // so it can be called in the middle of a refill.
    static int Carrying(const GameBoard& b, int powerupId) {
        int n = 0;
        for (const auto& r : b.Grid().Records()) n += r && r->Object() && r->Object()->PowerupId() == powerupId;
        return n;
    }
    // Gives the first carrier in record order, or null when there is none; callers assert on it
    // before reading the piece.
    static std::shared_ptr<MainTile> CarrierOf(const GameBoard& b, int powerupId) {
        for (const auto& r : b.Grid().Records())
            if (r && r->Object() && r->Object()->PowerupId() == powerupId) return r;
        return nullptr;
    }
    int Sounds(const char* name) const {
        const auto s = sandbox.OneShots();
        return static_cast<int>(std::count(s.begin(), s.end(), name));
    }
    // Looks only at direct children of the effects node and gives an empty list when the node is
    // not found. The pointers are raw, so use them before stepping on, since an effect may be
    // destroyed in a later frame.
    std::vector<GameObject*> Effects(const char* name) {
        std::vector<GameObject*> out;
        GameObject* effects = sandbox.world().Find("/NormalGame/Board/BoardInit/Shake/Effects");
        for (int i = 0; effects && i < effects->transform().childCount(); ++i)
            if (GameObject& o = effects->transform().GetChild(i)->gameObject(); o.name() == name) out.push_back(&o);
        return out;
    }
};

TEST_F(Powerups, AChosenPowerupAppearsWithinASecondOnAGroupOfThreeAndComesBackOnSchedule) {
    GameBoard& b = Start({"11123", "45645", "23123", "56456"}, {Constants::POWERUP_POTION});
    ASSERT_EQ(b.Specials().Queue().size(), 1u);
    EXPECT_GE(b.Specials().Queue()[0].timeLeft, 0.2f);
    EXPECT_LE(b.Specials().Queue()[0].timeLeft, 1.0f);
    // The first wait is at most 1 s, so by now the power-up has been placed whatever the draw was.
    sandbox.StepSeconds(1.0f);
    const auto carrier = CarrierOf(b, Constants::POWERUP_POTION);
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->Y(), 0) << "the only group of three is the row of 1s";
    EXPECT_LE(carrier->X(), 2);
    EXPECT_NE(carrier->Object()->PowerupObj(), nullptr);
    for (int x = 0; x < 3; ++x) EXPECT_NE(b.GetMainTile(x, 0)->Object()->HighlightObj(), nullptr) << "group lit";
    EXPECT_EQ(b.GetMainTile(3, 0)->Object()->HighlightObj(), nullptr);
    ASSERT_EQ(b.Specials().Queue().size(), 1u) << "one entry per chosen power-up, replaced at each placement";
    // The replacement entry is drawn at the placement and has been counting down since, for up to
    // a second, hence the lower bound of 4 rather than 5.
    EXPECT_GE(b.Specials().Queue()[0].timeLeft, 5.0f - 1.0f);
    EXPECT_LE(b.Specials().Queue()[0].timeLeft, 6.5f);

    // Its lifetime ends after 4 s; the next one comes at the drawn interval.
    const float next = b.Specials().Queue()[0].timeLeft;
    // Placed between 0.2 and 1.0 s, the piece loses its power-up by 5.0 s at the latest. With an
    // interval of at least 5 s the next is not due before 5.2 s, so at this point none may be on
    // the board.
    sandbox.StepSeconds(4.0f);
    EXPECT_EQ(Carrying(b, Constants::POWERUP_POTION), 0);
    // Four of the remaining seconds have already been stepped; the extra 0.05 s carries the run
    // past the due moment.
    sandbox.StepSeconds(next - 4.0f + 0.05f);
    EXPECT_EQ(Carrying(b, Constants::POWERUP_POTION), 1);
}

TEST_F(Powerups, TwoDueInOneFrameTakeTwoGroupsAndOneWithoutAGroupWaits) {
    // Exactly two groups of three exist: the 1s at (0, 0) to (2, 0), and the 2s at (3, 0), (4, 0)
    // and (4, 1). Three power-ups due together must therefore leave one over.
    GameBoard& b = Start({"11122", "34562", "45634", "56345"},
                         {Constants::POWERUP_BOMB, Constants::POWERUP_LIGHTNING, Constants::POWERUP_HOURGLASS});
    // A tutorial's power-up without a coloured piece to start on waits for the schedule
    // alone: all three come due in the same frame, 2.5 s on.
    for (const int id : {Constants::POWERUP_BOMB, Constants::POWERUP_LIGHTNING, Constants::POWERUP_HOURGLASS})
        b.InitPowerup(id, -1, -1);
    ASSERT_EQ(Carrying(b, Constants::POWERUP_BOMB) + Carrying(b, Constants::POWERUP_LIGHTNING), 0);
    // Stops one frame short of the due time, so that the single step below is the frame in which
    // all three fall due.
    sandbox.StepSeconds(kBoardTuning.INITIAL_POWERUP_TIME_TUTORIAL - test::BoardSandbox::kFrame);
    ASSERT_EQ(Carrying(b, Constants::POWERUP_BOMB) + Carrying(b, Constants::POWERUP_LIGHTNING), 0) << "not yet due";
    sandbox.Step();
    const auto mine = CarrierOf(b, Constants::POWERUP_BOMB), bolt = CarrierOf(b, Constants::POWERUP_LIGHTNING);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(bolt, nullptr);
    // The two groups differ in colour, so different colours on the carriers prove different
    // groups.
    EXPECT_NE(mine->Param(), bolt->Param()) << "the second goes to the other group";
    EXPECT_EQ(Carrying(b, Constants::POWERUP_HOURGLASS), 0) << "no third group";
    // Looked up by id, because the two placements also change the queue and the entry's position
    // is not fixed.
    const auto waiting = std::find_if(b.Specials().Queue().begin(), b.Specials().Queue().end(),
                                      [](const auto& e) { return e.powerupId == Constants::POWERUP_HOURGLASS; });
    ASSERT_NE(waiting, b.Specials().Queue().end());
    EXPECT_LE(waiting->timeLeft, 0.0f) << "stays due and is tried every frame";
}

TEST_F(Powerups, APowerupWhoseGroupBreaksUpWaitsAndReturnsWithAFullLifetime) {
    GameBoard& b = Start({"11123", "45645", "23123", "56444"});
    b.SetTimeActive(false);
    b.InitPowerup(Constants::POWERUP_LIGHTNING, 0, 0);
    // A colour is held twice, by the record and by the object on it. Both are changed, or the
    // group search and the piece would disagree.
    b.GetMainTile(1, 0)->SetParam(4);  // the group is cut to one piece
    b.GetMainTile(1, 0)->Object()->ChangeMatchableParam(4);
    b.GetMainTile(2, 0)->SetParam(5);
    b.GetMainTile(2, 0)->Object()->ChangeMatchableParam(5);
    // The end of a refill elsewhere finds the power-up without its group.
    sandbox.TapCell(3, 3);
    ASSERT_EQ(b.GetMainTile(3, 3), nullptr) << "the 4s at the bottom go";
    ASSERT_TRUE(sandbox.StepUntilSettled());
    EXPECT_EQ(b.GetMainTile(0, 0)->Param(), 1) << "outside the refill";
    EXPECT_EQ(Carrying(b, Constants::POWERUP_LIGHTNING), 0);
    EXPECT_EQ(b.Specials().Waiting(), std::vector<int>{Constants::POWERUP_LIGHTNING});
    // With time stopped the power-up stays in the waiting list; one frame with time running is
    // enough to place it again.
    b.SetTimeActive(true);
    sandbox.Step();
    const auto back = CarrierOf(b, Constants::POWERUP_LIGHTNING);
    ASSERT_NE(back, nullptr) << "a group of three exists again";
    // The lifetime starts afresh at 4 s; the tolerance leaves room for the frame just stepped.
    EXPECT_NEAR(back->Object()->PowerupTime, 4.0f, 0.02f);
    EXPECT_TRUE(b.Specials().Waiting().empty());
}

TEST_F(Powerups, TheHourglassAddsTheTablesSecondsEvenAboveTheRoundTime) {
    GameBoard& b = Start({"11123", "45645", "23123", "56456"});
    b.SetTimeActive(false);
    b.SetTimeLeft(58);
    b.InitPowerup(Constants::POWERUP_HOURGLASS, 1, 0);
    // The hourglass sits on (1, 0), but a tap on any piece of its group sets it off. Time is
    // stopped, so the clock reads exactly 58 + 5 = 63.
    sandbox.TapCell(0, 0);
    EXPECT_FLOAT_EQ(b.Clock().TimeLeft(), 63.0f);
    EXPECT_EQ(b.Stats().GetPowerup(Constants::POWERUP_HOURGLASS), 1);
    EXPECT_EQ(Sounds("powerup_hourglass"), 1);
    sandbox.Step();
    EXPECT_EQ(Effects("HourglassPowerupText").size(), 1u);
    sandbox.StepSeconds(1.3f);
    EXPECT_TRUE(Effects("HourglassPowerupText").empty()) << "the text goes after 1.2 s";
}

TEST(PotionArea, TheCellAndThreeRingsCutToTwentyOrByTheEdges) {
    HexBoard board(9, 9, HexTile::Gravity::Top);
    struct Case {
        int x, y;
        size_t cells;
    };
    // At (4, 4) the rings hold 1 + 6 + 12 + 18 = 37 cells, cut to 20. At (0, 0) columns 0 to 3
    // give 4 + 3 + 3 + 2 = 12, so the edges alone limit it. At (8, 4) columns 8 down to 5 give 7 +
    // 6 + 5 + 4 = 22, cut to 20 again.
    for (const Case c : {Case{4, 4, 20}, Case{0, 0, 12}, Case{8, 4, 20}}) {
        const auto area = BoardGrid::getPotionArea(board.GetTile(c.x, c.y));
        ASSERT_EQ(area.size(), c.cells) << c.x << ", " << c.y;
        EXPECT_EQ(area[0], board.GetTile(c.x, c.y));
        std::set<const HexTile*> distinct(area.begin(), area.end());
        EXPECT_EQ(distinct.size(), area.size());
        for (const HexTile* t : area) EXPECT_LE(t->GetDistance(board.GetTile(c.x, c.y)), 3);
    }
    // In the middle the cell and two rings make 19: of ring 3 only its first cell is kept.
    const auto middle = BoardGrid::getPotionArea(board.GetTile(4, 4));
    // Index 19 is the twentieth cell, the first one after the 19 of the inner rings. This pins the
    // order too: near cells come before far ones, so the cut drops only the outermost.
    EXPECT_EQ(middle[19], board.GetTile(4, 4)->GetNeighbors(3)[0]);
}

TEST_F(Powerups, APotionRecoloursItsAreaAfterTheRefillButNoBoosterOrFallingPiece) {
    GameBoard& b = Start({"23456", "34562", "41113", "5B234", "62345"});
    b.SetTimeActive(false);
    b.InitPowerup(Constants::POWERUP_POTION, 1, 2);
    sandbox.TapCell(2, 2);
    ASSERT_EQ(Effects("PowerupBoard3").size(), 1u);
    EXPECT_EQ(b.Specials().Potion().colour, 1);
    ASSERT_TRUE(sandbox.StepUntilSettled());
    // The board lets go of the effect when the refill ends, while the scene object lives on for
    // its fade; the check after 0.3 s covers that second part.
    EXPECT_EQ(b.Specials().Potion().effect, nullptr);
    for (const HexTile* cell : BoardGrid::getPotionArea(b.Grid().Cells().GetTile(1, 2))) {
        const auto r = b.GetMainTile(cell->X(), cell->Y());
        // The bomb at (1, 3) lies right below the potion's cell, so it is inside the area. It must
        // still be a bomb, and its colour is not compared.
        if (r->Type() == MainTile::TileType::Booster) {
            EXPECT_EQ(r->Object()->Id(), Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB);
            continue;
        }
        EXPECT_EQ(r->Param(), 1) << cell->X() << ", " << cell->Y();
        EXPECT_EQ(r->Object()->Param(), 1);
    }
    // From (1, 2) three columns sideways cover 1.5 of the 2.5 rows up to (4, 0), which leaves one
    // more step: distance 4.
    EXPECT_EQ(b.GetMainTile(4, 0)->Param(), 6) << "four cells away: outside the area";
    sandbox.StepSeconds(0.3f);
    EXPECT_TRUE(Effects("PowerupBoard3").empty()) << "the potion grows and fades away";
}

TEST_F(Powerups, ASecondPotionBeforeTheRefillEndsTheFirstOnesEffect) {
    GameBoard& b = Start({"11123", "45645", "23123", "56444"});
    b.SetTimeActive(false);
    b.InitPowerup(Constants::POWERUP_POTION, 0, 0);
    b.InitPowerup(Constants::POWERUP_POTION, 3, 3);
    ASSERT_TRUE(sandbox.StepUntilPlay());
    sandbox.PressCell(0, 0);  // the 1s at the top
    // Taken before the second press, which replaces the board's own reference. This one turns
    // false once the object is destroyed, so it can still be tested afterwards.
    Ref<GameObject> firstEffect(b.Specials().Potion().effect.Get());
    ASSERT_TRUE(firstEffect);
    sandbox.PressCell(3, 3);  // the 4s at the bottom, while the first removal still pauses
    ASSERT_EQ(b.GetMainTile(3, 3), nullptr);
    EXPECT_NE(b.Specials().Potion().effect.Get(), firstEffect.Get());
    EXPECT_EQ(b.Specials().Potion().colour, 4);
    EXPECT_EQ(b.Specials().Potion().cell, b.Grid().Cells().GetTile(3, 3));
    // Long enough for the first effect to be gone, yet still within the pause before the refill,
    // as the next check confirms. Otherwise the refill's end could have cleared the effect
    // instead.
    sandbox.StepSeconds(0.22f);
    ASSERT_EQ(b.CurrentState(), State::Animate) << "the refill has not begun";
    EXPECT_FALSE(firstEffect) << "the first potion's effect is gone, not left behind";
    EXPECT_TRUE(b.Specials().Potion().effect);
}

// The cells whose records a removal took (and the refill has not filled yet).
std::set<std::pair<int, int>> Emptied(const GameBoard& b) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < b.Grid().Height(); ++y)
        for (int x = 0; x < b.Grid().Width(); ++x)
            if (!b.GetMainTile(x, y)) out.emplace(x, y);
    return out;
}

TEST_F(Powerups, LightningTakesEveryStablePieceOfItsColourWithABoltToEach) {
    GameBoard& b = Start({"12121", "21212", "13131", "31313"});
    b.SetTimeActive(false);
    const auto falling = b.GetMainTile(3, 3);
    falling->Object()->SetIsStable(false);  // a falling 1 stays
    b.GetMainTile(0, 2)->Object()->AddPowerup(Constants::POWERUP_LIGHTNING);
    // Collected before the press, because the removal nulls these records. Of the ten 1s on the
    // board the falling one is left out, which makes nine.
    std::set<std::pair<int, int>> ones;
    for (const auto& r : b.Grid().Records())
        if (r->Param() == 1 && r->Object()->IsStable()) ones.emplace(r->X(), r->Y());
    ASSERT_EQ(b.Grid().getMatchedGroup(b.GetMainTile(0, 2)).size(), 5u) << "the diagonal of 1s through it";
    ASSERT_TRUE(sandbox.StepUntilPlay());
    sandbox.PressCell(0, 2);
    sandbox.Step();  // sounds and effects reach the scene
    EXPECT_EQ(Emptied(b), ones);
    EXPECT_EQ(b.GetMainTile(3, 3), falling);
    EXPECT_EQ(Sounds("powerup_lightning"), 1) << "fired once, however many passes the removal made";
    const auto bolts = Effects("LightningBolt");
    // Nine stable 1s less the five of the tapped group leave four bolts, to (0, 0), (2, 0), (4, 0)
    // and (1, 3).
    ASSERT_EQ(bolts.size(), ones.size() - 5) << "one to each piece beyond its own group";
    std::set<int> lengths;
    for (GameObject* bolt : bolts)
        lengths.insert(static_cast<int>(bolt->GetComponentInChildren<TiledSprite>()->dimensions().x));
    // A bolt is as long as the distance between the two centres: from (0, 2) to (0, 0) is two rows
    // of 158, or 316.
    EXPECT_TRUE(lengths.contains(2 * 158)) << "to (0, 0), two cells up";
}

TEST_F(Powerups, ALoneLightningStillPlaysAndTakesNothingMore) {
    // The only 5s are the group the lightning is in.
    GameBoard& b = Start({"234", "555", "623"});
    b.SetTimeActive(false);
    b.GetMainTile(1, 1)->Object()->AddPowerup(Constants::POWERUP_LIGHTNING);
    ASSERT_TRUE(sandbox.StepUntilPlay());
    sandbox.PressCell(1, 1);
    sandbox.Step();
    EXPECT_EQ(Emptied(b), (std::set<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_TRUE(Effects("LightningBolt").empty());
    EXPECT_EQ(Sounds("powerup_lightning"), 1);
}

TEST_F(Powerups, EachBoosterFiresOncePerRemovalHoweverManyPasses) {
    // A mine in the group of 1s takes the bomb beside it into the removal; the lightning
    // keeps the passes going so that the rocket the bomb's blast takes fires in the second.
    GameBoard& b = Start({"234562", "315623", "11BR34", "562345", "623456"});
    b.SetTimeActive(false);
    b.GetMainTile(1, 2)->Object()->AddPowerup(Constants::POWERUP_LIGHTNING);
    b.InitPowerup(Constants::POWERUP_BOMB, 0, 2);
    ASSERT_EQ(b.Grid().getMatchedGroup(b.GetMainTile(1, 2)).size(), 3u);
    const int before = b.Score().Points();
    ASSERT_TRUE(sandbox.StepUntilPlay());
    sandbox.PressCell(1, 2);
    EXPECT_EQ(b.Stats().boosterBombs, 1);
    EXPECT_EQ(b.Stats().boosterRockets, 1);
    // Counted before another step, while the emptied cells are still null. The bomb and the rocket
    // are among them, so they count as removed pieces besides earning their own score.
    const int removed = static_cast<int>(Emptied(b).size());
    EXPECT_EQ(b.Score().Points() - before, 2 * kBoardTuning.BOOSTER_SCORE + GameScore::getScoreFromTile(removed))
        << "each booster's score once, beside the removal's";
    sandbox.Step();
    EXPECT_EQ(Effects("BombEffect").size(), 1u) << "one blast";
    EXPECT_EQ(Effects("FireballParticleSystem").size(), 12u) << "one rocket's fireballs, two along each of its lines";
    EXPECT_GE(Sounds("powerup_bomb"), 1);
}

// The counterpart of the test above: no lightning asks for a second pass, so the rocket next to
// the bomb goes as an ordinary piece and earns no booster score.
TEST_F(Powerups, ABoosterReachedByABlastWithoutAnotherPassIsRemovedWithoutFiring) {
    GameBoard& b = Start({"234562", "345623", "42BR34", "562345", "623456"});
    b.SetTimeActive(false);
    sandbox.TapCell(2, 2);
    EXPECT_EQ(b.GetMainTile(3, 2), nullptr) << "taken by the bomb's blast";
    EXPECT_EQ(b.Stats().boosterBombs, 1);
    EXPECT_EQ(b.Stats().boosterRockets, 0);
    // The 19 cells fit the bomb's own cell and two full rings, 1 + 6 + 12, which lie wholly on
    // this board; the rocket at (3, 2) is one of them.
    EXPECT_EQ(b.Score().Points(), 15000 + GameScore::getScoreFromTile(19));
}

TEST_F(Powerups, ATappedMineTakesTheRingAroundItsGroup) {
    GameBoard& b = Start({"23456", "34562", "41113", "56234", "62345"});
    b.SetTimeActive(false);
    b.InitPowerup(Constants::POWERUP_BOMB, 2, 2);
    const auto group = b.Grid().getMatchedGroup(b.GetMainTile(1, 2));
    // Worked out before the tap, while the records are still in place. The list shares ownership
    // of them, so their coordinates can be read after the removal.
    const auto ring = b.Grid().extendBombTiles(group);
    sandbox.TapCell(1, 2);
    for (const auto& r : ring) EXPECT_EQ(b.GetMainTile(r->X(), r->Y()), nullptr) << r->X() << ", " << r->Y();
    EXPECT_EQ(b.Stats().GetPowerup(Constants::POWERUP_BOMB), 1);
    EXPECT_EQ(Sounds("powerup_bomb"), 1);
}

TEST_F(Powerups, APuzzleOnATappedGroupInPlayRegroupsAtOnceAndRemovesNothing) {
    GameBoard& b = Start({"11123", "45645", "23123", "56456"});
    b.SetTimeActive(false);
    b.InitPowerup(Constants::POWERUP_PUZZLE, 1, 0);
    const int score = b.Score().Points();
    sandbox.TapCell(0, 0);
    for (const auto& r : b.Grid().Records()) EXPECT_TRUE(r && r->Object()) << "nothing removed";
    EXPECT_EQ(b.Score().Points(), score);
    // A removal would have moved the board to Animate; staying in Play shows that the regrouping
    // needs no refill.
    EXPECT_EQ(b.CurrentState(), State::Play);
    EXPECT_EQ(Sounds("powerup_puzzle"), 1);
    EXPECT_FALSE(b.Refill().PuzzlePending());
    EXPECT_EQ(b.Score().Series(), 1) << "the tap counts in the series";
}

TEST_F(Powerups, APuzzleReachedDuringARefillRegroupsWhenTheRefillEnds) {
    // The 4s on the right go first; their refill falls in columns 3 and 4 only.
    GameBoard& b = Start({"11123", "45645", "23144", "56644"});
    b.SetTimeActive(false);
    b.InitPowerup(Constants::POWERUP_PUZZLE, 1, 0);
    sandbox.TapCell(4, 3);
    ASSERT_EQ(b.GetMainTile(4, 3), nullptr) << "the 4s go";
    // Null records are normal here, as cells stay empty until the refill reaches them.
    auto falling = [&] {
        for (const auto& r : b.Grid().Records())
            if (r && r->Object() && !r->Object()->IsStable()) return true;
        return false;
    };
    // The pause after the removal comes first, so this steps until the refill has a piece in the
    // air, for at most 16 frames; the checks below fail if it never gets there.
    for (int i = 0; i < 16 && !(b.CurrentState() == State::Shuffle && falling()); ++i) sandbox.Step();
    ASSERT_EQ(b.CurrentState(), State::Shuffle);
    ASSERT_TRUE(falling()) << "the refill still runs";
    // The press goes straight into the input queue, with down and up one frame apart, so that only
    // two frames pass and the refill is still running when the 1s are hit.
    sandbox.world().input().QueuePointerDown(0, sandbox.CellOnScreen(0, 0));
    sandbox.Step();
    sandbox.world().input().QueuePointerUp(0, sandbox.CellOnScreen(0, 0));
    sandbox.Step();
    EXPECT_EQ(b.GetMainTile(0, 0), nullptr) << "removed as usual";
    // During a refill the puzzle is only noted: its group goes like any other, and the regrouping
    // with its sound waits for the refill's end.
    EXPECT_TRUE(b.Refill().PuzzlePending());
    EXPECT_EQ(Sounds("powerup_puzzle"), 0);
    ASSERT_TRUE(sandbox.StepUntilSettled());
    // One more frame lets the sound played at the refill's end reach the log.
    sandbox.Step();
    EXPECT_EQ(Sounds("powerup_puzzle"), 1);
    EXPECT_FALSE(b.Refill().PuzzlePending());
}

}  // namespace
}  // namespace mz
