#pragma once
// The one store of what the game keeps on the device: 25 keys of the engine's
// key-value preferences mirrored in one object, plus the auth token, which lives in
// protected credential storage (never as a plain entry).
//
// Every key is read once, when the object is created on the first Instance(); a value
// that did not read completely (the wrong kind, a record with a member it could not
// read, not an array) is kept with a copy of the preferences file before anything is
// written over it (PreferenceStore::KeepDamaged), and the warning names the key. Every
// setter stores its value in memory, marks what changed and asks for a save; the
// changes reach the engine's preferences in the frame's save phase (the pending writer
// of Preferences), once, and the engine writes the file then, only when something
// changed. So a frame that queues or acknowledges any number of actions serialises the
// stored history once, and appending to it serialises only the new action.
//
// What is written always reads back: the stored history is bounded so that the file
// stays within what the preferences reader accepts (StoredFile::kMaxReadBytes). Past the
// bound the oldest actions are dropped with a warning; the player's record and the
// other keys are never dropped. The history's actions are shared with the sync
// client's queue and must not change once stored.
//
// The small lists (notifications, levels, fact ids, power-ups) are returned live: a
// change made in place is stored by the next setter call of any key, or by passing the
// list back to its setter. The history changes only through its own calls.
//
// Properties: the getter carries the property's name, the setter Set + that name.
// Main thread only. Creation is not re-entrant: nothing reached from it (the first-run
// profile, the identifier generator and what they call) may ask for Instance().

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/ActionData.h"
#include "data/Constants.h"
#include "engine/StoredFile.h"
#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

class MobilePrefs {
public:
    // One scheduled local notification, kept for the notification planner.
    class LocalNotificationInfo : public JSerializable {
    public:
        int time = 0;  // absolute Unix s at which it fires
        std::optional<std::string> body;
        int id = 0;  // the planner's notification number

        LocalNotificationInfo() = default;
        LocalNotificationInfo(int fireTime, std::string text, int number)
            : time(fireTime), body(std::move(text)), id(number) {}

        // Never fails and logs nothing: missing or malformed members keep their defaults.
        static LocalNotificationInfo Deserialize(const JsonValue& value);
        // {"time":..,"body":..,"id":..}; an absent body as null.
        std::string Serialize() const override;
    };

    // The single store, created and loaded on first use: a fresh install leaves it
    // with the first-run profile and a new device id, saved at the end of the frame.
    static MobilePrefs& Instance();
    // Tests: forgets the store, so the next Instance() loads the preferences again
    // (after swapping the engine's preference and credential stores, say).
    static void ResetForTesting();

    MobilePrefs(const MobilePrefs&) = delete;
    MobilePrefs& operator=(const MobilePrefs&) = delete;
    ~MobilePrefs();

    // Bytes of the preferences file left for the stored history: the reader's limit less
    // room for every other key. Tests may lower it to reach the bound quickly.
    static inline std::size_t kFileBudget = StoredFile::kMaxReadBytes - (std::size_t{256} << 10);

    // Hands what changed to the engine's preferences (the save phase does it).
    void WritePending();
    // Writes of the record's keys into the engine's preferences since the store was
    // created, for measuring: each key whose text was handed over counts once.
    int KeyWrites() const { return keyWrites_; }

    // The server has registered this player; while false the sync client registers.
    bool IsUserRegistered() const { return userRegistered_; }
    void SetIsUserRegistered(bool value);
    std::int64_t UserId() const { return userId_; }
    void SetUserId(std::int64_t value);
    int HighestLevelId() const { return highestLevelId_; }
    void SetHighestLevelId(int value);
    // The server-issued token; kept in protected storage only.
    const std::string& AuthHash() const { return authHash_; }
    void SetAuthHash(std::string value);
    // JSON of the stored profile (GameData).
    const std::string& GameDataString() const { return gameData_; }
    // The stored profile read completely when the store was created (or none was stored
    // and the first-run profile took its place). When not, a copy of the preferences was
    // kept and the player state must not write over the record (GameManager holds it).
    bool GameDataReadCompletely() const { return gameDataComplete_; }
    void SetGameDataString(std::string value);
    // JSON of the stored tournament state (AllTournamentsData); "" until first stored.
    const std::string& AllTournamentsDataString() const { return allTournamentsData_; }
    void SetAllTournamentsDataString(std::string value);
    // The last id given to a queued server action (1 on a fresh install). Read as the
    // larger of the stored value and the highest stored id, so a damaged counter never
    // gives out an id that is still stored.
    std::int64_t LastLocalHistoryId() const { return lastLocalHistoryId_; }
    void SetLastLocalHistoryId(std::int64_t value);
    // The install's random id: 32 upper-case hexadecimal digits.
    const std::string& DeviceHash() const { return deviceHash_; }
    void SetDeviceHash(std::string value);
    const std::string& CurrentVersion() const { return currentVersion_; }
    void SetCurrentVersion(std::string value);
    int CurrentVersionCount() const { return currentVersionCount_; }
    void SetCurrentVersionCount(int value);
    bool RatePopupEnabled() const { return ratePopupEnabled_; }
    void SetRatePopupEnabled(bool value);
    int RatePopupLast() const { return ratePopupLast_; }  // Unix s
    void SetRatePopupLast(int value);
    bool PushPopupEnabled() const { return pushPopupEnabled_; }
    void SetPushPopupEnabled(bool value);
    bool GpsEnabled() const { return gpsEnabled_; }
    void SetGpsEnabled(bool value);
    bool HelpOpened() const { return helpOpened_; }
    void SetHelpOpened(bool value);
    int LastSocialPopup() const { return lastSocialPopup_; }  // Unix s, 0 = never
    void SetLastSocialPopup(int value);
    int LastPushPopupTournament() const { return lastPushPopupTournament_; }  // Unix s
    void SetLastPushPopupTournament(int value);
    int LastPushPopupChallenges() const { return lastPushPopupChallenges_; }  // Unix s
    void SetLastPushPopupChallenges(int value);
    int LastWheelTime() const { return lastWheelTime_; }  // Unix s of the last menu spin
    void SetLastWheelTime(int value);
    int LastWheelTimeGameEnd() const { return lastWheelTimeGameEnd_; }  // Unix s, end-of-game spin
    void SetLastWheelTimeGameEnd(int value);

