/*
 * Holds the single player object and gives its changes a common path: a setter alters the profile
 * or the tournament state in memory, then commit or commitTournaments serialises that whole
 * structure and hands it to MobilePrefs. Init replaces both structures at once, while
 * AdoptServerRecord unpacks a server reply and ends in Init when the reply has a profile, or in
 * UpdateTournaments when it has none. One flag, profileOnHold_, decides whether profile commits
 * reach storage, and only Init changes it. Friends, invites and used invite tokens stay in memory.
 * Screens learn of changes through queued events, and the server through queued actions.
 */
#include "data/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "data/ActionData.h"
#include "data/Constants.h"
#include "data/Counts.h"
#include "data/GameUtils.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/Log.h"
#include "foundation/EventManager.h"
#include "foundation/HashGenerator.h"
#include "foundation/Json.h"
#include "foundation/Sprintf.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"

namespace mz {
namespace {

std::unique_ptr<GameManager>& instanceSlot() {
    // The object lives in a function-local static, so it is built on first use and not during
    // static initialisation. Returning the slot itself lets HasRecord look without creating a
    // GameManager and lets ResetForTesting empty it.
    static std::unique_ptr<GameManager> instance;
    return instance;
}

void queueValueUpdate(int type) {
    // Without an event bus the announcement is dropped; the state change that led to it still
    // stands.
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(ValueUpdateEvent(type, true));
}

void queueAction(ActionData action) {
    ServiceHooks::Connection().QueueAction(std::move(action));
}

}  // namespace

GameManager& GameManager::Instance() {
    std::unique_ptr<GameManager>& slot = instanceSlot();
    // The constructor is private, so make_unique could not reach it. A reference obtained here
    // dangles once ResetForTesting has emptied the slot.
    if (!slot) slot.reset(new GameManager());
    return *slot;
}

bool GameManager::HasRecord() {
    const std::unique_ptr<GameManager>& slot = instanceSlot();
    return slot && slot->hasRecord_;
}

void GameManager::ResetForTesting() {
    instanceSlot().reset();
}

void GameManager::Init(GameData data, AllTournamentsData tournaments) {
    // Set even when the profile turns out incomplete: HasRecord tells that Init has run, not that
    // the profile was good.
    hasRecord_ = true;
    if (data.isValid) {
        profileOnHold_ = false;
    } else {
        // What the reader made of a damaged or foreign text (0 of 0 lives, level 0)
        // must not replace the player's stored record; the server's copy will.
        const bool nothingStored = MobilePrefs::Instance().GameDataString().empty();
        Log::Warning("GameManager.Init: the profile did not read completely; a new profile stands in");
        data = GameData::Default();
        // With an empty store there is nothing to protect, so the hold stays off and the commit
        // below writes the new profile. With a stored text the hold goes on and that commit writes
        // nothing. The store has to be read before the commit, which could fill it.
        profileOnHold_ = !nothingStored;
    }
    data_ = std::move(data);
    tournaments_ = std::move(tournaments);
    queueValueUpdate(ValueUpdateEvent::ALL);
    commit();
    // The hold covers the profile alone, so the tournament state is stored in both cases.
    commitTournaments();
}

void GameManager::AdoptServerRecord(ServerRecord record) {
    // Friends are handled before the profile is looked at, so a reply without a usable profile
    // still updates them.
    if (!record.friends.empty()) SetFriends(std::move(record.friends));
    if (!record.profile) {
        UpdateTournaments(record.tournaments);
        return;
    }
    // Copied out now because Init below takes the profile by move, and may even replace it with
    // the default one.
    const std::string authHash = record.profile->authHash;
    const std::int64_t userId = record.profile->userId;
    const AllTournamentsData& t = record.tournaments;
    // The parts have to be tested before the record is moved into Init. Init itself announces only
    // ALL, so the more specific events are queued here.
    if (t.dailyTournament || t.teamBattle) queueValueUpdate(ValueUpdateEvent::TOURNAMENTS);
    if (t.dailyRewards || t.teamRewards) queueValueUpdate(ValueUpdateEvent::REWARDS);
    // Init takes the tournament state as a whole: a part the reply lacks becomes null. The branch
    // without a profile differs, since UpdateTournaments leaves absent parts as they were.
    Init(std::move(*record.profile), std::move(record.tournaments));
    if (record.registering) {
        // The only moment a token and user id are adopted: the reply to a registration.
        MobilePrefs& prefs = MobilePrefs::Instance();
        prefs.SetAuthHash(authHash);
        prefs.SetUserId(userId);
        prefs.SetIsUserRegistered(true);
    }
}

void GameManager::UpdateTournaments(const AllTournamentsData& tournaments) {
    // A null part means "not in this reply" and leaves the player's part alone, so this method
    // cannot clear one. Passing null to a setter such as SetDailyTournament can.
    if (tournaments.dailyTournament) tournaments_.dailyTournament = tournaments.dailyTournament;
    if (tournaments.teamBattle) tournaments_.teamBattle = tournaments.teamBattle;
    if (tournaments.dailyRewards) tournaments_.dailyRewards = tournaments.dailyRewards;
    if (tournaments.teamRewards) tournaments_.teamRewards = tournaments.teamRewards;
    const bool parts = tournaments.dailyTournament || tournaments.teamBattle;
    const bool rewards = tournaments.dailyRewards || tournaments.teamRewards;
    // With no part present nothing is stored or announced. With several parts there is one store,
    // and at most one event of each kind: a daily tournament together with a team battle gives a
    // single TOURNAMENTS event.
    if (parts || rewards) commitTournaments();
    if (parts) queueValueUpdate(ValueUpdateEvent::TOURNAMENTS);
    if (rewards) queueValueUpdate(ValueUpdateEvent::REWARDS);
}

void GameManager::commit() {
    // During the hold the values in memory keep changing and getters show them; only the write is
    // left out. The early return also keeps profileCommits_ a count of real hand-overs.
    if (profileOnHold_) return;
    ++profileCommits_;
    MobilePrefs::Instance().SetGameDataString(Json::Serialize(data_));
}

void GameManager::commitTournaments() {
    MobilePrefs::Instance().SetAllTournamentsDataString(Json::Serialize(tournaments_));
}

// --- profile properties ---

void GameManager::SetFbuid(std::string value) {
    // The value must be in data_ before commit runs, because commit serialises the structure as it
    // stands. The other storing profile setters follow the same order.
    data_.fbUid = std::move(value);
    commit();
}

bool GameManager::IsFacebookValid() const {
    return utf16::Length(data_.fbUid) > 1;
}

void GameManager::SetGameCenterId(std::string value) {
    data_.gameCenterId = std::move(value);
    commit();
}

void GameManager::SetFirstName(std::string value) {
    data_.firstName = std::move(value);
    commit();
}

void GameManager::SetFullName(std::string value) {
    data_.fullName = std::move(value);
    commit();
}

void GameManager::SetCoins(int value) {
    data_.coins = value;
    commit();
}

void GameManager::SetGems(int value) {
    data_.gems = value;
    commit();
}

void GameManager::SetLives(int value) {
    data_.lives = value;
    commit();
}

void GameManager::SetMaxLives(int value) {
    data_.maxLives = value;
    commit();
}

void GameManager::SetLastLifeTime(int value) {
    data_.lastLifeTime = value;
    commit();
}

void GameManager::SetLevel(int value) {
    data_.level = value;
    commit();
}

void GameManager::SetXp(int value) {
    data_.xp = value;
    commit();
}

void GameManager::SetTeamBattleTeam(int value) {
    data_.teamBattleTeam = value;
    commit();
}

void GameManager::SetSettings(GameDataSettings value) {
    data_.settings = std::move(value);
    commit();
    // Unlike the coin and gem setters, which leave the event to Buy, this one announces its change
    // itself.
    queueValueUpdate(ValueUpdateEvent::SETTINGS);
}

void GameManager::SetStats(GameDataStats value) {
    data_.stats = std::move(value);
    commit();
}

void GameManager::SetChallenges(std::vector<std::shared_ptr<ChallengeData>> value) {
    data_.challenges = std::move(value);
    commit();
}

// --- tournament parts ---

void GameManager::SetDailyTournament(std::shared_ptr<DailyTournamentData> value) {
    // The tournament setters store at once, even during a profile hold, and queue no event. A
    // caller that wants the screen told goes through UpdateTournaments.
    tournaments_.dailyTournament = std::move(value);
    commitTournaments();
}

void GameManager::SetTeamBattle(std::shared_ptr<TeamBattleData> value) {
    tournaments_.teamBattle = std::move(value);
    commitTournaments();
}

void GameManager::SetDailyRewards(std::shared_ptr<GameDataDailyTournamentRewards> value) {
    tournaments_.dailyRewards = std::move(value);
    commitTournaments();
}

void GameManager::SetTeamRewards(std::shared_ptr<GameDataTeamBattleRewards> value) {
    tournaments_.teamRewards = std::move(value);
    commitTournaments();
}

void GameManager::SetFriends(std::vector<FriendData> value) {
    friends_ = std::move(value);
    queueValueUpdate(ValueUpdateEvent::FRIENDS);
}

// --- operations ---

bool GameManager::AddXp(int amount) {
    Utils::DebugLog("AddXp: %d", amount);
    bool levelGained = false;
    // Each round either fills one level or puts the rest into the current one. Say 30 XP are held,
    // levels need 100 and 250 come in: 70 finish the level and leave 180, the next level takes
    // 100, and the last 80 are stored as XP. An amount equal to the need also gains the level,
    // leaving 0 XP.
    while (amount >= 1) {
        const int need = Counts::Sub(GameUtils::GetLevelXp(data_.level), data_.xp);
        if (amount < need) {
            data_.xp = Counts::Add(data_.xp, amount);
            commit();
            break;
        }
        data_.xp = 0;
        data_.level = Counts::Add(data_.level, 1);
        commit();
        // XP held beyond the level's need (need < 0) carries over into the amount.
        amount = Counts::Sub(amount, need);
        levelGained = true;
    }
    return levelGained;
}

bool GameManager::Buy(int amount, int currency) {
    // CanBuy picks the balance by the same coins-or-else-gems rule as the branch below. The two
    // must agree, or one balance would be checked and the other charged.
    if (!CanBuy(amount, currency)) return false;
    if (currency == Constants::CURRENCY_COINS) {
        SetCoins(Counts::Sub(data_.coins, amount));
        queueValueUpdate(ValueUpdateEvent::COINS);
    } else {
        SetGems(Counts::Sub(data_.gems, amount));
        queueValueUpdate(ValueUpdateEvent::GEMS);
    }
    return true;
}

bool GameManager::CanBuy(int amount, int currency) const {
    return (currency == Constants::CURRENCY_COINS ? data_.coins : data_.gems) >= amount;
}

bool GameManager::IsTutorialDone(int id) const {
    return std::find(data_.tutorialsDone.begin(), data_.tutorialsDone.end(), id) != data_.tutorialsDone.end();
}

void GameManager::SetTutorialDone(int id) {
    if (IsTutorialDone(id)) return;
    ActionData action;
    action.action = Constants::ACTION_TUTORIAL_DONE;
    action.intParam1 = id;
    queueAction(std::move(action));
    ServiceHooks::Analytics().TutorialDone(id);
    // Recording the id in memory is what makes a second call return early, so this holds during a
    // profile hold too.
    data_.tutorialsDone.push_back(id);
    commit();
}

void GameManager::UpdateStats() {
    ActionData action;
    action.action = Constants::ACTION_UPDATE_STATS;
    action.stringParam1 = Json::Serialize(data_.stats);
    queueAction(std::move(action));
}

PowerupData GameManager::GetPowerup(int powerupId) {
    // The caller gets a copy, so changing its amount has no effect on the stock until it goes back
    // through UpdatePowerup.
    for (const PowerupData& owned : data_.powerups)
        if (owned.id == powerupId) return owned.Copy();
    data_.powerups.emplace_back(powerupId, 0);
    commit();
    return data_.powerups.back().Copy();
}

void GameManager::UpdatePowerup(const PowerupData& newInfo) {
    // The first entry with the id is the one updated, which is also the one GetPowerup finds.
    for (PowerupData& owned : data_.powerups) {
        if (owned.id == newInfo.id) {
            owned.CopyFrom(newInfo);
            commit();
            return;
        }
    }
    data_.powerups.push_back(newInfo);
    commit();
    queueValueUpdate(ValueUpdateEvent::POWERUPS);
}

std::shared_ptr<ChallengeData> GameManager::GetChallengeById(const std::string& challengeId) const {
    for (const auto& challenge : data_.challenges)
        if (challenge && challenge->challengeId == challengeId) return challenge;
    return nullptr;
}

void GameManager::RemoveChallengeById(const std::string& challengeId) {
    // Null entries are kept; the test on c only guards the access to the id.
    std::erase_if(data_.challenges, [&](const auto& c) { return c && c->challengeId == challengeId; });
}

bool GameManager::CanSendChallengeToId(std::int64_t playerId) const {
    for (const auto& challenge : data_.challenges) {
        if (challenge && challenge->type != Constants::CHALLENGE_TYPE_RESULT && challenge->senderId == playerId)
            return false;
    }
    return true;
}

std::vector<std::shared_ptr<ChallengeData>> GameManager::GetValidChallenges() const {
    const int now = Utils::GetUnixTimestamp();
    std::vector<std::shared_ptr<ChallengeData>> valid;
    // The comparison is strict, so a challenge ending in this very second is already left out.
    // Null entries drop out here too, which lets the two filters below use the pointers unchecked.
    for (const auto& challenge : data_.challenges)
        if (challenge && challenge->validUntil > now) valid.push_back(challenge);
    return valid;
}

std::vector<std::shared_ptr<ChallengeData>> GameManager::GetActiveChallenges() const {
    std::vector<std::shared_ptr<ChallengeData>> active = GetValidChallenges();
    std::erase_if(active, [](const auto& c) { return c->type == Constants::CHALLENGE_TYPE_RESULT; });
    return active;
}

std::vector<std::shared_ptr<ChallengeData>> GameManager::GetValidChallengesActionPossible() const {
    std::vector<std::shared_ptr<ChallengeData>> possible = GetValidChallenges();
    std::erase_if(possible, [](const auto& c) { return c->type == Constants::CHALLENGE_TYPE_SENT; });
    return possible;
}

const FriendData* GameManager::GetFriendById(std::int64_t friendId) const {
    for (const FriendData& f : friends_)
        if (f.userId == friendId) return &f;
    return nullptr;
}

std::map<int, std::vector<FriendData>> GameManager::GetAllFriendsByLevel() const {
    std::map<int, std::vector<FriendData>> byLevel;
    // The friends are copied into the groups. The map runs from the lowest level up, and within a
    // level the friends keep their list order.
    for (const FriendData& f : friends_) byLevel[f.level].push_back(f);
    return byLevel;
}

void GameManager::GetSendMessageFriends(int filter, std::vector<FriendDataSendMessage>& resFriends,
                                        std::vector<FriendDataSendMessage>& resRest) const {
    std::vector<FriendDataSendMessage> offered;
    for (const FriendData& f : friends_) {
        // One shared bit is enough to leave a friend out: sendMessageValue 5 is skipped for filter
        // 4 and kept for filter 2. A filter of 0 or less leaves nobody out.
        if (filter > 0 && (f.sendMessageValue & filter) != 0) continue;
        FriendDataSendMessage entry;
        entry.userId = f.userId;
        entry.fbUid = f.fbUid.value_or("");
        entry.name = f.fullName;
        entry.level = f.level;
        offered.push_back(std::move(entry));
    }
    // The sort is stable, so friends of equal level stay in list order. It runs before the
    // invitable people are added, which keeps those at the end.
    std::stable_sort(offered.begin(), offered.end(), [](const auto& a, const auto& b) { return a.level > b.level; });

    resRest = GetSendMessageFriendsInvite();
    const int most = filter == Constants::MESSAGE_TYPE_LIFE_SEND ? 3 : 6;
    // Each pick leaves resRest, so nobody is in both lists. With two invitable people and a limit
    // of 6, both move over and resRest ends empty.
    for (int i = 0; i < most && !resRest.empty(); ++i) offered.push_back(Utils::GetRandomItemAndRemove(resRest));
    resFriends = std::move(offered);
}

std::vector<FriendDataSendMessage> GameManager::GetSendMessageFriendsInvite() const {
    std::vector<FriendDataSendMessage> invitable;
    for (const FacebookInviteData& invite : facebookInvites_) {
        const std::string token = invite.inviteToken.value_or("");
        // Used tokens are kept apart from the invite list, so setting a new list does not bring
        // back people already invited in this run.
        if (invitableFriendsInvited_.contains(token)) continue;
        FriendDataSendMessage entry;
        entry.userId = Constants::USER_NONE;
        entry.fbUid = token;
        entry.name = invite.name;
        entry.url = invite.url.value_or("");
        entry.level = 0;
        invitable.push_back(std::move(entry));
    }
    return invitable;
}

void GameManager::FacebookRequestSent(const std::string& token) {
    for (const FacebookInviteData& invite : facebookInvites_) {
        // A token that belongs to no current invite is ignored and leaves no mark.
        if (invite.inviteToken && *invite.inviteToken == token) {
            invitableFriendsInvited_[token] = true;
            return;
        }
    }
}

int GameManager::TimeFromRegistration() const {
    // Subtracting in 64 bits avoids overflow, and the range check makes the later cast to int fit.
    // Registered an hour ago gives 3600; a time in the future gives -86400, which no valid span
    // can equal.
    const std::int64_t since = static_cast<std::int64_t>(Utils::GetUnixTimestamp()) - data_.registeredTime;
    if (since >= 0 && since <= 31536000) return static_cast<int>(since);
    return -86400;
}

}  // namespace mz
