/*
 * Runs the results sequence after the first tutorial game and hands over to the next game. A
 * "Show" event carrying a result reaches initCont, which removes the game, fills in the starting
 * texts and schedules three timed steps: the score count, the coins and XP, and the button. The
 * ledger's answer, taken at the start, decides whether that showing also pays and reports. Close
 * ends the showing, picks the next level and calls the start window. The timed steps work on their
 * own copy of the result, while shown_ guards the button.
 */
#include "tutorials/GameEndedTutorialWindow.h"

#include "animation/vEasing.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "board/NormalBoardInit.h"
#include "data/ActionData.h"
#include "data/AllTournamentsData.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Json.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIUtils.h"
#include "windows/HubServer.h"
#include "windows/IconFlight.h"
#include "windows/ResultLedger.h"
#include "windows/WindowKit.h"

namespace mz {
namespace {
using Ease = vEasing::EaseType;
}  // namespace

// Only the paths are read here; Awake resolves them into references to the scene's objects.
void GameEndedTutorialWindow::Load(const ComponentParams& params) {
    paths_.Read(params, {"scoreLabel", "scoreText", "scoreBonus", "coinsIcon", "xpIcon", "coinsText", "xpText",
                         "buttonObj", "buttonText"});
}

void GameEndedTutorialWindow::Awake() {
    SafeEventListener::Awake();
    GameObject& self = gameObject();
    paths_.Bind(self, "scoreLabel", scoreLabel);
    paths_.Bind(self, "scoreText", scoreText);
    paths_.Bind(self, "scoreBonus", scoreBonus);
    paths_.Bind(self, "coinsIcon", coinsIcon);
    paths_.Bind(self, "xpIcon", xpIcon);
    paths_.Bind(self, "coinsText", coinsText);
    paths_.Bind(self, "xpText", xpText);
    paths_.Bind(self, "buttonObj", buttonObj);
    paths_.Bind(self, "buttonText", buttonText);
}

void GameEndedTutorialWindow::Start() {
    WindowKit::SetText(buttonText, T::_("Play"));
    ListenToWindowEvents();
}

// These methods are reached by name: the bonus tween in initCont names "animateScoreBonus" as its
// target, so renaming the entry would stop the countdown.
const MessageTable* GameEndedTutorialWindow::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<GameEndedTutorialWindow>({
        MessageTable::Entry<GameEndedTutorialWindow>("Close", &GameEndedTutorialWindow::Close),
        MessageTable::Entry<GameEndedTutorialWindow>("animateScoreBonus", &GameEndedTutorialWindow::animateScoreBonus),
    });
    return &table;
}

const WindowVerbs* GameEndedTutorialWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<GameEndedTutorialWindow>({
        {"Show", &GameEndedTutorialWindow::answerShow},
        {"Hide", &GameEndedTutorialWindow::answerHide},
    });
    return &verbs;
}

void GameEndedTutorialWindow::answerShow(const WindowEvent& e) {
    // A "Show" without a result has nothing to show: ignored (logged).
    if (const GameBoard::GameResult* result = WindowKit::ResultOf(e)) initCont(*result);
}

void GameEndedTutorialWindow::answerHide() {
    // Disarms Close until the next "Show"; steps already scheduled are not cancelled here.
    shown_ = false;
}

void GameEndedTutorialWindow::initCont(const GameBoard::GameResult& result) {
    // A second showing of the same game pays and reports nothing.
    const bool first = ResultLedger::Claim(result, "results");
    res = result;
    shown_ = true;
    Log::Debug(
        Sprintf::s("Endgame: sc %d, coi %d, xp %d, sc bonus: %d", res.sumScore, res.coins, res.xp, res.scoreBonus));
    GUIUtils::ShowMenuUI(true);
    GUIUtils::HideBoardUI();
    GameUtils::SetGameActive(false);
    WindowKit::Trigger(WindowEvent("NormalGame", "Destroy"));
    // Must be set before animateScoreBonus runs below, because that method prints this percentage.
    scoreBonusPercent = GameUtils::GetLevelScoreBonus(GameManager::Instance().Level());
    WindowKit::SetText(scoreLabel, T::_("My Score:"));
    animateScoreBonus(res.scoreBonus);
    // Starts at the score without the bonus; the timed step below counts it up to sumScore.
    WindowKit::SetText(scoreText, T::FormatNumber(res.score));
    WindowKit::SetText(xpText, "0");
    WindowKit::SetText(coinsText, "0");
    WindowKit::SetActive(buttonObj, false);

    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    // The callbacks capture this copy, so a later showing that overwrites res cannot change the
    // amounts an earlier one displays or pays.
    const GameBoard::GameResult shown = res;
    timer->Later(1.0f, ThreadsafeTimer::Callback::Of(this, [this, shown] {
                     Log::Debug("animating score / score bonus");
                     WindowKit::PlaySound("game_end_score");
                     // The bonus runs down to 0 while the score runs up over the same 2 seconds.
                     // With a score of 1000, a bonus of 50 and a sumScore of 1050, the bonus line
                     // goes from 50 to 0 as the score goes from 1000 to 1050.
                     vTween::AddTween(&gameObject(),
                                      vTweenParams::BuildI(shown.scoreBonus, 0, 2, Ease::linear, "animateScoreBonus"));
                     GUIUtils::AnimateIntText(scoreText.Get(), shown.score, shown.sumScore, 2, true);
                 }));
    // The count started at 1 s lasts 2 s and ends at 3 s, so the coins and XP follow half a second
    // after it.
    timer->Later(3.5f, ThreadsafeTimer::Callback::Of(this, [this, shown, first] { animateNumbers(shown, first); }));
    timer->Later(4.5f,
                 ThreadsafeTimer::Callback::Of(this, [this] { GUIUtils::AnimateShowButton(buttonObj.Get(), 0.75f); }));
    // A repeated showing still plays the animations above, but sends no second report; the same
    // flag keeps animateNumbers from paying again.
    if (!first) return;
    ActionData action;
    action.action = Constants::ACTION_GAME_COMPLETED;
    action.intParam1 = res.gameType;
    action.intParam2 = res.score;
    action.intParam3 = teamBattleAmount;
    action.stringParam1 = res.dailyTournamentId;
    const auto& battle = GameManager::Instance().TeamBattle();
    // Without a team battle, or with one that has no date, an empty string is sent.
    action.stringParam2 = battle && battle->date ? *battle->date : std::string();
    // The response may arrive after this window is gone, so the callback holds a Ref and checks it
    // before use.
    Ref<GameEndedTutorialWindow> self(this);
    HubServer::Get().Send(std::move(action), [self](const ActionResponse& response) {
        if (self) self->gameCompletedCallback(response);
    });
}

