/*
 * Plays out the end of a game as a timed sequence. A "Show" event carrying a result leads to
 * open(), which lays out the window, fills the labels and schedules timer steps for the count-up,
 * the payout, the flying icons, the button and the follow-up prompt. On the first showing of a
 * result it also reports to the server, whose reply may name a challenge to present. Close() reads
 * that answer and chooses between the challenge result and the hub. The shown_ flag ties the
 * buttons to the current showing.
 */
#include "windows/GameEndedWindow.h"

#include <algorithm>

#include "animation/vEasing.h"
#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "board/NormalBoardInit.h"
#include "data/ActionData.h"
#include "data/AllTournamentsData.h"
#include "data/Constants.h"
#include "data/DailyTournamentData.h"
#include "data/GameDataTeamBattleRewards.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "data/TeamBattleData.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/FacebookEvent.h"
#include "foundation/Json.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "net/ActionResponse.h"
#include "windows/HubServer.h"
#include "windows/IconFlight.h"
#include "windows/ResultLedger.h"
#include "windows/WindowKit.h"

namespace mz {
namespace {

using Ease = vEasing::EaseType;

// The team-battle block appears when a valid battle exists, the player has reached the required
// level and the team-battle tutorial is done. The null test comes first because battle is
// dereferenced later in the same condition.
bool hasVisibleTeamBattle() {
    GameManager& gm = GameManager::Instance();
    const auto& battle = gm.TeamBattle();
    return battle && gm.Level() >= Constants::TEAM_BATTLE_FROM_LEVEL && battle->IsValid() &&
           gm.IsTutorialDone(Constants::TUTORIAL_TEAM_BATTLE);
}

}  // namespace

// Only the paths are read here; Awake binds them to objects. The names in this list must match the
// names given to Bind there. Each offset keeps its current value as the default when its parameter
// is absent.
void GameEndedWindow::Load(const ComponentParams& params) {
    paths_.Read(params,
                {"windowCont", "connectFacebookCont", "challengeResult", "scoreLabel", "scoreText", "scoreBonus",
                 "coinsIcon", "coinsText", "xpIcon", "xpText", "scoreXpCoinsCont", "teamBattleCont", "teamBattleLabel",
                 "teamBattleIcon", "teamBattleText", "buttonObj", "buttonText"});
    noTeamBattleDiff = params.Float("noTeamBattleDiff", noTeamBattleDiff);
    connectFacebookWindowContDiff = params.Float("connectFacebookWindowContDiff", connectFacebookWindowContDiff);
    connectFacebookContDiff = params.Float("connectFacebookContDiff", connectFacebookContDiff);
}

void GameEndedWindow::Awake() {
    SafeEventListener::Awake();
    GameObject& self = gameObject();
    paths_.Bind(self, "windowCont", windowCont);
    paths_.Bind(self, "connectFacebookCont", connectFacebookCont);
    paths_.Bind(self, "challengeResult", challengeResult);
    paths_.Bind(self, "scoreLabel", scoreLabel);
    paths_.Bind(self, "scoreText", scoreText);
    paths_.Bind(self, "scoreBonus", scoreBonus);
    paths_.Bind(self, "coinsIcon", coinsIcon);
    paths_.Bind(self, "coinsText", coinsText);
    paths_.Bind(self, "xpIcon", xpIcon);
    paths_.Bind(self, "xpText", xpText);
    paths_.Bind(self, "scoreXpCoinsCont", scoreXpCoinsCont);
    paths_.Bind(self, "teamBattleCont", teamBattleCont);
    paths_.Bind(self, "teamBattleLabel", teamBattleLabel);
    paths_.Bind(self, "teamBattleIcon", teamBattleIcon);
    paths_.Bind(self, "teamBattleText", teamBattleText);
    paths_.Bind(self, "buttonObj", buttonObj);
    paths_.Bind(self, "buttonText", buttonText);
}

void GameEndedWindow::Start() {
    WindowKit::SetText(buttonText, T::_("OK"));
    // Without this registration the "Show" and "Hide" verbs would not reach the window; the
    // listener on the next line brings the value updates that HandleOtherEvent handles.
    ListenToWindowEvents();
    EventManager::Instance()->AddListener(this, ValueUpdateEvent::kEventName);
}

// Maps message names to methods. "animateScoreBonus" has to stay spelled as in open(), where the
// tween names its receiver by that string. The table is static, so it is built once and the
// returned pointer stays valid.
const MessageTable* GameEndedWindow::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<GameEndedWindow>({
        MessageTable::Entry<GameEndedWindow>("Close", &GameEndedWindow::Close),
        MessageTable::Entry<GameEndedWindow>("ConnectFacebook", &GameEndedWindow::ConnectFacebook),
        MessageTable::Entry<GameEndedWindow>("animateScoreBonus", &GameEndedWindow::animateScoreBonus),
    });
    return &table;
}

