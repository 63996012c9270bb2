#include "data/MobilePrefs.h"

#include <cassert>
#include <exception>
#include <string>
#include <utility>

#include "data/AllTournamentsData.h"
#include "data/GameData.h"
#include "engine/CredentialStore.h"
#include "engine/DataJson.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "foundation/HashGenerator.h"
#include "foundation/Json.h"
#include "foundation/ReadCheck.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

constexpr std::string_view kUserRegistered = "userRegistered";
constexpr std::string_view kUserId = "userId";
constexpr std::string_view kHighestLevelId = "highestLevelId";
constexpr std::string_view kAuthHash = "authHash";
constexpr std::string_view kGameData = "gameData";
constexpr std::string_view kAllTournamentsData = "allTournamentsData";
constexpr std::string_view kLastLocalHistoryId = "lastLocalHistoryId";
constexpr std::string_view kDeviceHash = "deviceHash";
constexpr std::string_view kCurrentVersion = "currentVersion";
constexpr std::string_view kCurrentVersionCount = "currentVersionCount";
constexpr std::string_view kRatePopupEnabled = "ratePopupEnabled";
constexpr std::string_view kRatePopupLast = "ratePopupLast";
constexpr std::string_view kPushPopupEnabled = "pushPopupEnabled";
constexpr std::string_view kGpsEnabled = "gpsEnabled";
constexpr std::string_view kHelpOpened = "helpOpened";
constexpr std::string_view kLastSocialPopup = "lastSocialPopup";
constexpr std::string_view kLastPushPopupTournament = "lastPushPopupTournament";
constexpr std::string_view kLastPushPopupChallenges = "lastPushPopupChallenges";
constexpr std::string_view kLastWheelTime = "lastWheelTime";
constexpr std::string_view kLastWheelTimeGameEnd = "lastWheelTimeGameEnd";
constexpr std::string_view kLocalHistory = "localHistory";
constexpr std::string_view kLocalNotifications = "localNotifications";
constexpr std::string_view kUpdatedLevels = "updatedLevels";
constexpr std::string_view kRandomFactIds = "randomFactIds";
constexpr std::string_view kLastSelectedPowerups = "lastSelectedPowerups";

constexpr std::size_t kDeviceHashLength = 32;

std::unique_ptr<MobilePrefs>& instanceSlot() {
    static std::unique_ptr<MobilePrefs> instance;
    return instance;
}
bool creating = false;

// A stored value that did not read completely: the file as it was is kept beside the
// preferences before any commit writes over it, and the warning names the key.
void reportIncomplete(std::string_view key, std::string_view problem) {
    Preferences::Current().KeepDamaged(key, problem);
}

int readInt(std::string_view key, int defaultValue) {
    if (Preferences::Current().KindOf(key) == PreferenceStore::EntryKind::Text)
        reportIncomplete(key, "a text where a number belongs");
    return Preferences::GetInt(key, defaultValue);
}

bool readFlag(std::string_view key, bool defaultValue) {
    return readInt(key, defaultValue ? 1 : 0) >= 1;
}

std::string readText(std::string_view key, std::string_view defaultValue) {
    if (Preferences::Current().KindOf(key) == PreferenceStore::EntryKind::Int)
        reportIncomplete(key, "a number where a text belongs");
    return Preferences::GetString(key, defaultValue);
}

// A number kept as text (the 64-bit ids): decimal digits with an optional minus.
std::string readNumberText(std::string_view key, std::string_view defaultValue) {
    std::string text = readText(key, defaultValue);
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    const bool clean = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!clean && Preferences::HasKey(key)) reportIncomplete(key, "a text that is not a whole number");
    return text;
}

// JSON of a record the game wrote itself: strict JSON (the lenient reader would take a
// cut or a stray word as null), read with nothing passed over.
template <class Read>
bool readsCompletely(std::string_view key, const std::string& text, Read read) {
    if (text.empty()) return true;  // nothing stored yet
    if (!AcceptsDataJson(text)) {
        reportIncomplete(key, "not valid JSON");
        return false;
    }
    ReadCheck check;
    const bool valid = read(Json::Deserialize(text));
    if (check.Complete() && valid) return true;
    reportIncomplete(key, check.Complete() ? "not a complete record" : check.FirstProblem());
    return false;
}

