// The hub's payments against the test game server, through the real sync client, with
// the server failing the wheel fetch, the challenge acknowledgement and the reward
// acknowledgement before it is healthy again: each grant pays once, the server takes
// each history action once, and a result whose reply was lost is collected once. A
// challenge sent from the hub comes back in the player's list as a row that says so, or
// as the ticker's refusal.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameComponents.h"
#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/InitScript.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIItem.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GUIWindow.h"
#include "tests/net/LoopbackFixture.h"
#include "tests/support/GuiFakes.h"
#include "tests/support/MenuFixture.h"
#include "windows/ChallengeItem.h"
#include "windows/GameEndedWindow.h"
#include "windows/TournamentItem.h"
#include "windows/TournamentsWindow.h"
#include "windows/WheelWindow.h"

namespace mz::test {
namespace {

class HubOnServer : public LoopbackFixture {
protected:
    static constexpr int kNow = 1700000000;
    FixedClock clock{kNow};
    GuiFakes gui;
    WindowLog windows;

    void SetUp() override {
        LoopbackFixture::SetUp();
        server.SetNow(kNow);
        server.SetMetaGame(true);
        RegisterGameComponents(ComponentRegistry::Global());
        GUIWindow::ResetForTesting();
        GUIUtils::ResetForTesting();
        GameManager& gm = GameManager::Instance();
        gm.SetTutorialDone(Constants::TUTORIAL_FISH_FRENZY);
        gm.SetTutorialDone(Constants::TUTORIAL_STARTER_END);
        gm.SetLevel(6);
        InitScript::INITIALIZING = true;  // the menu scene does not bootstrap the player state again
        windows.Listen();
    }
    void TearDown() override {
        GUIWindow::ResetForTesting();
        InitScript::INITIALIZING = false;
        LoopbackFixture::TearDown();
    }
    void LoadMenu() {
        ASSERT_TRUE(world.LoadScene("menu", LoadSceneMode::Additive)) << world.lastError();
        Frame(3);
    }
    void Seconds(float s) { Frame(static_cast<int>(s / kFrame + 0.5f)); }
    GameObject* Win(const std::string& path) {
        GameObject* root = world.Find("/GUIContainer/GUIWindowContainer");
        Transform* t = root ? root->transform().Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    void Tap(GameObject* o) {
        ASSERT_NE(o, nullptr);
        o->GetComponent<UIItem>()->SimulateClick();
    }
    int TakenOf(int code) const {
        int n = 0;
        for (const auto& t : server.Taken())
            if (t.action == code) ++n;
        return n;
    }
    int Count(const std::string& name, const std::string& verb) const {
        int n = 0;
        for (const auto& e : windows.Of())
            if (e.name == name && e.action == verb) ++n;
        return n;
    }
    GameManager& Gm() { return GameManager::Instance(); }
    static std::string TextOf(GameObject* o, std::string_view path) {
        Transform* t = o ? o->transform().Find(path) : nullptr;
        auto* text = t ? t->gameObject().GetComponent<SpriteText>() : nullptr;
        return text ? text->Text() : std::string("<no text>");
    }
    static std::string SpriteOf(GameObject* o) {
        auto* s = o ? o->GetComponent<SpriteBase>() : nullptr;
        return s ? s->GetSpriteNameById(s->spriteId()) : std::string("<no sprite>");
    }
    // What the challenge tab's rows say, one line each.
    std::vector<std::string> ChallengeTexts() {
        std::vector<std::string> out;
        for (const auto& r : Win("Tournaments")->GetComponent<TournamentsWindow>()->ChallengeRows())
            if (r) out.push_back(TextOf(r.Get(), "Main") + TextOf(r.Get(), "NoButtons"));
        return out;
    }
    // The rows that say `text`.
    int RowsSaying(const std::string& text) { return static_cast<int>(std::ranges::count(ChallengeTexts(), text)); }
    // Registers (a new player keeps the profile it has), then synchronises: the
    // server's record, tournaments and wheel.
    void RegisterAndSync() {
        ASSERT_TRUE(Synchronised());
        client->Synchronize();
        ASSERT_TRUE(Synchronised());
    }
    void Spin() {
        Tap(Win("WheelWindow/Cont/Spin/Scale"));
        Frame();
        ASSERT_TRUE(gui.ads->WatchSpinVideo());
        Seconds(7.5f);
    }
};

TEST_F(HubOnServer, ALostWheelFetchNeverPaysAnOutcomeTwice) {
    RegisterAndSync();
    LoadMenu();
    ASSERT_NE(Gm().Wheel(), nullptr);
    ASSERT_EQ(Gm().Wheel()->items.size(), 8u);
    const std::shared_ptr<GameDataWheel> spun = Gm().Wheel();
    const int first = spun->rewardParam;
    const int coins = Gm().Coins();
    EventManager::Instance()->TriggerEvent(WindowEvent("WheelWindow", "Show", 0));
    Frame();
    auto* wheel = Win("WheelWindow")->GetComponent<WheelWindow>();
    ASSERT_TRUE(wheel->isEnabled);
    Spin();
    EXPECT_EQ(Gm().Coins(), coins + first);
    // The fetch 10 s after the stop goes in a batch whose reply is lost.
    server.ScriptFault({ServerFault::Http500, "actions.php"});
    Seconds(10);
    clock.Set(kNow + 400);  // the cool-down is over
    server.SetNow(kNow + 400);
    Seconds(2);
    // Whatever the client did meanwhile (it synchronises after a failed batch), a spin is
    // offered only for a record other than the one spun.
    if (wheel->isEnabled) {
        EXPECT_NE(Gm().Wheel(), spun);
    } else {
        client->Synchronize();
        ASSERT_TRUE(Synchronised());
        Frame(3);
    }
    ASSERT_TRUE(wheel->isEnabled);
    ASSERT_NE(Gm().Wheel(), spun);
    Spin();
    Tap(Win("WheelWindow/Cont/Spin/Scale"));
    Frame();
    EXPECT_FALSE(wheel->isEnabled) << "spent again";
    EXPECT_TRUE(gui.ads->pending.empty()) << "spent again";
    // The server's record and the client's agree: each outcome paid once.
    Seconds(11);  // the fetch after the second spin
    client->Synchronize();
    ASSERT_TRUE(Synchronised());
    EXPECT_EQ(server.Profile(Gm().UserId()).value("coins", 0), Gm().Coins());
    EXPECT_GT(Gm().Coins(), coins + first);
}

TEST_F(HubOnServer, AResultWhoseReplyWasLostIsCollectedOnceFromItsRow) {
    auto won = std::make_shared<ChallengeData>("RES1", 4242, "", "Vela", 6, Constants::CHALLENGE_TYPE_RESULT, 900, 7,
                                               kNow + 3600);
    won->rewardType = Constants::REWARD_COINS;
    won->rewardParam = 100;
    Gm().Challenges().push_back(won);
    RegisterAndSync();  // the server keeps the uploaded profile with it
    ASSERT_NE(Gm().GetChallengeById("RES1"), nullptr);
    LoadMenu();
    EventManager::Instance()->TriggerEvent(WindowEvent("Tournaments", "SwitchChallenges"));
    Frame();
    auto* hub = Win("Tournaments")->GetComponent<TournamentsWindow>();
    GameObject* row = nullptr;
    for (const auto& r : hub->ChallengeRows())
        if (r->GetComponent<ChallengeItem>()->challenge->challengeId == "RES1") row = r.Get();
    ASSERT_NE(row, nullptr);
    const int coins = Gm().Coins();
    // The batch with the acknowledgement is taken, but its reply is lost.
    for (int i = 0; i < 4; ++i) server.ScriptFault({ServerFault::Http500, "actions.php"});
    Tap(&row->transform().Find("Collect/Button")->gameObject());
    Tap(&row->transform().Find("Collect/Button")->gameObject());
    Seconds(8);
    EXPECT_EQ(Gm().Coins(), coins + 100);
    server.ClearFaults();

    Restart();  // what is stored carries on
    ASSERT_TRUE(Synchronised());
    Frame(3);
    EXPECT_EQ(TakenOf(Constants::ACTION_ACCEPT_CHALLENGE_RESULT), 1) << "held once, however often it arrived";
    EXPECT_EQ(Gm().GetChallengeById("RES1"), nullptr) << "not offered again";
    EXPECT_EQ(Gm().Coins(), coins + 100);
}

TEST_F(HubOnServer, ALadderRewardIsShownAndAcknowledgedOnce) {
    server.SetDailyReward(
        {{"isDone", false}, {"tournamentId", "D-OLD"}, {"pos", 2}, {"max", 30}, {"index", 1}, {"rewardCoins", 800}});
    RegisterAndSync();
    LoadMenu();
    const int coins = Gm().Coins();
    for (int i = 0; i < 4; ++i) server.ScriptFault({ServerFault::Http500, "actions.php"});
    Seconds(1.5f);
    ASSERT_EQ(Count("TournamentRewards", "Show"), 1);
    Seconds(8);  // the acknowledgement's batches lose their replies
    server.ClearFaults();
    Tap(Win("TournamentRewards/Cont/Ok"));
    client->Synchronize();  // the server still sends the reward: the history goes first
    ASSERT_TRUE(Synchronised());
    Seconds(3);
    EXPECT_EQ(TakenOf(Constants::ACTION_REWARD_ACKNOWLEDGED), 1);
    EXPECT_EQ(Count("TournamentRewards", "Show"), 1) << "shown once";
    EXPECT_EQ(Gm().Coins(), coins) << "the window only shows the prize";
}

TEST_F(HubOnServer, FindChallengeShowsTheChallengeItSentAndLightsAgain) {
    RegisterAndSync();
    LoadMenu();
    EventManager::Instance()->TriggerEvent(WindowEvent("Tournaments", "SwitchChallenges"));
    Frame();
    GameObject* find = Win("Tournaments/Cont/Challenges/Unlocked/Find");
    const std::string sent = "You've sent a challenge to ^1Rival 1^0.";
    const size_t rows = ChallengeTexts().size();
    ASSERT_EQ(RowsSaying(sent), 0);
    ASSERT_EQ(SpriteOf(find), "button_highlight");

    Tap(find);
    EXPECT_EQ(SpriteOf(find), "button_disabled") << "waiting for the server";
    Seconds(1);
    EXPECT_EQ(RowsSaying(sent), 1);
    EXPECT_EQ(ChallengeTexts().size(), rows + 1);
    EXPECT_EQ(SpriteOf(find), "button_highlight") << "another may be found";
    EXPECT_EQ(TakenOf(Constants::ACTION_SEND_CHALLENGE), 1);

    // The server keeps it: after a restart the row is there again.
    Restart();
    ASSERT_TRUE(Synchronised());
    Frame(3);
    EventManager::Instance()->TriggerEvent(WindowEvent("Tournaments", "SwitchChallenges"));
    Frame();
    EXPECT_EQ(RowsSaying(sent), 1);
}

class HubLadderOnServer : public HubOnServer {
protected:
    void SetUp() override {
        HubOnServer::SetUp();
        server.SetLadder({{{"position", 1}, {"playerId", 4242}, {"playerName", "Vela"}, {"level", 6}, {"score", 9000}},
                          {{"position", 2}, {"playerId", 0}, {"playerName", ""}, {"level", 0}, {"score", 0}}});
    }
    GameObject* VelasRow() {
        for (const auto& r : Win("Tournaments")->GetComponent<TournamentsWindow>()->LadderRows())
            if (r && TextOf(r.Get(), "Name") == "Vela") return r.Get();
        return nullptr;
    }
    GameObject* ChallengeButton(GameObject* row) {
        Transform* t = row ? row->transform().Find("Challenge") : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
};

TEST_F(HubLadderOnServer, ALadderChallengeWaitsInTheChallengeTabAndIsNotOfferedAgain) {
    RegisterAndSync();
    LoadMenu();
    GameObject* row = VelasRow();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(ChallengeButton(row)->activeSelf());
    Tap(ChallengeButton(row));
    EXPECT_FALSE(ChallengeButton(row)->activeSelf()) << "one challenge a player";
    Seconds(1);  // the reply rebuilds the ladder
    ASSERT_NE(VelasRow(), nullptr);
    EXPECT_FALSE(ChallengeButton(VelasRow())->activeSelf()) << "the rebuilt row offers it no more";
    EventManager::Instance()->TriggerEvent(WindowEvent("Tournaments", "SwitchChallenges"));
    Frame();
    EXPECT_EQ(RowsSaying("You've sent a challenge to ^1Vela^0."), 1);
}

TEST_F(HubLadderOnServer, AChallengeTheServerRefusesIsNamedOnTheTicker) {
    RegisterAndSync();
    // Another device of the player's has challenged Vela already; this one has not heard.
    ActionData first;
    first.action = Constants::ACTION_SEND_CHALLENGE;
    first.longParam1 = 4242;
    first.stringParam1 = "Vela";
    first.intParam1 = Constants::CHALLENGE_TYPE_NORMAL;
    client->SendAction(first);
    Frame(3);
    Gm().SetChallenges({});
    LoadMenu();
    ASSERT_NE(VelasRow(), nullptr);
    Tap(ChallengeButton(VelasRow()));
    Seconds(0.5f);
    EXPECT_EQ(TextOf(world.Find("/GUIContainer/MessageTicker"), "Text"),
              "^1Vela^0 can't receive challenges right now.");
    EXPECT_EQ(TakenOf(Constants::ACTION_SEND_CHALLENGE), 2);
    EXPECT_FALSE(ChallengeButton(VelasRow())->activeSelf());
}

// Without a ladder set by a test, the server's daily tournament holds made-up players
// with the player ranked among them: the hub's ladder shows their rows with names and
// scores, the player's own row at its place with its reward; a daily game's score moves
// it up with the places it gained.
TEST_F(HubOnServer, TheDailyLadderShowsMadeUpPlayersWithTheOwnRowRankedAmongThem) {
    RegisterAndSync();
    LoadMenu();
    struct Row {
        std::string place, name, score, reward;
        bool own;
    };
    auto ladder = [&] {
        std::vector<Row> out;
        for (const auto& r : Win("Tournaments")->GetComponent<TournamentsWindow>()->LadderRows()) {
            if (!r) continue;
            const auto* item = r->GetComponent<TournamentItem>();
            Transform* reward = r->transform().Find("Reward");
            const bool rewarded = reward && reward->gameObject().activeSelf();
            out.push_back({TextOf(r.Get(), "Place/Text"), TextOf(r.Get(), "Name"), TextOf(r.Get(), "Score"),
                           rewarded ? TextOf(r.Get(), "Reward/Text") : "", item && item->userId == Gm().UserId()});
        }
        return out;
    };
    const std::vector<Row> first = ladder();
    ASSERT_EQ(first.size(), 6u) << "five opponents and the player";
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].place, std::to_string(i + 1));
        EXPECT_FALSE(first[i].name.empty());
        EXPECT_FALSE(first[i].score.empty());
        EXPECT_EQ(first[i].own, i == 5) << "a new player's 0 is the last";
    }
    EXPECT_EQ(first[0].name, "Nori Dash");
    EXPECT_EQ(first[0].score, "138,420");
    EXPECT_EQ(first[5].score, "0");
    EXPECT_EQ(first[5].reward, "20");

