// SDL events in, world input and application callbacks out. The events are made up
// here; no window or SDL video is needed.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/sdl/SdlEventRouter.h"

namespace mz {
namespace {

// Builds SDL events by hand, sends them through the router into a world, and checks the touches,
// keys, mouse position and application callbacks that come out. Input events show up only after a
// new input frame begins, so those sent between two frames are seen together. The router and world
// keep state from one event to the next, which makes the order of sends within a test part of what
// is tested. Requests to quit come back as the result of the send.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike mouse events, which carry window coordinates, finger events carry fractions of the window
// from 0 to 1, measured from the top left.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// Application callbacks in the order they arrive, e.g. "pause:1", "focus:0".
class AppRecorder : public Component {
public:
    explicit AppRecorder(std::vector<std::string>* journal) : journal_(journal) {}

protected:
    void OnApplicationPause(bool paused) override { journal_->push_back(std::string("pause:") + (paused ? "1" : "0")); }
    void OnApplicationFocus(bool focused) override {
        journal_->push_back(std::string("focus:") + (focused ? "1" : "0"));
    }

private:
    std::vector<std::string>* journal_;
};

class SdlEventRouting : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};
    SdlEventRouter router;
    std::vector<std::string> journal;

    void SetUp() override {
        // A 450 x 800 window drawn at twice the density.
        router.SetGeometry({.windowWidth = 450, .windowHeight = 800, .pixelWidth = 900, .pixelHeight = 1600});
        // The recorder has to be in the world before a test sends its first event, or the journal
        // would miss the callbacks.
        world.CreateObject("App")->AddComponent<AppRecorder>(&journal);
    }

    bool Send(const SDL_Event& e) { return router.Route(e, world); }
    // Returns a reference to the input's own list; tests that look at several touches copy it with
    // auto, so their checks do not depend on a later frame.
    const std::vector<Touch>& NextFrame() {
        world.input().BeginFrame();
        return world.input().touches();
    }
};

TEST_F(SdlEventRouting, LeftClickIsPointerZeroInDrawablePixelsFromTheBottomLeft) {
    // Doubling for density gives (200, 400) from the top left; flipping y within 1600 pixels gives
    // (200, 1200).
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    auto touches = NextFrame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].position, Vector2(200, 1600 - 400));

    Send(MouseButton(SDL_MOUSEBUTTONUP, 0, 800));
    touches = NextFrame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[0].position, Vector2(0, 0)) << "the bottom edge of the window is y = 0";
}

TEST_F(SdlEventRouting, MouseMotionMovesTheMouseWithoutAPress) {
    Send(MouseMotion(450, 0));
    EXPECT_TRUE(NextFrame().empty());
    EXPECT_EQ(world.input().mousePosition(), Vector2(900, 1600)) << "top-right corner";
}

TEST_F(SdlEventRouting, OtherButtonsAndMouseCopiesOfTouchesAreIgnored) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_MIDDLE));
    // SDL gives this id to mouse events it makes up from touches. Taking them as well would count
    // one finger twice.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Send(MouseMotion(20, 20, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(NextFrame().empty());
    // Still the starting position: had the motion been accepted, (20, 20) would have become (40,
    // 1560).
    EXPECT_EQ(world.input().mousePosition(), Vector2(0, 0));
    Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_TRUE(NextFrame().empty()) << "touch copies of the mouse are ignored too";
}

TEST_F(SdlEventRouting, FingersScaleFromTheWindowToPixelsAndTakeTheLowestFreeIds) {
    // A quarter of 900 is 225 across, and a quarter of 1600 is 400 down, which is 1200 from the
    // bottom.
    Send(Finger(SDL_FINGERDOWN, 71, 0.25f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 72, 1.0f, 1.0f));
    auto touches = NextFrame();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 0) << "a lone finger works as the mouse";
    EXPECT_EQ(touches[0].position, Vector2(225, 1200));
    EXPECT_EQ(touches[1].fingerId, 1);
    EXPECT_EQ(touches[1].position, Vector2(900, 0));

    Send(Finger(SDL_FINGERMOTION, 72, 0.5f, 0.5f));
    // A lifted finger stays in the list for one more frame as Ended, hence two touches below.
    Send(Finger(SDL_FINGERUP, 71, 0.25f, 0.25f));
    touches = NextFrame();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[1].position, Vector2(450, 800));

    // Finger 72 still holds id 1 and stays first in the list, so the newcomer is at index 1
    // although its id is 0.
    Send(Finger(SDL_FINGERDOWN, 73, 0.0f, 0.0f));
    touches = NextFrame();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].fingerId, 0) << "the id of the lifted finger is reused";
}