// Bytes a text takes inside the file, where it is a JSON string: quotes, backslashes and
// control characters are escaped (bytes of other kinds pass as they are).
std::size_t escapedSize(std::string_view text) {
    std::size_t size = 2;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            size += 2;
        } else if (byte < 0x20) {
            size += 6;
        } else {
            ++size;
        }
    }
    return size;
}

void writeFlag(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

// The records of the tables may come by value or by pointer.
template <class T>
auto&& deref(T&& value) {
    if constexpr (requires { *value; }) {
        return *value;
    } else {
        return std::forward<T>(value);
    }
}

// A new list from the JSON array stored under key. Anything but an array leaves it
// empty; an error part-way keeps what was read. Either way the value did not read
// completely, and is kept before it is written over.
template <class Element, class Read>
void readList(std::string_view key, std::vector<Element>& list, Read read) {
    list = {};
    const std::string text = readText(key, "");
    readsCompletely(key, text, [&](const JsonValue& parsed) {
        if (!parsed.IsList()) {
            ReadCheck::NoteKind(key, parsed, "an array");
            return false;
        }
        try {
            for (const JsonValue& element : parsed.AsList()) list.push_back(read(element));
        } catch (const std::exception& e) {
            ReadCheck::Note(std::string(key) + ": " + e.what());
            return false;
        }
        return true;
    });
}

}  // namespace

MobilePrefs::LocalNotificationInfo MobilePrefs::LocalNotificationInfo::Deserialize(const JsonValue& value) {
    using D = Json::Deserializer;
    LocalNotificationInfo info;
    if (!value.IsMap()) {
        ReadCheck::Note("LocalNotificationInfo: not an object");
        return info;
    }
    info.time = D::SafeInt(value, "time", info.time);
    info.body = D::SafeString(value, "body", info.body.value_or(""));
    info.id = D::SafeInt(value, "id", info.id);
    return info;
}

std::string MobilePrefs::LocalNotificationInfo::Serialize() const {
    std::string text = "{";
    Json::Serializer out(text);
    out.SerializeString("time");
    text += ':';
    out.SerializeValue(time);
    text += ',';
    out.SerializeString("body");
    text += ':';
    out.SerializeValue(body);
    text += ',';
    out.SerializeString("id");
    text += ':';
    out.SerializeValue(id);
    text += '}';
    return text;
}

MobilePrefs& MobilePrefs::Instance() {
    std::unique_ptr<MobilePrefs>& instance = instanceSlot();
    if (!instance) {
        // Reaching here from inside init would build a second store over the first.
        assert(!creating && "MobilePrefs::Instance() called while the store is being created");
        creating = true;
        instance.reset(new MobilePrefs());
        creating = false;
    }
    return *instance;
}

void MobilePrefs::ResetForTesting() {
    instanceSlot().reset();
}

MobilePrefs::MobilePrefs() {
    init();
    Preferences::SetPendingWriter([this] { WritePending(); });
}

MobilePrefs::~MobilePrefs() {
    Preferences::SetPendingWriter({});
}

