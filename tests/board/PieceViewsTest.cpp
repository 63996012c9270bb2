// The pieces' animated views: the coloured piece's small state machine with its idle
// animations and modes, and the prefixed animations of the generic view.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "animation/vAnimationCollection.h"
#include "animation/vAnimationCollectionFile.h"
#include "animation/vAnimator.h"
#include "board/GenericObjectScript.h"
#include "board/MainObject.h"
#include "board/MatchableScript.h"
#include "board/NormalBoardInit.h"
#include "board/NormalBoardUI.h"
#include "data/Constants.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteCollection.h"
#include "tests/support/LogCapture.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

using AnimState = MatchableScript::AnimState;

// Fixture for views whose animations really advance, which needs a render system and a camera that
// sees them. The renderer is declared after the sandbox and so is destroyed before the world it is
// attached to.
class PieceViews : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;
    RenderSystem render;  // visibility only: animators advance while seen
    GameObject* layer = sandbox.world().CreateObject("Pieces");

    PieceViews() {
        render.Attach(sandbox.world());
        GameObject* cam = sandbox.world().CreateObject("camera");
        // Centred on (91, -79), where Gem places its pieces. A piece out of the camera's view
        // would not animate, and the tests that wait for an animation to end would fail.
        cam->transform().SetLocalPosition({91, -79, -1000});
        cam->AddComponent<Camera>()->orthographicSize = 300;
    }
    std::shared_ptr<MainObject> Gem(int colour) {
        auto piece = std::make_shared<MainObject>(MainObject::ObjectType::Single, Constants::MAIN_TILE_OBJECT_MATCHABLE,
                                                  colour, 0);
        piece->Init(layer, 91, -79);
        return piece;
    }
    void Frames(int n) { sandbox.Step(n); }
};

// Waits for a random event, so it checks ranges and not exact times. The view draws a new delay of
// 3 to 10 s whenever an idle animation starts.
TEST_F(PieceViews, NewGemLoopsDefaultFromARandomTimeAndPlaysAnIdleEveryFewSeconds) {
    auto gem = Gem(2);
    MatchableScript* view = gem->MatchableView();
    Frames(1);  // the view's Start
    vAnimator* anim = view->animator.Get();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->CurrentAnimation(), "Default");
    // The timer may already have counted down by the frame just stepped, hence the lower limit of
    // one frame less than 3 s.
    EXPECT_GE(view->timeToNextIdle, 3.0f - test::BoardSandbox::kFrame);
    EXPECT_LE(view->timeToNextIdle, 10.0f);
    EXPECT_FALSE(view->selectedSprite->gameObject().activeSelf()) << "the marker starts hidden";

    // Within 10 s an idle animation plays, and "Default" follows it.
    std::string idle;
    // 704 frames are 11 s, a second more than the longest delay. The name is looked at after every
    // frame, because a short idle animation could begin and end between wider checks.
    for (int i = 0; i < 64 * 11 && idle.empty(); ++i) {
        Frames(1);
        if (anim->CurrentAnimation().starts_with("Idle")) idle = anim->CurrentAnimation();
    }
    ASSERT_FALSE(idle.empty());
    EXPECT_TRUE(idle == "Idle1" || idle == "Idle2" || idle == "Idle3" || idle == "Idle4") << idle;
    EXPECT_GE(view->timeToNextIdle, 3.0f - test::BoardSandbox::kFrame);
    // Two seconds are longer than any idle animation and shorter than the least delay of 3 s, so
    // no second one can have started and "Default" must be playing.
    Frames(64 * 2);  // the longest idle animation is 1 s
    EXPECT_EQ(anim->CurrentAnimation(), "Default");
}

TEST_F(PieceViews, StatesPlayOnceWithTheirCrossfades) {
    auto gem = Gem(1);
    MatchableScript* view = gem->MatchableView();
    Frames(1);
    vAnimator* anim = view->animator.Get();
    // Drop acts on a falling piece only. The call is harmless in other states, so the caller need
    // not check first.
    gem->Drop();  // in Default: nothing
    EXPECT_EQ(anim->CurrentAnimation(), "Default");

    view->InitState(AnimState::Selected, false);
    EXPECT_EQ(anim->CurrentAnimation(), "Selected");
    EXPECT_FLOAT_EQ(anim->animCrossfadeTime, 0.1f);
    // Moves the animation off its start. Were the same state played again, the time would jump
    // back and differ from the value kept here.
    Frames(3);
    const float time = anim->animTime;
    view->InitState(AnimState::Selected, false);  // the same state: not played again
    EXPECT_FLOAT_EQ(anim->animTime, time);

    view->InitState(AnimState::Matched, false);
    EXPECT_EQ(anim->CurrentAnimation(), "Matched");
    // The match cuts in without blending, while the selection above blends over 0.1 s.
    EXPECT_FLOAT_EQ(anim->animCrossfadeTime, 0.0f);

    view->InitState(AnimState::Fall, false);
    gem->Drop();  // falling: the landing, then "Default" again
    EXPECT_EQ(anim->CurrentAnimation(), "Drop");
    // The state is Default as soon as the piece lands, while the landing animation is still
    // playing. The state therefore does not tell which animation is on screen.
    EXPECT_EQ(view->state, AnimState::Default);
    Frames(64);
    EXPECT_EQ(anim->CurrentAnimation(), "Default");
}

