/*
 * Runs the countdown offer and turns its outcome into board events or the end of the game. A
 * "Show" event carrying a result fills the texts and starts the clock; Update counts down and
 * calls GiveUp at zero. Buying, a wheel prize and giving up each test isShown and clear it before
 * acting. pauseTime only holds the clock while the store or the wheel is open, and the offer still
 * stands then. Callbacks compare showing_ with the number they captured, so a report from an
 * earlier showing cannot touch a later one.
 */
#include "windows/OutOfTurnsWindow.h"

#include <cmath>

#include "data/Constants.h"
#include "data/GameManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "screen/GUIManager.h"
#include "windows/WindowKit.h"

namespace mz {

void OutOfTurnsWindow::Load(const ComponentParams& params) {
    paths_.Read(params, {"mainCont", "spinWheelButton", "giveUpCont", "scoreText", "continueText", "buyMovesText",
                         "wheelMovesText", "buyMovesCost", "timeLeftText", "topBotFrames"});
}

void OutOfTurnsWindow::Awake() {
    SafeEventListener::Awake();
    GameObject& self = gameObject();
    paths_.Bind(self, "mainCont", mainCont);
    paths_.Bind(self, "spinWheelButton", spinWheelButton);
    paths_.Bind(self, "giveUpCont", giveUpCont);
    paths_.Bind(self, "scoreText", scoreText);
    paths_.Bind(self, "continueText", continueText);
    paths_.Bind(self, "buyMovesText", buyMovesText);
    paths_.Bind(self, "wheelMovesText", wheelMovesText);
    paths_.Bind(self, "buyMovesCost", buyMovesCost);
    paths_.Bind(self, "timeLeftText", timeLeftText);
    if (topBotFrames.empty()) paths_.BindAll(self, "topBotFrames", topBotFrames);
}

void OutOfTurnsWindow::Start() {
    WindowKit::SetText(buyMovesText, T::_("+15 Seconds"));
    WindowKit::SetText(wheelMovesText, T::_("+?? Seconds"));
    GUIManager* screen = GUIManager::Instance();
    const float width = screen->VirtualWidth();
    const float design = screen->DesignWidth();
    if (giveUpCont) {
        Vector3 at = giveUpCont->transform().localPosition();
        at.x = width * 0.5f;
        giveUpCont->transform().SetLocalPosition(at);
    }
    // The frames are stretched to the real screen width plus a hundredth: a screen 1.2 times the
    // design width gives a scale of 1.21.
    for (const auto& frame : topBotFrames)
        if (frame) frame->transform().SetLocalScale(Vector3(width / design + 0.01f, 1, 1));
    ListenToWindowEvents();
}

const MessageTable* OutOfTurnsWindow::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<OutOfTurnsWindow>({
        MessageTable::Entry<OutOfTurnsWindow>("BuyMoves", &OutOfTurnsWindow::BuyMoves),
        MessageTable::Entry<OutOfTurnsWindow>("SpinWheel", &OutOfTurnsWindow::SpinWheel),
        MessageTable::Entry<OutOfTurnsWindow>("GiveUp", &OutOfTurnsWindow::GiveUp),
    });
    return &table;
}

const WindowVerbs* OutOfTurnsWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<OutOfTurnsWindow>({
        {"Show", &OutOfTurnsWindow::answerShow},
        {"Hide", &OutOfTurnsWindow::answerHide},
        {"PauseTimer", &OutOfTurnsWindow::pauseTimer},
        {"AddWheelMoves", &OutOfTurnsWindow::addWheelMoves},
    });
    return &verbs;
}

// An event without a game result is ignored, and the window's state stays as it was.
void OutOfTurnsWindow::answerShow(const WindowEvent& e) {
    if (const GameBoard::GameResult* result = WindowKit::ResultOf(e)) show(*result);
}

void OutOfTurnsWindow::pauseTimer() {
    if (isShown) pauseTime = true;
}

void OutOfTurnsWindow::addWheelMoves(const WindowEvent& e) {
    // A wheel prize is one more way out: only while the offer stands.
    if (!isShown) return;
    isShown = false;
    WindowKit::Queue(WindowEvent("OutOfTurns", "Hide"));
    // The number is copied out because the timer fires 0.2 s later, when the event may no longer
    // exist.
    const int seconds = e.param;
    ThreadsafeTimer::Instance()->Later(
        0.2f, [seconds] { GuiHooks::Board().SendBoardEvent("AdditionalGameTimeWheel", seconds, false); });
    removeContent();
}

