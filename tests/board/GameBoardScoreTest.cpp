// Score of a removal, the floating score text, the series with its timers and the
// frenzy with its glitter, outline tint and hit sounds.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/GameBoard.h"
#include "data/BuildInfo.h"
#include "engine/GameObject.h"
#include "engine/RecordingAudio.h"
#include "engine/render/Mesh.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteBatch.h"
#include "engine/toolkit/SpriteText.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

// Fewer than three pieces score nothing, and up to ten the steps are uneven. From 11 to 20 each
// further piece adds 200, from 21 to 24 it adds 500. The counts 26, 30 and 81 come out at 550 a
// piece: 26 * 550 = 14300 and 81 * 550 = 44550. The jump of 1000 from 24 to 25 lies on neither
// slope, so both sides of it are listed.
TEST(GameBoardScore, RemovalsScoreByTheTable) {
    // clang-format off
    const std::pair<int, int> cases[] = {
        {0, 0}, {1, 0}, {2, 0},
        {3, 300}, {4, 1000}, {5, 1500}, {6, 2000}, {7, 3000}, {8, 4000}, {9, 6000}, {10, 8000},
        {11, 8200}, {12, 8400}, {13, 8600}, {14, 8800}, {15, 9000}, {16, 9200}, {17, 9400},
        {18, 9600}, {19, 9800}, {20, 10000}, {21, 10500}, {22, 11000}, {23, 11500}, {24, 12000},
        {25, 13000}, {26, 14300}, {30, 16500}, {81, 44550},
    };
    // clang-format on
    for (auto [n, expected] : cases) EXPECT_EQ(GameScore::getScoreFromTile(n), expected) << n;
}

class Series : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;
    GameBoard* b = nullptr;

    void SetUp() override {
        sandbox.StartGame(20001);
        b = &sandbox.board();
    }
    // One playing particle system under any of the frenzy objects is enough for true; false
    // therefore means that the whole effect has stopped.
    bool GlitterOn() const {
        for (const auto& g : b->FrenzyObjects())
            for (const ParticleSystem* ps : g->GetComponentsInChildren<ParticleSystem>(true))
                if (ps->isPlaying()) return true;
        return false;
    }
};

TEST_F(Series, QuickMatchesCountUpAndTheLastOneStartsTheFrenzy) {
    for (int i = 1; i <= kBoardTuning.SERIES_MAX; ++i) {
        EXPECT_FALSE(b->Score().FrenzyActive()) << i;
        ASSERT_TRUE(sandbox.PressAGroup()) << i;
        EXPECT_EQ(b->Score().Series(), i);
        // The gap has to stay under the one second that breaks a charging series. After the last
        // match the same wait runs on the frenzy's clock: 0.9 s at 64 frames a second is 57.6
        // frames, and the check below expects 58 whole ones gone.
        sandbox.StepSeconds(0.9f);
    }
    EXPECT_TRUE(b->Score().FrenzyActive());
    EXPECT_TRUE(GlitterOn());
    EXPECT_FLOAT_EQ(b->Score().FrenzyTimeLeft(), kBoardTuning.SERIES_MAX_TIME - 58 * test::BoardSandbox::kFrame);
    ASSERT_TRUE(sandbox.PressAGroup());
    EXPECT_EQ(b->Score().Series(), kBoardTuning.SERIES_MAX) << "never above the maximum";
}

// Matches tapped one after another, as fast as a player's taps come.
void MatchQuickly(test::BoardSandbox& sandbox, int matches) {
    // A failed ASSERT leaves this helper but not the test that called it, which is why callers
    // check the frenzy or the count themselves afterwards.
    for (int i = 0; i < matches; ++i) ASSERT_TRUE(sandbox.PressAGroup()) << i;
}

TEST_F(Series, MoreThanASecondOfPlayWithoutAMatchBreaksAChargingSeries) {
    // Stays one match short of the frenzy even when the maximum is small, since a frenzy ends by
    // other timers. A maximum of 4 would give 3 matches, a maximum of 10 gives 5.
    const int matches = std::min(5, kBoardTuning.SERIES_MAX - 1);
    MatchQuickly(sandbox, matches);
    // The break timer counts time in play, so the refill has to end first; otherwise some of the
    // 63 frames below would not count and the reset would come later than the 64th.
    ASSERT_TRUE(sandbox.StepUntilPlay()) << "the refill is over";
    sandbox.Step(63);
    EXPECT_EQ(b->Score().Series(), matches);
    sandbox.Step(1);  // one second of play has gone by
    EXPECT_EQ(b->Score().Series(), 0);
}

