// The small effect components of the game scene.

#include <gtest/gtest.h>

#include <map>

#include "animation/vEasing.h"
#include "board/BoardTurnsScript.h"
#include "board/FinalSplashItem.h"
#include "board/GameBoard.h"
#include "board/MainEffectScript.h"
#include "board/MatchEffectScript.h"
#include "board/NoTurnsPossibleShuffling.h"
#include "board/PotionColorAnimator.h"
#include "board/ScreenEdge.h"
#include "board/TurnEffectScript.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteCollection.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/EventManager.h"
#include "foundation/ObjectPool.h"
#include "foundation/WindowEvent.h"
#include "sprites/SlicedRepeatSprite.h"
#include "tests/support/RecordingBackend.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

// Gives each test its own sandbox and world, a helper that dresses an object with a board sprite,
// and a listener that records window events. Tests drive time themselves through the sandbox's
// steps, so nothing waits on a real clock.
class Effects : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;
    // Bound from the sandbox, so it must stay declared after it: members are initialised in the
    // order of declaration.
    World& world = sandbox.world();

    Sprite* SpriteOn(GameObject* o, const char* name = "fx_glow") {
        auto* s = o->AddComponent<Sprite>();
        s->SetCollection(SpriteCollection::Load("board"));
        s->SetSprite(name);
        return s;
    }
    // What the bus delivers under "WindowEvent" from now on.
    struct Windows : IEventListener {
        // Parallel lists: entry i of both comes from the same event.
        std::vector<std::string> names, actions;
        void HandleEvent(const IEvent& e) override {
            if (const auto* w = e.As<WindowEvent>()) {
                names.push_back(w->name);
                actions.push_back(w->action);
            }
        }
    };
};

TEST_F(Effects, ScreenEdgeFramesTheWholeScreenAndTakesOnlyItsOwnColour) {
    sandbox.StartGame(20001);
    GameObject* edge = world.Find("/NormalGame/ScreenEdge");
    auto* frame = edge->GetComponent<SlicedRepeatSprite>();
    // The position below is the middle of this size, with y running downwards: 1280 / 2 = 640 and
    // -2272 / 2 = -1136.
    EXPECT_EQ(frame->dimensions(), Vector2(1280, 2272));
    EXPECT_EQ(edge->transform().localPosition(), Vector3(640, -1136, -20000));
    EXPECT_EQ(frame->color().a, 0) << "invisible until the last seconds";
    EventManager* bus = EventManager::Instance();
    WindowEvent tint("ScreenEdge", "ShowColor");
    tint.color = {1, 0, 0, 0.4f};
    // TriggerEvent delivers before it returns, so the colour can be checked without a step.
    bus->TriggerEvent(tint);
    EXPECT_EQ(frame->color(), Color(1, 0, 0, 0.4f));
    // Each of these differs from the accepted event in one part, the name or the action. Both
    // carry green, so wrongly taking either would show against the red.
    WindowEvent other("Elsewhere", "ShowColor"), verb("ScreenEdge", "Show");
    other.color = verb.color = {0, 1, 0, 1};
    bus->TriggerEvent(other);
    bus->TriggerEvent(verb);
    EXPECT_EQ(frame->color(), Color(1, 0, 0, 0.4f));
    // A fully transparent colour must be applied like any other, since this is how the frame is
    // made invisible again.
    tint.color = Color::Clear();
    bus->TriggerEvent(tint);
    EXPECT_EQ(frame->color(), Color::Clear());
}

TEST_F(Effects, MatchEffectPlaysItsBurstAndGoesAfterItsLifetime) {
    GameObject* fx = world.Instantiate(*Template::Load("MatchEffect"));
    ASSERT_NE(fx, nullptr);
    // Turns false once the object is destroyed, so the end of the effect can be seen without
    // touching the raw pointer, which is dangling by then.
    Ref<GameObject> ref(fx);
    sandbox.Step();
    int playing = 0;
    for (ParticleSystem* ps : fx->GetComponentsInChildren<ParticleSystem>(true)) playing += ps->isPlaying();
    EXPECT_GT(playing, 0);
    // The two waits bracket the lifetime: the effect is still there after 1.15 seconds and gone by
    // 1.25, both counted from the first step.
    sandbox.StepSeconds(1.15f);
    EXPECT_TRUE(ref);
    sandbox.StepSeconds(0.1f);
    EXPECT_FALSE(ref);
}

