#include "services/ServicesComponents.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "data/BuildInfo.h"
#include "data/Config.h"
#include "data/Constants.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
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
#include "services/SocialWidgets.h"
#include "services/SupportPage.h"

namespace mz {
namespace {

// The analytics hook over the manager (made on first use).
class Analytics : public IAnalyticsService {
public:
    // Asking for the instance is enough to create the manager, so the result is ignored.
    void EnsureStarted() override { AnalyticsManager::Instance(); }
    // Without a manager the event is dropped.
    void SendEventImpl(std::string_view name, Parameters parameters) override {
        if (AnalyticsManager* manager = AnalyticsManager::Instance())
            manager->sendEventImpl(name, std::move(parameters));
    }
};

// No ad network on this machine (or none with a key): nothing is ever cached, so
// nothing is shown.
class NoAdNetwork : public IAdNetwork {
public:
    // The listener is not kept, so no ad callback ever comes from this class.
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
    // The network is looked up on each call instead of being held here, so this object has no
    // pointer that could go stale.
    void InitSdk() override { InitFacebookScript::Network().Initialise(); }
    bool IsAvailable() override { return InitFacebookScript::Network().IsAvailable(); }
    bool IsFacebookEnabled() override { return InitFacebookScript::IsFacebookEnabled(); }
    void InviteFriends() override { InitFacebookScript::InviteFriends(); }
};

using SettingsSource = std::function<const Config::Settings&()>;
// Declared early because the InstallServices overloads call it before its definition, which sits
// in the second unnamed namespace block of this same translation unit.
void Install(const SettingsSource& source, const ServicePlatforms& platforms, bool amazonBuild);

// Whether every key of a service is set; the first empty one is logged by name.
bool KeysSet(std::string_view service, std::initializer_list<std::pair<std::string_view, const std::string&>> keys) {
    // Keys are tested in the order given and the loop stops at the first empty one. With both
    // games id lists empty but the client id set, only GAMES_ACHIEVEMENT_IDS is logged. The pairs
    // refer to the caller's strings, which must live through the call.
    for (const auto& [name, value] : keys) {
        if (value.empty()) {
            Log::Info("services: " + std::string(name) + " is empty: " + std::string(service) + " is off");
            return false;
        }
    }
    return true;
}

// Starts out null and is returned by reference, so Install can assign to it and PollServices can
// test it even before any install.
std::shared_ptr<DesktopNotifications>& notifications() {
    static std::shared_ptr<DesktopNotifications> installed;
    return installed;
}

}  // namespace

// AchievementsMgr, AdsMgr and PushRegistration are absent from this list because Install
// constructs them directly and hands them to the hooks.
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
    MZ_REGISTER_COMPONENT(registry, FacebookConnectDialog);
    MZ_REGISTER_COMPONENT(registry, OfferFacebookConnectWindow);
    MZ_REGISTER_COMPONENT(registry, OfferFacebookConnect2Window);
    MZ_REGISTER_COMPONENT(registry, FacebookFriendItemFake);
    MZ_REGISTER_COMPONENT(registry, ConnectFacebookButton);
    MZ_REGISTER_COMPONENT(registry, FacebookFriendItemInviteScript);
    MZ_REGISTER_COMPONENT(registry, FacebookFriendsDesktopScript);
    MZ_REGISTER_COMPONENT(registry, FacebookFriendsMobileScript);
}

// With Desktop() every maker is empty, so Install skips each settings block, and the only value
// left to read is SUPPORT_URL, when the support page asks for it.
void InstallServices() {
    // The settings are read once a service needs them: the start-up installs the services
    // before it knows the data directory, whose override counts.
    Install([]() -> const Config::Settings& { return Config::Current(); }, ServicePlatforms::Desktop(),
            BuildInfo::ANDROID_VERSION == Constants::ANDROID_VERSION_AMAZON);
}

void InstallServices(Config::Settings settings, const ServicePlatforms& platforms, bool amazonBuild) {
    // The settings go into shared ownership because the support page keeps a copy of the source
    // function after this call returns; the captured pointer keeps the returned reference valid.
    auto held = std::make_shared<const Config::Settings>(std::move(settings));
    Install([held]() -> const Config::Settings& { return *held; }, platforms, amazonBuild);
}

