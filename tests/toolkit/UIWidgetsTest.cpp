// Toggle groups, slider drags, scrollable areas and progress bars driven through the UI camera.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/toolkit/BoxCollider.h"
#include "engine/toolkit/ClippedSprite.h"
#include "engine/toolkit/SlicedSprite.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/UIButton.h"
#include "engine/toolkit/UICamera.h"
#include "engine/toolkit/UIProgressBar.h"
#include "engine/toolkit/UIScrollableArea.h"
#include "engine/toolkit/UISlider.h"
#include "engine/toolkit/UIToggleButton.h"
#include "tests/toolkit/ToolkitTestSupport.h"

namespace mz {
namespace {

class UIWidgetsTest : public test::ToolkitFixture {
protected:
    void SetUp() override { MakeCamera(); }

    // Builds an object with a box collider, so that taps can find it, and then the widget T. The
    // world owns the object; the returned pointer is valid only as long as the object lives.
    template <class T>
    T* MakeWidget(const std::string& name, Vector3 pos, Vector2 size, GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent);
        o->transform().SetLocalPosition(pos);
        o->AddComponent<BoxCollider>()->SetSize({size.x, size.y, 1});
        return o->template AddComponent<T>();
    }
    void Tap(Vector2 p) {
        world.input().QueuePointerDown(0, p);
        Step();
        world.input().QueuePointerUp(0, p);
        Step();
    }
    // Down at `from`, one move per point, `hold` still frames, up at the last point.
    void Drag(Vector2 from, std::initializer_list<Vector2> through, int hold = 0) {
        // Each point gets a frame of its own, so the distance between points sets the drag's
        // speed. The lift repeats the last point and adds no movement, and the still frames before
        // it let the speed die away.
        world.input().QueuePointerDown(0, from);
        Step();
        Vector2 last = from;
        for (Vector2 p : through) {
            world.input().QueuePointerMove(0, p);
            Step();
            last = p;
        }
        Step(hold);
        world.input().QueuePointerUp(0, last);
        Step();
    }
};

// ---------------------------------------------------------------- toggles

TEST_F(UIWidgetsTest, ToggleWithoutGroupFlipsOnEveryClickAndNotifies) {
    // The count covers both directions: a tap that turns the toggle on and one that turns it off
    // each notify once.
    auto* t = MakeWidget<UIToggleButton>("t", {100, 100, 0}, {80, 80});
    int changes = 0;
    t->onChange().Add([&](UIItem&) { ++changes; });
    Tap({100, 100});
    EXPECT_TRUE(t->isOn());
    Tap({100, 100});
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(changes, 2);
    t->SetIsOn(true);  // from code: no notification
    EXPECT_EQ(changes, 2);
}

TEST_F(UIWidgetsTest, ToggleGroupKeepsExactlyOneOn) {
    UIToggleButton* t[3];
    std::vector<std::string> changed;
    for (int i = 0; i < 3; ++i) {
        // Centres at x 100, 300 and 500 with boxes 80 wide, so a tap at 300 can only reach t1.
        t[i] = MakeWidget<UIToggleButton>("t" + std::to_string(i), {100.0f + 200 * i, 100, 0}, {80, 80});
        t[i]->SetGroup(1);
        t[i]->onChange().Add([&changed](UIItem& item) { changed.push_back(item.gameObject().name()); });
    }
    // Never given a group, so it must keep its state when a member of group 1 is switched on.
    auto* other = MakeWidget<UIToggleButton>("other", {100, 400, 0}, {80, 80});
    other->SetIsOn(true);
    t[0]->SetIsOn(true);
    // t1 goes on and t0 goes off because of it; both notify, the tapped one first. t2 was off
    // already and stays silent, and the SetIsOn calls above left no entry.
    Tap({300, 100});
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_FALSE(t[2]->isOn());
    EXPECT_TRUE(other->isOn()) << "another group is untouched";
    EXPECT_EQ(changed, (std::vector<std::string>{"t1", "t0"}));
    Tap({300, 100});  // the one that is on: nothing changes
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_EQ(changed.size(), 2u);
}

TEST_F(UIWidgetsTest, ToggleShowsItsStateWithCheckmarkAndSprite) {
    GameObject* o = world.CreateObject("t");
    o->transform().SetLocalPosition({100, 100, 0});
    o->AddComponent<BoxCollider>()->SetSize({80, 80, 1});
    auto* sprite = o->AddComponent<Sprite>();
    sprite->SetCollection(Atlas(), 0);
    GameObject* mark = world.CreateObject("mark", o);
    auto* t = o->AddComponent<UIToggleButton>();
    t->spriteOn = "button_down";
    t->spriteOff = "box";
    t->checkmark = mark;
    // Setting the state from code notifies nobody but still has to update the look. Sprite 4 is
    // "button_down" and sprite 0 is "box" in the fixture's atlas.
    t->SetIsOn(true);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(sprite->spriteId(), 4);
    Tap({100, 100});
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(sprite->spriteId(), 0);
}

// ---------------------------------------------------------------- button look

TEST_F(UIWidgetsTest, ButtonShowsThePressedSpriteAndColourWhileHeld) {
    GameObject* o = world.CreateObject("b");
    o->transform().SetLocalPosition({100, 100, 0});
    o->AddComponent<BoxCollider>()->SetSize({80, 80, 1});
    auto* sprite = o->AddComponent<Sprite>();
    sprite->SetCollection(Atlas(), 0);
    auto* b = o->AddComponent<UIButton>();
    // The four look fields are set after the button was added, so it must read them when it is
    // pressed and released, not when it is created. Sprite 4 is "button_down", sprite 0 "box".
    b->pressedSprite = "button_down";
    b->pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    b->normalSprite = "box";
    b->normalColor = Color::White();
    world.input().QueuePointerDown(0, {100, 100});
    Step();
    EXPECT_EQ(sprite->spriteId(), 4);
    EXPECT_EQ(sprite->color(), Color(0.5f, 0.5f, 0.5f, 1));
    world.input().QueuePointerUp(0, {100, 100});
    Step();
    EXPECT_EQ(sprite->spriteId(), 0);
    EXPECT_EQ(sprite->color(), Color::White());
}

// ---------------------------------------------------------------- slider

TEST_F(UIWidgetsTest, SliderFollowsTheDragAlongItsTrackClampedToItsEnds) {
    auto* s = MakeWidget<UISlider>("s", {360, 200, 0}, {220, 40});
    s->SetLength(200);  // track x 260..460
    GameObject* thumb = world.CreateObject("thumb", &s->gameObject());
    s->thumb = thumb;
    std::vector<float> seen;
    s->onChange().Add([&](UIItem&) { seen.push_back(s->value()); });
    // 50 units into a track of 200 gives 0.25. The thumb is a child of the slider, whose centre is
    // at x 360, so it sits at 310 - 360 = -50.
    world.input().QueuePointerDown(0, {310, 200});
    Step();
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    EXPECT_FLOAT_EQ(thumb->transform().localPosition().x, -50);
    // The collider spans x 250..470 and y 180..220. The slider goes on following the finger
    // outside it, with the value held at the track's end.
    world.input().QueuePointerMove(0, {700, 260});  // past the end, and off the collider
    Step();
    EXPECT_EQ(s->value(), 1.0f);
    world.input().QueuePointerMove(0, {800, 260});
    Step();
    world.input().QueuePointerUp(0, {800, 260});
    Step();
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));  // unchanged values notify nobody
    // Setting from code clamps to 0..1 as well, but does not notify: `seen` keeps its two entries.
    s->SetValue(-3);
    EXPECT_EQ(s->value(), 0.0f);
    EXPECT_EQ(seen.size(), 2u);
}