// Removals that come together (a frenzy, a bomb, the final splash) each leave their
// burst of glow, sparks and stars, or fire, smoke and sparks, over the board: however
// many there are, each particle texture goes over in one batch, not one per burst.
TEST_F(Effects, BurstsOfManyRemovalsAtOnceDrawInOneBatchPerParticleTexture) {
    // Declared before the render system, which holds its address, so that it is destroyed after
    // it.
    test::RecordingBackend backend;
    RenderSystem render(&backend);
    render.Attach(world);
    sandbox.StartGame(20001, true, 5);
    GameBoard& board = sandbox.board();
    ObjectPool* pool = ObjectPool::Instance();
    ASSERT_NE(pool, nullptr);
    int placed = 0;
    // MatchEffect is listed twice, so the pool must hand out eight of that kind at once, among
    // sixteen bursts in all.
    for (const char* kind : {"MatchEffect", "MatchEffectSeries", "MatchEffectBomb", "MatchEffect"})
        for (int cell = 0; cell < 4; ++cell) {
            GameObject* fx = pool->GetObject(kind);
            ASSERT_NE(fx, nullptr) << kind;
            fx->SetParent(board.SceneObjects().selectCont.Get(), false);
            // Spreads the bursts over sixteen different cells: for cell 0 the second coordinate
            // runs 0, 4, 3, 2 as placed goes 0, 4, 8, 12. Batching therefore can't rest on bursts
            // sharing one place.
            const Vector2 at = GameBoard::GetCenterPositionFromCoordinates(cell, placed % 5);
            fx->transform().SetLocalPosition({at.x, at.y, 0.0f});
            ++placed;
        }
    sandbox.Step(2);
    // Drops what the earlier frames drew, so that the counts below cover exactly one frame.
    backend.Forget();
    sandbox.Step();
    std::map<std::string, int> batches;
    for (const std::string& t : backend.textures)
        if (t.find("particle_") != std::string::npos) ++batches[t];
    // Also keeps the loop below from passing on an empty map.
    EXPECT_EQ(batches.size(), 5u) << "glow, spark, star, fire and smoke all show";
    for (const auto& [texture, count] : batches) EXPECT_EQ(count, 1) << texture;
}

TEST_F(Effects, PotionColourRunsRedYellowBlueInOneAndAHalfSeconds) {
    GameObject* o = world.CreateObject("Potion");
    Sprite* s = SpriteOn(o);
    o->AddComponent<PotionColorAnimator>();
    sandbox.Step();  // starts
    sandbox.StepSeconds(0.5f);
    EXPECT_NEAR(s->color().g, 1, 0.05f);  // yellow
    EXPECT_NEAR(s->color().b, 0, 0.05f);
    sandbox.StepSeconds(0.5f);
    EXPECT_NEAR(s->color().b, 1, 0.05f);  // blue
    EXPECT_NEAR(s->color().r, 0, 0.05f);
    sandbox.StepSeconds(0.5f);
    EXPECT_NEAR(s->color().r, 1, 0.05f);  // red again, and on
    sandbox.StepSeconds(0.5f);
    EXPECT_NEAR(s->color().g, 1, 0.05f);
}

// The line effects have names of their own; the last three cases show that other kinds, None
// included, fall back to the cross.
TEST(MainEffectScript, EffectNamesByKind) {
    using E = MainObject::ObjectEffect;
    // clang-format off
    const std::pair<E, const char*> cases[] = {
        {E::LineTop, "EffectLineTop"}, {E::LineLeft, "EffectLineLeft"},
        {E::TripleLineTop, "EffectTripleLineTop"}, {E::TripleLineLeft, "EffectTripleLineLeft"},
        {E::Bomb, "EffectCross"}, {E::None, "EffectCross"}, {E::Trident, "EffectCross"},
    };
    // clang-format on
    for (auto [e, name] : cases) EXPECT_EQ(MainEffectScript::GetEffectName(e), name);
}

TEST_F(Effects, FinalSplashItemSpeedsUpToItsCapShrinksAndGoesOnArrival) {
    GameObject* o = world.CreateObject("Item");
    auto* item = o->AddComponent<FinalSplashItem>();
    // The last argument is the cap in units per frame. At 64 frames a second, 6400 adds 100 to the
    // speed in one frame, which is cut to 20, so the item moves 20 units each frame from the
    // start.
    item->Init({100, 0, 0}, 100 * 64.0f, 20);  // reaches the cap in the first frame
    Ref<GameObject> ref(o);
    std::vector<float> xs;
    // The item destroys its object on arrival, so the reference is tested both before a step and
    // before the position is read.
    for (int i = 0; i < 6 && ref; ++i) {
        sandbox.Step();
        if (ref) xs.push_back(o->transform().position().x);
    }
    // At 100 after five frames; the sixth finds nothing left, below its speed, and arrives.
    EXPECT_EQ(xs, (std::vector<float>{20, 40, 60, 80, 100}));
    EXPECT_FALSE(ref);
}

