// Whole games on every daily level with every booster kind and all five power-ups in
// play, played headless by the scripted player at 1/64 s frames (it also taps boosters
// and power-up groups): after every refill the board is consistent, the numbers stay in
// range, and every game ends with exactly one end window and one game-completed action,
// those that cash boosters in a final splash too. The out-of-time offer passes as on the
// desktop, or is answered once with extra time; one game runs with the game's own window
// calls installed. A seeded game at a fixed frame time plays the same to the bit every
// time, with and without the specials.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>

#include "animation/vTween.h"
#include "board/BoardEvent.h"
#include "board/BoardHooks.h"
#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/ServiceHooks.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/EventManager.h"
#include "gui/GuiComponents.h"
#include "gui/GuiHooks.h"
#include "tests/support/board/BoardSandbox.h"
#include "tests/support/board/ScriptedPlayer.h"

namespace mz {
namespace {

// Seeds per level: a few in the normal run. Where every memory access is checked (a game
// costs some forty seconds there) one seed on every third level, and the extra-time
// branch on two levels: the same code runs on every level, so the checker still sees
// each path, and the sanitizer run stays bounded.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 1;
constexpr size_t kLevelStride = 3;
constexpr size_t kExtraTimeLevels = 2;
#else
constexpr int kSeeds = 4;
constexpr size_t kLevelStride = 1;
constexpr size_t kExtraTimeLevels = SIZE_MAX;
#endif
constexpr int kMaxFrames = 64 * 180;  // a game, hourglass and extra seconds, its opening and its end

struct SoakCase {
    int level;
    int seed;
    bool extraTime = false;  // the out-of-time offer is answered once with extra time
    bool installed = false;  // the game's own window calls, as start-up installs them
};

std::ostream& operator<<(std::ostream& os, const SoakCase& c) {
    return os << "level " << c.level << " seed " << c.seed << (c.extraTime ? ", extra time" : "")
              << (c.installed ? ", the game's window calls" : "");
}

std::vector<SoakCase> Cases() {
    std::vector<SoakCase> cases;
    const std::vector<int>& levels = Constants::getDAILY_TOURNAMENT_LEVELS();
    for (size_t i = 0; i < levels.size(); i += kLevelStride)
        for (int seed = 1; seed <= kSeeds; ++seed) cases.push_back({levels[i], seed});
    // Odd seeds get the offer: a seed of its own per level, answered with extra time.
    for (size_t i = 0; i < levels.size() && i < kExtraTimeLevels; ++i)
        cases.push_back({levels[i], 2 * kSeeds + 1, true});
    cases.push_back({levels.front(), 2 * kSeeds + 3, true, true});
    cases.push_back({levels.back(), 2 * kSeeds + 2, false, true});
    return cases;
}

// Answers the first out-of-time offer with "AdditionalGameTime", as the window does when
// the player buys time; every other call goes on to `next`.
class BuysTimeOnce : public IGameWindows {
public:
    explicit BuysTimeOnce(IGameWindows& next) : next_(next) {}
    int bought = 0;

    void ShowGameEndWindow(const GameBoard::GameResult& result) override { next_.ShowGameEndWindow(result); }
    void ShowOutOfTurns(std::shared_ptr<const GameBoard::GameResult> result) override {
        if (bought > 0) return next_.ShowOutOfTurns(std::move(result));
        ++bought;
        EventManager::Instance()->QueueEvent(BoardEvent("AdditionalGameTime"));
    }
    void ShowGamePaused() override { next_.ShowGamePaused(); }
    void HideMenuUI(bool animate) override { next_.HideMenuUI(animate); }
    void HideTournaments(bool animate) override { next_.HideTournaments(animate); }

private:
    IGameWindows& next_;
};

// The game's window calls installed for one test, the hooks as they were afterwards;
// the sandbox's recorder stays in front of them.
class InstalledWindowCalls {
public:
    explicit InstalledWindowCalls(test::BoardSandbox& sandbox)
        : serviceWindows_(ServiceHooks::SetWindows(nullptr)),
          params_(GuiHooks::SetParams(nullptr)),
          pictures_(GuiHooks::SetPictures(nullptr)) {
        InstallGuiServices();
        installed_ = BoardHooks::SetWindows(sandbox.windows);
    }
    ~InstalledWindowCalls() {
        ServiceHooks::SetWindows(serviceWindows_);
        GuiHooks::SetParams(params_);
        GuiHooks::SetPictures(pictures_);
    }
    InstalledWindowCalls(const InstalledWindowCalls&) = delete;
    InstalledWindowCalls& operator=(const InstalledWindowCalls&) = delete;