const WindowVerbs* GameEndedWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<GameEndedWindow>({
        {"Show", &GameEndedWindow::answerShow},
        {"Hide", &GameEndedWindow::answerHide},
    });
    return &verbs;
}

// The connect box depends on the Facebook state, so it is laid out again when that value, or all
// values at once, are announced. Other updates are ignored.
void GameEndedWindow::HandleOtherEvent(const IEvent& e) {
    if (const auto* v = e.As<ValueUpdateEvent>();
        v && (v->type == ValueUpdateEvent::FACEBOOK || v->type == ValueUpdateEvent::ALL))
        layoutSocial();
}

// An event that carries no game result is ignored, leaving the window as it was.
void GameEndedWindow::answerShow(const WindowEvent& e) {
    if (const GameBoard::GameResult* result = WindowKit::ResultOf(e)) open(*result);
}

// Called with falling amounts while the bonus is counted into the score. With 10 percent and an
// amount of 1248 the line holds both numbers; when the amount reaches 0 only "10% Bonus Score"
// remains.
void GameEndedWindow::animateScoreBonus(int amount) {
    std::string line = Sprintf::s(T::_("%d%% Bonus Score"), scoreBonusPercent);
    if (amount > 0) line += ": ^1" + T::FormatNumber(amount);
    WindowKit::SetText(scoreBonus, line);
}

int GameEndedWindow::TeamBattleAmount(const GameBoard::GameResult& result) {
    const auto& battle = GameManager::Instance().TeamBattle();
    if (!battle) return 0;
    // Stands in when the result has no stats, so the goals below can read counters without a null
    // check. The score goal does not need stats, as it takes the sum from the result itself.
    const GameBoard::GameStats empty;
    const GameBoard::GameStats& stats = result.stats ? *result.stats : empty;
    switch (battle->goalId) {
        case Constants::TEAM_BATTLE_GOAL_POWERUP:
            return stats.GetPowerup(battle->goalParam);
        case Constants::TEAM_BATTLE_GOAL_BOOSTER:
            if (battle->goalParam == Constants::BOOSTER_BOMB) return stats.boosterBombs;
            if (battle->goalParam == Constants::BOOSTER_ROCKETS) return stats.boosterRockets;
            // A booster goal with a parameter other than the bomb or the rockets counts the triple
            // rockets.
            return stats.boosterVRockets;
        case Constants::TEAM_BATTLE_GOAL_SCORE:
            return result.sumScore;
        case Constants::TEAM_BATTLE_GOAL_TILES:
            return stats.GetTile(battle->goalParam);
        default:
            return 0;
    }
}

