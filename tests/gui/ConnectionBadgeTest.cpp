// The connection badge's timeline: 20 s of connecting, 300 s hidden, again 20 s; the
// connected silhouette for 1.5 s (2.5 s when it had to pop up first).

#include <gtest/gtest.h>

#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteCollection.h"
#include "foundation/ConnectionStateEvent.h"
#include "gui/ConnectionStateScript.h"
#include "tests/support/MenuFixture.h"

namespace mz {
namespace {

class ConnectionBadge : public test::MenuFixture, public IEventListener {
protected:
    ConnectionStateScript* badge = nullptr;
    // Announce's own events land here too, so a check for what the badge asked must come before
    // the first announcement.
    std::vector<int> asked;  // ConnectionStateEvents seen on the bus

    void SetUp() override {
        // Listening starts before the badge exists; otherwise the request it sends on its start
        // would be missed.
        EventManager::Instance()->AddListener(this, ConnectionStateEvent::kEventName);
        GameObject* o = Make("ConnectionState");
        o->transform().SetLocalPosition({0, 0, -60});
        // Kept inactive until the references below are set, so the badge does not start with its
        // content and icons still unset.
        o->SetActive(false);
        GameObject* cont = Make("Cont", o);
        GameObject* icon = Make("Icon", cont);
        Make("Spinner", icon);
        GameObject* state = Make("State", cont);
        auto* sprite = state->AddComponent<Sprite>();
        sprite->SetCollection(SpriteCollection::Load("ui"));
        badge = o->AddComponent<ConnectionStateScript>();
        badge->position = ScreenPosition::TopRight;
        badge->cont = cont;
        badge->iconObj = icon;
        badge->iconInnerObj = icon->GetChild(0);
        badge->stateIcon = sprite;
        o->SetActive(true);
        Step();  // its start asks for the state
    }
    void HandleEvent(const IEvent& e) override {
        if (const auto* s = e.As<ConnectionStateEvent>()) asked.push_back(s->type);
    }
    void Announce(int state) {
        // The event is only queued, so a frame has to pass before the badge reacts; the checks
        // right after an announcement rely on that.
        EventManager::Instance()->QueueEvent(ConnectionStateEvent(state));
        Step();
    }
    // Shown: at its anchor with its content at full size.
    bool Visible() const {
        // The position must match exactly, while the scale has a small tolerance for the end of
        // the pop-up animation.
        return badge->IsShown() && badge->transform().localPosition() == badge->finalPosition &&
               badge->cont->transform().localScale().x > 0.99f;
    }
    bool Parked() const {
        return !badge->IsShown() && badge->transform().localPosition() == Vector3(10000, 10000, -60);
    }
    std::string StateSprite() const { return badge->stateIcon->GetSpriteNameById(badge->stateIcon->spriteId()); }
};

TEST_F(ConnectionBadge, AsksForTheStateOnStartAndStaysHiddenWhenConnected) {
    EXPECT_EQ(asked, std::vector<int>{ConnectionStateEvent::GET_STATE});
    // Top right is x = 1280, y = 0 on the canvas; the depth of -60 is the one given in SetUp.
    EXPECT_EQ(badge->finalPosition, Vector3(1280, 0, -60));
    EXPECT_TRUE(Parked());
    Announce(ConnectionStateEvent::STATE_CONNECTED);
    StepSeconds(3);
    EXPECT_TRUE(Parked()) << "the first synchronisation succeeded before the badge started";
}

TEST_F(ConnectionBadge, ConnectingShowsTwentySecondsThenEveryFiveMinutes) {
    Announce(ConnectionStateEvent::STATE_CONNECTING);
    EXPECT_TRUE(badge->IsShown());
    EXPECT_EQ(StateSprite(), "silhouette_connecting");
    // clang-format off
    struct Step { float at; bool visible; };
    // Times count from the announcement: shown from 0 to 20, hidden from 20 to 320, shown again
    // from 320 to 340. The checks after each change come 1 to 1.5 s late, which leaves time for
    // the animation.
    const Step timeline[] = {
        {1, true}, {19.5f, true}, {21, false}, {319.5f, false}, {321.5f, true}, {339.5f, true}, {341.5f, false},
    };
    // clang-format on
    float now = 0;
    for (const auto& s : timeline) {
        // The table holds absolute times, so only the difference is stepped: from 1 to 19.5 is
        // 18.5 s.
        StepSeconds(s.at - now);
        now = s.at;
        if (s.visible) {
            EXPECT_TRUE(Visible()) << "at " << s.at << " s";
        } else {
            EXPECT_TRUE(Parked()) << "at " << s.at << " s";
        }
    }
}

TEST_F(ConnectionBadge, RepeatedConnectingDoesNotRestartTheTwentySeconds) {
    Announce(ConnectionStateEvent::STATE_CONNECTING);
    StepSeconds(10);
    Announce(ConnectionStateEvent::STATE_CONNECTING);
    // 21 s after the first announcement but 11 s after the second: a restarted timer would still
    // show the badge here.
    StepSeconds(11);
    EXPECT_TRUE(Parked()) << "hidden 20 s after the first announcement";
}

TEST_F(ConnectionBadge, ConnectedWhileShownShowsTheSilhouetteForOneAndAHalfSeconds) {
    Announce(ConnectionStateEvent::STATE_CONNECTING);
    StepSeconds(5);
    Announce(ConnectionStateEvent::STATE_CONNECTED);
    EXPECT_EQ(StateSprite(), "silhouette_connected");
    // Just under the 1.5 s; the next second brings the total to 2.3 s, past the hide and its
    // animation.
    StepSeconds(1.3f);
    EXPECT_TRUE(Visible());
    StepSeconds(1.0f);
    EXPECT_TRUE(Parked());
    StepSeconds(400);
    EXPECT_TRUE(Parked()) << "connected: no more timers";
}

TEST_F(ConnectionBadge, ConnectedWhileHiddenPopsUpForTwoAndAHalfSeconds) {
    Announce(ConnectionStateEvent::STATE_CONNECTING);
    StepSeconds(100);  // inside the 300 s wait
    ASSERT_TRUE(Parked());
    Announce(ConnectionStateEvent::STATE_CONNECTED);
    // At 2.3 s the badge in the test above, already visible when connected, is parked again. Still
    // seeing it here proves the longer time after a pop-up.
    StepSeconds(2.3f);
    EXPECT_TRUE(Visible());
    StepSeconds(1.0f);
    EXPECT_TRUE(Parked());
}

// A connecting announcement while the connected badge waits to hide cancels that hide:
// connecting shows its full 20 s.
TEST_F(ConnectionBadge, ConnectingDuringThePendingHideShowsTheFullTwentySeconds) {
    Announce(ConnectionStateEvent::STATE_CONNECTING);
    StepSeconds(2);
    Announce(ConnectionStateEvent::STATE_CONNECTED);
    // The connected badge would hide 1.5 s after its announcement, so 1 s of that wait is left
    // when connecting returns.
    StepSeconds(0.5f);
    Announce(ConnectionStateEvent::STATE_CONNECTING);
    EXPECT_EQ(StateSprite(), "silhouette_connecting");
    StepSeconds(5);
    EXPECT_TRUE(Visible()) << "the old pending hide must not fire";
    // 19 s after the second connecting announcement. The first one's 20 s would have run out at
    // about 17.5 s, so this also shows that its timer no longer counts.
    StepSeconds(14);
    EXPECT_TRUE(Visible());
    StepSeconds(2);
    EXPECT_TRUE(Parked());
}

}  // namespace
}  // namespace mz