    // A daily game of 90,000, then the hub's refresh: third, between 104,760 and 86,150,
    // three places up.
    ActionData game;
    game.action = Constants::ACTION_GAME_COMPLETED;
    game.intParam1 = Constants::GAME_TYPE_DAILY;
    game.intParam2 = 90000;
    client->SendAction(game);
    Seconds(0.5f);
    client->RefreshMessages();
    Seconds(1);
    const std::vector<Row> after = ladder();
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(after[1].score, "104,760");
    EXPECT_TRUE(after[2].own);
    EXPECT_EQ(after[2].place, "3");
    EXPECT_EQ(after[2].score, "90,000");
    EXPECT_EQ(after[2].reward, "310");
    EXPECT_EQ(after[3].score, "86,150");
    const auto* own =
        Win("Tournaments")->GetComponent<TournamentsWindow>()->LadderRows()[2]->GetComponent<TournamentItem>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->diffPosition, 3);
}

// The server hands out the day's tournament running at its clock: the hub's tab names the
// slot of that hour, and its clock counts down to the slot's end, also across a refresh.
TEST_F(HubOnServer, TheDailyTournamentIsTheSlotOfTheHourAndItsClockRunsDown) {
    RegisterAndSync();
    LoadMenu();
    constexpr int kMidnight = 1699920000;  // 2023-11-14 00:00 UTC
    struct Case {
        int at;  // seconds after midnight
        int index;
        std::string name, left;
    } cases[] = {
        {1 * 3600 + 50 * 60, 0, "Night Tournament", "02:10:00"},
        {4 * 3600, 1, "Early Morning Tournament", "04:00:00"},
        {11 * 3600 + 59 * 60 + 59, 2, "Morning Tournament", "00:00:01"},
        {13 * 3600 + 30 * 60, 3, "Afternoon Tournament", "02:30:00"},
        {19 * 3600, 4, "Evening Tournament", "01:00:00"},
        {23 * 3600 + 59 * 60, 5, "Midnight Tournament", "00:01:00"},
    };
    auto oneLine = [](std::string s) {
        std::ranges::replace(s, '\n', ' ');
        return s;
    };
    GameObject* hub = Win("Tournaments");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.Set(kMidnight + c.at);
        server.SetNow(kMidnight + c.at);
        client->RefreshMessages();
        Seconds(1.5f);
        ASSERT_NE(Gm().DailyTournament(), nullptr);
        EXPECT_EQ(Gm().DailyTournament()->index, c.index);
        EXPECT_EQ(Gm().DailyTournament()->validTo, kMidnight + c.at / (4 * 3600) * (4 * 3600) + 4 * 3600);
        EXPECT_EQ(oneLine(TextOf(hub, "Cont/Tabs/Tab0/Button/Label")), c.name);
        EXPECT_EQ(TextOf(hub, "Cont/Daily/Ready/Prize/TimeLeft"), c.left);
    }
    // Ten minutes into the evening's tournament, refreshed: ten minutes fewer to go.
    clock.Set(kMidnight + 19 * 3600 + 600);
    server.SetNow(kMidnight + 19 * 3600 + 600);
    client->RefreshMessages();
    Seconds(1.5f);
    EXPECT_EQ(TextOf(hub, "Cont/Daily/Ready/Prize/TimeLeft"), "00:50:00");
}

