// Pieces: their views and overlays from the packaged templates, movement frame by
// frame, and the timed removals.

#include <gtest/gtest.h>

#include "board/MainObject.h"
#include "board/MainObjectScript.h"
#include "board/MatchableScript.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteBase.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

// Fixture for pieces built straight on the sandbox world, with no game started, so a piece changes
// over time just when a test steps the world. The layer is initialised from the sandbox and must
// stay declared after it.
class MainObjectFixture : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;
    GameObject* layer = sandbox.world().CreateObject("Pieces");

    // The tests rely on (91, -79) as the starting local position. The caller has to keep the
    // returned pointer: the view's script refers back to the piece through a weak reference, which
    // could not be locked once the last owner lets go.
    std::shared_ptr<MainObject> Piece(int id, int colour) {
        auto piece = std::make_shared<MainObject>(MainObject::ObjectType::Single, id, colour, 0);
        piece->Init(layer, 91, -79);
        return piece;
    }
    // The counts in the tests assume 64 frames a second, so Frames(16) is 0.25 s. A different
    // kFrame would shift the checks on fades and timed removals.
    void Frames(int n, float seconds = test::BoardSandbox::kFrame) {
        for (int i = 0; i < n; ++i) sandbox.world().Step(seconds);
    }
};

// Stability is judged on the distance before the step. From 158 the value goes to 88, then 18,
// then 0, and the step that lands on 0 still reports false. A start already within a tenth, such
// as 0.05 or -0.09, is set to the target and reported stable in the same call.
TEST(MainObjectMove, StepsAtMostSpeedTimesFrameAndSnapsWithinATenth) {
    // 3500 units per second at 0.02 s frames: 70 units a frame.
    struct Step {
        float from, to;
        float expected;
        bool stable;
    };
    // clang-format off
    const Step steps[] = {
        {158, 0, 88, false},
        {88, 0, 18, false},
        {18, 0, 0, false},     // reaches the target exactly, still reported moving
        {0, 0, 0, true},       // and stable on the next frame
        {0.05f, 0, 0, true},   // snaps
        {-0.09f, 0, 0, true},
        {0, 30, 30, false},
        {-200, -100, -130, false},
    };
    // clang-format on
    for (const Step& s : steps) {
        bool stable = false;
        EXPECT_FLOAT_EQ(MainObject::move(s.from, s.to, 3500, MainObject::MIN_DIFF, 0.02f, stable), s.expected)
            << s.from << " -> " << s.to;
        EXPECT_EQ(stable, s.stable) << s.from << " -> " << s.to;
    }
}

TEST_F(MainObjectFixture, FallingPieceMovesFrameByFrameAndStopsOnItsTarget) {
    auto piece = Piece(Constants::MAIN_TILE_OBJECT_MATCHABLE, 3);
    piece->SetCurrentPosition(91, -79 + 158);
    piece->SetTargetPosition(91, -79);
    std::vector<float> ys;
    std::vector<bool> stable;
    for (int i = 0; i < 4; ++i) {
        // UpdatePosition is given a speed but no duration, so the frame time has to come from the
        // world's latest step. Stepping 0.02 s first is what makes a call worth 70 units.
        sandbox.world().Step(0.02f);
        stable.push_back(piece->UpdatePosition(3500));
        ys.push_back(piece->BoardObj()->transform().localPosition().y);
    }
    EXPECT_EQ(ys, (std::vector<float>{-79 + 88, -79 + 18, -79, -79}));
    EXPECT_EQ(stable, (std::vector<bool>{false, false, false, true}));
}

TEST_F(MainObjectFixture, EachKindTakesItsViewTemplate) {
    EXPECT_EQ(MainObject::GetObjectNameById(Constants::MAIN_TILE_OBJECT_MATCHABLE, 3), "SquareS3");
    EXPECT_EQ(MainObject::GetObjectNameById(Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB, 2), "BoosterBomb");
    EXPECT_EQ(MainObject::GetObjectNameById(Constants::MAIN_TILE_OBJECT_BOOSTER_ROCKET, 0), "BoosterRocket");
    EXPECT_EQ(MainObject::GetObjectNameById(Constants::MAIN_TILE_OBJECT_BOOSTER_VROCKET, 0), "BoosterVRocket");
    // An id without a view of its own falls back to "Simple". The colour becomes part of the name
    // for matchables; the bomb above is asked for with 2 and still gives "BoosterBomb".
    EXPECT_EQ(MainObject::GetObjectNameById(7, 0), "Simple");

    auto gem = Piece(Constants::MAIN_TILE_OBJECT_MATCHABLE, 3);
    ASSERT_NE(gem->SpriteObj(), nullptr);
    EXPECT_EQ(gem->SpriteObj()->name(), "SquareS3");
    EXPECT_EQ(gem->SpriteObj()->parent(), gem->BoardObj());
    ASSERT_NE(gem->MatchableView(), nullptr);
    EXPECT_EQ(gem->GenericView(), nullptr);
    ASSERT_NE(gem->Script(), nullptr);
    EXPECT_EQ(gem->Script()->mainObject.lock(), gem);
    EXPECT_TRUE(gem->IsStable());
    EXPECT_EQ(gem->BoardObj()->transform().localPosition(), Vector3(91, -79, 0));

    // A piece has one of the two views and null for the other, so code that handles mixed kinds
    // must test the pointer before using it.
    auto bomb = Piece(Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB, 1);
    ASSERT_NE(bomb->GenericView(), nullptr);
    EXPECT_EQ(bomb->MatchableView(), nullptr);
}