void MobilePrefs::init() {
    userRegistered_ = readFlag(kUserRegistered, false);
    userId_ = Utils::ParseLong(readNumberText(kUserId, "0"));
    highestLevelId_ = Utils::ParseInt(readNumberText(kHighestLevelId, "0"));
    readAuthHash();
    deviceHash_ = readText(kDeviceHash, "");
    gameData_ = readText(kGameData, "");
    allTournamentsData_ = readText(kAllTournamentsData, "");
    lastLocalHistoryId_ = Utils::ParseLong(readNumberText(kLastLocalHistoryId, "1"));
    currentVersion_ = readText(kCurrentVersion, "");
    currentVersionCount_ = readInt(kCurrentVersionCount, 0);
    ratePopupEnabled_ = readFlag(kRatePopupEnabled, true);
    ratePopupLast_ = readInt(kRatePopupLast, 0);
    pushPopupEnabled_ = readFlag(kPushPopupEnabled, true);
    gpsEnabled_ = readFlag(kGpsEnabled, false);
    helpOpened_ = readFlag(kHelpOpened, false);
    lastSocialPopup_ = readInt(kLastSocialPopup, 0);
    lastPushPopupTournament_ = readInt(kLastPushPopupTournament, 0);
    lastPushPopupChallenges_ = readInt(kLastPushPopupChallenges, 0);
    lastWheelTime_ = readInt(kLastWheelTime, 0);
    lastWheelTimeGameEnd_ = readInt(kLastWheelTimeGameEnd, 0);

    // The two records are read here once to see whether they read completely; the
    // player state reads them again for itself (InitScript).
    gameDataComplete_ = readsCompletely(kGameData, gameData_,
                                        [](const JsonValue& parsed) { return GameData::Deserialize(parsed).isValid; });
    readsCompletely(kAllTournamentsData, allTournamentsData_, [](const JsonValue& parsed) {
        AllTournamentsData::Deserialize(parsed);
        return true;
    });

    readList(kLocalHistory, localHistory_,
             [](const JsonValue& e) { return std::make_shared<ActionData>(ActionData::Deserialize(e)); });
    readList(kLocalNotifications, localNotifications_,
             [](const JsonValue& e) { return LocalNotificationInfo::Deserialize(e); });
    readList(kUpdatedLevels, updatedLevels_, [](const JsonValue& e) {
        auto level = Constants::Level::Deserialize(e);
        return Constants::Level(deref(level));
    });
    readList(kRandomFactIds, randomFactIds_, [](const JsonValue& e) { return e.LenientInt(); });
    readList(kLastSelectedPowerups, lastSelectedPowerups_, [](const JsonValue& e) { return e.LenientInt(); });

    // A counter below a stored id would give that id to a new action, and the server
    // would drop the new one as a repeat.
    for (const std::shared_ptr<ActionData>& action : localHistory_)
        if (action && action->id > lastLocalHistoryId_) lastLocalHistoryId_ = action->id;

    if (gameData_.empty()) {
        gameData_ = GameData::Default().Serialize();
        commit();
    }
    if (deviceHash_.size() < kDeviceHashLength) {
        deviceHash_ = HashGenerator::Generate();
        commit();
    }
    // The tournament text stays "" until the player state stores one. A first run's
    // keys are in the preferences from the start.
    WritePending();
}

void MobilePrefs::readAuthHash() {
    CredentialStore& credentials = CredentialStore::Current();
    const std::optional<std::string> stored = credentials.Get(kAuthHash);
    // Nothing readable counts as nothing stored.
    storedAuthHash_ = stored.value_or("");
    authHash_ = *storedAuthHash_;
    if (!Preferences::HasKey(kAuthHash)) return;

    // An earlier installation kept the token as a plain entry: move it to protected
    // storage, then drop the plain copy so the secret is no longer kept in the clear.
    // A token already in protected storage is the newer one.
    const std::string legacy = Preferences::GetString(kAuthHash, "");
    if (!stored && !legacy.empty()) {
        authHash_ = legacy;
        if (!credentials.Set(kAuthHash, legacy)) {
            // Keep the plain copy rather than lose the token; the next start retries.
            Log::Warning("MobilePrefs: protected storage refused the auth token; kept where it was");
            return;
        }
        storedAuthHash_ = legacy;
    }
    Preferences::DeleteKey(kAuthHash);
    Preferences::SaveLater();
}

void MobilePrefs::storeAuthHash() {
    if (storedAuthHash_ && *storedAuthHash_ == authHash_) return;
    CredentialStore& credentials = CredentialStore::Current();
    const bool stored = authHash_.empty() ? credentials.Remove(kAuthHash) : credentials.Set(kAuthHash, authHash_);
    if (stored) {
        storedAuthHash_ = authHash_;
        // A plain copy left behind when an earlier move failed goes now (saved by commit).
        if (Preferences::HasKey(kAuthHash)) Preferences::DeleteKey(kAuthHash);
    } else {
        // Kept in memory for this run; the next commit tries again.
        storedAuthHash_.reset();
        Log::Warning("MobilePrefs: the auth token could not be stored in protected storage");
    }
}

void MobilePrefs::commit() {
    // The token goes to protected storage at once (a failed store is retried here).
    storeAuthHash();
    pending_ = true;
    Preferences::SaveLater();
}