// ---------------------------------------------------------------- scrollable area

class ScrollTest : public UIWidgetsTest {
protected:
    // The world owns these objects; SetUp fills the pointers anew for each test.
    UIScrollableArea* area = nullptr;
    GameObject* content = nullptr;
    UIItem* row = nullptr;
    int scrolled = 0;

    // A 300 x 400 area centred at (360, 600); its content holds rows downwards from its top.
    void SetUp() override {
        UIWidgetsTest::SetUp();
        area = MakeWidget<UIScrollableArea>("area", {360, 600, 0}, {300, 400});
        content = world.CreateObject("content", &area->gameObject());
        // Half the area's height above its centre, world y 800. From here the content rises as the
        // value grows: y = 200 + value * (1000 - 400), so 0 gives 200 and 1 gives 800.
        content->transform().SetLocalPosition({0, 200, 0});  // the visible area's top
        area->SetContentContainer(content);
        area->SetVisibleAreaLength(400);
        area->SetContentLength(1000);
        // The row fills the first 100 units below the content's top, world y 700..800. Its z of -1
        // puts it in front of the area's own collider, so a touch there goes to the row first.
        row = MakeWidget<UIItem>("row", {0, -50, -1}, {300, 100}, content);
        area->onScroll().Add([this](UIItem&) { ++scrolled; });
    }
    float contentY() const { return content->transform().localPosition().y; }
};