    // Server actions not yet acknowledged, oldest first. Shared so that the sync client's
    // queue entry and the history record can be the same object.
    const std::vector<std::shared_ptr<ActionData>>& LocalHistory() const { return localHistory_; }
    void SetLocalHistory(std::vector<std::shared_ptr<ActionData>> value);
    // Appends one action (null is ignored); costs only its own serialisation.
    void AddHistoryAction(std::shared_ptr<ActionData> action);
    // Removes every stored action whose id is in `ids`, in one pass; the count removed.
    std::size_t RemoveHistoryIds(const std::set<std::int64_t>& ids);
    std::vector<LocalNotificationInfo>& LocalNotifications() { return localNotifications_; }
    void SetLocalNotifications(std::vector<LocalNotificationInfo> value);
    // Level definitions from the server that the packaged table lacks.
    std::vector<Constants::Level>& UpdatedLevels() { return updatedLevels_; }
    void SetUpdatedLevels(std::vector<Constants::Level> value);
    // Fact texts already used in notifications.
    std::vector<int>& RandomFactIds() { return randomFactIds_; }
    void SetRandomFactIds(std::vector<int> value);
    // Power-up ids chosen for the last game.
    std::vector<int>& LastSelectedPowerups() { return lastSelectedPowerups_; }
    void SetLastSelectedPowerups(std::vector<int> value);

    // A new HashGenerator::Generate() device id, stored.
    void GenerateDeviceHash();
    // Empties the notification list, stored.
    void ClearLocalNotifications();

private:
    MobilePrefs();

    void init();
    void readAuthHash();
    // Marks the small keys as changed and asks for a save (Preferences::SaveLater).
    void commit();
    void storeAuthHash();
    void writeText(std::string_view key, const std::string& text);
    // The history's JSON within the file's budget; drops the oldest actions past it.
    const std::string& boundedHistoryText();

    bool userRegistered_ = false;
    std::int64_t userId_ = 0;
    int highestLevelId_ = 0;
    std::string authHash_;
    std::string gameData_;
    bool gameDataComplete_ = true;
    std::string allTournamentsData_;
    std::int64_t lastLocalHistoryId_ = 1;
    std::string deviceHash_;
    std::string currentVersion_;
    int currentVersionCount_ = 0;
    bool ratePopupEnabled_ = true;
    int ratePopupLast_ = 0;
    bool pushPopupEnabled_ = true;
    bool gpsEnabled_ = false;
    bool helpOpened_ = false;
    int lastSocialPopup_ = 0;
    int lastPushPopupTournament_ = 0;
    int lastPushPopupChallenges_ = 0;
    int lastWheelTime_ = 0;
    int lastWheelTimeGameEnd_ = 0;
    std::vector<std::shared_ptr<ActionData>> localHistory_;
    std::vector<LocalNotificationInfo> localNotifications_;
    std::vector<Constants::Level> updatedLevels_;
    std::vector<int> randomFactIds_;
    std::vector<int> lastSelectedPowerups_;

    // What WritePending still has to hand over.
    bool pending_ = false;
    bool gameDataChanged_ = false;
    bool tournamentsChanged_ = false;
    bool historyChanged_ = false;
    // The history's JSON as last built, extended in place by AddHistoryAction; none
    // when it must be built again (after a removal).
    std::optional<std::string> historyText_;
    int keyWrites_ = 0;

    // The token as protected storage last confirmed it, so a commit that leaves it
    // unchanged does not touch the (possibly slow) storage again.
    std::optional<std::string> storedAuthHash_;
};

}  // namespace mz