    IGameWindows& windows() const { return *installed_; }

private:
    std::shared_ptr<IWindowsService> serviceWindows_;
    std::shared_ptr<IServerParamsService> params_;
    std::shared_ptr<IPictureService> pictures_;
    std::shared_ptr<IGameWindows> installed_;
};

class BoardSoak : public ::testing::TestWithParam<SoakCase> {};

// What a refill must leave behind; returns the first fault found, or "".
std::string CheckBoard(const GameBoard& board) {
    std::set<const MainTile*> seen;
    for (int y = 0; y < board.Grid().Height(); ++y) {
        for (int x = 0; x < board.Grid().Width(); ++x) {
            const auto& record = board.GetMainTile(x, y);
            const std::string at = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if (!record) return "no record at " + at;
            if (record->X() != x || record->Y() != y) return "record at " + at + " says it is elsewhere";
            if (!seen.insert(record.get()).second) return "a record in two cells, one of them " + at;
            const auto& piece = record->Object();
            if (!piece) return "no piece at " + at;
            if (piece->Type() == MainObject::ObjectType::Empty || !piece->IsStable()) continue;
            const Vector2 c = GameBoard::GetCenterPositionFromCoordinates(x, y);
            if (piece->SceneX() != c.x || piece->SceneY() != c.y) return "stable piece off its centre at " + at;
            // The puzzle regroup moves pieces in the grid at once and slides their
            // views for 0.2 s: a refill may end during the slide.
            const GameObject* o = piece->BoardObj();
            const vTween* slide = o ? o->GetComponent<vTween>() : nullptr;
            if (o && !(slide && slide->splineAccess)) {
                const Vector3 p = o->transform().localPosition();
                if (p.x != c.x || p.y != c.y)
                    return "stable piece " + std::to_string(piece->Id()) + "'s object off its centre at " + at + ": (" +
                           std::to_string(p.x) + ", " + std::to_string(p.y) + ") for (" + std::to_string(c.x) + ", " +
                           std::to_string(c.y) + ")";
            }
        }
    }
    return "";
}

TEST_P(BoardSoak, PlaysAWholeGameWithTheBoardConsistentAfterEveryRefill) {
    const SoakCase c = GetParam();
    test::BoardSandbox sandbox;
    // The desktop windows (or the game's own calls) answer after being recorded: the
    // game really ends.
    IGameWindows* desktop = nullptr;
    {
        auto previous = BoardHooks::SetWindows(nullptr);
        desktop = &BoardHooks::Windows();
        BoardHooks::SetWindows(previous);
    }
    std::optional<InstalledWindowCalls> installed;
    if (c.installed) desktop = &installed.emplace(sandbox).windows();
    BuysTimeOnce buysTime(*desktop);
    sandbox.windows->forward = c.extraTime ? &buysTime : desktop;
    struct Unhook {
        test::RecordingGameWindows& windows;
        ~Unhook() { windows.forward = nullptr; }  // what it forwards to goes first
    } unhook{*sandbox.windows};
    // Odd seeds play at a player level that gets the out-of-time offer.
    GameManager::Instance().SetLevel(c.seed % 2 == 1 ? Constants::BUY_TIME_WINDOW_FROM_LEVEL : 1);
    // Every booster kind, and the power-ups in an order of the seed's own.
    sandbox.tutorials->active = {Constants::TUTORIAL_BOOSTERS, Constants::TUTORIAL_BOOSTERS2,
                                 Constants::TUTORIAL_BOOSTERS3};
    NormalBoardInit::POWERUPS = {1, 2, 3, 4, 5};
    std::rotate(NormalBoardInit::POWERUPS.begin(), NormalBoardInit::POWERUPS.begin() + c.seed % 5,
                NormalBoardInit::POWERUPS.end());

    std::string fault;
    int refills = 0, lastScore = 0;
    sandbox.tutorials->onGameMatch = [&](GameBoard& board) {
        ++refills;
        if (fault.empty()) fault = CheckBoard(board);
    };
    sandbox.StartGame(c.level, false, static_cast<std::uint32_t>(c.seed));
    test::ScriptedPlayer::Options options;
    options.specialTapChance = 0.4f;
    test::ScriptedPlayer player(sandbox, static_cast<std::uint32_t>(c.seed * 7919 + c.level), options);

    int frames = 0, tapsAtOffer = -1;
    bool splashWithBoosters = false;
    for (; frames < kMaxFrames && sandbox.root(); ++frames) {
        const GameBoard& board = sandbox.board();
        // Near the end the player keeps its boosters: odd seeds cash them in the splash.
        // With time still to buy it taps on.
        const bool lastSeconds = board.Clock().TimeLeft() < 4 && !(c.extraTime && buysTime.bought == 0);
        if (lastSeconds) player.options().specialTapChance = 0;
        if (buysTime.bought > 0 && tapsAtOffer < 0) tapsAtOffer = player.groupTaps();
        if (board.Ended() && !board.Grid().getBoosters().empty()) splashWithBoosters = true;
        ASSERT_GE(board.Score().Points(), lastScore) << "the score fell";
        lastScore = board.Score().Points();
        ASSERT_GE(board.Specials().Bar(), 0.0f);
        ASSERT_LE(board.Specials().Bar(), kBoardTuning.POWERUP_BAR_MAX);
        ASSERT_GE(board.Score().Series(), 0);
        ASSERT_LE(board.Score().Series(), kBoardTuning.SERIES_MAX);
        player.BeforeFrame();
        sandbox.Step();
        ASSERT_TRUE(fault.empty()) << fault << " after refill " << refills;
    }
    EXPECT_EQ(sandbox.root(), nullptr) << "the game scene is still there after " << frames << " frames";
    EXPECT_EQ(sandbox.windows->endWindows.size(), 1u)
        << (splashWithBoosters ? "after a final splash with boosters left" : "");
    int completed = 0;
    for (const ActionData& a : sandbox.services.connection->queued)
        completed += a.action == Constants::ACTION_GAME_COMPLETED;
    EXPECT_EQ(completed, 1);
    ASSERT_FALSE(sandbox.windows->endWindows.empty());
    EXPECT_EQ(sandbox.windows->endWindows.back().score, lastScore);
    EXPECT_GT(player.groupTaps(), 20);
    EXPECT_GT(refills, 20);
    if (c.extraTime) {
        EXPECT_EQ(sandbox.windows->outOfTurns.size(), 1u) << "the offer comes once; after the extra time the game ends";
        EXPECT_EQ(buysTime.bought, 1);
        EXPECT_GT(player.groupTaps(), tapsAtOffer) << "no group was tapped in the extra time";
        EXPECT_GE(frames, 64 * (60 + Constants::ADDITIONAL_GAME_TIME)) << "the game did not run into its extra time";
    }
}

INSTANTIATE_TEST_SUITE_P(DailyLevels, BoardSoak, ::testing::ValuesIn(Cases()));

// One frame of a game as numbers: the board's counters and clock, each cell's record
// and where its piece stands, in the rules and in the scene, folded bit for bit.
class Digest {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 1469598103934665603ull;
};

std::uint64_t FrameDigest(const GameBoard& board) {
    Digest d;
    d.Add(board.Score().Points());
    d.Add(board.Clock().TimeLeft());
    d.Add(board.Score().Series());
    d.Add(board.Specials().Bar());
    d.Add(static_cast<int>(board.CurrentState()));
    d.Add(board.Specials().CurrentBooster());
    d.Add(board.Stats().boosterBombs + 8 * board.Stats().boosterRockets + 64 * board.Stats().boosterVRockets);
    d.Add(board.Stats().numPowerups);
    for (const auto& e : board.Specials().Queue()) d.Add(e.timeLeft);
    for (int y = 0; y < board.Grid().Height(); ++y)
        for (int x = 0; x < board.Grid().Width(); ++x) {
            const auto& record = board.GetMainTile(x, y);
            if (!record) continue;
            d.Add(record->Param());
            d.Add(static_cast<int>(record->Type()));
            if (const auto& piece = record->Object()) {
                d.Add(piece->Id());
                d.Add(piece->PowerupId());
                d.Add(piece->IsStatic());
                d.Add(piece->SceneX());
                d.Add(piece->SceneY());
                if (const GameObject* o = piece->BoardObj()) d.Add(o->transform().position());
            }
        }
    return d.value();
}

struct Specials {
    int boosters = 0, powerups = 0;  // fired in a trace
};

// The digests of the first `frames` frames of a game on a level.
// `realSecondsPerFrame`: wall-clock time that passes besides each frame's own (a slow
// window), which only the sound pacing reads. With `specials`, every booster kind and
// power-up is in play and the player taps them.
std::vector<std::uint64_t> Trace(int level, std::uint32_t engineSeed, std::uint32_t playerSeed, int frames,
                                 double realSecondsPerFrame = 0, bool specials = false, Specials* fired = nullptr) {
    test::BoardSandbox sandbox;
    test::ScriptedPlayer::Options options;
    if (specials) {
        sandbox.tutorials->active = {Constants::TUTORIAL_BOOSTERS, Constants::TUTORIAL_BOOSTERS2,
                                     Constants::TUTORIAL_BOOSTERS3};
        NormalBoardInit::POWERUPS = {1, 2, 3, 4, 5};
        options.specialTapChance = 0.5f;
    }
    sandbox.StartGame(level, false, engineSeed);
    test::ScriptedPlayer player(sandbox, playerSeed, options);
    std::vector<std::uint64_t> trace;
    for (int i = 0; i < frames && sandbox.root(); ++i) {
        player.BeforeFrame();
        sandbox.world().AdvanceRealTime(realSecondsPerFrame * (i % 3));
        sandbox.Step();
        if (sandbox.root()) trace.push_back(FrameDigest(sandbox.board()));
    }
    if (fired && sandbox.root()) {
        const auto& stats = sandbox.board().Stats();
        fired->boosters = stats.boosterBombs + stats.boosterRockets + stats.boosterVRockets;
        fired->powerups = stats.numPowerups;
    }
    return trace;
}

TEST(BoardRepeat, ASeededGameAtAFixedFrameTimePlaysTheSameToTheBit) {
    constexpr int kFrames = 64 * 25;  // the opening and 20 s of play
    const std::vector<std::uint64_t> first = Trace(20015, 5, 77, kFrames);
    const std::vector<std::uint64_t> again = Trace(20015, 5, 77, kFrames);
    ASSERT_EQ(first.size(), static_cast<size_t>(kFrames));
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(again[i], first[i]) << "the games part at frame " << i;

    // Real time passing unevenly (the window) paces the falling sound otherwise, but the
    // game deals and plays the same.
    const std::vector<std::uint64_t> slow = Trace(20015, 5, 77, kFrames, 0.05);
    ASSERT_EQ(slow.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(slow[i], first[i]) << "real time changed frame " << i;

    // Another seed for the engine's generator deals another board.
    const std::vector<std::uint64_t> other = Trace(20015, 6, 77, 64);
    ASSERT_FALSE(other.empty());
    EXPECT_NE(other.back(), first[other.size() - 1]);
}

TEST(BoardRepeat, ASeededGameWithBoostersAndPowerupsFiringPlaysTheSameToTheBit) {
    constexpr int kFrames = 64 * 45;  // the opening and 40 s of play
    Specials fired;
    const std::vector<std::uint64_t> first = Trace(20007, 9, 31, kFrames, 0, true, &fired);
    const std::vector<std::uint64_t> again = Trace(20007, 9, 31, kFrames, 0.05, true);
    ASSERT_EQ(first.size(), static_cast<size_t>(kFrames));
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(again[i], first[i]) << "the games part at frame " << i << " (the second with a slow window)";
    EXPECT_GT(fired.boosters, 0) << "the trace must hold fired boosters to show anything";
    EXPECT_GT(fired.powerups, 0) << "and fired power-ups";
}

}  // namespace
}  // namespace mz