TEST_F(Effects, FinalSplashItemShrinksAsItNears) {
    GameObject* o = world.CreateObject("Item");
    auto* item = o->AddComponent<FinalSplashItem>();
    item->Init({100, 0, 0}, 10 * 64.0f, 10);
    sandbox.Step(6);  // the sixth frame starts 50 units away: half-way
    // Half of the way is left, so the scale is 1 - 0.5^4 = 1 - 0.0625 = 0.9375. It is worked out
    // from the distance at the start of the frame, before the item moves on to 60.
    EXPECT_NEAR(o->transform().localScale().x, 1 - std::pow(0.5f, 4.0f), 1e-4f);
}

TEST_F(Effects, MovesCounterWarnsBelowSixWhileTheGameRuns) {
    GameObject* o = world.CreateObject("Turns");
    GameObject* value = world.CreateObject("Value", o);
    value->AddComponent<SpriteText>();
    GameObject* ps = world.CreateObject("Ps", o);
    // Emission starts switched off, so finding it on later proves that SetValue did it.
    ps->AddComponent<ParticleSystem>()->SetEmissionEnabled(false);
    auto* turns = o->AddComponent<BoardTurnsScript>();
    turns->valueText = value->GetComponent<SpriteText>();
    turns->outOfTurnsPs = ps->GetComponent<ParticleSystem>();
    // The second argument suppresses the warning: 5 with false turns the particles on, while 4
    // with true turns them off.
    turns->SetValue(5, false);
    EXPECT_EQ(turns->valueText->Text(), "5");
    EXPECT_TRUE(turns->outOfTurnsPs->emissionEnabled());
    // The flag alone would have stopped the particles. An unchanged number returns before the flag
    // is looked at, so they stay on.
    turns->SetValue(5, true);  // the same value: nothing changes
    EXPECT_TRUE(turns->outOfTurnsPs->emissionEnabled());
    turns->SetValue(4, true);
    EXPECT_EQ(turns->valueText->Text(), "4");
    EXPECT_FALSE(turns->outOfTurnsPs->emissionEnabled());
    turns->SetValue(9, false);
    EXPECT_FALSE(turns->outOfTurnsPs->emissionEnabled());
}

TEST_F(Effects, NoMovesNoticeAsksToBeHiddenAfterItsTime) {
    Windows rec;
    EventManager::Instance()->AddListener(&rec, WindowEvent::kEventName);
    GameObject* o = world.CreateObject("NoTurnsPossibleShuffling");
    auto* notice = o->AddComponent<NoTurnsPossibleShuffling>();
    notice->showTime = 1;
    EventManager::Instance()->TriggerEvent(WindowEvent("NoTurnsPossibleShuffling", "Show"));
    EXPECT_TRUE(notice->isShown);
    // Forgets the Show recorded above, so that the list can be compared with Hide alone. The waits
    // of 0.95 and 1.05 seconds lie on either side of showTime.
    rec.actions.clear();
    sandbox.StepSeconds(0.95f);
    EXPECT_TRUE(rec.actions.empty());
    sandbox.StepSeconds(0.1f);
    EXPECT_FALSE(notice->isShown);
    EXPECT_EQ(rec.actions, (std::vector<std::string>{"Hide"}));
    // The bus holds a pointer to this local listener, so it must be taken off before the test
    // returns.
    EventManager::Instance()->RemoveAllListeners(&rec);
}

TEST_F(Effects, TurnFlashFadesWhileGrowingThenHides) {
    GameObject* o = world.CreateObject("Flash");
    Sprite* s = SpriteOn(o);
    // Adding the component hides the object at once, with no step in between; Show makes it active
    // again.
    o->AddComponent<TurnEffectScript>();
    EXPECT_FALSE(o->activeSelf()) << "hidden until shown";
    o->GetComponent<TurnEffectScript>()->Show();
    EXPECT_TRUE(o->activeSelf());
    sandbox.StepSeconds(0.25f);
    EXPECT_LT(s->Alpha(), 0.8f);
    EXPECT_GT(o->transform().localScale().x, 1);
    // The flash is over by 0.6 seconds in all.
    sandbox.StepSeconds(0.35f);
    EXPECT_FALSE(o->activeSelf());
}

}  // namespace
}  // namespace mz
