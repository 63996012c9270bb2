// The one dispatch of window verbs: the name is matched exactly, each verb reaches the
// member its class binds it to, listeners sharing a name answer their own verbs, and a
// verb nobody of that name answers is logged once.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "foundation/WindowListener.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// An animator-like listener: shows, hides and says whether it is shown.
class Panel : public ComponentOf<Panel, WindowListener> {
public:
    std::vector<std::string> calls;
    bool shown = false;

    const WindowVerbs* GetWindowVerbs() const override {
        // The table is a function-local static, built on the first call and shared by every Panel,
        // so the returned pointer stays valid after the call ends.
        static const WindowVerbs verbs = WindowVerbs::Of<Panel>({
            {"Show", &Panel::Show},
            {"Hide", &Panel::Hide},
            {"IsShown", &Panel::IsShown},
        });
        return &verbs;
    }
    void Show(bool animate) {
        shown = true;
        // The entry records both the verb and the flag it came with, so comparing the whole vector
        // also shows that a verb which should not have arrived did not.
        calls.push_back(animate ? "show animated" : "show");
    }
    void Hide(bool animate) {
        shown = false;
        calls.push_back(animate ? "hide animated" : "hide");
    }
    bool IsShown() const { return shown; }

protected:
    void Awake() override { ListenToWindowEvents(); }
};

// A content script on the same object: a verb of its own with payloads, its base's
// verbs, and the events of another name.
class Content : public ComponentOf<Content, Panel> {
public:
    // Starts at -1, unlike the 7 the test sends, so a Fill that does not arrive can't look like
    // one that did.
    int filled = -1;
    std::string text;
    int valueUpdates = 0;

    const WindowVerbs* GetWindowVerbs() const override {
        // Starts from Panel's table and adds one verb. Show therefore still reaches a Content
        // object, while a plain Panel has no entry for Fill.
        static const WindowVerbs verbs = WindowVerbs::Of<Content>(Panel::GetWindowVerbs(), {
                                                                                               {"Fill", &Content::fill},
                                                                                           });
        return &verbs;
    }

protected:
    // This override replaces Panel's, so it has to call it: the window subscription is made there,
    // and without it neither Fill nor Show would arrive. The second subscription is for events of
    // another name, which end up in HandleOtherEvent.
    void Awake() override {
        Panel::Awake();
        EventManager::Instance()->AddListener(this, ValueUpdateEvent::kEventName);
    }
    void HandleOtherEvent(const IEvent& e) override {
        if (e.As<ValueUpdateEvent>()) ++valueUpdates;
    }

private:
    void fill(const WindowEvent& e) {
        filled = e.param;
        text = e.category;
    }
};

class WindowVerbDispatch : public test::WorldFixture {
protected:
    void Trigger(const WindowEvent& e) { EventManager::Instance()->TriggerEvent(e); }
};

TEST_F(WindowVerbDispatch, VerbsReachTheirMembersOnlyForTheExactName) {
    auto* panel = world.CreateObject("Lives")->AddComponent<Panel>();
    // The third argument is the flag handed to the verb: false gives "show" here, and true gives
    // "hide animated" further down. The three Hide events between them differ from "Lives" by
    // case, a trailing space and a longer name, and must leave calls untouched.
    Trigger(WindowEvent("Lives", "Show", false));
    Trigger(WindowEvent("lives", "Hide", false));
    Trigger(WindowEvent("Lives ", "Hide", false));
    Trigger(WindowEvent("LivesWindow", "Hide", false));
    EXPECT_EQ(panel->calls, std::vector<std::string>{"show"});
    Trigger(WindowEvent("Lives", "Hide", true));
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"show", "hide animated"}));

    std::vector<bool> answers;
    // Sends the question with a callback that stores the answer. Asking before and after the
    // second Show gives false, then true, because the Hide above left the panel hidden.
    auto ask = [&] {
        Trigger(WindowEvent("Lives", "IsShown", [&](const std::any& a) { answers.push_back(std::any_cast<bool>(a)); }));
    };
    ask();
    Trigger(WindowEvent("Lives", "Show", true));
    ask();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    Trigger(WindowEvent("Lives", "IsShown"));  // a question without a callback is no fault
}

TEST_F(WindowVerbDispatch, ListenersSharingANameAnswerTheirOwnVerbs) {
    GameObject* o = world.CreateObject("Rewards");
    auto* animator = o->AddComponent<Panel>();
    auto* content = o->AddComponent<Content>();
    test::LogCapture log;

    WindowEvent fill("Rewards", "Fill", 7);
    fill.category = "daily";
    Trigger(fill);
    Trigger(WindowEvent("Rewards", "Show", true));
    EXPECT_EQ(content->filled, 7);
    EXPECT_EQ(content->text, "daily");
    EXPECT_EQ(animator->calls, std::vector<std::string>{"show animated"});
    EXPECT_EQ(content->calls, std::vector<std::string>{"show animated"});
    EXPECT_TRUE(log.Problems().empty()) << "the animator knowing no \"Fill\" is no fault: its neighbour answers";

    // Reaches Content through its own subscription and raises valueUpdates to 1. The call lists
    // must keep their single entry from Show.
    EventManager::Instance()->TriggerEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
    EXPECT_EQ(content->valueUpdates, 1);
    EXPECT_TRUE(animator->calls.size() == 1 && content->calls.size() == 1) << "other events reach no verb";
}

TEST_F(WindowVerbDispatch, AVerbNobodyOfTheNameAnswersIsLoggedOncePerNameAndVerb) {
    GameObject* o = world.CreateObject("Shop");
    o->AddComponent<Panel>();
    o->AddComponent<Panel>();
    world.CreateObject("Other")->AddComponent<Panel>();
    test::LogCapture log;

    // Three events with the same name and verb should leave one entry, although two Panels share
    // the name. With Other/Open and Shop/Close that makes three problems, in the order sent;
    // Nobody/Open adds none.
    for (int i = 0; i < 3; ++i) Trigger(WindowEvent("Shop", "Open"));
    Trigger(WindowEvent("Other", "Open"));
    Trigger(WindowEvent("Shop", "Close"));
    Trigger(WindowEvent("Nobody", "Open"));  // no listener of the name: not this dispatch's to judge
    const std::vector<std::string> problems = log.Problems();
    // An ASSERT, not an EXPECT, because the lines below index problems[0] to problems[2] and would
    // read past the end of a shorter list.
    ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("'Shop'"), std::string::npos);
    EXPECT_NE(problems[0].find("\"Open\""), std::string::npos);
    EXPECT_NE(problems[1].find("'Other'"), std::string::npos);
    EXPECT_NE(problems[2].find("\"Close\""), std::string::npos);
}

}  // namespace
}  // namespace mz