namespace {

void Install(const SettingsSource& source, const ServicePlatforms& platforms, bool amazonBuild) {
    ServiceHooks::SetAnalytics(std::make_shared<Analytics>());
#ifndef __EMSCRIPTEN__
    // One object serves two users: NotificationMgr hands it the plan, and PollServices drives it
    // through the holder. In the web build the holder stays null.
    notifications() = std::make_shared<DesktopNotifications>();
    NotificationMgr::SetDevice(notifications());
#endif
    ServiceHooks::SetNative(std::make_shared<DesktopNativeUtils>());

    // Each outside service the machine has, made only when its keys are set.
    // Only a service the machine has reads its keys.
    std::shared_ptr<ISocialNetwork> social;
    if (platforms.social) {
        const Config::Settings& settings = source();
        if (KeysSet("the social network", {{"FACEBOOK_APP_ID", settings.FACEBOOK_APP_ID}}))
            social = platforms.social(settings.FACEBOOK_APP_ID);
        // The life item's id is set even when the app id is empty and no network was made.
        InitFacebookScript::LIFE_ID = settings.FACEBOOK_LIFE_ID;
        if (settings.FACEBOOK_LIFE_ID.empty())
            Log::Info("services: FACEBOOK_LIFE_ID is empty: the game has no life item on the social network");
    }
    // The pointer is null here when the machine has no maker or the app id is empty.
    InitFacebookScript::SetNetwork(social);
    ServiceHooks::SetSocial(std::make_shared<Social>());

    // At most one of the two managers is made: circle for the Amazon build, gps for the other. The
    // mappings are filled only along with gps.
    std::shared_ptr<GPSMgr> gps;
    std::shared_ptr<GameCircleMgr> circle;
    AchievementsMgr::Mapping achievements, leaderboards;
    if (platforms.games) {
        const Config::Settings& settings = source();
        if (amazonBuild) {
            // The Amazon maker gets an empty client id and no key is checked. A maker may still
            // return null, and then circle stays null.
            if (auto platform = platforms.games(std::string())) circle = std::make_shared<GameCircleMgr>(platform);
        } else if (KeysSet("the games service",
                           {{"GOOGLE_PLAY_SERVICES_CLIENT_ID", settings.GOOGLE_PLAY_SERVICES_CLIENT_ID},
                            {"GAMES_ACHIEVEMENT_IDS", settings.GAMES_ACHIEVEMENT_IDS},
                            {"GAMES_LEADERBOARD_IDS", settings.GAMES_LEADERBOARD_IDS}})) {
            if (auto platform = platforms.games(settings.GOOGLE_PLAY_SERVICES_CLIENT_ID)) {
                gps = std::make_shared<GPSMgr>(platform);
                achievements = AchievementsMgr::ParseMapping(settings.GAMES_ACHIEVEMENT_IDS);
                leaderboards = AchievementsMgr::ParseMapping(settings.GAMES_LEADERBOARD_IDS);
            }
        }
    }
    // Without the build's manager the router drops every report.
    ServiceHooks::SetGames(std::make_shared<AchievementsMgr>(amazonBuild, std::move(gps), std::move(circle),
                                                             std::move(achievements), std::move(leaderboards)));

    std::shared_ptr<IAdNetwork> ads;
    // The maker is tested first, so a machine without ads never reads the settings here.
    if (platforms.ads && KeysSet("the ad network", {{"ADS_APP_KEY", source().ADS_APP_KEY}}))
        ads = platforms.ads(source().ADS_APP_KEY);
    // AdsMgr is given a network object even when the maker is missing, the key is empty or the
    // maker returned null.
    GuiHooks::SetAds(std::make_shared<AdsMgr>(ads ? ads : std::make_shared<NoAdNetwork>()));

    // The Amazon build's push service needs no id; the Google build's registers under the
    // sender id. Without a push service the hub's start registers nothing.
    std::shared_ptr<IPushPlatform> push;
    std::string senderId;
    if (platforms.push) {
        // Copied because the string is moved into PushRegistration below. The Amazon build passes
        // it along too, though its registration path does not use it.
        senderId = source().GCM_SENDER_ID;
        if (amazonBuild || KeysSet("push registration", {{"GCM_SENDER_ID", senderId}})) push = platforms.push();
    }
    // Made even with a null platform, in which case StartRegistration returns at once. It has to
    // come from make_shared, since the Amazon poll relies on weak_from_this.
    GuiHooks::SetPush(std::make_shared<PushRegistration>(std::move(push), amazonBuild, std::move(senderId)));

    std::shared_ptr<ISupportService> support;
    if (platforms.supportDesk) {
        const Config::Settings& settings = source();
        // All three keys are needed: with SUPPORT_DOMAIN alone empty, no desk is made and the
        // support page below takes over, as it does when the maker returns null.
        if (KeysSet("the support desk", {{"SUPPORT_API_KEY", settings.SUPPORT_API_KEY},
                                         {"SUPPORT_DOMAIN", settings.SUPPORT_DOMAIN},
                                         {"SUPPORT_APP_ID", settings.SUPPORT_APP_ID}}))
            support = platforms.supportDesk(settings.SUPPORT_API_KEY, settings.SUPPORT_DOMAIN, settings.SUPPORT_APP_ID);
    }
    // No desk: the support page, when the deployment names one (else no feedback buttons),
    // read when first asked.
    if (!support) support = std::make_shared<SupportPage>([source] { return source().SUPPORT_URL; });
    GuiHooks::SetSupport(std::move(support));
}

}  // namespace

// Does nothing before the first install or in the web build, where the holder is null.
void PollServices() {
    if (notifications()) notifications()->Poll();
}

}  // namespace mz
