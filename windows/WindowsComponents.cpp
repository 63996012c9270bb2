#include "windows/WindowsComponents.h"

#include "engine/ComponentRegistry.h"
#include "windows/ChallengeItem.h"
#include "windows/HubRewards.h"
#include "windows/HubShake.h"
#include "windows/TournamentItem.h"
#include "windows/TournamentRewardsWindow.h"
#include "windows/TournamentsStarterWindow.h"
#include "windows/TournamentsWindow.h"
#include "windows/WheelWindow.h"

namespace mz {

void RegisterWindowsComponents(ComponentRegistry& registry) {
    // Each window's scripts register here, one line per type.
    MZ_REGISTER_COMPONENT(registry, TournamentsWindow);
    MZ_REGISTER_COMPONENT(registry, TournamentItem);
    MZ_REGISTER_COMPONENT(registry, TournamentItemMore);
    MZ_REGISTER_COMPONENT(registry, TournamentRewardsWindow);
    MZ_REGISTER_COMPONENT(registry, TeamBattleRewardsWindow);
    MZ_REGISTER_COMPONENT(registry, TournamentsStarterWindow);
    MZ_REGISTER_COMPONENT(registry, ChallengeItem);
    MZ_REGISTER_COMPONENT(registry, ChallengeFinishedWindow);
    MZ_REGISTER_COMPONENT(registry, ChallengeFinishedPlayerScript);
    MZ_REGISTER_COMPONENT(registry, FacebookFriendItem);
    MZ_REGISTER_COMPONENT(registry, HubRewardCont);
    MZ_REGISTER_COMPONENT(registry, HubShake);
    MZ_REGISTER_COMPONENT(registry, WheelWindow);
    MZ_REGISTER_COMPONENT(registry, WheelButton);
    MZ_REGISTER_COMPONENT(registry, WheelLight);
    MZ_REGISTER_COMPONENT(registry, WheelItemScript);
}

void InstallWindowsServices() {}

}  // namespace mz
