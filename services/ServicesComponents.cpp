#include "services/ServicesComponents.h"

#include <memory>
#include <utility>

#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "gui/GuiHooks.h"
#include "services/AchievementsMgr.h"
#include "services/AdNetwork.h"
#include "services/AdsMgr.h"
#include "services/AnalyticsManager.h"
#include "services/AndroidNativeManager.h"
#include "services/BrowserManager.h"
#include "services/CaptureMovie.h"
#include "services/DesktopNativeUtils.h"
#include "services/DesktopNotifications.h"
#include "services/Framerate.h"
#include "services/InitBrowserScript.h"
#include "services/InitFacebookScript.h"
#include "services/MultipleScreenshots.h"
#include "services/NotificationMgr.h"
#include "services/PreloadLoading.h"
#include "services/PushRegistration.h"
#include "services/SupportPage.h"

namespace mz {
namespace {

// The analytics hook over the manager (made on first use).
class Analytics : public IAnalyticsService {
public:
    void EnsureStarted() override { AnalyticsManager::Instance(); }
    void SendEventImpl(std::string_view name, Parameters parameters) override {
        if (AnalyticsManager* manager = AnalyticsManager::Instance())
            manager->sendEventImpl(name, std::move(parameters));
    }
};

// No ad network serves the desktop: nothing is ever cached, so nothing is shown.
class DesktopAdNetwork : public IAdNetwork {
public:
    void SetListener(Listener*) override {}
    void SetCustomUserId(const std::string&) override {}
    void CacheInterstitial() override {}
    bool HasInterstitial() override { return false; }
    void ShowInterstitial() override {}
    void CacheRewardedVideo() override {}
    bool HasRewardedVideo() override { return false; }
    void ShowRewardedVideo() override {}
};

// The social network's hook over the social login and the installed network.
class Social : public ISocialService {
public:
    void InitSdk() override { InitFacebookScript::Network().Initialise(); }
    bool IsAvailable() override { return InitFacebookScript::Network().IsAvailable(); }
    bool IsFacebookEnabled() override { return InitFacebookScript::IsFacebookEnabled(); }
    void InviteFriends() override { InitFacebookScript::InviteFriends(); }
};

std::shared_ptr<DesktopNotifications>& notifications() {
    static std::shared_ptr<DesktopNotifications> installed;
    return installed;
}

}  // namespace

void RegisterServicesComponents(ComponentRegistry& registry) {
    MZ_REGISTER_COMPONENT(registry, MultipleScreenshots);
    MZ_REGISTER_COMPONENT(registry, CaptureMovie);
    MZ_REGISTER_COMPONENT(registry, Framerate);
    MZ_REGISTER_COMPONENT(registry, BrowserManager);
    MZ_REGISTER_COMPONENT(registry, InitBrowserScript);
    MZ_REGISTER_COMPONENT(registry, PreloadLoading);
    MZ_REGISTER_COMPONENT(registry, AnalyticsManager);
    MZ_REGISTER_COMPONENT(registry, AndroidNativeManager);
    MZ_REGISTER_COMPONENT(registry, InitFacebookScript);
    MZ_REGISTER_COMPONENT(registry, NotificationMgr);
}

void InstallServices() {
    ServiceHooks::SetAnalytics(std::make_shared<Analytics>());
#ifndef __EMSCRIPTEN__
    notifications() = std::make_shared<DesktopNotifications>();
    NotificationMgr::SetDevice(notifications());
#endif
    ServiceHooks::SetSocial(std::make_shared<Social>());
    ServiceHooks::SetNative(std::make_shared<DesktopNativeUtils>());
    // No games service serves the desktop: the router has no manager, reports are dropped
    // (a build with one maps the keys by Config::GAMES_ACHIEVEMENT_IDS and ..._LEADERBOARD_IDS).
    ServiceHooks::SetGames(
        std::make_shared<AchievementsMgr>(BuildInfo::ANDROID_VERSION == Constants::ANDROID_VERSION_AMAZON, nullptr,
                                          nullptr, AchievementsMgr::Mapping{}, AchievementsMgr::Mapping{}));
    GuiHooks::SetAds(std::make_shared<AdsMgr>(std::make_shared<DesktopAdNetwork>()));
    // No push service serves the desktop: the hub's start registers nothing.
    GuiHooks::SetPush(std::make_shared<PushRegistration>(nullptr, false, std::string()));
    GuiHooks::SetSupport(std::make_shared<SupportPage>());
}

void PollServices() {
    if (notifications()) notifications()->Poll();
}

}  // namespace mz