void GameEndedWindow::open(const GameBoard::GameResult& result) {
    // A second showing of the same game shows it again but reports and pays nothing.
    const bool first = ResultLedger::Claim(result, "results");
    // The result is kept in the member because report(), updateStarterTournament() and Close()
    // read it from there, Close() possibly long after this call.
    res = result;
    shown_ = true;
    layoutSocial();
    GUIUtils::ShowMenuUI(true);
    GUIUtils::HideBoardUI();
    GameUtils::SetGameActive(false);
    WindowKit::Trigger(WindowEvent("NormalGame", "Destroy"));

    GameManager& gm = GameManager::Instance();
    WindowKit::SetText(challengeResult, "");
    // The challenge just played is taken off the list once, and only if it is still there; a
    // repeated showing leaves the list alone.
    if (first && res.gameType == Constants::GAME_TYPE_CHALLENGE && gm.GetChallengeById(res.challengeId))
        gm.RemoveChallengeById(res.challengeId);

    scoreBonusPercent = GameUtils::GetLevelScoreBonus(gm.Level());
    const auto& reward = gm.TeamRewards();
    // The team reward is added on top of the level's bonus, held between 1 and 99: a parameter of
    // 0 adds 1, and 150 adds 99. This percentage is only for the text; the bonus points come from
    // the result.
    if (reward && reward->IsValid() && reward->rewardId == Constants::TEAM_BATTLE_REWARD_SCORE_BONUS)
        scoreBonusPercent += std::clamp(reward->rewardParam, 1, 99);
    WindowKit::SetText(scoreLabel, T::_("My Score:"));
    WindowKit::SetText(teamBattleLabel, T::_("Team Battle:"));
    // Drops the answer left by an earlier game. Otherwise Close() could present that game's
    // challenge again when this game's reply names none or has not arrived yet.
    rewardChallengeId.reset();

    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    // The timer steps work on this copy instead of res, so a later showing that replaces the
    // member cannot change the amounts they animate, credit or add to the stats.
    const GameBoard::GameResult shown = res;
    // With no points there is nothing to count up: the labels show zeros, the button is usable at
    // once and the follow-up prompt is tried without delay. The count-up and credit steps are not
    // scheduled on this path.
    if (res.score < 1) {
        WindowKit::SetText(scoreText, "0");
        WindowKit::SetText(coinsText, "0");
        WindowKit::SetText(xpText, "0");
        animateScoreBonus(0);
        WindowKit::SetActive(buttonObj, true);
        // The scale is set directly because this path skips the animation that brings the button
        // in on the other one.
        if (buttonObj) buttonObj->transform().SetLocalScale(Vector3(1.0f));
        WindowKit::SetActive(teamBattleCont, false);
        teamBlockShown_ = false;
        if (scoreXpCoinsCont) scoreXpCoinsCont->transform().SetLocalPosition(Vector3(0, noTeamBattleDiff, 0));
        followUp();
        teamBattleAmount = 0;
    } else {
        // Hidden until the 5 s step, so the player cannot press OK while the numbers are still
        // counting.
        WindowKit::SetActive(buttonObj, false);
        animateScoreBonus(res.scoreBonus);
        WindowKit::SetText(scoreText, T::FormatNumber(res.score));
        WindowKit::SetText(coinsText, "0");
        WindowKit::SetText(xpText, "0");
        // Worked out even if the block stays hidden, because report() sends it to the server as
        // well. It must therefore be set before report() runs at the end of this method.
        teamBattleAmount = TeamBattleAmount(res);
        WindowKit::SetText(teamBattleText, "0");
        teamBlockShown_ = hasVisibleTeamBattle();
        WindowKit::SetActive(teamBattleCont, teamBlockShown_);
        // Without the team block, the score, coins and XP group moves by the configured offset;
        // with the block it stands at zero.
        if (scoreXpCoinsCont)
            scoreXpCoinsCont->transform().SetLocalPosition(Vector3(0, teamBlockShown_ ? 0 : noTeamBattleDiff, 0));
        if (teamBlockShown_ && teamBattleIcon) {
            const auto& battle = gm.TeamBattle();
            teamBattleIcon->SetSprite(GameUtils::GetTeamBattleGoalSprite(battle->goalId, battle->goalParam));
            teamBattleIcon->gameObject().transform().SetLocalScale(
                Vector3(GameUtils::GetTeamBattleGoalSpriteSize(battle->goalId, battle->goalParam)));
        }
        // Bonus and score run for the same 2 s, so points seem to move from one to the other: for
        // a score of 12480 and a bonus of 1248, the bonus falls to 0 while the score rises to
        // 13728. Both end at 3 s, before the coins start.
        timer->Later(1.0f, ThreadsafeTimer::Callback::Of(this, [this, shown] {
                         WindowKit::PlaySound("game_end_score");
                         vTween::AddTween(&gameObject(), vTweenParams::BuildI(shown.scoreBonus, 0, 2, Ease::linear,
                                                                              "animateScoreBonus"));
                         GUIUtils::AnimateIntText(scoreText.Get(), shown.score, shown.sumScore, 2, true);
                     }));
        // The coin and XP labels count up on every showing, but the player's balance changes only
        // on the first. The label uses showXp while the credit uses xp, so the two may differ.
        timer->Later(3.5f, ThreadsafeTimer::Callback::Of(this, [this, shown, first] {
                         GUIUtils::AnimateIntText(coinsText.Get(), 0, shown.coins, 1, false);
                         GUIUtils::AnimateIntText(xpText.Get(), 0, shown.showXp, 1, false);
                         WindowKit::PlaySound("gui_coins");
                         flyCoinsXp();
                         if (first) creditCoinsXp(shown);
                     }));
        const int amount = teamBattleAmount;
        // A share of 0 starts no flight, even when the block is visible, and its text stays at
        // "0".
        if (teamBlockShown_ && amount > 0) {
            timer->Later(4.5f, ThreadsafeTimer::Callback::Of(this, [this, amount] { flyTeamShare(amount); }));
        }
        timer->Later(
            5.0f, ThreadsafeTimer::Callback::Of(this, [this] { GUIUtils::AnimateShowButton(buttonObj.Get(), 0.75f); }));
        // Half a second after the button starts to appear, so the prompt comes after the payout
        // has been seen.
        timer->Later(5.5f, ThreadsafeTimer::Callback::Of(this, [this] { followUp(); }));
    }
    if (first) {
        // Adding to the lifetime totals is tied to the first showing, like the report and the
        // ladder update below, so the same game is not counted twice.
        timer->Later(0.5f, ThreadsafeTimer::Callback::Of(this, [this, shown] { processStats(shown); }));
        report();
        updateStarterTournament();
        ServiceHooks::Analytics().GameFinished(res.gameType, res.levelId, GameManager::Instance().Stats().gamesPlayed,
                                               NormalBoardInit::NUM_POWERUPS, res.sumScore);
        ServiceHooks::Games().SetLeaderboardScore("leaderboard_daily", res.sumScore);
    }
}