void MobilePrefs::writeText(std::string_view key, const std::string& text) {
    ++keyWrites_;
    Preferences::SetString(key, text);
}

const std::string& MobilePrefs::boundedHistoryText() {
    if (!historyText_) historyText_ = Json::Serialize(localHistory_);
    // Room left by the other keys, as they will be stored.
    std::size_t others = 0;
    for (const std::string* text : {&gameData_, &allTournamentsData_}) others += escapedSize(*text);
    others += escapedSize(Json::Serialize(localNotifications_)) + escapedSize(Json::Serialize(updatedLevels_));
    const std::size_t budget = kFileBudget > others ? kFileBudget - others : 0;
    if (escapedSize(*historyText_) <= budget) return *historyText_;

    // Too long to read back: the oldest actions go, the newest that fit stay.
    std::size_t size = 2;  // the brackets
    std::size_t keep = 0;
    for (auto it = localHistory_.rbegin(); it != localHistory_.rend(); ++it) {
        const std::size_t element = (*it ? escapedSize((*it)->Serialize()) : 6) - 2 + 1;  // and a comma
        if (size + element > budget) break;
        size += element;
        ++keep;
    }
    const std::size_t dropped = localHistory_.size() - keep;
    localHistory_.erase(localHistory_.begin(), localHistory_.begin() + static_cast<std::ptrdiff_t>(dropped));
    Log::Warning("MobilePrefs: the stored history is too long to read back; the oldest " + std::to_string(dropped) +
                 " actions are dropped, " + std::to_string(keep) + " kept");
    historyText_ = Json::Serialize(localHistory_);
    return *historyText_;
}

void MobilePrefs::WritePending() {
    if (!pending_) return;
    pending_ = false;
    writeFlag(kUserRegistered, userRegistered_);
    Preferences::SetString(kUserId, std::to_string(userId_));
    Preferences::SetString(kHighestLevelId, std::to_string(highestLevelId_));
    storeAuthHash();
    if (gameDataChanged_ || !Preferences::HasKey(kGameData)) writeText(kGameData, gameData_);
    if (tournamentsChanged_ || !Preferences::HasKey(kAllTournamentsData))
        writeText(kAllTournamentsData, allTournamentsData_);
    Preferences::SetString(kLastLocalHistoryId, std::to_string(lastLocalHistoryId_));
    Preferences::SetString(kDeviceHash, deviceHash_);
    Preferences::SetString(kCurrentVersion, currentVersion_);
    Preferences::SetInt(kCurrentVersionCount, currentVersionCount_);
    writeFlag(kRatePopupEnabled, ratePopupEnabled_);
    Preferences::SetInt(kRatePopupLast, ratePopupLast_);
    writeFlag(kPushPopupEnabled, pushPopupEnabled_);
    writeFlag(kGpsEnabled, gpsEnabled_);
    writeFlag(kHelpOpened, helpOpened_);
    Preferences::SetInt(kLastSocialPopup, lastSocialPopup_);
    Preferences::SetInt(kLastPushPopupTournament, lastPushPopupTournament_);
    Preferences::SetInt(kLastPushPopupChallenges, lastPushPopupChallenges_);
    Preferences::SetInt(kLastWheelTime, lastWheelTime_);
    Preferences::SetInt(kLastWheelTimeGameEnd, lastWheelTimeGameEnd_);
    if (historyChanged_ || !Preferences::HasKey(kLocalHistory)) writeText(kLocalHistory, boundedHistoryText());
    Preferences::SetString(kLocalNotifications, Json::Serialize(localNotifications_));
    Preferences::SetString(kUpdatedLevels, Json::Serialize(updatedLevels_));
    Preferences::SetString(kRandomFactIds, Json::Serialize(randomFactIds_));
    Preferences::SetString(kLastSelectedPowerups, Json::Serialize(lastSelectedPowerups_));
    gameDataChanged_ = tournamentsChanged_ = historyChanged_ = false;
}

// Setters: store in memory, mark, and ask for a save.

