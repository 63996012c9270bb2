#pragma once
// What differs between deployments: the game server's address, the store package id,
// the social network's picture host and the ids and keys of the platform services.
//
// None of it is compiled in. The packaged settings file (assets/settings/deployment.json)
// holds the shipped values; a deployment.json in the data directory may replace
// individual fields. Values are read on the first use of any accessor and stay fixed
// for the process. Without the packaged file every setting is empty and a warning says so.
//
// Settings file: one JSON object; each member is optional and holds a string (ids may
// also be written as whole numbers):
//   APP_URL, APP_URL_DEBUG    server base URLs of release and debug builds; endpoint
//                             names are appended directly, so no query or fragment, and
//                             a missing final "/" is added
//   CDN_URL, FB_CANVAS_URL    other addresses
//   STORE_URL_GOOGLE, STORE_URL_AMAZON
//                             the app's store page on each store, up to its package
//                             query key: the escaped package id is appended
//   FACEBOOK_IMAGE_HOST       host[:port] of the public profile-picture endpoint
//   PACKAGE_NAME, GCM_SENDER_ID, FB_CANVAS_NAME, GOOGLE_PLAY_SERVICES_CLIENT_ID,
//   ITUNES_APP_ID, CROSS_PROMOTION_APP_KEY, INSTALL_ATTRIBUTION_DEV_KEY
//   SUPPORT_URL               the customer-support page (an address)
//   SUPPORT_API_KEY, SUPPORT_DOMAIN, SUPPORT_APP_ID, FACEBOOK_APP_ID, FACEBOOK_LIFE_ID,
//   ADS_APP_KEY               the outside services' ids and keys
//   GAMES_ACHIEVEMENT_IDS, GAMES_LEADERBOARD_IDS
//                             the games service's ids of the game's own keys, as
//                             "key=id" pairs separated by commas
// An empty id or key turns its service off (services/ServicePlatforms.h names which key
// each outside service needs). Values are logged by name only. FB_CANVAS_URL,
// FB_CANVAS_NAME, CDN_URL, ITUNES_APP_ID, CROSS_PROMOTION_APP_KEY and
// INSTALL_ATTRIBUTION_DEV_KEY are kept for deployments that name them; nothing reads
// them, the game has no service of theirs.
// Every address follows one rule: https, or plain http to a loopback host (localhost,
// 127.0.0.0/8, [::1]: a test server on this machine), and never credentials in it.
// A member that is invalid is logged by name (never by value) and ignored, so the
// field keeps the value it had before that file.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mz {

class Config {
public:
    Config() = delete;

    // The social login's read permissions, in this order.
    static constexpr std::array<std::string_view, 2> FACEBOOK_PERMISSIONS_READ{"user_friends", "email"};
    // Never set.
    static inline const std::optional<std::vector<std::string>> FACEBOOK_PERMISSIONS_PUBLISH{};
    static constexpr int LANGUAGE = 0;

    // Reads the settings now if nothing has yet. Start-up calls it once the data
    // directory is known, so the override there is the one that counts.
    static void Load() { Current(); }

    // Base URL of the game server, ending in "/" (the development server's in a debug
    // build); empty when the deployment names none, and then nothing may be sent.
    static const std::string& APP_URL();
    // Profile-picture URL with one "%s" for the social-network user id; empty without a host.
    static const std::string& FACEBOOK_IMAGE_URL();
    static const std::string& PACKAGE_NAME();   // store package id, reverse-domain form
    static const std::string& GCM_SENDER_ID();  // push sender id (decimal project number)
    static const std::string& FB_CANVAS_URL();
    static const std::string& FB_CANVAS_NAME();
    static const std::string& CDN_URL();
    // The store page address of each store build, waiting for the package id at its end.
    static const std::string& STORE_URL_GOOGLE();
    static const std::string& STORE_URL_AMAZON();
    static const std::string& GOOGLE_PLAY_SERVICES_CLIENT_ID();
    static const std::string& ITUNES_APP_ID();
    static const std::string& CROSS_PROMOTION_APP_KEY();
    static const std::string& INSTALL_ATTRIBUTION_DEV_KEY();
    static const std::string& SUPPORT_URL();
    static const std::string& SUPPORT_API_KEY();
    static const std::string& SUPPORT_DOMAIN();
    static const std::string& SUPPORT_APP_ID();
    static const std::string& FACEBOOK_APP_ID();
    static const std::string& FACEBOOK_LIFE_ID();
    static const std::string& ADS_APP_KEY();
    static const std::string& GAMES_ACHIEVEMENT_IDS();
    static const std::string& GAMES_LEADERBOARD_IDS();

    // Packaged settings, below the assets folder.
    static constexpr std::string_view SETTINGS_ASSET = "settings/deployment.json";
    // Per-deployment overrides, in the data directory.
    static constexpr std::string_view OVERRIDE_FILE = "deployment.json";
    // Path and query of the picture URL; the host comes from the settings.
    static constexpr std::string_view FACEBOOK_IMAGE_PATH = "/%s/picture?type=square";

    struct Settings {
        std::string APP_URL;
        std::string FACEBOOK_IMAGE_URL;
        std::string PACKAGE_NAME;
        std::string GCM_SENDER_ID;
        std::string FB_CANVAS_URL;
        std::string FB_CANVAS_NAME;
        std::string CDN_URL;
        std::string STORE_URL_GOOGLE;
        std::string STORE_URL_AMAZON;
        std::string GOOGLE_PLAY_SERVICES_CLIENT_ID;
        std::string ITUNES_APP_ID;
        std::string CROSS_PROMOTION_APP_KEY;
        std::string INSTALL_ATTRIBUTION_DEV_KEY;
        std::string SUPPORT_URL;
        std::string SUPPORT_API_KEY;
        std::string SUPPORT_DOMAIN;
        std::string SUPPORT_APP_ID;
        std::string FACEBOOK_APP_ID;
        std::string FACEBOOK_LIFE_ID;
        std::string ADS_APP_KEY;
        std::string GAMES_ACHIEVEMENT_IDS;
        std::string GAMES_LEADERBOARD_IDS;
    };

    // The settings from the texts of the packaged file and the override file (nullopt:
    // no such file); isDebug picks the server. What the accessors load on first use.
    static Settings Read(const std::optional<std::string>& packaged, const std::optional<std::string>& overrides,
                         bool isDebug);
    // Every setting of this process (read on first use).
    static const Settings& Current();
};

}  // namespace mz
