/*
 * Stages the first time the player runs out of lives, with a gift that covers the refill. "Show"
 * leads to updateCont, which starts the heartbeat, empties the lives and schedules the gift of
 * gems. The button then reaches BuyLives, which takes the price, fills the lives, tells the
 * tutorials and leaves for the tournaments. Two flags keep this in order: isShown lets one showing
 * start at a time, and refilled_ lets it be used once.
 */
#include "tutorials/LivesWindowTutorial.h"

#include "animation/vEasing.h"
#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "windows/IconFlight.h"
#include "windows/WindowKit.h"

namespace mz {
namespace {
using Ease = vEasing::EaseType;
}  // namespace

void LivesWindowTutorial::Load(const ComponentParams& params) {
    paths_.Read(params, {"titleText", "giftText", "costText", "buttonText", "amountText", "heartSprites", "gemsIcon"});
}

void LivesWindowTutorial::Awake() {
    SafeEventListener::Awake();
    // Listening from creation on: the menu's first "Show" comes from the hub's start,
    // which may run before this window's.
    ListenToWindowEvents();
    GameObject& self = gameObject();
    paths_.Bind(self, "titleText", titleText);
    paths_.Bind(self, "giftText", giftText);
    paths_.Bind(self, "costText", costText);
    paths_.Bind(self, "buttonText", buttonText);
    paths_.Bind(self, "amountText", amountText);
    paths_.Bind(self, "gemsIcon", gemsIcon);
    // A list that already holds hearts is left as it is.
    if (heartSprites.empty()) paths_.BindAll(self, "heartSprites", heartSprites);
}

void LivesWindowTutorial::Start() {
    // The gift text and the price text use the same constant that animateNumbers grants and
    // BuyLives charges, so the three cannot drift apart.
    const int cost = Constants::FULL_LIVES_COST;
    WindowKit::SetText(titleText, T::_("No Lives Left!"));
    WindowKit::SetText(giftText, Sprintf::s(T::_("Here is a free gift of %d Diamonds!"), cost));
    WindowKit::SetText(costText, Sprintf::s(T::_("for %d"), cost));
    WindowKit::SetText(buttonText, T::_("Refill Lives"));
    WindowKit::SetText(amountText, Sprintf::s("x%d", GameManager::Instance().MaxLives()));
}

const MessageTable* LivesWindowTutorial::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<LivesWindowTutorial>({
        MessageTable::Entry<LivesWindowTutorial>("BuyLives", &LivesWindowTutorial::BuyLives),
    });
    return &table;
}

const WindowVerbs* LivesWindowTutorial::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<LivesWindowTutorial>({
        {"Show", &LivesWindowTutorial::answerShow},
        {"Hide", &LivesWindowTutorial::answerHide},
    });
    return &verbs;
}

void LivesWindowTutorial::answerShow() {
    // Without this check a repeated "Show" would schedule the gift again and grant the gems twice.
    if (isShown) return;
    isShown = true;
    updateCont();
}

void LivesWindowTutorial::answerHide() {
    // Lets the next "Show" run the whole sequence anew.
    isShown = false;
}

void LivesWindowTutorial::updateCont() {
    isShown = true;
    // Rearms the button for this showing.
    refilled_ = false;
    for (const Ref<GameObject>& heart : heartSprites) {
        if (!heart) continue;
        // Ends what an earlier showing left running; otherwise two animations would set the scale
        // of the same heart.
        vQueue::Stop(heart.Get());
        vTween::Stop(heart.Get());
        vQueue* q = vQueue::AddQueue(heart.Get(), true);
        // One beat grows from 0.9 to 1 in 0.3 s and shrinks back in 0.8 s, 1.1 s in total. It ends
        // at the scale where it began, so the repeat shows no jump.
        q->AddTween(heart.Get(), vTweenParams::BuildF(0.9f, 1, 0.3f, Ease::easeInOutSine, "vtuLocalScale"), 0.3f);
        q->AddTween(heart.Get(), vTweenParams::BuildF(1, 0.9f, 0.8f, Ease::easeOutSine, "vtuLocalScale"), 0.8f);
    }
    // The lives are emptied whatever their count was, to match the window's title.
    GameManager::Instance().SetLives(0);
    WindowKit::QueueValueUpdate(ValueUpdateEvent::LIVES, false);
    ThreadsafeTimer::Instance()->Later(1, ThreadsafeTimer::Callback::Of(this, [this] { animateNumbers(); }));
}

void LivesWindowTutorial::animateNumbers() {
    GameManager& gm = GameManager::Instance();
    Utils::DebugLog("animateNumbers from %d", gm.Gems());
    // The gift equals the price of a refill: with a price of 12, a player with 3 gems goes to 15
    // and is back at 3 after paying.
    gm.SetGems(gm.Gems() + Constants::FULL_LIVES_COST);
    WindowKit::QueueValueUpdate(ValueUpdateEvent::GEMS, true);
    const Vector3 target = WindowKit::AskPosition("LivesCoinsBar", "GemIconPosition");
    // Three copies of the gem leave at 0, 0.2 and 0.4 s; the balance has already been raised in
    // full by then.
    for (int i = 0; i < 3; ++i)
        ThreadsafeTimer::Instance()->Later(
            0.2f * static_cast<float>(i), ThreadsafeTimer::Callback::Of(this, [this, target] {
                if (gemsIcon) IconFlight::Fly(IconFlight::CopyAt(*gemsIcon, &gameObject()), target, 1, 0.5f);
            }));
}

void LivesWindowTutorial::BuyLives() {
    // Once per showing: a second press would charge the diamonds again.
    if (!isShown || refilled_) return;
    // Set before anything is charged, so a further press in this showing returns at the check
    // above.
    refilled_ = true;
    GameManager& gm = GameManager::Instance();
    // A player with fewer gems than the price is not charged, which keeps the balance from going
    // negative; the lives are filled either way.
    if (gm.Gems() >= Constants::FULL_LIVES_COST) {
        gm.SetGems(gm.Gems() - Constants::FULL_LIVES_COST);
        WindowKit::QueueValueUpdate(ValueUpdateEvent::GEMS, true);
    }
    gm.SetLives(gm.MaxLives());
    WindowKit::QueueValueUpdate(ValueUpdateEvent::LIVES, true);
    // This button name is what the tutorial scripts receive as the sign that the refill took
    // place.
    GuiHooks::Tutorials().OnButtonClick("TutorialLivesRefilled", 0);
    WindowKit::Queue(WindowEvent("LivesWindowTutorial", "Hide"));
    GUIUtils::ShowTournaments(true, false);
}

}  // namespace mz
