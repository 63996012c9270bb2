/*
 * Takes a request to play through to a running board. A "Call" checks the lives, picks the level
 * and either starts directly or queues "Show"; showing fills the slots with the last selection,
 * and Play charges the checked ones. The choice travels to the board through the static fields of
 * NormalBoardInit, which must be complete before doStartGame loads the scene. Two flags guard the
 * way: `shown_` lets one press through per showing, and `startPending_` covers the pause after a
 * purchase, until the active game itself blocks further calls.
 */
#include "windows/StartGameWindow.h"

#include <algorithm>

#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "windows/StartGamePowerup.h"
#include "windows/WindowKit.h"

namespace mz {

// `NormalBoardInit::LEVEL` before any caller chose a level.
constexpr int kUnchosenLevel = 1;
namespace {

// The coin icons of a purchase leave within the first 0.4 s, so all of them are on their way
// before the board loads.
constexpr float kPurchasePause = 1.2f;  // s between a purchase at play time and the start

// What an active tutorial forces on the next game. A `powerup` of 0 means that the tutorial
// teaches none and leaves the player's selection open.
struct TutorialRoute {
    int tutorial;
    int gameType;  // -1: the caller's
    int level;
    int powerup;
};
constexpr TutorialRoute kRoutes[] = {
    {Constants::TUTORIAL_FIRST_GAME, Constants::GAME_TYPE_TUTORIAL, Constants::TUTORIAL_FIRST_GAME_LEVEL_ID, 0},
    {Constants::TUTORIAL_FISH_FRENZY, Constants::GAME_TYPE_TUTORIAL, Constants::TUTORIAL_FISH_FRENZY_GAME_LEVEL_ID, 0},
    {Constants::TUTORIAL_POWERUP_BOMB, -1, Constants::TUTORIAL_POWERUP_BOMB_LEVEL_ID, Constants::POWERUP_BOMB},
    {Constants::TUTORIAL_BOOSTERS, -1, Constants::TUTORIAL_BOOSTERS_LEVEL_ID, 0},
    {Constants::TUTORIAL_BOOSTERS2, -1, Constants::TUTORIAL_BOOSTERS2_LEVEL_ID, 0},
    {Constants::TUTORIAL_BOOSTERS3, -1, Constants::TUTORIAL_BOOSTERS2_LEVEL_ID, 0},
    {Constants::TUTORIAL_POWERUP_HOURGLASS, -1, Constants::TUTORIAL_POWERUP_HOURGLASS_LEVEL_ID,
     Constants::POWERUP_HOURGLASS},
    {Constants::TUTORIAL_POWERUP_POTION, -1, Constants::TUTORIAL_POWERUP_POTION_LEVEL_ID, Constants::POWERUP_POTION},
    {Constants::TUTORIAL_POWERUP_LIGHTNING, -1, Constants::TUTORIAL_POWERUP_LIGHTNING_LEVEL_ID,
     Constants::POWERUP_LIGHTNING},
    {Constants::TUTORIAL_POWERUP_PUZZLE, -1, Constants::TUTORIAL_POWERUP_PUZZLE_LEVEL_ID, Constants::POWERUP_PUZZLE},
    {Constants::TUTORIAL_CHALLENGES, Constants::GAME_TYPE_CHALLENGE, Constants::TUTORIAL_CHALLENGES_LEVEL_ID, 0},
};

// The lives window's hide callback: try the start again once a life is there.
const WindowEvent::Callback& livesCallback() {
    // The queued "Call" runs every check of call() again instead of starting directly, so a level
    // or tutorial that changed meanwhile is taken into account. Without a life the player goes to
    // the tournaments, which avoids reopening the lives window in a loop.
    static const WindowEvent::Callback callback = [](const std::any&) {
        if (GameManager::Instance().Lives() <= 0)
            GUIUtils::ShowTournaments(true, false);
        else
            WindowKit::Queue(WindowEvent("StartGame", "Call"));
    };
    return callback;
}

}  // namespace

void StartGameWindow::Load(const ComponentParams& params) {
    paths_.Read(params, {"title", "playButton", "overlay", "powerups"});
}

void StartGameWindow::Awake() {
    SafeEventListener::Awake();
    paths_.Bind(gameObject(), "title", title);
    paths_.Bind(gameObject(), "playButton", playButton);
    paths_.Bind(gameObject(), "overlay", overlay);
    // Slots already put in from code are kept; the scene paths serve only an empty list.
    if (powerups.empty()) paths_.BindAll(gameObject(), "powerups", powerups);
}

void StartGameWindow::Start() {
    WindowKit::SetText(title, T::_("Select power-ups:"));
    WindowKit::SetText(playButton, T::_("Play"));
    WindowKit::SetActive(overlay, false);
    // Comes last, when the references from Awake are bound and the texts are set.
    ListenToWindowEvents();
}

const MessageTable* StartGameWindow::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<StartGameWindow>({
        MessageTable::Entry<StartGameWindow>("Play", &StartGameWindow::Play),
        MessageTable::Entry<StartGameWindow>("ReturnToTournaments", &StartGameWindow::ReturnToTournaments),
    });
    return &table;
}