TEST(SeriesPause, StandsWhileABoosterBlastsAndTheBoardRefills) {
    test::BoardSandbox sandbox;
    GameBoard& b = sandbox.StartOnRows(91101, {"1234", "2B41", "3412", "4123"}, {1, 2, 3, 4});
    ASSERT_TRUE(sandbox.StepUntilPlay());
    sandbox.PressCell(1, 1);
    ASSERT_EQ(b.Score().Series(), 1) << "the blast counts as a match";
    int outside = 0;  // frames before play comes back
    // The bound of 600 frames lets a board that never returns to play fail in the checks below
    // instead of hanging the run.
    for (; b.CurrentState() != GameBoard::GameState::Play && outside < 600; ++outside) sandbox.Step();
    // 0.35 * 64 is 22.4, so at least 23 frames must have passed outside play. That shows there was
    // a pause for the series to survive.
    EXPECT_GT(outside, 0.35f * 64) << "the blast's pause, then the refill";
    // The count of 64 frames starts afresh here: after 63 frames of play the series still stands,
    // and the next one breaks it, whatever the blast and refill took before.
    sandbox.Step(63);
    EXPECT_EQ(b.Score().Series(), 1) << "a pause before a refill is not play";
    sandbox.Step();
    EXPECT_EQ(b.Score().Series(), 0);
}

TEST_F(Series, WrongTapsShortenTheFrenzyByTwoSecondsEach) {
    MatchQuickly(sandbox, kBoardTuning.SERIES_MAX);
    ASSERT_TRUE(b->Score().FrenzyActive());
    ASSERT_TRUE(sandbox.PressAWrongPiece());
    ASSERT_TRUE(sandbox.PressAWrongPiece());
    EXPECT_EQ(b->Score().Series(), kBoardTuning.SERIES_MAX) << "a wrong tap keeps the count in a frenzy";
    // Besides the two deductions, four frames have run off the frenzy's clock by now.
    EXPECT_FLOAT_EQ(
        b->Score().FrenzyTimeLeft(),
        kBoardTuning.SERIES_MAX_TIME - 2 * kBoardTuning.SERIES_FAIL_REMOVE_TIME - 4 * test::BoardSandbox::kFrame);
    // Matches every 3 s keep it from ending early; it ends 6 s in.
    sandbox.StepSeconds(3);
    ASSERT_TRUE(sandbox.PressAGroup(0));
    // Without the match just made, 5.9 s would have gone by and the four-second limit would have
    // ended the frenzy first. With it, the shortened clock decides: still running after 5.9 s,
    // over after 6.1 s.
    sandbox.StepSeconds(2.9f);
    EXPECT_TRUE(b->Score().FrenzyActive());
    sandbox.StepSeconds(0.2f);
    EXPECT_FALSE(b->Score().FrenzyActive());
    EXPECT_EQ(b->Score().Series(), 0);
    EXPECT_FALSE(GlitterOn());
}

TEST_F(Series, FrenzyEndsAfterFourSecondsOfPlayWithoutAMatch) {
    MatchQuickly(sandbox, kBoardTuning.SERIES_MAX);
    ASSERT_TRUE(b->Score().FrenzyActive());
    // The four seconds are measured in play, so they are counted from the end of the refill: 3.9 s
    // must keep the frenzy and 4.1 s must end it.
    ASSERT_TRUE(sandbox.StepUntilPlay()) << "the refill is over";
    sandbox.StepSeconds(3.9f);
    EXPECT_TRUE(b->Score().FrenzyActive());
    sandbox.StepSeconds(0.2f);
    EXPECT_FALSE(b->Score().FrenzyActive());
}

TEST_F(Series, WithoutTheFrenzyEveryMatchPlaysTheFirstHit) {
    b->DisableFishFrenzy();
    // Drops what was recorded while the game started, because the last check accepts no sound but
    // the first hit and the falling ones.
    sandbox.audio().Clear();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(sandbox.PressAGroup()) << i;
        sandbox.StepSeconds(0.3f);
    }
    EXPECT_FALSE(b->Score().FrenzyActive());
    EXPECT_EQ(b->Score().Series(), 0);
    const auto sounds = sandbox.OneShots();
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), "hit0"), 10);
    for (const auto& s : sounds) EXPECT_TRUE(s == "hit0" || s.starts_with("falling")) << s;
}