// Called once directly and then by the tween with falling amounts. With a percentage of 5, an
// amount of 40 gives "5% Bonus Score: ^140", and 0 leaves just "5% Bonus Score".
void GameEndedTutorialWindow::animateScoreBonus(int amount) {
    Utils::DebugLog("animateScoreBonus: %d", amount);
    std::string line = Sprintf::s(T::_("%d%% Bonus Score"), scoreBonusPercent);
    if (amount > 0) line += ": ^1" + T::FormatNumber(amount);
    WindowKit::SetText(scoreBonus, line);
}

void GameEndedTutorialWindow::animateNumbers(const GameBoard::GameResult& shown, bool pay) {
    // The targets are asked for once, before the loop, and shared by the icon copies that fly
    // there.
    const Vector3 coinTarget = WindowKit::AskPosition("LivesCoinsBar", "CoinIconPosition");
    const Vector3 xpTarget = WindowKit::AskPosition("LivesCoinsBar", "XpIconPosition");
    GUIUtils::AnimateIntText(coinsText.Get(), 0, shown.coins, 1, false);
    // The text counts to showXp, while the amount credited below is xp; these are separate fields
    // of the result.
    GUIUtils::AnimateIntText(xpText.Get(), 0, shown.showXp, 1, false);
    WindowKit::PlaySound("gui_coins");
    for (int i = 0; i < 5; ++i) {
        // Five pairs of icons start 0.2 s apart, at 0, 0.2, 0.4, 0.6 and 0.8 s. The originals stay
        // in place because copies do the flying.
        ThreadsafeTimer::Instance()->Later(
            0.2f * static_cast<float>(i), ThreadsafeTimer::Callback::Of(this, [this, coinTarget, xpTarget] {
                if (coinsIcon) IconFlight::Fly(IconFlight::CopyAt(*coinsIcon, &gameObject()), coinTarget, 1, 0.77f);
                if (xpIcon) IconFlight::Fly(IconFlight::CopyAt(*xpIcon, &gameObject()), xpTarget, 1, 0.9f);
            }));
    }
    if (!pay) return;
    GameManager& gm = GameManager::Instance();
    // The balance is stored before its update event is queued, so a listener that reads it then
    // finds the new amount.
    gm.SetCoins(gm.Coins() + shown.coins);
    WindowKit::QueueValueUpdate(ValueUpdateEvent::COINS, true);
    gm.AddXp(shown.xp);
    WindowKit::QueueValueUpdate(ValueUpdateEvent::XP, true);
}

void GameEndedTutorialWindow::gameCompletedCallback(const ActionResponse& response) {
    // A response without tournament data leaves the present tournaments untouched.
    if (response.stringParam1.empty()) return;
    const JsonValue parsed = Json::Deserialize(response.stringParam1);
    AllTournamentsData tournaments = AllTournamentsData::Deserialize(parsed);
    // The conversion has to come before the update, which is handed the converted object.
    tournaments.ToAbsolute();
    GameUtils::UpdateAllTournaments(&tournaments);
}

void GameEndedTutorialWindow::Close() {
    // Once per showing: a second Play would start a second game and spend a second life.
    if (!shown_) return;
    shown_ = false;
    WindowKit::Queue(WindowEvent("GameEndedTutorial", "Hide"));
    // The game type and level are set before the start window is called, so they are in place when
    // that event is handled.
    NormalBoardInit::GAME_TYPE = Constants::GAME_TYPE_TUTORIAL;
    const auto levels = GameUtils::GetLevelsList();
    // With an empty level list there is nothing to index, and LEVEL keeps its former value.
    if (!levels.empty())
        NormalBoardInit::LEVEL = levels[static_cast<size_t>(Random::Range(0, static_cast<int>(levels.size())))]->id;
    WindowKit::Queue(WindowEvent("StartGame", "Call"));
}

}  // namespace mz
