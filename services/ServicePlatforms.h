#pragma once
// The outside services one machine has, each as a maker of its SDK from the deployment's
// ids and keys; an empty maker means the machine has no such service (the desktop has
// none of them). InstallServices hands each maker its keys from the deployment settings:
// a service whose key is empty is not made at all, as if the machine lacked it, and one
// log line names the key (never a value).
//
//   social network   FACEBOOK_APP_ID                        (the life item: FACEBOOK_LIFE_ID)
//   ad network       ADS_APP_KEY
//   push service     GCM_SENDER_ID                          (the Google build; the Amazon
//                                                            build's needs no id)
//   games service    GOOGLE_PLAY_SERVICES_CLIENT_ID, GAMES_ACHIEVEMENT_IDS,
//                    GAMES_LEADERBOARD_IDS                  (the Google build; the Amazon
//                                                            build's ids are the game's keys)
//   support desk     SUPPORT_API_KEY, SUPPORT_DOMAIN, SUPPORT_APP_ID; without a desk the
//                    support page SUPPORT_URL, opened in the desktop's browser

#include <functional>
#include <memory>
#include <string>

namespace mz {

class IAdNetwork;
class IGamesPlatform;
class IPushPlatform;
class ISocialNetwork;
class ISupportService;

struct ServicePlatforms {
    std::function<std::shared_ptr<ISocialNetwork>(const std::string& appId)> social;
    std::function<std::shared_ptr<IAdNetwork>(const std::string& appKey)> ads;
    // The push service of the store build; the Google build's registers under the sender
    // id InstallServices passes on.
    std::function<std::shared_ptr<IPushPlatform>()> push;
    std::function<std::shared_ptr<IGamesPlatform>(const std::string& clientId)> games;
    std::function<std::shared_ptr<ISupportService>(const std::string& apiKey, const std::string& domain,
                                                   const std::string& appId)>
        supportDesk;

    // This machine's: none of them.
    static ServicePlatforms Desktop() { return {}; }
};

}  // namespace mz