TEST_F(Series, HitSoundsFollowTheCount) {
    sandbox.audio().Clear();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(sandbox.PressAGroup()) << i;
        // Half a second between matches keeps the series alive, so each hit is numbered by the
        // count before its match: 0, 1, 2.
        sandbox.StepSeconds(0.5f);
    }
    std::vector<std::string> hits;
    for (const auto& s : sandbox.OneShots())
        if (s.starts_with("hit")) hits.push_back(s);
    ASSERT_GE(hits.size(), 3u);
    EXPECT_EQ(hits[0], "hit0");
    EXPECT_EQ(hits[1], "hit1");
    EXPECT_EQ(hits[2], "hit2");
}

TEST_F(Series, OutlineTurnsYellowAsTheSeriesGrows) {
    if (BuildInfo::IS_DEBUG) GTEST_SKIP() << "debug builds draw the outline side by side, not as one batch";
    // The argument is the distance from the maximum, so 0 means a full series and SERIES_MAX an
    // empty one. Blue follows that distance: half of 255 is cut to 127, a full series has 0
    // (yellow) and an empty one 255 (white).
    b->SetSeriesFromMax(kBoardTuning.SERIES_MAX / 2);
    // Fetched once and read again after each change, so the test also relies on the batcher
    // recolouring this same mesh rather than replacing it.
    const Mesh* mesh = b->SceneObjects().bgBatcher->mesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_FALSE(mesh->colors32.empty());
    for (const Color32& c : mesh->colors32) EXPECT_EQ(c, Color32(255, 255, 127, 255));
    b->SetSeriesFromMax(0);
    EXPECT_EQ(mesh->colors32.front(), Color32(255, 255, 0, 255));
    b->SetSeriesFromMax(kBoardTuning.SERIES_MAX);
    EXPECT_EQ(mesh->colors32.front(), Color32(255, 255, 255, 255));
}

TEST(ScoreText, RisesHalfACellFadesAndGoesBackToThePool) {
    // A fired booster shows its score over its cell.
    test::BoardSandbox sandbox;
    GameBoard& b = sandbox.StartOnRows(91102, {"1234", "2B41", "3412", "4123"}, {1, 2, 3, 4});
    ASSERT_TRUE(sandbox.StepUntilPlay());
    sandbox.PressCell(1, 1);
    GameObject* effects = b.SceneObjects().effectsCont.Get();
    std::vector<GameObject*> texts;
    for (int i = 0; i < effects->childCount(); ++i)
        if (effects->GetChild(i)->GetComponent<SpriteText>()) texts.push_back(effects->GetChild(i));
    // Exactly one text must hang in the effects container; the pointer kept from here follows that
    // object through its rise and its return.
    ASSERT_EQ(texts.size(), 1u);
    GameObject* text = texts[0];
    const SpriteText* mesh = text->GetComponent<SpriteText>();
    EXPECT_EQ(mesh->Text(), "15,000");
    EXPECT_FLOAT_EQ(mesh->Alpha(), 0);
    const Vector2 cell = GameBoard::GetCenterPositionFromCoordinates(1, 1);
    sandbox.StepSeconds(0.55f);
    EXPECT_NEAR(mesh->Alpha(), 1, 0.05f);
    EXPECT_NEAR(text->transform().localPosition().x, cell.x, 1e-3f);
    // The text climbs at half of 79 units a second, so after 0.55 s it is about 21.7 above the
    // centre of the cell. The tolerance of one unit absorbs the rounding to whole frames.
    EXPECT_NEAR(text->transform().localPosition().y, cell.y + 79 * 0.55f / 2, 1);
    EXPECT_FLOAT_EQ(text->transform().localPosition().z, -15000);
    sandbox.StepSeconds(1.5f);
    // The object outlives its effect because it is pooled; a new parent is the sign that it was
    // handed back.
    EXPECT_NE(text->parent(), effects) << "back in the pool once it has risen";
}

}  // namespace
}  // namespace mz