// The tutorial character's challenge (the challenges tutorial's game) accepted from its row
// and beaten: the server decides it, the results lead to the won result, and neither the
// character's challenge nor its collected result comes back in the challenge tab with the
// next refresh.
TEST_F(HubOnServer, TheTutorialCharactersChallengeBeatenLeavesTheChallengeTab) {
    RegisterAndSync();
    LoadMenu();
    auto rowOf = [&](auto pick) -> GameObject* {
        EventManager::Instance()->TriggerEvent(WindowEvent("Tournaments", "SwitchChallenges"));
        Frame();
        for (const auto& r : Win("Tournaments")->GetComponent<TournamentsWindow>()->ChallengeRows())
            if (r && pick(*r->GetComponent<ChallengeItem>()->challenge)) return r.Get();
        return nullptr;
    };
    // Accepts the row's challenge, ends its game with `score`, closes the results and the
    // challenge's result window (its title kept).
    std::string title;
    auto play = [&](GameObject* row, int score) {
        const std::string id = row->GetComponent<ChallengeItem>()->challenge->challengeId.value_or("");
        const int sender = row->GetComponent<ChallengeItem>()->challenge->score;
        Tap(&row->transform().Find("AcceptReject/Accept")->gameObject());
        Frame(3);
        ASSERT_EQ(NormalBoardInit::CHALLENGE_ID, id) << "its game is the challenge's";
        GameBoard::GameResult r;
        r.levelId = NormalBoardInit::LEVEL;
        r.gameType = Constants::GAME_TYPE_CHALLENGE;
        r.challengeId = id;
        r.score = score;
        r.sumScore = score;
        r.challengeScore = sender;
        r.stats = std::make_shared<GameBoard::GameStats>();
        WindowEvent show("GameEnded", "Show");
        show.obj = r;
        EventManager::Instance()->QueueEvent(show);
        Seconds(6);
        Win("GameEnded")->GetComponent<GameEndedWindow>()->Close();
        Seconds(2);
        title = TextOf(Win("ChallengeFinished"), "Cont/TitleCont/Title");
        Tap(Win("ChallengeFinished/Cont/CloseButton"));  // back to the hub
        Seconds(1);
    };
    GameObject* row = rowOf([](const ChallengeData& c) { return c.senderId == Constants::USER_TUTORIAL_CHARACTER; });
    ASSERT_NE(row, nullptr) << "a new player's list holds the character's challenge";
    const std::string id = row->GetComponent<ChallengeItem>()->challenge->challengeId.value_or("");
    const int rows = static_cast<int>(ChallengeTexts().size());
    const int coins = Gm().Coins();
    play(row, row->GetComponent<ChallengeItem>()->challenge->score + 2000);
    ASSERT_EQ(TakenOf(Constants::ACTION_GAME_COMPLETED), 1);
    EXPECT_EQ(Count("ChallengeFinished", "Show"), 1) << "the won result is shown";
    EXPECT_EQ(title, "You Win!");
    EXPECT_EQ(Gm().Coins(), coins + 100) << "and pays";
    EXPECT_EQ(TakenOf(Constants::ACTION_ACCEPT_CHALLENGE_RESULT), 1);
    client->RefreshMessages();
    Seconds(1);
    EXPECT_EQ(rowOf([&](const ChallengeData& c) { return c.challengeId == id; }), nullptr);
    for (const std::string& text : ChallengeTexts()) EXPECT_EQ(text.find("Marlop Tim"), std::string::npos) << text;
    EXPECT_EQ(static_cast<int>(ChallengeTexts().size()), rows - 1);

    // A made-up opponent's challenge lost: its result says so and goes the same way.
    row = rowOf([](const ChallengeData& c) { return c.type == Constants::CHALLENGE_TYPE_NORMAL; });
    ASSERT_NE(row, nullptr);
    const std::string lost = row->GetComponent<ChallengeItem>()->challenge->challengeId.value_or("");
    play(row, row->GetComponent<ChallengeItem>()->challenge->score - 1);
    EXPECT_EQ(Count("ChallengeFinished", "Show"), 2);
    EXPECT_EQ(title, "Challenge Lost");
    EXPECT_EQ(TakenOf(Constants::ACTION_ACCEPT_CHALLENGE_RESULT), 2);
    client->RefreshMessages();
    Seconds(1);
    EXPECT_EQ(rowOf([&](const ChallengeData& c) { return c.challengeId == lost; }), nullptr);
    EXPECT_EQ(static_cast<int>(ChallengeTexts().size()), rows - 2);
}

}  // namespace
}  // namespace mz::test