TEST_F(MainObjectFixture, RecolouringSwapsTheViewAndKeepsTheContainer) {
    auto gem = Piece(Constants::MAIN_TILE_OBJECT_MATCHABLE, 2);
    GameObject* container = gem->BoardObj();
    gem->ChangeMatchableParam(5);
    EXPECT_EQ(gem->Param(), 5);
    EXPECT_EQ(gem->BoardObj(), container);
    ASSERT_NE(gem->SpriteObj(), nullptr);
    EXPECT_EQ(gem->SpriteObj()->name(), "SquareS5");
    // Counted without stepping a frame. A removal left to the end of the frame would show two
    // children here.
    EXPECT_EQ(container->childCount(), 1) << "the old view is gone at once";
    // The new view brings a new script, which has to be tied to the piece again after the swap.
    EXPECT_EQ(gem->Script()->mainObject.lock(), gem);
}

TEST_F(MainObjectFixture, HighlightIsAddedOnceAndRemovingNoneDoesNothing) {
    auto gem = Piece(Constants::MAIN_TILE_OBJECT_MATCHABLE, 1);
    gem->RemoveHighlight();
    EXPECT_EQ(gem->HighlightObj(), nullptr);
    gem->AddHighlight();
    GameObject* first = gem->HighlightObj();
    ASSERT_NE(first, nullptr);
    gem->AddHighlight();
    EXPECT_EQ(gem->HighlightObj(), first);
    const SpriteBase* s = first->GetComponent<SpriteBase>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->Alpha(), 0.0f) << "fades in from nothing";
    Frames(20);  // 0.3 s: past the 0.2 s fade in
    EXPECT_NEAR(s->Alpha(), 0.3f, 0.01f);
    // The handle is taken before the removal because RemoveHighlight clears HighlightObj at once,
    // while the object itself lives on to fade out. The handle turns false when the object is
    // really destroyed.
    Ref<GameObject> old(first);
    gem->RemoveHighlight();
    EXPECT_EQ(gem->HighlightObj(), nullptr);
    Frames(16);  // 0.25 s: the fade out of 0.2 s ends with its removal
    EXPECT_FALSE(old);
}

TEST_F(MainObjectFixture, PowerupShowsItsIconAndAFlashThatGoesAfterThreeSeconds) {
    auto gem = Piece(Constants::MAIN_TILE_OBJECT_MATCHABLE, 1);
    gem->AddPowerup(3);
    EXPECT_EQ(gem->PowerupId(), 3);
    ASSERT_NE(gem->PowerupObj(), nullptr);
    EXPECT_EQ(gem->PowerupObj()->name(), "PowerupBoard3");
    GameObject* flash = nullptr;
    // The flash is looked up by name among the container's children, next to the icon that
    // PowerupObj returns.
    for (const auto& child : gem->BoardObj()->children())
        if (child->name() == "PowerupSpawnHighlight") flash = child.get();
    ASSERT_NE(flash, nullptr);
    Ref<GameObject> flashRef(flash);
    // 190 frames are 2.97 s and the three after them bring it to 3.02 s, so the removal is pinned
    // between the two checks.
    Frames(64 * 3 - 2);
    EXPECT_TRUE(flashRef);
    Frames(3);
    EXPECT_FALSE(flashRef);

    Ref<GameObject> icon(gem->PowerupObj());
    gem->RemovePowerup();
    EXPECT_EQ(gem->PowerupId(), Constants::POWERUP_NONE);
    Frames(16);
    EXPECT_FALSE(icon) << "shrinks away in 0.2 s";
    gem->RemovePowerup();  // no icon: nothing, and the id stays as it is
    // An id set without an icon is not cleared by RemovePowerup, which stops when it finds no icon
    // before it reaches the id.
    gem->SetPowerupId(4);
    gem->RemovePowerup();
    EXPECT_EQ(gem->PowerupId(), 4);
}

TEST_F(MainObjectFixture, HintRemovesItselfAfterThreeSeconds) {
    auto gem = Piece(Constants::MAIN_TILE_OBJECT_MATCHABLE, 1);
    gem->AddHint();
    ASSERT_NE(gem->HintObj(), nullptr);
    // 194 frames are 3.03 s. HintObj turns null with no call from outside, so a pointer taken from
    // it must not be kept across frames.
    Frames(64 * 3 + 2);
    EXPECT_EQ(gem->HintObj(), nullptr);
}

TEST_F(MainObjectFixture, FadedOutPieceIsGoneAfterItsShrinkAndTheViewsRemoval) {
    auto gem = Piece(Constants::MAIN_TILE_OBJECT_MATCHABLE, 1);
    Ref<GameObject> container(gem->BoardObj());
    gem->FadeOut();
    // Removal has two stages. The container shrinks first and still exists at nearly zero scale;
    // it goes once the view's own removal has ended, here checked 24 frames or 0.375 s after
    // FadeOut.
    Frames(8);  // 0.125 s: shrunk, the view's removal under way
    ASSERT_TRUE(container);
    EXPECT_LT(container->transform().localScale().x, 0.01f);
    Frames(16);  // 0.25 s more
    EXPECT_FALSE(container);
}

TEST_F(MainObjectFixture, DestroyTakesThePieceAwayAtOnce) {
    auto gem = Piece(Constants::MAIN_TILE_OBJECT_MATCHABLE, 1);
    Ref<GameObject> container(gem->BoardObj());
    // No frame is stepped before the check, unlike with FadeOut. The MainObject itself stays valid
    // for as long as its shared pointer does.
    gem->Destroy();
    EXPECT_FALSE(container);
    gem->AddHighlight();  // no container: overlays do nothing
    EXPECT_EQ(gem->HighlightObj(), nullptr);
}

}  // namespace
}  // namespace mz