TEST_F(ScrollTest, TheValueIsClampedAndPlacesTheContent) {
    // The content can travel 1000 - 400 = 600, so 0.5 gives 200 + 300 = 500. Values outside 0..1
    // stop at the nearer end, and NaN, which no comparison would clamp, has to become 0.
    const std::pair<float, float> cases[] = {{0.5f, 500}, {1.5f, 800}, {-0.2f, 200}, {1.0f, 800}, {NAN, 200}};
    for (auto [value, y] : cases) {
        area->SetValue(value);
        EXPECT_EQ(contentY(), y) << "value " << value;
        EXPECT_GE(area->Value(), 0.0f);
        EXPECT_LE(area->Value(), 1.0f);
    }
    EXPECT_EQ(scrolled, 0) << "code does not notify";
}

TEST_F(ScrollTest, ContentNotLongerThanTheAreaDoesNotScroll) {
    // Scrolls away from the top first, so that shortening the content has a position to undo: with
    // nothing left to scroll, the value falls to 0 and the content returns to 200.
    area->SetValue(0.5f);
    area->SetContentLength(300);
    EXPECT_EQ(area->Value(), 0.0f);
    EXPECT_EQ(contentY(), 200);
    // The game's centring formula divides by content - visible: a negative or NaN value reads as 0.
    area->SetValue((-0.5f * 400 - (-50)) / (300.0f - 400.0f));
    // The formula gives (-200 + 50) / -100 = 1.5, which longer content would clamp to 1; without
    // any travel the value stays 0.
    EXPECT_EQ(area->Value(), 0.0f);
}

TEST_F(ScrollTest, DraggingScrollsAndStopsAtTheEnds) {
    // The finger rises 100, from 500 to 600, and the content goes from 200 to 300: the whole
    // distance counts, including the part before the drag was recognised.
    Drag({360, 500}, {{360, 560}, {360, 600}}, 12);  // held still: no fling
    EXPECT_FLOAT_EQ(contentY(), 300);
    EXPECT_EQ(area->velocity(), 0.0f);
    EXPECT_GT(scrolled, 0);
    // From 300 a rise of 700 would put the content at 1000; it stops at 800, the end of its
    // travel, and must stay there even though the finger lifts without a pause.
    Drag({360, 500}, {{360, 1100}, {360, 1200}});  // far past the end
    EXPECT_FLOAT_EQ(contentY(), 800);
    EXPECT_EQ(area->Value(), 1.0f);
}

TEST_F(ScrollTest, InertiaCarriesOnAfterTheDragAndSlowsDown) {
    // Moves 10 units a frame and lifts without holding still, so there is speed left at the
    // release to carry the content on.
    Drag({360, 450}, {{360, 460}, {360, 470}, {360, 480}});
    const float atRelease = contentY();
    ASSERT_GT(area->velocity(), 0);
    Step(8);
    const float later = contentY();
    EXPECT_GT(later, atRelease);
    // Long enough for the speed to reach exactly zero rather than just come near it; the further
    // 10 frames show that the content no longer creeps.
    Step(600);
    EXPECT_EQ(area->velocity(), 0.0f);
    const float rest = contentY();
    Step(10);
    EXPECT_EQ(contentY(), rest);
}

