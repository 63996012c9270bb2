#pragma once
// The player state of one run: the profile, the tournament state and the social
// friends and invites. It is the only writer of player values. Every stored change is
// written through at once (the whole profile or tournament state as JSON into the
// stored preferences); a change the screen must show is announced with a queued
// ValueUpdateEvent; a change the server must learn is queued as a server action.
// The sync client replaces the whole state after each full synchronisation (Init).
//
// It keeps no clock: the menu's lives bar refills lives; a game start spends one.
//
// Records are shared, not copied: getters return the live records and lists. The
// exceptions are GetPowerup (a copy) and GetSyncData.
//
// A profile that did not read completely (GameData::isValid false, a damaged or
// foreign stored text) is never stored over the player's record: Init then keeps the
// stored text, plays on a first-run profile in memory and stores nothing of the
// profile until an Init with a complete profile (the server's copy) arrives.
//
// Properties: the getter carries the property's name, the setter Set + that name.
// Setters store without comparing old and new values. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/AllTournamentsData.h"
#include "data/ChallengeData.h"
#include "data/FacebookInviteData.h"
#include "data/FriendData.h"
#include "data/FriendDataSendMessage.h"
#include "data/GameData.h"
#include "data/GameDataSettings.h"
#include "data/GameDataStats.h"
#include "data/GameDataWheel.h"
#include "data/PowerupData.h"

namespace mz {

class GameManager {
public:
    // Created on first use; before the first Init it holds a GameData with its
    // constructor defaults (not the first-run profile) and no tournament parts.
    static GameManager& Instance();
    // Test only: the next Instance() starts from the constructor defaults again.
    static void ResetForTesting();

    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Takes both records as the player state, queues ValueUpdateEvent ALL (animated)
    // and stores both (a profile with isValid false is replaced and not stored, above).
    // The challenges keep the ids they come with.
    void Init(GameData data, AllTournamentsData tournaments);
    // The one entry point for a server's copy of the player after a full synchronisation:
    // the friends it lists (kept when it lists none), its tournament state and, when the
    // reply carried a usable record, the profile (times already absolute) and on a
    // registration the identity it issued (token, user id, registered). Without a usable
    // record only the tournament parts it carries replace the player's. Each stored
    // record changes once, whatever the reply held.
    struct ServerRecord {
        std::vector<FriendData> friends;
        AllTournamentsData tournaments;
        std::optional<GameData> profile;
        bool registering = false;
    };
    void AdoptServerRecord(ServerRecord record);
    // Replaces the tournament parts that are present (one store, then the events).
    void UpdateTournaments(const AllTournamentsData& tournaments);
    // Stores the profile.
    void Commit() { commit(); }
    // True while the profile in memory is a stand-in for a stored text that did not
    // read completely (nothing of the profile is stored meanwhile).
    bool IsProfileOnHold() const { return profileOnHold_; }
    // True once Init has given the player's record (the start-up's, or a test's), without
    // making a GameManager: what runs before the start-up reads nothing of the player.
    static bool HasRecord();
    // Times the profile was serialised and handed to the stored preferences, for measuring.
    int ProfileCommits() const { return profileCommits_; }

    // --- profile properties ---
    std::int64_t UserId() const { return data_.userId; }
    const std::string& Fbuid() const { return data_.fbUid; }
    void SetFbuid(std::string value);
    // fbUid longer than one character.
    bool IsFacebookValid() const;
    const std::string& GameCenterId() const { return data_.gameCenterId; }
    void SetGameCenterId(std::string value);
    const std::string& FirstName() const { return data_.firstName; }
    void SetFirstName(std::string value);
    const std::string& FullName() const { return data_.fullName; }
    void SetFullName(std::string value);

    int Coins() const { return data_.coins; }
    void SetCoins(int value);
    int Gems() const { return data_.gems; }
    void SetGems(int value);
    int Lives() const { return data_.lives; }
    void SetLives(int value);
    int MaxLives() const { return data_.maxLives; }
    void SetMaxLives(int value);
    // Absolute Unix s from which the next life refill is counted.
    int LastLifeTime() const { return data_.lastLifeTime; }
    void SetLastLifeTime(int value);
    int Level() const { return data_.level; }
    void SetLevel(int value);
    // XP gathered within the current level.
    int Xp() const { return data_.xp; }
    void SetXp(int value);
    int TeamBattleTeam() const { return data_.teamBattleTeam; }
    void SetTeamBattleTeam(int value);

    GameDataSettings& Settings() { return data_.settings; }
    // Stores and queues ValueUpdateEvent SETTINGS (animated).
    void SetSettings(GameDataSettings value);
    GameDataStats& Stats() { return data_.stats; }
    void SetStats(GameDataStats value);
    // The reward wheel; null when none. The setter keeps it in memory only.
    const std::shared_ptr<GameDataWheel>& Wheel() const { return data_.wheel; }
    void SetWheel(std::shared_ptr<GameDataWheel> value) { data_.wheel = std::move(value); }
    std::vector<std::shared_ptr<ChallengeData>>& Challenges() { return data_.challenges; }
    // Stores; queues no event.
    void SetChallenges(std::vector<std::shared_ptr<ChallengeData>> value);
    // The token lists; changed in place by callers, stored with the next commit.
    std::vector<std::string>& PushTokensIos() { return data_.pushTokensIos; }
    void SetPushTokensIos(std::vector<std::string> value) { data_.pushTokensIos = std::move(value); }
    std::vector<std::string>& PushTokensAndroid() { return data_.pushTokensAndroid; }
    void SetPushTokensAndroid(std::vector<std::string> value) { data_.pushTokensAndroid = std::move(value); }
    std::vector<std::string>& PushTokensAmazon() { return data_.pushTokensAmazon; }
    void SetPushTokensAmazon(std::vector<std::string> value) { data_.pushTokensAmazon = std::move(value); }

