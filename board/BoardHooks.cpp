#include "board/BoardHooks.h"

#include <memory>
#include <utility>

#include "board/BoardEvent.h"
#include "board/NormalBoardInit.h"
#include "data/ActionData.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/ServiceHooks.h"
#include "data/ServiceSlot.h"
#include "data/TeamBattleData.h"
#include "engine/Log.h"
#include "foundation/EventManager.h"
#include "foundation/Sprintf.h"
#include "foundation/WindowEvent.h"

namespace mz {
namespace {

// A function-local static, built on first use, so no other static's initialisation order matters.
// It is empty until a result is stored and after ForgetDesktopResult.
std::optional<GameBoard::GameResult>& lastResult() {
    static std::optional<GameBoard::GameResult> result;
    return result;
}

class DesktopWindows : public IGameWindows {
public:
    void ShowGameEndWindow(const GameBoard::GameResult& result) override {
        Log::Info(Sprintf::s("Game over on level %d: score %d + bonus %d = %d, %d coins, %d XP", result.levelId,
                             result.score, result.scoreBonus, result.sumScore, result.coins, result.xp));
        // Copied before ReturnToMenu asks for the game scene to be destroyed, so the stored result
        // does not depend on the caller's object.
        lastResult() = result;
        // As the results window does when it opens: the game goes to the server at once.
        ActionData action;
        action.action = Constants::ACTION_GAME_COMPLETED;
        action.intParam1 = result.gameType;
        // With UPDATE_SCORE_SERVER off the action is still queued, but it carries a score of 0.
        action.intParam2 = NormalBoardInit::UPDATE_SCORE_SERVER ? result.sumScore : 0;
        action.stringParam1 = result.dailyTournamentId;
        const auto& team = GameManager::Instance().TeamBattle();
        // Empty when there is no team battle or it has no date.
        action.stringParam2 = team && team->date ? *team->date : std::string();
        action.stringParam3 = result.challengeId;
        ServiceHooks::Connection().QueueAction(std::move(action));
        ReturnToMenu();
    }

    void ShowOutOfTurns(std::shared_ptr<const GameBoard::GameResult> result) override {
        // No offer to show: it passes as when its countdown runs out.
        if (!result) return;
        // Either condition is enough: one booster left with an empty bar still leads to the final
        // splash, and so does a bar exactly at the threshold with no boosters.
        if (result->boosters > 0 || result->boosterBar >= Constants::FINAL_SPLASH_FROM_BOOSTER_BAR) {
            if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(BoardEvent("FinalSplash"));
            return;
        }
        ReturnToMenu();
        BoardHooks::Windows().ShowGameEndWindow(*result);
    }

    void ShowGamePaused() override {
        // No dialog to wait for: the game goes on at once.
        if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(BoardEvent("GameResumed"));
    }

    void HideMenuUI(bool animate) override {
        if (EventManager* bus = EventManager::Instance()) {
            bus->QueueEvent(WindowEvent("LivesCoinsBar", "Hide", animate));
            bus->QueueEvent(WindowEvent("MainBottomBar", "Hide", animate));
        }
    }

    void HideTournaments(bool animate) override {
        if (EventManager* bus = EventManager::Instance()) {
            bus->TriggerEvent(WindowEvent("Tournaments", "Hide", animate));
            // The starter is told not to animate, whatever `animate` says.
            bus->TriggerEvent(WindowEvent("TournamentsStarter", "Hide", false));
        }
    }

private:
    static void ReturnToMenu() {
        GameUtils::SetGameActive(false);
        if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(WindowEvent("NormalGame", "Destroy"));
    }
};

class DesktopTutorials : public IBoardTutorials {
public:
    bool IsTutorialActive(int) override { return false; }
    bool TutorialsPreventMatching() override { return false; }
    void OnGameInit(GameBoard&) override {}
    void OnGameMatch(GameBoard&) override {}
};

ServiceSlot<IGameWindows, DesktopWindows>& windows() {
    static ServiceSlot<IGameWindows, DesktopWindows> slot;
    return slot;
}
ServiceSlot<IBoardTutorials, DesktopTutorials>& tutorials() {
    static ServiceSlot<IBoardTutorials, DesktopTutorials> slot;
    return slot;
}

}  // namespace

IGameWindows& BoardHooks::Windows() {
    return windows().Get();
}
IBoardTutorials& BoardHooks::Tutorials() {
    return tutorials().Get();
}
std::shared_ptr<IGameWindows> BoardHooks::SetWindows(std::shared_ptr<IGameWindows> service) {
    return windows().Set(std::move(service));
}
std::shared_ptr<IBoardTutorials> BoardHooks::SetTutorials(std::shared_ptr<IBoardTutorials> service) {
    return tutorials().Set(std::move(service));
}
const std::optional<GameBoard::GameResult>& BoardHooks::LastDesktopResult() {
    return lastResult();
}
void BoardHooks::ForgetDesktopResult() {
    lastResult().reset();
}

}  // namespace mz