TEST_F(SdlEventRouting, MouseButtonIsIgnoredWhileAFingerIsPointerZero) {
    Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    // Moves the finger past its Began frame, so that Stationary below can show nothing has touched
    // it since.
    NextFrame();
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
    Send(MouseMotion(0, 0));
    // The release of a refused press must be dropped too, or it would end the finger's touch,
    // which has the same id 0.
    Send(MouseButton(SDL_MOUSEBUTTONUP, 0, 0));
    auto touches = NextFrame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary) << "the finger's touch is untouched by the mouse";
    EXPECT_EQ(touches[0].position, Vector2(450, 800));
}

struct KeyCase {
    SDL_Keycode sdl;
    KeyCode key;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SdlKeys : public SdlEventRouting, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdlKeys, KeyGoesDownOnceAndUpOnce) {
    Send(Key(SDL_KEYDOWN, GetParam().sdl));
    NextFrame();
    EXPECT_TRUE(world.input().GetKeyDown(GetParam().key));
    Send(Key(SDL_KEYDOWN, GetParam().sdl, 1));  // auto-repeat while held
    // A new frame clears the down edge, so a true GetKeyDown after this could come only from the
    // repeat being taken as a fresh press.
    NextFrame();
    EXPECT_FALSE(world.input().GetKeyDown(GetParam().key));
    EXPECT_TRUE(world.input().GetKey(GetParam().key));
    Send(Key(SDL_KEYUP, GetParam().sdl));
    NextFrame();
    EXPECT_TRUE(world.input().GetKeyUp(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Table, SdlKeys,
                         ::testing::Values(KeyCase{SDLK_ESCAPE, KeyCode::Escape},
                                           KeyCase{SDLK_BACKSPACE, KeyCode::Backspace},
                                           KeyCase{SDLK_RETURN, KeyCode::Return}, KeyCase{SDLK_SPACE, KeyCode::Space},
                                           KeyCase{SDLK_F12, KeyCode::F12}, KeyCase{SDLK_1, KeyCode::Alpha1},
                                           KeyCase{SDLK_4, KeyCode::Alpha4}));

TEST_F(SdlEventRouting, EscapeAndBackspaceAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
        Send(Key(SDL_KEYDOWN, key));
        NextFrame();
        EXPECT_TRUE(world.input().BackKeyDown()) << SDL_GetKeyName(key);
        // Released and given a frame of its own, so the Escape press cannot be what satisfies the
        // check for Backspace.
        Send(Key(SDL_KEYUP, key));
        NextFrame();
    }
    Send(Key(SDL_KEYDOWN, SDLK_a));
    NextFrame();
    EXPECT_FALSE(world.input().BackKeyDown());
}

TEST_F(SdlEventRouting, FocusAndMinimiseBecomeApplicationCallbacksOncePerChange) {
    // The first SHOWN adds nothing because the application is not paused yet, and the second
    // FOCUS_GAINED repeats a known state. HIDDEN and MINIMIZED together give one pause:1, SHOWN
    // and RESTORED one pause:0.
    for (Uint8 e :
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST,
          SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED})
        EXPECT_FALSE(Send(Window(e)));
    EXPECT_EQ(journal, (std::vector<std::string>{"focus:1", "focus:0", "pause:1", "pause:0", "focus:1"}));
}

TEST_F(SdlEventRouting, PausedWhileMinimisedAndBackWhenMaximisedFromTheTaskbar) {
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(router.paused());
    // No RESTORED is sent in between, so MAXIMIZED has to end the pause by itself.
    Send(Window(SDL_WINDOWEVENT_MAXIMIZED));
    EXPECT_FALSE(router.paused());
    EXPECT_EQ(journal, (std::vector<std::string>{"pause:1", "pause:0"}));
}

TEST_F(SdlEventRouting, WindowCloseAndQuitAskToQuit) {
    EXPECT_TRUE(Send(Window(SDL_WINDOWEVENT_CLOSE)));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Send(quit));
    // Shows that a window event does not ask to quit merely by being one; CLOSE does.
    EXPECT_FALSE(Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED)));
    EXPECT_FALSE(world.isQuitting()) << "the loop quits the world, not the router";
}

}  // namespace
}  // namespace mz