// The mode is a prefix put before the name of whatever the state plays. Entering or leaving it
// replays the current state at once, with no frame between, and the landing too returns to the
// prefixed default.
TEST_F(PieceViews, OilModePrefixesItsAnimations) {
    auto gem = Gem(4);
    MatchableScript* view = gem->MatchableView();
    Frames(1);
    vAnimator* anim = view->animator.Get();
    view->AddOil();
    EXPECT_EQ(anim->CurrentAnimation(), "OilDefault");
    view->InitState(AnimState::Fall, false);
    EXPECT_EQ(anim->CurrentAnimation(), "OilFall");
    // Landing plays "OilDrop", and what follows must be "OilDefault": the animation that comes
    // after the landing needs the prefix as well.
    view->Drop();
    EXPECT_EQ(anim->CurrentAnimation(), "OilDrop");
    Frames(64);
    EXPECT_EQ(anim->CurrentAnimation(), "OilDefault");
    view->ClearOil();
    EXPECT_EQ(view->mode, MatchableScript::Mode::Normal);
    EXPECT_EQ(anim->CurrentAnimation(), "Default");
}

TEST_F(PieceViews, FrozenAndCapturedViewsIgnoreStateChanges) {
    auto gem = Gem(3);
    MatchableScript* view = gem->MatchableView();
    Frames(1);
    // Freezing stops the animator, and a later InitState must not start it again, even with true
    // as its second argument. Unfreeze is what brings "Default" back.
    view->Freeze();
    EXPECT_FALSE(view->animator->IsPlaying()) << "a still pose";
    view->InitState(AnimState::Selected, true);
    EXPECT_FALSE(view->animator->IsPlaying());
    view->Unfreeze();
    EXPECT_EQ(view->animator->CurrentAnimation(), "Default");
    // Capture differs from Freeze in that it sets "Fall" playing. From then on state changes are
    // ignored in the same way, so a match leaves the animation as it is.
    view->Capture();
    EXPECT_EQ(view->animator->CurrentAnimation(), "Fall");
    view->InitState(AnimState::Matched, true);
    EXPECT_EQ(view->animator->CurrentAnimation(), "Fall");
}

TEST_F(PieceViews, GenericViewPlaysItsPrefixedAnimations) {
    // A small collection written for this test. It has two idle animations, which is where the
    // NUM_IDLE of 2 comes from, and no "RocketFall". The 0.3 s of "RocketMatched" is chosen to be
    // short enough to limit the crossfade.
    const char* collection =
        R"({"fps": 50, "initialState": [{"gameObjectName": "body", "type": "Scale", "vec3": [1, 1, 1]}],
      "anims": [
        {"name": "RocketDefault", "length": 1, "repeatMode": "Forever", "gameObjects": []},
        {"name": "RocketMatched", "length": 0.3, "repeatMode": "Once", "gameObjects": []},
        {"name": "RocketHit", "length": 0.2, "repeatMode": "Once", "gameObjects": []},
        {"name": "RocketIdle1", "length": 0.2, "repeatMode": "Once", "gameObjects": []},
        {"name": "RocketIdle2", "length": 0.2, "repeatMode": "Once", "gameObjects": []}]})";
    GameObject* o = sandbox.world().CreateObject("Rocket", layer);
    GameObject* body = sandbox.world().CreateObject("body", o);
    auto* sprite = body->AddComponent<Sprite>();  // something to see, so that the animator runs
    sprite->SetCollection(SpriteCollection::Load("board"));
    sprite->SetSprite("booster_rocket");
    o->AddComponent<vAnimationCollection>()->data = vAnimationCollectionFile::Parse(collection, "rocket test");
    o->AddComponent<vAnimator>();
    auto* view = o->AddComponent<GenericObjectScript>();
    // Called once the collection is in place, since the idle animations are counted under this
    // prefix.
    view->SetPrefix("Rocket");
    EXPECT_EQ(view->NUM_IDLE, 2);
    // A fall shows "RocketDefault" in this view, unlike in the coloured piece, which has a falling
    // animation.
    view->InitState(GenericObjectScript::AnimState::Fall, true);
    EXPECT_EQ(view->animator->CurrentAnimation(), "RocketDefault");
    view->InitState(GenericObjectScript::AnimState::Matched, true);
    EXPECT_EQ(view->animator->CurrentAnimation(), "RocketMatched");
    // Half of 0.3 s is 0.15 s, less than the 0.2 s asked for.
    EXPECT_FLOAT_EQ(view->animator->animCrossfadeTime, 0.15f) << "0.2 s, clamped to half the animation";
    view->Hit();
    EXPECT_EQ(view->animator->CurrentAnimation(), "RocketHit");
    // The name is given without the prefix, which the view adds itself. The Custom state lasts
    // until the animation ends after 0.3 s, well inside the 64 frames stepped.
    view->CustomAnimation("Matched", true);
    EXPECT_EQ(view->state, GenericObjectScript::AnimState::Custom);
    Frames(64);
    EXPECT_EQ(view->animator->CurrentAnimation(), "RocketDefault") << "back to its default after the custom one";
    EXPECT_EQ(view->state, GenericObjectScript::AnimState::Default);
}