void MobilePrefs::SetIsUserRegistered(bool value) {
    userRegistered_ = value;
    commit();
}
void MobilePrefs::SetUserId(std::int64_t value) {
    userId_ = value;
    commit();
}
void MobilePrefs::SetHighestLevelId(int value) {
    highestLevelId_ = value;
    commit();
}
void MobilePrefs::SetAuthHash(std::string value) {
    authHash_ = std::move(value);
    commit();
}
void MobilePrefs::SetGameDataString(std::string value) {
    gameData_ = std::move(value);
    gameDataChanged_ = true;
    commit();
}
void MobilePrefs::SetAllTournamentsDataString(std::string value) {
    allTournamentsData_ = std::move(value);
    tournamentsChanged_ = true;
    commit();
}
void MobilePrefs::SetLastLocalHistoryId(std::int64_t value) {
    lastLocalHistoryId_ = value;
    commit();
}
void MobilePrefs::SetDeviceHash(std::string value) {
    deviceHash_ = std::move(value);
    commit();
}
void MobilePrefs::SetCurrentVersion(std::string value) {
    currentVersion_ = std::move(value);
    commit();
}
void MobilePrefs::SetCurrentVersionCount(int value) {
    currentVersionCount_ = value;
    commit();
}
void MobilePrefs::SetRatePopupEnabled(bool value) {
    ratePopupEnabled_ = value;
    commit();
}
void MobilePrefs::SetRatePopupLast(int value) {
    ratePopupLast_ = value;
    commit();
}
void MobilePrefs::SetPushPopupEnabled(bool value) {
    pushPopupEnabled_ = value;
    commit();
}
void MobilePrefs::SetGpsEnabled(bool value) {
    gpsEnabled_ = value;
    commit();
}
void MobilePrefs::SetHelpOpened(bool value) {
    helpOpened_ = value;
    commit();
}
void MobilePrefs::SetLastSocialPopup(int value) {
    lastSocialPopup_ = value;
    commit();
}
void MobilePrefs::SetLastPushPopupTournament(int value) {
    lastPushPopupTournament_ = value;
    commit();
}
void MobilePrefs::SetLastPushPopupChallenges(int value) {
    lastPushPopupChallenges_ = value;
    commit();
}
void MobilePrefs::SetLastWheelTime(int value) {
    lastWheelTime_ = value;
    commit();
}
void MobilePrefs::SetLastWheelTimeGameEnd(int value) {
    lastWheelTimeGameEnd_ = value;
    commit();
}
void MobilePrefs::SetLocalHistory(std::vector<std::shared_ptr<ActionData>> value) {
    localHistory_ = std::move(value);
    historyText_.reset();
    historyChanged_ = true;
    commit();
}

void MobilePrefs::AddHistoryAction(std::shared_ptr<ActionData> action) {
    if (!action) return;
    if (historyText_) {
        historyText_->pop_back();  // the closing bracket
        if (!localHistory_.empty()) *historyText_ += ',';
        *historyText_ += action->Serialize();
        *historyText_ += ']';
    }
    localHistory_.push_back(std::move(action));
    historyChanged_ = true;
    commit();
}

std::size_t MobilePrefs::RemoveHistoryIds(const std::set<std::int64_t>& ids) {
    if (ids.empty()) return 0;
    const std::size_t removed = std::erase_if(
        localHistory_, [&ids](const std::shared_ptr<ActionData>& a) { return a && ids.count(a->id) != 0; });
    if (removed == 0) return 0;
    historyText_.reset();
    historyChanged_ = true;
    commit();
    return removed;
}
void MobilePrefs::SetLocalNotifications(std::vector<LocalNotificationInfo> value) {
    localNotifications_ = std::move(value);
    commit();
}
void MobilePrefs::SetUpdatedLevels(std::vector<Constants::Level> value) {
    updatedLevels_ = std::move(value);
    commit();
}
void MobilePrefs::SetRandomFactIds(std::vector<int> value) {
    randomFactIds_ = std::move(value);
    commit();
}
void MobilePrefs::SetLastSelectedPowerups(std::vector<int> value) {
    lastSelectedPowerups_ = std::move(value);
    commit();
}

void MobilePrefs::GenerateDeviceHash() {
    deviceHash_ = HashGenerator::Generate();
    commit();
}

void MobilePrefs::ClearLocalNotifications() {
    localNotifications_ = {};
    commit();
}

}  // namespace mz