void GameEndedWindow::report() {
    ActionData action;
    action.action = Constants::ACTION_GAME_COMPLETED;
    action.intParam1 = res.gameType;
    // The total goes to the server only when the board allows it through UPDATE_SCORE_SERVER;
    // otherwise 0 is sent. The next parameter is likewise 0 for a game without points.
    action.intParam2 = NormalBoardInit::UPDATE_SCORE_SERVER ? res.sumScore : 0;
    action.intParam3 = res.score < 1 ? 0 : teamBattleAmount;
    action.stringParam1 = res.dailyTournamentId;
    const auto& battle = GameManager::Instance().TeamBattle();
    // Both the battle and its date may be missing; an empty string is sent then.
    action.stringParam2 = battle && battle->date ? *battle->date : std::string();
    action.stringParam3 = res.challengeId;
    // The reply can arrive after the window is gone, so the callback holds a Ref and checks it
    // before calling onReply().
    Ref<GameEndedWindow> self(this);
    HubServer::Get().Send(std::move(action), [self](const ActionResponse& response) {
        if (self) self->onReply(response);
    });
}

// Each string of the reply is optional in its own way: an empty first one leaves the tournaments
// untouched, and an empty third one leaves rewardChallengeId unset, so Close() goes to the hub. A
// challenge id that arrives after Close() has run no longer affects that closing.
void GameEndedWindow::onReply(const ActionResponse& response) {
    if (!response.stringParam1.empty()) {
        JsonError error;
        const JsonValue parsed = Json::Deserialize(response.stringParam1, &error);
        AllTournamentsData tournaments = AllTournamentsData::Deserialize(parsed);
        tournaments.ToAbsolute();
        GameUtils::UpdateAllTournaments(&tournaments);
    }
    GUIUtils::UpdateChallengesString(response.stringParam2);
    if (!response.stringParam3.empty()) rewardChallengeId = response.stringParam3;
}

// Ranks the player locally in the offline starter ladder. It acts only for a daily game with a
// tournament marked isStarterOffline. The changes go into a copy that replaces the current
// tournament at the end, so holders of the old one do not see a half-sorted list.
void GameEndedWindow::updateStarterTournament() {
    GameManager& gm = GameManager::Instance();
    const auto& daily = gm.DailyTournament();
    if (res.gameType != Constants::GAME_TYPE_DAILY || !daily || !daily->isStarterOffline) return;
    auto updated = std::make_shared<DailyTournamentData>(*daily);
    for (auto& row : updated->players)
        if (row.playerId == gm.UserId()) row.score = res.sumScore;
    // Highest score first; the stable sort keeps tied rows in their previous order. Positions are
    // then numbered without gaps or sharing, so scores of 900, 500 and 500 become 1, 2 and 3.
    std::stable_sort(updated->players.begin(), updated->players.end(),
                     [](const auto& a, const auto& b) { return a.score > b.score; });
    int position = 1;
    for (auto& row : updated->players) row.position = position++;
    gm.SetDailyTournament(std::move(updated));
}