// The views find their animator, marker and sprite by the paths of their data; a path
// that names nothing is one warning, the animator falls back to the view's own object
// and the marker stays empty.
TEST_F(PieceViews, ViewsBindTheirPathsAndAPathNamingNothingWarnsAndFallsBack) {
    struct Case {
        const char* what;
        nlohmann::json data;
        // Whether the view should bind the animator on "Body" rather than the one on its own
        // object, and whether the marker and the tile sprite should be found or stay null.
        bool animatorBelow, marker, sprite;
        // Text the warning must contain. Null demands that nothing at all is reported, which also
        // shows that a path left out is no mistake.
        const char* warning;
    };
    const Case cases[] = {
        {"every path names its object",
         {{"animator", "Body"}, {"selectedSprite", "Body/Marker"}, {"tileSprite", "Body/Marker"}},
         true,
         true,
         true,
         nullptr},
        {"no paths: the view's own animator", nlohmann::json::object(), false, false, false, nullptr},
        {"an animator path naming nothing",
         {{"animator", "Nobody"}, {"selectedSprite", "Body/Marker"}},
         false,
         true,
         false,
         "'Nobody'"},
        {"a marker path naming nothing",
         {{"animator", "Body"}, {"selectedSprite", "Body/Nothing"}},
         true,
         false,
         false,
         "'Body/Nothing'"},
    };
    // Adds the view with its data while the object sleeps, then wakes it; the view's
    // animator, marker and sprite as it bound them.
    auto wake = [](auto* view, GameObject* o, const nlohmann::json& data) {
        // The data has to be loaded before the object is activated, because waking is when the
        // paths are looked up. The lambda is generic since the two view types share these field
        // names.
        view->Load(ComponentParams(data, "test.json", o->name()));
        o->SetActive(true);
        return std::tuple(view->animator.Get(), view->selectedSprite.Get(), view->tileSprite.Get());
    };
    for (const Case& c : cases) {
        for (int kind = 0; kind < 2; ++kind) {
            SCOPED_TRACE(std::string(c.what) + (kind == 0 ? ", coloured piece" : ", generic view"));
            // Views from earlier rounds stay in the layer with children of the same names.
            // Comparing pointers therefore also proves that a path is followed from the view's own
            // object.
            GameObject* o = sandbox.world().CreateObject("View", layer);
            GameObject* body = sandbox.world().CreateObject("Body", o);
            auto* markerSprite = sandbox.world().CreateObject("Marker", body)->AddComponent<Sprite>();
            // Both objects get an animator, so the result shows which one was chosen and not
            // merely that one was found.
            auto* own = o->AddComponent<vAnimator>();
            auto* below = body->AddComponent<vAnimator>();
            // Put to sleep before the view is added; on an active object the view could wake
            // without its paths.
            o->SetActive(false);
            test::LogCapture log;
            const auto [animator, selected, tile] = kind == 0 ? wake(o->AddComponent<MatchableScript>(), o, c.data)
                                                              : wake(o->AddComponent<GenericObjectScript>(), o, c.data);
            EXPECT_EQ(animator, c.animatorBelow ? below : own);
            EXPECT_EQ(selected, c.marker ? markerSprite : nullptr);
            EXPECT_EQ(tile, c.sprite ? markerSprite : nullptr);
            if (c.warning)
                EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
            else
                EXPECT_TRUE(log.Problems().empty());
        }
    }
}

// The shipped game scene names only objects it has: it wakes without a path warning.
TEST(PieceViewsScene, TheGameSceneWakesWithoutAPathThatNamesNothing) {
    test::BoardSandbox sandbox;
    // Must exist before the game starts, because the warnings looked for are written while the
    // scene wakes.
    test::LogCapture log;
    sandbox.StartGame(20001);
    sandbox.StepSeconds(1);
    // Looks just for the wording of the path warning, so other problems in the log do not fail
    // this test.
    for (const std::string& p : log.Problems()) EXPECT_EQ(p.find("nothing fitting"), std::string::npos) << p;
    // Without this a scene that did not load would pass, since it would log no path warnings
    // either.
    ASSERT_NE(sandbox.root(), nullptr);
    EXPECT_TRUE(sandbox.root()->boardUi);
    EXPECT_TRUE(sandbox.root()->references.effectsCont);
}

}  // namespace
}  // namespace mz
