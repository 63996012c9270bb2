/*
 * Turns up to two JSON texts, the packaged settings and then the overrides, into one fixed
 * Settings value for the process. Apply looks each member up in kKeys, checks it by its Kind and
 * stores it in a FileSettings; the second text goes over the same object, so it replaces only
 * fields it names with valid values. Read then picks the build's server, composes the picture URL
 * and moves the rest across. Current does the file access once, and the accessors return
 * references into its result. A further plain setting needs a field in both structs, a kKeys row,
 * a move in Read and an accessor.
 */
#include "data/Config.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/BuildInfo.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/StoredFile.h"
#include "engine/http/Url.h"

namespace mz {
namespace {

// The settings as the files give them, before the build picks its server.
struct FileSettings {
    // Both server addresses are kept until the two files have been applied, since an override may
    // replace either; only one reaches Config::Settings.
    std::string APP_URL;
    std::string APP_URL_DEBUG;
    std::string FACEBOOK_IMAGE_HOST;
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

// Selects the check in Apply's switch. ServerUrl may also rewrite the value, Address may carry a
// query, and Text bars only control characters. Every kind accepts an empty text, so an override
// can blank a packaged value.
enum class Kind { ServerUrl, Address, Host, Text };

// One accepted member: its JSON name, the field it fills (a pointer to member, so one loop serves
// all fields) and its check. The name is a view and must refer to text that outlives the table, as
// the literals do.
struct Key {
    std::string_view name;
    std::string FileSettings::*field;
    Kind kind;
};

constexpr Key kKeys[] = {
    {"APP_URL", &FileSettings::APP_URL, Kind::ServerUrl},
    {"APP_URL_DEBUG", &FileSettings::APP_URL_DEBUG, Kind::ServerUrl},
    {"FACEBOOK_IMAGE_HOST", &FileSettings::FACEBOOK_IMAGE_HOST, Kind::Host},
    {"PACKAGE_NAME", &FileSettings::PACKAGE_NAME, Kind::Text},
    {"GCM_SENDER_ID", &FileSettings::GCM_SENDER_ID, Kind::Text},
    {"FB_CANVAS_URL", &FileSettings::FB_CANVAS_URL, Kind::Address},
    {"FB_CANVAS_NAME", &FileSettings::FB_CANVAS_NAME, Kind::Text},
    {"CDN_URL", &FileSettings::CDN_URL, Kind::Address},
    {"STORE_URL_GOOGLE", &FileSettings::STORE_URL_GOOGLE, Kind::Address},
    {"STORE_URL_AMAZON", &FileSettings::STORE_URL_AMAZON, Kind::Address},
    {"GOOGLE_PLAY_SERVICES_CLIENT_ID", &FileSettings::GOOGLE_PLAY_SERVICES_CLIENT_ID, Kind::Text},
    {"ITUNES_APP_ID", &FileSettings::ITUNES_APP_ID, Kind::Text},
    {"CROSS_PROMOTION_APP_KEY", &FileSettings::CROSS_PROMOTION_APP_KEY, Kind::Text},
    {"INSTALL_ATTRIBUTION_DEV_KEY", &FileSettings::INSTALL_ATTRIBUTION_DEV_KEY, Kind::Text},
    {"SUPPORT_URL", &FileSettings::SUPPORT_URL, Kind::Address},
    {"SUPPORT_API_KEY", &FileSettings::SUPPORT_API_KEY, Kind::Text},
    {"SUPPORT_DOMAIN", &FileSettings::SUPPORT_DOMAIN, Kind::Text},
    {"SUPPORT_APP_ID", &FileSettings::SUPPORT_APP_ID, Kind::Text},
    {"FACEBOOK_APP_ID", &FileSettings::FACEBOOK_APP_ID, Kind::Text},
    {"FACEBOOK_LIFE_ID", &FileSettings::FACEBOOK_LIFE_ID, Kind::Text},
    {"ADS_APP_KEY", &FileSettings::ADS_APP_KEY, Kind::Text},
    {"GAMES_ACHIEVEMENT_IDS", &FileSettings::GAMES_ACHIEVEMENT_IDS, Kind::Text},
    {"GAMES_LEADERBOARD_IDS", &FileSettings::GAMES_LEADERBOARD_IDS, Kind::Text},
};

// Exact, case-sensitive match. The result points into the static table, so it stays valid; null
// means the name is not a setting.
const Key* FindKey(std::string_view name) {
    for (const Key& key : kKeys) {
        if (key.name == name) return &key;
    }
    return nullptr;
}

// Values end up in URLs and request headers, where a control character could
// split a line.
bool HasControlCharacter(std::string_view text) {
    for (const char c : text) {
        // Plain char may be signed: without the cast a UTF-8 byte such as 0xC3 would be -61, fall
        // below 0x20 and count as a control character.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return true;
    }
    return false;
}

// One rule for every address: https, or plain http to this machine only (a local test
// server); never credentials in the address, which would travel and be logged with it.
bool IsAllowedAddress(std::string_view url) {
    if (HasControlCharacter(url) || url.find(' ') != std::string_view::npos) return false;
    Url::Parts parts;
    // The "@" test covers the whole text, not just the user info, so an address with "@" in its
    // path or query is refused as well.
    if (!Url::Split(url, parts) || !parts.userInfo.empty() || url.find('@') != std::string_view::npos) return false;
    if (parts.scheme == "https") return true;
    return parts.scheme == "http" && Url::IsLoopbackHost(parts.host);
}

// Endpoint names are appended directly: no query or fragment, and a final "/" is added
// when missing.
std::optional<std::string> NormaliseServerUrl(std::string url) {
    // Empty is a valid value meaning no server. Returning here also keeps back() below from being
    // called on an empty string, which is undefined.
    if (url.empty()) return url;
    if (!IsAllowedAddress(url) || url.find_first_of("?#") != std::string::npos) return std::nullopt;
    // With a base ending in "/api", appending "sync" must give "/api/sync", not "/apisync".
    if (url.back() != '/') url.push_back('/');
    return url;
}

// host[:port] only: the value is pasted in front of a format text, so nothing that
// could add a path, a query or a conversion ("%") gets through.
bool IsHost(std::string_view host) {
    if (host.empty()) return true;
    // front() relies on the empty text having returned above. A leading ":" would be a port
    // without a host.
    if (host.front() == '.' || host.front() == '-' || host.front() == ':') return false;
    for (const char c : host) {
        // Explicit ASCII ranges do not depend on the locale. Brackets are not in the list, so a
        // bracketed IPv6 host is refused here, although the address rule allows the loopback one.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == ':';
        if (!ok) return false;
    }
    return true;
}

// Applies the members of one settings file over `settings`. A text that is not a JSON
// object changes nothing; an invalid member leaves its field as it was.
void Apply(const std::string& text, std::string_view source, FileSettings& settings) {
    // With exceptions off, a syntax error yields a discarded value, which is not an object, so
    // broken text and a valid non-object such as a list both end in the branch below.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        Log::Warning("deployment settings: " + std::string(source) + " is not a JSON object; ignored");
        return;
    }
    for (const auto& item : parsed.items()) {
        // Named copies, not a structured binding: lambdas below capture them.
        const std::string& name = item.key();
        const nlohmann::json& value = item.value();
        const Key* key = FindKey(name);
        // An unknown member does not stop the rest of the file. The name is cut to 64 bytes, which
        // may split a UTF-8 sequence; the replace handler substitutes the broken part where dump
        // would otherwise throw.
        if (key == nullptr) {
            // Quoted and escaped: the name is outside data and must not break the log line.
            std::string shown =
                nlohmann::json(name.substr(0, 64)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            Log::Warning("deployment settings: " + std::string(source) + ": unknown setting " + shown + " ignored");
            continue;
        }
        // Values are never logged: some are service keys.
        const auto reject = [&](std::string_view why) {
            // The name can be logged unescaped here because it has already matched a kKeys row.
            Log::Warning("deployment settings: " + std::string(source) + ": \"" + name + "\" " + std::string(why) +
                         "; ignored");
        };
        std::string raw;
        // Negative numbers, fractions, booleans, null and nested values are refused. Null
        // therefore does not clear a field; an empty text does.
        if (value.is_string()) {
            raw = value.get<std::string>();
        } else if (value.is_number_unsigned()) {
            // The number 12345 becomes "12345". A whole number beyond 64 bits is parsed as
            // floating point and refused. An id with leading zeros must be written as a text,
            // since JSON numbers do not allow them and the whole file would fail to parse.
            raw = std::to_string(value.get<std::uint64_t>());  // ids may be written as numbers
        } else {
            reject("is not a text");
            continue;
        }
        switch (key->kind) {
            case Kind::ServerUrl:
                // The value is given away to the call and is gone if refused; reject needs only
                // the member's name and the reason.
                if (std::optional<std::string> url = NormaliseServerUrl(std::move(raw))) {
                    settings.*key->field = std::move(*url);
                } else {
                    reject("is not an https base URL without query or credentials");
                }
                break;
            case Kind::Address:
                if (raw.empty() || IsAllowedAddress(raw)) {
                    settings.*key->field = std::move(raw);
                } else {
                    reject("is not an https address without credentials");
                }
                break;
            case Kind::Host:
                if (IsHost(raw)) {
                    settings.*key->field = std::move(raw);
                } else {
                    reject("is not a host name");
                }
                break;
            case Kind::Text:
                // The form of an id or key is not checked further, so a mistyped one is stored as
                // given.
                if (!HasControlCharacter(raw)) {
                    settings.*key->field = std::move(raw);
                } else {
                    reject("contains control characters");
                }
                break;
        }
    }
}

}  // namespace

// Opens no files itself: the result depends only on the three arguments. A missing packaged text
// does not stop the overrides from being applied. If the packaged text sets PACKAGE_NAME and
// SUPPORT_URL and the override names only SUPPORT_URL, PACKAGE_NAME keeps its packaged value.
Config::Settings Config::Read(const std::optional<std::string>& packaged, const std::optional<std::string>& overrides,
                              bool isDebug) {
    FileSettings file;
    if (packaged) {
        Apply(*packaged, "packaged " + std::string(SETTINGS_ASSET), file);
    } else {
        Log::Warning("deployment settings: the packaged " + std::string(SETTINGS_ASSET) +
                     " is missing; server addresses and service ids are empty");
    }
    if (overrides) Apply(*overrides, "override " + std::string(OVERRIDE_FILE), file);

    Settings settings;
    // There is no fallback between the two: a debug build whose files set only APP_URL has no
    // server.
    settings.APP_URL = isDebug ? file.APP_URL_DEBUG : file.APP_URL;
    // Without the guard an empty host would give a URL that has a path but no host. IsHost bars
    // "%", so the "%s" in the path is the only conversion in the result.
    if (!file.FACEBOOK_IMAGE_HOST.empty()) {
        settings.FACEBOOK_IMAGE_URL = "https://" + file.FACEBOOK_IMAGE_HOST + std::string(FACEBOOK_IMAGE_PATH);
    }
    // The local FileSettings is not needed afterwards, so its texts are moved. A field forgotten
    // in this list still compiles and simply stays empty.
    settings.PACKAGE_NAME = std::move(file.PACKAGE_NAME);
    settings.GCM_SENDER_ID = std::move(file.GCM_SENDER_ID);
    settings.FB_CANVAS_URL = std::move(file.FB_CANVAS_URL);
    settings.FB_CANVAS_NAME = std::move(file.FB_CANVAS_NAME);
    settings.CDN_URL = std::move(file.CDN_URL);
    settings.STORE_URL_GOOGLE = std::move(file.STORE_URL_GOOGLE);
    settings.STORE_URL_AMAZON = std::move(file.STORE_URL_AMAZON);
    settings.GOOGLE_PLAY_SERVICES_CLIENT_ID = std::move(file.GOOGLE_PLAY_SERVICES_CLIENT_ID);
    settings.ITUNES_APP_ID = std::move(file.ITUNES_APP_ID);
    settings.CROSS_PROMOTION_APP_KEY = std::move(file.CROSS_PROMOTION_APP_KEY);
    settings.INSTALL_ATTRIBUTION_DEV_KEY = std::move(file.INSTALL_ATTRIBUTION_DEV_KEY);
    settings.SUPPORT_URL = std::move(file.SUPPORT_URL);
    settings.SUPPORT_API_KEY = std::move(file.SUPPORT_API_KEY);
    settings.SUPPORT_DOMAIN = std::move(file.SUPPORT_DOMAIN);
    settings.SUPPORT_APP_ID = std::move(file.SUPPORT_APP_ID);
    settings.FACEBOOK_APP_ID = std::move(file.FACEBOOK_APP_ID);
    settings.FACEBOOK_LIFE_ID = std::move(file.FACEBOOK_LIFE_ID);
    settings.ADS_APP_KEY = std::move(file.ADS_APP_KEY);
    settings.GAMES_ACHIEVEMENT_IDS = std::move(file.GAMES_ACHIEVEMENT_IDS);
    settings.GAMES_LEADERBOARD_IDS = std::move(file.GAMES_LEADERBOARD_IDS);

    // Tests the address chosen for this build, so it also catches one that Apply refused, not only
    // one that was left out.
    if (settings.APP_URL.empty()) {
        Log::Warning(std::string("deployment settings: no server address for this build (") +
                     (isDebug ? "APP_URL_DEBUG" : "APP_URL") + "); the game stays offline");
    }
    return settings;
}

// The lambda runs inside the static's initialisation, so nothing it calls may come back to Current
// or an accessor: re-entering is undefined behaviour. Edits to either file after the first call
// have no effect until the next start.
const Config::Settings& Config::Current() {
    // Read once, on the first use of any setting; thread-safe by the static's initialisation.
    static const Settings settings = [] {
        const std::optional<std::string> packaged = Resources::ReadFile(SETTINGS_ASSET);
        std::optional<std::string> overrides;
        const std::filesystem::path file = Paths::DataDir() / std::string(OVERRIDE_FILE);
        std::string bytes;
        // In every case but Ok the overrides stay nullopt and the packaged values stand. Missing
        // is silent because the override file is optional; the other two leave a warning.
        switch (StoredFile::Read(file, bytes)) {
            case StoredFile::ReadStatus::Ok:
                Log::Debug("deployment settings: applying overrides from " + file.string());
                overrides = std::move(bytes);
                break;
            case StoredFile::ReadStatus::Missing:
                break;
            case StoredFile::ReadStatus::Failed:
            case StoredFile::ReadStatus::Refused:
                Log::Warning("deployment settings: cannot read " + file.string() + "; overrides ignored");
                break;
        }
        return Read(packaged, overrides, BuildInfo::IS_DEBUG);
    }();
    return settings;
}

// Like the accessors below, returns a reference into the one Settings object, so no text is
// copied, and the first call to any of them may read files.
const std::string& Config::APP_URL() {
    return Current().APP_URL;
}
// No settings member has this name: the value is composed in Read from FACEBOOK_IMAGE_HOST.
const std::string& Config::FACEBOOK_IMAGE_URL() {
    return Current().FACEBOOK_IMAGE_URL;
}
const std::string& Config::PACKAGE_NAME() {
    return Current().PACKAGE_NAME;
}
const std::string& Config::GCM_SENDER_ID() {
    return Current().GCM_SENDER_ID;
}
const std::string& Config::FB_CANVAS_URL() {
    return Current().FB_CANVAS_URL;
}
const std::string& Config::FB_CANVAS_NAME() {
    return Current().FB_CANVAS_NAME;
}
const std::string& Config::CDN_URL() {
    return Current().CDN_URL;
}
const std::string& Config::STORE_URL_GOOGLE() {
    return Current().STORE_URL_GOOGLE;
}
const std::string& Config::STORE_URL_AMAZON() {
    return Current().STORE_URL_AMAZON;
}
const std::string& Config::GOOGLE_PLAY_SERVICES_CLIENT_ID() {
    return Current().GOOGLE_PLAY_SERVICES_CLIENT_ID;
}
const std::string& Config::ITUNES_APP_ID() {
    return Current().ITUNES_APP_ID;
}
const std::string& Config::CROSS_PROMOTION_APP_KEY() {
    return Current().CROSS_PROMOTION_APP_KEY;
}
const std::string& Config::INSTALL_ATTRIBUTION_DEV_KEY() {
    return Current().INSTALL_ATTRIBUTION_DEV_KEY;
}
const std::string& Config::SUPPORT_URL() {
    return Current().SUPPORT_URL;
}
const std::string& Config::SUPPORT_API_KEY() {
    return Current().SUPPORT_API_KEY;
}
const std::string& Config::SUPPORT_DOMAIN() {
    return Current().SUPPORT_DOMAIN;
}
const std::string& Config::SUPPORT_APP_ID() {
    return Current().SUPPORT_APP_ID;
}
const std::string& Config::FACEBOOK_APP_ID() {
    return Current().FACEBOOK_APP_ID;
}
const std::string& Config::FACEBOOK_LIFE_ID() {
    return Current().FACEBOOK_LIFE_ID;
}
const std::string& Config::ADS_APP_KEY() {
    return Current().ADS_APP_KEY;
}
// The raw list text; its "key=id" pairs are neither split nor checked here.
const std::string& Config::GAMES_ACHIEVEMENT_IDS() {
    return Current().GAMES_ACHIEVEMENT_IDS;
}
const std::string& Config::GAMES_LEADERBOARD_IDS() {
    return Current().GAMES_LEADERBOARD_IDS;
}

}  // namespace mz