    // --- tournament parts (null when absent); setters store the tournament state ---
    const std::shared_ptr<DailyTournamentData>& DailyTournament() const { return tournaments_.dailyTournament; }
    void SetDailyTournament(std::shared_ptr<DailyTournamentData> value);
    const std::shared_ptr<TeamBattleData>& TeamBattle() const { return tournaments_.teamBattle; }
    void SetTeamBattle(std::shared_ptr<TeamBattleData> value);
    const std::shared_ptr<GameDataDailyTournamentRewards>& DailyRewards() const { return tournaments_.dailyRewards; }
    void SetDailyRewards(std::shared_ptr<GameDataDailyTournamentRewards> value);
    const std::shared_ptr<GameDataTeamBattleRewards>& TeamRewards() const { return tournaments_.teamRewards; }
    void SetTeamRewards(std::shared_ptr<GameDataTeamBattleRewards> value);

    // --- social lists of this run (never stored) ---
    const std::vector<FriendData>& Friends() const { return friends_; }
    // Queues ValueUpdateEvent FRIENDS (animated).
    void SetFriends(std::vector<FriendData> value);
    const std::vector<FacebookInviteData>& FacebookInviteFriends() const { return facebookInvites_; }
    void SetFacebookInviteFriends(std::vector<FacebookInviteData> value) { facebookInvites_ = std::move(value); }

    // --- operations ---

    // Adds XP, possibly over several levels (one commit per level gained and one for
    // the remainder); true when a level was gained. Amounts below 1 change nothing.
    bool AddXp(int amount);
    // CURRENCY_COINS pays with coins, any other currency with gems. Too little: false,
    // nothing changes. Else stores the new balance, queues COINS or GEMS, true.
    bool Buy(int amount, int currency);
    bool CanBuy(int amount, int currency) const;
    bool IsTutorialDone(int id) const;
    // Once per id: queues ACTION_TUTORIAL_DONE, reports it to analytics, stores it.
    void SetTutorialDone(int id);
    // Queues ACTION_UPDATE_STATS with the statistics as JSON; stores nothing.
    void UpdateStats();
    // A copy of the owned stock of that power-up; an entry of amount 0 is added (and
    // stored) first when there is none. The id is not checked against the table.
    PowerupData GetPowerup(int powerupId);
    // Copies into the entry with the same id and stores, no event; an unknown id is
    // appended, stored, and announced with POWERUPS.
    void UpdatePowerup(const PowerupData& newInfo);

    // The first challenge with that id, else null.
    std::shared_ptr<ChallengeData> GetChallengeById(const std::string& challengeId) const;
    // Removes every challenge with that id, in memory only.
    void RemoveChallengeById(const std::string& challengeId);
    // False when a challenge other than a result has that sender (expired ones count).
    bool CanSendChallengeToId(std::int64_t playerId) const;
    // New lists, in stored order: validUntil later than now; of those, not results;
    // of those, not sent ones.
    std::vector<std::shared_ptr<ChallengeData>> GetValidChallenges() const;
    std::vector<std::shared_ptr<ChallengeData>> GetActiveChallenges() const;
    std::vector<std::shared_ptr<ChallengeData>> GetValidChallengesActionPossible() const;

    // The first friend with that id, else null (valid until the friend list changes).
    const FriendData* GetFriendById(std::int64_t friendId) const;
    std::map<int, std::vector<FriendData>> GetAllFriendsByLevel() const;
    // The people offered for sending (filter MESSAGE_TYPE_LIFE_SEND) or asking lives:
    // friends without the filter's message bits, highest level first, then up to 3 (for
    // sending) or 6 random invitable friends; resRest keeps the invitable ones not moved.
    void GetSendMessageFriends(int filter, std::vector<FriendDataSendMessage>& resFriends,
                               std::vector<FriendDataSendMessage>& resRest) const;
    // One entry per invitable friend whose invite token was not used in this run.
    std::vector<FriendDataSendMessage> GetSendMessageFriendsInvite() const;
    // Marks an invitable friend's token as used for this run.
    void FacebookRequestSent(const std::string& token);

    // Now minus the registration time when that lies within 0..365 days, else -86400.
    int TimeFromRegistration() const;
    // A copy of the profile through its JSON form, for the synchronisation payload.
    GameData GetSyncData() const { return data_.Copy(); }

private:
    GameManager() = default;

    void commit();
    void commitTournaments();

    GameData data_;
    AllTournamentsData tournaments_;
    std::vector<FriendData> friends_;
    std::vector<FacebookInviteData> facebookInvites_;
    std::map<std::string, bool> invitableFriendsInvited_;
    bool hasRecord_ = false;
    bool profileOnHold_ = false;
    int profileCommits_ = 0;
};

}  // namespace mz
