// The rate prompts' branches: which answer ends the question for good, which postpones
// it, what each button opens, and the texts they show.

#include <gtest/gtest.h>

#include "data/MobilePrefs.h"
#include "engine/Browser.h"
#include "engine/toolkit/SpriteText.h"
#include "gui/BottomRateBar.h"
#include "gui/GUIUtils.h"
#include "gui/ModalRateDialog.h"
#include "gui/RateNoDialog.h"
#include "gui/RateYesDialog.h"
#include "tests/support/MenuFixture.h"

namespace mz {
namespace {

// Presses the rate prompts' buttons by calling their callbacks and checks what follows. SetUp
// builds the three dialogs and the bottom bar and puts a recording launcher in the browser's
// place. Buttons queue window events that reach their targets on the next step, so Delivered steps
// the world and lists them. AskedAgainAfter moves the clock to see whether an answer ended the
// question or only postponed it.
class RatePrompts : public test::MenuFixture {
public:
    ModalRateDialog* modal = nullptr;
    RateYesDialog* yes = nullptr;
    RateNoDialog* no = nullptr;
    BottomRateBar* bottom = nullptr;
    std::vector<std::string> opened;
    // The launcher found at SetUp, kept so TearDown can put it back.
    Browser::Launcher previous;

    void SetUp() override {
        modal = Make("ModalRateDialog")->AddComponent<ModalRateDialog>();
        yes = Make("RateYesDialog")->AddComponent<RateYesDialog>();
        no = Make("RateNoDialog")->AddComponent<RateNoDialog>();
        GameObject* b = Make("BottomRateBar");
        // The place is set before the bar is added, because the bar takes it as its raised
        // position and starts 500 units lower.
        b->transform().SetLocalPosition({640, -2000, -2});
        bottom = b->AddComponent<BottomRateBar>();
        // Records the address and reports success, so no browser opens.
        previous = Browser::SetLauncher([this](const std::string&, const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Gm().SetLevel(6);
        MobilePrefs::Instance().SetRatePopupLast(0);
        Step();
    }
    // The launcher captures this fixture, so it must be replaced before the fixture is gone.
    void TearDown() override { Browser::SetLauncher(previous); }

    // A new launch later: is the question asked after its second game?
    bool AskedAgainAfter(int seconds) {
        clock.Set(kNow + seconds);
        // Forgets the games counted so far, as a new launch would.
        GUIUtils::ResetForTesting();
        // Stands for the first game, whose result is not needed; the second call is the one that
        // may ask.
        GUIUtils::ShowRatePopup();
        const bool asked = GUIUtils::ShowRatePopup();
        // Back to kNow, so the next answer and the next wait are measured from the same moment.
        clock.Set(kNow);
        return asked;
    }
    // Clears the record and then steps, so the list holds just the events delivered in that step,
    // in order. An event reads name/action, with :category added when there is one, as in
    // RateYesDialog/Show:Modal.
    std::vector<std::string> Delivered() {
        windows.Clear();
        Step();
        std::vector<std::string> out;
        for (const auto& e : windows.Of())
            out.push_back(e.name + "/" + e.action + (e.category.empty() ? "" : ":" + e.category));
        return out;
    }
};

TEST_F(RatePrompts, AnswersEndOrPostponeTheQuestion) {
    // clang-format off
    struct Case { const char* name; std::function<void(RatePrompts&)> answer; bool returnsAfterTwoDays; };
    const Case cases[] = {
        {"love it, then later",   [](RatePrompts& t) { t.modal->GoodCallback(); t.yes->LaterCallback(); }, true},
        {"love it, then rate",    [](RatePrompts& t) { t.modal->GoodCallback(); t.yes->RateCallback(); }, false},
        {"hate it, then close",   [](RatePrompts& t) { t.modal->BadCallback(); t.no->CloseCallback(); }, false},
        {"not now",               [](RatePrompts& t) { t.modal->CancelCallback(); }, true},
        {"bottom bar cancel",     [](RatePrompts& t) { t.bottom->CancelCallback(); }, false},
        {"bottom bar love it",    [](RatePrompts& t) { t.bottom->GoodCallback(); }, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Some answers switch the question off for good, so each case starts with it on and never
        // asked.
        MobilePrefs::Instance().SetRatePopupEnabled(true);
        MobilePrefs::Instance().SetRatePopupLast(0);
        c.answer(*this);
        // Two days are 2 * 86400 = 172800 seconds. The wait must be exceeded, so at exactly that
        // time the question stays away and one second later it may return.
        EXPECT_FALSE(AskedAgainAfter(172800)) << c.name << ": not within two days";
        EXPECT_EQ(AskedAgainAfter(172801), c.returnsAfterTwoDays) << c.name;
    }
}

// The event's category names the prompt that opened the dialog, and the dialog keeps it as its
// referrer once the event is delivered.
TEST_F(RatePrompts, ButtonsOpenTheNextStepBeforeClosing) {
    modal->GoodCallback();
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"RateYesDialog/Show:Modal", "ModalRateDialog/Hide"}));
    EXPECT_EQ(yes->referrer, "Modal");
    bottom->BadCallback();
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"RateNoDialog/Show:Bottom", "BottomRateBar/Hide"}));
    EXPECT_EQ(no->referrer, "Bottom");
    // The names add up over the whole test, so both presses appear.
    EXPECT_EQ(services.analytics->Names(), (std::vector<std::string>{"ModalRateGood", "BottomRateBad"}));
}

TEST_F(RatePrompts, StoreAndSupportAreReachedFromTheSecondDialogs) {
    yes->RateCallback();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], GUIUtils::GetAppStoreURL());
    no->FeedbackCallback();
    EXPECT_EQ(gui.support->conversations, 1);
    // Each dialog closes itself after its button, and both Hide events wait in the queue until
    // this step.
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"RateYesDialog/Hide", "RateNoDialog/Hide"}));
}

TEST_F(RatePrompts, BottomBarRisesIntoPlaceAndSinksBack) {
    // Lowered by 500 from the y of -2000 given in SetUp, before any Show.
    EXPECT_EQ(bottom->transform().localPosition(), Vector3(640, -2500, -2));
    Queue(WindowEvent("BottomRateBar", "Show"));
    // Long enough for the movement to finish, so the exact end position can be compared.
    StepSeconds(0.6f);
    EXPECT_EQ(bottom->transform().localPosition(), Vector3(640, -2000, -2));
    Queue(WindowEvent("BottomRateBar", "Hide"));
    StepSeconds(0.6f);
    EXPECT_EQ(bottom->transform().localPosition(), Vector3(640, -2500, -2));
}

}  // namespace
}  // namespace mz
