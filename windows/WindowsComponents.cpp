#include "windows/WindowsComponents.h"

#include <memory>

#include "board/BoardHooks.h"
#include "engine/ComponentRegistry.h"
#include "windows/CelebrationParticleSystem.h"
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

namespace mz {

void RegisterWindowsComponents(ComponentRegistry& registry) {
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
}

void InstallWindowsServices() {
    // Over the window framework's: the end and out-of-time windows are ours, the pause
    // dialog and the menu calls stay with it.
    std::shared_ptr<IGameWindows> framework = BoardHooks::SetWindows(nullptr);
    BoardHooks::SetWindows(std::make_shared<GameWindows>(std::move(framework)));
}

}  // namespace mz