void OutOfTurnsWindow::show(const GameBoard::GameResult& result) {
    res = result;
    // A new number makes the callbacks of earlier showings stale: one that captured 3 does nothing
    // once this is 4.
    ++showing_;
    isShown = true;
    pauseTime = false;
    WindowKit::SetText(buyMovesCost, Sprintf::s("%d", Constants::OUT_OF_TIME_COST));
    WindowKit::SetText(scoreText, T::_("Score") + ": ^1" + T::FormatNumber(res.score));
    WindowKit::SetText(continueText, T::_("^1Continue playing?"));
    GameManager& gm = GameManager::Instance();
    if (res.gameType == Constants::GAME_TYPE_CHALLENGE) {
        const auto challenge = gm.GetChallengeById(res.challengeId);
        // Only a score below the opponent's changes the text: 900 against 1200 asks for 300 more.
        // A draw, a lead or an unknown challenge keeps the general question.
        if (challenge && res.score < challenge->score)
            WindowKit::SetText(continueText, Sprintf::s(T::_("^1%s^0 to beat opponent!"),
                                                        T::FormatNumber(challenge->score - res.score)));
    }
    timeLeft = TIME_LEFT_INITIAL;
    drawTime();
    // The wheel is offered only if a rewarded video is ready and the wheel is both enabled and
    // available. Without it the main content moves down by 95 units.
    const bool wheel =
        GuiHooks::Ads().IsRewardedVideoAvailable() && GUIUtils::IsWheelEnabled() && GUIUtils::IsWheelAvailable(true);
    WindowKit::SetActive(spinWheelButton, wheel);
    if (mainCont) mainCont->transform().SetLocalPosition(Vector3(0, wheel ? 0.0f : -95.0f, 0));
    GUIUtils::ShowMenuUI(true);
    GUIUtils::HideBoardUI();
}

void OutOfTurnsWindow::drawTime() {
    // To the nearest integer, halves to even (8.45 shows 8, 0.5 shows 0).
    WindowKit::SetText(timeLeftText, Sprintf::s("%d", static_cast<int>(std::nearbyint(timeLeft))));
}

void OutOfTurnsWindow::Update() {
    if (!isShown || pauseTime) return;
    // Clamped at zero so that a long frame cannot show a negative time: 0.01 s left minus a 0.016
    // s frame draws 0 and gives up in the same Update.
    timeLeft = std::max(timeLeft - Time::deltaTime(), 0.0f);
    drawTime();
    if (timeLeft <= 0) GiveUp();
}

// Reached from the button and from Update at zero. With boosters left, or a booster bar at the
// threshold, the board gets its final splash and its UI back, and no end window is opened here.
// Otherwise the game returns to the menu and the end window receives the stored result. The stats
// are updated in both cases.
void OutOfTurnsWindow::GiveUp() {
    if (!isShown) return;
    isShown = false;
    if (res.boosters > 0 || res.boosterBar >= Constants::FINAL_SPLASH_FROM_BOOSTER_BAR) {
        GuiHooks::Board().SendBoardEvent("FinalSplash", 0, false);
        WindowKit::Queue(WindowEvent("OutOfTurns", "Hide"));
        removeContent();
    } else {
        GUIUtils::ReturnToMenu();
        WindowKit::Queue(WindowEvent("OutOfTurns", "Hide", false));
        GUIUtils::ShowGameEndWindow(res);
    }
    GameManager::Instance().UpdateStats();
}

void OutOfTurnsWindow::BuyMoves() {
    if (!isShown) return;
    GameManager& gm = GameManager::Instance();
    // The purchase is tried before the pause is looked at, so a player with enough gems can buy
    // even while the clock is held.
    if (gm.Buy(Constants::OUT_OF_TIME_COST, Constants::CURRENCY_GEMS)) {
        isShown = false;
        WindowKit::QueueAction(Constants::ACTION_OUT_OF_TIME);
        GuiHooks::Board().SendBoardEvent("AdditionalGameTime", 0, false);
        WindowKit::Queue(WindowEvent("OutOfTurns", "Hide"));
        removeContent();
        return;
    }
    if (pauseTime) return;  // the store is open already
    pauseTime = true;
    Ref<OutOfTurnsWindow> self(this);
    const int showing = showing_;
    GuiHooks::Store().OpenStore(Constants::CURRENCY_GEMS, [self, showing] {
        // Too late once the offer was left or shown anew.
        if (!self || !self->isShown || self->showing_ != showing) return;
        // The clock resumes from where it stopped. CanBuy is asked first because calling BuyMoves
        // without enough gems would open the store again.
        self->pauseTime = false;
        if (GameManager::Instance().CanBuy(Constants::OUT_OF_TIME_COST, Constants::CURRENCY_GEMS)) self->BuyMoves();
    });
}

void OutOfTurnsWindow::SpinWheel() {
    // A wheel button hidden by show also blocks the message, and a held clock means the store or
    // wheel is already open.
    if (!isShown || pauseTime || !spinWheelButton || !spinWheelButton->activeSelf()) return;
    pauseTime = true;
    Ref<OutOfTurnsWindow> self(this);
    const int showing = showing_;
    WindowEvent open("WheelWindow", "Show", [self, showing](const std::any&) {
        // Only the clock is released here. A prize arrives separately as "AddWheelMoves", which
        // needs isShown to be still set.
        if (self && self->showing_ == showing) self->pauseTime = false;
    });
    open.param = 1;  // from the end of a game
    WindowKit::Queue(std::move(open));
}

void OutOfTurnsWindow::removeContent() {
    WindowKit::Queue(WindowEvent("WheelButton", "Hide"));
    GUIUtils::ShowBoardUI();
    GUIUtils::HideMenuUI(true);
}

}  // namespace mz