void GameEndedWindow::flyCoinsXp() {
    const Vector3 coinTarget = WindowKit::AskPosition("LivesCoinsBar", "CoinIconPosition");
    const Vector3 xpTarget = WindowKit::AskPosition("LivesCoinsBar", "XpIconPosition");
    for (int i = 0; i < 5; ++i) {
        ThreadsafeTimer::Instance()->Later(
            0.2f * static_cast<float>(i), ThreadsafeTimer::Callback::Of(this, [this, coinTarget, xpTarget] {
                // The icons are checked when each step fires, since they are used later than the
                // call that scheduled them. Copies fly, so the originals stay in the window.
                if (coinsIcon) IconFlight::Fly(IconFlight::CopyAt(*coinsIcon, &gameObject()), coinTarget, 1, 0.77f);
                if (xpIcon) IconFlight::Fly(IconFlight::CopyAt(*xpIcon, &gameObject()), xpTarget, 1, 0.9f);
            }));
    }
}

void GameEndedWindow::flyTeamShare(int amount) {
    // Red is team 1 and any other value is team 2. The number becomes part of the names sent to
    // the bottom bar, for example "Team1Position" and "AnimateTeam1".
    const int team = GameManager::Instance().TeamBattleTeam() == Constants::TEAM_BATTLE_TEAM_RED ? 1 : 2;
    const Vector3 target = WindowKit::AskPosition("MainBottomBar", "Team" + std::to_string(team) + "Position");
    WindowKit::Trigger(WindowEvent("MainBottomBar", "AnimateTeam" + std::to_string(team), amount));
    GUIUtils::AnimateIntText(teamBattleText.Get(), 0, amount, 1, true);
    for (int i = 0; i < 5; ++i) {
        ThreadsafeTimer::Instance()->Later(
            0.2f * static_cast<float>(i), ThreadsafeTimer::Callback::Of(this, [this, target] {
                WindowKit::PlaySound("game_end_team");
                if (!teamBattleIcon) return;
                GameObject& icon = teamBattleIcon->gameObject();
                // The sprite's scale was set in open() to suit the goal, so it is read back and
                // used for both ends of the flight, which keeps the copy at that size.
                const float scale = icon.transform().localScale().x;
                IconFlight::Fly(IconFlight::CopyAt(icon, &gameObject()), target, scale, scale, true);
            }));
    }
}

// Each new total is stored before its update is queued, so a listener that reads the manager on
// that event finds the new value.
void GameEndedWindow::creditCoinsXp(const GameBoard::GameResult& result) {
    GameManager& gm = GameManager::Instance();
    gm.SetCoins(gm.Coins() + result.coins);
    WindowKit::QueueValueUpdate(ValueUpdateEvent::COINS, true);
    gm.AddXp(result.xp);
    WindowKit::QueueValueUpdate(ValueUpdateEvent::XP, true);
}

void GameEndedWindow::processStats(const GameBoard::GameResult& result) {
    GameManager& gm = GameManager::Instance();
    // A result without stats adds nothing to the totals, yet UpdateStats() below still runs.
    if (result.stats) {
        const GameBoard::GameStats& s = *result.stats;
        GameDataStats& stats = gm.Stats();
        stats.SetTile1Collected(stats.Tile1Collected() + s.GetTile(1));
        stats.SetTile2Collected(stats.Tile2Collected() + s.GetTile(2));
        stats.SetTile3Collected(stats.Tile3Collected() + s.GetTile(3));
        stats.SetTile4Collected(stats.Tile4Collected() + s.GetTile(4));
        stats.SetTile5Collected(stats.Tile5Collected() + s.GetTile(5));
        stats.SetTile6Collected(stats.Tile6Collected() + s.GetTile(6));
        stats.SetPowerupsUsed(stats.PowerupsUsed() + s.numPowerups);
        stats.SetBombBoostersUsed(stats.BombBoostersUsed() + s.boosterBombs);
        stats.SetRocketBoostersUsed(stats.RocketBoostersUsed() + s.boosterRockets);
        stats.SetTripleRocketBoostersUsed(stats.TripleRocketBoostersUsed() + s.boosterVRockets);
    }
    gm.UpdateStats();
}

