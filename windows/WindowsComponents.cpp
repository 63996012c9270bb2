/*
 * Connects the game windows to the engine and the board in two independent start-up steps. One
 * hands the script types to a component registry the caller supplies, so they can be created from
 * data. The other swaps the object behind the board's window hook for one that wraps the previous
 * holder. GameWindows goes only through the hook and is not registered as a component.
 */
#include "windows/WindowsComponents.h"

#include <memory>

#include "board/BoardHooks.h"
#include "engine/ComponentRegistry.h"
#include "windows/CelebrationParticleSystem.h"
#include "windows/ChallengeItem.h"
#include "windows/DeveloperWindowOpener.h"
#include "windows/GameEndedWindow.h"
#include "windows/GameWindows.h"
#include "windows/LevelUpWindow.h"
#include "windows/LivesWindow.h"
#include "windows/ObjectShake.h"
#include "windows/OutOfTurnsWindow.h"
#include "windows/RaysRotationScript.h"
#include "windows/RewardContScript.h"
#include "windows/StartGamePowerup.h"
#include "windows/StartGameWindow.h"
#include "windows/TournamentItem.h"
#include "windows/TournamentRewardsWindow.h"
#include "windows/TournamentsStarterWindow.h"
#include "windows/TournamentsWindow.h"
#include "windows/WheelWindow.h"

namespace mz {

// Call this before loading scene data that names one of these types. A new script type needs its
// declaration included above as well as its own line here.
void RegisterWindowsComponents(ComponentRegistry& registry) {
    // Each window's scripts register here, one line per type.
    MZ_REGISTER_COMPONENT(registry, CelebrationParticleSystem);
    MZ_REGISTER_COMPONENT(registry, DeveloperWindowOpener);
    MZ_REGISTER_COMPONENT(registry, GameEndedWindow);
    MZ_REGISTER_COMPONENT(registry, LevelUpWindow);
    MZ_REGISTER_COMPONENT(registry, LivesWindow);
    MZ_REGISTER_COMPONENT(registry, ObjectShake);
    MZ_REGISTER_COMPONENT(registry, OutOfTurnsWindow);
    MZ_REGISTER_COMPONENT(registry, RaysRotationScript);
    MZ_REGISTER_COMPONENT(registry, RewardContScript);
    MZ_REGISTER_COMPONENT(registry, StartGamePowerup);
    MZ_REGISTER_COMPONENT(registry, StartGameWindow);
    MZ_REGISTER_COMPONENT(registry, TournamentsWindow);
    MZ_REGISTER_COMPONENT(registry, TournamentItem);
    // This type has no header of its own in the list above; its declaration arrives through one of
    // the headers included there.
    MZ_REGISTER_COMPONENT(registry, TournamentItemMore);
    MZ_REGISTER_COMPONENT(registry, TournamentRewardsWindow);
    MZ_REGISTER_COMPONENT(registry, TeamBattleRewardsWindow);
    MZ_REGISTER_COMPONENT(registry, TournamentsStarterWindow);
    MZ_REGISTER_COMPONENT(registry, ChallengeItem);
    MZ_REGISTER_COMPONENT(registry, ChallengeFinishedWindow);
    MZ_REGISTER_COMPONENT(registry, ChallengeFinishedPlayerScript);
    MZ_REGISTER_COMPONENT(registry, FacebookFriendItem);
    MZ_REGISTER_COMPONENT(registry, WheelWindow);
    MZ_REGISTER_COMPONENT(registry, WheelButton);
    MZ_REGISTER_COMPONENT(registry, WheelLight);
    MZ_REGISTER_COMPONENT(registry, WheelItemScript);
}

// Order matters: the framework's windows must already be in the hook, since whatever it holds at
// this moment is what gets wrapped. A second call would wrap the first call's GameWindows in
// another one.
void InstallWindowsServices() {
    // Over the window framework's: the end and out-of-time windows are ours, the pause
    // dialog and the menu calls stay with it.
    std::shared_ptr<IGameWindows> framework = BoardHooks::SetWindows(nullptr);
    // The hook was set to null to take the old object out, so this line must follow before the
    // board uses it. The move passes on this function's share of ownership.
    BoardHooks::SetWindows(std::make_shared<GameWindows>(std::move(framework)));
}

}  // namespace mz