const WindowVerbs* StartGameWindow::GetWindowVerbs() const {
    // These names are the contract with the senders of "StartGame" events, among them this
    // window's own "Call", "Show" and "Hide"; a renamed verb must change on both sides.
    static const WindowVerbs verbs = WindowVerbs::Of<StartGameWindow>({
        {"Call", &StartGameWindow::call},
        {"Show", &StartGameWindow::answerShow},
        {"Hide", &StartGameWindow::answerHide},
        {"DisableAll", &StartGameWindow::disableAll},
        {"SetPowerupAmount", &StartGameWindow::setPowerupAmount},
    });
    return &verbs;
}

void StartGameWindow::answerShow() {
    // Only a start this window asked for shows it; a stray "Show" during a game or a
    // pending start would offer a second start.
    if (GameUtils::GameActive() || startPending_) return;
    shown_ = true;
    // The slots are filled before they accept presses, so no tap can act on the state of an
    // earlier showing.
    updatePowerups();
    setInteractive(true);
    GuiHooks::Tutorials().OnWindowOpen("StartGame", 0);
}

void StartGameWindow::answerHide() {
    shown_ = false;
    setInteractive(false);
}

void StartGameWindow::disableAll() {
    for (const auto& slot : powerups)
        if (slot) slot->DisableCheck();
}

// The event carries only the power-up id. Init reads the new amount from GameManager itself, and
// passing false also clears the mark.
void StartGameWindow::setPowerupAmount(const WindowEvent& e) {
    for (const auto& slot : powerups)
        if (slot && slot->powerupId == e.param) slot->Init(false);
}

void StartGameWindow::setInteractive(bool on) {
    for (const auto& slot : powerups)
        if (slot) slot->SetInteractive(on);
}

void StartGameWindow::call() {
    if (GameUtils::GameActive() || startPending_) return;
    GameManager& gm = GameManager::Instance();
    ITutorialService& tutorials = GuiHooks::Tutorials();
    // Must stand before the general check for lives, which would also match and open the ordinary
    // lives window. Both return before any field of NormalBoardInit is touched.
    if (tutorials.IsTutorialActive(Constants::TUTORIAL_OUT_OF_LIVES) && gm.Lives() < 1) {
        WindowKit::Queue(WindowEvent("LivesWindowTutorial", "Show"));
        return;
    }
    if (gm.Lives() < 1) {
        WindowEvent show("LivesWindow", "Show", livesCallback());
        WindowKit::Queue(std::move(show));
        return;
    }
    // Clears what an earlier routed start left behind; otherwise a normal game would still be
    // limited to that tutorial's power-up.
    tutorialPowerupId = Constants::POWERUP_NONE;
    routedTutorial_ = Constants::TUTORIAL_NONE;
    NormalBoardInit::UPDATE_SCORE_SERVER = true;
    // The first active tutorial in table order wins, so the order of `kRoutes` is a priority. With
    // no match, the level and game type chosen by the caller stay.
    for (const TutorialRoute& route : kRoutes) {
        if (!tutorials.IsTutorialActive(route.tutorial)) continue;
        routedTutorial_ = route.tutorial;
        if (route.gameType >= 0) NormalBoardInit::GAME_TYPE = route.gameType;
        NormalBoardInit::LEVEL = route.level;
        if (route.powerup) tutorialPowerupId = route.powerup;
        break;
    }
    // Nothing to play (no caller chose a level, or a tutorial's level is missing): no life
    // is spent on an empty board; the hub opens instead.
    if (!GameUtils::GetLevel(NormalBoardInit::LEVEL)) {
        // A level someone chose that the tables lack is a fault worth a warning; the
        // untouched default (a new player's first game, whose tutorial would choose it) is not.
        const std::string line = Sprintf::s("start window: there is no level %d to play", NormalBoardInit::LEVEL);
        if (NormalBoardInit::LEVEL == kUnchosenLevel)
            Log::Debug(line);
        else
            Log::Warning(line);
        GUIUtils::ShowTournaments(true, false);
        return;
    }
    // Below the potion's unlock level the selection is skipped and the game starts at once without
    // power-ups. When the table has no potion, the window is shown.
    const auto potion = GameUtils::GetPowerup(Constants::POWERUP_POTION);
    if (potion && gm.Level() < potion->unlockLevel) {
        for (const auto& slot : powerups)
            if (slot) slot->SetCheck(false);
        playGame(false);
        return;
    }
    WindowKit::Queue(WindowEvent("StartGame", "Show"));
}