// Shows one prompt at most by order of preference: the rating popup, then the social popup, then a
// video ad. Each popup call reports whether it was shown, and a true result ends the chain.
void GameEndedWindow::followUp() {
    if (GUIUtils::ShowRatePopup()) return;
    // The popup call stands last in the condition because it has an effect: it must not run when a
    // social popup is already on record or Facebook is connected.
    if (MobilePrefs::Instance().LastSocialPopup() == 0 && !ServiceHooks::Social().IsFacebookEnabled() &&
        GUIUtils::ShowSocialPopup("LevelDone"))
        return;
    GuiHooks::Ads().ShowVideoAd();
}

void GameEndedWindow::layoutSocial() {
    if (!connectFacebookCont) return;
    // Stops a slide still running from an earlier layout, which would otherwise keep moving the
    // box after it is placed anew below.
    vTween::Stop(connectFacebookCont.Get());
    // Connected already, or no social network on this machine: no connect box.
    if (ServiceHooks::Social().IsFacebookEnabled() || !ServiceHooks::Social().IsAvailable()) {
        connectFacebookCont->SetActive(false);
        if (windowCont) windowCont->transform().SetLocalPosition(Vector3(0.0f));
        return;
    }
    connectFacebookCont->SetActive(true);
    if (windowCont) windowCont->transform().SetLocalPosition(Vector3(0, connectFacebookWindowContDiff, 0));
    // The box starts at its offset and slides to zero after a second. The depth of 500 is the same
    // at both ends, so only the position in the plane changes.
    connectFacebookCont->transform().SetLocalPosition(Vector3(0, connectFacebookContDiff, 500));
    Ref<GameObject> box = connectFacebookCont;
    ThreadsafeTimer::Instance()->Later(
        1.0f, ThreadsafeTimer::Callback::Of(this, [box, this] {
            if (!box) return;
            vTween::AddTween(box.Get(),
                             vTweenParams::Build3(Vector3(0, connectFacebookContDiff, 500), Vector3(0, 0, 500), 1,
                                                  Ease::easeOutSine, "vtuLocalPosition"));
        }));
}

void GameEndedWindow::ConnectFacebook() {
    if (!shown_) return;
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(FacebookEvent(FacebookEvent::REGISTER));
}

void GameEndedWindow::Close() {
    // Once per showing: a second OK (or the back key) would open the hub twice or the
    // challenge result again.
    if (!shown_) return;
    // Cleared before anything is queued, so a repeated call returns at the check above. The queued
    // "Hide" clears it once more through answerHide().
    shown_ = false;
    WindowKit::Queue(WindowEvent("GameEnded", "Hide"));
    GameManager& gm = GameManager::Instance();
    if (rewardChallengeId) {
        const auto challenge = gm.GetChallengeById(*rewardChallengeId);
        // The challenge may be gone from the manager or not be a finished result; in both cases
        // closing continues to the hub below.
        if (challenge && challenge->type == Constants::CHALLENGE_TYPE_RESULT) {
            WindowEvent show("ChallengeFinished", "Show", *rewardChallengeId, res.sumScore);
            show.param2 = res.challengeScore;
            WindowKit::Queue(std::move(show));
            return;
        }
    }
    bool animatePosition = false;
    const auto& daily = gm.DailyTournament();
    if (res.gameType == Constants::GAME_TYPE_DAILY && daily) {
        const auto* row = daily->GetPlayerById(gm.UserId());
        ITutorialService& tutorials = GuiHooks::Tutorials();
        // The hub animates the player's move only if the row exists, its score beats the last
        // tournament score, the position difference is positive and neither of the two tutorials
        // is active.
        animatePosition = row && NormalBoardInit::LAST_TOURNAMENT_SCORE < row->score && row->diffPosition > 0 &&
                          !tutorials.IsTutorialActive(Constants::TUTORIAL_CHALLENGES) &&
                          !tutorials.IsTutorialActive(Constants::TUTORIAL_TEAM_BATTLE);
    }
    GUIUtils::ShowTournaments(true, animatePosition);
}

}  // namespace mz
