/*
 * Binds the window's scene objects, then answers "Show" and "Hide" events and the "BuyLives"
 * message. Load reads the paths, Awake resolves them, and Start sets the fixed texts and begins
 * listening. While isShown is set, Update redraws from GameManager, so a life that refills changes
 * the layout without a new event. BuyLives clears isShown and either pays at once or opens the
 * store, whose callback may still finish the purchase. Both routes end in purchase, which relies
 * on its callers for the gem check.
 */
#include "windows/LivesWindow.h"

#include <algorithm>

#include "animation/vEasing.h"
#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "windows/WindowKit.h"

namespace mz {
namespace {
using Ease = vEasing::EaseType;
}  // namespace

void LivesWindow::Load(const ComponentParams& params) {
    paths_.Read(params, {"mainText", "rechargeLabel", "rechargeText", "buyLivesText", "buyLivesCost", "goBackText",
                         "fullLivesText", "buyLivesButton", "goBackButton", "badgeObj", "heartSprites"});
}

void LivesWindow::Awake() {
    SafeEventListener::Awake();
    GameObject& self = gameObject();
    paths_.Bind(self, "mainText", mainText);
    paths_.Bind(self, "rechargeLabel", rechargeLabel);
    paths_.Bind(self, "rechargeText", rechargeText);
    paths_.Bind(self, "buyLivesText", buyLivesText);
    paths_.Bind(self, "buyLivesCost", buyLivesCost);
    paths_.Bind(self, "goBackText", goBackText);
    paths_.Bind(self, "fullLivesText", fullLivesText);
    paths_.Bind(self, "buyLivesButton", buyLivesButton);
    paths_.Bind(self, "goBackButton", goBackButton);
    paths_.Bind(self, "badgeObj", badgeObj);
    // Binding runs only on an empty list, so hearts that are already set are kept and not added
    // twice.
    if (heartSprites.empty()) paths_.BindAll(self, "heartSprites", heartSprites);
}

void LivesWindow::Start() {
    WindowKit::SetText(rechargeLabel, T::_("Next life in:"));
    WindowKit::SetText(buyLivesText, T::_("Buy"));
    WindowKit::SetText(buyLivesCost, Sprintf::s("%d", Constants::FULL_LIVES_COST));
    WindowKit::SetText(goBackText, T::_("Go Back"));
    ListenToWindowEvents();
}

const MessageTable* LivesWindow::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<LivesWindow>({
        MessageTable::Entry<LivesWindow>("BuyLives", &LivesWindow::BuyLives),
    });
    return &table;
}

const WindowVerbs* LivesWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<LivesWindow>({
        {"Show", &LivesWindow::answerShow},
        {"Hide", &LivesWindow::answerHide},
    });
    return &verbs;
}

// Keeps the event's category for purchase to report as the referrer, and draws once itself so the
// texts are current before the next Update.
void LivesWindow::answerShow(const WindowEvent& e) {
    referrer = e.category;
    isShown = true;
    WindowKit::SetText(fullLivesText, Sprintf::s("%dx", GameManager::Instance().MaxLives()));
    for (const auto& heart : heartSprites) {
        if (!heart) continue;
        // An animation left from an earlier showing is stopped first, or two would drive the same
        // scale. The new beat takes 1.1 s, 0.9 to 1 in 0.3 s and back in 0.8 s, and ends at the
        // scale it began with.
        vQueue::Stop(heart.Get());
        vTween::Stop(heart.Get());
        vQueue* q = vQueue::AddQueue(heart.Get(), true);
        q->AddTween(heart.Get(), vTweenParams::BuildF(0.9f, 1, 0.3f, Ease::easeInOutSine, "vtuLocalScale"), 0.3f);
        q->AddTween(heart.Get(), vTweenParams::BuildF(1, 0.9f, 0.8f, Ease::easeOutSine, "vtuLocalScale"), 0.8f);
    }
    drawTexts();
}

void LivesWindow::answerHide() {
    isShown = false;
    for (const auto& heart : heartSprites) {
        vQueue::Stop(heart.Get());
        vTween::Stop(heart.Get());
    }
    if (badgeObj) vTween::Stop(badgeObj.Get());
}