void StartGameWindow::updatePowerups() {
    GameManager& gm = GameManager::Instance();
    // Indexed by 1 for coins and 2 for gems; index 0 is unused. It tracks what the preselected
    // slots would cost together, since nothing is paid until Play. With 100 coins and two
    // unstocked slots at 60, the first is checked and leaves 40, so the second stays unchecked
    // although CanBuy alone would accept it.
    int budget[3] = {0, gm.Coins(), gm.Gems()};
    const std::vector<int>& last = MobilePrefs::Instance().LastSelectedPowerups();
    for (const auto& slot : powerups) {
        if (!slot) continue;
        bool flag = false;
        const Constants::PowerupItem* item = slot->Item();
        if (item && gm.Level() >= item->unlockLevel && std::find(last.begin(), last.end(), item->id) != last.end()) {
            const int currency = item->currency == Constants::CURRENCY_COINS ? 1 : 2;
            // A slot with stock costs nothing at play time and leaves the budget alone.
            if (gm.GetPowerup(item->id).amount >= 1) {
                flag = true;
            } else if (gm.CanBuy(item->cost, item->currency) && budget[currency] >= item->cost) {
                budget[currency] -= item->cost;
                flag = true;
            }
        }
        // During a power-up tutorial only its own slot may stay checked, and only if it was
        // already selected and affordable.
        if (tutorialPowerupId != Constants::POWERUP_NONE) flag = flag && slot->powerupId == tutorialPowerupId;
        slot->Init(flag);
        // Has to follow Init, which shows the buy button again on a slot for sale.
        if (slot->powerupId == tutorialPowerupId) slot->DisablePlusButton();
    }
}

void StartGameWindow::Play() {
    // Once per showing: a second press (or the back key) during the pause would start
    // a second game.
    if (!shown_ || startPending_) return;
    GuiHooks::Tutorials().OnButtonClick("StartGame", 0);
    shown_ = false;
    // Closes the slots before charging, so a store callback that arrives later finds its slot
    // inactive and buys nothing.
    setInteractive(false);
    playGame(true);
}

void StartGameWindow::ReturnToTournaments() {
    if (!shown_ || startPending_) return;
    // Cleared here and not left to the queued "Hide", so a second press is turned away at once.
    shown_ = false;
    setInteractive(false);
    WindowKit::Queue(WindowEvent("StartGame", "Hide"));
    GUIUtils::ShowTournaments(true, false);
}