TEST_F(ScrollTest, APressOnARowThatMovesBecomesAScrollWithoutClick) {
    std::vector<std::string> events;
    row->On(UIItemEvent::Press).Add([&](UIItem&) { events.push_back("press"); });
    row->On(UIItemEvent::Up).Add([&](UIItem&) { events.push_back("up"); });
    row->On(UIItemEvent::Release).Add([&](UIItem&) { events.push_back("release"); });
    row->On(UIItemEvent::Click).Add([&](UIItem&) { events.push_back("click"); });
    // The first move of 2 is still a press; at 30 it becomes a scroll. The row then gets up and
    // release, so it does not stay pressed, but no click. The content ends at 200 + 30 = 230.
    Drag({360, 750}, {{360, 752}, {360, 780}}, 12);
    EXPECT_EQ(events, (std::vector<std::string>{"press", "up", "release"}));
    EXPECT_FLOAT_EQ(contentY(), 230);
    events.clear();
    // The row has moved up to y 730..830, so 780 still lies on it and inside the area, which ends
    // at 800. A move of 4 leaves the press a click.
    Drag({360, 780}, {{360, 784}});  // within the threshold: a click
    EXPECT_EQ(events, (std::vector<std::string>{"press", "up", "release", "click"}));
}

TEST_F(ScrollTest, RowsScrolledOutOfTheVisibleAreaCannotBeTapped) {
    area->SetValue(0.5f);  // the first row is now 300 above the area's top
    // At 0.5 the row covers y 1000..1100, so the point is on its collider but above the area's top
    // at 800. The visible area must limit the hit, not the row's box alone.
    EXPECT_EQ(UICamera::ItemAt({360, 1050}), nullptr);
    EXPECT_EQ(UICamera::ItemAt({360, 500}), area) << "the area's own collider is behind";
    area->SetValue(0);
    EXPECT_EQ(UICamera::ItemAt({360, 750}), row);
}

TEST_F(ScrollTest, ScrollToMovesThereOverTime) {
    area->ScrollTo(1, 0.5f);
    // This check falls within the half second of the move and the one after 48 frames falls beyond
    // it, where the value must be exactly 1, not just close.
    Step(16);
    EXPECT_GT(area->Value(), 0.0f);
    EXPECT_LT(area->Value(), 1.0f);
    Step(32);
    EXPECT_EQ(area->Value(), 1.0f);
    EXPECT_EQ(contentY(), 800);
}

// ---------------------------------------------------------------- progress bar

TEST_F(UIWidgetsTest, ProgressBarFillsAClippedSpriteFromItsLeft) {
    GameObject* o = world.CreateObject("bar");
    auto* s = o->AddComponent<ClippedSprite>();
    s->SetCollection(Atlas(), 0);
    auto* bar = o->AddComponent<UIProgressBar>();
    bar->SetValue(0.25f);
    // A quarter of the width is shown, measured from the left. The box sprite is 16 wide from -8
    // to 8, so the visible part ends at -8 + 4 = -4.
    EXPECT_EQ(s->clipRect(), (Rect{0, 0, 0.25f, 1}));
    EXPECT_EQ(s->mesh()->vertices[1].x, -4);
    // Clamped to 1, so the clip never grows past the whole sprite.
    bar->SetValue(7);
    EXPECT_EQ(bar->Value(), 1.0f);
    EXPECT_EQ(s->clipRect().width, 1.0f);
}

TEST_F(UIWidgetsTest, ProgressBarSetsASlicedSpritesWidthNoShorterThanItsBorders) {
    GameObject* o = world.CreateObject("bar");
    auto* s = o->AddComponent<SlicedSprite>();
    s->SetCollection(Atlas(), 1);  // borders 4 + 4 pixels
    // The width set before the bar gets a value counts as full: 0.5 gives 100. At 0 the width
    // stops at 4 + 4 = 8, the two side borders, and the height of 16 never changes.
    s->SetDimensions({200, 16});
    auto* bar = o->AddComponent<UIProgressBar>();
    bar->SetValue(0.5f);
    EXPECT_EQ(s->dimensions(), Vector2(100, 16));
    bar->SetValue(0);
    EXPECT_EQ(s->dimensions(), Vector2(8, 16));
}

}  // namespace
}  // namespace mz