std::string LivesWindow::Countdown(int lastLifeTime, int now) {
    // The bar refills the life a moment after it is due: until then the clock holds at
    // 00:00 rather than running into negative times.
    const std::int64_t left = std::max<std::int64_t>(
        0, static_cast<std::int64_t>(lastLifeTime) + Constants::LIVES_UPDATE_TIME - static_cast<std::int64_t>(now));
    // With 125 s left, minutes is 2 and the remainder 125 - 120 = 5, giving "02:05". There is no
    // hours field, so 3725 s reads "62:05".
    const std::int64_t minutes = left / 60;
    return Sprintf::s("%02d:%02d", static_cast<int>(minutes), static_cast<int>(left - 60 * minutes));
}

// Lives above the maximum count as full too. The two buttons exclude each other: buying below the
// maximum, going back at it. At full lives the countdown text keeps its old value, which does no
// harm because it is hidden below.
void LivesWindow::drawTexts() {
    GameManager& gm = GameManager::Instance();
    const bool full = gm.Lives() >= gm.MaxLives();
    if (full) {
        WindowKit::SetText(mainText, T::_("Your lives are full!"));
    } else {
        WindowKit::SetText(rechargeText, Countdown(gm.LastLifeTime(), Utils::GetUnixTimestamp()));
        WindowKit::SetText(mainText, T::_("Buy lives to continue playing the game!"));
    }
    if (rechargeLabel) rechargeLabel->gameObject().SetActive(!full);
    if (rechargeText) rechargeText->gameObject().SetActive(!full);
    WindowKit::SetActive(buyLivesButton, !full);
    WindowKit::SetActive(goBackButton, full);
}

void LivesWindow::Update() {
    if (isShown) drawTexts();
}

void LivesWindow::BuyLives() {
    if (!isShown) return;
    GameManager& gm = GameManager::Instance();
    // Nothing to buy at full lives: the gems stay.
    if (gm.Lives() >= gm.MaxLives()) return;
    // Cleared before either route, so a second tap returns at the top and Update stops redrawing
    // while the window leaves.
    isShown = false;
    if (gm.Gems() < Constants::FULL_LIVES_COST) {
        WindowKit::Queue(WindowEvent("LivesWindow", "SetCallback"));
        WindowKit::Queue(WindowEvent("LivesWindow", "Hide"));
        Ref<LivesWindow> self(this);
        GuiHooks::Store().OpenStore(Constants::CURRENCY_GEMS, [self] {
            GameManager& g = GameManager::Instance();
            // The store may report after this window is gone, so the Ref is tested first. Gems and
            // lives are read afresh, since a life may have refilled meanwhile and the player may
            // have bought too few gems. The tournaments are shown whatever the outcome.
            if (self && g.Gems() >= Constants::FULL_LIVES_COST && g.Lives() < g.MaxLives()) self->purchase();
            GUIUtils::ShowTournaments(true, false);
        });
        return;
    }
    purchase();
}

// Precondition: the gems cover the cost and lives are below the maximum. It does not look at
// isShown, which is already false on both routes here.
void LivesWindow::purchase() {
    GameManager& gm = GameManager::Instance();
    IAnalyticsService& analytics = ServiceHooks::Analytics();
    analytics.SendEventReferrer("LivesBought", referrer);
    WindowKit::QueueAction(Constants::ACTION_LIVES_BOUGHT);
    if (gm.Lives() < gm.MaxLives()) gm.SetLives(gm.MaxLives());
    gm.SetGems(gm.Gems() - Constants::FULL_LIVES_COST);
    analytics.GemsSpent("lives", Constants::FULL_LIVES_COST);
    WindowKit::PlaySound("gui_coins");
    WindowKit::QueueValueUpdate(ValueUpdateEvent::LIVES, true);
    WindowKit::QueueValueUpdate(ValueUpdateEvent::GEMS, true);
    WindowKit::Queue(WindowEvent("LivesWindow", "Hide"));
}

}  // namespace mz