void StartGameWindow::playGame(bool getPowerups) {
    // Emptied even when no power-ups are wanted, or the board would receive those of the previous
    // game.
    NormalBoardInit::NUM_POWERUPS = 0;
    NormalBoardInit::POWERUPS.clear();
    bool bought = false;
    if (getPowerups) {
        GameManager& gm = GameManager::Instance();
        MobilePrefs& prefs = MobilePrefs::Instance();
        // A power-up tutorial does not wipe the remembered selection. In a normal start the list
        // is rebuilt below from the slots that were really charged.
        if (tutorialPowerupId == Constants::POWERUP_NONE) prefs.SetLastSelectedPowerups({});
        IAnalyticsService& analytics = ServiceHooks::Analytics();
        for (const auto& slot : powerups) {
            if (!slot || !slot->GetCheck() || !slot->Item()) continue;
            const Constants::PowerupItem& item = *slot->Item();
            // A free power-up goes to the board without touching the stock, the currency or the
            // remembered selection.
            if (slot->IsFree()) {
                NormalBoardInit::POWERUPS.push_back(item.id);
                continue;
            }
            // Works on a copy that is written back after each change. With 0 in stock and enough
            // money, it is bought up to 1, stored, then used and stored as 0; with 3 in stock
            // nothing is bought and 2 remain.
            PowerupData stock = gm.GetPowerup(item.id);
            if (stock.amount <= 0 && gm.CanBuy(item.cost, item.currency) && gm.Buy(item.cost, item.currency)) {
                ++stock.amount;
                gm.UpdatePowerup(stock);
                WindowKit::QueueAction(Constants::ACTION_POWERUP_BOUGHT, item.id);
                analytics.PowerupBought(item.nameInternal);
                if (item.currency == Constants::CURRENCY_COINS)
                    analytics.CoinsSpent("Powerup", item.cost);
                else
                    analytics.GemsSpent("Powerup", item.cost);
                slot->animateBuyCoins();
                slot->SetAmount(1);
                bought = true;
            }
            // Reached with nothing in stock when the purchase was impossible; the slot is skipped
            // and the game starts without it.
            if (stock.amount <= 0) continue;
            --stock.amount;
            gm.UpdatePowerup(stock);
            WindowKit::QueueAction(Constants::ACTION_POWERUP_USED, item.id);
            analytics.PowerupUsed(item.nameInternal);
            ++NormalBoardInit::NUM_POWERUPS;
            NormalBoardInit::POWERUPS.push_back(item.id);
            std::vector<int> last = prefs.LastSelectedPowerups();
            last.push_back(item.id);
            prefs.SetLastSelectedPowerups(std::move(last));
        }
    }
    if (bought) {
        // Set before the timer is started, so that Call, Show and the buttons are refused for the
        // whole pause.
        startPending_ = true;
        WindowKit::SetActive(overlay, true);
        ThreadsafeTimer::Instance()->Later(kPurchasePause, ThreadsafeTimer::Callback::Of(this, [this] {
                                               WindowKit::SetActive(overlay, false);
                                               // Cleared just before doStartGame, which marks the
                                               // game active in the same callback; no other call
                                               // can slip in between.
                                               startPending_ = false;
                                               doStartGame();
                                           }));
        return;
    }
    doStartGame();
}

// The one point where a game begins, reached directly or after the purchase pause. Power-ups are
// already paid for here; the life is taken below.
void StartGameWindow::doStartGame() {
    GameManager& gm = GameManager::Instance();
    GameDataStats stats = gm.Stats().Copy();
    ++stats.gamesPlayed;
    // Read before the stats are moved away, as the analytics call needs it later.
    const int gameNumber = stats.gamesPlayed;
    gm.SetStats(std::move(stats));
    GameUtils::SetGameActive(true);
    gameObject().world().LoadScene("normal", LoadSceneMode::Additive);
    GUIUtils::HideMenuUI(true);
    WindowKit::Trigger(WindowEvent("StartGame", "Hide", false));
    WindowKit::Trigger(WindowEvent("BlurCamera", "Show", false));
    ServiceHooks::Analytics().GameStarted(NormalBoardInit::GAME_TYPE, NormalBoardInit::LEVEL, gameNumber,
                                          NormalBoardInit::NUM_POWERUPS);
    // Must run before the life is taken, while the count can still be full. At 5 of 5 lives the
    // time is set to now and 4 remain; at 3 of 5 the earlier time stays and 2 remain.
    if (gm.Lives() >= gm.MaxLives()) gm.SetLastLifeTime(Utils::GetUnixTimestamp());
    if (gm.Lives() > 0) {
        gm.SetLives(gm.Lives() - 1);
        WindowKit::QueueValueUpdate(ValueUpdateEvent::LIVES, true);
    }
    // Queued last, so the bought and used actions of playGame come before the game they belong to.
    WindowKit::QueueAction(Constants::ACTION_GAME_STARTED, NormalBoardInit::GAME_TYPE);
}

}  // namespace mz
